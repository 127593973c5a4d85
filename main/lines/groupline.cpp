#include "main/lines/groupline.h"

#include "main/entry/streams/streamvalues.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/geometry/pointstream.h"
#include "main/nets/pu.h"
#include "main/project/projectloadstruct.h"

#include <algorithm>

CGroupLine::CGroupLine(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet,
                       const CDPoint& start, const CDPoint& end, CLContainer* pContainer)
    : CLineBase(nKind, nID, pSheet, start, end, pContainer)
{
}

void CGroupLine::MarkNodesChanged(bool bMark)
{
    std::erase_if(m_Wires, [](const auto& pWire) { return pWire->m_pPU == nullptr; });
    if (bMark)
        for (const auto& pWire : m_Wires)
            pWire->m_pPU->SetNeedsRefresh(true);
}

bool CGroupLine::Load(CProjectLoadStruct& ls)
{
    const bool bKeep = LoadBase(ls);
    if (ls.m_nVersion >= 284) {
        ReadCDPoint(ls.m_stream, m_DrawnStart);
        ReadCDPoint(ls.m_stream, m_DrawnEnd);
    }
    return bKeep && !ls.m_stream.fail();
}

void CGroupLine::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(kGroup));
    SaveBase(out);
    WriteCDPoint(out, m_DrawnStart);
    WriteCDPoint(out, m_DrawnEnd);
}

std::unique_ptr<CLineBase> CGroupLine::Clone() const
{
    auto pClone =
        std::make_unique<CGroupLine>(GetKind(), GetID(), m_pSheet, m_Start, m_End, m_pContainer);
    pClone->CopyBaseFrom(*this);
    return pClone;
}

void CGroupLine::CopyFrom(const CLineBase& other)
{
    AssignFrom(dynamic_cast<const CGroupLine&>(other));
}

void CGroupLine::CalcDrawnSegment(bool bSheetCoordinates)
{
    CalcIndentedSegment(bSheetCoordinates, m_DrawnStart, m_DrawnEnd);
}

void CGroupLine::DrawGeometry(Draxon::IDocument* pDocument, bool bSheetCoordinates)
{
    CalcDrawnSegment(bSheetCoordinates);
    const CDPoint d = m_DrawnEnd - m_DrawnStart;
    if (d.x * d.x + d.y * d.y > VXGeometry::COINCIDENCE_SQUARED)
        AddSegment(pDocument, m_nDrawTarget, m_DrawnStart, m_DrawnEnd);
}

void CGroupLine::SyncFromHost(Draxon::IDocument* /*pDocument*/, std::uint32_t nReference)
{
    SyncSegmentFromHost(nReference, m_DrawnStart, m_DrawnEnd);
}
