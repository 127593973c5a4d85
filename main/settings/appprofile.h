#pragma once

// The library's profile as the shared library's windows see it: every value goes to the current
// application settings object, so saved dialog placements land in the library's registry key.

#include "libs/shared/profile.h"

class CAppProfile : public VX_Shared::IProfile
{
public:
    // The one profile object of the library.
    static CAppProfile& Instance();

    std::optional<QByteArray> GetProfileBinary(const QString& sSection,
                                               const QString& sEntry) override;
    bool WriteProfileBinary(const QString& sSection, const QString& sEntry,
                            const QByteArray& data) override;
    std::int32_t GetProfileInt(const QString& sSection, const QString& sEntry,
                               std::int32_t nDefault) override;
    bool WriteProfileInt(const QString& sSection, const QString& sEntry,
                         std::int32_t nValue) override;
    QString GetProfileString(const QString& sSection, const QString& sEntry,
                             const QString& sDefault) override;
    bool WriteProfileString(const QString& sSection, const QString& sEntry,
                            const QString& sValue) override;
};
