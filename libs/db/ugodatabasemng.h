#pragma once

// The graphic-symbol library in the component database: the folder tree (SGLB) and the symbols
// (UGO). Reads the tree into folders that the caller owns, stores icons, creates, renames,
// copies, moves, orders and deletes folders and symbols. Works on a borrowed connection; a
// driver failure is shown through the message-box service and answered with a failure value.

#include "VX_DB_export.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <list>
#include <memory>

class CBitmapCompressor;

namespace VX_DB {

class CDatabaseMng;

class VX_DB_EXPORT CUGODatabaseMng
{
public:
    struct CUGODBItem
    {
        QString m_strName;
        QUuid m_guid;
    };

    // One folder in memory; entries keep their addresses while the tree lives.
    class CUGODBFolder
    {
    public:
        CUGODBFolder() = default;
        CUGODBFolder(const CUGODBFolder&) = delete;
        CUGODBFolder& operator=(const CUGODBFolder&) = delete;
        ~CUGODBFolder() { Clear(); }

        // Frees the subtree and the symbol entries; the folder's own id and name stay.
        void Clear()
        {
            m_listFolders.clear();
            m_listUGO.clear();
        }

        std::uint32_t m_nID = 0;
        QString m_strName;
        std::list<CUGODBItem> m_listUGO;
        std::list<std::unique_ptr<CUGODBFolder>> m_listFolders;
    };

    explicit CUGODatabaseMng(CDatabaseMng* pDB);
    CUGODatabaseMng(const CUGODatabaseMng&) = default;
    CUGODatabaseMng& operator=(const CUGODatabaseMng&) = default;
    virtual ~CUGODatabaseMng() = default;

    // Makes the folder the root and reads the tree into it, depth first.
    void GetUGODB(CUGODBFolder& root);
    int TreeFromDB();

    // The picture's byte count (0 when it has 10 bytes or fewer, or none); the description is
    // filled whenever the row exists.
    std::uint64_t LoadImageA(const QUuid& guid, QByteArray& picture, QString& description);
    int IconToDB(const CBitmapCompressor* pIcon, const QUuid& guid, std::uint32_t nFolder);

    // An empty name becomes "Новый каталог" in the caller's string.
    std::uint32_t CreateDir(std::uint32_t nParent, QString& name);
    // 1 all deleted, 2 partly by the user's choice, 0 failed, cancelled or the root.
    int DeleteDir(std::uint32_t nFolder);
    int DeleteUGO(QUuid guid);
    int RenameDir(std::uint32_t nFolder, const QString& name, std::uint32_t nParent);
    int RenameUGO(const QUuid& guid, const QString& name, std::uint32_t nFolder);
    int UpdateDescription(const QUuid& guid, const QString& text);

    // The symbol's identifier in the target folder afterwards; null when nothing was done.
    QUuid CopyUGO(const QUuid& source, std::uint32_t nFolder, int bMove);

    // 1 pasted, 0 refused or failed.
    int CopySGLB(std::uint32_t nParent, std::uint32_t nFolder, int bCut);
    CUGODBFolder* FindRootFolder(std::uint32_t nFolder, CUGODBFolder& from);
    std::uint32_t GetSGLBByName(std::uint32_t nParent, const QString& name);

    // Directions: 0 up, 1 down, 2 first, 3 last. 1 moved, 0 not moved.
    int SortSGLB(std::uint32_t nParent, std::uint32_t nFolder, std::int16_t nDirection);
    int SortUGO(std::uint32_t nFolder, const QUuid& guid, std::int16_t nDirection);

    int UpdateSortToDB();
    int GetSortUGOFromDB();
    int GetSort() const { return m_nSort; }
    void SetSort(int nSort) { m_nSort = nSort; }

    // Replaces the list's images with one per symbol of the folder, in the sort order.
    int LoadIcons(std::uint32_t nFolder, QList<QImage>* pImageList);

    // The picture of a symbol kind without an icon; null for a kind that has none.
    static QImage DefaultIcon(std::int16_t nKind);

protected:
    int RootFromDB();
    int FoldFromDB(CUGODBFolder* pFolder);
    int UGO_NamesFromDB(CUGODBFolder* pFolder);

    std::uint32_t GetMaxSGLB_Id();
    std::uint32_t GetMaxSGLB_Number(std::uint32_t nParent);
    int GetMaxUGO_Number(std::uint32_t nFolder);
    int CopySGLBFolder(std::uint32_t nParent, const CUGODBFolder* pSource, const QString& name,
                       std::uint32_t nNumber);
    int PasteSGLBAfterCut(std::uint32_t nParent, std::uint32_t nFolder);

private:
    QString OrderKey() const;
    // Whether nFolder is nAncestor or lies below it, by the stored parents.
    bool IsInside(std::uint32_t nFolder, std::uint32_t nAncestor);
    int Move(bool bFolder, std::uint32_t nParent, const QString& sItem, std::int16_t nDirection);

    CDatabaseMng* m_pDB;
    CUGODBFolder* m_pRoot = nullptr;
    std::list<CUGODBFolder*> m_listPending;
    std::uint32_t m_nNextFolderId = 0;
    QString m_strNumberColumn = QStringLiteral("NUMBER_");
    int m_nSort = 1;
};

} // namespace VX_DB
