// Re-routing wires through a chosen surface: each wire becomes two that meet at a transit end
// there (an apparatus clamp of the net, or a clamp of a transit strip, made when needed), the
// net's trace is checked and repaired, and what still crosses surfaces is led through transit
// terminals. Also the hand-over of a terminal clamp to another net.

#include "main/compdb/errordescription.h"
#include "main/enclosures/esurface.h"
#include "main/items/cable.h"
#include "main/items/cabledescription.h"
#include "main/items/part.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/nets/rcrouting.h"
#include "main/nets/tracesurfacecontainer.h"
#include "main/project/project.h"
#include "main/settings/messagedialogrequest.h"
#include "main/smalldlg/selectdatafromlistdlg.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/stripcreation.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/ugoclampcontainer.h"
#include "platform/win/messagebox.h"

#include <optional>
#include <set>
#include <variant>

namespace {

using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;
using CAnyEnd = CRCContainer::CAnyEnd;

const QString kTransitFormat = QStringLiteral("XT%d");

bool SameSurface(const CESurface* p1, const CESurface* p2)
{
    return p1 && p2 && p1->GetID() == p2->GetID();
}

CCOT SideEnd(CRCContainer& wires, CClampContainer& clamps, CClamp& clamp)
{
    return CCOT(&clamp, clamps.GetFreeSide(clamp, &wires) == 2 ? 1 : 0);
}

CClamp* FirstClampWithFreeSide(CClampContainer& clamps, CRCContainer& wires, const CPU& node,
                               const CTerminal& strip)
{
    for (CClamp* pClamp : clamps.GetClampsOfPU(&node))
        if (pClamp->GetTerminal() == &strip && clamps.GetFreeSide(*pClamp, &wires) != 0)
            return pClamp;
    return nullptr;
}

CClamp* GetOrCreateStripClamp(CClampContainer& clamps, CTerminal& strip, CPU& node)
{
    const std::vector<CClamp*> own = strip.GetClampsOfPU(&node);
    return own.empty() ? clamps.CreateStripClampForPU(&strip, &node) : own.front();
}

CTerminal* NewTransitStrip(CTerminalContainer& strips, CESurface& surface)
{
    return CreateStrip(strips, &surface, GenerateStripMark(strips, kTransitFormat), true);
}

bool CanTake(const CTerminal& strip, const CPU& node)
{
    return strip.CanInsertClamp(false) > 0 || !strip.GetFreeClamps().empty() ||
           strip.FindClampWithRoom(&node, 0, 2) != nullptr;
}

// The strip a net without an end on the surface passes on: the preferred one, the only one
// that serves it, or the user's choice among several.
CTerminal* ChooseTransitStrip(CTerminalContainer& strips, CESurface& surface, const CPU& node,
                              CTerminal* pPreferred)
{
    const QString sCircuit = node.GetFunctionalCircuit();
    const QString sKey = sCircuit.isEmpty() ? QStringLiteral(" ") : sCircuit;
    if (pPreferred && pPreferred->HasFZ(sKey) && CanTake(*pPreferred, node))
        return pPreferred;
    std::vector<CTerminal*> candidates;
    for (CTerminal* pStrip : strips.GetTerminalOnSurface(&surface))
        if ((pStrip->CanInsertClamp(false) > 0 || !pStrip->GetFreeClamps().empty()) &&
            pStrip->HasFZ(sKey))
            candidates.push_back(pStrip);
    if (candidates.size() <= 1)
        return candidates.empty() ? nullptr : candidates.front();
    CSelectDataFromListDlg dialog;
    dialog.m_sCaption = QStringLiteral("Выбор транзитного клеммника");
    dialog.m_sHeader = QStringLiteral("Транзитные клеммники");
    dialog.m_sPrompt =
        QStringLiteral("Выберете транзитный клеммник для ПУ с Функциональной группой \"%1\"")
            .arg(sCircuit);
    for (const CTerminal* pStrip : candidates)
        dialog.m_items << pStrip->GetFullMark(false);
    if (dialog.DoModal() == 1 && dialog.m_nSelected >= 0)
        return candidates[std::size_t(dialog.m_nSelected)];
    return candidates.front();
}

bool HasWire(CRCContainer& wires, const CPU& node, const CAnyEnd& e1, const CAnyEnd& e2)
{
    const CCOA* a1 = std::get_if<CCOA>(&e1);
    const CCOA* a2 = std::get_if<CCOA>(&e2);
    const CCOT* t1 = std::get_if<CCOT>(&e1);
    const CCOT* t2 = std::get_if<CCOT>(&e2);
    if (a1 && a2)
        return wires.HasAAConnection(node, *a1->GetPart(), a1->GetClampName(), *a2->GetPart(),
                                     a2->GetClampName());
    if (t1 && t2)
        return wires.HasTTConnection(node, *t1->GetClamp(), *t2->GetClamp());
    const CCOA& a = a1 ? *a1 : *a2;
    const CCOT& t = t1 ? *t1 : *t2;
    return wires.FindATConnection(node, *a.GetPart(), a.GetClampName(), *t.GetClamp()) != nullptr;
}

// The common fields of a wire (cable, core, lugs, kind, length, flags), keeping the id.
void CopyCommon(CRealConnectionBase& to, const CRealConnectionBase& from)
{
    const std::uint32_t nID = to.GetID();
    to = from;
    to.SetID(nID);
}

// A wire of the net between the two ends with W's common fields; the added wire.
CRealConnectionBase* AddBetween(CRCContainer& wires, const CRealConnectionBase& w, CPU& node,
                                const CAnyEnd& e1, const CAnyEnd& e2, bool bKeepCable)
{
    const auto prepare = [&](auto& c) {
        CopyCommon(c, w);
        c.SetPU(&node);
        // A new wire of the container; W's core stays with W's copy.
        c.SetCoreID(0);
        if (!bKeepCable)
            c.SetCable(0);
    };
    const CCOA* a1 = std::get_if<CCOA>(&e1);
    const CCOA* a2 = std::get_if<CCOA>(&e2);
    const CCOT* t1 = std::get_if<CCOT>(&e1);
    const CCOT* t2 = std::get_if<CCOT>(&e2);
    if (a1 && a2) {
        CRealConnectionAA c(&wires);
        prepare(c);
        c.SetEnds(*a1, *a2);
        return wires.AddAA(c);
    }
    if (t1 && t2) {
        CRealConnectionTT c(&wires);
        prepare(c);
        c.SetEnds(*t1, *t2);
        return wires.AddTT(c);
    }
    CRealConnectionAT c(&wires);
    prepare(c);
    c.SetEnds(a1 ? *a1 : *a2, t1 ? *t1 : *t2);
    return wires.AddAT(c);
}

// The ends of a wire and the restoring of its copy.
struct CWireCopy
{
    std::variant<CRealConnectionAA, CRealConnectionAT, CRealConnectionTT> wire;
    CAnyEnd end1;
    CAnyEnd end2;
    const CRealConnectionBase& Base() const
    {
        return std::visit([](const auto& c) -> const CRealConnectionBase& { return c; }, wire);
    }
};

std::optional<CWireCopy> CopyWire(CRCContainer& wires, std::uint32_t nID)
{
    if (CRealConnectionAA* p = wires.FindAA(nID))
        return CWireCopy{*p, p->GetEnd1(), p->GetEnd2()};
    if (CRealConnectionAT* p = wires.FindAT(nID))
        return CWireCopy{*p, p->GetEnd1(), p->GetEnd2()};
    if (CRealConnectionTT* p = wires.FindTT(nID))
        return CWireCopy{*p, p->GetEnd1(), p->GetEnd2()};
    return std::nullopt;
}

// W back with its id, cable and core: marked manual while it is added, so that the adder
// keeps them instead of taking the cable's first core.
void Restore(CRCContainer& wires, const CWireCopy& copy)
{
    CRealConnectionBase* pBack = std::visit(
        [&](auto c) -> CRealConnectionBase* {
            using T = std::decay_t<decltype(c)>;
            c.SetManual(true);
            if constexpr (std::is_same_v<T, CRealConnectionAA>)
                return wires.AddAA(c);
            else if constexpr (std::is_same_v<T, CRealConnectionAT>)
                return wires.AddAT(c);
            else
                return wires.AddTT(c);
        },
        copy.wire);
    if (!pBack)
        return;
    pBack->SetManual(copy.Base().IsManual());
    pBack->SetID(copy.Base().GetID());
}

CESurface* SurfaceOf(const CAnyEnd& end)
{
    return std::visit([](const auto& e) { return e.GetSurface(); }, end);
}

QString TextOf(const CAnyEnd& end)
{
    return std::visit([](const auto& e) { return e.GetText(true, true); }, end);
}

// Whether the net's trace, walked from the wire's apparatus end (or its first terminal end),
// closes a loop; the loop goes to path.
bool ClosesLoop(CRCContainer& wires, const CPU& node, const CAnyEnd& e1, const CAnyEnd& e2,
                CTracePath& path)
{
    const CCOA* pA = std::get_if<CCOA>(&e1);
    if (!pA)
        pA = std::get_if<CCOA>(&e2);
    if (pA) {
        QString sClamp = pA->GetClampName();
        return wires.GetTracePath(node, nullptr, path, 1, pA->GetPart(), sClamp, nullptr, 0);
    }
    const CCOT& t = std::get<CCOT>(e1);
    QString sClamp;
    return wires.GetTracePath(node, nullptr, path, 0, nullptr, sClamp, t.GetClamp(), t.GetSide());
}

// A half on W's cable takes a core of its own: W's core stays W's until W is gone for good.
// Without a free core the half goes without the cable.
void GiveOwnCore(CRealConnectionBase& c, std::int32_t nTaken)
{
    CCable* pCable = c.GetCable();
    if (!pCable || !pCable->HasSeveralCores() || c.GetCoreID() != nTaken)
        return;
    for (const CCableCore* pCore : pCable->GetDescription()->GetCoreList())
        if (!pCable->IsCoreUsed(pCore->m_nID)) {
            c.SetCoreID(pCore->m_nID);
            pCable->AddWire(pCore->m_nID);
            return;
        }
    c.SetCoreID(0);
    c.SetCable(0);
}

} // namespace

