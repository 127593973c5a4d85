#include "platform/win/registryhive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMetaObject>
#include <QMutexLocker>
#include <QtGlobal>

#include <cstdlib>
#include <map>
#include <sys/stat.h>

namespace VXWin {

namespace {

// An empty key keeps this entry so that it exists; a value name never escapes to it (see
// EscapeValueName).
const QString kKeyMarker = QStringLiteral("@.");

constexpr qsizetype kFoldedNamesKept = 4096;

// QSettings splits on both slashes; registry names may hold '/', value names even '\'.
QString EscapeName(const QString& sName)
{
    QString s = sName;
    s.replace('%', QLatin1String("%25"));
    s.replace('/', QLatin1String("%2F"));
    s.replace('\\', QLatin1String("%5C"));
    return s;
}

QString UnescapeName(const QString& sStored)
{
    QString s = sStored;
    s.replace(QLatin1String("%2F"), QLatin1String("/"));
    s.replace(QLatin1String("%5C"), QLatin1String("\\"));
    s.replace(QLatin1String("%25"), QLatin1String("%"));
    return s;
}

// The unnamed value is "@"; a name starting with '@' gets one more, so "@." stays free.
QString EscapeValueName(const QString& sName)
{
    if (sName.isEmpty() || sName.startsWith('@'))
        return '@' + EscapeName(sName);
    return EscapeName(sName);
}

QString UnescapeValueName(const QString& sStored)
{
    return UnescapeName(sStored.startsWith('@') ? sStored.mid(1) : sStored);
}

QString FoldedValueName(const QString& sEntry)
{
    return UnescapeValueName(sEntry).toCaseFolded();
}

QStringList Folded(const QStringList& parts)
{
    QStringList folded;
    folded.reserve(parts.size());
    for (const QString& sPart : parts)
        folded.append(sPart.toCaseFolded());
    return folded;
}

void Warn(const QString& sFile, const QString& sReason)
{
    qWarning("Registry changes could not be written to %s: %s", qUtf8Printable(sFile),
             qUtf8Printable(sReason));
}

struct SHiveTable
{
    QMutex mutex;
    std::map<QString, std::shared_ptr<CRegHive>> hives; // by file
};

SHiveTable& Table()
{
    static SHiveTable table;
    return table;
}

// Set by the last flush at exit: from then on the toolkit may be gone, and no file is touched.
std::atomic<bool> g_bEnding = false;

void FlushAtExitNow()
{
    CRegHive::FlushAll();
    g_bEnding = true;
}

// Changes still pending when the process ends normally reach the file. Registered after the
// first read of a file, so that it runs while the toolkit's INI reader still works.
void FlushAtExit()
{
    static const bool bRegistered = std::atexit(FlushAtExitNow) == 0;
    Q_UNUSED(bRegistered);
}

// Applies the changes to the file's entries as the INI file takes them: a removal takes the
// entry and every entry below it.
void ApplyTo(RegEntries& entries, const QString& sKey, const std::optional<QString>& raw)
{
    if (raw) {
        entries.insert(sKey, *raw);
        return;
    }
    entries.remove(sKey);
    const QString sPrefix = sKey + '/';
    auto it = entries.lowerBound(sPrefix);
    while (it != entries.end() && it.key().startsWith(sPrefix))
        it = entries.erase(it);
}

} // namespace

bool CRegHive::SStamp::operator==(const SStamp& other) const
{
    return bExists == other.bExists && nDevice == other.nDevice && nInode == other.nInode &&
           nSize == other.nSize && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec;
}

void CRegHive::FlushAll()
{
    SHiveTable& table = Table();
    QMutexLocker lock(&table.mutex);
    for (const auto& [sFile, pHive] : table.hives) {
        QMutexLocker hiveLock(&pHive->m_mutex);
        if (!pHive->FlushLocked()) {
            pHive->m_bDropWarned = true;
            qWarning("Registry changes that could not be written to %s are dropped",
                     qUtf8Printable(sFile));
            pHive->m_changes.clear();
        }
    }
}

std::shared_ptr<CRegHive> CRegHive::Of(const QString& sFile, const QString& sRootGroup)
{
    SHiveTable& table = Table();
    QMutexLocker lock(&table.mutex);
    std::shared_ptr<CRegHive>& pHive = table.hives[sFile];
    if (!pHive)
        pHive = std::make_shared<CRegHive>(sFile, sRootGroup);
    return pHive;
}

CRegHive::SKeyRef::SKeyRef(const QStringList& parts) : folded(Folded(parts)) {}

CRegHive::CRegHive(QString sFile, QString sRootGroup)
    : m_sFile(std::move(sFile)), m_encodedFile(QFile::encodeName(m_sFile)),
      m_sRootGroup(std::move(sRootGroup))
{
}

std::optional<QStringList> CRegHive::Find(const QStringList& parts)
{
    QMutexLocker lock(&m_mutex);
    Refresh();
    const NodeId nNode = NodeOf(Folded(parts));
    return nNode < 0 ? std::nullopt : std::optional<QStringList>(PartsOf(nNode));
}

std::optional<QStringList> CRegHive::Create(const QStringList& parts, bool& bCreated)
{
    if (parts.size() > kMaxDepth)
        return std::nullopt;
    QMutexLocker lock(&m_mutex);
    Refresh();
    NodeId nNode = 0;
    qsizetype i = 0;
    for (; i < parts.size(); ++i) {
        const NodeId nChild = m_nodes[nNode].childNames.value(parts[i].toCaseFolded(), -1);
        if (nChild < 0)
            break;
        nNode = nChild;
    }
    bCreated = i < parts.size();
    QStringList stored = PartsOf(nNode);
    QString sGroup = GroupOf(stored);
    for (; i < parts.size(); ++i) {
        stored << parts[i];
        sGroup += '/' + EscapeName(parts[i]);
        Record({sGroup + '/' + kKeyMarker, QString()});
    }
    return stored;
}

bool CRegHive::DeleteKey(const QStringList& parts)
{
    QMutexLocker lock(&m_mutex);
    Refresh();
    const NodeId nNode = parts.isEmpty() ? -1 : NodeOf(Folded(parts));
    if (nNode < 0 || !m_nodes[nNode].children.isEmpty())
        return false;
    Record({GroupOf(PartsOf(nNode)), std::nullopt});
    return true;
}

QStringList CRegHive::SubKeyNames(SKeyRef& key)
{
    QMutexLocker lock(&m_mutex);
    QStringList names;
    if (const NodeId nNode = NodeOf(key); nNode >= 0) {
        const SNode& node = m_nodes[nNode];
        for (auto it = node.children.cbegin(); it != node.children.cend(); ++it)
            names << m_nodes[*it].sName;
    }
    return names;
}

QStringList CRegHive::ValueNames(SKeyRef& key)
{
    QMutexLocker lock(&m_mutex);
    QStringList names;
    if (const NodeId nNode = NodeOf(key); nNode >= 0) {
        const SNode& node = m_nodes[nNode];
        for (auto it = node.values.cbegin(); it != node.values.cend(); ++it)
            names << UnescapeValueName(it.key());
    }
    return names;
}

std::optional<QString> CRegHive::Value(SKeyRef& key, const QString& sName)
{
    QMutexLocker lock(&m_mutex);
    const NodeId nNode = NodeOf(key);
    if (nNode < 0)
        return std::nullopt;
    const SNode& node = m_nodes[nNode];
    const auto value = node.valueNames.constFind(FoldedName(sName));
    if (value == node.valueNames.cend())
        return std::nullopt;
    return value->sRaw;
}

bool CRegHive::SetValue(SKeyRef& key, const QString& sName, const QString& sRaw)
{
    QMutexLocker lock(&m_mutex);
    const NodeId nNode = NodeOf(key);
    if (nNode < 0)
        return false;
    const auto value = m_nodes[nNode].valueNames.constFind(FoldedName(sName));
    const QString sEntry =
        value == m_nodes[nNode].valueNames.cend() ? EscapeValueName(sName) : value->sEntry;
    Record({GroupOf(PartsOf(nNode)) + '/' + sEntry, sRaw});
    return true;
}

bool CRegHive::RemoveValue(SKeyRef& key, const QString& sName)
{
    QMutexLocker lock(&m_mutex);
    const NodeId nNode = NodeOf(key);
    if (nNode < 0)
        return false;
    const auto value = m_nodes[nNode].valueNames.constFind(FoldedName(sName));
    if (value == m_nodes[nNode].valueNames.cend())
        return false;
    const QString sGroup = GroupOf(PartsOf(nNode));
    const QString sEntry = value->sEntry;
    Record({sGroup + '/' + sEntry, std::nullopt});
    // A key that loses its last value keeps existing.
    Record({sGroup + '/' + kKeyMarker, QString()});
    return true;
}

bool CRegHive::Flush()
{
    QMutexLocker lock(&m_mutex);
    return FlushLocked();
}

CRegHive::SStamp CRegHive::StampOf(const QByteArray& file)
{
    SStamp stamp;
    struct stat st = {};
    if (::stat(file.constData(), &st) != 0)
        return stamp;
    stamp.bExists = true;
    stamp.nDevice = st.st_dev;
    stamp.nInode = st.st_ino;
    stamp.nSize = st.st_size;
    stamp.modified = st.st_mtim;
    return stamp;
}

void CRegHive::Refresh()
{
    if (g_bEnding && m_bLoaded)
        return;
    // Taken before the read: a change made while reading is read the next time.
    const SStamp stamp = StampOf(m_encodedFile);
    if (m_bLoaded && stamp == m_stamp)
        return;
    std::optional<RegEntries> entries = CRegFile::Read(m_sFile, nullptr);
    FlushAtExit();
    if (!entries && m_bLoaded)
        return; // what was read last stays in force
    m_stamp = stamp;
    Load(entries.value_or(RegEntries()));
    // Changes not yet written stay in force over what another process wrote.
    for (const SChange& change : m_changes)
        Apply(change);
}

void CRegHive::RefreshOncePerTurn()
{
    if (m_bCheckedThisTurn)
        return;
    Refresh();
    QCoreApplication* pApp = QCoreApplication::instance();
    if (!pApp)
        return;
    m_bCheckedThisTurn = true;
    QMetaObject::invokeMethod(
        pApp,
        [wpHive = weak_from_this()] {
            if (const std::shared_ptr<CRegHive> pHive = wpHive.lock()) {
                QMutexLocker lock(&pHive->m_mutex);
                pHive->m_bCheckedThisTurn = false;
            }
        },
        Qt::QueuedConnection);
}

void CRegHive::Load(const RegEntries& entries)
{
    m_nodes.clear();
    m_nodes.emplace_back();
    ++m_nShape;
    m_bLoaded = true;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        Insert(it.key(), it.value());
}

bool CRegHive::FlushLocked()
{
    if (m_changes.empty())
        return true;
    if (g_bEnding) {
        if (!m_bDropWarned)
            qWarning("Registry changes made while the process ends are dropped: %s",
                     qUtf8Printable(m_sFile));
        m_bDropWarned = true;
        m_changes.clear();
        return false;
    }
    // One writer at a time; the write merges what other processes wrote meanwhile.
    QLockFile fileLock(m_sFile + QStringLiteral(".lock"));
    if (!QDir().mkpath(QFileInfo(m_sFile).absolutePath()) || !fileLock.lock()) {
        Warn(m_sFile, QStringLiteral("the lock file cannot be made"));
        return false;
    }
    QString sError;
    std::optional<RegEntries> entries = CRegFile::Read(m_sFile, &sError);
    if (!entries) {
        Warn(m_sFile, sError);
        return false;
    }
    for (const SChange& change : m_changes)
        ApplyTo(*entries, change.sKey, change.raw);
    if (!CRegFile::Write(m_sFile, *entries, &sError)) {
        Warn(m_sFile, sError);
        return false;
    }
    m_changes.clear();
    m_stamp = StampOf(m_encodedFile);
    Load(*entries);
    return true;
}

void CRegHive::Record(SChange change)
{
    Apply(change);
    m_changes.push_back(std::move(change));
    // A program with an event loop writes its changes once the current event is handled.
    QCoreApplication* pApp = QCoreApplication::instance();
    if (m_bFlushQueued || !pApp)
        return;
    m_bFlushQueued = true;
    QMetaObject::invokeMethod(
        pApp,
        [wpHive = weak_from_this()] {
            const std::shared_ptr<CRegHive> pHive = wpHive.lock();
            if (!pHive)
                return;
            QMutexLocker lock(&pHive->m_mutex);
            pHive->m_bFlushQueued = false;
            pHive->FlushLocked();
        },
        Qt::QueuedConnection);
}

void CRegHive::Apply(const SChange& change)
{
    if (change.raw)
        Insert(change.sKey, *change.raw);
    else
        Remove(change.sKey);
}

void CRegHive::Insert(const QString& sKey, const QString& sRaw)
{
    // Deeper keys are left alone: they stay in the file but are not read.
    if (sKey.count('/') > kMaxDepth + 1)
        return;
    const QStringList segments = sKey.split('/');
    if (segments.size() < 2 || segments.front() != m_sRootGroup)
        return;
    NodeId nNode = 0;
    for (qsizetype i = 1; i + 1 < segments.size(); ++i) {
        const QString& sEntry = segments[i];
        if (const NodeId nChild = m_nodes[nNode].children.value(sEntry, -1); nChild >= 0) {
            nNode = nChild;
            continue;
        }
        const QString sName = UnescapeName(sEntry);
        const QString sFolded = sName.toCaseFolded();
        // Another spelling of the name came first; a lookup never reaches this one.
        if (m_nodes[nNode].childNames.contains(sFolded))
            return;
        const auto nChild = static_cast<NodeId>(m_nodes.size());
        SNode child;
        child.nParent = nNode;
        child.sName = sName;
        m_nodes.push_back(std::move(child));
        ++m_nShape;
        m_nodes[nNode].children.insert(sEntry, nChild);
        m_nodes[nNode].childNames.insert(sFolded, nChild);
        nNode = nChild;
    }
    const QString& sEntry = segments.back();
    if (sEntry == kKeyMarker)
        return;
    SNode& node = m_nodes[nNode];
    node.values.insert(sEntry, sRaw);
    SValueRef& value = node.valueNames[FoldedValueName(sEntry)];
    if (value.sEntry.isNull() || value.sEntry == sEntry)
        value = {sEntry, sRaw};
}

// Removes as the INI file does: the entry named by the key and every entry below it.
void CRegHive::Remove(const QString& sKey)
{
    const QStringList segments = sKey.split('/');
    if (segments.size() < 2 || segments.front() != m_sRootGroup)
        return;
    NodeId nNode = 0;
    for (qsizetype i = 1; i + 1 < segments.size(); ++i) {
        nNode = m_nodes[nNode].children.value(segments[i], -1);
        if (nNode < 0)
            return;
    }
    SNode& parent = m_nodes[nNode];
    const QString& sEntry = segments.back();
    if (parent.values.remove(sEntry) > 0) {
        const QString sName = FoldedValueName(sEntry);
        if (parent.valueNames.value(sName).sEntry == sEntry) {
            parent.valueNames.remove(sName);
            // Another spelling of the name, if the file holds one, is found from now on.
            for (auto it = parent.values.cbegin(); it != parent.values.cend(); ++it) {
                if (FoldedValueName(it.key()) == sName) {
                    parent.valueNames.insert(sName, {it.key(), it.value()});
                    break;
                }
            }
        }
    }
    const NodeId nChild = parent.children.take(sEntry);
    if (nChild <= 0)
        return;
    const QString sFolded = m_nodes[nChild].sName.toCaseFolded();
    if (parent.childNames.value(sFolded) == nChild)
        parent.childNames.remove(sFolded);
    RemoveNode(nChild);
}

void CRegHive::RemoveNode(NodeId nNode)
{
    ++m_nShape;
    // Without recursion: a subtree may be deep.
    std::vector<NodeId> pending{nNode};
    while (!pending.empty()) {
        SNode& node = m_nodes[pending.back()];
        pending.pop_back();
        for (const NodeId nChild : std::as_const(node.children))
            pending.push_back(nChild);
        node = SNode(); // unreachable from now on
    }
}

CRegHive::NodeId CRegHive::NodeOf(SKeyRef& key)
{
    RefreshOncePerTurn();
    if (key.nShape != m_nShape) {
        key.nNode = NodeOf(key.folded);
        key.nShape = m_nShape;
    }
    return key.nNode;
}

CRegHive::NodeId CRegHive::NodeOf(const QStringList& folded) const
{
    NodeId nNode = 0;
    for (const QString& sPart : folded) {
        nNode = m_nodes[nNode].childNames.value(sPart, -1);
        if (nNode < 0)
            return -1;
    }
    return nNode;
}

QString CRegHive::FoldedName(const QString& sName)
{
    if (const auto it = m_foldedNames.constFind(sName); it != m_foldedNames.cend())
        return *it;
    // Names made up on the fly must not grow the cache without end.
    if (m_foldedNames.size() >= kFoldedNamesKept)
        m_foldedNames.clear();
    return *m_foldedNames.insert(sName, sName.toCaseFolded());
}

QStringList CRegHive::PartsOf(NodeId nNode) const
{
    QStringList parts;
    for (; nNode > 0; nNode = m_nodes[nNode].nParent)
        parts.prepend(m_nodes[nNode].sName);
    return parts;
}

QString CRegHive::GroupOf(const QStringList& parts) const
{
    QString sGroup = m_sRootGroup;
    for (const QString& sPart : parts)
        sGroup += '/' + EscapeName(sPart);
    return sGroup;
}

CRegHandle::~CRegHandle()
{
    if (m_bChanged)
        m_pHive->Flush();
}

} // namespace VXWin
