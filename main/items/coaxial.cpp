#include "main/items/coaxial.h"

#include "main/items/apparatusmarking.h"
#include "main/nets/geometry/pointstream.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/symbolmacro.h"
#include "main/symbols/ugobase.h"

namespace {

constexpr std::int32_t kCircleStyle = 1;
constexpr std::int32_t kTangentStyle = 7;

CDPoint Rounded(CDPoint point)
{
    point.Round(0);
    return point;
}

} // namespace

CCoaxial::CCoaxial(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& point,
                   CCoaxialContainer* pOwner)
    : CMacroObject(kKindIndex, nID, pSheet), m_MarkPoint(Rounded(point)), m_pOwner(pOwner)
{
}

double CCoaxial::SetMarkPoint(const CDPoint& point)
{
    m_MarkPoint = Rounded(point);
    return m_MarkPoint.y;
}

void CCoaxial::DrawContents(Draxon::IDocument* pDocument, std::uint32_t nGroup) const
{
    const CDPoint c = ToLocal(m_MarkPoint);
    AddGroupCircle(pDocument, nGroup, c, kRadius, kCircleStyle);
    AddGroupSegment(pDocument, nGroup, CDPoint(c.x - kRadius, c.y - kRadius),
                    CDPoint(c.x + kRadius, c.y - kRadius), kTangentStyle);
}

std::uint32_t CCoaxial::Draw(Draxon::IDocument* pDocument, bool bBind)
{
    UpdateMacroObjectFromHost(pDocument);
    return DrawSymbolMacro(*this, pDocument, bBind,
                           [&](std::uint32_t nGroup) { DrawContents(pDocument, nGroup); });
}

void CCoaxial::MoveTo(Draxon::IDocument* pDocument, const CDPoint& point)
{
    const std::uint32_t nReference = GetReference();
    if (nReference == 0) {
        ReportMissingFragment(GetID());
        return;
    }
    m_MarkPoint = point;
    RefillSymbolMacro(*this, pDocument, nReference,
                      [&](std::uint32_t nGroup) { DrawContents(pDocument, nGroup); });
}

void CCoaxial::UpdatePlacement(Draxon::IDocument* /*pDocument*/, std::uint32_t nReference)
{
    const CDPoint local = ToLocal(m_MarkPoint);
    ReadHostPlacement(nReference == 0xFFFFFFFFu ? GetReference() : nReference);
    m_MarkPoint = ToSheet(local);
}

std::unique_ptr<CCoaxial> CCoaxial::Clone() const
{
    auto pCopy = std::make_unique<CCoaxial>(GetID(), GetSheet(), m_MarkPoint, m_pOwner);
    pCopy->CopyPlacement(*this);
    return pCopy;
}

void CCoaxial::CopyFrom(const CCoaxial& other)
{
    CopyPlacement(other);
    m_MarkPoint = other.m_MarkPoint;
}

void CCoaxial::Save(omemstream& out) const
{
    CMacroObject::Save(out);
    WriteCDPoint(out, m_MarkPoint);
}

bool CCoaxial::Load(CProjectLoadStruct& ls)
{
    const bool bPlaced = LoadBase(ls);
    CDPoint point;
    ReadCDPoint(ls.m_stream, point);
    ThrowIfShortSymbolRecord(ls.m_stream, GetID());
    SetMarkPoint(point);
    if (!bPlaced)
        ReportDroppedSymbol(ls, *this);
    return bPlaced;
}
