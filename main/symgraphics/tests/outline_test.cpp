#include "main/symgraphics/outline.h"

#include <gtest/gtest.h>

namespace {

COutline Square(double x, double y, double size)
{
    return {CDPoint(x, y), CDPoint(x + size, y), CDPoint(x + size, y + size), CDPoint(x, y + size)};
}

} // namespace

TEST(OutlineTest, TransformTurnsAndMirrorsAboutTheAnchor)
{
    const COutline turned = TransformOutline({CDPoint(2, 1)}, 2, CDPoint(1, 1));
    EXPECT_NEAR(turned[0].x, 1, 1e-9);
    EXPECT_NEAR(turned[0].y, 2, 1e-9);
    const COutline mirrored = TransformOutline({CDPoint(2, 1)}, 8, CDPoint(1, 1));
    EXPECT_NEAR(mirrored[0].x, 0, 1e-9);
    EXPECT_NEAR(mirrored[0].y, 1, 1e-9);
}

TEST(OutlineTest, IntersectionCoversCrossingNearnessAndContainment)
{
    struct Case
    {
        const char* pszName;
        COutline b;
        double dOffset;
        bool bIntersect;
    };
    const COutline a = Square(0, 0, 10);
    const Case cases[] = {
        {"overlapping", Square(5, 5, 10), 0, true},
        {"apart", Square(20, 0, 5), 0, false},
        {"apart but within the offset", Square(11, 0, 5), 2, true},
        {"apart beyond the offset", Square(13, 0, 5), 2, false},
        {"inside", Square(2, 2, 2), 0, true},
        {"touching", Square(10, 0, 5), 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OutlinesIntersect(a, c.b, c.dOffset), c.bIntersect) << c.pszName;
        EXPECT_EQ(OutlinesIntersect(c.b, a, c.dOffset), c.bIntersect) << c.pszName;
    }
}

TEST(OutlineTest, InsideContourKeepsTheOffsetFromTheBorder)
{
    const COutline contour = Square(0, 0, 10);
    EXPECT_TRUE(OutlineInsideContour(contour, Square(2, 2, 2), 1));
    EXPECT_FALSE(OutlineInsideContour(contour, Square(2, 2, 2), 3));
    EXPECT_FALSE(OutlineInsideContour(contour, Square(8, 8, 5), 0));
    // An L-shaped contour whose notch cuts between the outline's corners.
    const COutline ell = {CDPoint(0, 0), CDPoint(10, 0), CDPoint(10, 4),
                          CDPoint(4, 4), CDPoint(4, 10), CDPoint(0, 10)};
    EXPECT_FALSE(OutlineInsideContour(ell, {CDPoint(1, 9), CDPoint(9, 1), CDPoint(9, 3)}, 0));
    EXPECT_FALSE(OutlineInsideContour({CDPoint(0, 0), CDPoint(1, 1)}, Square(0, 0, 1), 0));
}
