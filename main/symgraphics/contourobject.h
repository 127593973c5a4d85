#pragma once

// The boundary pieces of a colour fill. They keep their geometry as the primitives do: points
// and numbers whose counts the kind fixes.

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"
#include "main/nets/geometry/dpoint.h"

#include <cstdint>
#include <memory>
#include <vector>

enum EContourKind : std::uint32_t
{
    CT_LINESEGMENT = 1, // start, end
    CT_ARCSEG = 2,      // centre; radius, start and end angle
    CT_ELLIPSE = 3,     // centre; two semi-axes, angle
    CT_BEZIER = 4,      // control points
    CT_NURBS = 5,       // control points; degree, weights, knots
    CT_ELLIPSEARC = 6,  // as the ellipse, then start and end angle
    CT_CIRCLE = 7,      // centre; radius
};

class CContourObject
{
public:
    explicit CContourObject(std::uint32_t nKind);
    CContourObject(const CContourObject&) = default;
    virtual ~CContourObject() = default;

    std::uint32_t GetKind() const { return m_nKind; }
    virtual std::unique_ptr<CContourObject> Clone() const = 0;
    bool IsEqual(const CContourObject& other) const;
    // The piece's data, without its kind.
    void Write(omemstream& out) const;
    bool Read(imemstream& in);

    std::vector<CDPoint> m_points;
    std::vector<double> m_values;

private:
    std::uint32_t m_nKind;
};

class CContourLineSegmentObject final : public CContourObject
{
public:
    CContourLineSegmentObject() : CContourObject(CT_LINESEGMENT) {}
    std::unique_ptr<CContourObject> Clone() const override;
};
class CContourArcSegObject final : public CContourObject
{
public:
    CContourArcSegObject() : CContourObject(CT_ARCSEG) {}
    std::unique_ptr<CContourObject> Clone() const override;
};
class CContourEllipseObject final : public CContourObject
{
public:
    CContourEllipseObject() : CContourObject(CT_ELLIPSE) {}
    std::unique_ptr<CContourObject> Clone() const override;
};
class CContourBezierObject final : public CContourObject
{
public:
    CContourBezierObject() : CContourObject(CT_BEZIER) {}
    std::unique_ptr<CContourObject> Clone() const override;
};
class CContourNurbsObject final : public CContourObject
{
public:
    CContourNurbsObject() : CContourObject(CT_NURBS) {}
    std::unique_ptr<CContourObject> Clone() const override;
};
class CContourEllipseArcObject final : public CContourObject
{
public:
    CContourEllipseArcObject() : CContourObject(CT_ELLIPSEARC) {}
    std::unique_ptr<CContourObject> Clone() const override;
};
class CContourCircleObject final : public CContourObject
{
public:
    CContourCircleObject() : CContourObject(CT_CIRCLE) {}
    std::unique_ptr<CContourObject> Clone() const override;
};

// A new piece of the kind; null for an unknown kind.
std::unique_ptr<CContourObject> CreateContourObject(std::uint32_t nKind);
