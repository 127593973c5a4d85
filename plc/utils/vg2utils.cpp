#include "plc/utils/vg2utils.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <utility>

std::int32_t Round(double x)
{
    if (x < 0) {
        double d = x - 0.5;
        if (d < -2147483648.0)
            d = -2147483648.0;
        return static_cast<std::int32_t>(d);
    }
    double d = x + 0.5;
    if (d > 2147483647.0)
        d = 2147483647.0;
    return static_cast<std::int32_t>(d);
}

double RoundD(double x)
{
    return std::trunc(x < 0 ? x - 0.5 : x + 0.5);
}

int Mm2Points(double mm)
{
    return Round(mm / 25.4 * 72);
}

double Points2Mm(int pt)
{
    return pt * 25.4 / 72;
}

void NormCoord(int* x1, int* y1, int* x2, int* y2)
{
    if (*x1 > *x2)
        std::swap(*x1, *x2);
    if (*y1 > *y2)
        std::swap(*y1, *y2);
}

bool EQ_rea(double a, double b, double eps)
{
    return std::abs(a - b) < eps;
}

void Swap(int* a, int* b)
{
    std::swap(*a, *b);
}

void Swap(double* a, double* b)
{
    std::swap(*a, *b);
}

double Q_R_m_2_t(double x1, double y1, double x2, double y2)
{
    return (y2 - y1) * (y2 - y1) + (x2 - x1) * (x2 - x1);
}

double R_m_2_t(double x1, double y1, double x2, double y2)
{
    return std::sqrt(Q_R_m_2_t(x1, y1, x2, y2));
}

int Opr_ABC(double x1, double y1, double x2, double y2, double* A, double* B, double* C,
            double* len)
{
    double a = y2 - y1;
    double b = x1 - x2;
    *A = a;
    *B = b;
    if (std::abs(a) < 0.01 && std::abs(b) < 0.01) {
        *C = 0;
        *len = 0;
        return 0;
    }
    double c = -(a * x1 + b * y1);
    const double l = std::sqrt(a * a + b * b);
    *len = l;
    const double k = (c < 0 ? 1.0 : -1.0) / l;
    a *= k;
    b *= k;
    c *= k;
    if (a > 0 || (std::abs(a) < 1e-6 && b < 0)) {
        a = -a;
        b = -b;
        c = -c;
    }
    *A = a;
    *B = b;
    *C = c;
    return 1;
}

int Opr_Rast_Ot_Tochki_Do_Linii(double x1, double y1, double x2, double y2, double px, double py,
                                double* dist)
{
    *dist = 0;
    double A = 0, B = 0, C = 0, len = 0;
    if (!Opr_ABC(x1, y1, x2, y2, &A, &B, &C, &len))
        return 0;
    *dist = std::abs(A * px + B * py + C);
    const double mx = (x1 + x2) / 2;
    const double my = (y1 + y2) / 2;
    const double C1 = B * x1 - A * y1;
    const double C2 = B * x2 - A * y2;
    if (Znak_Pol_Tochki(-B, A, C1, mx, my) * Znak_Pol_Tochki(-B, A, C1, px, py) < 0)
        return 2;
    if (Znak_Pol_Tochki(-B, A, C2, mx, my) * Znak_Pol_Tochki(-B, A, C2, px, py) < 0)
        return 2;
    return 1;
}

int Znak_Pol_Tochki(double A, double B, double C, double x, double y)
{
    double v = A * x + B * y + C;
    if (std::abs(v) < 1)
        v = std::trunc(v < 0 ? v * 10000 - 0.5 : v * 10000 + 0.5) * 0.0001;
    if (v > 0.0005)
        return 1;
    if (v < -0.0005)
        return -1;
    return 0;
}

QString GetPathFromFName(const QString& sPath)
{
    // Both separators count, so that stored Windows paths split as well.
    const qsizetype nSlash =
        std::max(sPath.lastIndexOf(QLatin1Char('/')), sPath.lastIndexOf(QLatin1Char('\\')));
    if (nSlash >= 0)
        return sPath.left(nSlash + 1);
    const bool bDrive = sPath.size() >= 2 && sPath[1] == QLatin1Char(':') && sPath[0].isLetter();
    return bDrive ? sPath.left(2) : QString();
}

bool bFileExist(const QString& sPath)
{
    const QFileInfo info(sPath);
    return info.exists() && info.isFile();
}
