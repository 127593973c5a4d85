// The strip table in the host: its macro object with the grid, the jumpers, the connection-point
// objects, the designation text and the marking; following host moves; its two hot points.

#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/host/hostviews.h"
#include "main/entry/host/libraryattributes.h"
#include "main/items/apparatusmarking.h"
#include "main/lines/documentsetting.h"
#include "main/project/graphsheet.h"
#include "main/project/layers.h"
#include "main/project/projectcontainer.h"
#include "main/settings/fontsettings.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "main/terminals/clamp.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/ugoterminal.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/iapplication.h"

#include <cmath>
#include <map>

using namespace Draxon;

namespace {

constexpr std::int32_t kCellTextStyle = 15;
constexpr std::int32_t kDesignationTextStyle = 20;
constexpr std::int32_t kPointStyle = 1;
constexpr std::int32_t kBracketStyle = 1;
constexpr std::int32_t kJumperStyle = 2;
constexpr double kJumperMarkRadius = 1.0;
// A table drawn while another table draws (through the host's current object) leaves the
// designation text and the marking where they are.
int g_nDrawNesting = 0;

IDocument* ActiveDocument()
{
    IApplication* pApp = CDA::GetDraxonApplication();
    return pApp ? pApp->ActiveDocument() : nullptr;
}

IDrawingObject* Macro(IDocument* pDocument, std::uint32_t nReference)
{
    IDrawingObject* pMacro = pDocument && nReference ? pDocument->Object(nReference) : nullptr;
    if (!pMacro)
        throw CVXError(errHostPointer, QStringLiteral("Нет макрообъекта таблицы клеммника"));
    return pMacro;
}

void AddSegment(IDocument* pDocument, IDrawingObject* pMacro, const CDPoint& p, const CDPoint& q,
                std::int32_t nStyle)
{
    CObjectData d;
    d.eType = EObjType::Segment;
    d.style.nLineStyle = nStyle;
    d.points = {QPointF(p.x, p.y), QPointF(q.x, q.y)};
    pDocument->AddObject(d, pMacro)->Update();
    pMacro->Update();
}

} // namespace

int CUGOTerminal::DrawNesting()
{
    return g_nDrawNesting;
}

bool CUGOTerminal::IsTurned() const
{
    return m_bHeaderInFirstColumn != 0;
}

std::uint32_t CUGOTerminal::Draw(IDocument* pDocument, bool bBind)
{
    if (!pDocument)
        throw CVXError(errHostPointer, QStringLiteral("Нет документа"));
    ++g_nDrawNesting;
    try {
        UpdateMacroObjectFromHost(pDocument);
    } catch (...) {
        --g_nDrawNesting;
        throw;
    }
    --g_nDrawNesting;
    RecalcData();

    CObjectData macro;
    macro.eType = EObjType::Macro;
    macro.points = {QPointF(m_Point.x, m_Point.y)};
    macro.dAngle = m_dAngle;
    IDrawingObject* pMacro = pDocument->AddObject(macro);
    // A point holds the new macro object until its drawing is in; it goes at the end.
    CObjectData point;
    point.eType = EObjType::Point;
    point.style.nLineStyle = kPointStyle;
    point.points = {QPointF(0, 0)};
    IDrawingObject* pHolder = pDocument->AddObject(point, pMacro);
    pHolder->Update();
    pMacro->Update();
    const std::uint32_t R = pMacro->Reference();

    m_nHostFlags |= kDrawnFlag;
    DrawGridInto(R);
    RecalcConnectionPoints();
    DrawJumpers(pDocument, R);
    ReadHostPlacement(R);
    if (bBind)
        BindHostObject(R);
    UpdateLocationText();
    UpdateViewName();

    const CDPoint a = ToLocal(m_Anchor);
    if (g_nDrawNesting == 0) {
        const double h = m_Designation.GetStyle().m_dHeight;
        m_Designation.SetPosition(IsTurned() ? CDPoint(-10, GetWidth() + h - 1)
                                             : CDPoint(2, h - 1));
        m_Marking.SetAnchor(m_Designation.GetPosition() + CDPoint(0, 6));
        m_Designation.SetPosition(m_Designation.GetPosition() + a);
    } else {
        // The text keeps its place; it is drawn in the macro object's own coordinates.
        m_Designation.SetPosition(ToLocal(m_Designation.GetPosition()));
    }
    SetBasePoint(m_Anchor);
    // The designation text goes in before the marking: the text is found again as the first
    // text of the macro object whose attribute carries no other value.
    m_Designation.SetMoved(true);
    m_Designation.SetVisible(m_bShowDesignation != 0);
    DrawDesignationText(R);
    if (IsMarkingShown())
        m_Marking.Draw(pDocument, R, bBind);
    DrawConnectionPointObjects(pDocument, R);
    pHolder->Delete();
    pMacro->Update();
    return R;
}

