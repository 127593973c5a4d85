#include "main/symgraphics/draw/symboldrawing.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/symgraphics/colorfillobject.h"
#include "main/symgraphics/polylineobject.h"
#include "main/symgraphics/primitives.h"
#include "main/symgraphics/textfields.h"
#include "platform/core/vxerror.h"

#include <cmath>
#include <map>
#include <numbers>

using namespace Draxon;

namespace {

// Curves the host cannot draw are drawn as polylines of this many segments.
constexpr int kCurveSegments = 48;

QPointF ToHost(const CDPoint& p, std::int32_t nCode, const CDPoint& base)
{
    const CDPoint t = CDPoint::TransformByOrientation(p, nCode, CDPoint(), false, 0) + base;
    return QPointF(t.x, t.y);
}

CDPoint OnEllipse(const COneTypeObject& o, double dDegrees)
{
    const double a = o.m_values[0], b = o.m_values[1];
    const double rot = o.m_values[2] * std::numbers::pi / 180.0;
    const double t = dDegrees * std::numbers::pi / 180.0;
    const double x = a * std::cos(t), y = b * std::sin(t);
    return o.m_points[0] +
           CDPoint(x * std::cos(rot) - y * std::sin(rot), x * std::sin(rot) + y * std::cos(rot));
}

std::vector<CDPoint> EllipsePoints(const COneTypeObject& o, double dFrom, double dTo)
{
    std::vector<CDPoint> points;
    for (int i = 0; i <= kCurveSegments; ++i)
        points.push_back(OnEllipse(o, dFrom + (dTo - dFrom) * i / kCurveSegments));
    return points;
}

std::vector<CDPoint> RegularPolygon(const COneTypeObject& o)
{
    const int n = std::max(3, static_cast<int>(o.m_values[1]));
    std::vector<CDPoint> points;
    for (int i = 0; i < n; ++i) {
        const double a = (o.m_values[2] + 360.0 * i / n) * std::numbers::pi / 180.0;
        points.push_back(o.m_points[0] +
                         CDPoint(o.m_values[0] * std::cos(a), o.m_values[0] * std::sin(a)));
    }
    return points;
}

void SetTextStyle(CObjectData& d, const CFontSettings& font)
{
    d.sFont = font.m_sFontName;
    d.dHeight = font.m_dHeight;
    d.dNarrowing = font.m_dNarrowing;
    d.bBold = font.m_bBold;
    d.bItalic = font.m_bItalic;
    d.bUnderline = font.m_bUnderline;
    d.style.nColour = 0xFF000000u | static_cast<std::uint32_t>(font.m_nColor);
}

bool CarriesField(const CTextObject& text)
{
    for (const CTextLine& line : text.m_lines)
        for (const CTextItem& item : line)
            if (!item.sFieldName.isEmpty())
                return true;
    return false;
}

// The host objects of one primitive: their data, in sheet coordinates.
std::vector<CObjectData> HostData(const COneTypeObject& o, std::int32_t nCode, const CDPoint& base)
{
    auto make = [&](EObjType eType, const std::vector<CDPoint>& points) {
        CObjectData d;
        d.eType = eType;
        d.style.nLineStyle = o.m_nStyle;
        if (o.m_nColour != 0)
            d.style.nColour = 0xFF000000u | o.m_nColour;
        for (const CDPoint& p : points)
            d.points.push_back(ToHost(p, nCode, base));
        return d;
    };
    auto polyline = [&](const std::vector<CDPoint>& points, bool bClosed) {
        CObjectData d = make(EObjType::Polyline, points);
        d.bClosed = bClosed;
        return d.points.size() >= 2 ? std::vector<CObjectData>{d} : std::vector<CObjectData>{};
    };
    const bool bMirror = nCode >= 8;
    switch (o.GetType()) {
    case GO_LINESEG:
        return {make(EObjType::Segment, o.m_points)};
    case GO_CIRCLE: {
        CObjectData d = make(EObjType::Circle, o.m_points);
        d.dRadius = o.m_values[0];
        return d.dRadius > 0 ? std::vector<CObjectData>{d} : std::vector<CObjectData>{};
    }
    case GO_ARC: {
        const double r = o.m_values[0];
        auto at = [&](double deg) {
            const double a = deg * std::numbers::pi / 180.0;
            return o.m_points[0] + CDPoint(r * std::cos(a), r * std::sin(a));
        };
        const CDPoint start = at(o.m_values[1]), end = at(o.m_values[2]);
        // Mirroring turns the arc's direction.
        return {make(EObjType::Arc, {o.m_points[0], bMirror ? end : start, bMirror ? start : end})};
    }
    case GO_TEXT: {
        const auto& t = static_cast<const CTextObject&>(o);
        CObjectData d = make(EObjType::Text, o.m_points);
        SetTextStyle(d, t.m_font);
        d.sText = t.FullText();
        d.dAngle = t.GetAngle(static_cast<std::size_t>(nCode));
        d.nAlign = t.GetAlign(static_cast<std::size_t>(nCode));
        return d.sText.isEmpty() ? std::vector<CObjectData>{} : std::vector<CObjectData>{d};
    }
    case GO_POINT:
        return {make(EObjType::Point, o.m_points)};
    case GO_HATCH: {
        CObjectData d = make(EObjType::Hatch, o.m_points);
        d.dAngle = o.m_values[0];
        d.dHeight = o.m_values[1];
        return d.points.size() >= 3 ? std::vector<CObjectData>{d} : std::vector<CObjectData>{};
    }
    case GO_POLYLINE:
        return polyline(o.m_points, static_cast<const CPolylineObject&>(o).IsClosed());
    case GO_RECTANGLE:
        return polyline(static_cast<const CRectangleObject&>(o).Corners(), true);
    case GO_ELLIPSE:
        return polyline(EllipsePoints(o, 0, 360), true);
    case GO_ELLIPSEARC:
        return polyline(EllipsePoints(o, o.m_values[3], o.m_values[4]), false);
    case GO_REGULARPOLYGON:
        return polyline(RegularPolygon(o), true);
    case GO_CENTREMARKER: {
        const double s = o.m_values[0] / 2;
        const CDPoint& c = o.m_points[0];
        return {make(EObjType::Segment, {c - CDPoint(s, 0), c + CDPoint(s, 0)}),
                make(EObjType::Segment, {c - CDPoint(0, s), c + CDPoint(0, s)})};
    }
    case GO_COLORFILL: {
        std::vector<CDPoint> border;
        for (const auto& pContour : static_cast<const CColorFillObject&>(o).m_contours)
            border.insert(border.end(), pContour->m_points.begin(), pContour->m_points.end());
        CObjectData d = make(EObjType::Hatch, border);
        d.dHeight = 0.5;
        return d.points.size() >= 3 ? std::vector<CObjectData>{d} : std::vector<CObjectData>{};
    }
    default: // Bezier curves, splines and dimensions through their points
        return polyline(o.m_points, o.GetType() == GO_NURBS_CLOSED);
    }
}

void Tag(std::uint32_t nReference, const CPointPairRecord& request, std::uint32_t nNumber)
{
    if (request.nObjectId != 0 || request.bTagAlways)
        SetLibraryAttribute(nReference, kGraphicsAttributeKey,
                            static_cast<std::int32_t>(request.nObjectId), nNumber, false);
}

IDrawingObject* Container(IDocument* pDocument, std::uint32_t nReference)
{
    return nReference != 0 ? pDocument->Object(nReference) : nullptr;
}

// Drawn texts closer than this to a field's place stand there.
constexpr double kSamePlace = 1e-6;

CDPoint FieldPosition(const CTextFieldDef& field, const CPointPairRecord& request)
{
    const auto nCode = static_cast<std::size_t>(std::clamp(request.nOrientation, 0, 15));
    CDPoint position = field.placements[nCode].position;
    for (const auto& [sName, point] : request.textPoints)
        if (sName == field.sName)
            position = point;
    return CDPoint::TransformByOrientation(position, request.nOrientation, CDPoint(), false, 0) +
           request.basePoint + request.textOffset;
}

void CollectTexts(IDrawingObject* pObject, std::vector<IDrawingObject*>& texts)
{
    for (IDrawingObject* pChild : pObject->Children()) {
        if (pChild->Type() == EObjType::Text)
            texts.push_back(pChild);
        else if (pChild->Type() == EObjType::Group)
            CollectTexts(pChild, texts);
    }
}

} // namespace

