// Saving symbols into the symbol library and reading its folder tree with the symbols of one
// kind.

#include "main/compdb/ugodbsave.h"

#include "libs/db/guidutil.h"
#include "libs/db/transaction.h"
#include "main/entry/host/cda.h"
#include "main/items/appe7description.h"
#include "main/symbols/ugoe3description.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"

using VX_DB::CGuidUtil;
using VXWin::CMessageBoxService;
using VXWin::EMsgButtons;
using VXWin::EMsgIcon;

namespace {

void Warn(const QString& strText)
{
    CMessageBoxService::Show(strText, QStringLiteral("Предупреждение"), EMsgButtons::Ok,
                             EMsgIcon::Warning, 0, GetDraxonMainWindow());
}

const QString kTooLarge =
    QStringLiteral("Нельзя сохранить УГО!\nГрафическое описание УГО превышает допустимый размер.");

} // namespace

template <typename Description>
int CUGODBSave::SaveDescription(std::int32_t nFolder, Description& description,
                                const QByteArray& image, std::int16_t nKind, const QUuid* pRecordId,
                                std::size_t nLimit, bool bIconOfE7)
{
    QUuid guid = description.GetGUID();
    const int nResult = SaveSymbol(
        nFolder, description.GetName(), guid,
        [&] {
            description.SetGUID(guid);
            omemstream out;
            description.Save(out);
            return out.bytes();
        },
        image, nKind, pRecordId, nLimit, bIconOfE7);
    description.SetGUID(guid);
    return nResult;
}

int CUGODBSave::SaveUGO(std::int32_t nFolder, CUGOE3Description& description,
                        const QByteArray& image, std::int16_t nKind, const QUuid* pRecordId)
{
    return SaveDescription(nFolder, description, image, nKind, pRecordId, kMaxSymbolStream, false);
}

int CUGODBSave::SaveAppE7(std::int32_t nFolder, CAppE7Description& description,
                          const QByteArray& image, std::int16_t nKind, const QUuid* pRecordId)
{
    return SaveDescription(nFolder, description, image, nKind, pRecordId, kMaxViewStream, true);
}

