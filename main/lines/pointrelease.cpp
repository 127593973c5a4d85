// Connection points letting go of symbols, clamp symbols and special symbols, and of lines the
// host moved away.

#include "main/lines/pcontainer.h"

#include "main/lines/lcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/linebase.h"
#include "main/lines/lwire.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/symbols/ugobase.h"

#include <algorithm>

namespace {

bool IsBlank(const QString& s)
{
    return s.isEmpty() || s == QLatin1String(" ");
}

bool HasNoAttachment(const CConPoint& point)
{
    return !point.HasSymbol() && !point.HasClampObject() && !point.GetSpecialSymbol() &&
           !point.GetPlugInConnection();
}

// The first of the two lines left at the point absorbs the last, which goes; the point then
// goes when it may. With bTakeTexts the first line takes the last one's marking where that one
// has any.
void JoinLinesAt(CPContainer& points, Draxon::IDocument* pDocument, CConPoint* pPoint,
                 bool bTakeTexts)
{
    CLineBase* pFirst = pPoint->GetLines().front();
    CLineBase* pLast = pPoint->GetLines().back();
    CLContainer* pLines = points.GetLineContainer();
    if (!pLines->MergeLines(pDocument, *pFirst, *pLast, false))
        return;
    auto* pFirstSimple = dynamic_cast<CSimpleLine*>(pFirst);
    const auto* pLastSimple = dynamic_cast<const CSimpleLine*>(pLast);
    const bool bLastMarked = !IsBlank(pLast->m_Text.GetText()) ||
                             (pLast->GetLastWire() && pLast->GetLastWire()->m_pPU);
    if (bTakeTexts && bLastMarked && pFirstSimple && pLastSimple) {
        pFirstSimple->m_nMarkingMode = pLastSimple->m_nMarkingMode;
        pFirstSimple->CopyEndTextsFrom(*pLastSimple);
    }
    if (const CLCPUGOSimple* pGraphic = pPoint->GetGraphic())
        points.DeleteUnneededPoint(pDocument, pGraphic->GetID());
    points.ReconnectLines(pDocument, pFirst, pLast);
    if (!pLast->m_bSuppressed)
        pLines->EraseLine(pDocument, pLast, false);
}

// The point goes when it may; true when it may (whether or not its symbol keeps it).
bool DeleteIfRemovable(CPContainer& points, Draxon::IDocument* pDocument, CConPoint* pPoint)
{
    if (!points.IsRemovablePoint(pPoint))
        return false;
    if (const CLCPUGOSimple* pGraphic = pPoint->GetGraphic(); pGraphic && pGraphic->GetID() != 0)
        points.DeleteUnneededPoint(pDocument, pGraphic->GetID());
    return true;
}

// A clamp symbol or special symbol at the point is deleted.
void ReleaseSymbolObjects(CPContainer& points, Draxon::IDocument* pDocument, CConPoint* pPoint)
{
    pPoint->ClearAttachments(pDocument);
    if (DeleteIfRemovable(points, pDocument, pPoint))
        return;
    if (pPoint->GetLines().size() == 2 && !pPoint->HasSymbol() && !pPoint->HasClampObject() &&
        !pPoint->GetSpecialSymbol())
        JoinLinesAt(points, pDocument, pPoint, true);
}

} // namespace

void CPContainer::ReleasePointFromSymbolClamp(Draxon::IDocument* pDocument, CConPoint* pPoint,
                                              CUGOBase* pSymbol, std::int32_t nClamp)
{
    if (!pPoint)
        return;
    if (const CPlugInConnection* pPlugIn = pPoint->GetPlugInConnection()) {
        if (pPlugIn->FindClamp(pSymbol, nClamp))
            pPoint->DetachFromSymbol(pSymbol, nClamp);
    } else {
        pPoint->DetachFromSymbol(pSymbol, nClamp);
    }
    if (DeleteIfRemovable(*this, pDocument, pPoint))
        return;
    if (pPoint->GetLines().size() == 2 && HasNoAttachment(*pPoint) && pSymbol &&
        pSymbol->m_bSuppressed)
        JoinLinesAt(*this, pDocument, pPoint, false);
}

void CPContainer::ReleaseSpecSymbolPoint(Draxon::IDocument* pDocument, CConPoint* pPoint)
{
    ReleaseSymbolObjects(*this, pDocument, pPoint);
}

void CPContainer::ReleaseClampSymbolPoint(Draxon::IDocument* pDocument, CConPoint* pPoint)
{
    ReleaseSymbolObjects(*this, pDocument, pPoint);
}

void CPointBaseContainer::DropLinesNotEndingAtPoints()
{
    for (const auto& pItem : m_items) {
        auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
        if (!pPoint)
            continue;
        const CDPoint at = pPoint->GetPoint(0);
        std::erase_if(pPoint->m_lines, [&at](const CLineBase* pLine) {
            return !pLine->GetStart().Coincides(at) && !pLine->GetEnd().Coincides(at);
        });
    }
}
