#include "plc/data/drawgo.h"

#include "plc/utils/vg2utils.h"

#include <cmath>

void CDrawGO::Line(int, int, int, int, std::uint32_t) {}
void CDrawGO::Line(int, int, int, int, std::uint32_t, int) {}
void CDrawGO::Line(int, int, int, int, std::uint32_t, int, int) {}
void CDrawGO::Ellipse(int, int, int, int, std::uint32_t, bool, double) {}
void CDrawGO::Circle(int, int, int, std::uint32_t, bool) {}
void CDrawGO::Rect(int, int, int, int, std::uint32_t, bool) {}
void CDrawGO::Arc(int, int, int, int, int, int, int, int, std::uint32_t, double) {}
void CDrawGO::Text(int, int, int, int, std::uint32_t, int, const QString&) {}

void CDrawGO::GetPmmXY(double* pX, double* pY) const
{
    *pX = m_dPmmX;
    *pY = m_dPmmY;
}

void CDrawGO::SetPmmXY(double dX, double dY)
{
    m_dPmmX = dX;
    m_dPmmY = dY;
}

void CDrawGO::GetX0Y0(std::int32_t* pX0, std::int32_t* pY0) const
{
    *pX0 = m_nX0;
    *pY0 = m_nY0;
}

void CDrawGO::SetX0Y0(std::int32_t nX0, std::int32_t nY0)
{
    m_nX0 = nX0;
    m_nY0 = nY0;
}

void CDrawGO::GetmXmY(double* pX, double* pY) const
{
    *pX = m_dmX;
    *pY = m_dmY;
}

void CDrawGO::SetmXmY(double dX, double dY)
{
    m_dmX = dX;
    m_dmY = dY;
}

std::int32_t CDrawGO::mmed(double mm) const
{
    return Round(mm * m_dUnitsPerMm);
}

int CDrawGO::G2Px(double x) const
{
    return Round(x / m_dmX * m_dPmmX + m_nX0);
}

int CDrawGO::G2Py(double y) const
{
    return Round(y / m_dmY * m_dPmmY + m_nY0);
}

void CDrawGO::G2P(double x, double y, int* pX, int* pY) const
{
    *pX = G2Px(x);
    *pY = G2Py(y);
}

double CDrawGO::P2Gx(int px) const
{
    return (px - m_nX0) / m_dPmmX * m_dmX;
}

double CDrawGO::P2Gy(int py) const
{
    return (py - m_nY0) / m_dPmmY * m_dmY;
}

void CDrawGO::P2G(int px, int py, double* pX, double* pY) const
{
    *pX = P2Gx(px);
    *pY = P2Gy(py);
}

int CDrawGO::Gl2Pl(double dLength) const
{
    return Round(dLength / m_dmX * m_dPmmX);
}

double CDrawGO::Pl2Gl(int nLength) const
{
    return nLength / m_dPmmX * m_dmX;
}

int CDrawGO::GetFontHeightMM2LogEd(double mm) const
{
    // MulDiv rounds half away from zero.
    return -Round(static_cast<double>(Mm2Points(mm)) * m_nPixLogInch / 72.0);
}

double CDrawGO::GetFontHeightLogEd2MM(int nHeight) const
{
    return Points2Mm(Round(std::abs(nHeight) * 72.0 / m_nPixLogInch));
}

QString CDrawGO::GetStrTxtKey(const QString& sKey) const
{
    if (!m_pMap)
        return sKey;
    const auto it = m_pMap->constFind(sKey);
    return it == m_pMap->constEnd() ? sKey : it.value();
}
