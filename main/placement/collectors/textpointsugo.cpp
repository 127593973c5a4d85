#include "main/placement/collectors/textpointsugo.h"

#include "main/symbols/ugoimplementation.h"

bool CTextPointsUGO::SeparateCoincidentPoints()
{
    return SeparateCoincident(m_pSymbol->TextPoints(), GetTextPointCount());
}

CDPointID& CTextPointsUGO::GetTextPoint(std::size_t nIndex)
{
    return m_pSymbol->TextPoints()[nIndex];
}

void CTextPointsUGO::MoveTextPoint(Draxon::IDocument* pDocument, std::uint32_t nMacro,
                                   std::size_t nIndex, const CDPoint& point)
{
    Draxon::IDrawingObject* pText = m_pSymbol->FindFieldText(nMacro, GetTextPoint(nIndex).id);
    MoveText(*m_pSymbol, m_pSymbol->GetBasePoint(), m_pSymbol->GetOrientation(), pText,
             m_pSymbol->TextPoints(), GetTextPointCount(), pDocument, nIndex, point);
}

std::size_t CTextPointsUGO::GetTextPointCount() const
{
    return m_pSymbol->GetTextFieldCount();
}
