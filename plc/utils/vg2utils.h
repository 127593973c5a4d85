#pragma once

// Numeric, geometric and file helpers shared by the PLC modules. Plain functions without state.

#include "vg2Utils_export.h"

#include <QString>

#include <cstdint>

// Half away from zero, clamped to the 32-bit range after adding the half.
VG2UTILS_EXPORT std::int32_t Round(double x);
// Integer part of x - 0.5 below zero, of x + 0.5 otherwise.
VG2UTILS_EXPORT double RoundD(double x);
VG2UTILS_EXPORT int Mm2Points(double mm);
VG2UTILS_EXPORT double Points2Mm(int pt);
// Puts the corners in order: x1 <= x2 and y1 <= y2.
VG2UTILS_EXPORT void NormCoord(int* x1, int* y1, int* x2, int* y2);
// |a - b| < eps, strictly.
VG2UTILS_EXPORT bool EQ_rea(double a, double b, double eps);
VG2UTILS_EXPORT void Swap(int* a, int* b);
VG2UTILS_EXPORT void Swap(double* a, double* b);
// Squared distance and distance of two points.
VG2UTILS_EXPORT double Q_R_m_2_t(double x1, double y1, double x2, double y2);
VG2UTILS_EXPORT double R_m_2_t(double x1, double y1, double x2, double y2);
// The normalised line A·x + B·y + C = 0 through two points and their distance; 0 when the
// points are too close to give a line.
VG2UTILS_EXPORT int Opr_ABC(double x1, double y1, double x2, double y2, double* A, double* B,
                            double* C, double* len);
// Distance from the point to the line; 1 when its foot lies on the segment (ends included),
// 2 when outside, 0 when the points give no line.
VG2UTILS_EXPORT int Opr_Rast_Ot_Tochki_Do_Linii(double x1, double y1, double x2, double y2,
                                                double px, double py, double* dist);
// Side of the point relative to the line: 1, 0 (within 0.0005) or -1.
VG2UTILS_EXPORT int Znak_Pol_Tochki(double A, double B, double C, double x, double y);
// Drive and directory of the path with the trailing separator.
VG2UTILS_EXPORT QString GetPathFromFName(const QString& sPath);
// True for an existing regular file.
VG2UTILS_EXPORT bool bFileExist(const QString& sPath);
