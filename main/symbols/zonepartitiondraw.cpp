// Drawing of a zone partition and the edits of its drawing by its hot points.

#include "main/entry/host/hostobjects.h"
#include "main/symbols/layoutmacro.h"
#include "main/symbols/zonepartition.h"
#include "main/symbols/zpaxis.h"
#include "platform/draxon/idocument.h"

#include <cmath>

using namespace Draxon;

namespace {

constexpr std::int32_t kFrameStyle = 2;
constexpr std::int32_t kAxisStyle = 3;
constexpr std::int32_t kGridStyle = 4;
// Width of the margin strips, and how far axis lines stick out of the rectangle.
constexpr double kStrip = 5.0;
// Distance of a designation from its line.
constexpr double kGap = 1.0;
// Drawn objects are found by their coordinates within this tolerance (strictly below).
constexpr double kTolerance = 0.0002;
constexpr std::int32_t kAlignCentre = 1;

bool Near(double a, double b)
{
    return std::abs(a - b) < kTolerance;
}

bool Near(const QPointF& p, const CDPoint& q)
{
    return Near(p.x(), q.x) && Near(p.y(), q.y);
}

// The drawing objects inside the host macro object, groups opened.
void CollectDrawn(IDrawingObject* pParent, std::vector<IDrawingObject*>& drawn)
{
    for (IDrawingObject* pChild : pParent->Children()) {
        if (pChild->Type() == EObjType::Group)
            CollectDrawn(pChild, drawn);
        else
            drawn.push_back(pChild);
    }
}

// Edits of drawn objects, gathered first and applied together, so that a moved object is never
// taken for another one that is still to be found at its new place.
class CDrawingEdit
{
public:
    explicit CDrawingEdit(std::uint32_t nReference)
    {
        if (IDrawingObject* pMacro = HostDrawingObject(nReference))
            CollectDrawn(pMacro, m_drawn);
    }

    void MoveSegment(const CDPoint& from, const CDPoint& to, double dx, double dy)
    {
        for (IDrawingObject* p : m_drawn)
            if (p->Type() == EObjType::Segment && Near(p->Data().points[0], from) &&
                Near(p->Data().points[1], to)) {
                Move(p, dx, dy);
                return;
            }
    }
    void MoveText(const CDPoint& at, double dx, double dy)
    {
        for (IDrawingObject* p : m_drawn)
            if (p->Type() == EObjType::Text && Near(p->Data().points[0], at)) {
                Move(p, dx, dy);
                return;
            }
    }
    // Every segment end on the vertical (horizontal) line goes to the new coordinate.
    void MoveSegmentEndsX(double x, double dNewX) { MoveEnds(x, dNewX, true); }
    void MoveSegmentEndsY(double y, double dNewY) { MoveEnds(y, dNewY, false); }

    void Apply()
    {
        for (auto& [pObject, data] : m_edits) {
            pObject->SetData(data);
            pObject->Update();
        }
    }

private:
    CObjectData& Edit(IDrawingObject* pObject)
    {
        for (auto& [p, data] : m_edits)
            if (p == pObject)
                return data;
        return m_edits.emplace_back(pObject, pObject->Data()).second;
    }
    void Move(IDrawingObject* pObject, double dx, double dy)
    {
        for (QPointF& p : Edit(pObject).points)
            p += QPointF(dx, dy);
    }
    void MoveEnds(double dOld, double dNew, bool bX)
    {
        for (IDrawingObject* p : m_drawn) {
            if (p->Type() != EObjType::Segment)
                continue;
            const auto& points = p->Data().points;
            for (std::size_t i = 0; i < points.size(); ++i)
                if (Near(bX ? points[i].x() : points[i].y(), dOld)) {
                    QPointF& end = Edit(p).points[i];
                    (bX ? end.rx() : end.ry()) = dNew;
                }
        }
    }

    std::vector<IDrawingObject*> m_drawn;
    std::vector<std::pair<IDrawingObject*, CObjectData>> m_edits;
};

} // namespace

std::uint32_t CZonePartition::Draw(IDocument* pDocument, bool bBind)
{
    return DrawLayoutMacro(*this, pDocument, bBind,
                           [&](std::uint32_t nGroup) { FillGroup(pDocument, nGroup); });
}

std::uint32_t CZonePartition::Redraw(IDocument* pDocument)
{
    return RedrawLayoutMacro(*this, pDocument,
                             [&](std::uint32_t nGroup) { FillGroup(pDocument, nGroup); });
}

void CZonePartition::SyncFromHost(IDocument* /*pDocument*/, std::uint32_t nReference)
{
    ReadHostPlacement(nReference == 0xFFFFFFFFu ? GetReference() : nReference);
}

