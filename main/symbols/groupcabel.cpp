#include "main/symbols/groupcabel.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/apparatusmarking.h"
#include "main/nets/geometry/pointstream.h"
#include "main/placement/collectors/ugoopoints.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/gccontainer.h"
#include "main/symbols/layoutmacro.h"
#include "main/symbols/outlinesymbols.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"

#include <cmath>

namespace {

constexpr std::int32_t kClampMode = 3;
constexpr double kOvalRadius = 2.0;
constexpr double kTwistArm = 5.0;
constexpr double kTwistSlant = -15.0;
constexpr std::int32_t kScreenLineStyle = 4;
constexpr std::int32_t kMainLineStyle = 1;
constexpr double kSamePoint = 0.0002;

// Streams before this stored the angle as a direction code.
constexpr std::uint32_t kAngleInDegreesFrom = 284;

std::int32_t DegreesOfDirectionCode(std::int32_t nCode)
{
    static constexpr std::int32_t kDegrees[] = {0, 90, 180, 270, 45, 135, 225, 315};
    return nCode >= 0 && nCode < 8 ? kDegrees[nCode] : nCode;
}

double Distance(const CDPoint& a, const CDPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// An arc about the centre from start to end: counter-clockwise, or clockwise with bClockwise.
void AddArc(Draxon::IDocument* pDocument, std::uint32_t nGroup, const CDPoint& centre,
            const CDPoint& start, const CDPoint& end, bool bClockwise, std::int32_t nLineStyle)
{
    Draxon::CObjectData arc;
    arc.eType = Draxon::EObjType::Arc;
    arc.dRadius = kOvalRadius;
    const QPointF from(start.x, start.y);
    const QPointF to(end.x, end.y);
    arc.points = {QPointF(centre.x, centre.y), bClockwise ? to : from, bClockwise ? from : to};
    arc.style.nLineStyle = nLineStyle;
    pDocument->AddObject(arc, pDocument->Object(nGroup));
}

} // namespace

CGroupCabel::CGroupCabel(std::uint32_t nID, CGraphSheet* pSheet, CGCContainer* pOwner,
                         std::int32_t nKind)
    : CUGOBase(kKindIndex, nID, pSheet, CDPoint()), m_nKind(nKind), m_pOwner(pOwner)
{
}

CGroupCabel::CGroupCabel(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& start,
                         const CDPoint& end, std::int32_t nAngle, CGCContainer* pOwner,
                         std::int32_t nKind)
    : CUGOBase(kKindIndex, nID, pSheet, start), m_dSpan(Distance(start, end)), m_Start(start),
      m_End(end), m_nKind(nKind), m_pOwner(pOwner), m_nAngle(nAngle)
{
}

CGroupCabel::CGroupCabel(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& point,
                         CGCContainer* pOwner, std::int32_t nKind)
    : CUGOBase(kKindIndex, nID, pSheet, point), m_Start(point), m_nKind(nKind), m_pOwner(pOwner)
{
    if (nKind == kTwist) {
        m_nAngle = std::int32_t(kTwistSlant);
        m_dSpan = kTwistArm;
    }
}

void CGroupCabel::SetID(std::uint32_t nID)
{
    if (CGCContainer* pStore = GetItemContainer())
        pStore->ChangeKey(this, nID);
    CUGOBase::SetID(nID);
}

CDPoint CGroupCabel::Turned(double x, double y) const
{
    return outlinesymbols::TurnedBy(CDPoint(x, y), m_nAngle, m_Start);
}

void CGroupCabel::SetHandleFromEnd()
{
    m_Handle =
        m_nKind == kTwist ? CDPoint(m_End.x, m_End.y - kTwistArm) : CDPoint(m_End.x, m_End.y + 3.0);
}

void CGroupCabel::DrawContents(Draxon::IDocument* pDocument, std::uint32_t nGroup)
{
    const CDPoint p0 = m_Start;
    const double r = m_dSpan;
    m_End = CDPoint(p0.x, p0.y - r);
    m_Handle = CDPoint(p0.x, p0.y - r - kTwistArm);
    const auto segment = [&](const CDPoint& from, const CDPoint& to, std::int32_t nStyle) {
        AddLayoutSegment(pDocument, nGroup, from, to, nStyle);
    };
    if (m_nKind == kScreen || m_nKind == kCable) {
        const std::int32_t nStyle = m_nKind == kScreen ? kScreenLineStyle : kMainLineStyle;
        m_End = CDPoint(p0.x, p0.y + r);
        m_Handle = CDPoint(p0.x, p0.y + r + 3.0);
        const CDPoint a1 = Turned(p0.x - kOvalRadius, p0.y);
        const CDPoint a2 = Turned(p0.x + kOvalRadius, p0.y);
        const CDPoint e = Turned(p0.x, p0.y + r);
        const CDPoint b1 = Turned(p0.x - kOvalRadius, p0.y + r);
        const CDPoint b2 = Turned(p0.x + kOvalRadius, p0.y + r);
        AddArc(pDocument, nGroup, p0, a1, a2, false, nStyle);
        AddArc(pDocument, nGroup, e, b1, b2, true, nStyle);
        if (Distance(p0, m_End) > kSamePoint) {
            segment(a1, b1, nStyle);
            segment(a2, b2, nStyle);
        }
    } else if (m_nKind == kTwist) {
        const CDPoint q1 = Turned(p0.x, p0.y - r);
        const CDPoint q2 = Turned(p0.x, p0.y + kTwistArm);
        const CDPoint q3 = Turned(p0.x + kTwistArm, p0.y + kTwistArm);
        const CDPoint q4 = Turned(p0.x - kTwistArm, p0.y - r);
        segment(q1, q2, kMainLineStyle);
        segment(q1, q4, kMainLineStyle);
        segment(q2, q3, kMainLineStyle);
    }
}

std::uint32_t CGroupCabel::Draw(Draxon::IDocument* pDocument, bool bBind)
{
    UpdateMacroObjectFromHost(pDocument);
    const std::uint32_t nReference = DrawLayoutMacro(
        *this, pDocument, bBind, [&](std::uint32_t nGroup) { DrawContents(pDocument, nGroup); });
    RecalcBounds(pDocument, true);
    return nReference;
}

std::uint32_t CGroupCabel::Rebuild(Draxon::IDocument* pDocument)
{
    if (GetReference() == 0)
        return 0;
    const std::uint32_t nReference = RedrawLayoutMacro(
        *this, pDocument, [&](std::uint32_t nGroup) { DrawContents(pDocument, nGroup); });
    UpdateHostObject(pDocument, nReference, true);
    RecalcBounds(pDocument, true);
    return nReference;
}

void CGroupCabel::UpdatePlacement(Draxon::IDocument* /*pDocument*/, std::uint32_t nReference)
{
    ReadHostPlacement(nReference);
    if (Draxon::IDrawingObject* pMacro = HostDrawingObject(nReference))
        PlaceHostMacro(pMacro, GetPoint());
}

const std::vector<CDPointID>& CGroupCabel::GetClampPoints() const
{
    m_ClampPoints.clear();
    if (m_nKind == kScreen)
        m_ClampPoints.emplace_back(ToLocal(GetTabPoint()), kTabPointID);
    return m_ClampPoints;
}

std::unique_ptr<CUGOPointsBase> CGroupCabel::CreatePointCollector()
{
    return std::make_unique<CUGOOPoints>(this);
}

CDPoint CGroupCabel::GetClampPoint(std::int32_t nClamp) const
{
    CDPoint point;
    if (!CUGOOPoints(const_cast<CGroupCabel*>(this))
             .GetPoint(kClampMode, std::uint32_t(nClamp), point))
        return CDPoint();
    return point;
}

CDPoint CGroupCabel::GetTabPoint() const
{
    const double dOffset = m_nKind == kScreen ? -2.0 : 2.0;
    CDPoint tab = ToSheet(Turned(m_Start.x, m_Start.y + dOffset));
    tab.Round();
    return tab;
}

void CGroupCabel::CopyGeometryFrom(const CGroupCabel& other)
{
    CopyPlacement(other);
    m_nKind = other.m_nKind;
    m_Start = ToLocal(other.GetStartPoint());
    m_End = ToLocal(other.GetEndPoint());
    m_Handle = ToLocal(other.GetHandlePoint());
    m_dSpan = other.m_dSpan;
    m_nAngle = other.m_nAngle;
}

std::unique_ptr<CGroupCabel> CGroupCabel::Clone() const
{
    auto pClone = std::make_unique<CGroupCabel>(GetID(), GetSheet(), m_pOwner, m_nKind);
    pClone->CopyGeometryFrom(*this);
    return pClone;
}

void CGroupCabel::Save(omemstream& out) const
{
    CUGOBase::Save(out);
    WriteValue(out, m_nKind);
    WriteCDPoint(out, m_Start);
    WriteCDPoint(out, m_End);
    WriteValue(out, m_nAngle);
}

bool CGroupCabel::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    bool bPlaced = false;
    if (v >= 218) {
        bPlaced = CUGOBase::Load(ls);
    } else {
        bPlaced = LoadBase(ls);
        ThrowIfShortSymbolRecord(in, GetID());
        if (!bPlaced)
            ReportDroppedSymbol(ls, *this);
    }
    // In format 215 the container read the kind before the record.
    if (v != 215)
        ReadValue(in, m_nKind);
    ReadCDPoint(in, m_Start);
    ReadCDPoint(in, m_End);
    if (v > 250)
        ReadValue(in, m_nAngle);
    ThrowIfShortSymbolRecord(in, GetID());
    if (v < kAngleInDegreesFrom)
        m_nAngle = DegreesOfDirectionCode(m_nAngle);
    m_dSpan = Distance(m_Start, m_End);
    SetHandleFromEnd();
    return bPlaced;
}
