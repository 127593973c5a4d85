#include "main/placement/collectors/textpointsbase.h"

#include <gtest/gtest.h>

namespace {

using Points = std::vector<CDPointID>;

void ExpectAt(const CDPointID& p, double x, double y, const char* pszWhat)
{
    EXPECT_NEAR(p.point.x, x, 1e-12) << pszWhat;
    EXPECT_NEAR(p.point.y, y, 1e-12) << pszWhat;
}

TEST(TextPointsTest, CoincidentPointsMoveByTheStepUntilFree)
{
    struct Case
    {
        const char* pszName;
        Points points;
        std::size_t nCount;
        bool bMoved;
        std::vector<CDPoint> expected;
    };
    const Case cases[] = {
        {"apart", {{{0, 0}, 1}, {{5, 0}, 2}}, 2, false, {{0, 0}, {5, 0}}},
        {"same offset: the lower index moves",
         {{{3, 4}, 1}, {{3, 4}, 2}},
         2,
         true,
         {{3.001, 4.001}, {3, 4}}},
        {"within 0.0002 counts as the same",
         {{{3, 4}, 1}, {{3.0001, 4.0001}, 2}},
         2,
         true,
         {{3.001, 4.001}, {3.0001, 4.0001}}},
        {"the first free position is taken: another step",
         {{{3, 4}, 1}, {{3, 4}, 2}, {{3.001, 4.001}, 3}},
         3,
         true,
         {{3.002, 4.002}, {3, 4}, {3.001, 4.001}}},
        {"three on one spot",
         {{{1, 1}, 1}, {{1, 1}, 2}, {{1, 1}, 3}},
         3,
         true,
         {{1.001, 1.001}, {1.002, 1.002}, {1, 1}}},
        {"points past the count are not looked at",
         {{{3, 4}, 1}, {{3, 4}, 2}},
         1,
         false,
         {{3, 4}, {3, 4}}},
    };
    for (const Case& c : cases) {
        Points points = c.points;
        EXPECT_EQ(CTextPointsBase::SeparateCoincident(points, c.nCount), c.bMoved) << c.pszName;
        for (std::size_t i = 0; i < points.size(); ++i) {
            ExpectAt(points[i], c.expected[i].x, c.expected[i].y, c.pszName);
            EXPECT_EQ(points[i].id, c.points[i].id) << c.pszName;
        }
    }
}

TEST(TextPointsTest, AMovedPointShiftsOffTheOthersButNotItself)
{
    const Points points = {{{0, 0}, 1}, {{10, 10}, 2}, {{10.001, 10.001}, 3}};
    // Onto the second field's position: two steps, since the first is taken by the third.
    const CDPoint moved = CTextPointsBase::ShiftOffOthers(CDPoint(10, 10), points, 3, 0);
    EXPECT_NEAR(moved.x, 10.002, 1e-12);
    EXPECT_NEAR(moved.y, 10.002, 1e-12);
    // Onto its own position: it stays.
    const CDPoint kept = CTextPointsBase::ShiftOffOthers(CDPoint(10, 10), points, 3, 1);
    EXPECT_DOUBLE_EQ(kept.x, 10.0);
}

} // namespace
