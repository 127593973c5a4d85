// Line ends of connected lines: lines joining and leaving connection points, and the line ends
// of cross references and special symbols going with their symbols or lines.

#include "main/lines/pcontainer.h"

#include "main/lines/conpointat.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/lccrossref.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/lcspecsymb.h"
#include "main/lines/linebase.h"
#include "main/lines/specsymbwithpoint.h"
#include "main/nets/conpoint.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/crossrefugocontainer.h"

#include <algorithm>
#include <typeinfo>

namespace {

void MarkNodesChanged(const std::vector<CLineBase*>& lines)
{
    for (CLineBase* pLine : lines)
        if (pLine)
            pLine->MarkNodesChanged(true);
}

} // namespace

bool CPContainer::AttachLineEnds(Draxon::IDocument* pDocument, CLineBase* pLine, bool bNoDraw1,
                                 bool bNoDraw2)
{
    bool bResult = false;
    for (CDPoint at : {pLine->GetStart(), pLine->GetEnd()}) {
        CPointQuery query;
        InitPointQuery(query, pLine->GetSheet(), &at, false, nullptr, false, false, false, false,
                       false);
        FindAtPoint(query);
        CConPoint* pPoint = query.pFoundPoint;
        FreePointQuery(query);
        if (pPoint)
            bResult = pPoint->ConnectLine(pDocument, pLine, bNoDraw1, bNoDraw2);
    }
    return bResult;
}

void CPContainer::DetachLineFromPoint(Draxon::IDocument* pDocument, CConPoint* pPoint,
                                      CLineBase* pLine)
{
    CDPoint at = pPoint->GetPoint(0);
    CGraphSheet* pSheet = pPoint->GetSheet(0);
    pPoint->RemoveLine(pLine);
    CConPoint* pHere = FindConPointAt(*this, pSheet, at);
    if (!pHere || !IsRemovablePoint(pHere) || !pHere->GetGraphic())
        return;
    pHere->DeletePUSymbol(pDocument);
    RemovePlugInReferenceOfPoint(pHere);
    DeleteUnneededPoint(pDocument, pHere->GetGraphic()->GetID());
}

void CPContainer::DetachLineAt(Draxon::IDocument* pDocument, CLineBase* pLine, const CDPoint& point)
{
    if (CConPoint* pPoint = pLine->FindPointAt(pLine->GetSheet(), point);
        pPoint && pPoint->HasLine(pLine))
        DetachLineFromPoint(pDocument, pPoint, pLine);
}

bool CPContainer::DeleteLineEnds(Draxon::IDocument* pDocument, CLineBase* pLine)
{
    CCrossRefUGOContainer* pSymbols = GetOwner() ? &GetOwner()->GetCrossRefContainer() : nullptr;
    bool bDeleted = false;
    // Each deletion changes the list: the scan starts again until it finds nothing.
    for (bool bFound = pSymbols != nullptr; bFound;) {
        bFound = false;
        for (auto it = m_items.begin(); it != m_items.end(); ++it) {
            CLineConnection* pEnd = it->get();
            if (typeid(*pEnd) == typeid(CLCCrossRef)) {
                auto* pRef = static_cast<CLCCrossRef*>(pEnd);
                CCrossRefUGO* pFirst = pRef->GetFirstSymbol();
                CCrossRefUGO* pSecond = pRef->GetSecondSymbol();
                const auto onLine = [pLine](const CCrossRefUGO* p) {
                    return p && p->GetLine() == pLine;
                };
                if (!onLine(pFirst) && !onLine(pSecond))
                    continue;
                MarkNodesChanged({pFirst ? pFirst->GetLine() : nullptr,
                                  pSecond ? pSecond->GetLine() : nullptr});
                Erase(it);
                for (CCrossRefUGO* pSymbol : {pFirst, pSecond})
                    if (pSymbol)
                        pSymbols->DeleteSpecSymbol(pDocument, pSymbol->GetID(), true);
            } else if (typeid(*pEnd) == typeid(CLCSpecSymb)) {
                CCrossRefUGOSpecSymb* pSymbol = static_cast<CLCSpecSymb*>(pEnd)->GetSymbol();
                if (!pSymbol || !pSymbol->IsOnLine(pLine))
                    continue;
                MarkNodesChanged({pSymbol->GetLine(),
                                  pSymbols->FindOtherLineOfNetWithSymbol(pSymbol->GetLine())});
                const std::uint32_t nID = pSymbol->GetID();
                Erase(it);
                pSymbols->DeleteSpecSymbol(pDocument, nID, true);
            } else {
                continue;
            }
            bFound = bDeleted = true;
            break;
        }
    }
    if (pSymbols && pSymbols->DeleteSymbolsOfLine(pDocument, pLine))
        bDeleted = true;
    // Points the line's ends were not disconnected from (a clamp symbol keeps its point for
    // its own editor) must not keep the deleted line.
    for (CConPoint* pPoint : GetPointsOfLine(pLine))
        DetachLineFromPoint(pDocument, pPoint, pLine);
    return bDeleted;
}

