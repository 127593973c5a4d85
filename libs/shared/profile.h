#pragma once

// The running program's profile (its registry key) as the shared library sees it: binary,
// integer and text values by section and entry. Each program installs its own at start-up; the
// library reads and writes nothing while none is installed.

#include "VX_Shared_export.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace VX_Shared {

class VX_SHARED_EXPORT IProfile
{
public:
    virtual ~IProfile() = default;
    // nullopt when the value is missing.
    virtual std::optional<QByteArray> GetProfileBinary(const QString& sSection,
                                                       const QString& sEntry) = 0;
    virtual bool WriteProfileBinary(const QString& sSection, const QString& sEntry,
                                    const QByteArray& data) = 0;
    virtual std::int32_t GetProfileInt(const QString& sSection, const QString& sEntry,
                                       std::int32_t nDefault) = 0;
    virtual bool WriteProfileInt(const QString& sSection, const QString& sEntry,
                                 std::int32_t nValue) = 0;
    virtual QString GetProfileString(const QString& sSection, const QString& sEntry,
                                     const QString& sDefault) = 0;
    virtual bool WriteProfileString(const QString& sSection, const QString& sEntry,
                                    const QString& sValue) = 0;
};

// Installs the program's profile (not owned; nullptr: none).
VX_SHARED_EXPORT void SetProfile(IProfile* pProfile);
// The installed profile, or nullptr.
VX_SHARED_EXPORT IProfile* Profile();

} // namespace VX_Shared
