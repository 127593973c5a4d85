#include "platform/win/registry.h"

#include "platform/win/registryhive.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

namespace VXWin {

namespace {

const QString kFolder = QStringLiteral("Voltrix");

QString RootGroup(ERegHive eHive)
{
    return eHive == ERegHive::CurrentUser ? QStringLiteral("HKEY_CURRENT_USER")
                                          : QStringLiteral("HKEY_LOCAL_MACHINE");
}

std::shared_ptr<CRegHive> HiveOf(ERegHive eHive)
{
    return CRegHive::Of(CRegKey::HiveFile(eHive), RootGroup(eHive));
}

QStringList SplitPath(const QString& sPath)
{
    return sPath.split('\\', Qt::SkipEmptyParts);
}

bool HiveAvailable(ERegHive eHive)
{
    return eHive == ERegHive::CurrentUser || QFileInfo::exists(CRegKey::HiveFile(eHive));
}

// The handle of a key just created; it writes the hive when closed if the key is new.
std::shared_ptr<CRegHandle> CreatedHandle(std::shared_ptr<CRegHive> pHive,
                                          const QStringList& stored, bool bCreated)
{
    auto pHandle = std::make_shared<CRegHandle>(std::move(pHive), stored);
    if (bCreated)
        pHandle->Changed();
    return pHandle;
}

} // namespace

CRegKey::CRegKey(ERegHive eHive, QStringList parts, std::shared_ptr<CRegHandle> pHandle)
    : m_eHive(eHive), m_parts(std::move(parts)), m_pHandle(std::move(pHandle))
{
}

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
    std::shared_ptr<CRegHive> pHive = HiveOf(eHive);
    std::optional<QStringList> stored = pHive->Find(SplitPath(sPath));
    if (!stored)
        return std::nullopt;
    auto pHandle = std::make_shared<CRegHandle>(std::move(pHive), *stored);
    return CRegKey(eHive, std::move(*stored), std::move(pHandle));
}

std::optional<CRegKey> CRegKey::Create(ERegHive eHive, const QString& sPath, bool* pbCreated)
{
    if (eHive != ERegHive::CurrentUser)
        return std::nullopt;
    std::shared_ptr<CRegHive> pHive = HiveOf(eHive);
    bool bCreated = false;
    std::optional<QStringList> stored = pHive->Create(SplitPath(sPath), bCreated);
    if (!stored)
        return std::nullopt;
    if (pbCreated)
        *pbCreated = bCreated;
    auto pHandle = CreatedHandle(std::move(pHive), *stored, bCreated);
    return CRegKey(eHive, std::move(*stored), std::move(pHandle));
}

void CRegKey::FlushAll()
{
    CRegHive::FlushAll();
}

bool CRegKey::DeleteKey(ERegHive eHive, const QString& sPath)
{
    if (eHive != ERegHive::CurrentUser)
        return false;
    const std::shared_ptr<CRegHive> pHive = HiveOf(eHive);
    return pHive->DeleteKey(SplitPath(sPath)) && pHive->Flush();
}

std::optional<CRegKey> CRegKey::OpenSubKey(const QString& sName) const
{
    std::optional<QStringList> stored = m_pHandle->Hive().Find(m_parts + SplitPath(sName));
    if (!stored)
        return std::nullopt;
    auto pHandle = std::make_shared<CRegHandle>(m_pHandle->SharedHive(), *stored);
    return CRegKey(m_eHive, std::move(*stored), std::move(pHandle));
}

std::optional<CRegKey> CRegKey::CreateSubKey(const QString& sName, bool* pbCreated) const
{
    if (m_eHive != ERegHive::CurrentUser)
        return std::nullopt;
    bool bCreated = false;
    std::optional<QStringList> stored =
        m_pHandle->Hive().Create(m_parts + SplitPath(sName), bCreated);
    if (!stored)
        return std::nullopt;
    if (pbCreated)
        *pbCreated = bCreated;
    auto pHandle = CreatedHandle(m_pHandle->SharedHive(), *stored, bCreated);
    return CRegKey(m_eHive, std::move(*stored), std::move(pHandle));
}

QStringList CRegKey::SubKeyNames() const
{
    return m_pHandle->Hive().SubKeyNames(m_pHandle->Key());
}

QStringList CRegKey::ValueNames() const
{
    return m_pHandle->Hive().ValueNames(m_pHandle->Key());
}

std::optional<QString> CRegKey::RawValue(const QString& sName) const
{
    return m_pHandle->Hive().Value(m_pHandle->Key(), sName);
}

bool CRegKey::WriteRaw(const QString& sName, const QString& sRaw)
{
    // A key that was deleted since it was opened takes no values.
    if (m_eHive != ERegHive::CurrentUser ||
        !m_pHandle->Hive().SetValue(m_pHandle->Key(), sName, sRaw))
        return false;
    m_pHandle->Changed();
    return true;
}

bool CRegKey::Flush() const
{
    return m_eHive != ERegHive::CurrentUser || m_pHandle->Hive().Flush();
}

namespace {

const QString kDword = QStringLiteral("dword:");
const QString kQword = QStringLiteral("qword:");
const QString kString = QStringLiteral("sz:");
const QString kBinary = QStringLiteral("hex:");

ERegType TypeOf(const QString& sRaw)
{
    if (sRaw.startsWith(kDword))
        return ERegType::Dword;
    if (sRaw.startsWith(kQword))
        return ERegType::Qword;
    if (sRaw.startsWith(kBinary))
        return ERegType::Binary;
    // Plain text (a hand-written hive) reads as a string.
    return ERegType::String;
}

} // namespace

ERegType CRegKey::ValueType(const QString& sName) const
{
    const auto raw = RawValue(sName);
    return raw ? TypeOf(*raw) : ERegType::None;
}

std::optional<std::uint32_t> CRegKey::ReadDword(const QString& sName) const
{
    const auto raw = RawValue(sName);
    if (!raw || !raw->startsWith(kDword))
        return std::nullopt;
    bool bOk = false;
    const std::uint32_t n = QStringView(*raw).mid(kDword.size()).toUInt(&bOk);
    return bOk ? std::optional<std::uint32_t>(n) : std::nullopt;
}

std::optional<std::uint64_t> CRegKey::ReadQword(const QString& sName) const
{
    const auto raw = RawValue(sName);
    if (!raw || !raw->startsWith(kQword))
        return std::nullopt;
    bool bOk = false;
    const std::uint64_t n = QStringView(*raw).mid(kQword.size()).toULongLong(&bOk);
    return bOk ? std::optional<std::uint64_t>(n) : std::nullopt;
}

std::optional<QString> CRegKey::ReadString(const QString& sName) const
{
    const auto raw = RawValue(sName);
    if (!raw || TypeOf(*raw) != ERegType::String)
        return std::nullopt;
    return raw->startsWith(kString) ? raw->mid(kString.size()) : *raw;
}

std::optional<QByteArray> CRegKey::ReadBinary(const QString& sName) const
{
    const auto raw = RawValue(sName);
    if (!raw || !raw->startsWith(kBinary))
        return std::nullopt;
    const QByteArray hex = QStringView(*raw).mid(kBinary.size()).toLatin1();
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
    if (m_eHive != ERegHive::CurrentUser || !m_pHandle->Hive().RemoveValue(m_pHandle->Key(), sName))
        return false;
    m_pHandle->Changed();
    return true;
}

QString CRegKey::Path() const
{
    return m_parts.join('\\');
}

} // namespace VXWin