void CPContainer::DropLineFromPoints(CLineBase* pLine, bool bMerge)
{
    for (CConPoint* pPoint : GetPointsOfLine(pLine))
        pPoint->RemoveLine(pLine, bMerge);
}

void CPContainer::ReconnectLines(Draxon::IDocument* pDocument, CLineBase* pKept,
                                 CLineBase* pAbsorbed)
{
    AttachLineEnds(pDocument, pKept, false, true);
    for (CDPoint at : {pAbsorbed->GetStart(), pAbsorbed->GetEnd()}) {
        CPointQuery query;
        InitPointQuery(query, pKept->GetSheet(), &at, false, nullptr, false, false, false, false,
                       false);
        FindAtPoint(query);
        CConPoint* pPoint = query.pFoundPoint;
        FreePointQuery(query);
        if (pPoint)
            DetachLineFromPoint(pDocument, pPoint, pAbsorbed);
    }
}

bool CPContainer::DeleteSymbolEnd(Draxon::IDocument* pDocument, std::uint32_t nSymbolID,
                                  bool bBoth)
{
    CCrossRefUGOContainer* pSymbols = GetOwner() ? &GetOwner()->GetCrossRefContainer() : nullptr;
    if (!pSymbols)
        return false;
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        CLineConnection* pEnd = it->get();
        if (typeid(*pEnd) == typeid(CLCCrossRef)) {
            auto* pRef = static_cast<CLCCrossRef*>(pEnd);
            CCrossRefUGO* pGiven = pRef->GetFirstSymbol();
            CCrossRefUGO* pOther = pRef->GetSecondSymbol();
            if (!pGiven || pGiven->GetID() != nSymbolID)
                std::swap(pGiven, pOther);
            if (!pGiven || pGiven->GetID() != nSymbolID)
                continue;
            // The symbols' lines are noted before the symbols go.
            const std::vector<CLineBase*> lines = {pGiven->GetLine(),
                                                   pOther ? pOther->GetLine() : nullptr};
            const std::uint32_t nOtherID = pOther ? pOther->GetID() : 0;
            if (pOther) {
                pOther->SetConnection(nullptr);
                if (!bBoth)
                    pSymbols->SetPendingCrossRef(pOther);
            }
            Erase(it);
            pSymbols->DeleteSpecSymbol(pDocument, nSymbolID, true);
            if (pOther && bBoth)
                pSymbols->DeleteSpecSymbol(pDocument, nOtherID, true);
            MarkNodesChanged(lines);
            return true;
        }
        if (typeid(*pEnd) == typeid(CLCSpecSymb)) {
            CCrossRefUGOSpecSymb* pSymbol = static_cast<CLCSpecSymb*>(pEnd)->GetSymbol();
            if (!pSymbol || pSymbol->GetID() != nSymbolID || !pSymbol->GetLine())
                continue;
            std::vector<CLineBase*> lines;
            if (!dynamic_cast<CSpecSymbWithPoint*>(pSymbol))
                if (CLineBase* pPartner = pSymbols->FindOtherLineOfNetWithSymbol(pSymbol->GetLine()))
                    lines = {pPartner, pSymbol->GetLine()};
            Erase(it);
            pSymbols->DeleteSpecSymbol(pDocument, nSymbolID, true);
            MarkNodesChanged(lines);
            return true;
        }
    }
    return false;
}
