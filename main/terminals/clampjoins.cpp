#include "main/terminals/clampjoins.h"

#include "main/enclosures/ebox.h"
#include "main/enclosures/esurface.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/nets/rcrouting.h"
#include "main/project/project.h"
#include "main/termdialogs/addterminalforfzdlg.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/stripcreation.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "platform/win/messagebox.h"

#include <algorithm>

namespace {

using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;

QString CircuitKey(const CPU* pNode)
{
    const QString sCircuit = pNode ? pNode->GetFunctionalCircuit() : QString();
    return sCircuit.isEmpty() ? QStringLiteral(" ") : sCircuit;
}

CTerminal* NewStrip(CProject& project, CESurface& surface)
{
    CTerminalContainer& strips = project.GetTerminalContainer();
    return CreateStrip(strips, &surface, GenerateStripMark(strips, QStringLiteral("XT%d")), true);
}

// The terminal strips (not connectors) on the surface that serve the circuit, in id order.
std::vector<CTerminal*> StripsOfCircuit(CProject& project, const CESurface& surface,
                                        const QString& sCircuit)
{
    std::vector<CTerminal*> strips = project.GetTerminalContainer().GetTerminalOnSurface(&surface);
    const QString sKey = sCircuit.isEmpty() ? QStringLiteral(" ") : sCircuit;
    std::erase_if(strips,
                  [&](const CTerminal* p) { return p->GetConnector() != 0 || !p->HasFZ(sKey); });
    return strips;
}

// Whether the node's trace, walked from one clamp, reaches the other.
bool TraceReaches(CRCContainer& wires, const CPU& node, CClamp& from, const CClamp& to)
{
    CTracePath visited;
    wires.WalkTrace(node, visited, CTraceEnd(CCOT(&from, CClamp::kInputSide)), nullptr, nullptr);
    return std::any_of(visited.begin(), visited.end(), [&](const CTraceEnd& e) {
        return e.GetKind() == CTraceEnd::kTerminal && e.GetTerminalEnd().GetClampID() == to.GetID();
    });
}

bool SharesApparatusEnd(CRCContainer& wires, const CPU& node, const CClamp& a, const CClamp& b)
{
    for (const CCOA& x : wires.GetApparatusEndsAtTerminalClamp(a))
        for (const CCOA& y : wires.GetApparatusEndsAtTerminalClamp(b))
            if (x.Equals(y) || (x.GetPart() && y.GetPart() &&
                                wires.HasAAConnection(node, *x.GetPart(), x.GetClampName(),
                                                      *y.GetPart(), y.GetClampName())))
                return true;
    return false;
}

// The clamp a wire end takes: the clamp itself, or, when it has no free side and the user
// agrees, a duplicate at the end of its strip (noted in made).
CClamp* EndClamp(CClampContainer& clamps, CClamp& clamp, const CPU& node,
                 std::vector<CClamp*>& made)
{
    if (clamps.GetFreeSideStrict(clamp) != 0)
        return &clamp;
    const CTerminal* pStrip = clamp.GetTerminal();
    const QString sStrip = pStrip ? pStrip->GetFullMark(false) : QString();
    const QString sClamp =
        (pStrip ? pStrip->GetDesignation() : QString()) + u':' + clamp.GetDisplayName();
    const QString sText =
        QStringLiteral(" Клеммник \"%1\" не имеет ресурса для подключения зажима \"%2\" к "
                       "потенциальному узлу \"%3\".")
            .arg(sStrip, sClamp, node.GetFullMarking()) +
        QStringLiteral("\n Создать дубликат клеммы для разводки соединений с учетом числа "
                       "подключений на зажим?") +
        QStringLiteral("\n (в случае отказа количество подключений на зажиме будет превышать "
                       "заданное)");
    if (VXWin::CMessageBoxService::Show(sText, QStringLiteral("Вопрос"), VXWin::EMsgButtons::YesNo,
                                        VXWin::EMsgIcon::Question) != VXWin::EMsgResult::Yes)
        return &clamp;
    CClamp* pDuplicate = clamps.AddClampToStrip(clamp, nullptr, -1, false);
    if (!pDuplicate)
        return &clamp;
    made.push_back(pDuplicate);
    return pDuplicate;
}

// The new clamp that takes a wire the clamp has no room for.
CClamp* NewClampFor(CClampContainer& clamps, CClamp& clamp)
{
    CTerminal* pStrip = clamp.GetTerminal();
    if (!pStrip)
        return nullptr;
    if (clamps.CanExtendStrip(*pStrip))
        return clamps.AddClampToStrip(clamp, nullptr, -1, false);
    return FindOrCreateClampOnSurface(clamps, pStrip->GetSurface(), clamp.GetPU(), true, nullptr,
                                      nullptr);
}

CClamp* SecureSide(CClampContainer& clamps, CClamp& clamp, bool& bSide1, int nFreeSide)
{
    if (nFreeSide != 0) {
        bSide1 = nFreeSide == 2;
        return &clamp;
    }
    bSide1 = true;
    return NewClampFor(clamps, clamp);
}

} // namespace

