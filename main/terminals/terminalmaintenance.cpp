// Keeping the strips in step with the project: functional circuits, data of older files, clamp
// numbers, clamps moved between strips or trimmed to a strip's capacity, and their tables.

#include "main/terminals/terminalcontainer.h"

#include "main/entry/host/cda.h"
#include "main/lines/documentsetting.h"
#include "main/nets/pu.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/settings/simpleprogress.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/tablefonts.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/messagebox.h"

#include <algorithm>
#include <unordered_set>

namespace {

// Files before these versions keep empty circuit lists, own clamp numbers and larger capacities.
constexpr std::uint32_t kCircuitListVersion = 196;
constexpr std::uint32_t kLastCapacityVersion = 267;

// The circuit a node is served by: its own, or the blank one.
QString CircuitOf(const CPU* pNode)
{
    const QString sFZ = pNode ? pNode->GetFunctionalCircuit() : QString();
    return sFZ.isEmpty() ? ProjectSettings::kBlankCircuit : sFZ;
}

void Warn(const QString& sText)
{
    VXWin::CMessageBoxService::Show(sText, QStringLiteral("Предупреждение"),
                                    VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
                                    GetDraxonMainWindow());
}

Draxon::IDocument* ActiveDocument()
{
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    return pHost ? pHost->ActiveDocument() : nullptr;
}

// The strips holding a clamp of the node, each once, in the order of the node's clamps.
std::vector<CTerminal*> StripsOfPU(CClampContainer& clamps, const CPU* pNode)
{
    std::vector<CTerminal*> strips;
    std::unordered_set<const CTerminal*> seen;
    for (CClamp* pClamp : clamps.GetClampsOfPU(pNode))
        if (CTerminal* pStrip = pClamp->GetTerminal(); pStrip && seen.insert(pStrip).second)
            strips.push_back(pStrip);
    return strips;
}

// A clamp handed over (or free) goes once its wires went elsewhere.
void DropIfLeft(CClampContainer& clamps, std::uint32_t nID, const CTerminal& strip)
{
    const CClamp* pClamp = clamps.FindClamp(nID);
    if (pClamp && pClamp->GetTerminal() == &strip)
        clamps.DeleteClamp(nID);
}

} // namespace

void CTerminalContainer::RefreshFZ()
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return;
    QStringList known;
    for (const CFunctionalCircuit& circuit : pProject->GetSettings().m_circuits)
        known.append(circuit.m_sName);
    bool bLost = false;
    for (const auto& pTerminal : m_terminals)
        bLost = !pTerminal->RemoveFZNotIn(known).isEmpty() || bLost;
    for (const auto& pTerminal : m_terminals)
        if (pTerminal->IsAutoCreated())
            for (const QString& sName : pProject->CircuitNames())
                if (sName != ProjectSettings::kBlankCircuit)
                    pTerminal->SetFZ(sName);
    auto* pSheet = dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet());
    if (bLost && pSheet && pSheet->GetProject() &&
        pSheet->GetProject()->GetGUID() == pProject->GetGUID())
        RefreshUGOTerminal(ActiveDocument(), pSheet);
}

void CTerminalContainer::AddFZToStripsOfPU(const CPU* pNode, const QString& sFZ)
{
    if (CProject* pProject = GetOwner(); pProject && pNode)
        for (CTerminal* pStrip : StripsOfPU(pProject->GetClampContainer(), pNode))
            pStrip->SetFZ(sFZ);
}

void CTerminalContainer::RebuildFZFromClamps(std::uint32_t nVersion)
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return;
    for (const auto& pTerminal : m_terminals) {
        if (nVersion < kCircuitListVersion)
            pTerminal->RemoveFZNotIn({});
        for (const CClamp* pClamp : pTerminal->GetClampsSorted(true))
            if (const CPU* pNode = pClamp->GetPU(); pNode && !pTerminal->HasFZ(CircuitOf(pNode)))
                pTerminal->SetFZ(CircuitOf(pNode));
    }
}

