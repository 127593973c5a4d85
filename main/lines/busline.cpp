#include "main/lines/busline.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/streams/streamvalues.h"
#include "main/lines/documentsetting.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linetext.h"
#include "main/lines/lwire.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/pu.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "main/settings/fontsettings.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"

#include <cmath>
#include <numbers>

namespace {

// The bus width is string setting 5 of the project.
constexpr int kBusWidthSetting = 5;
// Ends closer than this to a point lie at it.
constexpr double kEndTolerance = 0.0002;
// Text angles in (112.5, 292.5] are turned to read upright, and the text goes below the band.
constexpr double kUprightFrom = 112.5;
constexpr double kUprightTo = 292.5;

// The style of the bus text in the mode; none without text.
int TextStyleOf(std::int32_t nMode)
{
    if (nMode == CBusLine::kNodeMarking)
        return CBusLine::kMarkingTextStyle;
    if (nMode == CBusLine::kBusName)
        return CBusLine::kBusNameTextStyle;
    return -1;
}

double Direction(const CDPoint& from, const CDPoint& to)
{
    return GetDirectionAngle(from.x, from.y, to.x, to.y);
}

bool IsAt(const CDPoint& end, const CDPoint& point)
{
    return std::hypot(end.x - point.x, end.y - point.y) < kEndTolerance;
}

// Outward offsets of the sides at -h and at +h, and whether the end is capped.
struct CJunctionShape
{
    double a = 0.0;
    double b = 0.0;
    bool bCap = false;
};

std::array<CJunctionShape, 8> JunctionTable(double h)
{
    return {{{0, 0, true},
             {h, -h, false},
             {0, 0, false},
             {0, -h, false},
             {-h, h, false},
             {-h, -h, false},
             {-h, 0, false},
             {-h, -h, false}}};
}

} // namespace

CBusLine::CBusLine(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& start,
                   const CDPoint& end, CLContainer* pContainer)
    : CLineBase(nKind, nID, pSheet, start, end, pContainer), m_dOutlineAngle(Direction(start, end))
{
    m_strSurfacePrefix.clear();
    m_strSurfaceSuffix.clear();
    m_strCablePrefix.clear();
    m_strCableSuffix.clear();
    SetCableID(0);
    SetTraceSurfaceID(0);
    m_bShowSurface = 0;
    m_bShowCable = 0;
}

void CBusLine::CopyBusFields(const CBusLine& other)
{
    m_nTextMode = other.m_nTextMode;
    m_nStartCode = other.m_nStartCode;
    m_nEndCode = other.m_nEndCode;
    m_strSurfacePrefix = other.m_strSurfacePrefix;
    m_strSurfaceSuffix = other.m_strSurfaceSuffix;
    m_strCablePrefix = other.m_strCablePrefix;
    m_strCableSuffix = other.m_strCableSuffix;
    SetTraceSurfaceID(other.GetTraceSurfaceID());
    SetCableID(other.GetCableID());
    m_bShowSurface = other.m_bShowSurface;
    m_bShowCable = other.m_bShowCable;
}

CBusLine& CBusLine::operator=(const CBusLine& other)
{
    if (this != &other) {
        AssignFrom(other);
        CopyBusFields(other);
    }
    return *this;
}

void CBusLine::MarkNodesChanged(bool /*bMark*/)
{
    if (const CLWire* pWire = GetLastWire(); pWire && pWire->m_pPU)
        pWire->m_pPU->SetNeedsRefresh(true);
}

double CBusLine::ReadHalfWidth() const
{
    const CProject* pProject = m_pSheet ? m_pSheet->GetProject() : nullptr;
    if (!pProject)
        return 0.0;
    bool bNumber = false;
    const double dWidth = pProject->GetSettings()
                              .m_values.GetStringValue(kBusWidthSetting)
                              .trimmed()
                              .toDouble(&bNumber);
    return bNumber ? dWidth / 2 : 0.0;
}

