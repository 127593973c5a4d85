#include "main/placement/editors/ugodesigneditor.h"

#include "main/entry/host/hostobjects.h"
#include "main/symbols/ugodesign.h"

CMacroObject* CUGODesignEditor::GetEditedObject() const
{
    return m_pDesign;
}

void CUGODesignEditor::PutAtOrigin() const
{
    Draxon::IDrawingObject* pHost = HostDrawingObject(m_pDesign->GetReference());
    if (!pHost)
        return;
    Draxon::CObjectData data = pHost->Data();
    data.points = {QPointF(0, 0)};
    data.dAngle = 0;
    pHost->SetData(data);
    pHost->Update();
}

HRESULT CUGODesignEditor::CompleteEdit(std::int32_t /*nMode*/)
{
    PutAtOrigin();
    return S_OK;
}

HRESULT CUGODesignEditor::Revert()
{
    PutAtOrigin();
    return S_OK;
}

// The design stays: the host's deletion is answered by drawing it again, around an update of
// what its macro object holds.
HRESULT CUGODesignEditor::DeleteFromModel()
{
    Draxon::IDocument* pDocument = ActiveDocument();
    if (!pDocument)
        return S_OK;
    m_pDesign->DrawDesign(pDocument);
    m_pDesign->UpdateSubObjects();
    m_pDesign->DrawDesign(pDocument);
    return S_OK;
}
