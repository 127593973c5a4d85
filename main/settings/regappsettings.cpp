#include "main/settings/regappsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

using VXWin::CRegKey;
using VXWin::ERegHive;

namespace {

CRegAppSettings* g_pCurrent = nullptr;

// Binary values in the profile file: two letters per byte, low half first, 'A' + half.
QString encodeBinary(const QByteArray& data)
{
    QString s;
    s.reserve(data.size() * 2);
    for (const char ch : data) {
        const auto b = static_cast<unsigned char>(ch);
        s += QChar(u'A' + (b & 0x0F));
        s += QChar(u'A' + (b >> 4));
    }
    return s;
}

std::optional<QByteArray> decodeBinary(const QString& s)
{
    QByteArray data;
    data.reserve(s.size() / 2);
    for (qsizetype i = 0; i + 1 < s.size(); i += 2) {
        const int nLow = s[i].unicode() - u'A';
        const int nHigh = s[i + 1].unicode() - u'A';
        if (nLow < 0 || nLow > 15 || nHigh < 0 || nHigh > 15)
            return std::nullopt;
        data.append(char(nLow | (nHigh << 4)));
    }
    return data;
}

std::optional<CRegKey> openOrCreate(const QString& sKey)
{
    if (auto key = CRegKey::Open(ERegHive::CurrentUser, sKey))
        return key;
    return CRegKey::Create(ERegHive::CurrentUser, sKey);
}

QString profileKey(const QString& sSection, const QString& sName)
{
    // INI groups split on '/'; sections nest with backslashes, which QSettings keeps.
    return sSection + '/' + sName;
}

} // namespace

CRegAppSettings::CRegAppSettings(QString sAppName)
    : m_sAppName(std::move(sAppName)), m_sProfileName(m_sAppName)
{
}

CRegAppSettings::~CRegAppSettings()
{
    if (g_pCurrent == this)
        g_pCurrent = nullptr;
}

CRegAppSettings& CRegAppSettings::Current()
{
    if (g_pCurrent)
        return *g_pCurrent;
    static CRegAppSettings library(QStringLiteral("VX"));
    static const bool bKeySet = (library.SetRegistryKey(QLatin1String(kVXRegistryKey)), true);
    (void)bKeySet;
    return library;
}

void CRegAppSettings::SetCurrent(CRegAppSettings* pApp)
{
    g_pCurrent = pApp;
}

void CRegAppSettings::SetRegistryKey(const QString& sKeyPath)
{
    m_sKeyPath = sKeyPath;
    m_sProfileName = m_sAppName;
    m_sectionKeys.clear();
}

std::optional<CRegKey> CRegAppSettings::GetAppRegistryKey()
{
    if (!m_sKeyPath)
        return std::nullopt;
    return CRegKey::Create(ERegHive::CurrentUser,
                           QStringLiteral("software\\") + *m_sKeyPath + '\\' + m_sProfileName);
}

std::optional<CRegKey> CRegAppSettings::GetSectionKey(const QString& sSection)
{
    if (const auto cached = m_sectionKeys.find(sSection); cached != m_sectionKeys.end())
        return cached->second;
    std::optional<CRegKey> app = GetAppRegistryKey();
    std::optional<CRegKey> key = (!app || sSection.isEmpty()) ? app : app->CreateSubKey(sSection);
    if (key)
        m_sectionKeys.insert_or_assign(sSection, *key);
    return key;
}

QString CRegAppSettings::GetProfileFile() const
{
    return QFileInfo(CRegKey::HiveFile(ERegHive::CurrentUser))
        .dir()
        .filePath(m_sProfileName + ".ini");
}

std::int32_t CRegAppSettings::GetProfileInt(const QString& sSection, const QString& sName,
                                            std::int32_t nDefault)
{
    if (!m_sKeyPath) {
        QSettings file(GetProfileFile(), QSettings::IniFormat);
        bool bOk = false;
        const int nValue = file.value(profileKey(sSection, sName)).toString().toInt(&bOk);
        return bOk ? nValue : nDefault;
    }
    const std::optional<CRegKey> key = GetSectionKey(sSection);
    if (!key)
        return nDefault;
    const std::optional<std::uint32_t> nValue = key->ReadDword(sName);
    return nValue ? std::int32_t(*nValue) : nDefault;
}

