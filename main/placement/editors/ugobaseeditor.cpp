#include "main/placement/editors/ugobaseeditor.h"

#include "main/entry/host/cda.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/project/graphsheet.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe4.h"
#include "platform/draxon/iapplication.h"

CMacroObject* CUGOBaseEditor::GetEditedObject() const
{
    return GetUGO();
}

Draxon::IDocument* CUGOBaseEditor::Document() const
{
    if (const CGraphSheet* pSheet = GetUGO()->GetSheet(); pSheet && pSheet->GetDocument2D())
        return pSheet->GetDocument2D();
    return ActiveDocument();
}

HRESULT CUGOBaseEditor::CompleteEdit(std::int32_t /*nMode*/)
{
    GetUGO()->ConnectClampsToLines(Document());
    return S_OK;
}

HRESULT CUGOBaseEditor::Revert()
{
    PutBack(GetUGO()->GetAngle());
    return S_OK;
}

void CUGOBaseEditor::RememberClampTexts()
{
    CUGOBase* pSymbol = GetUGO();
    auto* pOnSheet = dynamic_cast<CUGOOnSheet*>(pSymbol);
    if (!pOnSheet || (!dynamic_cast<CUGOE3*>(pSymbol) && !dynamic_cast<CUGOE4*>(pSymbol)))
        return;
    for (const std::int32_t nClamp : pSymbol->GetDescriptionClamps())
        ::RememberClampTexts(*pOnSheet, std::uint32_t(nClamp), m_ClampTexts);
}

void CUGOBaseEditor::RestoreClampTexts()
{
    auto* pSymbol = dynamic_cast<CUGOE3*>(GetUGO());
    if (!pSymbol)
        return;
    for (const ClampTextRecord& record : m_ClampTexts)
        RestoreClampText(*pSymbol, record);
}

void CUGOBaseEditor::ReleaseClampPoints(std::int32_t nMode, bool bAtPointPosition)
{
    CUGOBase* pSymbol = GetUGO();
    const std::unique_ptr<CUGOPointsBase> pCollector = pSymbol->CreatePointCollector();
    if (!pCollector)
        return;
    auto* pPoints = dynamic_cast<CPContainer*>(pCollector->GetPointContainer(nMode));
    if (!pPoints)
        return;
    std::vector<CDPointID> clamps;
    pCollector->GetPoints(clamps, 3);
    const bool bCircuit = dynamic_cast<CUGOE3*>(pSymbol) != nullptr;
    for (const CDPointID& clamp : clamps) {
        const auto nClamp = std::int32_t(clamp.id);
        const CConPoint* pAttached = pPoints->FindConPointOfObject(pSymbol, nClamp);
        if (!pAttached && bCircuit)
            pAttached = pPoints->FindConPointOfSymbolClamp(pSymbol, nClamp);
        if (!pAttached)
            continue;
        CConPoint* pFound = ConnectionPointAt(
            *pPoints, pSymbol->GetSheet(), bAtPointPosition ? pAttached->GetPoint(0) : clamp.point);
        pPoints->ReleasePointFromSymbolClamp(Document(), pFound, pSymbol, nClamp);
    }
}
