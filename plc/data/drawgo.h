#pragma once

// The painter base of PLC graphic symbols: the mapping from symbol units (tenths of a
// millimetre, y downwards) to device pixels, the text-key map and the drawing operations that
// each painter defines.

#include "vg2data_export.h"

#include <QHash>
#include <QString>

#include <cstdint>

class VG2DATA_EXPORT CDrawGO
{
public:
    // Key text -> the value drawn in its place.
    using TextKeyMap = QHash<QString, QString>;

    CDrawGO() = default;
    CDrawGO(const CDrawGO&) = default;
    CDrawGO& operator=(const CDrawGO&) = default;
    virtual ~CDrawGO() = default;

    virtual void Line(int x1, int y1, int x2, int y2, std::uint32_t nColour);
    virtual void Line(int x1, int y1, int x2, int y2, std::uint32_t nColour, int nWidth);
    virtual void Line(int x1, int y1, int x2, int y2, std::uint32_t nColour, int nStyle,
                      int nWidth);
    virtual void Ellipse(int left, int top, int right, int bottom, std::uint32_t nColour,
                         bool bFilled, double dAngle);
    virtual void Circle(int x, int y, int nRadius, std::uint32_t nColour, bool bFilled);
    virtual void Rect(int left, int top, int right, int bottom, std::uint32_t nColour,
                      bool bFilled);
    virtual void Arc(int left, int top, int right, int bottom, int bx, int by, int ex, int ey,
                     std::uint32_t nColour, double dAngle);
    virtual void Text(int left, int top, int right, int bottom, std::uint32_t nColour,
                      int nFontHeight, const QString& sText);
    virtual void Fill(int x, int y, std::uint32_t nColour, std::int32_t nKind) = 0;

    double GetPmmX() const { return m_dPmmX; }
    double GetPmmY() const { return m_dPmmY; }
    void GetPmmXY(double* pX, double* pY) const;
    void SetPmmXY(double dX, double dY);
    std::int32_t GetX0() const { return m_nX0; }
    std::int32_t GetY0() const { return m_nY0; }
    void GetX0Y0(std::int32_t* pX0, std::int32_t* pY0) const;
    void SetX0(std::int32_t nX0) { m_nX0 = nX0; }
    void SetY0(std::int32_t nY0) { m_nY0 = nY0; }
    void SetX0Y0(std::int32_t nX0, std::int32_t nY0);
    double GetmX() const { return m_dmX; }
    double GetmY() const { return m_dmY; }
    void GetmXmY(double* pX, double* pY) const;
    void SetmXmY(double dX, double dY);
    int GetPixLogInch() const { return m_nPixLogInch; }
    void SetPixLogInch(int nPix) { m_nPixLogInch = nPix; }
    // The map is not owned.
    const TextKeyMap* GetMapPtr() const { return m_pMap; }
    void SetMapPtr(const TextKeyMap* pMap) { m_pMap = pMap; }
    int GetStretchVertLn() const { return m_nStretchVertLn; }
    void SetStretchVertLn(int nStretch) { m_nStretchVertLn = nStretch; }

    double edmm(std::uint16_t u) const { return u / m_dUnitsPerMm; }
    double edmm(std::int32_t u) const { return u / m_dUnitsPerMm; }
    std::int32_t mmed(double mm) const;
    int G2Px(double x) const;
    int G2Py(double y) const;
    void G2P(double x, double y, int* pX, int* pY) const;
    double P2Gx(int px) const;
    double P2Gy(int py) const;
    void P2G(int px, int py, double* pX, double* pY) const;
    int Gl2Pl(double dLength) const;
    double Pl2Gl(int nLength) const;
    int GetFontHeightMM2LogEd(double mm) const;
    double GetFontHeightLogEd2MM(int nHeight) const;
    // The value mapped to the key, or the key itself.
    QString GetStrTxtKey(const QString& sKey) const;

protected:
    double UnitsPerMm() const { return m_dUnitsPerMm; }

private:
    double m_dPmmX = 3.2;
    double m_dPmmY = 3.2;
    std::int32_t m_nX0 = 0;
    std::int32_t m_nY0 = 0;
    double m_dmX = 1.0;
    double m_dmY = 1.0;
    double m_dUnitsPerMm = 10.0;
    int m_nPixLogInch = 96;
    const TextKeyMap* m_pMap = nullptr;
    int m_nStretchVertLn = 0;
};
