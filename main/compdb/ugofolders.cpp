// The folders of the symbol library: the tree as loaded, new folders, deletions, icons, the
// rewriting of a symbol's stream and the next free numbers.

#include "main/compdb/ugodbsave.h"

#include "libs/db/guidutil.h"
#include "libs/db/transaction.h"
#include "main/entry/host/cda.h"
#include "main/symbols/ugoe3description.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"

#include <algorithm>

using VX_DB::CGuidUtil;
using VXWin::CMessageBoxService;
using VXWin::EMsgButtons;
using VXWin::EMsgIcon;

namespace {

QString OrderBy(int bSortByNumber)
{
    return bSortByNumber ? QStringLiteral("NUMBER_") : QStringLiteral("NAME");
}

} // namespace

void CUGODBSave::LoadFolderTree(CUGOFolderNode* pRoot, int nTypePlusOne, int nKeepEmpty)
{
    m_pRootFolder = pRoot;
    if (!BuildSymbolTree(static_cast<std::uint16_t>(nTypePlusOne - 1), nKeepEmpty != 0))
        CMessageBoxService::Show(GetDBErrorText(16), QStringLiteral("Ошибка"), EMsgButtons::Ok,
                                 EMsgIcon::Error, 0, GetDraxonMainWindow());
}

int CUGODBSave::ReadSortMode()
{
    try {
        const auto pRows = Open(QStringLiteral("Select SORT_UGO From SETTINGS Where ID = 1"));
        if (pRows->GetRecordCount() == 0)
            return 0;
        m_bSortByNumber = pRows->GetValue(0).toInt() & 1;
        return 1;
    } catch (const CVXError&) {
        return 0;
    }
}

int CUGODBSave::LoadRootFolder()
{
    try {
        const auto pRows =
            Open(QStringLiteral("Select * From SGLB Where (Id = 0) and (PARENT_ID = 0)"));
        if (pRows->GetRecordCount() != 1 || !m_pRootFolder)
            return 0;
        m_pRootFolder->m_strName = pRows->GetValue(QStringLiteral("NAME")).toString();
        m_pRootFolder->m_nId = 0;
        m_PendingFolders.push_back(m_pRootFolder);
        return 1;
    } catch (const CVXError&) {
        return 0;
    }
}

bool CUGODBSave::LoadChildFolders(CUGOFolderNode& folder)
{
    try {
        const auto pRows = Open(QStringLiteral("Select ID, NAME From SGLB Where (ID <> PARENT_ID) "
                                               "and (PARENT_ID = %1) Order By %2")
                                    .arg(folder.m_nId)
                                    .arg(OrderBy(m_bSortByNumber)));
        std::vector<CUGOFolderNode*> children;
        for (; !pRows->IsEOF(); pRows->MoveNext()) {
            folder.m_Children.push_back(std::make_unique<CUGOFolderNode>(
                pRows->GetValue(0).toInt(), pRows->GetValue(1).toString()));
            children.push_back(folder.m_Children.back().get());
        }
        // Depth first, in folder order: the children go ahead of the folders already waiting.
        m_PendingFolders.insert(m_PendingFolders.begin(), children.begin(), children.end());
        return true;
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return false;
    }
}

bool CUGODBSave::PruneEmptyFolders(CUGOFolderNode& folder)
{
    std::erase_if(folder.m_Children, [this](const std::unique_ptr<CUGOFolderNode>& pChild) {
        return !PruneEmptyFolders(*pChild);
    });
    return !folder.m_Symbols.empty() || !folder.m_Children.empty();
}

bool CUGODBSave::LoadFolderIcons(std::int32_t nFolder, std::vector<QImage>& icons, int nType)
{
    try {
        const auto pRows = Open(QStringLiteral("Select ICON From UGO Where SGLB_ID = %1 and TYPE_ "
                                               "= %2 Order By %3")
                                    .arg(nFolder)
                                    .arg(nType)
                                    .arg(OrderBy(m_bSortByNumber)));
        if (pRows->GetRecordCount() == 0)
            return true;
        icons.clear();
        for (; !pRows->IsEOF(); pRows->MoveNext()) {
            QByteArray bytes;
            const QVariant value = pRows->GetValue(0);
            if (!value.isNull() && VX_DB::CDatabaseMng::SaveVSAToByteArray(value, bytes) &&
                !bytes.isEmpty()) {
                const QImage icon = QImage::fromData(bytes);
                icons.push_back(icon.isNull() ? SymbolPlaceholderIcon(0) : icon);
            } else if (nType >= 0 && nType <= 2) {
                icons.push_back(SymbolPlaceholderIcon(nType));
            }
        }
        return true;
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return false;
    }
}

int CUGODBSave::CreateFolder(std::int32_t nParent, const QString& strName)
{
    try {
        const auto pRows =
            Open(QStringLiteral("Select ID From SGLB Where PARENT_ID = ? and NAME = ?"),
                 {nParent, strName});
        if (pRows->GetRecordCount()) {
            ShowError(QStringLiteral("Каталог '") + strName + QStringLiteral("' уже существует!"));
            return -1;
        }
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return -1;
    }
    const int nId = GetNextFolderId();
    const int nNumber = GetNextFolderNumber(nParent);
    if (nId == 0 || nNumber == 0)
        return 0;
    try {
        m_DB.ExecuteSQL(
            QStringLiteral("Insert Into SGLB (ID, PARENT_ID, NAME, NUMBER_) Values (?, ?, ?, ?)"),
            {nId, nParent, strName, nNumber});
        return nId;
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return 0;
    }
}