std::uint32_t CUGOTerminal::Rebuild(IDocument* pDocument)
{
    const std::uint32_t R = GetReference();
    if (R == 0)
        return 0;
    if (!(m_nHostFlags & kDrawnFlag)) {
        DeleteFromSheet(pDocument, false);
        return Draw(pDocument, true);
    }
    ClearMacroSubObjects(R);
    DrawGridInto(R);
    RecalcConnectionPoints();
    DrawJumpers(pDocument, R);
    ReadHostPlacement(R);

    const CDPoint q = ToLocal(m_Designation.GetPosition());
    SetBasePoint(m_Anchor);
    // Moved and back, so that the text counts as moved and is drawn anew.
    m_Designation.SetPosition(CDPoint(q.x, q.y - 1));
    m_Designation.SetPosition(q);
    m_Designation.SetVisible(m_bShowDesignation != 0);
    DrawDesignationText(R);
    if (IsMarkingShown())
        m_Marking.Draw(pDocument, R, true);
    DrawConnectionPointObjects(pDocument, R);
    return R;
}

void CUGOTerminal::DrawGridInto(std::uint32_t nReference)
{
    m_pOwner = this;
    m_nTableParent = nReference;
    DrawTerminalTable();
    if (IDrawingObject* pMacro = HostDrawingObject(nReference))
        pMacro->Update();
}

void CUGOTerminal::DrawJumpers(IDocument* pDocument, std::uint32_t nReference)
{
    if (!m_pTerminal)
        return;
    switch (m_pTerminal->GetJumperView()) {
    case 0:
        DrawJumpersView1(pDocument, nReference);
        break;
    case 1:
        DrawJumpersView2(pDocument, nReference);
        break;
    case 2:
        DrawJumpersView3(pDocument, nReference);
        break;
    default:
        break;
    }
}

void CUGOTerminal::SyncFromHost(IDocument* pDocument, std::uint32_t nReference)
{
    UpdatePlacement(pDocument, nReference == 0xFFFFFFFFu ? GetReference() : nReference);
}

void CUGOTerminal::UpdatePlacement(IDocument* /*pDocument*/, std::uint32_t nReference)
{
    const CDPoint a = ToLocal(m_Anchor);
    const CDPoint t = ToLocal(m_Designation.GetPosition());
    ReadHostPlacement(nReference == 0xFFFFFFFFu ? GetReference() : nReference);
    SetAnchor(ToSheet(a));
    SetBasePoint(m_Anchor);
    m_Designation.SetPosition(ToSheet(t));
    UpdateLocationText();
    UpdateViewName();
}

void CUGOTerminal::DrawDesignationText(std::uint32_t nReference)
{
    IDocument* pDocument = ActiveDocument();
    if (!pDocument)
        throw CVXError(errHostPointer, QStringLiteral("Нет активного документа"));
    if (m_pTerminal)
        m_Designation.SetText(m_pTerminal->GetViewFullMark(true));
    ApplyDesignationTextStyle();
    m_Designation.DrawIntoMacroObject(pDocument, nReference);
    m_Designation.SetPosition(ToSheet(m_Designation.GetPosition()));
}

void CUGOTerminal::ApplyDesignationTextStyle()
{
    const CFontSettings style =
        GetSheetTextStyle(dynamic_cast<CGraphSheet*>(m_pSheetBase), kDesignationTextStyle);
    if (style.m_bApplyToExisting)
        m_Designation.SetStyle(style);
    if (!m_Designation.IsVisible() && !m_Designation.GetText().isEmpty())
        m_Designation.SetText(QString());
}

