#include "plc/data/drawgodraxon.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/outlinesearch.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Draxon;

namespace {

// Vertices of a whole ellipse and the steps of an elliptical arc.
constexpr int kEllipseVertices = 72;
constexpr double kDegrees = 180.0 / std::numbers::pi;

std::uint32_t ArgbOf(std::uint32_t nColourRef)
{
    return 0xFF000000u | ((nColourRef & 0xFF) << 16) | (nColourRef & 0xFF00) |
           ((nColourRef >> 16) & 0xFF);
}

CObjectData Object(EObjType eType, std::vector<QPointF> points, std::int32_t nStyle = 1)
{
    CObjectData d;
    d.eType = eType;
    d.points = std::move(points);
    d.style.nLineStyle = nStyle;
    return d;
}

void Add(IDocument* pDoc, const CObjectData& data)
{
    pDoc->AddObject(data)->Update();
}

// Points of the ellipse of semi-axes a, b about the centre, turned by the angle (radians),
// from parameter t1 to t2 (radians, counter-clockwise with y upwards).
std::vector<QPointF> EllipsePoints(QPointF centre, double a, double b, double dAngle, double t1,
                                   double t2, int nSteps)
{
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotateRadians(dAngle);
    std::vector<QPointF> points;
    for (int i = 0; i <= nSteps; ++i) {
        const double t = t1 + (t2 - t1) * i / nSteps;
        points.push_back(turn.map(QPointF(a * std::cos(t), b * std::sin(t))));
    }
    return points;
}

} // namespace

CDrawGODraxon::CDrawGODraxon(IDraxonObject* pHost, IDocument* pDoc) : m_pHost(pHost), m_pDoc(pDoc)
{
}

void CDrawGODraxon::Line(int x1, int y1, int x2, int y2, std::uint32_t)
{
    Line(x1, y1, x2, y2, 0, 1, 0);
}

void CDrawGODraxon::Line(int x1, int y1, int x2, int y2, std::uint32_t, int)
{
    Line(x1, y1, x2, y2, 0, 1, 0);
}

void CDrawGODraxon::Line(int x1, int y1, int x2, int y2, std::uint32_t, int nStyle, int)
{
    if (!CanDraw())
        return;
    Add(m_pDoc, Object(EObjType::Segment,
                       {{ConvertX(x1), ConvertY(y1)}, {ConvertX(x2), ConvertY(y2)}}, nStyle));
}

void CDrawGODraxon::Circle(int x, int y, int nRadius, std::uint32_t, bool)
{
    if (!CanDraw())
        return;
    CObjectData d = Object(EObjType::Circle, {{ConvertX(x), ConvertY(y)}});
    d.dRadius = nRadius / 10.0;
    Add(m_pDoc, d);
}

void CDrawGODraxon::Ellipse(int left, int top, int right, int bottom, std::uint32_t, bool,
                            double dAngle)
{
    if (!CanDraw())
        return;
    const double a = std::abs(right - left) / 20.0;
    const double b = std::abs(bottom - top) / 20.0;
    const QPointF centre(left / 10.0 + (right / 10.0 - left / 10.0) / 2,
                         -top / 10.0 + (-bottom / 10.0 + top / 10.0) / 2);
    std::vector<QPointF> points =
        EllipsePoints(centre, a, b, dAngle, 0, 2 * std::numbers::pi, kEllipseVertices);
    points.pop_back(); // the closing point is the first one
    CObjectData d = Object(EObjType::Polyline, std::move(points));
    d.bClosed = true;
    d.dAngle = dAngle * kDegrees;
    Add(m_pDoc, d);
}

void CDrawGODraxon::Rect(int left, int top, int right, int bottom, std::uint32_t, bool)
{
    if (!CanDraw())
        return;
    const double x = std::min(left, right) / 10.0;
    const double y = std::min(-top, -bottom) / 10.0;
    const double w = std::abs(right - left) / 10.0;
    const double h = std::abs(bottom - top) / 10.0;
    CObjectData d = Object(EObjType::Polyline, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
    d.bClosed = true;
    Add(m_pDoc, d);
}

void CDrawGODraxon::Arc(int left, int top, int right, int bottom, int bx, int by, int ex, int ey,
                        std::uint32_t, double dAngle)
{
    if (!CanDraw())
        return;
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    const int rx = (right - left) / 2;
    const int ry = (bottom - top) / 2;
    const QPointF centre((left + rx) / 10.0, -(top + ry) / 10.0);
    const auto angleOf = [&centre](double x, double y) {
        const double dx = x - centre.x(), dy = y - centre.y();
        const double d = std::hypot(dx, dy);
        if (d == 0)
            return 0.0;
        const double a = std::acos(dx / d);
        return dy / d < 0 ? 2 * std::numbers::pi - a : a;
    };
    const double t1 = angleOf(bx / 10.0, -by / 10.0);
    double t2 = angleOf(ex / 10.0, -ey / 10.0);
    if (t2 <= t1)
        t2 += 2 * std::numbers::pi;
    CObjectData d = Object(EObjType::Polyline, EllipsePoints(centre, rx / 10.0, ry / 10.0, dAngle,
                                                             t1, t2, kEllipseVertices));
    d.dAngle = dAngle * kDegrees;
    Add(m_pDoc, d);
}

void CDrawGODraxon::Text(int left, int top, int right, int bottom, std::uint32_t nColour,
                         int nFontHeight, const QString& sText)
{
    if (!CanDraw())
        return;
    // The text stands on the lower left corner of its rectangle.
    CObjectData d =
        Object(EObjType::Text, {{std::min(left, right) / 10.0, std::min(-top, -bottom) / 10.0}});
    d.sText = sText;
    d.dHeight = std::max(nFontHeight, 0) / 10.0;
    d.style.nColour = ArgbOf(nColour);
    Add(m_pDoc, d);
}

void CDrawGODraxon::Fill(int x, int y, std::uint32_t nColour, std::int32_t nKind)
{
    if (!CanDraw())
        return;
    const std::optional<QPolygonF> outline =
        FindOutlineAround(*m_pDoc, QPointF(ConvertX(x), ConvertY(y)));
    if (!outline)
        throw CVXError(errHostPointer, QStringLiteral("Не найден замкнутый контур вокруг точки"));
    CObjectData d = Object(EObjType::Hatch, std::vector<QPointF>(outline->begin(), outline->end()));
    d.style.nColour = ArgbOf(nColour);
    d.props[kHatchSolid] = nKind == 15 ? 1 : 0;
    d.props[kHatchStyle] = nKind == 15 ? 0 : nKind;
    Add(m_pDoc, d);
}
