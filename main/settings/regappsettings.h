#pragma once

// Profile values of the library (integers, texts, binary blocks by section and name), kept in the
// registry under software\<key path>\<profile name>\<section> of the current user. Without a key
// path they are kept in the profile file named by the profile name.

#include "platform/win/registry.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>

class CRegAppSettings
{
public:
    explicit CRegAppSettings(QString sAppName);
    virtual ~CRegAppSettings();
    CRegAppSettings(const CRegAppSettings&) = delete;
    CRegAppSettings& operator=(const CRegAppSettings&) = delete;

    // The object the settings functions work on; a library-wide instance with the library's key
    // unless an application object registered itself.
    static CRegAppSettings& Current();
    // Makes pApp the object of the settings functions; null returns to the library-wide one.
    static void SetCurrent(CRegAppSettings* pApp);

    virtual void SetRegistryKey(const QString& sKeyPath);
    // software\<key path>\<profile name>, created when missing; nullopt on failure.
    virtual std::optional<VXWin::CRegKey> GetAppRegistryKey();
    // The section below the application key, created when missing; an empty section gives the
    // application key itself.
    virtual std::optional<VXWin::CRegKey> GetSectionKey(const QString& sSection);

    std::int32_t GetProfileInt(const QString& sSection, const QString& sName,
                               std::int32_t nDefault);
    bool WriteProfileInt(const QString& sSection, const QString& sName, std::int32_t nValue);
    QString GetProfileString(const QString& sSection, const QString& sName,
                             const QString& sDefault = QString());
    // A null name deletes the whole section, a null text the value.
    bool WriteProfileString(const QString& sSection, const std::optional<QString>& sName,
                            const std::optional<QString>& sValue);
    // nullopt when the value is missing.
    std::optional<QByteArray> GetProfileBinary(const QString& sSection, const QString& sName);
    bool WriteProfileBinary(const QString& sSection, const QString& sName, const QByteArray& data);

    // Closes the section keys kept open: their changes are written now, not when the object goes.
    void CloseKeys() { m_sectionKeys.clear(); }

    const QString& GetProfileName() const { return m_sProfileName; }
    // The profile file used while no key path is set.
    QString GetProfileFile() const;

private:
    QString m_sAppName;
    std::optional<QString> m_sKeyPath;
    QString m_sProfileName;
    // Section keys already opened or created: resolving a key path is costly, and code reads
    // hundreds of values from a few sections at a time.
    std::map<QString, VXWin::CRegKey> m_sectionKeys;
};

// Key path of the library below software.
inline constexpr char kVXRegistryKey[] = "Norvel\\Voltrix\\23.0";

// Values of the automatic update check, straight under the current user.
QString GetAutoUpdateKey();
std::uint32_t ReadRegistryDword(const QString& sKey, const QString& sName);
std::uint64_t ReadRegistryQword(const QString& sKey, const QString& sName);
QString ReadRegistryString(const QString& sKey, const QString& sName);
int WriteRegistryDword(const QString& sKey, const QString& sName, std::uint32_t nValue);
int WriteRegistryQword(const QString& sKey, const QString& sName, std::uint64_t nValue);
int WriteRegistryString(const QString& sKey, const QString& sName, const QString& sValue);
