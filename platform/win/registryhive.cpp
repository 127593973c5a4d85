#include "platform/win/registryhive.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QMutexLocker>
#include <QSettings>
#include <QtGlobal>

#include <cstdlib>
#include <map>
#include <sys/stat.h>

namespace VXWin {

namespace {

// An empty key keeps this entry so that it exists; a value name never escapes to it (see
// EscapeValueName).
const QString kKeyMarker = QStringLiteral("@.");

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

// Index path of a key: the folded names from the root, the root itself being empty.
QString ChildPath(const QString& sFolded, const QString& sName)
{
    const QString sFoldedName = sName.toCaseFolded();
    return sFolded.isEmpty() ? sFoldedName : sFolded + '\\' + sFoldedName;
}

QString FoldedPath(const QStringList& parts)
{
    QString sFolded;
    for (const QString& sPart : parts)
        sFolded = ChildPath(sFolded, sPart);
    return sFolded;
}

void Warn(const QString& sFile)
{
    qWarning("Registry changes could not be written to %s", qUtf8Printable(sFile));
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

void FlushAll()
{
    SHiveTable& table = Table();
    QMutexLocker lock(&table.mutex);
    for (const auto& [sFile, pHive] : table.hives) {
        if (!pHive->Flush())
            Warn(sFile);
    }
}

// Changes still pending when the process ends normally reach the file. Registered once QSettings
// has been used, so that it runs while QSettings still works.
void FlushAtExit()
{
    static const bool bRegistered = std::atexit(FlushAll) == 0;
    Q_UNUSED(bRegistered);
}

} // namespace

bool CRegHive::SStamp::operator==(const SStamp& other) const
{
    return bExists == other.bExists && nDevice == other.nDevice && nInode == other.nInode &&
           nSize == other.nSize && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec;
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

CRegHive::CRegHive(QString sFile, QString sRootGroup)
    : m_sFile(std::move(sFile)), m_sRootGroup(std::move(sRootGroup))
{
}

std::optional<QStringList> CRegHive::Find(const QStringList& parts)
{
    QMutexLocker lock(&m_mutex);
    Refresh();
    const SNode* pNode = NodeOf(parts);
    return pNode ? std::optional<QStringList>(pNode->parts) : std::nullopt;
}

QStringList CRegHive::Create(const QStringList& parts, bool& bCreated)
{
    QMutexLocker lock(&m_mutex);
    Refresh();
    QString sFolded;
    qsizetype i = 0;
    for (; i < parts.size(); ++i) {
        const QString sChild = ChildPath(sFolded, parts[i]);
        if (!m_nodes.contains(sChild))
            break;
        sFolded = sChild;
    }
    bCreated = i < parts.size();
    QStringList stored = m_nodes.value(sFolded).parts;
    for (; i < parts.size(); ++i) {
        stored << parts[i];
        Record({GroupOf(stored) + '/' + kKeyMarker, QString()});
    }
    return stored;
}

bool CRegHive::DeleteKey(const QStringList& parts)
{
    QMutexLocker lock(&m_mutex);
    Refresh();
    const SNode* pNode = parts.isEmpty() ? nullptr : NodeOf(parts);
    if (!pNode || !pNode->children.isEmpty())
        return false;
    Record({GroupOf(pNode->parts), std::nullopt});
    return true;
}

QStringList CRegHive::SubKeyNames(const QStringList& parts)
{
    QMutexLocker lock(&m_mutex);
    Refresh();
    QStringList names;
    if (const SNode* pNode = NodeOf(parts)) {
        for (auto it = pNode->children.cbegin(); it != pNode->children.cend(); ++it)
            names << UnescapeName(it.key());
    }
    return names;
}

QStringList CRegHive::ValueNames(const QStringList& parts)
{
    QMutexLocker lock(&m_mutex);
    Refresh();
    QStringList names;
    if (const SNode* pNode = NodeOf(parts)) {
        for (auto it = pNode->values.cbegin(); it != pNode->values.cend(); ++it)
            names << UnescapeValueName(it.key());
    }
    return names;
}

std::optional<QString> CRegHive::Value(const QStringList& parts, const QString& sName)
{
    QMutexLocker lock(&m_mutex);
    Refresh();
    const SNode* pNode = NodeOf(parts);
    if (!pNode)
        return std::nullopt;
    const auto entry = pNode->valueEntries.constFind(sName.toCaseFolded());
    if (entry == pNode->valueEntries.cend())
        return std::nullopt;
    return pNode->values.value(*entry);
}

bool CRegHive::SetValue(const QStringList& parts, const QString& sName, const QString& sRaw)
{
    QMutexLocker lock(&m_mutex);
    Refresh();
    const SNode* pNode = NodeOf(parts);
    if (!pNode)
        return false;
    const QString sEntry = pNode->valueEntries.value(sName.toCaseFolded(), EscapeValueName(sName));
    Record({GroupOf(pNode->parts) + '/' + sEntry, sRaw});
    return true;
}

bool CRegHive::RemoveValue(const QStringList& parts, const QString& sName)
{
    QMutexLocker lock(&m_mutex);
    Refresh();
    const SNode* pNode = NodeOf(parts);
    if (!pNode)
        return false;
    const auto entry = pNode->valueEntries.constFind(sName.toCaseFolded());
    if (entry == pNode->valueEntries.cend())
        return false;
    const QString sGroup = GroupOf(pNode->parts);
    const QString sEntry = *entry;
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

CRegHive::SStamp CRegHive::StampOf(const QString& sFile)
{
    SStamp stamp;
    struct stat st = {};
    if (::stat(QFile::encodeName(sFile).constData(), &st) != 0)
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
    // Taken before the read: a change made while reading is read the next time.
    const SStamp stamp = StampOf(m_sFile);
    if (m_bLoaded && stamp == m_stamp)
        return;
    QSettings settings(m_sFile, QSettings::IniFormat);
    settings.setFallbacksEnabled(false);
    m_stamp = stamp;
    Load(settings);
    // Changes not yet written stay in force over what another process wrote.
    for (const SChange& change : m_changes)
        Apply(change);
}

void CRegHive::Load(QSettings& settings)
{
    FlushAtExit();
    m_nodes.clear();
    m_nodes.insert(QString(), SNode());
    m_bLoaded = true;
    const QStringList keys = settings.allKeys();
    for (const QString& sKey : keys) {
        const QVariant value = settings.value(sKey);
        // A hand-written machine hive may hold an unquoted text with commas.
        Insert(sKey, value.typeId() == QMetaType::QStringList
                         ? value.toStringList().join(QLatin1String(", "))
                         : value.toString());
    }
}

bool CRegHive::FlushLocked()
{
    if (m_changes.empty())
        return true;
    QSettings settings(m_sFile, QSettings::IniFormat);
    settings.setFallbacksEnabled(false);
    for (const SChange& change : m_changes) {
        if (change.raw)
            settings.setValue(change.sKey, *change.raw);
        else
            settings.remove(change.sKey);
    }
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return false;
    m_changes.clear();
    m_stamp = StampOf(m_sFile);
    // The write merged what other processes wrote meanwhile.
    Load(settings);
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
            if (!pHive->FlushLocked())
                Warn(pHive->m_sFile);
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
    const QStringList segments = sKey.split('/');
    if (segments.size() < 2 || segments.front() != m_sRootGroup)
        return;
    QString sFolded;
    for (qsizetype i = 1; i + 1 < segments.size(); ++i) {
        SNode& node = m_nodes[sFolded];
        const QString& sEntry = segments[i];
        if (const auto child = node.children.constFind(sEntry); child != node.children.cend()) {
            sFolded = *child;
            continue;
        }
        const QString sName = UnescapeName(sEntry);
        const QString sChild = ChildPath(sFolded, sName);
        // Another spelling of the name came first; a lookup never reaches this one.
        if (m_nodes.contains(sChild))
            return;
        node.children.insert(sEntry, sChild);
        SNode newNode;
        newNode.parts = node.parts;
        newNode.parts << sName;
        m_nodes.insert(sChild, std::move(newNode));
        sFolded = sChild;
    }
    const QString& sEntry = segments.back();
    if (sEntry == kKeyMarker)
        return;
    SNode& node = m_nodes[sFolded];
    node.values.insert(sEntry, sRaw);
    const QString sName = FoldedValueName(sEntry);
    if (!node.valueEntries.contains(sName))
        node.valueEntries.insert(sName, sEntry);
}

// Removes as QSettings does: the entry named by the key and every entry below it.
void CRegHive::Remove(const QString& sKey)
{
    const QStringList segments = sKey.split('/');
    if (segments.size() < 2 || segments.front() != m_sRootGroup)
        return;
    QString sFolded;
    for (qsizetype i = 1; i + 1 < segments.size(); ++i) {
        const SNode& node = m_nodes[sFolded];
        const auto child = node.children.constFind(segments[i]);
        if (child == node.children.cend())
            return;
        sFolded = *child;
    }
    SNode& parent = m_nodes[sFolded];
    const QString& sEntry = segments.back();
    if (parent.values.remove(sEntry) > 0) {
        const QString sName = FoldedValueName(sEntry);
        if (parent.valueEntries.value(sName) == sEntry) {
            parent.valueEntries.remove(sName);
            // Another spelling of the name, if the file holds one, is found from now on.
            for (auto it = parent.values.cbegin(); it != parent.values.cend(); ++it) {
                if (FoldedValueName(it.key()) == sName) {
                    parent.valueEntries.insert(sName, it.key());
                    break;
                }
            }
        }
    }
    const QString sChild = parent.children.take(sEntry);
    if (!sChild.isNull())
        RemoveNode(sChild);
}

void CRegHive::RemoveNode(const QString& sFolded)
{
    const auto node = m_nodes.find(sFolded);
    if (node == m_nodes.end())
        return;
    const QStringList children = node->children.values();
    m_nodes.erase(node);
    for (const QString& sChild : children)
        RemoveNode(sChild);
}

CRegHive::SNode* CRegHive::NodeOf(const QStringList& parts)
{
    const auto node = m_nodes.find(FoldedPath(parts));
    return node == m_nodes.end() ? nullptr : &node.value();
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
    if (m_bChanged && !m_pHive->Flush())
        Warn(m_pHive->File());
}

} // namespace VXWin