int CUGODBSave::SaveSymbol(std::int32_t nFolder, const QString& strName, QUuid& guid,
                           const std::function<QByteArray()>& write, const QByteArray& image,
                           std::int16_t nKind, const QUuid* pRecordId, std::size_t nLimit,
                           bool bIconOfE7)
{
    const QUuid original = guid;
    QUuid found;
    bool bFound = false;
    try {
        const auto pRows =
            pRecordId ? Open(QStringLiteral("Select ID, NUMBER_ From UGO Where ID = '%1'")
                                 .arg(CGuidUtil::GuidToStr(*pRecordId)))
                      : Open(QStringLiteral("Select ID, NUMBER_ From UGO Where SGLB_ID = %1 and "
                                            "NAME = ? and TYPE_ = %2")
                                 .arg(nFolder)
                                 .arg(nKind),
                             {strName});
        bFound = pRows->GetRecordCount() > 0;
        if (bFound)
            found = CGuidUtil::StrToGuid(pRows->GetValue(0).toString());
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return 0;
    }
    if (bFound && IsSymbolInImages(found) && GetSymbolType(found) != nKind) {
        Warn(QStringLiteral("Нельзя записать УГО поверх!\nСуществующее УГО используется в MTR и "
                            "имеет другой тип."));
        return 0;
    }
    // The stream carries the identifier of the row that will hold it. A failed save gives the
    // description back its former identifier.
    guid = bFound ? found : CGuidUtil::CreateGUID();
    const QByteArray stream = write();
    if (std::size_t(stream.size()) > nLimit) {
        guid = original;
        Warn(kTooLarge);
        return 0;
    }
    try {
        VX_DB::CTransaction transaction(m_DB);
        if (bFound) {
            // Replacing in place keeps name, folder, number, icon and description; the stored
            // picture stays when none is given. Firebird takes the same road: one row, one
            // transaction, nothing left over.
            if (image.isEmpty())
                m_DB.ExecuteSQL(QStringLiteral("UPDATE UGO SET UGO = ?, TYPE_ = ? WHERE ID = ?"),
                                {stream, nKind, CGuidUtil::GuidToStr(found)});
            else
                m_DB.ExecuteSQL(
                    QStringLiteral("UPDATE UGO SET UGO = ?, IMAGE = ?, TYPE_ = ? WHERE ID = ?"),
                    {stream, image, nKind, CGuidUtil::GuidToStr(found)});
        } else {
            const int nNumber = GetNextSymbolNumber(nFolder);
            if (nNumber == 0) {
                guid = original;
                return 0;
            }
            QVariant icon;
            if (!original.isNull() || bIconOfE7) {
                const auto pIcon = Open(QStringLiteral("SELECT ICON FROM UGO WHERE ID = '%1'")
                                            .arg(CGuidUtil::GuidToStr(original)));
                if (pIcon->GetRecordCount())
                    icon = pIcon->GetValue(0);
                else if (!bIconOfE7)
                    throw CVXError(-1, QStringLiteral("Не найдена запись УГО %1.")
                                           .arg(CGuidUtil::GuidToStr(original)));
            }
            m_DB.ExecuteSQL(
                QStringLiteral("INSERT INTO UGO (UGO, IMAGE, ID, SGLB_ID, NAME, NUMBER_, TYPE_, "
                               "ICON) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {stream, image.isEmpty() ? QVariant() : QVariant(image), CGuidUtil::GuidToStr(guid),
                 nFolder, strName, nNumber, nKind, icon});
        }
        transaction.Commit();
        return 1;
    } catch (const CVXError& error) {
        guid = original;
        ShowError(error.Message());
        return 0;
    }
}

bool CUGODBSave::BuildSymbolTree(std::uint16_t nKind, bool bKeepEmptyFolders)
{
    if (!ReadSortMode())
        CMessageBoxService::Show(GetDBErrorText(17), QStringLiteral("Ошибка"), EMsgButtons::Ok,
                                 EMsgIcon::Error, 0, GetDraxonMainWindow());
    m_PendingFolders.clear();
    if (!LoadRootFolder())
        return false;
    while (!m_PendingFolders.empty()) {
        CUGOFolderNode* pFolder = m_PendingFolders.front();
        m_PendingFolders.pop_front();
        if (!LoadChildFolders(*pFolder))
            CMessageBoxService::Show(GetDBErrorText(15), QStringLiteral("Ошибка"), EMsgButtons::Ok,
                                     EMsgIcon::Error);
        if (!LoadFolderSymbols(*pFolder, static_cast<std::int16_t>(nKind)))
            CMessageBoxService::Show(GetDBErrorText(15), QStringLiteral("Ошибка"), EMsgButtons::Ok,
                                     EMsgIcon::Error);
    }
    if (!bKeepEmptyFolders && m_pRootFolder)
        PruneEmptyFolders(*m_pRootFolder);
    return true;
}

bool CUGODBSave::LoadFolderSymbols(CUGOFolderNode& folder, std::int16_t nKind)
{
    try {
        const auto pRows =
            Open(QStringLiteral("Select ID, NAME From UGO Where (SGLB_ID = %1) and "
                                "(TYPE_ = %2) Order By %3")
                     .arg(folder.m_nId)
                     .arg(nKind)
                     .arg(m_bSortByNumber ? QStringLiteral("NUMBER_") : QStringLiteral("NAME")));
        for (; !pRows->IsEOF(); pRows->MoveNext())
            folder.m_Symbols.emplace_back(pRows->GetValue(1).toString(),
                                          CGuidUtil::StrToGuid(pRows->GetValue(0).toString()));
        return true;
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return false;
    }
}
