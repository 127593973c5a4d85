#include "main/entry/host/libraryattributes.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "main/symgraphics/polylineobject.h"
#include "main/symgraphics/primitives.h"

#include <QLineF>

#include <array>
#include <cmath>
#include <numbers>

using namespace Draxon;

namespace {

// The order in which kinds are read, with the host type that draws each (none: not read).
struct SReadKind
{
    std::uint32_t nKind;
    std::optional<EObjType> eHostType;
};

constexpr std::array<SReadKind, 17> kReadOrder = {{
    {GO_LINESEG, EObjType::Segment},
    {GO_RECTANGLE, std::nullopt},
    {GO_CIRCLE, EObjType::Circle},
    {GO_ELLIPSE, std::nullopt},
    {GO_ARC, EObjType::Arc},
    {GO_TEXT, EObjType::Text},
    {GO_POLYLINE, EObjType::Polyline},
    {GO_REGULARPOLYGON, std::nullopt},
    {GO_HATCH, EObjType::Hatch},
    {GO_POINT, EObjType::Point},
    {GO_LDIM, std::nullopt},
    {GO_BEZIER, std::nullopt},
    {GO_NURBS, std::nullopt},
    {GO_CENTREMARKER, std::nullopt},
    {GO_NURBS_BYPOINTS, std::nullopt},
    {GO_NURBS_CLOSED, std::nullopt},
    {GO_COLORFILL, std::nullopt},
}};

CDPoint FromHost(const QPointF& p)
{
    return CDPoint(p.x(), p.y());
}

double AngleOf(const QPointF& centre, const QPointF& p)
{
    const double d = std::atan2(p.y() - centre.y(), p.x() - centre.x()) * 180.0 / std::numbers::pi;
    return d < 0 ? d + 360.0 : d;
}

// The primitive of a host object of a readable type.
std::unique_ptr<COneTypeObject> FromHostObject(CObjectParser& parser, std::uint32_t nKind,
                                               const IDrawingObject& object)
{
    const CObjectData& d = object.Data();
    auto p = CreateGraphicObject(&parser, nKind);
    p->m_nStyle = d.style.nLineStyle;
    p->m_nColour = d.style.nColour == 0xFF000000u ? 0 : (d.style.nColour & 0xFFFFFF);
    p->m_nReference = object.Reference();
    switch (nKind) {
    case GO_CIRCLE:
        p->m_points = {FromHost(d.points[0])};
        p->m_values = {d.dRadius};
        break;
    case GO_ARC:
        p->m_points = {FromHost(d.points[0])};
        p->m_values = {QLineF(d.points[0], d.points[1]).length(), AngleOf(d.points[0], d.points[1]),
                       AngleOf(d.points[0], d.points[2])};
        break;
    case GO_TEXT: {
        auto& t = static_cast<CTextObject&>(*p);
        t.SetAnchor(FromHost(d.points[0]));
        t.m_lines.clear();
        // A text read from a drawing names the field it shows by its own text.
        for (const QString& s : d.sText.split(QLatin1Char('\n')))
            t.m_lines.push_back({CTextItem{s, s, 0}});
        if (!d.sFont.isEmpty())
            t.m_font.m_sFontName = d.sFont;
        t.m_font.m_dHeight = d.dHeight;
        t.m_font.m_dNarrowing = d.dNarrowing;
        t.m_font.m_bBold = d.bBold;
        t.m_font.m_bItalic = d.bItalic;
        t.m_font.m_bUnderline = d.bUnderline;
        for (CTextPlacement& placement : t.m_placements)
            placement = CTextPlacement{t.GetAnchor(), d.dAngle, d.nAlign};
        break;
    }
    case GO_HATCH:
        for (const QPointF& q : d.points)
            p->m_points.push_back(FromHost(q));
        p->m_values = {d.dAngle, d.dHeight};
        break;
    case GO_POLYLINE:
        p->m_points.clear();
        for (const QPointF& q : d.points)
            p->m_points.push_back(FromHost(q));
        static_cast<CPolylineObject&>(*p).SetClosed(d.bClosed);
        break;
    default: // segments and points
        for (std::size_t i = 0; i < p->m_points.size(); ++i)
            p->m_points[i] = FromHost(d.points[i]);
        break;
    }
    return p;
}

} // namespace

std::int32_t ReadParserObjects(CObjectParser& parser, IDocument* pDocument)
{
    auto* pView = dynamic_cast<CObjectParserE7*>(&parser);
    const std::vector<IDrawingObject*> source =
        pView ? pDocument->Selection() : pDocument->Objects();
    std::int32_t nTexts = 0;
    for (const SReadKind& kind : kReadOrder) {
        if (!kind.eHostType)
            continue;
        for (IDrawingObject* pObject : source) {
            if (pObject->Type() != *kind.eHostType)
                continue;
            auto pPrimitive = FromHostObject(parser, kind.nKind, *pObject);
            COneTypeObject& added = *pPrimitive;
            parser.AddObject(std::move(pPrimitive));
            if (kind.nKind == GO_TEXT)
                ++nTexts;
            if (pView)
                SetLibraryAttribute(pObject->Reference(), kGraphicsAttributeKey,
                                    static_cast<std::int32_t>(pView->m_nView), added.m_nId, false);
        }
    }
    return nTexts;
}
