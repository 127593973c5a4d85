#include "main/placement/hotpoints/libexternalobject.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hostlibraryinfo.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/lines/linebasecontainer.h"
#include "main/lines/macroobject.h"
#include "main/placement/hotpoints/externalseries.h"
#include "main/placement/hotpoints/heldobjects.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/windowmessages.h"

#include <memory>
#include <vector>

namespace {

// After a detach: everything but the notification.
constexpr std::uint32_t kDetachRefreshFlags = 639;
constexpr int kDetachRefreshMode = 2;
constexpr int kFormingWaitMs = 300;

std::vector<std::unique_ptr<CLibExternalObject>>& Live()
{
    static std::vector<std::unique_ptr<CLibExternalObject>> objects;
    return objects;
}

Draxon::IDocument* ActiveHostDocument()
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    return pApp ? pApp->ActiveDocument() : nullptr;
}

// The sheet's host document is bound and open: the host's own changes of library objects are
// taken into the model only then.
bool IsHostDocumentReady(const CSheetBase& sheet)
{
    return sheet.GetHostDocument() && sheet.GetHostDocument()->IsOpen();
}

} // namespace

CLibExternalObject::CLibExternalObject() : m_pDocument(ActiveHostDocument())
{
    g_bDeletingLibExternals = false;
    ExternalSeries().m_RefPoint = CDPoint();
}

CLibExternalObject::~CLibExternalObject() = default;

std::int32_t CLibExternalObject::QueryInterface(const QUuid& iid, void** ppObject)
{
    return HeldObjects::Answer<Draxon::ILibExternalObject>(this, Draxon::kLibExternalObjectIid, iid, ppObject);
}

std::uint32_t CLibExternalObject::AddRef()
{
    return ++m_nRefCount;
}

std::uint32_t CLibExternalObject::Release()
{
    return HeldObjects::Release(Live(), this, m_nRefCount);
}

std::int32_t CLibExternalObject::SyncPlacementA()
{
    CSheetBase* pSheet = CProjectContainer::Instance().GetActiveSheet(false);
    if (!pSheet || !IsHostDocumentReady(*pSheet))
        return 0;
    PostExternalMessage(true);
    return 1;
}

std::int32_t CLibExternalObject::SyncPlacementB()
{
    return SyncPlacementA();
}

std::int32_t CLibExternalObject::DetachCurrentObject()
{
    CProject* pProject = CProjectContainer::Instance().GetActiveProject();
    CProject::WaitForDataForming(pProject, kFormingWaitMs);
    const std::uint32_t nReference = m_pDocument ? m_pDocument->CurrentObject() : 0;
    DeleteAllAttributes(nReference);
    Draxon::IDrawingObject* pObject = nReference ? HostDrawingObject(nReference) : nullptr;
    if (!pObject || pObject->Type() != Draxon::EObjType::Macro)
        return 0;
    // Still a macro object of the library, bound to nothing in the model.
    Draxon::CObjectData data = pObject->Data();
    data.sLibrary = CHostLibraryInfo::GetLibraryFileName();
    data.sText = CHostLibraryInfo::LibraryName();
    data.props = {0, 0, 0, 0};
    pObject->SetData(data);
    pObject->Update();
    auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet(false));
    if (pSheet && pSheet->GetProject())
        pSheet->GetProject()->Refresh(m_pDocument, pSheet, kDetachRefreshMode,
                                      kDetachRefreshFlags);
    return 1;
}

std::int32_t CLibExternalObject::DeleteObjects()
{
    if (CountExternalCall()) {
        VXWin::PostMessage(GetDraxonMainWindow(),
                           VXWin::RegisterWindowMessage(QStringLiteral("WM_DELETE_LIBEXTERNAL")),
                           0, 0);
        return 1;
    }
    const std::uint32_t nReference = m_pDocument ? m_pDocument->CurrentObject() : 0;
    if (nReference == 0)
        return 1;
    std::int32_t nKind = 0;
    const std::uint32_t nID = GetLibraryAttribute(nReference, &nKind);
    const auto [first, last] = ExternalSeries().m_ByKind.equal_range(nKind);
    for (auto it = first; it != last; ++it)
        if (it->second->nID == nID) {
            if (it->second->pMacro)
                it->second->pMacro->UpdateSubObjects();
            DeleteAllAttributes(nReference);
        }
    return 1;
}

std::int32_t CLibExternalObject::DiscardA()
{
    CountExternalCall();
    ClearExternalCollections();
    return 1;
}

std::int32_t CLibExternalObject::SyncObjects()
{
    PostExternalMessage(false);
    return 1;
}

std::int32_t CLibExternalObject::DiscardB()
{
    return DiscardA();
}

Draxon::ILibExternalObject* CLibExternalObject::Create()
{
    Live().push_back(std::make_unique<CLibExternalObject>());
    CLibExternalObject* pObject = Live().back().get();
    pObject->AddRef();
    return pObject;
}

std::size_t CLibExternalObject::LiveCount()
{
    return Live().size();
}
