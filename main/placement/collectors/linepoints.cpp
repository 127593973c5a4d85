#include "main/placement/collectors/linepoints.h"

#include "main/entry/host/cda.h"
#include "main/lines/linebase.h"
#include "main/placement/collectors/ugopointsbase.h"
#include "main/project/graphsheet.h"
#include "platform/draxon/iapplication.h"

void CLinePoints::DrawMarker(Draxon::IDocument* pDocument, CMarkerList& list) const
{
    if (!m_pLine || !pDocument || !list.empty())
        return;
    const std::uint32_t nReference =
        DrawColouredMarkers(pDocument, {{m_pLine->GetStart(), kMarkerConnected}});
    if (static_cast<std::int32_t>(nReference) > 0)
        list.push_back({nReference, kMarkerOpen});
}

void CLinePoints::DrawMarkers(Draxon::IDocument* pDocument)
{
    if (m_pLine)
        DrawMarker(pDocument, m_pLine->Markers());
}

void CLinePoints::EraseMarkers(Draxon::IDocument* pDocument)
{
    if (m_pLine)
        EraseMarkerList(pDocument, m_pLine->Markers(), EMarkerErase::kConnectionPoints);
}

void CLinePoints::CreateHotPoints(CMarkerList& list, std::int32_t nMode)
{
    if (!m_pLine || CUGOPointsBase::ListOfMode(nMode) != CUGOPointsBase::EPointList::kFirst)
        return;
    Draxon::IDocument* pDocument =
        m_pLine->GetSheet() ? m_pLine->GetSheet()->GetDocument2D() : nullptr;
    if (!pDocument)
        if (Draxon::IApplication* pApp = CDA::GetDraxonApplication())
            pDocument = pApp->ActiveDocument();
    DrawMarker(pDocument, list);
}

void CLinePoints::ShowHotPoints(Draxon::IDocument* pDocument, bool /*bNotCircuit*/,
                                std::int32_t nShow)
{
    if (nShow != 0)
        DrawMarkers(pDocument);
    else
        EraseMarkers(pDocument);
}
