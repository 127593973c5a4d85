#pragma once

// The library's one holder of the component-database connection: connection on demand with the
// login, the structure-version check, the translation of older record numbers (the GUID map),
// and the reads and writes of components, symbols, folders and help documents.

#include "libs/db/databasemng.h"
#include "main/compdb/dbconnectionsettings.h"
#include "main/compdb/guidmapentry.h"
#include "main/compdb/loginvalues.h"
#include "main/compdb/ugofoldernode.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class imemstream;
class CUGOE3Description;
class CAppE7Description;

struct CDBLinkInfo
{
    QUuid id;
    QString toId;
    std::uint8_t whereTo = 0;
    std::int16_t quantity = 0;
    QString name;
    std::uint8_t nClass = 0;
};

struct CTextHelpItem
{
    std::int32_t nId = 0;
    QString strName;
};

struct CReportFormItem
{
    QString strName;
    QUuid guid;
};

struct CSymbolRef
{
    std::int32_t nFolder = 0;
    QUuid guid;
};

class CUGODBSave
{
public:
    CUGODBSave();
    virtual ~CUGODBSave();
    CUGODBSave(const CUGODBSave&) = delete;
    CUGODBSave& operator=(const CUGODBSave&) = delete;

    static CUGODBSave& Instance();
    // The login dialog, installed by the library's dialogs; without one a login that must ask
    // counts as cancelled.
    static void SetLoginDialog(FnLoginDialog fnDialog);

    // Connection.
    void EnsureConnected(bool bShowDialog);
    bool Connect(bool bShowDialog);
    int Login(bool bFillDialog, bool bShowDialog);
    int GetDBMSType() const { return m_Settings.GetDBMSIndex(); }
    bool IsConnected() const { return m_DB.IsConnected(); }
    void Close() { m_DB.Close(); }
    VX_DB::CDatabaseMng& Database() { return m_DB; }

    // GUID map.
    QUuid GetGUIDByID(const QString& strTable, std::int32_t nNumber, int nCreate);
    // Reads the GUID a stored description of nVersion starts with. Versions before 2 hold the
    // symbol's record number instead, translated through the map (nCreate as above) unless the
    // record comes from the database itself; then there is no GUID to set.
    static std::optional<QUuid> ReadDescriptionGUID(imemstream& in, std::uint32_t nVersion,
                                                    bool bFromDatabase, int nCreate);
    bool AddGuidMapEntry(const QString& strTable, std::int32_t nNumber, const QUuid& guid);
    void AddGuidMapEntries(const std::vector<QUuid>& guids);
    CGuidMapEntry GetTableIdByGuid(const QUuid& guid);
    QUuid GetGuidByTableId(const QString& strTable, std::int32_t nNumber);
    std::vector<QUuid> SelectGuids(const QString& strTable, const QUuid& key,
                                   const QString& strKeyColumn, const QString& strValueColumn);
    bool ReloadGuidMap(const QString& strTable, std::int32_t nNumber);
    bool LoadGuidMap(const QString& strTable);
    bool ClearGuidMap(const QString& strTable);
    const std::deque<CGuidMapEntry>& GuidMap() const { return m_GuidMap; }

    // Records.
    QString GetRecordName(const QUuid& record);
    int GetRecordClass(const QUuid& record);
    int GetTableClass(std::int32_t nTable);
    int FindCaption(const QString& strText) const;
    bool GetRecordValue(const QUuid& record, const QString& strName, QString& strOut);
    std::vector<CDBLinkInfo> ReadLinks(const QUuid& record);
    bool ReadCharacteristicNames(QStringList& names);
    int ReadTextHelpList(const QUuid& record, std::vector<CTextHelpItem>& items);
    bool ShowTextHelpPdf(std::int32_t nId, bool bOfTable);
    bool ReadReportForms(std::vector<CReportFormItem>& forms);