bool NodeWiresLoop(CRCContainer& wires, const CPU& node)
{
    CTracePath path;
    QString sClamp;
    return wires.GetTracePath(node, nullptr, path, -1, nullptr, sClamp, nullptr, 0);
}

bool ChooseTransitEnd(CRCContainer& wires, CESurface& surface, CPU& node, CCOA& apparatusOut,
                      CCOT& terminalOut, bool bTerminalRequired, CTerminal*& pPreferred,
                      CErrorDescription& errors)
{
    apparatusOut = CCOA();
    terminalOut = CCOT();
    CProject* pProject = wires.GetProject();
    if (!pProject)
        return false;
    CClampContainer& clamps = pProject->GetClampContainer();
    CTerminalContainer& strips = pProject->GetTerminalContainer();
    const auto terminal = [&](CClamp* pClamp) {
        if (pClamp)
            terminalOut = SideEnd(wires, clamps, *pClamp);
        return pClamp != nullptr;
    };

    const CCOA* pA1 = wires.FindFirstApparatusEndByPlacement(node, &surface, 1);
    const CCOA* pA0 = wires.FindFirstApparatusEndByPlacement(node, &surface, 0);
    const CCOT* pT1 = wires.FindFirstTerminalEndByPlacement(node, &surface, 1);
    const CCOT* pT0 = wires.FindFirstTerminalEndByPlacement(node, &surface, 0);
    // Copies: the lookups' ends live in the container's scratch.
    const std::optional<CCOA> a1 = pA1 ? std::optional<CCOA>(*pA1) : std::nullopt;
    const std::optional<CCOA> a0 = pA0 ? std::optional<CCOA>(*pA0) : std::nullopt;
    const std::optional<CCOT> t1 = pT1 ? std::optional<CCOT>(*pT1) : std::nullopt;
    const std::optional<CCOT> t0 = pT0 ? std::optional<CCOT>(*pT0) : std::nullopt;

    if (a0 || a1 || t0) {
        if (!surface.m_bTerminals) {
            // A terminal-terminal wire cannot pass through an apparatus clamp.
            if (bTerminalRequired)
                return false;
            if (a1) {
                apparatusOut = *a1;
                return true;
            }
            if (!a0)
                return false;
            apparatusOut = *a0;
            const QStringList texts = {node.GetMarkingString(), a0->GetText(true, true)};
            if (!errors.Contains(1, CErrorDescription::FormatError(1, texts)))
                errors.AddError(1, texts);
            return true;
        }
        if (t1)
            return terminal(t1->GetClamp());
        CTerminal* pStrip = nullptr;
        if (t0)
            pStrip = t0->GetClamp()->GetTerminal();
        else if (const std::vector<CTerminal*> on = strips.GetTerminalOnSurface(&surface);
                 !on.empty())
            pStrip = on.front();
        if (pStrip && !pStrip->GetClampsOfPU(&node).empty()) {
            CClamp* pFirst = pStrip->GetClampsOfPU(&node).front();
            CClamp* pAdded = clamps.AddClampToStrip(*pFirst, nullptr, pFirst->GetNumber(), false);
            if (!pAdded)
                // The strip is full: the net goes on on a new strip of the surface.
                if (CTerminal* pNew = NewTransitStrip(strips, surface))
                    if (CClamp* pMade = clamps.AddClampToStrip(*pFirst, pNew, -1, true))
                        pAdded = clamps.AddClampToStrip(*pMade, nullptr, pMade->GetNumber(), false);
            return terminal(pAdded);
        }
        if (pPreferred)
            pStrip = pPreferred;
        if (!pStrip) {
            pStrip = NewTransitStrip(strips, surface);
            pPreferred = pStrip;
        }
        if (!pStrip)
            return false;
        CClamp* pClamp = FirstClampWithFreeSide(clamps, wires, node, *pStrip);
        return terminal(pClamp ? pClamp : GetOrCreateStripClamp(clamps, *pStrip, node));
    }

    if (!surface.m_bTerminals)
        return false;
    CTerminal* pStrip = ChooseTransitStrip(strips, surface, node, pPreferred);
    if (!pStrip)
        pStrip = NewTransitStrip(strips, surface);
    if (!pStrip)
        return false;
    pPreferred = pStrip;
    if (const std::vector<CClamp*> free = pStrip->GetFreeClamps(); !free.empty()) {
        CClamp* pFree = free.front();
        pFree->SetPU(&node);
        // No longer a reserve clamp.
        pFree->SetKind(0);
        return terminal(pFree);
    }
    CClamp* pClamp = FirstClampWithFreeSide(clamps, wires, node, *pStrip);
    return terminal(pClamp ? pClamp : clamps.CreateStripClampForPU(pStrip, &node));
}

