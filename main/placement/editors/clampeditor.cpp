#include "main/placement/editors/clampeditor.h"

#include "main/entry/host/cda.h"
#include "main/lines/pcontainer.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/placement/editors/stripsettlement.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampcontainer.h"
#include "platform/win/messagebox.h"

#include <algorithm>
#include <vector>

namespace {

// Lines, their drawing, points and clamp symbols.
constexpr std::uint32_t kRefreshCancelled = CProject::kRefreshLines | CProject::kRefreshDrawLines |
                                            CProject::kRefreshPoints |
                                            CProject::kRefreshClampSymbols;

CProject* ProjectOf(const CUGOClamp& symbol)
{
    return symbol.GetSheet() ? symbol.GetSheet()->GetProject() : nullptr;
}

// The host document of the symbol's sheet while the host shows it, else the active one.
Draxon::IDocument* DocumentOf(const CUGOClamp& symbol)
{
    const CGraphSheet* pSheet = symbol.GetSheet();
    if (pSheet && pSheet->IsOpen() && pSheet->GetHostDocument())
        return pSheet->GetHostDocument();
    return CEditorBase::ActiveDocument();
}

// The surfaces of the apparatus at the wire ends, in order, each once.
std::vector<CESurface*> SurfacesOfEnds(const std::vector<CRealConnectionBase::CCOA>& ends)
{
    std::vector<CESurface*> surfaces;
    for (const CRealConnectionBase::CCOA& end : ends)
        if (CESurface* pSurface = end.GetSurface();
            pSurface && std::find(surfaces.begin(), surfaces.end(), pSurface) == surfaces.end())
            surfaces.push_back(pSurface);
    return surfaces;
}

bool AskReleaseFromStrips(const CUGOClamp& symbol)
{
    const bool bContact = symbol.GetSymbolClass() == CUGOClamp::kContactClass;
    return VXWin::CMessageBoxService::Show(
               bContact ? QStringLiteral("Удалить контакт из всех разъемов ?")
                        : QStringLiteral("Удалить клемму из всех клеммников ?"),
               QStringLiteral("Вопрос"), VXWin::EMsgButtons::YesNo, VXWin::EMsgIcon::Question, 0,
               GetDraxonMainWindow()) == VXWin::EMsgResult::Yes;
}

} // namespace

CMacroObject* CClampEditor::GetEditedObject() const
{
    return m_pSymbol;
}

HRESULT CClampEditor::FollowHost(std::int32_t nReference)
{
    if (m_pSymbol && !m_pSymbol->FollowHostMove(HostReference(nReference)))
        PutBack(0.0);
    return S_OK;
}

HRESULT CClampEditor::CompleteEdit(std::int32_t /*nMode*/)
{
    if (!m_pSymbol || !m_pSymbol->IsPendingAssignment())
        return S_OK;
    if (!SettleStrip())
        return 1;
    m_pSymbol->ClearPendingAssignment();
    return S_OK;
}

bool CClampEditor::SettleStrip()
{
    CProject* pProject = ProjectOf(*m_pSymbol);
    if (!pProject)
        return true;
    Draxon::IDocument* pDocument = DocumentOf(*m_pSymbol);
    m_pSymbol->CompleteEdit(pDocument);
    CPU* pNode = pProject->GetPContainer().GetPUOfUGOClamp(m_pSymbol);
    // The view shows the node's clamps: a node that has one is served already.
    if (!pNode || !pProject->GetClampContainer().GetClampsOfPU(pNode, -1).empty())
        return true;
    // The apparatus that the node's wires reach tell where its strip belongs.
    std::vector<CRealConnectionBase::CCOA> ends;
    pProject->GetRCContainer().GetATApparatusEndsOfPU(ends, *pNode, nullptr, true);
    if (ends.empty())
        return true;

    CStripSettlement settlement(*pProject, pNode, m_pSymbol->GetSymbolClass());
    switch (settlement.Settle(SurfacesOfEnds(ends))) {
    case CStripSettlement::EOutcome::Cancelled:
        CancelClampSymbol(pDocument, *pProject, m_pSymbol, m_pSymbol->GetSheet(),
                          kRefreshCancelled);
        m_pSymbol = nullptr;
        return false;
    case CStripSettlement::EOutcome::NoStrip:
        return true;
    case CStripSettlement::EOutcome::Strip:
        break;
    }
    settlement.AttachNode();
    if (settlement.IsStripCreated())
        CProjectContainer::Instance().NotifyProjectManager();
    return true;
}

HRESULT CClampEditor::DeleteFromModel()
{
    CProject* pProject = m_pSymbol ? ProjectOf(*m_pSymbol) : nullptr;
    if (!pProject)
        return S_OK;
    CClampContainer& clamps = pProject->GetClampContainer();
    CUGOClampContainer& symbols = pProject->GetUGOClampContainer();
    CPU* pNode = pProject->GetPContainer().GetPUOfUGOClamp(m_pSymbol);
    const std::vector<CClamp*> nodeClamps =
        pNode ? clamps.GetClampsOfPU(pNode, -1) : std::vector<CClamp*>();
    std::vector<std::uint32_t> strips;
    for (const CClamp* pClamp : nodeClamps)
        if (const CTerminal* pStrip = pClamp->GetTerminal();
            pStrip && std::find(strips.begin(), strips.end(), pStrip->GetID()) == strips.end())
            strips.push_back(pStrip->GetID());

    bool bRelease = false;
    if (symbols.GetUGOClampsOfPU(pNode).size() <= 1 && !nodeClamps.empty()) {
        bRelease = AskReleaseFromStrips(*m_pSymbol);
        // A clamp that only this symbol's wire reaches stays as the user placed it.
        CClamp* pOnly = nodeClamps.size() == 1 ? nodeClamps.front() : nullptr;
        if (!bRelease && pOnly && !pOnly->IsUserDefined()) {
            std::vector<CRealConnectionBase*> apparatus;
            std::vector<CRealConnectionBase*> terminal;
            CRCContainer& wires = pProject->GetRCContainer();
            wires.CollectATConnectionsAtTerminalClamp(*pOnly, apparatus);
            wires.CollectTTConnectionsAtClamp(*pOnly, terminal);
            if (apparatus.size() + terminal.size() == 1)
                pOnly->SetUserDefined(true);
        }
    }
    const std::uint32_t nID = m_pSymbol->GetID();
    // The host has deleted the drawing already.
    symbols.DeleteUGOClamp(DocumentOf(*m_pSymbol), nID, true, true, bRelease);
    if (!symbols.FindUGOClamp(nID))
        m_pSymbol = nullptr;

    CTerminalContainer& terminals = pProject->GetTerminalContainer();
    for (const std::uint32_t nStrip : strips)
        if (const CTerminal* pStrip = terminals.GetTerminalByID(nStrip))
            clamps.RenumberStripClampsInOrder(pStrip);
    return S_OK;
}

HRESULT CClampEditor::Revert()
{
    if (m_pSymbol)
        PutBack(0.0);
    return S_OK;
}

HRESULT CClampEditor::Resync()
{
    if (m_pSymbol)
        RedrawObject();
    return S_OK;
}

HRESULT CClampEditor::Reconcile()
{
    return Resync();
}

HRESULT CClampEditor::SetTransferFlag(std::int32_t nFlag)
{
    return m_pSymbol ? CEditorBase::SetTransferFlag(nFlag) : S_OK;
}
