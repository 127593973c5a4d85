#include "main/lines/pcontainer.h"

#include "main/lines/crossrefugobase.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/linebase.h"
#include "main/lines/specsymbwithpoint.h"
#include "main/nets/conpoint.h"
#include "main/project/graphsheet.h"

#include <algorithm>

namespace {

bool IsUnused(const CConPoint& point)
{
    return point.GetLines().empty() && !point.HasSymbol() && !point.HasClampObject() &&
           !point.GetSpecialSymbol() && !point.GetPlugInConnection();
}

} // namespace

void CPContainer::AttachLineEnds(Draxon::IDocument* /*pDocument*/, CLineBase* pLine)
{
    for (CDPoint at : {pLine->GetStart(), pLine->GetEnd()}) {
        CPointQuery query;
        InitPointQuery(query, pLine->GetSheet(), &at, false, nullptr, false, false, false, false,
                       false);
        FindAtPoint(query);
        CConPoint* pPoint = query.pFoundPoint;
        FreePointQuery(query);
        if (pPoint && !pPoint->HasLine(pLine) && pPoint->CanConnectLine(pLine))
            pPoint->AddLine(pLine);
    }
}

void CPContainer::DetachLineFromPoint(Draxon::IDocument* pDocument, CConPoint* pPoint,
                                      CLineBase* pLine)
{
    pPoint->RemoveLine(pLine);
    if (!IsUnused(*pPoint))
        return;
    if (pDocument && pPoint->GetGraphic())
        pPoint->GetGraphic()->DeleteFromSheet(pDocument, false);
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [pPoint](const auto& p) { return p.get() == pPoint; });
    if (it != m_items.end())
        Erase(it);
}

void CPContainer::DetachLineAt(Draxon::IDocument* pDocument, CLineBase* pLine, const CDPoint& point)
{
    if (CConPoint* pPoint = pLine->FindPointAt(pLine->GetSheet(), point);
        pPoint && pPoint->HasLine(pLine))
        DetachLineFromPoint(pDocument, pPoint, pLine);
}

void CPContainer::DeleteLineEnds(Draxon::IDocument* pDocument, CLineBase* pLine)
{
    for (CConPoint* pPoint : GetPointsOfLine(pLine))
        DetachLineFromPoint(pDocument, pPoint, pLine);
}

void CPContainer::DropLineFromPoints(CLineBase* pLine, bool bMerge)
{
    for (CConPoint* pPoint : GetPointsOfLine(pLine))
        pPoint->RemoveLine(pLine, bMerge);
}

void CPContainer::ReconnectLines(Draxon::IDocument* pDocument, CLineBase* p, CLineBase* q)
{
    AttachLineEnds(pDocument, p);
    for (const CDPoint& at : {q->GetStart(), q->GetEnd()})
        if (CConPoint* pPoint = q->FindPointAt(q->GetSheet(), at))
            pPoint->RemoveLine(q);
}

void CPContainer::DeleteSymbolEnd(Draxon::IDocument* pDocument, std::uint32_t nSymbolID)
{
    for (const auto& pItem : m_items)
        if (auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
            pPoint && pPoint->GetSpecialSymbol() &&
            pPoint->GetSpecialSymbol()->GetID() == nSymbolID) {
            pPoint->ClearAttachments(pDocument);
            return;
        }
}