void CUGOTerminal::DrawConnectionPointObjects(IDocument* pDocument, std::uint32_t nReference)
{
    if (nReference == 0)
        return;
    IDrawingObject* pMacro = Macro(pDocument, nReference);
    auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet(true));
    const std::int32_t nLayer =
        pSheet ? pSheet->GetLayers().GetViewLayer(pDocument, CLayers::kInvisible) : 0;
    if (pSheet)
        pSheet->GetLayers().SetViewLayerName(pDocument, CLayers::kInvisible);
    for (const CDPointID& p : m_lstPointsID) {
        CObjectData d;
        d.eType = EObjType::Point;
        d.style.nLineStyle = kPointStyle;
        d.style.nLayer = nLayer;
        d.points = {QPointF(p.point.x, p.point.y)};
        IDrawingObject* pPoint = pDocument->AddObject(d, pMacro);
        pPoint->Update();
        SetLibraryAttribute(pPoint->Reference(), kPointAttributeKey, std::int32_t(GetID()), p.id,
                            false);
    }
    if (pSheet)
        pSheet->GetLayers().ResetViewLayer(pDocument, CLayers::kInvisible);
    pMacro->Update();
}

std::vector<CDPoint> CUGOTerminal::JumperRowPoints(bool bAlongAnchor) const
{
    std::vector<CDPoint> points;
    points.reserve(m_lstConnections.size());
    for (const CConnection& record : m_lstConnections) {
        CDPoint p = record.m_points.empty() ? CDPoint() : record.m_points.front();
        if (bAlongAnchor && m_pTerminal && m_pTerminal->GetMultiTierView() == 1)
            p = IsTurned() ? CDPoint(p.x, m_Anchor.y) : CDPoint(m_Anchor.x, p.y);
        points.push_back(ToLocal(p));
    }
    return points;
}

void CUGOTerminal::DrawJumpersView1(IDocument* pDocument, std::uint32_t nReference)
{
    IDrawingObject* pMacro = Macro(pDocument, nReference);
    const std::vector<CDPoint> rows = JumperRowPoints(false);
    const double a = m_pTerminal && m_pTerminal->GetMultiTierView() != 0 ? 2.0 : 1.0;
    const CDPoint O = ToLocal(m_Anchor);
    const bool bTurned = IsTurned();
    double e = 0.0;
    for (const auto& [nLane, lane] : GetJumperLanes()) {
        const double line = (bTurned ? O.y : O.x) - 2 - e;
        for (const auto& [nGroup, jumper] : lane) {
            if (jumper.size() < 2)
                continue;
            for (auto it = jumper.begin(), next = std::next(it); next != jumper.end();
                 it = next++) {
                if (std::size_t(it->first) >= rows.size() ||
                    std::size_t(next->first) >= rows.size())
                    continue;
                const CDPoint p = rows[std::size_t(it->first)];
                const CDPoint q = rows[std::size_t(next->first)];
                const CDPoint bp = bTurned ? CDPoint(p.x + a, line) : CDPoint(line, p.y - a);
                const CDPoint bq = bTurned ? CDPoint(q.x - a, line) : CDPoint(line, q.y + a);
                AddSegment(pDocument, pMacro, p, bp, kBracketStyle);
                AddSegment(pDocument, pMacro, bq, q, kBracketStyle);
                AddSegment(pDocument, pMacro, bp, bq, kBracketStyle);
            }
        }
        e += 2.0;
    }
}

void CUGOTerminal::DrawJumpersView2(IDocument* pDocument, std::uint32_t nReference)
{
    if (GetJumperColumnIndex() == -1)
        return;
    double c = GetJumperColumnOffset();
    for (const auto& [nLane, lane] : GetJumperLanes()) {
        for (const auto& [nGroup, jumper] : lane)
            DrawJumperMarks(pDocument, nReference, jumper, [c](const CClamp*) { return c; });
        c += 5.0;
    }
}