void CTerminalContainer::ResetClampNumbering()
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return;
    for (const auto& pTerminal : m_terminals) {
        pTerminal->SetStartMark(QString::number(pTerminal->GetStartNumber()));
        pTerminal->SetStartNumber(1);
        pProject->GetClampContainer().RenumberStripClamps(pTerminal.get());
    }
}

void CTerminalContainer::LimitCapacityToClampCount(std::uint32_t nVersion)
{
    CProject* pProject = GetOwner();
    if (!pProject || nVersion > kLastCapacityVersion)
        return;
    for (const auto& pTerminal : m_terminals) {
        const auto nCount =
            std::int32_t(pProject->GetClampContainer().CountClampsOfOwner(pTerminal->GetID()));
        // A capacity of 0 would read back as no limit at all.
        if (nCount > 0 && pTerminal->GetClampLimit() > nCount)
            pTerminal->SetClampLimit(nCount);
    }
}

void CTerminalContainer::RenumberClamps()
{
    if (CProject* pProject = GetOwner())
        for (const auto& pTerminal : m_terminals)
            pProject->GetClampContainer().RenumberStripClampsInOrder(pTerminal.get());
}

bool CTerminalContainer::ReduceClampsToCapacity(CTerminal* pTerminal)
{
    CProject* pProject = GetOwner();
    if (!pProject || !pTerminal)
        return true;
    CClampContainer& clamps = pProject->GetClampContainer();
    const auto nCapacity = std::size_t(std::max(pTerminal->GetClampLimit(), 0));
    for (;;) {
        const std::vector<CClamp*> list = pTerminal->GetClampsSorted(true);
        if (list.size() <= nCapacity)
            return true;
        const CClamp* pLast = list.back();
        std::vector<CClamp*> moved;
        bool bJoin = false;
        if (pLast->GetPU() && clamps.IsGroupShared(pLast->GetGroup(), pTerminal->GetID())) {
            moved = clamps.GetClampsOfOwnerInGroup(pLast->GetGroup(), pTerminal->GetID());
            SortClampsByNumber(moved);
            bJoin = true;
        } else {
            moved = {list[nCapacity]};
        }
        std::vector<std::uint32_t> ids;
        for (const CClamp* pClamp : moved)
            ids.push_back(pClamp->GetID());
        for (const std::uint32_t nID : ids) {
            CClamp* pClamp = clamps.FindClamp(nID);
            if (!pClamp)
                continue;
            if (pClamp->GetPU()) {
                clamps.SetInTransfer(nID, true);
                CClamp* pTarget = clamps.MoveClamp(pClamp, nullptr, bJoin);
                clamps.SetInTransfer(nID, false);
                // Nothing takes the clamp: it stays with its wires rather than lose them.
                if (!pTarget) {
                    Warn(QStringLiteral("Клемму %1 клеммника %2 невозможно перенести на другой "
                                        "клеммник: клеммник останется с %3 клеммами при "
                                        "допустимых %4.")
                             .arg(pClamp->GetName(), pTerminal->GetFullMark(true))
                             .arg(list.size())
                             .arg(nCapacity));
                    return false;
                }
            }
            DropIfLeft(clamps, nID, *pTerminal);
        }
        // Every pass takes at least one clamp off, or the strip is left as it is.
        if (pTerminal->GetClampsSorted(false).size() >= list.size()) {
            Warn(QStringLiteral("Клеммник %1 невозможно сократить до %2 клемм.")
                     .arg(pTerminal->GetFullMark(true))
                     .arg(nCapacity));
            return false;
        }
    }
}

