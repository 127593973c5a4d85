// The strip container's list, its finders, deletion and its section of the model stream.

#include "main/terminals/terminalcontainer.h"

#include "main/enclosures/ebox.h"
#include "main/enclosures/esurface.h"
#include "main/entry/streams/streamvalues.h"
#include "main/nets/pu.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/terminallayoutview.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/core/vxerror.h"

#include <algorithm>

namespace {

// Versions from which a strip record carries its id.
constexpr std::uint32_t kIDVersion = 115;
// Strips of older files are made anew from their clamps.
constexpr std::uint32_t kFirstKeptVersion = 181;
// Files from 140 to 267 hold one more strip record after the strips; up to 141 behind a flag.
constexpr std::uint32_t kExtraRecordFrom = 140;
constexpr std::uint32_t kExtraFlagBefore = 142;
constexpr std::uint32_t kExtraRecordBefore = 268;
// The least a strip record takes: its designation's closing 0 byte and its surface id.
constexpr std::size_t kMinRecordBytes = 5;

[[noreturn]] void ThrowDamaged(const QString& sWhat)
{
    throw CVXError(1, QStringLiteral("Данные проекта повреждены: %1.").arg(sWhat));
}

bool SameSurface(const CESurface* pA, const CESurface* pB)
{
    return pA && pB && pA->GetID() == pB->GetID();
}

// The circuit a node is served by: its own, or the blank one.
QString CircuitOf(const CPU* pNode)
{
    const QString sFZ = pNode ? pNode->GetFunctionalCircuit() : QString();
    return sFZ.isEmpty() ? ProjectSettings::kBlankCircuit : sFZ;
}

template <class Keep>
std::vector<CTerminal*> Select(const std::vector<std::unique_ptr<CTerminal>>& terminals, Keep keep)
{
    std::vector<CTerminal*> selected;
    for (const auto& pTerminal : terminals)
        if (keep(*pTerminal))
            selected.push_back(pTerminal.get());
    return selected;
}

} // namespace

CTerminal* CTerminalContainer::Add(std::unique_ptr<CTerminal> pTerminal)
{
    pTerminal->SetContainer(this);
    CTerminal* pStored = pTerminal.get();
    const auto found = m_byID.find(pStored->GetID());
    if (found != m_byID.end()) {
        const auto pos = std::find_if(m_terminals.begin(), m_terminals.end(),
                                      [&](const auto& p) { return p.get() == found->second; });
        *pos = std::move(pTerminal);
        found->second = pStored;
        return pStored;
    }
    m_terminals.push_back(std::move(pTerminal));
    m_byID.emplace(pStored->GetID(), pStored);
    return pStored;
}

CTerminal* CTerminalContainer::NeedInsertTerminal(CESurface* pSurface, bool bCreate)
{
    CProject* pProject = GetOwner();
    if (!pSurface || !pSurface->m_bTerminals || !pProject)
        return nullptr;
    if (CTerminal* pFound = AlreadyCreateTerminal(pSurface, true))
        return pFound;
    return Add(std::make_unique<CTerminal>(this, pProject->GetNewID(CTerminal::kKind), pSurface,
                                           bCreate, SelectNewBCOTerminal(false)));
}

CTerminal* CTerminalContainer::AlreadyCreateTerminal(const CESurface* pSurface,
                                                     bool bHowCreate) const
{
    for (const auto& pTerminal : m_terminals)
        if (pTerminal->IsAutoCreated() == bHowCreate &&
            SameSurface(pTerminal->GetSurface(), pSurface))
            return pTerminal.get();
    return nullptr;
}

CTerminal* CTerminalContainer::GetTerminalByID(std::uint32_t nID) const
{
    const auto found = m_byID.find(nID);
    return found == m_byID.end() ? nullptr : found->second;
}

CTerminal* CTerminalContainer::FindTerminalByTableID(std::uint32_t nTableID) const
{
    for (const auto& pTerminal : m_terminals)
        for (const auto& pGraph : pTerminal->GetGraphTerminals())
            if (std::ranges::find(pGraph->m_lstTables, nTableID) != pGraph->m_lstTables.end())
                return pTerminal.get();
    return nullptr;
}

std::vector<CTerminal*> CTerminalContainer::GetAllTerminal(const CTerminal* pExcept) const
{
    return Select(m_terminals, [&](const CTerminal& strip) {
        return !pExcept || strip.GetID() != pExcept->GetID();
    });
}

std::vector<CTerminal*> CTerminalContainer::GetTerminalOnSurface(const CESurface* pSurface) const
{
    std::vector<CTerminal*> terminals = Select(m_terminals, [&](const CTerminal& strip) {
        return SameSurface(strip.GetSurface(), pSurface);
    });
    std::ranges::sort(terminals, {}, &CTerminal::GetID);
    return terminals;
}

