// The order of terminal strips by designation.

#include "main/project/project.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/terminalorder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(TerminalOrderTest, DesignationsRunDownAndEqualOnesKeepTheirOrder)
{
    CProject project;
    CTerminalContainer& strips = project.GetTerminalContainer();
    std::vector<CTerminal*> list;
    std::uint32_t nID = 30;
    for (const char* psz : {"X1", "X2", "X10", "X2", "XT1"})
        list.push_back(strips.Add(
            std::make_unique<CTerminal>(&strips, nID++, nullptr, false, QString::fromLatin1(psz))));
    const CTerminal& same = *list[1];
    EXPECT_FALSE(CompareTerminalsByDesignation(same, same));
    EXPECT_FALSE(CompareTerminalsByDesignation(*list[1], *list[3]));
    EXPECT_FALSE(CompareTerminalsByDesignation(*list[3], *list[1]));

    std::stable_sort(list.begin(), list.end(), [](const CTerminal* a, const CTerminal* b) {
        return CompareTerminalsByDesignation(*a, *b);
    });
    std::vector<std::uint32_t> ids;
    for (const CTerminal* p : list)
        ids.push_back(p->GetID());
    // Ordinal texts: "XT1" > "X2" > "X10" > "X1"; the two "X2" strips in their first order.
    EXPECT_EQ(ids, std::vector<std::uint32_t>({34, 31, 33, 32, 30}));
}

} // namespace