void RouteThroughSurface(CRCContainer& wires, const std::vector<std::uint32_t>& wireIDs,
                         CESurface& surface, bool bAsk, CTerminal* pPreferred)
{
    CErrorDescription errors;
    for (const std::uint32_t nID : wireIDs) {
        const std::optional<CWireCopy> copy = CopyWire(wires, nID);
        if (!copy)
            continue;
        const CRealConnectionBase& w = copy->Base();
        CPU* pNode = w.GetPU();
        if (!pNode)
            continue;
        CPU& node = *pNode;
        const bool bTT = std::holds_alternative<CRealConnectionTT>(copy->wire);
        // The copy keeps W's cable and core: only a restored W takes them back.
        wires.RemoveWire(*wires.FindConnection(nID), false);

        std::vector<std::uint32_t> made;
        // A half whose wire the net has already counts as joined.
        bool bJoined = false;
        for (int nHalf = 0; nHalf < 2; ++nHalf) {
            CCOA a;
            CCOT t;
            if (!ChooseTransitEnd(wires, surface, node, a, t, bTT, pPreferred, errors))
                continue;
            const CAnyEnd x = t.GetClamp() ? CAnyEnd(t) : CAnyEnd(a);
            // The first half keeps end 1 and gives up end 2; the second the other way round.
            const CAnyEnd& kept = nHalf == 0 ? copy->end1 : copy->end2;
            const CAnyEnd& replaced = nHalf == 0 ? copy->end2 : copy->end1;
            const bool bKeepCable = SameSurface(SurfaceOf(x), SurfaceOf(replaced));
            CAnyEnd e1 = nHalf == 0 ? kept : x;
            CAnyEnd e2 = nHalf == 0 ? x : kept;
            // In an apparatus-terminal wire the apparatus end comes first.
            if (std::holds_alternative<CCOT>(e1) && std::holds_alternative<CCOA>(e2))
                std::swap(e1, e2);
            if (HasWire(wires, node, e1, e2)) {
                bJoined = true;
                continue;
            }
            CRealConnectionBase* pNew = AddBetween(wires, w, node, e1, e2, bKeepCable);
            if (!pNew)
                continue;
            if (bKeepCable)
                GiveOwnCore(*pNew, w.GetCoreID());
            CTracePath loop;
            if (ClosesLoop(wires, node, e1, e2, loop)) {
                errors.AddError(7, {node.GetFullMarking(),
                                    CRCContainer::FormatTracePath(loop, QStringLiteral(" - ")),
                                    GetConnectionText(*pNew)});
                wires.DeleteConnection(pNew->GetID());
                continue;
            }
            made.push_back(pNew->GetID());
            bJoined = true;
        }

        QStringList failures;
        // A wire no half could replace is restored with its cable and core.
        if (!bJoined) {
            Restore(wires, *copy);
            failures << QStringLiteral("%1 - %2 (%3)")
                            .arg(TextOf(copy->end1), TextOf(copy->end2), node.GetFullMarking());
        } else {
            // The halves took their own cores; W's goes back.
            CRealConnectionAA released(&wires);
            CopyCommon(released, w);
            wires.ReleaseCableCore(released);
        }

        if (bAsk) {
            if (!failures.isEmpty())
                VXWin::CMessageBoxService::Show(
                    QStringLiteral("Не удалось изменить трассу для следующих соединений:\n") +
                        failures.join(QStringLiteral(", ")) +
                        QStringLiteral("\nВозможно у аппаратов нет ресурса подключения на "
                                       "зажимах."),
                    QStringLiteral("Информация"), VXWin::EMsgButtons::Ok,
                    VXWin::EMsgIcon::Information);
            CTracePath path;
            QString sClamp;
            if (wires.CheckTraceComplete(node, nullptr, path, -1, nullptr, sClamp, nullptr, 0,
                                         nullptr, true) != 1) {
                CTracePath loop;
                QString sLoopClamp;
                const bool bLoop =
                    wires.GetTracePath(node, nullptr, loop, -1, nullptr, sLoopClamp, nullptr, 0);
                const QString sQuestion =
                    bLoop ? QStringLiteral("Выявлена зацикленность трассы потенциального узла "
                                           "%1!\nПопытаться исправить зацикленность в "
                                           "автоматическом режиме?")
                                    .arg(node.GetFullMarking()) +
                                QStringLiteral("\n") +
                                CRCContainer::FormatTracePath(loop, QStringLiteral(" - "))
                          : QStringLiteral("Выявлен разрыв трассы потенциального узла %1!\n"
                                           "Попытаться исправить разрыв в автоматическом режиме?")
                                .arg(node.GetFullMarking());
                if (VXWin::CMessageBoxService::Show(
                        sQuestion, QStringLiteral("Вопрос"), VXWin::EMsgButtons::YesNo,
                        VXWin::EMsgIcon::Question) == VXWin::EMsgResult::Yes)
                    wires.RepairTrace(node);
            }
        } else {
            wires.RepairTrace(node);
        }

        if (!errors.IsEmpty()) {
            ShowMessageDialog(errors.GetText(true), QStringLiteral("ВНИМАНИЕ"),
                              QStringLiteral("VX.chm::/Projects/TablError.html"), kMsgDlgOk,
                              kMsgDlgWarning, 0, false);
            errors.Clear();
        }
        if (CProject* pProject = wires.GetProject())
            pProject->GetTraceSurfaceContainer().Rebuild(nullptr, &node, &wires);
        RouteThroughTransitTerminals(wires, node, made);
    }
}

