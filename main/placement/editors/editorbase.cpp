#include "main/placement/editors/editorbase.h"
#include "main/placement/editors/editortable.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/lines/macroobject.h"
#include "main/lines/pcontainer.h"
#include "platform/draxon/iapplication.h"

#include <memory>

HRESULT CEditorBase::QueryInterface(const QUuid& iid, void** ppv)
{
    if (iid == IID_IUnknown || iid == IID_IEditor) {
        *ppv = static_cast<IEditor*>(this);
        AddRef();
        return S_OK;
    }
    return QueryMacroInterface(GetEditedObject(), iid, ppv);
}

std::uint32_t CEditorBase::Release()
{
    const std::uint32_t nCount = --m_nRefCount;
    // The last count owns the editor.
    if (nCount == 0)
        std::unique_ptr<CEditorBase> last(this);
    return nCount;
}

HRESULT CEditorBase::SetTransferFlag(std::int32_t nFlag)
{
    GetEditedObject()->m_bEditing = nFlag != 0;
    return S_OK;
}

Draxon::IDocument* CEditorBase::ActiveDocument()
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    return pApp ? pApp->ActiveDocument() : nullptr;
}

CConPoint* CEditorBase::ConnectionPointAt(CPContainer& points, CSheetBase* pSheet,
                                          const CDPoint& at)
{
    CDPoint point = at;
    CPointQuery query;
    InitPointQuery(query, pSheet, &point, false, nullptr, false, false, false, false, false);
    points.FindAtPoint(query);
    CConPoint* pFound = query.pFoundPoint;
    FreePointQuery(query);
    return pFound;
}

HRESULT CEditorBase::ReadObjectFromHost(Draxon::IDocument* pDocument, std::int32_t nReference) const
{
    GetEditedObject()->SyncFromHost(pDocument, HostReference(nReference));
    return S_OK;
}

HRESULT CEditorBase::ReadObjectPlacementFromHost(Draxon::IDocument* pDocument,
                                                 std::int32_t nReference) const
{
    GetEditedObject()->UpdatePlacement(pDocument, HostReference(nReference));
    return S_OK;
}

std::uint32_t CEditorBase::HostReference(std::int32_t nReference) const
{
    return nReference == kOwnReference ? GetEditedObject()->GetReference()
                                       : std::uint32_t(nReference);
}

void CEditorBase::RedrawObject() const
{
    if (Draxon::IDocument* pDocument = ActiveDocument())
        GetEditedObject()->Rebuild(pDocument);
}

void CEditorBase::PutBack(double dAngle) const
{
    const CMacroObject& object = *GetEditedObject();
    Draxon::IDrawingObject* pHost = HostDrawingObject(object.GetReference());
    if (!pHost)
        return;
    Draxon::CObjectData data = pHost->Data();
    data.points = {QPointF(object.GetPoint().x, object.GetPoint().y)};
    data.dAngle = dAngle;
    pHost->SetData(data);
    pHost->Update();
}

HRESULT CModelDrawnEditor::Revert()
{
    RedrawObject();
    return S_OK;
}

HRESULT CModelDrawnEditor::Resync()
{
    RedrawObject();
    return S_OK;
}

HRESULT CModelDrawnEditor::Reconcile()
{
    RedrawObject();
    return S_OK;
}