bool CRegAppSettings::WriteProfileInt(const QString& sSection, const QString& sName,
                                      std::int32_t nValue)
{
    if (!m_sKeyPath)
        return WriteProfileString(sSection, sName, QString::number(nValue));
    std::optional<CRegKey> key = GetSectionKey(sSection);
    return key && key->WriteDword(sName, std::uint32_t(nValue));
}

QString CRegAppSettings::GetProfileString(const QString& sSection, const QString& sName,
                                          const QString& sDefault)
{
    if (!m_sKeyPath) {
        QSettings file(GetProfileFile(), QSettings::IniFormat);
        return file.value(profileKey(sSection, sName), sDefault).toString();
    }
    const std::optional<CRegKey> key = GetSectionKey(sSection);
    if (!key)
        return sDefault;
    return key->ReadString(sName).value_or(sDefault);
}

bool CRegAppSettings::WriteProfileString(const QString& sSection,
                                         const std::optional<QString>& sName,
                                         const std::optional<QString>& sValue)
{
    if (!m_sKeyPath) {
        QSettings file(GetProfileFile(), QSettings::IniFormat);
        if (!sName)
            file.remove(sSection);
        else if (!sValue)
            file.remove(profileKey(sSection, *sName));
        else
            file.setValue(profileKey(sSection, *sName), *sValue);
        file.sync();
        return file.status() == QSettings::NoError;
    }
    if (!sName) {
        m_sectionKeys.clear();
        const std::optional<CRegKey> app = GetAppRegistryKey();
        return app && CRegKey::DeleteKey(ERegHive::CurrentUser, app->Path() + '\\' + sSection);
    }
    std::optional<CRegKey> key = GetSectionKey(sSection);
    if (!key)
        return false;
    return sValue ? key->WriteString(*sName, *sValue) : key->DeleteValue(*sName);
}

std::optional<QByteArray> CRegAppSettings::GetProfileBinary(const QString& sSection,
                                                            const QString& sName)
{
    if (!m_sKeyPath) {
        QSettings file(GetProfileFile(), QSettings::IniFormat);
        const QVariant value = file.value(profileKey(sSection, sName));
        if (!value.isValid())
            return std::nullopt;
        return decodeBinary(value.toString());
    }
    const std::optional<CRegKey> key = GetSectionKey(sSection);
    if (!key)
        return std::nullopt;
    return key->ReadBinary(sName);
}

bool CRegAppSettings::WriteProfileBinary(const QString& sSection, const QString& sName,
                                         const QByteArray& data)
{
    if (!m_sKeyPath)
        return WriteProfileString(sSection, sName, encodeBinary(data));
    std::optional<CRegKey> key = GetSectionKey(sSection);
    return key && key->WriteBinary(sName, data);
}

QString GetAutoUpdateKey()
{
    return QStringLiteral("Software\\") + QLatin1String(kVXRegistryKey) +
           QStringLiteral("\\Автообновление");
}

std::uint32_t ReadRegistryDword(const QString& sKey, const QString& sName)
{
    const std::optional<CRegKey> key = openOrCreate(sKey);
    return key ? key->ReadDword(sName).value_or(0) : 0;
}

std::uint64_t ReadRegistryQword(const QString& sKey, const QString& sName)
{
    const std::optional<CRegKey> key = openOrCreate(sKey);
    return key ? key->ReadQword(sName).value_or(0) : 0;
}

QString ReadRegistryString(const QString& sKey, const QString& sName)
{
    const std::optional<CRegKey> key = openOrCreate(sKey);
    return key ? key->ReadString(sName).value_or(QString()) : QString();
}

int WriteRegistryDword(const QString& sKey, const QString& sName, std::uint32_t nValue)
{
    std::optional<CRegKey> key = openOrCreate(sKey);
    if (!key)
        return 0;
    key->WriteDword(sName, nValue);
    return 1;
}

int WriteRegistryQword(const QString& sKey, const QString& sName, std::uint64_t nValue)
{
    std::optional<CRegKey> key = openOrCreate(sKey);
    if (!key)
        return 0;
    key->WriteQword(sName, nValue);
    return 1;
}

int WriteRegistryString(const QString& sKey, const QString& sName, const QString& sValue)
{
    std::optional<CRegKey> key = openOrCreate(sKey);
    if (!key)
        return 0;
    key->WriteString(sName, sValue);
    return 1;
}