bool CBusLine::Load(CProjectLoadStruct& ls)
{
    const bool bKeep = LoadBase(ls);
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    ReadValue(in, m_dOutlineAngle);
    ReadValue(in, m_nStartCode);
    ReadValue(in, m_nEndCode);
    ReadValue(in, m_nTextMode);
    m_dHalfWidth = ReadHalfWidth();
    if (v >= 172)
        ReadValue(in, m_dLineAngle);
    else
        m_dLineAngle = Direction(m_Start, m_End);
    if (v >= 287) {
        ReadString(in, m_strSurfacePrefix);
        ReadString(in, m_strCablePrefix);
        // The surface mark and cable name are derived from the identifiers: read and dropped.
        QString sDerived;
        ReadString(in, sDerived);
        ReadString(in, sDerived);
        ReadValue(in, m_bShowSurface);
        ReadValue(in, m_bShowCable);
    }
    if (v >= 288) {
        ReadString(in, m_strSurfaceSuffix);
        ReadString(in, m_strCableSuffix);
    }
    if (v >= 291) {
        std::uint32_t nCable = 0;
        std::uint32_t nSurface = 0;
        ReadValue(in, nCable);
        ReadValue(in, nSurface);
        SetCableID(nCable);
        SetTraceSurfaceID(nSurface);
    }
    if (in.fail())
        throw CVXError(
            1, QStringLiteral("Данные проекта повреждены: шина %1 обрывается.").arg(GetID()));
    return bKeep;
}

void CBusLine::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(kBus));
    SaveBase(out);
    WriteValue(out, m_dOutlineAngle);
    WriteValue(out, m_nStartCode);
    WriteValue(out, m_nEndCode);
    WriteValue(out, m_nTextMode);
    WriteValue(out, m_dLineAngle);
    WriteString(out, m_strSurfacePrefix);
    WriteString(out, m_strCablePrefix);
    // As for the simple line, the derived names are not kept: the identifiers give them.
    WriteString(out, QString());
    WriteString(out, QString());
    WriteValue(out, m_bShowSurface);
    WriteValue(out, m_bShowCable);
    WriteString(out, m_strSurfaceSuffix);
    WriteString(out, m_strCableSuffix);
    WriteValue(out, GetCableID());
    WriteValue(out, GetTraceSurfaceID());
}

std::unique_ptr<CLineBase> CBusLine::Clone() const
{
    auto pClone =
        std::make_unique<CBusLine>(GetKind(), GetID(), m_pSheet, m_Start, m_End, m_pContainer);
    pClone->CopyBusFields(*this);
    pClone->CopyBaseFrom(*this);
    return pClone;
}

void CBusLine::CopyFrom(const CLineBase& other)
{
    const auto& bus = dynamic_cast<const CBusLine&>(other);
    CopyBusFields(bus);
    AssignFrom(bus);
}

std::int32_t CBusLine::GetJunctionCode(const CDPoint& point, bool bHorizontal,
                                       const CLineBase* pExcluded) const
{
    std::int32_t nCode = 0;
    if (!m_pContainer || !m_pSheet)
        return nCode;
    std::vector<CLineBase*> lines;
    m_pContainer->GetLinesThroughPoint(m_pSheet, point, lines);
    for (const CLineBase* pLine : lines) {
        if (pLine->GetLineKind() != kBus || !pLine->GetSheet() ||
            !pLine->GetSheet()->IsSameSheet(*m_pSheet) || pLine->GetID() == GetID() ||
            (pExcluded && pLine->GetID() == pExcluded->GetID()) || !FindPointAt(m_pSheet, point))
            continue;
        const CDPoint& s = pLine->GetStart();
        const CDPoint& e = pLine->GetEnd();
        const CDPoint& minX = s.x <= e.x ? s : e;
        const CDPoint& maxX = s.x <= e.x ? e : s;
        const CDPoint& minY = s.y <= e.y ? s : e;
        const CDPoint& maxY = s.y <= e.y ? e : s;
        const bool bWide = std::abs(e.x - s.x) > kEndTolerance;
        const bool bTall = std::abs(e.y - s.y) > kEndTolerance;
        if (bWide && IsAt(minX, point))
            nCode |= bHorizontal ? 2 : 1;
        else if (bTall && IsAt(minY, point))
            nCode |= bHorizontal ? 1 : 2;
        else if (bWide && IsAt(maxX, point))
            nCode |= bHorizontal ? 2 : 4;
        else if (bTall && IsAt(maxY, point))
            nCode |= bHorizontal ? 4 : 2;
    }
    return nCode;
}