void CUGOTerminal::DrawJumpersView3(IDocument* pDocument, std::uint32_t nReference)
{
    const std::int32_t nTiers = m_pTerminal ? m_pTerminal->GetTierCount() : 1;
    const auto offset = [this, nTiers](const CClamp* pClamp) {
        const std::int32_t nTier = pClamp ? pClamp->GetTier() : 1;
        return SumColumnWidths(nTier - 1, nTiers) - 1.5;
    };
    for (const auto& [nLane, lane] : GetJumperLanes())
        for (const auto& [nGroup, jumper] : lane)
            DrawJumperMarks(pDocument, nReference, jumper, offset);
}

template <class Offset>
void CUGOTerminal::DrawJumperMarks(IDocument* pDocument, std::uint32_t nReference,
                                   const JumperGroup& jumper, const Offset& offset)
{
    const std::vector<CDPoint> rows = JumperRowPoints(true);
    const auto rowPoint = [&rows](std::int32_t nRow, CDPoint& p) {
        if (nRow < 0 || std::size_t(nRow) >= rows.size())
            return false;
        p = rows[std::size_t(nRow)];
        return true;
    };
    const bool bTurned = IsTurned();
    for (auto it = jumper.begin(); it != jumper.end(); ++it) {
        CDPoint p;
        if (!rowPoint(it->first, p))
            continue;
        const auto& [pClamp, nEntryKind] = it->second;
        DrawJumperMark(pDocument, nReference, p, offset(pClamp));
        if (nEntryKind != 3)
            p = bTurned ? CDPoint(p.x + 1, p.y) : CDPoint(p.x, p.y - 1);
        const auto next = std::next(it);
        CDPoint q;
        if (next == jumper.end() || !rowPoint(next->first, q))
            continue;
        const double c = offset(next->second.first);
        DrawJumperSegment(pDocument, nReference, p,
                          bTurned ? CDPoint(q.x - 1, q.y + c) : CDPoint(q.x + c, q.y + 1));
    }
}

void CUGOTerminal::DrawJumperMark(IDocument* pDocument, std::uint32_t nReference, CDPoint& point,
                                  double dOffset)
{
    if (IsTurned())
        point.y += dOffset;
    else
        point.x += dOffset;
    IDrawingObject* pMacro = Macro(pDocument, nReference);
    CObjectData d;
    d.eType = EObjType::Circle;
    d.style.nLineStyle = kJumperStyle;
    d.points = {QPointF(point.x, point.y)};
    d.dRadius = kJumperMarkRadius;
    pDocument->AddObject(d, pMacro)->Update();
    pMacro->Update();
}

void CUGOTerminal::DrawJumperSegment(IDocument* pDocument, std::uint32_t nReference,
                                     const CDPoint& p, const CDPoint& q)
{
    AddSegment(pDocument, Macro(pDocument, nReference), p, q, kJumperStyle);
}

void CUGOTerminal::UpdateLocationText()
{
    IDocument* pDocument = ActiveDocument();
    if (!pDocument)
        return;
    QPointF at = HostViewToSheet(pDocument, QPointF(m_Anchor.x, m_Anchor.y));
    if (at.x() == 0.0)
        at.setX(1.0);
    if (at.y() == 0.0)
        at.setY(1.0);
    std::int32_t nCount = 0;
    const QString sText = HostZoneText(pDocument, at.x(), at.y(), nCount);
    m_strLocation = nCount == 0 || nCount == -1 ? QString() : sText;
}

void CUGOTerminal::UpdateViewName()
{
    if (auto* pSheet = dynamic_cast<CGraphSheet*>(m_pSheetBase)) {
        const int nView = pSheet->FindViewAtPoint(QPointF(m_Anchor.x, m_Anchor.y));
        if (nView != -1)
            m_strViewName = pSheet->GetViewName(nView);
    }
    if (m_strViewName.isEmpty())
        m_strViewName = QStringLiteral("1");
}

CDPoint CUGOTerminal::TurnAboutAnchor(const CDPoint& point, bool bSheetCoordinates) const
{
    const CDPoint centre = bSheetCoordinates ? m_Anchor : ToLocal(m_Anchor);
    const CDPoint p = bSheetCoordinates ? ToSheet(point) : point;
    return CDPoint::RotateAbout(p, IsTurned() ? M_PI / 2 : 0.0, centre);
}

