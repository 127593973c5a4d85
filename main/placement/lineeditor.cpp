#include "main/placement/lineeditor.h"

#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/project/graphsheet.h"

CLineEditor::CLineEditor(Draxon::IDocument* pDocument, CLineBase* pLine)
    : m_pDocument(pDocument), m_pLine(pLine)
{
}

void CLineEditor::SetEditingFlag(bool bEditing)
{
    m_pLine->m_bEditing = bEditing;
    if (bEditing)
        return;
    if (CLContainer* pLines = m_pLine->GetContainer())
        if (CPContainer* pPoints = pLines->GetPointContainer())
            pPoints->AttachLineEnds(m_pDocument, m_pLine);
}

std::int32_t CLineEditor::Apply(std::int32_t /*nMode*/)
{
    CLContainer* pLines = m_pLine->GetContainer();
    if (!pLines || !pLines->Holds(m_pLine))
        return 0;
    if (pLines->CheckMarkingConflict(m_pLine->GetSheet(), m_pLine->GetStart(), m_pLine->GetEnd(),
                                     !m_bRecalculation, true))
        return 0;
    // The line leaves the points its ends no longer reach; a point left with nothing goes.
    if (CPContainer* pPoints = pLines->GetPointContainer())
        for (CConPoint* pPoint : pPoints->GetPointsOfLine(m_pLine)) {
            const CDPoint at = pPoint->GetPoint(0);
            if (!at.Coincides(m_pLine->GetStart()) && !at.Coincides(m_pLine->GetEnd()))
                pPoints->DetachLineFromPoint(m_pDocument, pPoint, m_pLine);
        }
    pLines->ConnectLine(m_pDocument, m_pLine, true);
    return 1;
}