void CZonePartition::UpdatePlacement(IDocument* pDocument, std::uint32_t nReference)
{
    SyncFromHost(pDocument, nReference);
}

void CZonePartition::FillGroup(IDocument* pDocument, std::uint32_t nGroup) const
{
    CFontSettings font;
    if (IDrawingObject* pGroup = pDocument->Object(nGroup))
        font.m_dHeight *= pDocument->ViewScale(pGroup->Data().nView);
    if (m_nMode == kAxesMode)
        DrawAxes(pDocument, nGroup, font);
    else
        DrawZones(pDocument, nGroup, font);
}

void CZonePartition::DrawZones(IDocument* pDocument, std::uint32_t nGroup,
                               const CFontSettings& font) const
{
    if (!m_bShowPartition)
        return;
    const double x0 = m_Origin.x, y0 = m_Origin.y, w = m_dWidth, h = m_dHeight;
    const auto segment = [&](double ax, double ay, double bx, double by, std::int32_t nStyle) {
        AddLayoutSegment(pDocument, nGroup, CDPoint(ax, ay), CDPoint(bx, by), nStyle);
    };
    segment(x0, y0, x0 + w, y0, kFrameStyle);
    segment(x0, y0, x0, y0 + kStrip, kFrameStyle);
    segment(x0, y0 + kStrip, x0 + w, y0 + kStrip, kFrameStyle);
    segment(x0 + w, y0, x0 + w, y0 + kStrip, kFrameStyle);
    segment(x0, y0, x0, y0 - h, kFrameStyle);
    segment(x0, y0, x0 - kStrip, y0, kFrameStyle);
    segment(x0 - kStrip, y0, x0 - kStrip, y0 - h, kFrameStyle);
    segment(x0, y0 - h, x0 - kStrip, y0 - h, kFrameStyle);
    for (const double x : m_columnBorders)
        segment(x0 + x, y0, x0 + x, y0 + kStrip, kFrameStyle);
    for (const double y : m_rowBorders)
        segment(x0, y0 - y, x0 - kStrip, y0 - y, kFrameStyle);

    const int nColumns = GetColumnBorderCount() + 1;
    const int nRows = GetRowBorderCount() + 1;
    for (int c = 1; c <= nColumns; ++c)
        AddLayoutText(pDocument, nGroup, GetColumnLabel(c, 1),
                      CDPoint(x0 + (GetColumnBorder(c - 1) + GetColumnBorder(c)) / 2, y0 + kGap),
                      font, 0.0, kAlignCentre);
    for (int r = 1; r <= nRows; ++r)
        AddLayoutText(pDocument, nGroup, GetRowLabel(1, r),
                      CDPoint(x0 - kGap, y0 - (GetRowBorder(r - 1) + GetRowBorder(r)) / 2), font,
                      90.0, kAlignCentre);

    if (m_bShowZoneLines) {
        for (const double x : m_columnBorders)
            segment(x0 + x, y0, x0 + x, y0 - h, kGridStyle);
        segment(x0 + w, y0, x0 + w, y0 - h, kGridStyle);
        for (const double y : m_rowBorders)
            segment(x0, y0 - y, x0 + w, y0 - y, kGridStyle);
        segment(x0, y0 - h, x0 + w, y0 - h, kGridStyle);
    }
    if (m_bShowZoneNames)
        for (int c = 1; c <= nColumns; ++c)
            for (int r = 1; r <= nRows; ++r)
                AddLayoutText(pDocument, nGroup, GetRowLabel(c, r) + GetColumnLabel(c, r),
                              CDPoint(x0 + GetColumnBorder(c - 1) + kGap,
                                      y0 - GetRowBorder(r - 1) - kGap - 3.5),
                              font);
}