std::size_t CTerminalContainer::MoveClamps(std::vector<CClamp*> clamps, CTerminal* pTarget)
{
    CProject* pProject = GetOwner();
    if (!pProject || !pTarget)
        return 0;
    CClampContainer& container = pProject->GetClampContainer();
    // By id: a move may release other clamps of the source strip.
    std::vector<std::uint32_t> ids;
    for (const CClamp* pClamp : clamps)
        ids.push_back(pClamp->GetID());

    CSimpleProgress progress(GetDraxonMainWindow());
    progress.SetText(QStringLiteral("Перемещение клемм"),
                     QStringLiteral("Происходит перемещение клемм. Пожалуйста, подождите."));
    progress.SetRange(std::int32_t(100 * ids.size()));
    progress.SetPos(0);
    progress.Show();
    std::size_t nMoved = 0;
    for (const std::uint32_t nID : ids) {
        CClamp* pClamp = container.FindClamp(nID);
        if (!pClamp)
            continue;
        if (pTarget->CanInsertClamp(false) == -1) {
            progress.Close();
            Warn(QStringLiteral("Клеммник %1 не может принять больше клемм. Перемещено клемм: "
                                "%2 из %3.")
                     .arg(pTarget->GetFullMark(true))
                     .arg(nMoved)
                     .arg(ids.size()));
            return nMoved;
        }
        if (CPU* pNode = pClamp->GetPU()) {
            const CTerminal* pSource = pClamp->GetTerminal();
            const bool bListed =
                pSource && std::ranges::any_of(pSource->GetGraphTerminals(), [&](const auto& p) {
                    return p->FindClampEntry(nID);
                });
            const std::vector<CClamp*> existing = pTarget->GetClampsOfPU(pNode);
            CClamp* pInto = existing.empty() ? container.CreateStripClampForPU(pTarget, pNode)
                                             : existing.front();
            if (!pClamp->GetName().isEmpty())
                pInto->SetName(pClamp->GetName());
            progress.Hide();
            container.MoveClamp(pClamp, pInto, true);
            progress.Unhide();
            if (pSource)
                DropIfLeft(container, nID, *pSource);
            if (bListed) {
                pTarget->ReCalcClampTerminal();
                for (const auto& pGraph : pTarget->GraphTerminals())
                    if (pGraph->m_nFirst <= pInto->GetNumber() &&
                        pInto->GetNumber() <= pGraph->m_nLast) {
                        pGraph->AddClampEntry(pInto->GetID(), -1.0);
                        break;
                    }
            }
        } else {
            container.AddEmptyClamp(pTarget, -1, false);
            container.DeleteClamp(nID);
        }
        ++nMoved;
        progress.SetPos(std::int32_t(100 * nMoved));
    }
    progress.Close();
    return nMoved;
}

void CTerminalContainer::RefreshUGOTerminal(Draxon::IDocument* /*pDocument*/,
                                            CGraphSheet* /*pSheet*/)
{
    for (const auto& pTerminal : m_terminals)
        pTerminal->RefreshTablesOnActiveSheet();
}

void CTerminalContainer::RefreshUGOTerminalsOfPU(const CPU* pNode)
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return;
    if (!pNode) {
        RefreshUGOTerminal();
        return;
    }
    for (CTerminal* pStrip : StripsOfPU(pProject->GetClampContainer(), pNode))
        pStrip->RefreshTablesOnActiveSheet();
}

void CTerminalContainer::RefreshUGOTerminalTextStyles(Draxon::IDocument* pDocument,
                                                      CGraphSheet* pSheet)
{
    CProject* pProject = GetOwner();
    if (!pProject || !pSheet)
        return;
    std::map<int, CFontSettings> styles;
    bool bAnyChanged = false;
    for (const int nStyle : {18, 19, 20, 21, 22, 27}) {
        styles[nStyle] = GetSheetTextStyle(pSheet, nStyle);
        bAnyChanged = bAnyChanged || styles[nStyle].m_bApplyToExisting;
    }
    if (!bAnyChanged)
        return;
    CUGOTerminalContainer& tables = pProject->GetUGOTerminalContainer();
    for (const auto& pTerminal : m_terminals) {
        pTerminal->ReCalcClampTerminal();
        for (const auto& pGraph : pTerminal->GetGraphTerminals())
            for (const std::uint32_t nTable : pGraph->m_lstTables) {
                CUGOTerminal* pTable = tables.GetUGOTerminalByID(nTable);
                if (!pTable || !pTable->GetSheet() || !pTable->GetSheet()->IsSameSheet(*pSheet))
                    continue;
                if (CTerminal::GraphTerminal* pOwn = pTable->GetGraph())
                    ApplyTableTextStyles(pOwn->m_format, styles);
                pTable->Rebuild(pDocument);
            }
    }
}
