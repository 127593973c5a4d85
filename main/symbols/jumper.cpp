#include "main/symbols/jumper.h"

#include "main/enclosures/esurface.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/apparatusmarking.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/geometry/pointstream.h"
#include "main/placement/collectors/ugoopoints.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/jumpercontainer.h"
#include "main/symbols/layoutmacro.h"
#include "main/symbols/outlinesymbols.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr std::int32_t kClampMode = 3;
constexpr std::int32_t kLineStyle = 7;
constexpr std::int32_t kRingStyle = 1;
constexpr double kRingRadius = 1.0;
// The jumper's direction is its angle turned by this.
constexpr std::int32_t kDirectionOffset = 270;
constexpr std::uint32_t kSurfaceFrom = 111;

void AddRing(Draxon::IDocument* pDocument, std::uint32_t nGroup, const CDPoint& centre)
{
    Draxon::CObjectData circle;
    circle.eType = Draxon::EObjType::Circle;
    circle.points = {QPointF(centre.x, centre.y)};
    circle.dRadius = kRingRadius;
    circle.style.nLineStyle = kRingStyle;
    pDocument->AddObject(circle, pDocument->Object(nGroup));
}

} // namespace

CJumper::CJumper(CJumperContainer* pOwner, std::uint32_t nID, CGraphSheet* pSheet,
                 const CDPoint& point)
    : CUGOBase(kKindIndex, nID, pSheet, point), m_pOwner(pOwner)
{
    UpdateGeometry();
}

void CJumper::SetID(std::uint32_t nID)
{
    if (CJumperContainer* pStore = GetItemContainer())
        pStore->ChangeKey(this, nID);
    CUGOBase::SetID(nID);
}

CDPoint CJumper::Along(double d) const
{
    return outlinesymbols::TurnedBy(CDPoint(m_Start.x + d, m_Start.y), m_nAngle + kDirectionOffset,
                                    m_Start);
}

void CJumper::UpdateGeometry()
{
    m_Start = ToLocal(GetBasePoint());
    m_End = Along(kLength);
}

void CJumper::DrawContents(Draxon::IDocument* pDocument, std::uint32_t nGroup)
{
    AddLayoutSegment(pDocument, nGroup, Along(2), Along(8), kLineStyle);
    AddRing(pDocument, nGroup, Along(1));
    AddRing(pDocument, nGroup, Along(9));
}

std::uint32_t CJumper::Draw(Draxon::IDocument* pDocument, bool bBind)
{
    UpdateMacroObjectFromHost(pDocument);
    const std::uint32_t nReference = DrawLayoutMacro(
        *this, pDocument, bBind, [&](std::uint32_t nGroup) { DrawContents(pDocument, nGroup); });
    RecalcBounds(pDocument, true);
    return nReference;
}

void CJumper::SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference)
{
    if (nReference == 0xFFFFFFFFu)
        nReference = GetReference();
    UpdatePlacement(pDocument, nReference);
    UpdateGeometry();
}

const std::vector<CDPointID>& CJumper::GetClampPoints() const
{
    const CDPoint& base = GetBasePoint();
    m_ClampPoints.clear();
    m_ClampPoints.emplace_back(ToLocal(base), kStartPointID);
    m_ClampPoints.emplace_back(
        ToLocal(outlinesymbols::TurnedBy(CDPoint(base.x, base.y - kLength), m_nAngle, base)),
        kEndPointID);
    return m_ClampPoints;
}

std::unique_ptr<CUGOPointsBase> CJumper::CreatePointCollector()
{
    return std::make_unique<CUGOOPoints>(this);
}

CDPoint CJumper::GetClampPoint(std::int32_t nClamp) const
{
    CDPoint point;
    if (!CUGOOPoints(const_cast<CJumper*>(this)).GetPoint(kClampMode, std::uint32_t(nClamp), point))
        return CDPoint();
    return point;
}

double CJumper::SnapToClamp(double dMaximum, CDPoint& point)
{
    std::vector<CDPointID> points;
    CUGOOPoints(this).CollectPoints(kClampMode, points);
    double dNearest = -1.0;
    CDPoint nearest;
    for (const CDPointID& p : points) {
        const double d = std::hypot(p.point.x - point.x, p.point.y - point.y);
        // The first of equal distances wins.
        if (d < dMaximum && (dNearest < 0.0 || d < dNearest)) {
            dNearest = d;
            nearest = p.point;
        }
    }
    if (dNearest >= 0.0)
        point = nearest;
    return dNearest;
}

