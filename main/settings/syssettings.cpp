#include "main/settings/syssettings.h"

#include <QDir>

#include <array>
#include <cstdint>

namespace {

// The rows of the settings table that the integer slots are kept in.
constexpr std::array<std::int32_t, CSysSettings::kIntSlotCount> g_intIDs = {
    14, 15, 47, 48, 59, 60, 61, 62, 63, 64, 51, 52, 53, 100, 97, 98, 99, 105};
constexpr std::array<std::int32_t, 1> g_stringIDs = {7};

} // namespace

CSysSettings::CSysSettings()
{
    SetLists(g_intIDs, g_stringIDs, {}, {});
    Load();
}

QString CSysSettings::GetTempFolder() const
{
    // "SYSTMPDIR" is no absolute path either; neither is an empty value.
    QString sFolder = GetStringValue(kTempFolder);
    if (!QDir::isAbsolutePath(sFolder))
        sFolder = QDir::tempPath();
    if (!sFolder.endsWith(QLatin1Char('/')))
        sFolder += QLatin1Char('/');
    return sFolder;
}