std::vector<CTerminal*>
CTerminalContainer::GetTerminalsNoIncludeSurface(const CESurface* pSurface) const
{
    return Select(m_terminals, [&](const CTerminal& strip) {
        return strip.GetSurface() && !SameSurface(strip.GetSurface(), pSurface);
    });
}

std::vector<CTerminal*> CTerminalContainer::GetTerminalsOnSurfaceByFZ(const CESurface* pSurface,
                                                                      const QString& sFZ,
                                                                      bool bConnector,
                                                                      const CTerminal* pExcept) const
{
    const QString sCircuit = sFZ.isEmpty() ? ProjectSettings::kBlankCircuit : sFZ;
    return Select(m_terminals, [&](const CTerminal& strip) {
        return SameSurface(strip.GetSurface(), pSurface) &&
               (strip.GetConnector() != 0) == bConnector &&
               (!pExcept || strip.GetID() != pExcept->GetID()) && strip.HasFZ(sCircuit);
    });
}

std::vector<CTerminal*> CTerminalContainer::GetTerminalsOfBox(const CEBox* pBox,
                                                              const QString& sFZ) const
{
    return Select(m_terminals, [&](const CTerminal& strip) {
        const CEBox* pOwn = strip.GetSurface() ? strip.GetSurface()->GetBox() : nullptr;
        return pBox && pOwn && pOwn->GetID() == pBox->GetID() &&
               (sFZ.isEmpty() || strip.HasFZ(sFZ));
    });
}

CTerminal* CTerminalContainer::FindTerminalOfBox(const CEBox* pBox, const QString& sFZ) const
{
    const std::vector<CTerminal*> strips = GetTerminalsOfBox(pBox, sFZ);
    const auto it =
        std::ranges::find_if(strips, [&](const CTerminal* pStrip) { return pStrip->HasFZ(sFZ); });
    return it == strips.end() ? nullptr : *it;
}

CTerminal* CTerminalContainer::FindTerminalForPU(const CESurface* pSurface, const CPU* pNode) const
{
    CProject* pProject = GetOwner();
    if (!pProject)
        return nullptr;
    const QString sCircuit = CircuitOf(pNode);
    for (const auto& pTerminal : m_terminals)
        if (SameSurface(pTerminal->GetSurface(), pSurface) && pTerminal->HasFZ(sCircuit) &&
            pProject->GetClampContainer().HasFreeClamp(pTerminal.get()))
            return pTerminal.get();
    return nullptr;
}

std::vector<CTerminal*>
CTerminalContainer::GetEmptyAutoTerminalsOnSurface(const CESurface* pSurface) const
{
    CProject* pProject = GetOwner();
    return Select(m_terminals, [&](const CTerminal& strip) {
        return SameSurface(strip.GetSurface(), pSurface) && strip.IsAutoCreated() &&
               (!pProject || pProject->GetClampContainer().CountClampsOfOwner(strip.GetID()) == 0);
    });
}

bool CTerminalContainer::DeleteTerminal(std::uint32_t nID)
{
    if (!GetTerminalByID(nID))
        return false;
    if (CProject* pProject = GetOwner()) {
        CClampContainer& clamps = pProject->GetClampContainer();
        clamps.ReleaseClampsOfStrip(nID, false);
        // A multi-tier strip keeps its released clamps as free ones; they go with the strip
        // rather than point at a strip that no longer exists.
        for (CClamp* pClamp : clamps.GetClampsOfOwner(nID, false))
            clamps.DeleteClamp(pClamp->GetID());
    }
    return DeleteTerminalFromList(nID);
}

bool CTerminalContainer::DeleteTerminalFromList(std::uint32_t nID)
{
    CTerminal* pTerminal = GetTerminalByID(nID);
    if (!pTerminal)
        return false;
    pTerminal->DeleteAllUGOTerminal();
    DeleteLayoutSymbols(*pTerminal);
    Erase(pTerminal);
    return true;
}

void CTerminalContainer::Erase(CTerminal* pTerminal)
{
    pTerminal->SetDescription(nullptr);
    m_byID.erase(pTerminal->GetID());
    std::erase_if(m_terminals, [&](const auto& p) { return p.get() == pTerminal; });
}

bool CTerminalContainer::DeleteTerminals(const std::vector<CTerminal*>& terminals)
{
    if (terminals.empty())
        return false;
    // By id: a deletion may take other strips of the list with it.
    std::vector<std::uint32_t> ids;
    for (const CTerminal* pTerminal : terminals)
        ids.push_back(pTerminal->GetID());
    for (const std::uint32_t nID : ids)
        DeleteTerminal(nID);
    return true;
}

void CTerminalContainer::DeleteTerminalFreeProg(std::vector<CTerminal*> terminals)
{
    CProject* pProject = GetOwner();
    std::vector<std::uint32_t> ids;
    for (const CTerminal* pTerminal : terminals)
        if (pTerminal->IsAutoCreated() &&
            (!pProject ||
             pProject->GetClampContainer().CountClampsOfOwner(pTerminal->GetID()) == 0))
            ids.push_back(pTerminal->GetID());
    for (const std::uint32_t nID : ids)
        DeleteTerminalFromList(nID);
}