    // Symbols.
    int LoadUGO(const QUuid& symbol, CUGOE3Description& description);
    int LoadE7UGO(const QUuid& symbol, CAppE7Description& description);
    bool GetSymbolDescription(const QUuid& symbol, QString& strOut);
    // The picture's bytes; empty when there is none.
    QByteArray LoadSymbolImage(const QUuid& symbol);
    bool LoadSymbolIcon(const QUuid& symbol, QImage& icon);
    int GetSymbolType(const QUuid& symbol);
    bool IsSymbolInImages(const QUuid& symbol);
    bool GetSymbolPath(const QUuid& symbol, QString& strOut);
    bool ListSymbolsByType(int nType, std::vector<CSymbolRef>& symbols);

    // Saving symbols.
    int SaveUGO(std::int32_t nFolder, CUGOE3Description& description, const QByteArray& image,
                std::int16_t nKind, const QUuid* pRecordId);
    int SaveAppE7(std::int32_t nFolder, CAppE7Description& description, const QByteArray& image,
                  std::int16_t nKind, const QUuid* pRecordId);
    bool BuildSymbolTree(std::uint16_t nKind, bool bKeepEmptyFolders);
    bool LoadFolderSymbols(CUGOFolderNode& folder, std::int16_t nKind);

    // Folders.
    void LoadFolderTree(CUGOFolderNode* pRoot, int nTypePlusOne, int nKeepEmpty);
    int ReadSortMode();
    int LoadRootFolder();
    bool LoadChildFolders(CUGOFolderNode& folder);
    bool PruneEmptyFolders(CUGOFolderNode& folder);
    bool LoadFolderIcons(std::int32_t nFolder, std::vector<QImage>& icons, int nType);
    int CreateFolder(std::int32_t nParent, const QString& strName);
    int CreateFolderPath(std::int32_t nParent, const QStringList& names);
    bool DeleteFolder(std::int32_t nFolder);
    bool DeleteSymbol(const QUuid& symbol);
    bool UpdateSymbolStream(const QUuid& symbol, CUGOE3Description& description);
    int GetNextFolderId();
    int GetNextFolderNumber(std::int32_t nParent);
    int GetNextSymbolNumber(std::int32_t nFolder);

    // Largest symbol streams stored, by kind.
    static constexpr std::size_t kMaxSymbolStream = 512000;
    static constexpr std::size_t kMaxViewStream = 1024000;

    bool m_bConnectTried = false;
    int m_bReopen = 0; // the next EnsureConnected connects anew
    CUGOFolderNode* m_pRootFolder = nullptr;
    std::list<CUGOFolderNode*> m_PendingFolders;
    std::array<QString, 8> m_Captions;
    int m_bSortByNumber = 1;
    CDBConnectionSettings m_Settings;

private:
    struct SGuidKey
    {
        QString strTable;
        std::int32_t nId;
        bool operator<(const SGuidKey& other) const
        {
            return nId != other.nId ? nId < other.nId : strTable < other.strTable;
        }
    };
    // Saves a symbol or view description under its GUID, giving it a new one when needed.
    template <typename Description>
    int SaveDescription(std::int32_t nFolder, Description& description, const QByteArray& image,
                        std::int16_t nKind, const QUuid* pRecordId, std::size_t nLimit,
                        bool bIconOfE7);
    // Both saves share the road; the stream comes from the description's own writer.
    int SaveSymbol(std::int32_t nFolder, const QString& strName, QUuid& guid,
                   const std::function<QByteArray()>& write, const QByteArray& image,
                   std::int16_t nKind, const QUuid* pRecordId, std::size_t nLimit, bool bIconOfE7);
    QUuid FindInMap(const QString& strTable, std::int32_t nNumber) const;
    std::unique_ptr<VX_DB::CRecordset> Open(const QString& strSql, const QVariantList& params = {});
    void ShowError(const QString& strText) const;
    bool DeleteFolderTree(std::int32_t nFolder);

    VX_DB::CDatabaseMng m_DB;
    std::deque<CGuidMapEntry> m_GuidMap;
    std::map<SGuidKey, QUuid> m_GuidIndex;
};

// The placeholder icon of a symbol kind (0 to 2), 32 by 32.
QImage SymbolPlaceholderIcon(int nType);