void CBusLine::ComputeOutline(bool& bClosedStart, bool& bClosedEnd, std::array<CDPoint, 4>& corners)
{
    const double h = ReadHalfWidth();
    m_dHalfWidth = h;
    const std::array<CJunctionShape, 8> table = JunctionTable(h);
    const double e = std::floor(Direction(m_Start, m_End) + 0.5);
    const bool bHorizontal = e == 0 || e == 180 || e == 360;
    const bool bVertical = e == 90 || e == 270;
    const std::int32_t d = GetJunctionCode(m_Start, bHorizontal, nullptr);
    const std::int32_t c = GetJunctionCode(m_End, bHorizontal, nullptr);
    const CJunctionShape& ts = table[std::size_t(d & 7)];
    const CJunctionShape& te = table[std::size_t(c & 7)];
    const double sx = m_Start.x;
    const double sy = m_Start.y;
    const double ex = m_End.x;
    const double ey = m_End.y;
    if (bHorizontal) {
        const double s1 = ex > sx ? -1 : 1;
        const double s2 = -s1;
        corners = {CDPoint(sx + s1 * ts.b, sy + h), CDPoint(ex + s2 * te.b, sy + h),
                   CDPoint(ex + s2 * te.a, sy - h), CDPoint(sx + s1 * ts.a, sy - h)};
    } else if (bVertical) {
        const double s1 = ey > sy ? -1 : 1;
        const double s2 = -s1;
        corners = {CDPoint(sx + h, sy + s1 * ts.b), CDPoint(sx + h, ey + s2 * te.b),
                   CDPoint(sx - h, ey + s2 * te.a), CDPoint(sx - h, sy + s1 * ts.a)};
    } else {
        corners = {m_Start, m_End, m_End, m_Start};
    }
    if (bHorizontal || bVertical) {
        bClosedStart = ts.bCap;
        bClosedEnd = te.bCap;
    }
    m_dOutlineAngle = e;
    m_nStartCode = d;
    m_nEndCode = c;
}

void CBusLine::DrawGeometry(Draxon::IDocument* pDocument, bool bSheetCoordinates)
{
    bool bClosedStart = false;
    bool bClosedEnd = false;
    std::array<CDPoint, 4> corners;
    ComputeOutline(bClosedStart, bClosedEnd, corners);
    if (!bSheetCoordinates)
        for (CDPoint& corner : corners)
            corner = ToLocal(corner);
    Draxon::IDrawingObject* pParent = m_nDrawTarget ? pDocument->Object(m_nDrawTarget) : nullptr;
    const auto segment = [&](const CDPoint& a, const CDPoint& b) {
        Draxon::CObjectData data;
        data.eType = Draxon::EObjType::Segment;
        data.style.nLineStyle = GetLineStyle();
        data.points = {QPointF(a.x, a.y), QPointF(b.x, b.y)};
        Draxon::IDrawingObject* pSegment = pDocument->AddObject(data, pParent);
        pSegment->Update();
        return pSegment->Reference();
    };
    m_segments[0] = segment(corners[0], corners[1]);
    m_segments[1] = bClosedEnd ? segment(corners[1], corners[2]) : 0;
    m_segments[2] = segment(corners[2], corners[3]);
    m_segments[3] = bClosedStart ? segment(corners[3], corners[0]) : 0;
    if (!bSheetCoordinates)
        UpdateTexts(pDocument, m_bEditing, false, false);
}

void CBusLine::SyncFromHost(Draxon::IDocument* /*pDocument*/, std::uint32_t nReference)
{
    ReadHostPlacement(nReference == 0xFFFFFFFFu ? GetReference() : nReference);
}

void CBusLine::UpdateTexts(Draxon::IDocument* pDocument, bool bPlaceText, bool bSheetCoordinates,
                           bool bAddToMacro)
{
    if (m_bSuppressed)
        return;
    // A bus without a node has neither marking nor bus name: it shows no text.
    const CLWire* pWire = GetLastWire();
    const CPU* pNode = pWire ? pWire->m_pPU : nullptr;
    if (m_nTextMode == kNoText || !pNode) {
        m_Text.SetText(QString());
    } else {
        m_Text.SetText(m_nTextMode == kNodeMarking ? pNode->GetMarking() : pNode->GetBusName());
        m_Text.SetVisible(true);
        ApplyLineTextStyle(m_pSheet, TextStyleOf(m_nTextMode), m_Text);
    }
    if (bPlaceText) {
        const double dLength = std::hypot(m_End.x - m_Start.x, m_End.y - m_Start.y);
        m_dLineAngle = Direction(m_Start, m_End);
        const double h = ReadHalfWidth();
        const bool bAbove = m_dLineAngle <= kUprightFrom || m_dLineAngle > kUprightTo;
        const CDPoint beside(m_Start.x + dLength / 2,
                             bAbove ? m_Start.y + h + 1 : m_Start.y - h - 1);
        const CDPoint at =
            CDPoint::RotateAbout(beside, m_dLineAngle * std::numbers::pi / 180.0, m_Start);
        m_Text.SetPosition(bSheetCoordinates ? at : ToLocal(at));
    }
    if (m_pSheet && CProjectContainer::Instance().GetActiveSheet() == m_pSheet)
        SetLineText(pDocument, bAddToMacro);
}

