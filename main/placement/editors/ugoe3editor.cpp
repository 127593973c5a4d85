#include "main/placement/editors/ugoe3editor.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/documentrefresh.h"
#include "main/entry/pendingwork.h"
#include "main/items/apparatus.h"
#include "main/lines/pcontainer.h"
#include "main/nets/rccontainer.h"
#include "main/nets/realconnectionaa.h"
#include "main/project/project.h"
#include "main/symbols/symboltextredraw.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "platform/win/windowmessages.h"

#include <QStringList>

namespace {

// The apparatus wires at the part's clamp go.
void RemoveAAConnectionsAtClamp(CRCContainer& wires, const CPart& part, const QString& sClamp)
{
    std::vector<CRealConnectionBase*> found;
    wires.CollectConnectionsAtApparatusClamp(part, sClamp, found);
    for (CRealConnectionBase* pWire : found)
        if (dynamic_cast<CRealConnectionAA*>(pWire))
            wires.RemoveWire(*pWire);
}

} // namespace

CUGOBase* CUGOE3Editor::GetUGO() const
{
    return m_pSymbol;
}

HRESULT CUGOE3Editor::ReadFromHost(std::int32_t nReference)
{
    return ReadObjectFromHost(Document(), nReference);
}

HRESULT CUGOE3Editor::ReadPlacementFromHost(std::int32_t nReference)
{
    return ReadObjectPlacementFromHost(Document(), nReference);
}

HRESULT CUGOE3Editor::CompleteEdit(std::int32_t nMode)
{
    const HRESULT hr = CUGOBaseEditor::CompleteEdit(nMode);
    if (CUGOE3Container* pOwner = m_pSymbol->GetOwner()) {
        const std::vector<CUGOE3*> symbols =
            pOwner->GetUGOsByMark(m_pSymbol->GetDesignation().GetFullText());
        RedrawSymbolTextsOnActiveSheet(std::vector<CUGOOnSheet*>(symbols.begin(), symbols.end()));
    }
    if (Draxon::IDocument* pDocument = Document())
        m_pSymbol->DrawWithTexts(pDocument, !m_pSymbol->m_bEditing);
    RequestDocumentRefresh();
    return hr;
}

HRESULT CUGOE3Editor::DeleteFromModel()
{
    ReleaseClampPoints(3, false);
    m_pSymbol->UpdateSubObjects();
    const QString sDesignation = m_pSymbol->GetDesignation().GetFullText();
    CProject* pProject = m_pSymbol->GetProject();
    if (pProject && m_pSymbol->GetApparatus()) {
        CPContainer& points = pProject->GetPContainer();
        for (const std::int32_t nClamp : m_pSymbol->GetDescriptionClamps()) {
            const CPart* pPart = m_pSymbol->FindClampPart(nClamp);
            if (!pPart)
                continue;
            std::vector<CPU*> nets;
            points.GetPUsAtSymbolClamp(nets, m_pSymbol, nClamp, true);
            if (nets.empty())
                continue;
            for (const QString& sClamp : m_pSymbol->GetClampNames(nClamp))
                RemoveAAConnectionsAtClamp(pProject->GetRCContainer(), *pPart, sClamp);
        }
    }
    CUGOE3Container* pOwner = m_pSymbol->GetOwner();
    const bool bRemoved = pOwner && pOwner->Delete(Document(), m_pSymbol->GetID(), false);
    // The message carries the key of the designations, never their address: the handler finds
    // the symbols that are still there after the host call.
    if (const VXWin::HWnd hMain = GetDraxonMainWindow())
        VXWin::PostMessage(hMain, VXWin::RegisterWindowMessage(QStringLiteral("WM_XREFS_UPDATE")),
                           CPendingWork::Instance().Put(QStringList{sDesignation}), 0);
    return bRemoved ? S_OK : E_FAIL;
}
