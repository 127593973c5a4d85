#pragma once

// Defaults of new projects, kept in the registry. A project's own settings number their slots
// alike and copy these slot by slot when the project is created.

#include "main/settings/regsavablesettings.h"

#include <cstdint>
#include <span>

class CNewProjectSettings : public CRegSavableSettings
{
public:
    static constexpr int kIntCount = 96;
    static constexpr int kStringCount = 36;
    static constexpr int kBinaryCount = 1;
    static constexpr int kFontCount = 28;

    // The lists are built; the values are not loaded.
    CNewProjectSettings();

    // Parameter ids of the slots, shared with the project's own settings.
    static std::span<const std::int32_t> IntIDs();
    static std::span<const std::int32_t> StringIDs();
    static std::span<const std::int32_t> BinaryIDs();
    static std::span<const std::int32_t> FontIDs();
};
