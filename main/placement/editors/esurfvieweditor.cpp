#include "main/placement/editors/esurfvieweditor.h"

#include "main/enclosures/esurface.h"
#include "main/symbols/esurfview.h"

CMacroObject* CESurfViewEditor::GetEditedObject() const
{
    return m_pView;
}

HRESULT CESurfViewEditor::CompleteEdit(std::int32_t /*nMode*/)
{
    RedrawObject();
    return S_OK;
}

HRESULT CESurfViewEditor::DeleteFromModel()
{
    if (CESurface* pSurface = m_pView->GetSurface())
        pSurface->RemoveView(ActiveDocument(), int(m_pView->GetViewNumber()) - 1, false);
    return S_OK;
}
