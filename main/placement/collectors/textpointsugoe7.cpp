#include "main/placement/collectors/textpointsugoe7.h"

#include "main/symbols/ugoe7.h"

bool CTextPointsUGOE7::SeparateCoincidentPoints()
{
    return SeparateCoincident(m_pView->TextPositionsRef(), GetTextPointCount());
}

CDPointID& CTextPointsUGOE7::GetTextPoint(std::size_t nIndex)
{
    return m_pView->TextPositionsRef()[nIndex];
}

void CTextPointsUGOE7::MoveTextPoint(Draxon::IDocument* pDocument, std::uint32_t nMacro,
                                     std::size_t nIndex, const CDPoint& point)
{
    Draxon::IDrawingObject* pText = m_pView->FindFieldText(nMacro, GetTextPoint(nIndex).id);
    MoveText(*m_pView, m_pView->GetBasePoint(), m_pView->GetOrientation(), pText,
             m_pView->TextPositionsRef(), GetTextPointCount(), pDocument, nIndex, point);
}

std::size_t CTextPointsUGOE7::GetTextPointCount() const
{
    return m_pView->GetTextFieldCount();
}