void CBusLine::SetLineText(Draxon::IDocument* pDocument, bool bAddToMacro)
{
    if (const int nStyle = TextStyleOf(m_nTextMode); nStyle >= 0)
        ApplyLineTextStyle(m_pSheet, nStyle, m_Text);
    const std::uint32_t nMacro = bAddToMacro ? GetReference() : 0;
    const std::uint32_t nOld =
        nMacro ? FindSubObjectByAttribute(nMacro, std::int32_t(Draxon::EObjType::Text),
                                          m_nTextAttrKind, kLineTextIndex)
               : 0;
    if (!m_Text.IsVisible() && nOld == 0)
        return;
    if (m_nTextMode == kNoText) {
        DeleteDrawingObject(nOld);
        return;
    }
    const std::uint32_t nText =
        ReplaceLineText(pDocument, nOld, m_Text, UprightTextAngle(m_dLineAngle), 1,
                        nMacro ? nMacro : m_nDrawTarget);
    if (nText == 0)
        return;
    SetLibraryAttribute(nText, m_nTextAttrKind, std::int32_t(GetID()), kLineTextIndex, false);
    if (Draxon::IDrawingObject* pMacro = nMacro ? HostDrawingObject(nMacro) : nullptr)
        pMacro->Update();
}

void CBusLine::DrawChangedTexts(Draxon::IDocument* pDocument)
{
    // Without text there is nothing to restyle; a bus not drawn has no text to replace.
    const int nStyle = TextStyleOf(m_nTextMode);
    const std::uint32_t nMacro = GetReference();
    if (nStyle < 0 || nMacro == 0)
        return;
    const CFontSettings* pFont = DocumentFont(m_pSheet, nStyle);
    if (!pFont || !pFont->m_bApplyToExisting)
        return;
    m_Text.SetStyle(*pFont);
    m_Text.MarkChanged();
    const std::uint32_t nOld = FindSubObjectByAttribute(
        nMacro, std::int32_t(Draxon::EObjType::Text), m_nTextAttrKind, kLineTextIndex);
    const std::uint32_t nText =
        ReplaceLineText(pDocument, nOld, m_Text, UprightTextAngle(m_dLineAngle), 1, nMacro);
    if (nText == 0)
        return;
    SetLibraryAttribute(nText, m_nTextAttrKind, std::int32_t(GetID()), kLineTextIndex, false);
    if (Draxon::IDrawingObject* pMacro = HostDrawingObject(nMacro))
        pMacro->Update();
}

void CBusLine::DrawDragPreview(Draxon::IDocument* pDocument, const CDPoint& start,
                               const CDPoint& end, std::int32_t /*nMode*/, const CDPoint& /*third*/,
                               bool bSetOnly, bool /*bSingleSegment*/)
{
    if (bSetOnly) {
        CommitEnds(start, end);
        m_Start = start;
        m_End = end;
        PlaceChanged();
        m_bMoved = true;
        return;
    }
    // The preview keeps the dragged ends.
    m_Start = start;
    m_End = end;
    PlaceChanged();
    const std::uint32_t nMacro = GetReference();
    if (nMacro == 0)
        return;
    ClearMacroSubObjects(nMacro);
    m_nDrawTarget = AddDrawingGroup(pDocument, nMacro);
    if (m_nDrawTarget != 0)
        DrawGeometry(pDocument, false);
    m_nDrawTarget = 0;
    if (Draxon::IDrawingObject* pMacro = HostDrawingObject(nMacro))
        pMacro->Update();
}