void RouteThroughTransitTerminals(CRCContainer& wires, CPU& node,
                                  const std::vector<std::uint32_t>& ids)
{
    std::vector<CRealConnectionBase*> own;
    wires.CollectPUConnections(node, own);
    std::set<std::uint32_t> ownIDs;
    for (const CRealConnectionBase* p : own)
        ownIDs.insert(p->GetID());
    std::vector<CRerouteEntry>& records = wires.GetRerouteList();
    records.clear();
    const auto takesStrips = [](const CESurface* p) { return p && p->m_bTerminals; };
    for (const std::uint32_t nID : ids) {
        // The repair may have deleted the wire.
        if (!ownIDs.count(nID))
            continue;
        CAnyEnd e1;
        CAnyEnd e2;
        if (const CRealConnectionAA* pAA = wires.FindAA(nID)) {
            e1 = pAA->GetEnd1();
            e2 = pAA->GetEnd2();
            if (SameSurface(SurfaceOf(e1), SurfaceOf(e2)) ||
                (!takesStrips(SurfaceOf(e1)) && !takesStrips(SurfaceOf(e2))))
                continue;
        } else if (const CRealConnectionAT* pAT = wires.FindAT(nID)) {
            e1 = pAT->GetEnd1();
            e2 = pAT->GetEnd2();
            if (SameSurface(SurfaceOf(e1), SurfaceOf(e2)) || !takesStrips(SurfaceOf(e1)))
                continue;
        } else {
            continue;
        }
        if (wires.ConnectWithTransit(e1, e2, node, nullptr, nullptr, false, nullptr, false) != 0)
            continue;
        records.push_back({nID, SurfaceOf(e1), SurfaceOf(e2)});
    }
    // Copies: the joins below may fill the scratch again.
    const std::vector<CRerouteEntry> taken = records;
    for (const CRerouteEntry& record : taken) {
        wires.DeleteConnection(record.nConnectionID);
        CTracePath path;
        QString sClamp;
        if (wires.CheckTraceComplete(node, nullptr, path, -1, nullptr, sClamp, nullptr, 0, nullptr,
                                     true) != 0)
            continue;
        const auto freeEnd = [&](const CESurface* pSurface) -> std::optional<CAnyEnd> {
            const CRealConnectionBase::CCOBase* pEnd = wires.FindFirstFreeEnd(pSurface, node);
            if (const auto* pA = dynamic_cast<const CCOA*>(pEnd))
                return CAnyEnd(*pA);
            if (const auto* pT = dynamic_cast<const CCOT*>(pEnd))
                return CAnyEnd(*pT);
            return std::nullopt;
        };
        const std::optional<CAnyEnd> f1 = freeEnd(record.pSurface1);
        const std::optional<CAnyEnd> f2 = freeEnd(record.pSurface2);
        if (f1 && f2)
            wires.ConnectWithTransit(*f1, *f2, node, nullptr, nullptr, false, nullptr, false);
    }
}

