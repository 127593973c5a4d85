// Repair of the product items and accessories of enclosures and surfaces on opening a project
// older than format 297, with its log.

#include "main/enclosures/erepair.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/productitem.h"
#include "main/project/project.h"
#include "platform/core/cp1251.h"
#include "platform/win/newfile.h"
#include "platform/win/process.h"

#include <QDir>
#include <QTemporaryFile>

#include <set>

namespace {

const QString kLogName = QStringLiteral("vx_ecomponents_log.txt");
const QString kSlashes(74, QLatin1Char('/'));
const QString kSeparator = QStringLiteral("\n// ") + QString(71, QLatin1Char('-'));

// "<group> <name>" of an accessory.
QString AccessoryName(CProject& project, std::int32_t nKind, std::uint32_t nID)
{
    const auto* pItem = dynamic_cast<const COtherItem*>(project.GetItem(nKind, nID));
    const COIDescription* pDescription = pItem ? pItem->GetDescription() : nullptr;
    return pDescription ? pDescription->m_strGroup + QLatin1Char(' ') + pDescription->GetName()
                        : QString();
}

QString Section(const QString& sHead, const QStringList& names)
{
    QString sText = sHead + QStringLiteral("\n// ");
    for (const QString& sName : names)
        sText += QStringLiteral("\n// ") + sName;
    return sText + QStringLiteral("\n// ");
}

QString LogHeader(const CProject& project, const CERepairRecord& record)
{
    QString sText = kSlashes +
                    QStringLiteral("\n// При открытии проекта были обнаружены некорректные"
                                   "\n// сопутствующие у оболочек или поверхностей, которые"
                                   "\n// были удалены из проекта.") +
                    kSeparator + QStringLiteral("\n// Проект: ") + project.GetName() +
                    QStringLiteral("\n// Версия: ") + QString::number(project.GetLoadedVersion());
    if (!record.m_damagedHolders.isEmpty())
        sText += kSeparator;
    return sText + QLatin1Char('\n') + kSlashes + QLatin1Char('\n');
}

QString LogBody(const CERepairRecord& record)
{
    QString sText;
    if (!record.m_damagedHolders.isEmpty())
        sText += Section(QStringLiteral("\n// На оболочках и/или поверхностях некорректные данные "
                                        "об установленных \n// сопутствующих. Данные о них "
                                        "удалены: "),
                         record.m_damagedHolders);
    if (!record.m_removedFromHolders.isEmpty())
        sText +=
            kSeparator + Section(QStringLiteral("\n// У оболочек и/или поверхностей были удалены "
                                                "следующие сопутствующие:"),
                                 record.m_removedFromHolders);
    if (!record.m_removedOutside.isEmpty())
        sText += kSeparator +
                 Section(QStringLiteral("\n// Удалены следующие сопутствующие находящие вне "
                                        "оболочек и поверхностей:"),
                         record.m_removedOutside);
    if (!record.m_withoutProduct.isEmpty())
        sText += kSeparator +
                 Section(QStringLiteral("\n// Для поверхностей не найдено описание изделия, "
                                        "изделие не создано:"),
                         record.m_withoutProduct);
    return sText + kSlashes;
}

// The bytes of a text file as the log has always been written: the ANSI code page, CR LF.
QByteArray LogBytes(const QString& sText)
{
    QString sLines = sText;
    sLines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return VXText::toCp1251(sLines);
}

// The log in the project's working folder, replaced whole; without that folder a new file of the
// user's own in the temporary folder, never a shared fixed name. Empty when it was not written.
QString WriteLogFile(const QString& sFolder, const QByteArray& bytes)
{
    if (!sFolder.isEmpty()) {
        VXWin::CNewFile file(QDir(sFolder).filePath(kLogName));
        return file.Open() && file.Write(bytes) && file.Commit() ? QDir(sFolder).filePath(kLogName)
                                                                 : QString();
    }
    QTemporaryFile file(
        QDir(QDir::tempPath()).filePath(QStringLiteral("vx_ecomponents_log_XXXXXX.txt")));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    const bool bWritten = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!bWritten) {
        file.remove();
        return {};
    }
    return file.fileName();
}

} // namespace

