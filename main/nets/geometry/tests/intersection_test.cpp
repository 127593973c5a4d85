#include "main/nets/geometry/dpoint.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

const CDPoint UNTOUCHED(-777, -777);

struct Segments
{
    CDPoint a0, a1, b0, b1;
};

std::string describe(const Segments& s)
{
    std::ostringstream os;
    os << "(" << s.a0.x << "," << s.a0.y << ")-(" << s.a1.x << "," << s.a1.y << ") x (" << s.b0.x
       << "," << s.b0.y << ")-(" << s.b1.x << "," << s.b1.y << ")";
    return os.str();
}

} // namespace

TEST(Intersection, KindsAndPoints)
{
    struct Case
    {
        Segments s;
        std::int32_t nKind;
        CDPoint out;
    };
    const Case cases[] = {
        {{{0, 0}, {10, 0}, {5, -5}, {5, 5}}, CDPoint::INTERSECT_CROSSING, {5, 0}},
        {{{0, 0}, {10, 10}, {0, 10}, {10, 0}}, CDPoint::INTERSECT_CROSSING, {5, 5}},
        {{{0, 0}, {10, 0}, {5, 0}, {5, 5}}, CDPoint::INTERSECT_CROSSING, {5, 0}}, // T junction
        // The crossing (1, 1/3) is rounded.
        {{{0, 0}, {3, 1}, {1, -1}, {1, 5}}, CDPoint::INTERSECT_CROSSING, {1, 0.33}},
        {{{1, -1}, {1, 5}, {0, 0}, {3, 1}}, CDPoint::INTERSECT_CROSSING, {1, 0.33}},
        {{{0, 1}, {4, 3}, {0, 3}, {4, 1}}, CDPoint::INTERSECT_CROSSING, {2, 2}},
        {{{0, 0}, {10, 0}, {10, 0}, {10, 5}}, CDPoint::INTERSECT_COMMON_END, {10, 0}},
        {{{0, 0}, {10, 10}, {10, 10}, {20, 0}}, CDPoint::INTERSECT_COMMON_END, {10, 10}},
        {{{0, 0}, {10, 0}, {10, 0}, {20, 0}}, CDPoint::INTERSECT_JOINED, {10, 0}},
        {{{0, 0}, {10, 0}, {20, 0}, {10, 0}}, CDPoint::INTERSECT_JOINED, {10, 0}},
        {{{10, 0}, {20, 0}, {0, 0}, {10.0001, 0}}, CDPoint::INTERSECT_JOINED, {10, 0}},
        {{{0, 0}, {10, 0}, {2, 0}, {8, 0}}, CDPoint::INTERSECT_PARALLEL, UNTOUCHED},
        {{{0, 0}, {10, 0}, {-5, 0}, {5, 0}}, CDPoint::INTERSECT_PARALLEL, UNTOUCHED},
        {{{0, 0}, {10, 0}, {0, 5}, {10, 5}}, CDPoint::INTERSECT_PARALLEL, UNTOUCHED},
        {{{0, 0}, {10, 0}, {5, 1}, {5, 6}}, CDPoint::INTERSECT_NONE, {5, 0}},
        {{{0, 0}, {0, 0}, {5, -5}, {5, 5}}, CDPoint::INTERSECT_NONE, UNTOUCHED},
        {{{0, 0}, {10, 0}, {5, 5}, {5, 5}}, CDPoint::INTERSECT_NONE, UNTOUCHED},
        // Nearly vertical against exactly vertical: the crossing stays finite.
        {{{0, 0}, {0.0001, 1}, {0, 0}, {0, 1}}, CDPoint::INTERSECT_COMMON_END, {0, 0}},
        {{{0, 0}, {0.0001, 1}, {0.00005, -1}, {0.00005, 2}}, CDPoint::INTERSECT_CROSSING, {0, 0.5}},
        {{{0, 0}, {1, 0.0001}, {0, 0}, {1, 0}}, CDPoint::INTERSECT_COMMON_END, {0, 0}},
    };
    for (const auto& c : cases) {
        CDPoint out = UNTOUCHED;
        EXPECT_EQ(CDPoint::IntersectSegments(c.s.a0, c.s.a1, c.s.b0, c.s.b1, out), c.nKind)
            << describe(c.s);
        EXPECT_NEAR(out.x, c.out.x, 1e-9) << describe(c.s);
        EXPECT_NEAR(out.y, c.out.y, 1e-9) << describe(c.s);
    }
}

TEST(Intersection, CrossingOutsideKeepsUnroundedPoint)
{
    // The lines y = x and y = 3.001 - x cross at 1.5005, beyond both segments.
    CDPoint out;
    EXPECT_EQ(CDPoint::IntersectSegments({0, 0}, {1, 1}, {3.001, 0}, {4.001, -1}, out),
              CDPoint::INTERSECT_NONE);
    EXPECT_NEAR(out.x, 1.5005, 1e-12);
    EXPECT_NEAR(out.y, 1.5005, 1e-12);
}

TEST(Intersection, TinyDenominatorIsHeldAtTheTolerance)
{
    // Short segments 0.003 degrees apart: not parallel, but the cross product is only 1e-6.
    // With it held at -0.0002 the lines "cross" at (-2.5, -2.5), not at (-500, -500).
    CDPoint out;
    EXPECT_EQ(CDPoint::IntersectSegments({0, 0}, {0.1, 0.1}, {0, 0.05}, {0.1, 0.15001}, out),
              CDPoint::INTERSECT_NONE);
    EXPECT_NEAR(out.x, -2.5, 1e-9);
    EXPECT_NEAR(out.y, -2.5, 1e-9);
}

TEST(Intersection, FindTouchPoint)
{
    struct Case
    {
        Segments s;
        bool bTouch;
        CDPoint out;
    };
    const Case cases[] = {
        {{{0, 0}, {10, 0}, {5, 0}, {5, 5}}, true, {5, 0}},
        {{{5, 0}, {5, 5}, {0, 0}, {10, 0}}, true, {5, 0}},
        {{{0, 0}, {10, 0}, {5, 1}, {5, 5}}, false, UNTOUCHED},
        {{{0, 0}, {10, 0}, {5, -5}, {5, 5}}, false, UNTOUCHED}, // a crossing is no touch
        // a1, b0 and b1 all lie on the other segment: the last test wins.
        {{{0, 0}, {10, 0}, {10, 0}, {3, 0}}, true, {3, 0}},
        // Within the tolerance; the end is rounded.
        {{{0, 0}, {10, 0}, {4.0001, 0.0001}, {4, 7}}, true, {4, 0}},
        {{{0, 0}, {10, 0}, {4.0001, 0.0003}, {4, 7}}, false, UNTOUCHED},
    };
    for (const auto& c : cases) {
        CDPoint out = UNTOUCHED;
        EXPECT_EQ(CDPoint::FindTouchPoint(c.s.a0, c.s.a1, c.s.b0, c.s.b1, out), c.bTouch)
            << describe(c.s);
        EXPECT_NEAR(out.x, c.out.x, 1e-9) << describe(c.s);
        EXPECT_NEAR(out.y, c.out.y, 1e-9) << describe(c.s);
    }
}
