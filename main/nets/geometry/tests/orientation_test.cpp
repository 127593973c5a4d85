#include "main/nets/geometry/dpoint.h"
#include "main/nets/geometry/orientation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

TEST(Orientation, TableRows)
{
    ASSERT_EQ(g_Orientations.size(), 16u);
    for (std::int32_t nCode = 0; nCode < ORIENTATION_COUNT; ++nCode) {
        const SOrientation& o = g_Orientations[std::size_t(nCode)];
        const bool bMirror = nCode >= 8;
        const int nDegrees = 45 * (nCode % 8);
        EXPECT_EQ(o.bMirror, bMirror) << nCode;
        EXPECT_DOUBLE_EQ(o.dAngle, nDegrees * std::numbers::pi / 180.0) << nCode;
        const QString label = QString::number(nDegrees) + QChar(0x00B0) +
                              (bMirror ? QStringLiteral(" зеркально") : QString());
        EXPECT_EQ(o.Label(), label) << nCode;
    }
    EXPECT_FALSE(IsValidOrientation(-1));
    EXPECT_TRUE(IsValidOrientation(0));
    EXPECT_TRUE(IsValidOrientation(15));
    EXPECT_FALSE(IsValidOrientation(16));
}

TEST(Orientation, TransformAboutOrigin)
{
    const CDPoint origin(0, 0);
    const CDPoint p(3, 4);
    const CDPoint mirrored = CDPoint::TransformByOrientation(p, 8, origin, false, 0);
    EXPECT_DOUBLE_EQ(mirrored.x, -3.0);
    EXPECT_DOUBLE_EQ(mirrored.y, 4.0);

    const CDPoint turned = CDPoint::TransformByOrientation(p, 2, origin, false, 0);
    EXPECT_NEAR(turned.x, -4.0, 1e-12);
    EXPECT_NEAR(turned.y, 3.0, 1e-12);
    // The cosine of 90 degrees is not exactly 0; rounding makes the result exact.
    const CDPoint rounded = CDPoint::TransformByOrientation(p, 2, origin, true, 0);
    EXPECT_EQ(rounded.x, -4.0);
    EXPECT_EQ(rounded.y, 3.0);

    const CDPoint both = CDPoint::TransformByOrientation(p, 10, origin, true, 0);
    EXPECT_EQ(both.x, -4.0);
    EXPECT_EQ(both.y, -3.0);
}

TEST(Orientation, EveryCodeAboutACentre)
{
    const CDPoint centre(10, 20);
    const CDPoint p(13, 24);
    const CDPoint expected[16] = {
        {13, 24}, {9.29, 24.95},  {6, 23},  {5.05, 19.29},  {7, 16}, {10.71, 15.05},
        {14, 17}, {14.95, 20.71}, {7, 24},  {5.05, 20.71},  {6, 17}, {9.29, 15.05},
        {13, 16}, {14.95, 19.29}, {14, 23}, {10.71, 24.95},
    };
    for (std::int32_t nCode = 0; nCode < ORIENTATION_COUNT; ++nCode) {
        const CDPoint q = CDPoint::TransformByOrientation(p, nCode, centre, true, 0);
        EXPECT_NEAR(q.x, expected[nCode].x, 1e-9) << nCode;
        EXPECT_NEAR(q.y, expected[nCode].y, 1e-9) << nCode;
        // Unrounded, every code keeps the distance to the centre.
        const CDPoint exact = CDPoint::TransformByOrientation(p, nCode, centre, false, 0);
        EXPECT_NEAR(std::hypot(exact.x - centre.x, exact.y - centre.y), 5.0, 1e-12) << nCode;
    }
}

TEST(Orientation, RoundingFollowsPrecisionCode)
{
    const CDPoint centre(10, 20);
    const CDPoint p(13, 24);
    struct Case
    {
        std::int16_t nPrecision;
        double x, y;
    };
    // 45 degrees: (10 - 0.70710678..., 20 + 4.94974746...)
    const Case cases[] = {
        {0, 9.29, 24.95},
        {1, 9.293, 24.95},
        {2, 9.2929, 24.9497},
        {3, 9.29289, 24.94975},
    };
    for (const auto& c : cases) {
        const CDPoint q = CDPoint::TransformByOrientation(p, 1, centre, true, c.nPrecision);
        EXPECT_NEAR(q.x, c.x, 1e-9) << c.nPrecision;
        EXPECT_NEAR(q.y, c.y, 1e-9) << c.nPrecision;
    }
    const CDPoint q = CDPoint::TransformByOrientation(p, 1, centre, false, 0);
    EXPECT_NEAR(q.x, 10.0 - std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(q.y, 20.0 + 7.0 * std::sqrt(0.5), 1e-12);
}

TEST(Orientation, CodeOutsideTheTableLeavesThePoint)
{
    for (const std::int32_t nCode : {-1, 16, 1000}) {
        const CDPoint q = CDPoint::TransformByOrientation({13.456, 24}, nCode, {10, 20}, true, 0);
        EXPECT_NEAR(q.x, 13.46, 1e-9) << nCode;
        EXPECT_NEAR(q.y, 24.0, 1e-9) << nCode;
    }
}

TEST(Orientation, RotateAboutRoundsToTwoDecimals)
{
    const CDPoint q = CDPoint::RotateAbout({2, 1}, std::numbers::pi / 2, {1, 1});
    EXPECT_EQ(q.x, 1.0);
    EXPECT_EQ(q.y, 2.0);

    const CDPoint r = CDPoint::RotateAbout({1, 0}, std::numbers::pi / 6, {0, 0});
    EXPECT_NEAR(r.x, 0.87, 1e-9);
    EXPECT_NEAR(r.y, 0.5, 1e-9);

    const CDPoint s = CDPoint::RotateAbout({5, 5}, -std::numbers::pi, {3, 4});
    EXPECT_NEAR(s.x, 1.0, 1e-9);
    EXPECT_NEAR(s.y, 3.0, 1e-9);
}
