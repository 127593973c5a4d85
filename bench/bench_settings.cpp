// The system settings as the line network uses them: built on the spot inside a loop (the object
// loads all its slots from the registry) and one slot read. Beside it, the same values read
// straight through QSettings from an INI file of the same sections and names.

#include "main/settings/settingstable.h"
#include "main/settings/syssettings.h"

#include <benchmark/benchmark.h>

#include <QSettings>
#include <QStandardPaths>

#include <array>

namespace {

constexpr std::array<int, CSysSettings::kIntSlotCount> kRows = {
    14, 15, 47, 48, 59, 60, 61, 62, 63, 64, 51, 52, 53, 100, 97, 98, 99, 105};

QString IniFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/bench-settings.ini");
}

QString IniKey(const char16_t* pszSection, const char16_t* pszKey)
{
    return QString::fromUtf16(pszSection) + '/' + QString::fromUtf16(pszKey);
}

// Both stores hold every value, so neither reads a default.
void StoreValues()
{
    static const bool bStored = [] {
        CSysSettings settings;
        settings.SetIntValue(CSysSettings::kUndoSteps, 25);
        settings.Save();
        QSettings ini(IniFile(), QSettings::IniFormat);
        for (const int nRow : kRows)
            ini.setValue(IniKey(IntSettingRow(nRow).m_pszSection, IntSettingRow(nRow).m_pszKey),
                         GetSetting(nRow));
        const CStringSettingRow& row = StringSettingRow(7);
        ini.setValue(IniKey(row.m_pszSection, row.m_pszKey), GetStringSetting(7));
        ini.sync();
        return true;
    }();
    (void)bStored;
}

void BM_SysSettingsConstructAndRead(benchmark::State& state)
{
    StoreValues();
    for (auto _ : state) {
        const CSysSettings settings;
        benchmark::DoNotOptimize(settings.GetIntValue(CSysSettings::kUndoSteps));
    }
}
BENCHMARK(BM_SysSettingsConstructAndRead);

void BM_QSettingsReadSameValues(benchmark::State& state)
{
    StoreValues();
    std::array<QString, kRows.size()> keys;
    for (std::size_t i = 0; i < kRows.size(); ++i)
        keys[i] = IniKey(IntSettingRow(kRows[i]).m_pszSection, IntSettingRow(kRows[i]).m_pszKey);
    const CStringSettingRow& row = StringSettingRow(7);
    const QString sTempKey = IniKey(row.m_pszSection, row.m_pszKey);
    for (auto _ : state) {
        const QSettings ini(IniFile(), QSettings::IniFormat);
        std::array<int, kRows.size()> values{};
        for (std::size_t i = 0; i < kRows.size(); ++i)
            values[i] = ini.value(keys[i]).toInt();
        benchmark::DoNotOptimize(values);
        benchmark::DoNotOptimize(ini.value(sTempKey).toString());
    }
}
BENCHMARK(BM_QSettingsReadSameValues);

} // namespace
