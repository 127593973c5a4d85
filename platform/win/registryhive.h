#pragma once

// The contents of one hive file, held in memory once per process and shared by every key of the
// hive. Names are looked up without regard to case through an index; changes are seen at once by
// every key of the process and reach the file when a key that made them is closed or flushed, at
// the next turn of the application's event loop, or at exit. A change of the file by another
// process is read back when a key is opened, created or deleted, and by the first use of an open
// key in each turn of the event loop (without an application object, by every use): looking at
// the file costs a system call, and code reads hundreds of values in one turn. A key lies at most
// kMaxDepth levels below the root; memory stays in proportion to the file: a node holds its own
// name and its parent, never its whole path.

#include "platform/win/registryfile.h"

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <ctime>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace VXWin {

class CRegHive : public std::enable_shared_from_this<CRegHive>
{
public:
    // The hive kept in sFile, whose keys lie below the INI group sRootGroup; it stays in the
    // process once used.
    static std::shared_ptr<CRegHive> Of(const QString& sFile, const QString& sRootGroup);
    // Writes the pending changes of every hive of the process; what cannot be written is
    // dropped with a warning, so that nothing is left to write when the process ends.
    static void FlushAll();

    // The deepest key below the root, as on the original platform.
    static constexpr qsizetype kMaxDepth = 512;

    // An open key as its handle knows it: its names folded once, and the node found for them,
    // valid while the hive's tree keeps the same shape.
    struct SKeyRef
    {
        explicit SKeyRef(const QStringList& parts);
        QStringList folded;
        qsizetype nNode = -1;
        quint64 nShape = 0; // the shape nNode was found in; 0 before the first look-up
    };

    CRegHive(QString sFile, QString sRootGroup);
    CRegHive(const CRegHive&) = delete;
    CRegHive& operator=(const CRegHive&) = delete;

    // Stored spelling of an existing key; nullopt when it does not exist.
    std::optional<QStringList> Find(const QStringList& parts);
    // Stored spelling of the key, created with its missing parents when needed; nullopt when it
    // would lie deeper than kMaxDepth.
    std::optional<QStringList> Create(const QStringList& parts, bool& bCreated);
    // Deletes a key without subkeys; false when it is missing or has subkeys.
    bool DeleteKey(const QStringList& parts);

    // Empty when the key does not exist.
    QStringList SubKeyNames(SKeyRef& key);
    QStringList ValueNames(SKeyRef& key);
    std::optional<QString> Value(SKeyRef& key, const QString& sName);
    // False when the key no longer exists.
    bool SetValue(SKeyRef& key, const QString& sName, const QString& sRaw);
    // False when the key or the value does not exist.
    bool RemoveValue(SKeyRef& key, const QString& sName);

    // Writes the pending changes to the file; false, with a warning, when it cannot be written,
    // in which case the changes stay pending and the file as it was. Once the process has begun
    // to end, nothing is written any more: pending changes are dropped with one warning.
    bool Flush();

    const QString& File() const { return m_sFile; }

private:
    using NodeId = qsizetype;
    // The value a folded name finds: the first of its spellings in the file.
    struct SValueRef
    {
        QString sEntry;
        QString sRaw;
    };
    struct SNode
    {
        NodeId nParent = -1;
        QString sName;                        // stored spelling
        QMap<QString, NodeId> children;       // stored entry of a subkey -> its node
        QHash<QString, NodeId> childNames;    // folded name of a subkey -> its node
        QMap<QString, QString> values;        // stored entry -> raw value
        QHash<QString, SValueRef> valueNames; // folded value name -> its value
    };
    // A change not yet in the file: a value set, or a value or whole group removed.
    struct SChange
    {
        QString sKey;
        std::optional<QString> raw;
    };
    struct SStamp
    {
        bool bExists = false;
        dev_t nDevice = 0;
        ino_t nInode = 0;
        off_t nSize = 0;
        timespec modified = {};
        bool operator==(const SStamp& other) const;
    };

    static SStamp StampOf(const QByteArray& file);
    // Reads the file again when it changed since it was last read or written.
    void Refresh();
    // Refresh for an open key: once per turn of the event loop.
    void RefreshOncePerTurn();
    // The node of an open key, -1 when it no longer exists.
    NodeId NodeOf(SKeyRef& key);
    void Load(const RegEntries& entries);
    bool FlushLocked();
    void Record(SChange change);
    void Apply(const SChange& change);
    void Insert(const QString& sKey, const QString& sRaw);
    void Remove(const QString& sKey);
    void RemoveNode(NodeId nNode);
    NodeId NodeOf(const QStringList& folded) const;
    // A value name as callers spell it, folded; callers ask for the same few names again and
    // again, and folding costs more than a look-up.
    QString FoldedName(const QString& sName);
    QStringList PartsOf(NodeId nNode) const;
    QString GroupOf(const QStringList& parts) const;

    const QString m_sFile;
    const QByteArray m_encodedFile;
    const QString m_sRootGroup;
    QMutex m_mutex;
    std::vector<SNode> m_nodes; // the root is node 0
    std::vector<SChange> m_changes;
    QHash<QString, QString> m_foldedNames;
    SStamp m_stamp;
    quint64 m_nShape = 1; // changes whenever a node is added or removed
    bool m_bLoaded = false;
    bool m_bCheckedThisTurn = false;
    bool m_bFlushQueued = false;
    bool m_bDropWarned = false;
};

// An open key with its copies. Closing it writes the hive's pending changes when it made any, as
// closing a key does for other processes.
class CRegHandle
{
public:
    CRegHandle(std::shared_ptr<CRegHive> pHive, const QStringList& parts)
        : m_pHive(std::move(pHive)), m_key(parts)
    {
    }
    ~CRegHandle();
    CRegHandle(const CRegHandle&) = delete;
    CRegHandle& operator=(const CRegHandle&) = delete;

    CRegHive& Hive() const { return *m_pHive; }
    const std::shared_ptr<CRegHive>& SharedHive() const { return m_pHive; }
    // The key, for the hive's calls (which guard it with the hive's lock).
    CRegHive::SKeyRef& Key() { return m_key; }
    // The key changed the hive: closing it writes.
    void Changed() { m_bChanged = true; }

private:
    std::shared_ptr<CRegHive> m_pHive;
    CRegHive::SKeyRef m_key;
    std::atomic<bool> m_bChanged = false;
};

} // namespace VXWin