bool CTerminalContainer::ReleaseTerminal(CTerminal* pTerminal)
{
    if (!pTerminal)
        return true;
    if (CProject* pProject = GetOwner())
        for (const CUGOTerminal* pTable : pProject->GetUGOTerminalContainer().GetTables())
            if (pTable->GetTerminal() == pTerminal ||
                pTable->GetTerminalID() == pTerminal->GetID())
                return false;
    pTerminal->DeleteAllUGOTerminal();
    DeleteLayoutSymbols(*pTerminal);
    return true;
}

void CTerminalContainer::KeepReferencedTerminals(std::vector<CTerminal*>& terminals,
                                                 const CTerminal* pKeep)
{
    CProject* pProject = GetOwner();
    std::erase_if(terminals, [&](CTerminal* pTerminal) {
        const bool bKeep = (pKeep && pTerminal->GetID() == pKeep->GetID()) ||
                           !ReleaseTerminal(pTerminal);
        if (bKeep && pProject)
            pProject->TerminalsToDelete().push_back(pTerminal->GetID());
        return bKeep;
    });
}

bool CTerminalContainer::DeleteUGOTerminal(std::uint32_t nTableID, bool bDelGraph)
{
    CProject* pProject = GetOwner();
    CUGOTerminalContainer* pTables = pProject ? &pProject->GetUGOTerminalContainer() : nullptr;
    // Without its drawing the table only leaves the model: the host object stays.
    const auto removeTable = [&] {
        if (!pTables)
            return;
        if (bDelGraph)
            pTables->DeleteTable(nTableID, dynamic_cast<CGraphSheet*>(
                                               CProjectContainer::Instance().GetActiveSheet()));
        pTables->EraseTable(nTableID);
    };
    for (const auto& pTerminal : m_terminals) {
        auto& graphs = pTerminal->GraphTerminals();
        const auto it = std::ranges::find_if(graphs, [&](const auto& pGraph) {
            return std::ranges::find(pGraph->m_lstTables, nTableID) != pGraph->m_lstTables.end();
        });
        if (it == graphs.end())
            continue;
        removeTable();
        std::erase((*it)->m_lstTables, nTableID);
        pTerminal->DelNumberGraph();
        if ((*it)->m_lstTables.empty())
            graphs.erase(it);
        return true;
    }
    if (pTables)
        pTables->EraseTable(nTableID);
    return false;
}

bool CTerminalContainer::RemoveTableID(std::uint32_t nTableID)
{
    for (const auto& pTerminal : m_terminals) {
        auto& graphs = pTerminal->GraphTerminals();
        for (const auto& pGraph : graphs)
            std::erase(pGraph->m_lstTables, nTableID);
        std::erase_if(graphs, [](const auto& pGraph) { return pGraph->m_lstTables.empty(); });
    }
    return true;
}

void CTerminalContainer::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(m_terminals.size()));
    for (const auto& pTerminal : m_terminals)
        pTerminal->Save(out);
}

bool CTerminalContainer::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    if (in.fail() || nCount > in.remaining() / kMinRecordBytes)
        ThrowDamaged(QStringLiteral("неверное число клеммников (%1)").arg(nCount));
    // Read aside: a damaged record leaves the container as it was.
    std::vector<std::unique_ptr<CTerminal>> loaded;
    for (std::uint32_t i = 0; i < nCount; ++i) {
        const std::uint32_t nID = v < kIDVersion && ls.m_pProject
                                      ? ls.m_pProject->GetNewID(CTerminal::kKind)
                                      : 0;
        auto pTerminal = std::make_unique<CTerminal>(this, nID);
        pTerminal->Load(ls);
        if (in.fail())
            ThrowDamaged(QStringLiteral("запись клеммника %1 неполна").arg(i + 1));
        if (pTerminal->GetSurface())
            loaded.push_back(std::move(pTerminal));
    }
    if (v >= kExtraRecordFrom && v < kExtraRecordBefore) {
        std::uint32_t nPresent = 1;
        if (v < kExtraFlagBefore)
            ReadValue(in, nPresent);
        if (nPresent != 0) {
            // Read without the project, so that the record binds nothing of it.
            CProjectLoadStruct aside(in, v, nullptr);
            CTerminal(nullptr, 0).Load(aside);
        }
        if (in.fail())
            ThrowDamaged(QStringLiteral("запись клеммника обрывается"));
    }
    if (v >= kFirstKeptVersion)
        for (auto& pTerminal : loaded)
            Add(std::move(pTerminal));
    if (CProject* pProject = ls.m_pProject)
        pProject->GetUGOTerminalContainer().BindTablesToStrips();
    return true;
}