void CJumper::CopyFrom(const CJumper& other)
{
    CopyPlacementFrom(other);
    m_nAngle = other.m_nAngle;
    m_Start = other.m_Start;
    m_End = other.m_End;
    m_pSurface = other.m_pSurface;
}

std::unique_ptr<CJumper> CJumper::Clone() const
{
    auto pClone = std::make_unique<CJumper>(m_pOwner, GetID(), GetSheet(), GetBasePoint());
    pClone->CopyFrom(*this);
    return pClone;
}

std::uint32_t CJumper::DrawAtPlacement(Draxon::IDocument* pDocument)
{
    Draxon::CObjectData macro;
    macro.eType = Draxon::EObjType::Macro;
    macro.points = {QPointF(GetPoint().x, GetPoint().y)};
    Draxon::IDrawingObject* pMacro = pDocument->AddObject(macro);
    DrawContents(pDocument, AddDrawingGroup(pDocument, pMacro->Reference()));
    pMacro->Update();
    const std::uint32_t nReference = pMacro->Reference();
    UpdateHostObject(pDocument, nReference, true);
    return nReference;
}

bool CJumper::RotateTowards(Draxon::IDocument* pDocument, std::int32_t nMode, const CDPoint& point)
{
    if (nMode != 1)
        return false;
    const double a = GetDirectionAngle(m_Start.x, m_Start.y, point.x, point.y);
    const auto k = std::int32_t(std::floor(a / 45.0 + 0.5));
    m_nAngle = (k + 2) * 45;
    UpdateGeometry();
    // The old host object goes with its drawing; the placement stays for the new one.
    const CDPoint at = GetPoint();
    const double dAngle = GetAngle();
    if (const std::uint32_t nOld = GetReference())
        DeleteHostObject(pDocument, nOld);
    SetPoint(at);
    SetAngle(dAngle);
    DrawAtPlacement(pDocument);
    RecalcBounds(pDocument, true);
    return true;
}

void CJumper::Save(omemstream& out) const
{
    CUGOBase::Save(out);
    WriteValue(out, std::uint32_t(m_pSurface ? m_pSurface->GetID() : 0));
    std::vector<std::uint32_t> ids;
    for (const CClamp* pClamp : m_Clamps)
        ids.push_back(pClamp->GetID());
    ids.insert(ids.end(), m_ClampIDs.begin(), m_ClampIDs.end());
    WriteValue(out, std::uint32_t(ids.size()));
    for (const std::uint32_t nID : ids)
        WriteValue(out, nID);
    WriteCDPoint(out, m_Start);
    WriteCDPoint(out, m_End);
    WriteValue(out, m_nAngle);
}

bool CJumper::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const bool bPlaced = CUGOBase::Load(ls);
    std::uint32_t nSurface = 0;
    if (ls.m_nVersion >= kSurfaceFrom)
        ReadValue(in, nSurface);
    m_ClampIDs.clear();
    if (ls.m_nVersion > kSurfaceFrom) {
        std::uint32_t nCount = 0;
        ReadValue(in, nCount);
        ThrowIfShortSymbolRecord(in, GetID());
        // Four bytes each: a larger count can only be damage.
        if (nCount > in.remaining() / 4)
            throw CVXError(1, QStringLiteral("Данные проекта повреждены: запись символа %1 "
                                             "обрывается.")
                                  .arg(GetID()));
        m_ClampIDs.resize(nCount);
        for (std::uint32_t& nID : m_ClampIDs)
            ReadValue(in, nID);
    }
    ReadCDPoint(in, m_Start);
    ReadCDPoint(in, m_End);
    ReadValue(in, m_nAngle);
    ThrowIfShortSymbolRecord(in, GetID());
    m_Clamps.clear();
    m_pSurface = nSurface != 0 && ls.m_pProject
                     ? ls.m_pProject->GetEComponents().GetSurfaceByID(nSurface)
                     : nullptr;
    return bPlaced;
}

void CJumper::ResolveClamps(const CClampContainer& clamps)
{
    for (const std::uint32_t nID : m_ClampIDs)
        if (CClamp* pClamp = clamps.FindClamp(nID))
            m_Clamps.push_back(pClamp);
    m_ClampIDs.clear();
}