CFontSettings CUGOTerminal::GetTextStyle() const
{
    return GetSheetTextStyle(dynamic_cast<CGraphSheet*>(m_pSheetBase), kCellTextStyle);
}

void CUGOTerminal::DrawText(IDocument* pDocument, std::uint32_t nGroup, double x, double y,
                            const QString& sText, std::int32_t nCode)
{
    CTextFieldValuePoint value(sText, true);
    value.SetStyle(GetTextStyle());
    value.SetPosition(CDPoint(x, y));
    DrawTextFieldValue(pDocument, value, IsTurned() ? 90.0 : 0.0, nCode, nGroup);
}

CDPoint CUGOTerminal::GetInsertionOffsetWithPoints() const
{
    const double H = m_pGraph ? GetHeaderHeight(*m_pGraph, true) : 0.0;
    const double B = m_pGraph ? GetClampRowHeight(*m_pGraph, 0) : 0.0;
    const double d = B > 0 ? B * 0.5 + H : H * 0.5;
    return IsTurned() ? CDPoint(d, 0) : CDPoint(0, -d);
}

CDPoint CUGOTerminal::GetInsertionOffset() const
{
    if (!m_lstPointsID.empty())
        return GetInsertionOffsetWithPoints();
    const double d = (m_pGraph ? GetHeaderHeight(*m_pGraph, true) : 0.0) * 0.5;
    return IsTurned() ? CDPoint(d, 0) : CDPoint(0, -d);
}

bool CUGOTerminal::GetHotPoint(std::int32_t nKind, double& x, double& y, QString& sText) const
{
    CDPoint p;
    if (nKind == 0) {
        p = ToLocal(m_Anchor) + GetInsertionOffset();
        sText = QStringLiteral("0");
    } else if (nKind == 1) {
        p = ToLocal(m_Designation.GetPosition());
        sText.clear();
    } else {
        return false;
    }
    x = p.x;
    y = p.y;
    return true;
}

bool CUGOTerminal::GetHotPointName(std::int32_t nKind, QString& sText) const
{
    if (nKind == 0)
        sText = QStringLiteral("Точка вставки");
    else if (nKind == 1)
        sText = QStringLiteral("Переместить текст");
    else
        return false;
    return true;
}

bool CUGOTerminal::MoveHotPoint(std::int32_t nKind, const CDPoint& point)
{
    if (nKind == 1) {
        const CDPoint d = point - ToLocal(m_Designation.GetPosition());
        m_Designation.SetPosition(m_Designation.GetPosition() + d);
        const std::uint32_t R = GetReference();
        if (const std::uint32_t nText =
                FindSubObjectByAttribute(R, std::int32_t(EObjType::Text), kTitleAttribute, 0))
            MoveHostObject(nText, &d.x, &d.y);
        if (IDrawingObject* pMacro = HostDrawingObject(R))
            pMacro->Update();
        return true;
    }
    if (nKind != 0)
        return false;
    const CDPoint s = ToSheet(point - (ToLocal(m_Anchor) + GetInsertionOffset()));
    const std::uint32_t R = GetReference();
    if (IDrawingObject* pMacro = HostDrawingObject(R)) {
        CObjectData data = pMacro->Data();
        data.points = {QPointF(s.x, s.y)};
        pMacro->SetData(data);
        pMacro->Update();
    }
    SyncFromHost(ActiveDocument(), 0xFFFFFFFFu);
    return true;
}

void CUGOTerminal::ShiftForHeader(bool bHeaderWasShown)
{
    const double H = m_pGraph ? GetHeaderHeight(*m_pGraph, false) : 0.0;
    const bool bTurned = IsTurned();
    CDPoint offset = bTurned ? CDPoint(H, 0) : CDPoint(0, -H);
    if (!bHeaderWasShown)
        offset = CDPoint(-offset.x, -offset.y);
    SetAnchor(m_Anchor + offset);
    SetBasePoint(m_Anchor);
    m_Designation.SetPosition(m_Designation.GetPosition() + offset);
}
