#pragma once

// Tolerances of the plane geometry. Sheet coordinates are compared with one linear tolerance;
// points coincide when their squared distance does not exceed its square.

namespace VXGeometry {

inline constexpr double LINEAR_TOLERANCE = 0.0002;
// Degrees, for direction angles.
inline constexpr double ANGULAR_TOLERANCE = 0.0002;
inline constexpr double COINCIDENCE_SQUARED = 4e-8;

} // namespace VXGeometry

// True when the two coordinates differ by less than the linear tolerance.
bool IsNearlyEqual(double a, double b);

// Direction of the vector from (x1, y1) to (x2, y2) in degrees, in [0, 360); 0 for a zero vector.
double GetDirectionAngle(double x1, double y1, double x2, double y2);
