#include "main/placement/editors/fragmenteditor.h"

#include "main/cyclogram/fcontainer.h"
#include "main/cyclogram/fragmentbase.h"
#include "main/entry/host/hostobjects.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"

CMacroObject* CFragmentEditor::GetEditedObject() const
{
    return m_pFragment;
}

HRESULT CFragmentEditor::ReadFromHost(std::int32_t nReference)
{
    return ReadObjectFromHost(ActiveDocument(), nReference);
}

HRESULT CFragmentEditor::ReadPlacementFromHost(std::int32_t nReference)
{
    return ReadObjectPlacementFromHost(ActiveDocument(), nReference);
}

HRESULT CFragmentEditor::CompleteEdit(std::int32_t /*nMode*/)
{
    const std::uint32_t nReference = m_pFragment->GetReference();
    Draxon::IDocument* pDocument = ActiveDocument();
    Draxon::IDrawingObject* pMacro = nReference ? HostDrawingObject(nReference) : nullptr;
    if (!pDocument || !pMacro)
        return S_OK;
    CMacroObject::ClearMacroSubObjects(nReference);
    m_pFragment->DrawContent(pDocument, pMacro);
    // The host shows the new content at once.
    pMacro->Update();
    return S_OK;
}

HRESULT CFragmentEditor::DeleteFromModel()
{
    CFContainer* pContainer = m_pFragment->GetContainer();
    return pContainer && pContainer->Remove(m_pFragment->GetID()) ? S_OK : E_FAIL;
}
