#include "main/settings/gdsettings.h"

#include "main/entry/streams/streamvalues.h"

#include <array>

namespace {

constexpr std::array<std::int32_t, CGDSettings::kIntCount> g_intIDs = {
    0,  1,  2,  3,  4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  16,  17,
    18, 19, 20, 21, 22,  23,  24,  25,  26,  27,  28,  49,  50,  65,  66,  67,
    68, 69, 70, 71, 72,  73,  74,  75,  76,  77,  78,  79,  80,  85,  86,  90,
    91, 92, 93, 95, 102, 103, 104, 106, 107, 108, 109, 110, 111, 112, 113, 114};

// The project's integer slot that each document slot takes; -1 keeps the document's own.
constexpr std::array<int, CGDSettings::kIntCount> projectSlots()
{
    std::array<int, CGDSettings::kIntCount> map{};
    int j = 0;
    for (int k = 0; k <= 26; ++k)
        map[j++] = k;
    map[j++] = 45;
    map[j++] = -1;
    for (int k = 52; k <= 67; ++k)
        map[j++] = k;
    map[j++] = 72;
    map[j++] = 73;
    for (int k = 77; k <= 80; ++k)
        map[j++] = k;
    map[j++] = 82;
    for (int k = 84; k <= 95; ++k)
        map[j++] = k;
    return map;
}

constexpr auto g_projectSlots = projectSlots();

std::array<std::int32_t, CGDSettings::kStringCount> stringIDs()
{
    std::array<std::int32_t, CGDSettings::kStringCount> ids{};
    for (int i = 0; i < CGDSettings::kStringCount; ++i)
        ids[std::size_t(i)] = i;
    return ids;
}

} // namespace

CGDSettings::CGDSettings()
{
    std::array<std::int32_t, kFontCount> fontIDs{};
    for (int i = 0; i < kFontCount; ++i)
        fontIDs[std::size_t(i)] = i;
    SetLists(g_intIDs, stringIDs(), {}, fontIDs);
}

void CGDSettings::CopyFromProject(const CSavableSettings& project)
{
    for (int j = 0; j < kIntCount; ++j) {
        const int nFrom = g_projectSlots[std::size_t(j)];
        if (nFrom >= 0 && nFrom < project.GetIntCount())
            m_intValues[std::size_t(j)] = project.GetIntValue(nFrom);
    }
    for (int j = 0; j < kStringCount && j < project.GetStringCount(); ++j) {
        if (j != 0 && j != 6 && j != 20)
            m_stringValues[std::size_t(j)] = project.GetStringValue(j);
    }
    for (int j = 0; j < kFontCount && j < project.GetFontCount(); ++j)
        m_fontValues[std::size_t(j)] = project.GetFontValue(j);
    for (int i = 0; i < kSymbolCount; ++i) {
        m_symbolsBefore[std::size_t(i)] = project.SymbolBefore(i);
        m_symbolsAfter[std::size_t(i)] = project.SymbolAfter(i);
    }
    m_bLoaded = true;
}

void CGDSettings::Read(imemstream& in, std::uint32_t nVersion)
{
    m_bLoaded = true;
    if (nVersion < 166)
        return;
    if (nVersion <= 214) {
        for (const int nSlot : {14, 16, 17}) {
            std::uint8_t nByte = 0;
            ReadValue(in, nByte);
            m_intValues[std::size_t(nSlot)] = nByte;
        }
        for (CFontSettings& font : m_fontValues)
            font.Read(in, nVersion);
        return;
    }
    ReadValues(in, nVersion, nVersion >= 296);
}
