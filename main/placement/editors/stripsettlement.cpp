#include "main/placement/editors/stripsettlement.h"

#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/enclosures/ui/choicesurfacedlg.h"
#include "main/enclosures/ui/choiceterminaldlg.h"
#include "main/entry/host/cda.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointchanges.h"
#include "main/nets/pu.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/clampjoins.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampcontainer.h"
#include "platform/win/messagebox.h"
#include "platform/win/windowmessages.h"

#include <algorithm>

namespace {

// The sheet refresh mode of the clamp command and the clamp editor.
constexpr int kRefreshMode = 2;

QString CircuitOf(const CPU* pNode)
{
    return pNode ? pNode->GetFunctionalCircuit() : QString();
}

void TellNoStrip()
{
    VXWin::CMessageBoxService::Show(
        QStringLiteral("Клеммник для клеммы не создан: нет поверхности, на которой разрешено "
                       "создавать клеммник (\"Наличие клеммника на поверхности\")."),
        QStringLiteral("Предупреждение"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
        GetDraxonMainWindow());
}

} // namespace

CStripSettlement::CStripSettlement(CProject& project, CPU* pNode, std::int32_t nConnector)
    : m_project(project), m_pNode(pNode), m_nConnector(nConnector)
{
}

std::vector<CTerminal*> CStripSettlement::StripsOf(const CESurface& surface) const
{
    return surface.GetTerminalsByMark(CircuitOf(m_pNode), m_nConnector);
}

std::vector<CTerminal*> CStripSettlement::StripsWithRoom(const CESurface& surface) const
{
    std::vector<CTerminal*> strips = StripsOf(surface);
    CClampContainer& clamps = m_project.GetClampContainer();
    std::erase_if(strips, [&clamps](CTerminal* p) { return !clamps.HasFreeClamp(p); });
    return strips;
}

CTerminal* CStripSettlement::NewStrip(CESurface& surface)
{
    CTerminalContainer& strips = m_project.GetTerminalContainer();
    CTerminal* pStrip =
        strips.CreateTerminal(&surface, strips.SelectNewBCOTerminal(m_nConnector != 0), true);
    if (pStrip) {
        pStrip->SetConnector(m_nConnector);
        m_bCreated = true;
    }
    return pStrip;
}

CStripSettlement::EOutcome CStripSettlement::Take(CTerminal* pStrip)
{
    // A null strip is never used: the symbol stays without one and the user knows why.
    if (!pStrip) {
        TellNoStrip();
        return EOutcome::NoStrip;
    }
    m_pStrip = pStrip;
    return EOutcome::Strip;
}

CStripSettlement::EOutcome CStripSettlement::Settle(std::vector<CESurface*> surfaces)
{
    m_pStrip = nullptr;
    m_bCreated = false;
    const auto home = std::find_if(surfaces.begin(), surfaces.end(),
                                   [](const CESurface* p) { return !p->m_bExternalLink; });
    const CEBox* pHome = home == surfaces.end() ? nullptr : (*home)->GetBox();
    // Only surfaces that take strips are offered.
    std::erase_if(surfaces, [](const CESurface* p) { return !p->m_bTerminals; });
    return surfaces.empty() ? FromBoxSurfaces(pHome) : FromNodeSurfaces(surfaces);
}

CStripSettlement::EOutcome
CStripSettlement::FromNodeSurfaces(const std::vector<CESurface*>& surfaces)
{
    std::vector<CChoiceTerminalGroup> choices;
    std::vector<CESurface*> rest;
    for (CESurface* pSurface : surfaces) {
        std::vector<CTerminal*> strips = StripsWithRoom(*pSurface);
        if (strips.size() < 2)
            rest.push_back(pSurface);
        else
            choices.push_back({pSurface, std::move(strips)});
    }
    if (!choices.empty()) {
        CChoiceTerminalDlg dialog;
        dialog.m_nConnector = m_nConnector;
        dialog.m_groups = choices;
        if (dialog.DoModal() != 1 || dialog.m_result.empty())
            return EOutcome::Cancelled;
        return Take(dialog.m_result.back());
    }
    CESurface& surface = *rest.back();
    const std::vector<CTerminal*> strips = StripsOf(surface);
    if (strips.empty())
        return Take(NewStrip(surface));
    CTerminal* pStrip = strips.back();
    if (pStrip->GetClampLimit() == CClampContainer::kUnlimited)
        return Take(pStrip);
    // A limited strip is asked about even while it has room: the user may lift its limit or
    // start a new strip for the circuit.
    const std::size_t nStrips = m_project.GetTerminalContainer().GetCount();
    int nChoice = 0;
    bool bMoveAll = false;
    pStrip = AskStripForCircuit(m_project, surface, CircuitOf(m_pNode), nChoice, bMoveAll);
    if (!pStrip)
        return EOutcome::Cancelled;
    m_bCreated = m_project.GetTerminalContainer().GetCount() > nStrips;
    if (bMoveAll)
        m_project.GetTerminalContainer().MoveClamps(
            m_project.GetClampContainer().GetPUClampsOnSurface(&surface, m_pNode), pStrip);
    return Take(pStrip);
}

CStripSettlement::EOutcome CStripSettlement::FromBoxSurfaces(const CEBox* pHome)
{
    std::vector<CESurface*> candidates;
    for (const CEBox& box : m_project.GetEComponents().GetBoxes())
        if (!pHome || &box == pHome)
            for (CESurface* pSurface : box.GetTerminalSurfaces())
                candidates.push_back(pSurface);
    if (candidates.empty())
        return Take(nullptr);
    if (candidates.size() == 1)
        return OnChosenSurface(*candidates.front());
    CChoiceESurfaceDlg dialog;
    dialog.m_candidates = candidates;
    if (dialog.DoModal() != 1)
        return EOutcome::Cancelled;
    // OK without a surface: the user chose none, the symbol stays without a strip.
    if (!dialog.m_pResult)
        return EOutcome::NoStrip;
    return OnChosenSurface(*dialog.m_pResult);
}

CStripSettlement::EOutcome CStripSettlement::OnChosenSurface(CESurface& surface)
{
    const std::vector<CTerminal*> strips = StripsWithRoom(surface);
    if (strips.empty())
        return Take(NewStrip(surface));
    if (strips.size() == 1)
        return Take(strips.front());
    CChoiceTerminalDlg dialog;
    dialog.m_nConnector = m_nConnector;
    dialog.m_groups = {{&surface, strips}};
    if (dialog.DoModal() != 1 || dialog.m_result.empty())
        return EOutcome::Cancelled;
    return Take(dialog.m_result.back());
}

CClamp* CStripSettlement::AttachNode() const
{
    if (!m_pStrip || !m_pNode)
        return nullptr;
    CClampContainer& clamps = m_project.GetClampContainer();
    CClamp* pClamp = nullptr;
    for (CClamp* pOwn : clamps.GetClampsOfPU(m_pNode))
        if (pOwn->GetTerminal() == m_pStrip)
            pClamp = pOwn;
    if (!pClamp)
        pClamp = clamps.CreateStripClampForPU(m_pStrip, m_pNode);
    if (pClamp) {
        pClamp->SetUserDefined(true);
        if (CPU* pClampNode = pClamp->GetPU())
            pClampNode->ApplyFunctionalCircuit(pClampNode->GetFunctionalCircuit());
    }
    return pClamp;
}

void CancelClampSymbol(Draxon::IDocument* pDocument, CProject& project, CUGOClamp* pSymbol,
                       CGraphSheet* pSheet, std::uint32_t nRefreshFlags)
{
    // Even a symbol held by an edit goes: the user cancelled its placement.
    pSymbol->m_bEditing = false;
    project.GetUGOClampContainer().DeleteUGOClamp(pDocument, pSymbol->GetID(), false, true, false);
    project.Refresh(pDocument, pSheet, kRefreshMode, nRefreshFlags);
    const bool bPending =
        !g_PendingPointChanges.empty() || !project.GetPContainer().PendingRedraw().empty();
    if (const VXWin::HWnd hMain = GetDraxonMainWindow(); bPending && hMain)
        VXWin::SendMessage(hMain, VXWin::RegisterWindowMessage("WM_EXECUTE_DELETECREATEPOINT"), 0,
                           0);
}