CClamp* SecureFreeSide(CClampContainer& clamps, CClamp& clamp, bool& bSide1)
{
    return SecureSide(clamps, clamp, bSide1, clamps.GetFreeSide(clamp));
}

CClamp* SecureFreeSideStrict(CClampContainer& clamps, CClamp& clamp, bool& bSide1,
                             CRCContainer* pConnections)
{
    return SecureSide(clamps, clamp, bSide1, clamps.GetFreeSideStrict(clamp, pConnections));
}

CTerminal* AskStripForCircuit(CProject& project, CESurface& surface, const QString& sCircuit,
                              int& nChoice, bool& bMoveAll)
{
    const std::vector<CTerminal*> strips = StripsOfCircuit(project, surface, sCircuit);
    CAddTerminalForFZValues values;
    values.sSurfaceLabel = (surface.GetBox() ? surface.GetBox()->m_sDesignation : QString()) +
                           u'-' + surface.m_sDesignation;
    values.sCircuit = sCircuit;
    for (const CTerminal* pStrip : strips)
        values.strips << pStrip->GetFullMark(false);
    CAddTerminalForFZDlg dialog(values);
    if (dialog.DoModal() != 1)
        return nullptr;
    nChoice = values.nChoice;
    bMoveAll = values.bMoveAll;
    if (values.nChoice == 0) {
        if (values.nStrip < 0 || std::size_t(values.nStrip) >= strips.size())
            return nullptr;
        CTerminal* pStrip = strips[std::size_t(values.nStrip)];
        pStrip->SetClampLimit(CClampContainer::kUnlimited);
        return pStrip;
    }
    return NewStrip(project, surface);
}