void CZonePartition::DrawAxes(IDocument* pDocument, std::uint32_t nGroup,
                              const CFontSettings& font) const
{
    if (!m_bShowPartition)
        return;
    const double x0 = m_Origin.x, y0 = m_Origin.y, w = m_dWidth, h = m_dHeight;
    for (const double x : m_columnBorders)
        AddLayoutSegment(pDocument, nGroup, CDPoint(x0 + x, y0 + kStrip),
                         CDPoint(x0 + x, y0 - kStrip - h), kAxisStyle);
    for (const double y : m_rowBorders)
        AddLayoutSegment(pDocument, nGroup, CDPoint(x0 - kStrip, y0 - y),
                         CDPoint(x0 + kStrip + w, y0 - y), kAxisStyle);
    if (m_bDesignateColumns && m_bDesignateRows) {
        for (int c = 1; c <= GetColumnBorderCount(); ++c)
            AddLayoutText(pDocument, nGroup, GetColumnLabel(c, 1),
                          CDPoint(x0 + GetColumnBorder(c) + kGap, y0 + kGap), font);
        for (int r = 1; r <= GetRowBorderCount(); ++r)
            AddLayoutText(pDocument, nGroup, GetRowLabel(1, r),
                          CDPoint(x0 - kStrip, y0 - GetRowBorder(r) + kGap), font);
    }
    if (m_bShowZoneNames)
        for (int c = 1; c <= GetColumnBorderCount(); ++c)
            for (int r = 1; r <= GetRowBorderCount(); ++r)
                AddLayoutText(pDocument, nGroup, GetRowLabel(c, r) + GetColumnLabel(c, r),
                              CDPoint(x0 + GetColumnBorder(c) + kGap, y0 - GetRowBorder(r) + kGap),
                              font);
}

int CZonePartition::GetHotPoint(int nIndex, double& x, double& y, QString& sText) const
{
    const int nx = GetColumnBorderCount();
    const int ny = GetRowBorderCount();
    CDPoint at;
    if (nIndex == 0)
        at = m_Origin;
    else if (nIndex <= nx)
        at = CDPoint(m_Origin.x + GetColumnBorder(nIndex), m_Origin.y + kStrip);
    else if (nIndex <= nx + ny)
        at = CDPoint(m_Origin.x - kStrip, m_Origin.y - GetRowBorder(nIndex - nx));
    else if (nIndex == nx + ny + 1)
        at = CDPoint(m_Origin.x + m_dWidth, m_Origin.y - m_dHeight);
    else
        return 0;
    x = at.x;
    y = at.y;
    sText = nIndex == 0 ? QStringLiteral("0") : QString();
    return 1;
}

int CZonePartition::GetHotPointHint(int nIndex, QString& sText) const
{
    const int nx = GetColumnBorderCount();
    const int ny = GetRowBorderCount();
    CDPoint reference = ToSheet(m_Origin);
    if (m_pAxis)
        reference = reference - m_pAxis->ToSheet(m_pAxis->GetOrigin());
    if (nIndex < 0 || nIndex > nx + ny + 1)
        return 0;
    if (nIndex == 0)
        sText = QString::asprintf("x:%.3f,y:%.3f", reference.x, reference.y);
    else if (nIndex <= nx)
        sText = QString::asprintf("x:%.3f", reference.x + GetColumnBorder(nIndex));
    else if (nIndex <= nx + ny)
        sText = QString::asprintf("y:%.3f", reference.y - GetRowBorder(nIndex - nx));
    else
        sText = QString::asprintf("x:%.3f,y:%.3f", reference.x + m_dWidth, reference.y - m_dHeight);
    return 1;
}

int CZonePartition::SetHotPoint(IDocument* pDocument, int nIndex, const CDPoint& point)
{
    const int nx = GetColumnBorderCount();
    const int ny = GetRowBorderCount();
    const double x0 = m_Origin.x, y0 = m_Origin.y;
    if (nIndex == 0) {
        m_Origin = point;
        Redraw(pDocument);
        return 1;
    }
    if (nIndex >= 1 && nIndex <= nx) {
        const double x = point.x - x0;
        if (!(GetColumnBorder(nIndex - 1) < x && x < GetColumnBorder(nIndex + 1)))
            return 0;
        ShiftColumnBorder(nIndex, point.x);
        return SetColumnBorder(nIndex, x);
    }
    if (nIndex > nx && nIndex <= nx + ny) {
        const int j = nIndex - nx;
        const double y = y0 - point.y;
        if (!(GetRowBorder(j - 1) < y && y < GetRowBorder(j + 1)))
            return 0;
        ShiftRowBorder(j, point.y);
        return SetRowBorder(j, y);
    }
    if (nIndex != nx + ny + 1)
        return 0;
    if (point.x < x0 || point.y > y0 || (nx > 0 && point.x < x0 + GetColumnBorder(nx)) ||
        (ny > 0 && point.y > y0 - GetRowBorder(ny)))
        return 0;
    ShiftRightEdge(point.x);
    ShiftBottomEdge(point.y);
    m_dWidth = point.x - x0;
    m_dHeight = y0 - point.y;
    return 1;
}

