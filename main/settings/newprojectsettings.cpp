#include "main/settings/newprojectsettings.h"

#include <array>

namespace {

template <std::size_t N>
constexpr std::array<std::int32_t, N> idsFromRanges(std::initializer_list<std::pair<int, int>> r)
{
    std::array<std::int32_t, N> ids{};
    std::size_t n = 0;
    for (const auto& [nFirst, nLast] : r)
        for (int nID = nFirst; nID <= nLast; ++nID)
            ids[n++] = nID;
    return ids;
}

constexpr auto g_intIDs = idsFromRanges<CNewProjectSettings::kIntCount>(
    {{0, 13}, {16, 46}, {49, 50}, {54, 58}, {65, 95}, {101, 104}, {106, 114}});
constexpr auto g_stringIDs = idsFromRanges<CNewProjectSettings::kStringCount>({{0, 6}, {8, 36}});
constexpr auto g_binaryIDs = idsFromRanges<CNewProjectSettings::kBinaryCount>({{0, 0}});
constexpr auto g_fontIDs = idsFromRanges<CNewProjectSettings::kFontCount>({{0, 27}});

static_assert(g_intIDs.back() == 114 && g_stringIDs.back() == 36);

} // namespace

CNewProjectSettings::CNewProjectSettings()
{
    SetLists(g_intIDs, g_stringIDs, g_binaryIDs, g_fontIDs);
}

std::span<const std::int32_t> CNewProjectSettings::IntIDs()
{
    return g_intIDs;
}

std::span<const std::int32_t> CNewProjectSettings::StringIDs()
{
    return g_stringIDs;
}

std::span<const std::int32_t> CNewProjectSettings::BinaryIDs()
{
    return g_binaryIDs;
}

std::span<const std::int32_t> CNewProjectSettings::FontIDs()
{
    return g_fontIDs;
}