void CEComponents::CheckProductItems()
{
    for (CEBox& box : m_boxes) {
        box.CheckProductItem();
        for (CESurface& surface : box.GetSurfaceList())
            surface.CheckProductItem();
    }
}

void CEComponents::RepairAccessories()
{
    if (!m_pProject)
        return;
    CProject& project = *m_pProject;
    m_pRepair = std::make_unique<CERepairRecord>();
    CERepairRecord& record = *m_pRepair;

    std::set<std::uint32_t> inUse;
    std::set<std::uint32_t> shared;
    const auto collect = [&](std::uint32_t nID) {
        if (nID != 0 && !inUse.insert(nID).second)
            shared.insert(nID);
    };
    for (CEBox& box : m_boxes) {
        collect(box.m_nProductItemID);
        for (CESurface& surface : box.GetSurfaceList())
            collect(surface.m_nProductItemID);
    }
    for (CEBox& box : m_boxes) {
        if (shared.contains(box.m_nProductItemID))
            record.m_damagedHolders.append(box.m_sName);
        for (CESurface& surface : box.GetSurfaceList())
            if (shared.contains(surface.m_nProductItemID))
                record.m_damagedHolders.append(surface.m_sName);
    }

    // Every deletion may take other items with it, so the walk starts again after each.
    const auto sweepOnce = [&]() {
        for (COtherItem& item : project.GetOIContainer()) {
            const CCommonItemBase* pOwner = item.GetOwner();
            if (pOwner && pOwner->GetKind() != COIContainer::kIDKind)
                continue;
            const CCommonItemBase& key = pOwner ? *pOwner : item;
            const std::uint32_t nID = key.GetID();
            const auto dependents = project.CollectDependentItems(key);
            if (inUse.contains(nID)) {
                if (!shared.contains(nID) || dependents.empty())
                    continue;
                record.m_bLog = true;
                for (const auto& [nKind, nDependent] : dependents)
                    record.m_removedFromHolders.append(AccessoryName(project, nKind, nDependent));
                for (const auto& [nKind, nDependent] : dependents)
                    project.DeleteItem(nKind, nDependent);
                return true;
            }
            if (!pOwner && !dependents.empty()) {
                record.m_bLog = true;
                for (const auto& [nKind, nDependent] : dependents)
                    record.m_removedOutside.append(AccessoryName(project, nKind, nDependent));
            }
            project.DeleteItem(COIContainer::kIDKind, nID);
            return true;
        }
        return false;
    };
    while (sweepOnce()) {
    }

    for (const std::uint32_t nID : shared)
        for (CEBox& box : m_boxes) {
            if (box.m_nProductItemID == nID)
                box.DropMissingProductItem();
            for (CESurface& surface : box.GetSurfaceList()) {
                if (surface.m_nProductItemID != nID)
                    continue;
                surface.DropMissingProductItem();
                // As on the first pass, only a description present or loaded makes the item.
                if (HasProductDescription(project, surface.m_catalogueRecord))
                    surface.CreateProductItem();
                else
                    surface.m_nProductItemID = 0;
                if (surface.m_nProductItemID == 0) {
                    record.m_bLog = true;
                    record.m_withoutProduct.append(surface.GetFullName());
                }
            }
        }
    if (record.m_bLog)
        WriteRepairLog();
    m_pRepair.reset();
}

void CEComponents::WriteRepairLog()
{
    if (!m_pProject || !m_pRepair)
        return;
    const QByteArray bytes = LogBytes(LogHeader(*m_pProject, *m_pRepair) + LogBody(*m_pRepair));
    const QString sPath = WriteLogFile(m_pProject->GetProjectFile().GetWorkingFolder(), bytes);
    if (!sPath.isEmpty())
        VXWin::CProcess::OpenDocument(sPath);
}