CClamp* FindOrCreateClampOnSurface(CClampContainer& clamps, const CESurface* pSurface, CPU* pNode,
                                   bool bNoSearch, bool* pCreated, int* pChoice)
{
    if (pCreated)
        *pCreated = false;
    if (pChoice)
        *pChoice = -1;
    CProject* pProject = clamps.GetProject();
    if (!pProject || !pSurface)
        return nullptr;
    if (!bNoSearch)
        if (CClamp* pFound = clamps.FindClampWithFreeSide(pSurface, pNode))
            return pFound;
    const QString sCircuit = CircuitKey(pNode);
    CTerminal* pStrip = clamps.FindStripForName(sCircuit, pSurface);
    auto* pOn = const_cast<CESurface*>(pSurface);
    if (!pStrip && pNode) {
        const std::vector<CTerminal*> full = StripsOfCircuit(*pProject, *pOn, sCircuit);
        if (!full.empty()) {
            // A strip without limit that still has no room is not asked about again.
            if (std::any_of(full.begin(), full.end(), [](const CTerminal* p) {
                    return p->GetClampLimit() == CClampContainer::kUnlimited;
                }))
                return nullptr;
            int nChoice = -1;
            bool bMoveAll = false;
            pStrip = AskStripForCircuit(*pProject, *pOn, pNode->GetFunctionalCircuit(), nChoice,
                                        bMoveAll);
            if (!pStrip)
                return nullptr;
            if (pChoice)
                *pChoice = bMoveAll ? 2 : nChoice;
            if (bMoveAll)
                clamps.GetFCStripChoices().emplace_back(pNode->GetFunctionalCircuit(), pStrip);
        } else {
            CTerminalContainer& strips = pProject->GetTerminalContainer();
            pStrip = CreateStrip(strips, pOn, strips.SelectNewBCOTerminal(false), true);
            if (!pStrip)
                return nullptr;
            if (pCreated)
                *pCreated = true;
        }
    }
    if (!pStrip)
        return nullptr;
    if (!pNode) {
        CClamp* pEmpty = clamps.AddEmptyClamp(pStrip, -1, true);
        if (pEmpty && pCreated)
            *pCreated = true;
        return pEmpty;
    }
    CClamp* pClamp = clamps.CreateStripClampForPU(pStrip, pNode);
    if (!pClamp)
        return nullptr;
    if (pCreated)
        *pCreated = true;
    // A clamp that makes a pair of its group has the strip share the wires out again.
    pClamp->RedistributeIfPaired(true);
    return pClamp;
}

CRealConnectionTT* ConnectClampsTT(CClampContainer& clamps, CClamp& a, CClamp& b)
{
    CProject* pProject = clamps.GetProject();
    if (!pProject)
        return nullptr;
    CRCContainer& wires = pProject->GetRCContainer();
    const auto side = [&](CClamp& c) {
        return std::uint8_t(clamps.GetFreeSide(c, &wires) == 2 ? CClamp::kInputSide
                                                               : CClamp::kOutputSide);
    };
    CRealConnectionTT wire(&wires);
    wire.SetEnds(CCOT(&a, side(a)), CCOT(&b, side(b)));
    wire.SetPU(a.GetPU());
    return wires.AddTT(wire);
}

void ConnectClampWithSiblings(CClampContainer& clamps, CClamp& clamp)
{
    CProject* pProject = clamps.GetProject();
    CPU* pNode = clamp.GetPU();
    const CTerminal* pStrip = clamp.GetTerminal();
    if (!pProject || !pNode || !pStrip)
        return;
    CRCContainer& wires = pProject->GetRCContainer();
    for (CClamp* pX : clamps.GetPUClampsOnSurface(pStrip->GetSurface(), pNode)) {
        // A clamp on its way to another strip is no sibling to keep.
        if (pX == &clamp || pX->GetTerminal() == pStrip || pX->IsInTransfer())
            continue;
        if (TraceReaches(wires, *pNode, *pX, clamp) ||
            SharesApparatusEnd(wires, *pNode, clamp, *pX))
            continue;
        std::vector<CClamp*> made;
        CClamp* pEnd1 = EndClamp(clamps, clamp, *pNode, made);
        CClamp* pEnd2 = EndClamp(clamps, *pX, *pNode, made);
        CRealConnectionTT wire(&wires);
        wire.SetPU(pNode);
        clamps.SetTTConnectionEnd(wire, true, pEnd1);
        clamps.SetTTConnectionEnd(wire, false, pEnd2);
        // A trace that loops already is not this wire's doing.
        const bool bLoopedBefore = NodeWiresLoop(wires, *pNode);
        CRealConnectionTT* pAdded = wires.AddTT(wire);
        if (!pAdded || bLoopedBefore || !NodeWiresLoop(wires, *pNode))
            continue;
        wires.DeleteConnection(pAdded->GetID());
        for (CClamp* pMade : made)
            clamps.DeleteClamp(pMade->GetID());
    }
}