int CUGODBSave::CreateFolderPath(std::int32_t nParent, const QStringList& names)
{
    int nResult = nParent;
    for (const QString& strName : names) {
        nResult = CreateFolder(nResult, strName);
        // A failed insert stops the chain too: the next folder must not land in the root.
        if (nResult <= 0)
            break;
    }
    return nResult;
}

bool CUGODBSave::DeleteFolder(std::int32_t nFolder)
{
    try {
        // The whole subtree goes in one transaction, or stays whole.
        VX_DB::CTransaction transaction(m_DB);
        if (!DeleteFolderTree(nFolder))
            return false;
        transaction.Commit();
        return true;
    } catch (const CVXError& error) {
        CMessageBoxService::Show(QStringLiteral("Удаление каталога невозможно!"),
                                 QStringLiteral("Ошибка"), EMsgButtons::Ok, EMsgIcon::Error);
        return false;
    }
}

bool CUGODBSave::DeleteFolderTree(std::int32_t nFolder)
{
    std::vector<std::int32_t> children;
    try {
        const auto pRows =
            Open(QStringLiteral("Select ID From SGLB Where PARENT_ID = %1 and ID <> PARENT_ID")
                     .arg(nFolder));
        for (; !pRows->IsEOF(); pRows->MoveNext())
            children.push_back(pRows->GetValue(0).toInt());
    } catch (const CVXError&) {
        CMessageBoxService::Show(
            QStringLiteral("Удаление каталога невозможно!\nОн содержит УГО, которые входят в "
                           "состав аппаратов из базы данных комплектующих!"),
            QStringLiteral("Ошибка"), EMsgButtons::Ok, EMsgIcon::Warning, 0, GetDraxonMainWindow());
        return false;
    }
    for (const std::int32_t nChild : children)
        if (!DeleteFolderTree(nChild))
            return false;
    // The folder's symbols go with it through the cascade; a symbol that an apparatus image
    // still uses makes the database refuse.
    m_DB.ExecuteSQL(QStringLiteral("Delete From SGLB Where ID = %1").arg(nFolder));
    return true;
}

bool CUGODBSave::DeleteSymbol(const QUuid& symbol)
{
    try {
        m_DB.ExecuteSQL(
            QStringLiteral("Delete From UGO Where ID = '%1'").arg(CGuidUtil::GuidToStr(symbol)));
        return true;
    } catch (const CVXError&) {
        CMessageBoxService::Show(QStringLiteral("Удаление УГО невозможно!\nОно входит в состав "
                                                "аппаратов из базы данных комплектующих!"),
                                 QStringLiteral("Ошибка"), EMsgButtons::Ok, EMsgIcon::Warning, 0,
                                 GetDraxonMainWindow());
        return false;
    }
}

bool CUGODBSave::UpdateSymbolStream(const QUuid& symbol, CUGOE3Description& description)
{
    omemstream out;
    description.Save(out);
    if (out.size() > kMaxSymbolStream || out.fail())
        return false;
    try {
        const QString strId = CGuidUtil::GuidToStr(symbol);
        if (Open(QStringLiteral("SELECT ID FROM UGO WHERE ID='%1'").arg(strId))->GetRecordCount() ==
            0)
            throw CVXError(-1, QStringLiteral("Не найдена запись УГО %1.").arg(strId));
        m_DB.ExecuteSQL(QStringLiteral("UPDATE UGO SET UGO = ? WHERE ID = ?"),
                        {out.bytes(), strId});
        return true;
    } catch (const CVXError& error) {
        CMessageBoxService::Show(error.Message(), QStringLiteral("Voltrix"));
        return false;
    }
}

namespace {

// The largest value of the query plus one, 1 when there is none, 0 after a database error.
int NextOf(CUGODBSave& holder, const QString& strSql)
{
    try {
        const auto pRows = holder.Database().OpenRecordset(strSql);
        if (!pRows)
            return 0;
        if (pRows->GetRecordCount() == 0 || pRows->GetValue(0).isNull())
            return 1;
        return pRows->GetValue(0).toInt() + 1;
    } catch (const CVXError&) {
        return 0;
    }
}

} // namespace

int CUGODBSave::GetNextFolderId()
{
    return NextOf(*this, QStringLiteral("Select Max(ID) As MAXID From SGLB"));
}

int CUGODBSave::GetNextFolderNumber(std::int32_t nParent)
{
    return NextOf(*this, QStringLiteral("Select Max(NUMBER_) As MAXNUMBER From SGLB Where "
                                        "PARENT_ID = %1")
                             .arg(nParent));
}

int CUGODBSave::GetNextSymbolNumber(std::int32_t nFolder)
{
    return NextOf(*this, QStringLiteral("Select Max(NUMBER_) As MAXNUMBER From UGO Where "
                                        "SGLB_Id = %1")
                             .arg(nFolder));
}