std::uint32_t DrawTextFieldValue(IDocument* pDocument, const CTextFieldValuePoint& value,
                                 double dAngle, std::int32_t nAlign, std::uint32_t nParent)
{
    if (!pDocument)
        throw CVXError(errHostPointer, QStringLiteral("Нет документа"));
    if (value.GetText().isEmpty() || !value.IsVisible())
        return 0;
    CObjectData d;
    d.eType = EObjType::Text;
    d.points = {QPointF(value.GetPosition().x, value.GetPosition().y)};
    d.sText = value.GetText();
    d.dAngle = dAngle;
    SetTextStyle(d, value.GetStyle());
    if (nAlign > 0)
        d.nAlign = nAlign;
    return pDocument->AddObject(d, Container(pDocument, nParent))->Reference();
}

std::uint32_t DrawTextFieldInGroup(IDocument* pDocument, std::uint32_t nExisting,
                                   const CTextFieldValuePoint& value, double dAngle,
                                   std::int32_t nAlign)
{
    if (!value.IsChanged())
        return 0;
    DeleteDrawingObject(nExisting);
    return DrawTextFieldValue(pDocument, value, dAngle, nAlign);
}

void DeleteDrawingObject(std::uint32_t nReference)
{
    if (nReference == 0)
        return;
    if (IDrawingObject* pObject = HostDrawingObject(nReference))
        pObject->Delete();
}

