#include "main/symbols/bobushka.h"

#include "main/items/apparatusmarking.h"
#include "main/items/bobushkacontainer.h"
#include "main/nets/geometry/pointstream.h"
#include "main/placement/collectors/ugoopoints.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/symbolmacro.h"

#include <cmath>
#include <numbers>

namespace {

constexpr std::int32_t kClampMode = 3;
constexpr std::int32_t kOutlineStyle = 1;
constexpr std::int32_t kCrossStyle = 3;
constexpr double kCrossHalf = 6.0;
// The two strokes lie on lines at 45 degrees this far above and below the centre.
constexpr double kStrokeOffset = 0.5;

// Where the line at 45 degrees through the centre moved up by dOffset crosses the circle about
// the centre.
std::pair<CDPoint, CDPoint> StrokeEnds(const CDPoint& centre, double dRadius, double dOffset)
{
    const double dAlong = -dOffset / std::numbers::sqrt2;
    const double dHalf = std::sqrt(dRadius * dRadius - dOffset * dOffset / 2);
    const auto at = [&](double t) {
        return CDPoint(centre.x + t / std::numbers::sqrt2,
                       centre.y + dOffset + t / std::numbers::sqrt2);
    };
    return {at(dAlong - dHalf), at(dAlong + dHalf)};
}

} // namespace

CBobushka::CBobushka(std::uint32_t nID, CGraphSheet* pSheet, CBobushkaContainer* pOwner)
    : CUGOBase(kKindIndex, nID, pSheet, CDPoint()), m_pOwner(pOwner)
{
}

CBobushka::CBobushka(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& point,
                     CBobushkaContainer* pOwner)
    : CUGOBase(kKindIndex, nID, pSheet, point), m_Centre(point), m_pOwner(pOwner)
{
}

void CBobushka::SetID(std::uint32_t nID)
{
    if (CBobushkaContainer* pStore = GetItemContainer())
        pStore->ChangeKey(this, nID);
    CUGOBase::SetID(nID);
}

void CBobushka::BuildGraphics(Draxon::IDocument* pDocument, std::uint32_t nGroup) const
{
    const CDPoint c = m_Centre;
    AddGroupCircle(pDocument, nGroup, c, kOuterRadius, kOutlineStyle);
    AddGroupCircle(pDocument, nGroup, c, kInnerRadius, kOutlineStyle);
    for (const double dOffset : {kStrokeOffset, -kStrokeOffset}) {
        const auto [from, to] = StrokeEnds(c, kInnerRadius, dOffset);
        AddGroupSegment(pDocument, nGroup, from, to, kOutlineStyle);
    }
    AddGroupSegment(pDocument, nGroup, CDPoint(c.x, c.y - kCrossHalf),
                    CDPoint(c.x, c.y + kCrossHalf), kCrossStyle);
    AddGroupSegment(pDocument, nGroup, CDPoint(c.x - kCrossHalf, c.y),
                    CDPoint(c.x + kCrossHalf, c.y), kCrossStyle);
}

std::uint32_t CBobushka::Draw(Draxon::IDocument* pDocument, bool bBind)
{
    UpdateMacroObjectFromHost(pDocument);
    const std::uint32_t nReference = DrawSymbolMacro(
        *this, pDocument, bBind, [&](std::uint32_t nGroup) { BuildGraphics(pDocument, nGroup); });
    RecalcBounds(pDocument, true);
    return nReference;
}

void CBobushka::Rebuild(Draxon::IDocument* pDocument, const CDPoint& centre)
{
    const std::uint32_t nReference = GetReference();
    if (nReference == 0) {
        ReportMissingFragment(GetID());
        return;
    }
    m_Centre = centre;
    RefillSymbolMacro(*this, pDocument, nReference,
                      [&](std::uint32_t nGroup) { BuildGraphics(pDocument, nGroup); });
}

void CBobushka::UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference)
{
    if (nReference == 0xFFFFFFFFu)
        nReference = GetReference();
    CUGOBase::UpdatePlacement(pDocument, nReference);
    UpdateHostObject(pDocument, nReference, false);
}

const std::vector<CDPointID>& CBobushka::GetClampPoints() const
{
    m_ClampPoints.assign(1, CDPointID(ToLocal(GetSheetCentre()), kPointNumber));
    return m_ClampPoints;
}

std::unique_ptr<CUGOPointsBase> CBobushka::CreatePointCollector()
{
    return std::make_unique<CUGOOPoints>(this);
}

CDPoint CBobushka::GetClampPoint(std::int32_t /*nClamp*/) const
{
    std::vector<CDPointID> points;
    CUGOOPoints(const_cast<CBobushka*>(this)).GetPoints(points, kClampMode);
    return points.empty() ? CDPoint() : CDPoint(points.back().point);
}

void CBobushka::CopyFrom(const CBobushka& other)
{
    CopyPlacementFrom(other);
    m_Centre = ToLocal(other.GetSheetCentre());
}

std::unique_ptr<CBobushka> CBobushka::Clone() const
{
    auto pCopy = std::make_unique<CBobushka>(GetID(), GetSheet(), m_pOwner);
    pCopy->CopyFrom(*this);
    return pCopy;
}

void CBobushka::Save(omemstream& out) const
{
    CUGOBase::Save(out);
    WriteCDPoint(out, m_Centre);
}

bool CBobushka::Load(CProjectLoadStruct& ls)
{
    bool bPlaced = false;
    if (ls.m_nVersion >= 218) {
        bPlaced = CUGOBase::Load(ls);
    } else {
        bPlaced = LoadBase(ls);
        ThrowIfShortSymbolRecord(ls.m_stream, GetID());
        if (!bPlaced)
            ReportDroppedSymbol(ls, *this);
    }
    CDPoint centre;
    ReadCDPoint(ls.m_stream, centre);
    ThrowIfShortSymbolRecord(ls.m_stream, GetID());
    m_Centre = centre;
    return bPlaced;
}