void CZonePartition::ShiftColumnBorder(int i, double dNewX)
{
    const double x0 = m_Origin.x, y0 = m_Origin.y, h = m_dHeight;
    const double x = GetColumnBorder(i);
    const double d = dNewX - (x0 + x);
    CDrawingEdit edit(GetReference());
    if (m_nMode == kZonesMode) {
        edit.MoveSegment(CDPoint(x0 + x, y0), CDPoint(x0 + x, y0 + kStrip), d, 0);
        edit.MoveText(CDPoint(x0 + (GetColumnBorder(i - 1) + x) / 2, y0 + kGap), d / 2, 0);
        edit.MoveText(CDPoint(x0 + (x + GetColumnBorder(i + 1)) / 2, y0 + kGap), d / 2, 0);
        if (m_bShowZoneLines)
            edit.MoveSegment(CDPoint(x0 + x, y0), CDPoint(x0 + x, y0 - h), d, 0);
        if (m_bShowZoneNames)
            for (int r = 1; r <= GetRowBorderCount() + 1; ++r)
                edit.MoveText(CDPoint(x0 + x + kGap, y0 - GetRowBorder(r - 1) - kGap - 3.5), d, 0);
    } else {
        if (m_bDesignateColumns && m_bDesignateRows)
            edit.MoveText(CDPoint(x0 + x + kGap, y0 + kGap), d, 0);
        edit.MoveSegment(CDPoint(x0 + x, y0 + kStrip), CDPoint(x0 + x, y0 - kStrip - h), d, 0);
        if (m_bShowZoneNames)
            for (const double y : m_rowBorders)
                edit.MoveText(CDPoint(x0 + x + kGap, y0 - y + kGap), d, 0);
    }
    edit.Apply();
}

void CZonePartition::ShiftRowBorder(int j, double dNewY)
{
    const double x0 = m_Origin.x, y0 = m_Origin.y, w = m_dWidth;
    const double y = GetRowBorder(j);
    const double d = dNewY - (y0 - y);
    CDrawingEdit edit(GetReference());
    if (m_nMode == kZonesMode) {
        edit.MoveSegment(CDPoint(x0, y0 - y), CDPoint(x0 - kStrip, y0 - y), 0, d);
        edit.MoveText(CDPoint(x0 - kGap, y0 - (GetRowBorder(j - 1) + y) / 2), 0, d / 2);
        edit.MoveText(CDPoint(x0 - kGap, y0 - (y + GetRowBorder(j + 1)) / 2), 0, d / 2);
        if (m_bShowZoneLines)
            edit.MoveSegment(CDPoint(x0, y0 - y), CDPoint(x0 + w, y0 - y), 0, d);
        if (m_bShowZoneNames)
            for (int c = 1; c <= GetColumnBorderCount() + 1; ++c)
                edit.MoveText(CDPoint(x0 + GetColumnBorder(c - 1) + kGap, y0 - y - kGap - 3.5), 0,
                              d);
    } else {
        if (m_bDesignateColumns && m_bDesignateRows)
            edit.MoveText(CDPoint(x0 - kStrip, y0 - y + kGap), 0, d);
        edit.MoveSegment(CDPoint(x0 - kStrip, y0 - y), CDPoint(x0 + kStrip + w, y0 - y), 0, d);
        if (m_bShowZoneNames)
            for (const double x : m_columnBorders)
                edit.MoveText(CDPoint(x0 + x + kGap, y0 - y + kGap), 0, d);
    }
    edit.Apply();
}

void CZonePartition::ShiftRightEdge(double dNewX)
{
    const double x0 = m_Origin.x, y0 = m_Origin.y, w = m_dWidth;
    const double d = dNewX - (x0 + w);
    if (std::abs(d) < kTolerance)
        return;
    CDrawingEdit edit(GetReference());
    if (m_nMode == kZonesMode) {
        const double p = GetColumnBorder(GetColumnBorderCount());
        edit.MoveText(CDPoint(x0 + (p + w) / 2, y0 + kGap), d / 2, 0);
        edit.MoveSegmentEndsX(x0 + w, dNewX);
    } else {
        edit.MoveSegmentEndsX(x0 + w + kStrip, dNewX + kStrip);
    }
    edit.Apply();
}

void CZonePartition::ShiftBottomEdge(double dNewY)
{
    const double x0 = m_Origin.x, y0 = m_Origin.y, h = m_dHeight;
    const double d = dNewY - (y0 - h);
    if (std::abs(d) < kTolerance)
        return;
    CDrawingEdit edit(GetReference());
    if (m_nMode == kZonesMode) {
        const double p = GetRowBorder(GetRowBorderCount());
        edit.MoveText(CDPoint(x0 - kGap, y0 - (p + h) / 2), 0, d / 2);
        edit.MoveSegmentEndsY(y0 - h, dNewY);
    } else {
        edit.MoveSegmentEndsY(y0 - h - kStrip, dNewY - kStrip);
    }
    edit.Apply();
}