std::uint32_t DrawGraphicObject(COneTypeObject& object, IDocument* pDocument,
                                IDrawingObject* pParent, std::int32_t nOrientation,
                                const CDPoint& base)
{
    object.m_nReference = 0;
    for (const CObjectData& d : HostData(object, nOrientation, base)) {
        const std::uint32_t nRef = pDocument->AddObject(d, pParent)->Reference();
        if (object.m_nReference == 0)
            object.m_nReference = nRef;
    }
    return object.m_nReference;
}

void DrawParserObjects(const std::vector<std::unique_ptr<COneTypeObject>>& objects,
                       IDocument* pDocument, IDrawingObject* pParent, std::int32_t nOrientation,
                       const CDPoint& base)
{
    for (const auto& pObject : objects)
        DrawGraphicObject(*pObject, pDocument, pParent, nOrientation, base);
}

std::uint32_t DrawTextField(const CTextFieldDef& field, IDocument* pDocument,
                            CPointPairRecord& request, IDrawingObject* pParent)
{
    const auto nCode = static_cast<std::size_t>(std::clamp(request.nOrientation, 0, 15));
    // A field without a value shows the description's own text.
    const bool bValued = request.pValues && request.pValues->contains(field.sName);
    CTextFieldValuePoint value(
        bValued ? ComposeFieldText(*request.pValues, field.sName) : field.sText, true);
    if (request.font)
        value.SetStyle(*request.font);
    value.SetPosition(FieldPosition(field, request));
    if (IDrawingObject* pOld = Container(pDocument, request.nExisting)) {
        // The new text goes where the old one was.
        pParent = pOld->Parent();
        pOld->Delete();
    }
    const std::uint32_t nRef =
        DrawTextFieldValue(pDocument, value, field.placements[nCode].dAngle,
                           field.placements[nCode].nAlign, pParent ? pParent->Reference() : 0);
    if (request.pValues) {
        auto [first, last] = request.pValues->equal_range(field.sName);
        for (auto it = first; it != last; ++it)
            it->second->ClearChanged();
    }
    if (nRef == 0)
        return 0;
    request.dTextHeight = std::max(request.dTextHeight, value.GetStyle().m_dHeight);
    Tag(nRef, request, field.nNumber);
    return nRef;
}

std::vector<IDrawingObject*> FindFieldTexts(IDrawingObject* pObject, const CObjectParserDB& parser,
                                            const CPointPairRecord& request)
{
    std::vector<IDrawingObject*> texts;
    CollectTexts(pObject, texts);
    std::map<std::uint32_t, std::vector<IDrawingObject*>> byNumber;
    for (IDrawingObject* pText : texts)
        if (!pText->Data().points.empty())
            byNumber[FindAttributeValue(pText->Reference(), kGraphicsAttributeKey,
                                        static_cast<std::int32_t>(request.nObjectId))]
                .push_back(pText);
    const auto& fields = parser.TextFields();
    std::vector<IDrawingObject*> found(fields.size(), nullptr);
    auto claim = [&](std::size_t i, std::vector<IDrawingObject*>& candidates, auto&& accept) {
        const auto it = std::find_if(candidates.begin(), candidates.end(), accept);
        if (it == candidates.end())
            return;
        found[i] = *it;
        candidates.erase(it);
    };
    // Fields of one number (all plain fields share 0) are told apart by where they stand;
    // a text the user moved goes to the first of its number's fields left over.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const CDPoint at = FieldPosition(fields[i], request);
        claim(i, byNumber[fields[i].nNumber], [&](IDrawingObject* pText) {
            const QPointF p = pText->Data().points.front();
            return std::abs(p.x() - at.x) < kSamePlace && std::abs(p.y() - at.y) < kSamePlace;
        });
    }
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!found[i])
            claim(i, byNumber[fields[i].nNumber], [](IDrawingObject*) { return true; });
    return found;
}