namespace {

// A clamp of the net on the surface other than the given ones.
CClamp* NodeClampOnSurface(CClampContainer& clamps, const CPU& node, const CESurface* pSurface,
                           const CClamp& avoid1, const CClamp& avoid2)
{
    for (CClamp* pClamp : clamps.GetPUClampsOnSurface(pSurface, &node))
        if (pClamp != &avoid1 && pClamp != &avoid2)
            return pClamp;
    return nullptr;
}

// Moves the wire's end at the clamp to Z on the same side; the end 1 of a TT wire first.
void MoveEnd(CRCContainer& wires, std::uint32_t nID, const CClamp& from, CClamp& to)
{
    if (CRealConnectionAT* pAT = wires.FindAT(nID)) {
        const CCOA a = pAT->GetEnd1();
        wires.SetATEnds(nID, a.GetPart(), a.GetClampName(), &to, pAT->GetEnd2().GetSide());
    } else if (CRealConnectionTT* pTT = wires.FindTT(nID)) {
        const CCOT t1 = pTT->GetEnd1();
        const CCOT t2 = pTT->GetEnd2();
        if (t1.GetClampID() == from.GetID())
            wires.SetTTEnds(nID, &to, t1.GetSide(), t2.GetClamp(), t2.GetSide());
        else if (t2.GetClampID() == from.GetID())
            wires.SetTTEnds(nID, t1.GetClamp(), t1.GetSide(), &to, t2.GetSide());
    }
}

} // namespace

