#include "main/nets/geometry/dpoint.h"
#include "main/nets/geometry/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

void expectPoint(const CDPoint& actual, double x, double y, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
}

} // namespace

TEST(DPoint, DefaultCopyAndArithmetic)
{
    const CDPoint zero;
    EXPECT_EQ(zero.x, 0.0);
    EXPECT_EQ(zero.y, 0.0);

    const CDPoint a(1.5, -2.0);
    const CDPoint b(0.25, 4.0);
    CDPoint copy(a);
    EXPECT_EQ(copy.x, 1.5);
    EXPECT_EQ(copy.y, -2.0);
    copy.x = 9.0;
    EXPECT_EQ(a.x, 1.5);

    expectPoint(a + b, 1.75, 2.0);
    expectPoint(a - b, 1.25, -6.0); // this point minus the argument
    expectPoint(a, 1.5, -2.0);
    expectPoint(b, 0.25, 4.0);
}

TEST(DPoint, RoundHalfUpByPrecisionCode)
{
    struct Case
    {
        std::int16_t nPrecision;
        double dIn;
        double dOut;
    };
    // 1.005 * 100 lies just below 100.5 in doubles.
    const Case cases[] = {
        {0, 0.125, 0.13},       {0, -0.125, -0.12}, {0, 1.234, 1.23},     {0, -1.236, -1.24},
        {1, 1.0625, 1.063},     {1, 1.2344, 1.234}, {2, 0.03125, 0.0313}, {2, -0.03125, -0.0312},
        {3, 2.000006, 2.00001}, {3, 2.000004, 2.0}, {7, 0.125, 0.13},     {-1, 1.0625, 1.06},
        {0, 1.005, 1.0},
    };
    for (const auto& c : cases) {
        CDPoint p(c.dIn, -c.dIn);
        const double dY = p.Round(c.nPrecision);
        EXPECT_DOUBLE_EQ(p.x, c.dOut) << c.nPrecision << " " << c.dIn;
        EXPECT_EQ(dY, p.y);
        // y is rounded like x.
        CDPoint q(-c.dIn, 0.0);
        q.Round(c.nPrecision);
        EXPECT_DOUBLE_EQ(p.y, q.x);
    }
}

TEST(DPoint, DistanceToSegment)
{
    struct Case
    {
        CDPoint p, a, b;
        double dDist;
    };
    const Case cases[] = {
        // max(e, f) exceeds the length: the nearer end counts, not the perpendicular 10.
        {{0, 10}, {-1, 0}, {1, 0}, std::sqrt(101.0)},
        {{0, 0.5}, {-1, 0}, {1, 0}, 0.5},
        {{3, 4}, {0, 0}, {0, 10}, 3.0},
        {{-3, 4}, {0, 10}, {0, 0}, 3.0},
        {{0, 12}, {0, 0}, {0, 10}, 2.0},
        {{4, 0}, {0, 0}, {10, 0}, 0.0},
        {{5, 5}, {2, 2}, {2, 2}, std::sqrt(18.0)},
        {{2, 2}, {2, 2}, {2, 2}, 0.0},
    };
    for (const auto& c : cases) {
        const double d = c.p.DistanceToSegment(c.a, c.b);
        EXPECT_FALSE(std::isnan(d));
        EXPECT_NEAR(d, c.dDist, 1e-12) << c.p.x << "," << c.p.y;
    }
}

TEST(DPoint, NearestPointOnSegment)
{
    struct Case
    {
        CDPoint p, a, b;
        double dDist;
        CDPoint nearest;
    };
    const Case cases[] = {
        {{3, 4}, {0, 0}, {0, 10}, 3.0, {0, 4}},
        {{1.234, 5.678}, {0, 0}, {0, 10}, 1.234, {0, 5.68}}, // the foot is rounded
        {{0, 12}, {0, 0}, {0, 10}, 2.0, {0, 10}},
        {{0, -1}, {0, 0}, {0, 10}, 1.0, {0, 0}},
        {{0, 10}, {-1, 0}, {1, 0}, std::sqrt(101.0), {-1, 0}}, // a tie goes to the first end
        {{5, 5}, {2, 2}, {2, 2}, std::sqrt(18.0), {2, 2}},
        {{2, 2}, {2, 2}, {2, 2}, 0.0, {2, 2}},
    };
    for (const auto& c : cases) {
        CDPoint out(-99, -99);
        EXPECT_NEAR(c.p.NearestPointOnSegment(c.a, c.b, out), c.dDist, 1e-12);
        expectPoint(out, c.nearest.x, c.nearest.y);
    }
    // The distance itself is not rounded.
    CDPoint out;
    EXPECT_DOUBLE_EQ(CDPoint(1.234, 5).NearestPointOnSegment({0, 0}, {0, 10}, out), 1.234);
}

