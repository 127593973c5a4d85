#pragma once

// The painter that draws a PLC graphic symbol into a 2D document of the host: each primitive
// becomes a drawing object, in millimetres with y upwards. Ellipses, rectangles and elliptical
// arcs become polylines of the host; fills are solid fills or hatches of the outline found
// around their point.

#include "plc/data/drawgo.h"

namespace Draxon {
class IDocument;
class IDraxonObject;
} // namespace Draxon

class VG2DATA_EXPORT CDrawGODraxon : public CDrawGO
{
public:
    CDrawGODraxon() = default;
    // Neither the host object nor the document is owned.
    CDrawGODraxon(Draxon::IDraxonObject* pHost, Draxon::IDocument* pDoc);
    CDrawGODraxon(const CDrawGODraxon&) = default;
    CDrawGODraxon& operator=(const CDrawGODraxon&) = default;
    ~CDrawGODraxon() override = default;

    // Each operation draws nothing without a document or a host object; a failure of the host
    // throws CVXError and leaves what earlier operations created.
    using CDrawGO::Line;
    void Line(int x1, int y1, int x2, int y2, std::uint32_t nColour) override;
    void Line(int x1, int y1, int x2, int y2, std::uint32_t nColour, int nWidth) override;
    void Line(int x1, int y1, int x2, int y2, std::uint32_t nColour, int nStyle,
              int nWidth) override;
    void Ellipse(int left, int top, int right, int bottom, std::uint32_t nColour, bool bFilled,
                 double dAngle) override;
    void Circle(int x, int y, int nRadius, std::uint32_t nColour, bool bFilled) override;
    void Rect(int left, int top, int right, int bottom, std::uint32_t nColour,
              bool bFilled) override;
    void Arc(int left, int top, int right, int bottom, int bx, int by, int ex, int ey,
             std::uint32_t nColour, double dAngle) override;
    void Text(int left, int top, int right, int bottom, std::uint32_t nColour, int nFontHeight,
              const QString& sText) override;
    // Kind 15 a solid fill, any other kind a hatch of that style.
    void Fill(int x, int y, std::uint32_t nColour, std::int32_t nKind) override;

    Draxon::IDraxonObject* GetDraxonPtr() const { return m_pHost; }
    void SetDraxonPtr(Draxon::IDraxonObject* pHost) { m_pHost = pHost; }
    Draxon::IDocument* GetDoc2DPtr() const { return m_pDoc; }
    void SetDoc2DPtr(Draxon::IDocument* pDoc) { m_pDoc = pDoc; }

    static double ConvertX(double x) { return x / 10; }
    static double ConvertY(double y) { return -y / 10; }

private:
    bool CanDraw() const { return m_pHost && m_pDoc; }

    Draxon::IDraxonObject* m_pHost = nullptr;
    Draxon::IDocument* m_pDoc = nullptr;
};
