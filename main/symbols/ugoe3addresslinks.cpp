// Repair of address links on opening a project: a link to a part of a composite apparatus that
// names the part with more text around it is rewritten to the part and the clamp, and every
// rewrite is logged into a text file shown to the user.

#include "main/items/apparatus.h"
#include "main/items/ugoinappdescription.h"
#include "main/nets/pu.h"
#include "main/project/project.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "main/tables/clampfieldkinds.h"
#include "platform/core/privatefolder.h"
#include "platform/win/newfile.h"
#include "platform/win/process.h"

#include <QDir>

#include <unordered_map>
#include <unordered_set>

namespace {

const QString& AddressKind()
{
    static const QString sKind = ClampFieldKinds()[3].sName;
    return sKind;
}

const QString kSlashes(74, QLatin1Char('/'));
const QString kDashes = QStringLiteral("\n// ") + QString(71, QLatin1Char('-'));

QString LogHeader(const CProject& project)
{
    return kSlashes + QStringLiteral("\n// При открытии проекта были обнаружены и изменены ") +
           QStringLiteral("\n// некорректные адресные ссылки на составные аппараты.") + kDashes +
           QStringLiteral("\n// Проект: ") + project.GetName() + QStringLiteral("\n// Версия: ") +
           QString::number(project.GetLoadedVersion()) + kDashes + QLatin1Char('\n') + kSlashes +
           QLatin1Char('\n');
}

QString LogBody(const std::vector<CUGOE3Container::SAddressLinkEntry>& entries)
{
    QString sBody;
    for (const auto& entry : entries) {
        sBody += QStringLiteral("\n// БЦО составной части: ") + entry.sPartDesignation;
        for (const auto& [sOld, sNew] : entry.changes)
            sBody += QStringLiteral("\n// Адресная ссылка: ") + sOld +
                     QStringLiteral("  изменена на  ") + sNew;
        sBody += QStringLiteral("\n// ");
    }
    return sBody + QStringLiteral("\n// ") + kSlashes;
}

// The project's working folder, or the user's private folder: a shared temporary folder would
// let another account plant a file or a link where the log goes.
QString LogFolder(const CProject& project)
{
    const QString sWorking = project.GetProjectFile().GetWorkingFolder();
    return sWorking.isEmpty() ? VXFiles::StateFolder() : sWorking;
}

} // namespace

template <class Fn>
void CUGOE3Container::ForEachClampNet(Fn&& fn)
{
    for (CUGOE3& symbol : *this)
        if (const CUGOInAppDescription* pImage = symbol.GetImage())
            for (const auto& ref : pImage->m_ClampReferences)
                if (CPU* pNet = symbol.GetClampPU(ref.nNumber, ref.strName))
                    fn(symbol, *pNet);
}

std::vector<CUGOE3*> CUGOE3Container::GetSymbolsOnNet(const CPU& net)
{
    std::vector<CUGOE3*> symbols;
    ForEachClampNet([&](CUGOE3& symbol, const CPU& at) {
        if (at.GetID() == net.GetID())
            symbols.push_back(&symbol);
    });
    return symbols;
}

void CUGOE3Container::RepairAddressLinks()
{
    m_addressLinkLog.clear();
    // Asked of every symbol clamp once, only when some part symbol needs it.
    std::unordered_map<std::uint32_t, std::vector<CUGOE3*>> byNet;
    bool bMapped = false;
    for (CUGOE3& part : *this) {
        const CApparatus* pApparatus = part.GetApparatus();
        const CUGOInAppDescription* pImage = part.GetImage();
        if (!pApparatus || pApparatus->GetParts().size() == 1 || !pImage)
            continue;
        for (const auto& ref : pImage->m_ClampReferences) {
            const CPU* pNet = part.GetClampPU(ref.nNumber, ref.strName);
            if (!pNet)
                continue;
            if (!bMapped) {
                ForEachClampNet(
                    [&](CUGOE3& symbol, const CPU& net) { byNet[net.GetID()].push_back(&symbol); });
                bMapped = true;
            }
            const auto it = byNet.find(pNet->GetID());
            if (it != byNet.end())
                RepairAddressLinksOfClamp(part, ref.nNumber, ref.strName, *pNet, it->second);
        }
    }
    if (!m_addressLinkLog.empty())
        WriteAddressLinkLog();
}

void CUGOE3Container::RepairAddressLinksOfClamp(CUGOE3& part, std::int32_t nClamp,
                                                const QString& sName, const CPU& net,
                                                const std::vector<CUGOE3*>& onNet)
{
    const QString sOwner = part.GetClampOwnerText(nClamp, true);
    // Every link contains an empty owner's text.
    if (sOwner.isEmpty())
        return;
    const QString sRepaired = sOwner + QLatin1Char(':') + sName;
    SAddressLinkEntry entry;
    std::unordered_set<const CUGOE3*> checked;
    for (CUGOE3* pOther : onNet) {
        if (pOther->GetID() == part.GetID() || !checked.insert(pOther).second)
            continue;
        entry.sPartDesignation = part.GetDesignation().GetText(true);
        const CPU* pThere = pOther->GetClampPU(nClamp, sName);
        if (!pThere || pThere->GetID() != net.GetID())
            continue;
        const CObjectParserDB* pParser = pOther->GetTextFieldParser();
        const CTextFieldDef* pField =
            pParser ? pParser->FindTextField(AddressKind(), std::uint32_t(nClamp)) : nullptr;
        const CTextFieldValueDB* pValue =
            pField ? pOther->GetHolder().FindValue(pField->sName) : nullptr;
        const QString sLink = pValue ? pValue->GetText() : QString();
        // A link that names the clamp already is no change: it would be logged on every opening.
        if (sLink.isEmpty() || sLink == sOwner || sLink == sRepaired || !sLink.contains(sOwner))
            continue;
        entry.changes.emplace_back(sLink, sRepaired);
        pOther->GetHolder().SetValue(CTextFieldValueDB::KIND_ADDRESS_REFERENCE, pField->sName,
                                     sRepaired, false);
    }
    if (!entry.changes.empty())
        m_addressLinkLog.push_back(std::move(entry));
}

void CUGOE3Container::WriteAddressLinkLog()
{
    const CProject* pProject = GetOwner();
    if (!pProject)
        return;
    const QString sFolder = LogFolder(*pProject);
    if (sFolder.isEmpty())
        return;
    // A fresh name, made only by this call: a file or link already there is never written
    // through, and a log still open in a viewer stays as it is.
    VXWin::CNewFile file(QDir(sFolder).filePath(QStringLiteral("vx_addresslinks_log.txt")));
    if (!file.Open() || !file.Write(LogHeader(*pProject).toUtf8()) ||
        !file.Write(LogBody(m_addressLinkLog).toUtf8()) || !file.Finish())
        return;
    file.Keep();
    VXWin::CProcess::OpenDocument(file.NewPath());
}