TEST(DPoint, DistanceToRect)
{
    const CDPoint leftTop(0, 10);
    const CDPoint rightBottom(20, 0);
    struct Case
    {
        CDPoint p;
        double dDist;
    };
    const Case cases[] = {
        {{5, 5}, 0.0},   {{0, 0}, 0.0},     {{20, 10}, 0.0}, {{25, 5}, 5.0},
        {{10, 13}, 3.0}, {{10, -0.5}, 0.5}, {{-3, -4}, 5.0}, {{23, 14}, 5.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.p.DistanceToRect(leftTop, rightBottom), c.dDist, 1e-12)
            << c.p.x << "," << c.p.y;
}

TEST(DPoint, IsInsideSegment)
{
    const CDPoint origin(0, 0);
    const CDPoint diagonalEnd(3, 7);
    struct Case
    {
        CDPoint p, a, b;
        bool bInside;
    };
    const Case cases[] = {
        {{5, 0}, {0, 0}, {10, 0}, true},
        {{0, 3}, {0, 10}, {0, 0}, true},
        {{0.0002, 0}, {0, 0}, {10, 0}, true},
        {{0.0001, 0}, {0, 0}, {10, 0}, false}, // too near an end
        {{9.9999, 0}, {0, 0}, {10, 0}, false},
        {{0, 0}, {0, 0}, {10, 0}, false},
        {{5, 0.0001}, {0, 0}, {10, 0}, false}, // near is not on
        {{11, 0}, {0, 0}, {10, 0}, false},
        {{1.5, 3.5}, origin, diagonalEnd, true},
        // Computed to lie on the diagonal, but the distance is not exactly 0.
        {origin + CDPoint(0.3 * 3, 0.3 * 7), origin, diagonalEnd, false},
        {{2, 2}, {2, 2}, {2, 2}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.p.IsInsideSegment(c.a, c.b), c.bInside) << c.p.x << "," << c.p.y;
}

TEST(DPoint, IsOutsideSegmentBox)
{
    const CDPoint a(0, 0);
    const CDPoint b(10, 5);
    struct Case
    {
        CDPoint p;
        bool bOutside;
    };
    const Case cases[] = {
        {{5, 2}, false},       {{-0.0001, 2}, false}, {{-0.0003, 2}, true},
        {{10.0001, 2}, false}, {{10.0003, 2}, true},  {{5, 5.0001}, false},
        {{5, 5.0003}, true},   {{5, -0.0003}, true},  {{0, 0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CDPoint::IsOutsideSegmentBox(c.p, a, b), c.bOutside) << c.p.x << "," << c.p.y;
        EXPECT_EQ(CDPoint::IsOutsideSegmentBox(c.p, b, a), c.bOutside);
    }
}

TEST(DPoint, BoxesApart)
{
    const CDPoint a0(0, 0);
    const CDPoint a1(10, 10);
    struct Case
    {
        CDPoint b0, b1;
        bool bApart;
    };
    const Case cases[] = {
        {{5, 5}, {15, 15}, false},     {{10.0001, 0}, {20, 10}, false}, // within the tolerance
        {{10.001, 0}, {20, 10}, true}, {{-5, -5}, {-0.001, -0.001}, true},
        {{3, 10.1}, {4, 12}, true},    {{3, -0.1}, {4, -12}, true},
        {{-5, 20}, {20, -5}, false}, // crossing boxes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CDPoint::BoxesApart(a0, a1, c.b0, c.b1), c.bApart) << c.b0.x << "," << c.b0.y;
        EXPECT_EQ(CDPoint::BoxesApart(c.b1, c.b0, a1, a0), c.bApart);
    }
}

TEST(DPoint, ExtendBoxGrowsCornersAndGivesCentre)
{
    CDPoint topLeft(0, 0);
    CDPoint bottomRight(0, 0);
    struct Step
    {
        CDPoint p;
        CDPoint topLeft, bottomRight, centre;
    };
    const Step steps[] = {
        {{4, -2}, {0, 0}, {4, -2}, {2, -1}},
        {{-2, 6}, {-2, 6}, {4, -2}, {1, 2}},
        {{1, 1}, {-2, 6}, {4, -2}, {1, 2}}, // inside: nothing changes
        {{7, -8}, {-2, 6}, {7, -8}, {2.5, -1}},
    };
    for (const auto& s : steps) {
        const CDPoint centre = CDPoint::ExtendBox(topLeft, bottomRight, s.p);
        expectPoint(topLeft, s.topLeft.x, s.topLeft.y);
        expectPoint(bottomRight, s.bottomRight.x, s.bottomRight.y);
        expectPoint(centre, s.centre.x, s.centre.y);
    }
}

TEST(DPoint, DirectionAngle)
{
    struct Case
    {
        double x1, y1, x2, y2;
        double dDegrees;
    };
    const Case cases[] = {
        {0, 0, 1, 0, 0},       {0, 0, 0, 1, 90},          {0, 0, -1, 0, 180},
        {0, 0, 0, -1, 270},    {1, 1, 2, 0, 315},         {5, 5, 4, 6, 135},
        {1, 1, 1, 1, 0},       {0.0, 0.0, -0.0, -0.0, 0}, // a zero vector, even of signed zeros
        {0, 0, -1, -0.0, 180},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(GetDirectionAngle(c.x1, c.y1, c.x2, c.y2), c.dDegrees, 1e-9)
            << c.x2 << "," << c.y2;

    // Just below zero turns into 360, which is brought back into [0, 360).
    const double d = GetDirectionAngle(0, 0, 1, -1e-20);
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 360.0);
    EXPECT_NEAR(d, 0.0, 1e-9);
}

TEST(DPoint, IsNearlyEqual)
{
    EXPECT_TRUE(IsNearlyEqual(1.0, 1.0));
    EXPECT_TRUE(IsNearlyEqual(1.0, 1.0001));
    EXPECT_TRUE(IsNearlyEqual(-1.0001, -1.0));
    EXPECT_FALSE(IsNearlyEqual(1.0, 1.0003));
    EXPECT_FALSE(IsNearlyEqual(-1.0003, -1.0));
}

TEST(DPoint, IsParallel)
{
    const auto direction = [](double dDegrees) {
        const double r = dDegrees * std::numbers::pi / 180.0;
        return CDPoint(100 * std::cos(r), 100 * std::sin(r));
    };
    const CDPoint o(0, 0);
    struct Case
    {
        CDPoint a0, a1, b0, b1;
        bool bParallel;
    };
    const Case cases[] = {
        {{0, 0}, {10, 0}, {3, 5}, {8, 5}, true},
        {{0, 0}, {10, 0}, {8, 5}, {3, 5}, true}, // opposite
        {{0, 0}, {0, 10}, {1, 0}, {1, -3}, true},
        {{0, 0}, {1, 1}, {5, 0}, {3, -2}, true},
        {o, direction(0.00005), o, direction(359.99995), true}, // across 360
        {o, direction(0.00005), o, direction(179.99995), true},
        {o, direction(0.0), o, direction(0.0003), false},
        {{0, 0}, {1, 1}, {0, 0}, {-1, 1}, false},
        {{0, 0}, {10, 0}, {0, 0}, {10, 0.1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CDPoint::IsParallel(c.a0, c.a1, c.b0, c.b1), c.bParallel)
            << c.b1.x << "," << c.b1.y;
        EXPECT_EQ(CDPoint::IsParallel(c.b0, c.b1, c.a0, c.a1), c.bParallel);
    }
}
