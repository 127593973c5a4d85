#pragma once

// Outlines of views and symbols: closed polygons in sheet coordinates, turned by orientation
// codes and tested against each other for placement.

#include "main/nets/geometry/dpoint.h"

#include <vector>

using COutline = std::vector<CDPoint>;

// The outline's points turned by the orientation code (0 to 15) about the anchor.
COutline TransformOutline(const COutline& outline, std::int32_t nCode, const CDPoint& anchor);
// The two outlines overlap or come nearer to each other than the offset.
bool OutlinesIntersect(const COutline& a, const COutline& b, double dOffset);
// Every point of the outline lies inside the contour and at least the offset from its border.
bool OutlineInsideContour(const COutline& contour, const COutline& outline, double dOffset);

bool PointInPolygon(const COutline& polygon, const CDPoint& point);
// Proper crossings and touches alike.
bool SegmentsIntersect(const CDPoint& a0, const CDPoint& a1, const CDPoint& b0, const CDPoint& b1);
