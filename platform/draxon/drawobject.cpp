#include "platform/draxon/drawobject.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/document.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace Draxon {

namespace {

bool IsFinitePoint(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

std::size_t RequiredPoints(EObjType eType)
{
    switch (eType) {
    case EObjType::Segment:
    case EObjType::PositionLeader:
        return 2;
    case EObjType::Arc:
        return 3;
    case EObjType::Polyline:
        return 2; // at least
    case EObjType::Hatch:
        return 3; // at least, or one centre with a radius
    default:
        return 1;
    }
}

// Angle of p seen from the centre, degrees in [0, 360).
double AngleOf(const QPointF& centre, const QPointF& p)
{
    double d = std::atan2(p.y() - centre.y(), p.x() - centre.x()) * 180.0 / std::numbers::pi;
    return d < 0 ? d + 360.0 : d;
}

QRectF BoxOfPoints(const std::vector<QPointF>& points)
{
    double x1 = points.front().x(), x2 = x1, y1 = points.front().y(), y2 = y1;
    for (const QPointF& p : points) {
        x1 = std::min(x1, p.x());
        x2 = std::max(x2, p.x());
        y1 = std::min(y1, p.y());
        y2 = std::max(y2, p.y());
    }
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

} // namespace

void ValidateObjectData(const CObjectData& data)
{
    if (!IsKnownObjType(static_cast<std::int32_t>(data.eType)))
        throw CVXError(errHostArgument, QStringLiteral("Неизвестный тип графического объекта: %1")
                                            .arg(static_cast<int>(data.eType)));
    const std::size_t nNeed = RequiredPoints(data.eType);
    const bool bVariable = data.eType == EObjType::Polyline || data.eType == EObjType::Hatch;
    const bool bCircleHatch = IsCircleHatch(data);
    if (!bCircleHatch && (bVariable ? data.points.size() < nNeed : data.points.size() != nNeed))
        throw CVXError(errHostArgument,
                       QStringLiteral("Неверное число точек объекта: %1").arg(data.points.size()));
    for (const QPointF& p : data.points)
        if (!IsFinitePoint(p))
            throw CVXError(errHostArgument, QStringLiteral("Недопустимые координаты объекта"));
    if (!std::isfinite(data.dRadius) || !std::isfinite(data.dAngle) ||
        !std::isfinite(data.dHeight) || data.dHeight < 0)
        throw CVXError(errHostArgument, QStringLiteral("Недопустимые параметры объекта"));
    if ((data.eType == EObjType::Circle || bCircleHatch) && !(data.dRadius > 0))
        throw CVXError(errHostArgument, QStringLiteral("Радиус окружности должен быть больше 0"));
    if (data.eType == EObjType::Table)
        data.table.Validate();
    else if (!data.table.IsEmpty())
        throw CVXError(errHostArgument, QStringLiteral("Таблица у объекта другого типа"));
    if (data.eType == EObjType::Arc) {
        const double r1 = QLineF(data.points[0], data.points[1]).length();
        const double r2 = QLineF(data.points[0], data.points[2]).length();
        if (!(r1 > 0) || std::abs(r1 - r2) > 1e-6 * std::max(1.0, r1))
            throw CVXError(errHostArgument,
                           QStringLiteral("Концы дуги не лежат на одной окружности"));
    }
}

CDrawObject::CDrawObject(CDocument* pDocument, std::uint32_t nReference, CObjectData data,
                         CDrawObject* pParent)
    : m_pDocument(pDocument), m_nReference(nReference), m_data(std::move(data)), m_pParent(pParent)
{
}

void CDrawObject::SetData(const CObjectData& data)
{
    if (!m_bExists)
        throw CVXError(errHostState, QStringLiteral("Объект удалён"));
    CObjectData copy = data;
    copy.eType = m_data.eType;
    if (m_pParent)
        copy.nView = m_pParent->m_data.nView;
    // Fitting only grows cells: a table stored unchanged is fitted already.
    if (copy.eType == EObjType::Table && !(copy.table == m_data.table))
        copy.table.FitToText();
    ValidateObjectData(copy);
    const QRectF before = BoundingBox();
    m_data = std::move(copy);
    for (auto& pChild : m_children)
        pChild->m_data.nView = m_data.nView;
    m_pDocument->GeometryChanged(this);
    m_pDocument->ReportRedraw(before);
    m_pDocument->ReportRedraw(BoundingBox());
}

IDocument* CDrawObject::Document()
{
    return m_pDocument;
}

std::vector<IDrawingObject*> CDrawObject::Children()
{
    std::vector<IDrawingObject*> result;
    result.reserve(m_children.size());
    for (auto& pChild : m_children)
        result.push_back(pChild.get());
    return result;
}

QTransform CDrawObject::Placement() const
{
    QTransform t;
    if (m_data.eType == EObjType::Macro || m_data.eType == EObjType::Group) {
        t.translate(m_data.points[0].x(), m_data.points[0].y());
        t.rotate(m_data.dAngle);
    }
    return t;
}

QTransform CDrawObject::ToSheet() const
{
    QTransform t;
    for (const CDrawObject* p = m_pParent; p; p = p->m_pParent)
        t = t * p->Placement();
    return t * m_pDocument->ViewTransform(m_data.nView);
}

double DistanceToBox(const QPointF& point, const QRectF& box)
{
    const double dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
    const double dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
    return std::hypot(dx, dy);
}

QRectF EncloseBoxes(const QRectF& a, const QRectF& b)
{
    return QRectF(QPointF(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                  QPointF(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

QRectF CDrawObject::LocalBox() const
{
    const CObjectData& d = m_data;
    if (IsCircleHatch(d))
        return QRectF(d.points[0].x() - d.dRadius, d.points[0].y() - d.dRadius, 2 * d.dRadius,
                      2 * d.dRadius);
    switch (d.eType) {
    case EObjType::Circle:
        return QRectF(d.points[0].x() - d.dRadius, d.points[0].y() - d.dRadius, 2 * d.dRadius,
                      2 * d.dRadius);
    case EObjType::Arc: {
        const QPointF c = d.points[0];
        const double r = QLineF(c, d.points[1]).length();
        std::vector<QPointF> pts{d.points[1], d.points[2]};
        const double a1 = AngleOf(c, d.points[1]);
        double a2 = AngleOf(c, d.points[2]);
        if (a2 <= a1)
            a2 += 360.0;
        for (int k = 0; k <= 8; ++k) {
            const double q = 90.0 * k;
            if (q > a1 && q < a2) {
                const double rad = q * std::numbers::pi / 180.0;
                pts.emplace_back(c.x() + r * std::cos(rad), c.y() + r * std::sin(rad));
            }
        }
        return BoxOfPoints(pts);
    }
    case EObjType::Text: {
        // The text's box: 0.7 of the height per character, rotated with the text.
        const double w = 0.7 * d.dHeight * d.sText.size();
        QTransform t;
        t.translate(d.points[0].x(), d.points[0].y());
        t.rotate(d.dAngle);
        return t.mapRect(QRectF(0, 0, w, d.dHeight));
    }
    case EObjType::Table:
        return QRectF(d.points[0].x(), d.points[0].y() - d.table.TotalHeight(),
                      d.table.TotalWidth(), d.table.TotalHeight());
    case EObjType::Macro:
    case EObjType::Group: {
        std::optional<QRectF> box;
        const QTransform t = Placement();
        for (const auto& pChild : m_children)
            if (pChild->m_bExists) {
                const QRectF child = t.mapRect(pChild->LocalBox());
                box = box ? EncloseBoxes(*box, child) : child;
            }
        return box.value_or(QRectF(d.points[0], QSizeF(0, 0)));
    }
    default:
        return BoxOfPoints(d.points);
    }
}

QRectF CDrawObject::BoundingBox() const
{
    QTransform t;
    for (const CDrawObject* p = m_pParent; p; p = p->m_pParent)
        t = t * p->Placement();
    return (t * m_pDocument->ViewTransform(m_data.nView)).mapRect(LocalBox());
}

void CDrawObject::Update()
{
    if (!m_bExists)
        return;
    m_pDocument->SetModified(true);
    m_pDocument->GeometryChanged(this);
    m_pDocument->ReportRedraw(BoundingBox());
}

void CDrawObject::SetParentObject(CDrawObject* pParent, std::int32_t nView)
{
    m_pParent = pParent;
    m_data.nView = nView;
    for (const auto& pChild : m_children)
        pChild->SetParentObject(this, nView);
}

bool CDrawObject::Delete()
{
    if (!m_bExists)
        return false;
    return m_pDocument->DeleteObject(this);
}

} // namespace Draxon
