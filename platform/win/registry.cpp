#include "platform/win/registry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace VXWin {

namespace {

// Each key is an INI group below the hive's root group. An empty key keeps this entry so that it
// exists; a value name never escapes to it (see EscapeValueName).
const QString kKeyMarker = QStringLiteral("@.");
const QString kFolder = QStringLiteral("Voltrix");

QString RootGroup(ERegHive eHive)
{
    return eHive == ERegHive::CurrentUser ? QStringLiteral("HKEY_CURRENT_USER")
                                          : QStringLiteral("HKEY_LOCAL_MACHINE");
}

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

std::unique_ptr<QSettings> OpenHive(ERegHive eHive)
{
    auto pSettings = std::make_unique<QSettings>(CRegKey::HiveFile(eHive), QSettings::IniFormat);
    pSettings->setFallbacksEnabled(false);
    return pSettings;
}

QStringList SplitPath(const QString& sPath)
{
    return sPath.split('\\', Qt::SkipEmptyParts);
}

QString GroupOf(ERegHive eHive, const QStringList& parts)
{
    QString sGroup = RootGroup(eHive);
    for (const QString& sPart : parts)
        sGroup += '/' + EscapeName(sPart);
    return sGroup;
}

// Stored spelling of the child whose name matches sName without regard to case.
std::optional<QString> FindChild(const QStringList& stored, const QString& sName)
{
    for (const QString& s : stored) {
        if (UnescapeName(s).compare(sName, Qt::CaseInsensitive) == 0)
            return s;
    }
    return std::nullopt;
}

// Stored entry of the value named sName, never the key marker.
std::optional<QString> FindValueKey(const QStringList& keys, const QString& sName)
{
    for (const QString& s : keys) {
        if (s != kKeyMarker && UnescapeValueName(s).compare(sName, Qt::CaseInsensitive) == 0)
            return s;
    }
    return std::nullopt;
}

QStringList ChildGroups(QSettings& settings, const QString& sGroup)
{
    settings.beginGroup(sGroup);
    QStringList groups = settings.childGroups();
    settings.endGroup();
    return groups;
}

QStringList ChildKeys(QSettings& settings, const QString& sGroup)
{
    settings.beginGroup(sGroup);
    QStringList keys = settings.childKeys();
    settings.endGroup();
    return keys;
}

// Resolves the requested path to the stored spelling of each existing key, as far as it goes.
QStringList ResolvePrefix(QSettings& settings, ERegHive eHive, const QStringList& parts)
{
    QStringList stored;
    for (const QString& sPart : parts) {
        const auto found = FindChild(ChildGroups(settings, GroupOf(eHive, stored)), sPart);
        if (!found)
            break;
        stored << UnescapeName(*found);
    }
    return stored;
}

bool HiveAvailable(ERegHive eHive)
{
    return eHive == ERegHive::CurrentUser || QFileInfo::exists(CRegKey::HiveFile(eHive));
}

bool Flush(QSettings& settings)
{
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace

QString CRegKey::HiveFile(ERegHive eHive)
{
    if (eHive == ERegHive::CurrentUser) {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
               kFolder + QStringLiteral("/registry.ini");
    }
    // The machine hive is the first one found in the system's config folders, never the user's.
    const QString sName = kFolder + QStringLiteral("/registry-machine.ini");
    const QString sUserDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    dirs.removeAll(sUserDir);
    for (const QString& sDir : dirs) {
        if (QFileInfo::exists(sDir + '/' + sName))
            return sDir + '/' + sName;
    }
    return dirs.isEmpty() ? QString() : dirs.last() + '/' + sName;
}

std::optional<CRegKey> CRegKey::Open(ERegHive eHive, const QString& sPath)
{
    if (!HiveAvailable(eHive))
        return std::nullopt;
    const QStringList parts = SplitPath(sPath);
    auto pSettings = OpenHive(eHive);
    QStringList stored = ResolvePrefix(*pSettings, eHive, parts);
    if (stored.size() != parts.size())
        return std::nullopt;
    return CRegKey(eHive, std::move(stored));
}

std::optional<CRegKey> CRegKey::Create(ERegHive eHive, const QString& sPath, bool* pbCreated)
{
    if (eHive != ERegHive::CurrentUser)
        return std::nullopt;
    const QStringList parts = SplitPath(sPath);
    auto pSettings = OpenHive(eHive);
    QStringList stored = ResolvePrefix(*pSettings, eHive, parts);
    const bool bCreated = stored.size() != parts.size();
    if (pbCreated)
        *pbCreated = bCreated;
    if (!bCreated)
        return CRegKey(eHive, std::move(stored));
    for (qsizetype i = stored.size(); i < parts.size(); ++i) {
        stored << parts[i];
        pSettings->setValue(GroupOf(eHive, stored) + '/' + kKeyMarker, QString());
    }
    if (!Flush(*pSettings))
        return std::nullopt;
    return CRegKey(eHive, std::move(stored));
}

bool CRegKey::DeleteKey(ERegHive eHive, const QString& sPath)
{
    if (eHive != ERegHive::CurrentUser)
        return false;
    const QStringList parts = SplitPath(sPath);
    if (parts.isEmpty())
        return false;
    auto pSettings = OpenHive(eHive);
    const QStringList stored = ResolvePrefix(*pSettings, eHive, parts);
    if (stored.size() != parts.size())
        return false;
    const QString sGroup = GroupOf(eHive, stored);
    if (!ChildGroups(*pSettings, sGroup).isEmpty())
        return false;
    pSettings->remove(sGroup);
    return Flush(*pSettings);
}

std::optional<CRegKey> CRegKey::OpenSubKey(const QString& sName) const
{
    return Open(m_eHive, Path() + '\\' + sName);
}

std::optional<CRegKey> CRegKey::CreateSubKey(const QString& sName, bool* pbCreated) const
{
    return Create(m_eHive, Path() + '\\' + sName, pbCreated);
}

QStringList CRegKey::SubKeyNames() const
{
    auto pSettings = OpenHive(m_eHive);
    QStringList names;
    for (const QString& s : ChildGroups(*pSettings, GroupOf(m_eHive, m_parts)))
        names << UnescapeName(s);
    return names;
}

QStringList CRegKey::ValueNames() const
{
    auto pSettings = OpenHive(m_eHive);
    QStringList names;
    for (const QString& s : ChildKeys(*pSettings, GroupOf(m_eHive, m_parts))) {
        if (s != kKeyMarker)
            names << UnescapeValueName(s);
    }
    return names;
}

std::optional<QString> CRegKey::RawValue(const QString& sName) const
{
    auto pSettings = OpenHive(m_eHive);
    const QString sGroup = GroupOf(m_eHive, m_parts);
    const QStringList keys = ChildKeys(*pSettings, sGroup);
    const auto stored = FindValueKey(keys, sName);
    if (!stored)
        return std::nullopt;
    const QVariant value = pSettings->value(sGroup + '/' + *stored);
    // A hand-written machine hive may hold an unquoted text with commas.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1String(", "));
    return value.toString();
}

bool CRegKey::WriteRaw(const QString& sName, const QString& sRaw)
{
    if (m_eHive != ERegHive::CurrentUser)
        return false;
    auto pSettings = OpenHive(m_eHive);
    const QString sGroup = GroupOf(m_eHive, m_parts);
    // The key may have been deleted since it was opened.
    if (ResolvePrefix(*pSettings, m_eHive, m_parts).size() != m_parts.size())
        return false;
    const auto stored = FindValueKey(ChildKeys(*pSettings, sGroup), sName);
    pSettings->setValue(sGroup + '/' + stored.value_or(EscapeValueName(sName)), sRaw);
    return Flush(*pSettings);
}

namespace {

const QString kDword = QStringLiteral("dword:");
const QString kQword = QStringLiteral("qword:");
const QString kString = QStringLiteral("sz:");
const QString kBinary = QStringLiteral("hex:");

} // namespace

ERegType CRegKey::ValueType(const QString& sName) const
{
    const auto raw = RawValue(sName);
    if (!raw)
        return ERegType::None;
    if (raw->startsWith(kDword))
        return ERegType::Dword;
    if (raw->startsWith(kQword))
        return ERegType::Qword;
    if (raw->startsWith(kBinary))
        return ERegType::Binary;
    // Plain text (a hand-written hive) reads as a string.
    return ERegType::String;
}

std::optional<std::uint32_t> CRegKey::ReadDword(const QString& sName) const
{
    const auto raw = RawValue(sName);
    if (!raw || !raw->startsWith(kDword))
        return std::nullopt;
    bool bOk = false;
    const std::uint32_t n = raw->mid(kDword.size()).toUInt(&bOk);
    return bOk ? std::optional<std::uint32_t>(n) : std::nullopt;
}

std::optional<std::uint64_t> CRegKey::ReadQword(const QString& sName) const
{
    const auto raw = RawValue(sName);
    if (!raw || !raw->startsWith(kQword))
        return std::nullopt;
    bool bOk = false;
    const std::uint64_t n = raw->mid(kQword.size()).toULongLong(&bOk);
    return bOk ? std::optional<std::uint64_t>(n) : std::nullopt;
}

std::optional<QString> CRegKey::ReadString(const QString& sName) const
{
    if (ValueType(sName) != ERegType::String)
        return std::nullopt;
    const QString sRaw = *RawValue(sName);
    return sRaw.startsWith(kString) ? sRaw.mid(kString.size()) : sRaw;
}

std::optional<QByteArray> CRegKey::ReadBinary(const QString& sName) const
{
    const auto raw = RawValue(sName);
    if (!raw || !raw->startsWith(kBinary))
        return std::nullopt;
    const QByteArray hex = raw->mid(kBinary.size()).toLatin1();
    const auto decoded = QByteArray::fromHex(hex);
    // fromHex skips bad letters silently; a damaged value is no value.
    if (decoded.toHex() != hex.toLower())
        return std::nullopt;
    return decoded;
}

bool CRegKey::WriteDword(const QString& sName, std::uint32_t nValue)
{
    return WriteRaw(sName, kDword + QString::number(nValue));
}

bool CRegKey::WriteQword(const QString& sName, std::uint64_t nValue)
{
    return WriteRaw(sName, kQword + QString::number(nValue));
}

bool CRegKey::WriteString(const QString& sName, const QString& sValue)
{
    return WriteRaw(sName, kString + sValue);
}

bool CRegKey::WriteBinary(const QString& sName, const QByteArray& data)
{
    return WriteRaw(sName, kBinary + QString::fromLatin1(data.toHex()));
}

bool CRegKey::DeleteValue(const QString& sName)
{
    if (m_eHive != ERegHive::CurrentUser)
        return false;
    auto pSettings = OpenHive(m_eHive);
    const QString sGroup = GroupOf(m_eHive, m_parts);
    const auto stored = FindValueKey(ChildKeys(*pSettings, sGroup), sName);
    if (!stored)
        return false;
    pSettings->remove(sGroup + '/' + *stored);
    // A key that loses its last value keeps existing.
    pSettings->setValue(sGroup + '/' + kKeyMarker, QString());
    return Flush(*pSettings);
}

QString CRegKey::Path() const
{
    return m_parts.join('\\');
}

} // namespace VXWin