void DrawParser(CObjectParserDB& parser, IDocument* pDocument, CPointPairRecord& request)
{
    if (!pDocument)
        throw CVXError(errHostPointer, QStringLiteral("Нет документа"));
    IDrawingObject* pParent = nullptr;
    if (request.bMakeMacro) {
        CObjectData macro;
        macro.eType = EObjType::Macro;
        macro.points = {QPointF(0, 0)};
        macro.sText = QStringLiteral("1");
        macro.props[0] = request.nMacroType;
        pParent = pDocument->AddObject(macro);
        request.nMacro = pParent->Reference();
    }
    if (request.bMakeGroup) {
        CObjectData group;
        group.eType = EObjType::Group;
        group.points = {QPointF(0, 0)};
        IDrawingObject* pGroup = pDocument->AddObject(group, pParent);
        request.nGroup = pGroup->Reference();
    }
    if (request.bAddToGroup && request.nGroup != 0)
        pParent = pDocument->Object(request.nGroup);

    std::vector<std::uint32_t> drawn;
    if (request.bDrawGraphics)
        for (const auto& pObject : parser.Objects()) {
            if (pObject->m_bHidden)
                continue;
            if (pObject->GetType() == GO_TEXT &&
                CarriesField(static_cast<const CTextObject&>(*pObject)))
                continue; // the field pass shows it with its value
            pObject->m_nReference = 0;
            for (const CObjectData& d :
                 HostData(*pObject, request.nOrientation, request.basePoint)) {
                const std::uint32_t nRef = pDocument->AddObject(d, pParent)->Reference();
                if (pObject->m_nReference == 0)
                    pObject->m_nReference = nRef;
                Tag(nRef, request, pObject->m_nId);
                drawn.push_back(nRef);
            }
        }
    if (request.bDrawTexts)
        for (const CTextFieldDef& field : parser.TextFields())
            if (const std::uint32_t nRef = DrawTextField(field, pDocument, request, pParent))
                drawn.push_back(nRef);
    if (request.bHighlight)
        for (std::uint32_t nRef : drawn)
            pDocument->Highlight(pDocument->Object(nRef), true);
}

std::uint32_t DrawOutline(CObjectParserE7& view, IDocument* pDocument, CPointPairRecord& request)
{
    if (!view.m_pZone || view.m_pZone->m_points.size() < 2)
        return 0;
    CObjectData d;
    d.eType = EObjType::Polyline;
    d.bClosed = true;
    for (const CDPoint& p : view.m_pZone->m_points)
        d.points.push_back(ToHost(p, request.nOrientation, request.basePoint));
    const std::uint32_t nRef =
        pDocument->AddObject(d, Container(pDocument, request.nGroup))->Reference();
    view.m_pZone->m_nReference = nRef;
    return nRef;
}

void RemoveZone(CObjectParserE7& view)
{
    if (view.m_pZone && view.m_pZone->m_nReference != 0)
        DeleteObjectAttributes(view.m_pZone->m_nReference);
    view.RemoveZone();
}

CTextLineItem ReadTextItem(const CStampItem& item)
{
    CTextLineItem copy;
    copy.sText = item.sText;
    copy.sFont = item.sFont;
    copy.dHeight = item.dHeight;
    copy.dNarrowing = item.dNarrowing;
    copy.nColour = item.nColour;
    copy.nStyle =
        static_cast<std::uint16_t>((item.bBold ? CTextLineItem::STYLE_BOLD : 0) |
                                   (item.bItalic ? CTextLineItem::STYLE_ITALIC : 0) |
                                   (item.bUnderline ? CTextLineItem::STYLE_UNDERLINE : 0));
    return copy;
}

CStampItem ToHostTextItem(const CTextLineItem& item)
{
    CStampItem copy;
    copy.sText = item.sText;
    copy.sFont = item.sFont;
    copy.dHeight = item.dHeight;
    copy.dNarrowing = item.dNarrowing;
    copy.nColour = item.nColour;
    copy.bBold = item.IsBold();
    copy.bItalic = item.IsItalic();
    copy.bUnderline = item.IsUnderline();
    return copy;
}

CTextLineStruct ReadTextLine(const CStampLine& line)
{
    CTextLineStruct snapshot;
    for (const CStampItem& item : line)
        snapshot.AddItem(ReadTextItem(item));
    return snapshot;
}
