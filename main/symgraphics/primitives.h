#pragma once

// The primitive kinds whose data are the shared points and numbers alone. Each names the
// meaning of its values; the polyline, the text and the colour fill have files of their own.

#include "main/symgraphics/onetypeobject.h"

class CObjectParser;

class CLineSegObject final : public CGraphicObject<CLineSegObject>
{
public:
    CLineSegObject() : CGraphicObject(GO_LINESEG) {}
};

// Centre; radius.
class CCircleObject final : public CGraphicObject<CCircleObject>
{
public:
    CCircleObject() : CGraphicObject(GO_CIRCLE) {}
    void SetParameters(const CDPoint& centre, double dRadius, std::int32_t nStyle);
    const CDPoint& GetCentre() const { return m_points[0]; }
    double GetRadius() const { return m_values[0]; }
};

// Centre; radius, start and end angle in degrees, counter-clockwise.
class CArcObject final : public CGraphicObject<CArcObject>
{
public:
    CArcObject() : CGraphicObject(GO_ARC) {}
};

class CPointObject final : public CGraphicObject<CPointObject>
{
public:
    CPointObject() : CGraphicObject(GO_POINT) {}
};

// Boundary points; pattern angle in degrees and line step. Knows the parser it belongs to.
class CHatchObject final : public CGraphicObject<CHatchObject>
{
public:
    explicit CHatchObject(CObjectParser* pParser = nullptr)
        : CGraphicObject(GO_HATCH), m_pParser(pParser)
    {
    }
    CObjectParser* GetParser() const { return m_pParser; }
    void SetParser(CObjectParser* pParser) { m_pParser = pParser; }

private:
    CObjectParser* m_pParser;
};

// Control points: a start point, then three points per segment.
class CBezierObject final : public CGraphicObject<CBezierObject>
{
public:
    CBezierObject() : CGraphicObject(GO_BEZIER) {}
};

// Linear dimension: the two measured points and the position of its text.
class CLdimObject final : public CGraphicObject<CLdimObject>
{
public:
    CLdimObject() : CGraphicObject(GO_LDIM) {}
};

// Centre; the two semi-axes and the angle of the first one in degrees.
class CEllipseObject final : public CGraphicObject<CEllipseObject>
{
public:
    CEllipseObject() : CGraphicObject(GO_ELLIPSE) {}
};

// Control points; degree, then the weights and the knots. Codes 33, 80 (through points) and 81
// (closed) share the class.
class CNurbsObject final : public CGraphicObject<CNurbsObject>
{
public:
    explicit CNurbsObject(std::uint32_t nType = GO_NURBS) : CGraphicObject(nType) {}
};

// As the ellipse, then start and end angle in degrees.
class CEllipseArcObject final : public CGraphicObject<CEllipseArcObject>
{
public:
    CEllipseArcObject() : CGraphicObject(GO_ELLIPSEARC) {}
};

// Base corner; height, width and angle in degrees.
class CRectangleObject final : public CGraphicObject<CRectangleObject>
{
public:
    CRectangleObject() : CGraphicObject(GO_RECTANGLE) {}
    void SetParameters(const CDPoint& corner, double dHeight, double dWidth, double dAngle,
                       std::int32_t nStyle);
    const CDPoint& GetCorner() const { return m_points[0]; }
    double GetHeight() const { return m_values[0]; }
    double GetWidth() const { return m_values[1]; }
    double GetAngle() const { return m_values[2]; }
    // The four corners counter-clockwise from the base corner.
    std::vector<CDPoint> Corners() const;
};

// Centre; radius of the circumscribed circle, number of corners, angle of the first corner.
class CRegularpolygonObject final : public CGraphicObject<CRegularpolygonObject>
{
public:
    CRegularpolygonObject() : CGraphicObject(GO_REGULARPOLYGON) {}
};

// Centre; size of the cross and its angle in degrees.
class CCentreMarkerObject final : public CGraphicObject<CCentreMarkerObject>
{
public:
    CCentreMarkerObject() : CGraphicObject(GO_CENTREMARKER) {}
};