void HandOverClamp(CRCContainer& wires, CClamp& clamp, CPU& node)
{
    CProject* pProject = wires.GetProject();
    if (!pProject)
        return;
    CClampContainer& clamps = pProject->GetClampContainer();
    std::vector<CRealConnectionBase*> atClamp;
    wires.CollectConnectionsAtTerminalClamp(clamp, atClamp);
    if (atClamp.empty())
        return;
    // The wires and their nets as they are before any clamp changes hands.
    struct CWire
    {
        std::uint32_t nID;
        bool bAT;
        CPU* pNode;
    };
    std::vector<CWire> v;
    for (CRealConnectionBase* p : atClamp)
        v.push_back({p->GetID(), wires.FindAT(p->GetID()) != nullptr, p->GetPU()});
    const CESurface* pSurface = clamp.GetTerminalSurface();
    const auto isNode = [&](const CPU* p) { return p && p->GetID() == node.GetID(); };
    std::vector<std::uint32_t> doomed;

    for (CClamp* pY : clamps.GetClampsOfSameGroup(clamp)) {
        CPU* pOld = pY->GetPU();
        if (pY == &clamp || isNode(pOld))
            continue;
        std::vector<CRealConnectionBase*> atY;
        wires.CollectConnectionsAtTerminalClamp(*pY, atY);
        std::vector<std::uint32_t> ids;
        for (const CRealConnectionBase* p : atY)
            ids.push_back(p->GetID());
        pY->SetPU(&node);
        CClamp* pZ = pOld ? NodeClampOnSurface(clamps, *pOld, pSurface, clamp, *pY) : nullptr;
        if (!pZ)
            continue;
        for (const std::uint32_t nID : ids) {
            MoveEnd(wires, nID, *pY, *pZ);
            if (NodeWiresLoop(wires, *pOld))
                doomed.push_back(nID);
        }
    }
    for (const CWire& w : v) {
        if (!w.bAT || !w.pNode || isNode(w.pNode) ||
            !pProject->GetUGOClampContainer().GetUGOClampsOfPU(w.pNode).empty())
            continue;
        clamp.SetPU(&node);
        if (CClamp* pZ = NodeClampOnSurface(clamps, *w.pNode, pSurface, clamp, clamp)) {
            pZ->SetTraceMark(true);
            MoveEnd(wires, w.nID, clamp, *pZ);
            if (NodeWiresLoop(wires, *w.pNode))
                doomed.push_back(w.nID);
        }
    }
    for (const CWire& w : v) {
        if (w.bAT || !w.pNode || isNode(w.pNode))
            continue;
        clamp.SetPU(&node);
        CClamp* pZ = NodeClampOnSurface(clamps, *w.pNode, pSurface, clamp, clamp);
        if (!pZ)
            continue;
        pZ->SetTraceMark(true);
        const CRealConnectionTT* pTT = wires.FindTT(w.nID);
        // A wire with both ends at the clamp stays.
        if (!pTT || (pTT->GetEnd1().GetClampID() == clamp.GetID()) ==
                        (pTT->GetEnd2().GetClampID() == clamp.GetID()))
            continue;
        MoveEnd(wires, w.nID, clamp, *pZ);
        if (NodeWiresLoop(wires, *w.pNode))
            doomed.push_back(w.nID);
    }
    for (const std::uint32_t nID : doomed)
        wires.DeleteConnection(nID);
}
