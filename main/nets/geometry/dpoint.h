#pragma once

// The 2-D point of sheet coordinates (y grows upwards) and the plane geometry on it.

#include <cstdint>

class CDPoint
{
public:
    CDPoint() = default;
    CDPoint(double dX, double dY) : x(dX), y(dY) {}
    CDPoint(const CDPoint&) = default;
    CDPoint& operator=(const CDPoint&) = default;
    virtual ~CDPoint() = default;

    CDPoint operator+(const CDPoint& other) const { return CDPoint(x + other.x, y + other.y); }
    CDPoint operator-(const CDPoint& other) const { return CDPoint(x - other.x, y - other.y); }

    // Rounds half up: code 1 to three decimals, 2 to four, 3 to five, any other to two; answers
    // the rounded y.
    double Round(std::int16_t nPrecision = 0);

    // True when the points lie within the coincidence tolerance of each other.
    bool Coincides(const CDPoint& other) const;
    double DistanceToSegment(const CDPoint& a, const CDPoint& b) const;
    // The distance as DistanceToSegment; out receives the nearest point, rounded.
    double NearestPointOnSegment(const CDPoint& a, const CDPoint& b, CDPoint& out) const;
    // c1 is the left top corner, c2 the right bottom one; 0 inside.
    double DistanceToRect(const CDPoint& c1, const CDPoint& c2) const;
    // On the segment exactly and not within the tolerance of either end.
    bool IsInsideSegment(const CDPoint& a, const CDPoint& b) const;

    // The static operations take their points by value, so an out-argument may be one of them.
    static bool IsOutsideSegmentBox(CDPoint p, CDPoint a, CDPoint b);
    static bool BoxesApart(CDPoint a0, CDPoint a1, CDPoint b0, CDPoint b1);
    // Grows the box (top left: smallest x, largest y) to take in p; returns its centre.
    static CDPoint ExtendBox(CDPoint& topLeft, CDPoint& bottomRight, CDPoint p);
    // Parallel or opposite directions.
    static bool IsParallel(CDPoint a0, CDPoint a1, CDPoint b0, CDPoint b1);

    // Intersection kinds of IntersectSegments.
    enum : std::int32_t
    {
        INTERSECT_NONE = -1,      // a degenerate segment, or the lines cross outside them
        INTERSECT_PARALLEL = 0,   // parallel without a common end
        INTERSECT_CROSSING = 1,   // a proper crossing
        INTERSECT_JOINED = 2,     // parallel, joined at an end
        INTERSECT_COMMON_END = 3, // not parallel, meeting at a common end
    };
    static std::int32_t IntersectSegments(CDPoint a0, CDPoint a1, CDPoint b0, CDPoint b1,
                                          CDPoint& out);
    // True when an end of one segment lies on the other; out receives that end, rounded.
    static bool FindTouchPoint(CDPoint a0, CDPoint a1, CDPoint b0, CDPoint b1, CDPoint& out);

    // Turns p about the centre by an orientation code (0 to 15).
    static CDPoint TransformByOrientation(CDPoint p, std::int32_t nCode, const CDPoint& centre,
                                          bool bRound, std::int16_t nPrecision);
    // Counter-clockwise, rounded to two decimals.
    static CDPoint RotateAbout(CDPoint p, double dAngle, const CDPoint& centre);

    double x = 0.0;
    double y = 0.0;
};
