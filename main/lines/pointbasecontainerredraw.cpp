// Redraws of the symbols that line ends carry: cross references of the active sheet, of a node,
// on group lines, and at the ends of a changed line; junction symbols of a point or a sheet.

#include "main/lines/pointbasecontainer.h"

#include "main/lines/crossrefugobase.h"
#include "main/lines/lccrossref.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/lcspecsymb.h"
#include "main/lines/linebase.h"
#include "main/lines/lwire.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "main/terminals/ugoclamp.h"

#include <typeinfo>

namespace {

bool LineOnSheet(const CCrossRefUGOBase* pSymbol, const CSheetBase* pSheet)
{
    const CLineBase* pLine = pSymbol ? pSymbol->GetLine() : nullptr;
    return pLine && pLine->GetSheet() && pLine->GetSheet()->IsSameSheet(*pSheet);
}

bool IsGroupLineOf(const CCrossRefUGOBase* pSymbol)
{
    return pSymbol && pSymbol->GetLine() && pSymbol->GetLine()->GetLineKind() == CLineBase::kGroup;
}

// At the line's end (the symbol's line-end flag 0) or at its start (flag 1), as asked.
bool AtAskedEnd(const CCrossRefUGOBase& symbol, bool bAtEnd, bool bAtStart)
{
    return (bAtEnd && symbol.GetLineEnd() == 0) || (bAtStart && symbol.GetLineEnd() == 1);
}

} // namespace

void CPointBaseContainer::RedrawCrossRefsOnActiveSheet(Draxon::IDocument* pDocument)
{
    const CSheetBase* pActive = CProjectContainer::Instance().GetActiveSheet();
    if (!pActive)
        return;
    for (const auto& pItem : m_items) {
        // Exactly the pairs: other symbol connections carry no pair to redraw.
        const CLineConnection& end = *pItem;
        if (typeid(end) != typeid(CLCCrossRef))
            continue;
        auto* pPair = static_cast<CLCCrossRef*>(pItem.get());
        for (CCrossRefUGO* pSymbol : {pPair->GetFirstSymbol(), pPair->GetSecondSymbol()})
            if (LineOnSheet(pSymbol, pActive)) {
                pPair->RedrawSymbol(pDocument, pSymbol);
                pSymbol->GetLine()->UpdateTexts(pDocument, false, false, true);
            }
    }
    if (!m_bOldFormat)
        return;
    for (const auto& pItem : m_items) {
        const CLineConnection& end = *pItem;
        if (typeid(end) != typeid(CConPoint))
            continue;
        CLCPUGOSimple* pDot = static_cast<CConPoint*>(pItem.get())->GetGraphic();
        const CGraphSheet* pSheet = pItem->GetSheet(0);
        if (pDot && pSheet && pSheet->IsSameSheet(*pActive)) {
            pDot->SetDotShown(pDot->GetReference() != 0);
            pDot->Refresh(pDocument);
        }
    }
}

void CPointBaseContainer::RedrawCrossRefsOfPU(Draxon::IDocument* pDocument, std::uint32_t nPU)
{
    const CSheetBase* pActive = CProjectContainer::Instance().GetActiveSheet();
    if (!pActive)
        return;
    for (const auto& pItem : m_items) {
        auto* pPair = dynamic_cast<CLCCrossRef*>(pItem.get());
        const CCrossRefUGO* pFirst = pPair ? pPair->GetFirstSymbol() : nullptr;
        if (!pFirst || !pFirst->GetLine() || !pFirst->GetLine()->HasWireOf(nPU))
            continue;
        for (CCrossRefUGO* pSymbol : {pPair->GetFirstSymbol(), pPair->GetSecondSymbol()})
            if (pSymbol && pSymbol->GetLine() && pSymbol->GetLine()->GetSheet() == pActive)
                pPair->RedrawSymbol(pDocument, pSymbol);
    }
}

void CPointBaseContainer::RedrawGroupLineCrossRefsOnActiveSheet(Draxon::IDocument* pDocument)
{
    const CSheetBase* pActive = CProjectContainer::Instance().GetActiveSheet();
    if (!pActive)
        return;
    for (const auto& pItem : m_items) {
        auto* pPair = dynamic_cast<CLCCrossRef*>(pItem.get());
        if (!pPair ||
            !(IsGroupLineOf(pPair->GetFirstSymbol()) || IsGroupLineOf(pPair->GetSecondSymbol())))
            continue;
        for (CCrossRefUGO* pSymbol : {pPair->GetFirstSymbol(), pPair->GetSecondSymbol()})
            if (LineOnSheet(pSymbol, pActive)) {
                pPair->RedrawSymbol(pDocument, pSymbol);
                pSymbol->GetLine()->UpdateTexts(pDocument, false, false, true);
            }
    }
}

void CPointBaseContainer::RedrawLineEndSymbols(Draxon::IDocument* pDocument, const CLineBase* pLine,
                                               bool bAtEnd, bool bAtStart)
{
    if (!pLine)
        return;
    for (const auto& pItem : m_items) {
        if (auto* pPoint = dynamic_cast<CConPoint*>(pItem.get())) {
            // A clamp symbol that only this line reaches turns to follow it.
            CUGOClamp* pClamp = pPoint->GetClampObject();
            const auto& lines = pPoint->GetLines();
            if (pClamp && lines.size() == 1 && lines.front()->GetID() == pLine->GetID()) {
                pClamp->SetDirectionFromLine(*pLine, pPoint->GetPoint(0));
                pClamp->Rebuild(pDocument);
            }
        } else if (auto* pPair = dynamic_cast<CLCCrossRef*>(pItem.get())) {
            for (CCrossRefUGO* pSymbol : {pPair->GetFirstSymbol(), pPair->GetSecondSymbol()})
                if (pSymbol && pSymbol->GetLine() &&
                    pSymbol->GetLine()->GetID() == pLine->GetID() &&
                    AtAskedEnd(*pSymbol, bAtEnd, bAtStart)) {
                    pSymbol->ResetTextOffset();
                    pPair->UpdatePairKind(pDocument, pSymbol);
                }
        } else if (const auto* pEnd = dynamic_cast<const CLCSpecSymb*>(pItem.get())) {
            CCrossRefUGOSpecSymb* pSymbol = pEnd->GetSymbol();
            if (pSymbol && pSymbol->IsOnLine(pLine) && AtAskedEnd(*pSymbol, bAtEnd, bAtStart))
                pSymbol->Rebuild(pDocument);
        }
    }
}

void CPointBaseContainer::RedrawPointSymbols(Draxon::IDocument* pDocument, const CSheetBase* pSheet,
                                             CConPoint* pPoint)
{
    if (!pPoint) {
        DrawPoints(pDocument, pSheet);
        return;
    }
    if (CLCPUGOSimple* pDot = pPoint->GetGraphic())
        pDot->Refresh(pDocument);
}

void CPointBaseContainer::RedrawCurrentSheetLinks(Draxon::IDocument* pDocument)
{
    const CSheetBase* pActive = CProjectContainer::Instance().GetActiveSheet();
    if (!pActive)
        return;
    RedrawCrossRefsOnActiveSheet(pDocument);
    RedrawPointSymbols(pDocument, pActive);
}
