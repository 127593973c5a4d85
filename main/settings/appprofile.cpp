#include "main/settings/appprofile.h"

#include "main/settings/regappsettings.h"

CAppProfile& CAppProfile::Instance()
{
    static CAppProfile profile;
    return profile;
}

std::optional<QByteArray> CAppProfile::GetProfileBinary(const QString& sSection,
                                                        const QString& sEntry)
{
    return CRegAppSettings::Current().GetProfileBinary(sSection, sEntry);
}

bool CAppProfile::WriteProfileBinary(const QString& sSection, const QString& sEntry,
                                     const QByteArray& data)
{
    return CRegAppSettings::Current().WriteProfileBinary(sSection, sEntry, data);
}

std::int32_t CAppProfile::GetProfileInt(const QString& sSection, const QString& sEntry,
                                        std::int32_t nDefault)
{
    return CRegAppSettings::Current().GetProfileInt(sSection, sEntry, nDefault);
}

bool CAppProfile::WriteProfileInt(const QString& sSection, const QString& sEntry,
                                  std::int32_t nValue)
{
    return CRegAppSettings::Current().WriteProfileInt(sSection, sEntry, nValue);
}

QString CAppProfile::GetProfileString(const QString& sSection, const QString& sEntry,
                                      const QString& sDefault)
{
    return CRegAppSettings::Current().GetProfileString(sSection, sEntry, sDefault);
}

bool CAppProfile::WriteProfileString(const QString& sSection, const QString& sEntry,
                                     const QString& sValue)
{
    return CRegAppSettings::Current().WriteProfileString(sSection, sEntry, sValue);
}
