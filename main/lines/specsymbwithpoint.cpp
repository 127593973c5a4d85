#include "main/lines/specsymbwithpoint.h"

#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"

#include <algorithm>

CConPoint* CSpecSymbWithPoint::PointAtAnchor() const
{
    CProject* pProject = m_pSheet ? m_pSheet->GetProject() : nullptr;
    if (!pProject)
        return nullptr;
    CDPoint at = m_AttachPoint;
    CPointQuery query;
    InitPointQuery(query, m_pSheet, &at, false, nullptr, false, false, false, false, false);
    pProject->GetPContainer().FindAtPoint(query);
    CConPoint* pPoint = query.pFoundPoint;
    FreePointQuery(query);
    return pPoint;
}

CLineBase* CSpecSymbWithPoint::GroupLineAtAnchor() const
{
    const CConPoint* pPoint = PointAtAnchor();
    if (!pPoint)
        return nullptr;
    const auto& lines = pPoint->GetLines();
    const auto it = std::find_if(lines.begin(), lines.end(), [](const CLineBase* p) {
        return p->GetLineKind() == CLineBase::kGroup;
    });
    return it == lines.end() ? nullptr : *it;
}

CLineBase* CSpecSymbWithPoint::GetLine() const
{
    CLineBase* pLine = GroupLineAtAnchor();
    return pLine ? pLine : CCrossRefUGOSpecSymb::GetLine();
}

bool CSpecSymbWithPoint::HasLine() const
{
    return GroupLineAtAnchor() != nullptr;
}

bool CSpecSymbWithPoint::IsOnLine(const CLineBase* pLine) const
{
    const CConPoint* pPoint = PointAtAnchor();
    if (!pLine || !pPoint || !pPoint->GetSpecialSymbol() ||
        pPoint->GetSpecialSymbol()->GetID() != GetID())
        return false;
    return std::any_of(
        pPoint->GetLines().begin(), pPoint->GetLines().end(), [pLine](const CLineBase* p) {
            return p->GetLineKind() == CLineBase::kGroup && p->GetID() == pLine->GetID();
        });
}
