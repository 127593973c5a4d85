#include "main/placement/editors/ugoe4editor.h"

#include "main/entry/host/documentrefresh.h"
#include "main/items/ugoe4container.h"
#include "main/symbols/ugoe4.h"

CUGOBase* CUGOE4Editor::GetUGO() const
{
    return m_pSymbol;
}

HRESULT CUGOE4Editor::ReadFromHost(std::int32_t nReference)
{
    return ReadObjectFromHost(Document(), nReference);
}

HRESULT CUGOE4Editor::ReadPlacementFromHost(std::int32_t nReference)
{
    return ReadObjectPlacementFromHost(Document(), nReference);
}

HRESULT CUGOE4Editor::CompleteEdit(std::int32_t nMode)
{
    const HRESULT hr = CUGOBaseEditor::CompleteEdit(nMode);
    if (Draxon::IDocument* pDocument = Document())
        m_pSymbol->Rebuild(pDocument);
    RequestDocumentRefresh();
    return hr;
}

HRESULT CUGOE4Editor::DeleteFromModel()
{
    ReleaseClampPoints(3, false);
    m_pSymbol->UpdateSubObjects();
    CUGOE4Container* pOwner = m_pSymbol->GetOwner();
    return pOwner && pOwner->DeleteUGO(m_pSymbol->GetID(), false) ? S_OK : E_FAIL;
}
