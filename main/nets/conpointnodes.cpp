// The nodes at a connection point: per-clamp entries where a symbol's clamp number repeats, the
// nodes of the wires otherwise; and the junction-mark queries.

#include "libs/shared/sorting.h"
#include "main/lines/linebase.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/project.h"
#include "main/symbols/ugobase.h"
#include "main/symbols/ugoonsheet.h"
#include "main/terminals/ugoclamp.h"

#include <algorithm>

namespace {

// An entry's part is the same part when both name one; an entry without a part never matches.
bool SamePart(const CConPoint::CClampPU& e, std::uint32_t nAppNumber, const QUuid& part)
{
    return !e.partGUID.isNull() && e.partGUID == part && e.nAppNumber == nAppNumber;
}

void AddOnce(std::vector<CPU*>& nodes, CPU* pPU)
{
    if (pPU && std::find(nodes.begin(), nodes.end(), pPU) == nodes.end())
        nodes.push_back(pPU);
}

} // namespace

bool CConPoint::IsClampNumberRepeated() const
{
    if (!m_pSymbol || (m_pSymbol->GetSymbolType() != CUGOBase::kCircuitSymbol &&
                       m_pSymbol->GetSymbolType() != CUGOBase::kConnectionDiagramSymbol))
        return false;
    const std::vector<std::int32_t> clamps = m_pSymbol->GetDescriptionClamps();
    return std::count(clamps.begin(), clamps.end(), m_nClamp) > 1;
}

std::vector<CPU*> CConPoint::GetPUsAny() const
{
    std::vector<CPU*> nodes;
    if (IsClampNumberRepeated()) {
        CProject* pProject = m_pContainer ? m_pContainer->GetOwner() : nullptr;
        for (const CClampPU& e : m_clampPUs)
            AddOnce(nodes, pProject ? pProject->GetPUContainer().FindPU(e.nPU) : nullptr);
        return nodes;
    }
    if (GetSymbolKind() == kGroupCableSymbol)
        return nodes;
    for (const CLineBase* pLine : m_lines)
        if (const CLWire* pWire = pLine->GetLastWire()) {
            AddOnce(nodes, pWire->m_pPU);
            return nodes;
        }
    return nodes;
}

std::vector<CPU*> CConPoint::GetPUs() const
{
    // A group line carries no single node at the point.
    if (!IsClampNumberRepeated() && HasLineOfKind(CLineBase::kGroup))
        return {};
    return GetPUsAny();
}

bool CConPoint::IsWiredTo(std::uint32_t nPU) const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [nPU](const CLineBase* pLine) {
        return std::any_of(pLine->GetWires().begin(), pLine->GetWires().end(),
                           [nPU](auto& w) { return w->m_pPU && w->m_pPU->GetID() == nPU; });
    });
}

bool CConPoint::CarriesPU(std::uint32_t nPU) const
{
    if (IsClampNumberRepeated())
        return std::any_of(m_clampPUs.begin(), m_clampPUs.end(),
                           [nPU](const CClampPU& e) { return e.nPU == nPU; });
    if (HasLineOfKind(CLineBase::kGroup) || GetSymbolKind() == kGroupCableSymbol ||
        (!m_pSymbol && !m_pClampObject && !m_pPlugIn))
        return false;
    return std::any_of(m_lines.begin(), m_lines.end(), [nPU](const CLineBase* pLine) {
        const CLWire* pWire = pLine->GetLastWire();
        return pWire && pWire->m_pPU && pWire->m_pPU->GetID() == nPU;
    });
}

void CConPoint::SetClampPUByNode(std::uint32_t nAppNumber, const QUuid& part, const QString& sClamp,
                                 const CPU* pPU)
{
    if (pPU)
        SetClampPU({nAppNumber, part, sClamp, pPU->GetID()});
}

bool CConPoint::RemoveClampPU(std::uint32_t nAppNumber, const QUuid& part, const QString& sClamp)
{
    const auto it = std::find_if(m_clampPUs.begin(), m_clampPUs.end(), [&](const CClampPU& e) {
        return e.sClamp == sClamp &&
               (part.isNull() || e.partGUID.isNull() || SamePart(e, nAppNumber, part));
    });
    if (it == m_clampPUs.end())
        return false;
    MarkNodeForRefresh(it->nPU);
    m_clampPUs.erase(it);
    return true;
}

CPU* CConPoint::FindClampPU(std::uint32_t nAppNumber, const QUuid& part, const QString& sClamp)
{
    if (!IsClampNumberRepeated()) {
        for (const CLineBase* pLine : m_lines)
            if (pLine->GetLineKind() == CLineBase::kSimple ||
                pLine->GetLineKind() == CLineBase::kPlugIn) {
                const CLWire* pWire = pLine->GetLastWire();
                return pWire ? pWire->m_pPU : nullptr;
            }
        return nullptr;
    }
    const auto it = std::find_if(m_clampPUs.begin(), m_clampPUs.end(), [&](const CClampPU& e) {
        return part.isNull() ? sClamp.isEmpty()
                             : SamePart(e, nAppNumber, part) && e.sClamp == sClamp;
    });
    if (it == m_clampPUs.end())
        return nullptr;
    CProject* pProject = m_pContainer ? m_pContainer->GetOwner() : nullptr;
    CPU* pPU = pProject ? pProject->GetPUContainer().FindPU(it->nPU) : nullptr;
    if (pPU && IsWiredTo(it->nPU))
        return pPU;
    // No wire here carries the entry's node any longer.
    m_clampPUs.erase(it);
    return nullptr;
}

QStringList CConPoint::GetClampNamesOfPU(std::uint32_t nPU) const
{
    QStringList names;
    if (!m_clampPUs.empty()) {
        for (const CClampPU& e : m_clampPUs)
            if (e.nPU == nPU)
                names << e.sClamp;
        return names;
    }
    // Without entries a clamp shown once on its symbol is named by the node of the point's line.
    if (HasLineOfKind(CLineBase::kGroup) || GetSymbolKind() == kGroupCableSymbol ||
        (!m_pSymbol && !HasClampObject() && !GetPlugInConnection()))
        return names;
    const CLWire* pWire = m_lines.empty() ? nullptr : m_lines.back()->GetLastWire();
    const auto* pSymbol = dynamic_cast<const CUGOOnSheet*>(m_pSymbol);
    if (!pWire || !pWire->m_pPU || pWire->m_pPU->GetID() != nPU || !pSymbol ||
        IsClampNumberRepeated())
        return names;
    const QStringList clampNames = pSymbol->GetClampNames(m_nClamp);
    if (!clampNames.isEmpty())
        names << clampNames.front();
    return names;
}

std::vector<CPU*> CConPoint::GetUnassignedPUs(std::uint32_t nAppNumber, const QUuid& part,
                                              const QString& sClamp) const
{
    std::vector<CPU*> nodes;
    for (const CLineBase* pLine : m_lines)
        for (const auto& pWire : pLine->GetWires()) {
            CPU* pPU = pWire->m_pPU;
            if (pPU && std::none_of(m_clampPUs.begin(), m_clampPUs.end(), [&](const CClampPU& e) {
                    return e.sClamp == sClamp && e.nPU == pPU->GetID() &&
                           (part.isNull() || SamePart(e, nAppNumber, part));
                }))
                AddOnce(nodes, pPU);
        }
    return nodes;
}

void CConPoint::CopyClampPUsTo(std::vector<CClampPU>& entries, bool bSort) const
{
    entries.insert(entries.end(), m_clampPUs.begin(), m_clampPUs.end());
    if (bSort)
        std::stable_sort(entries.begin(), entries.end(), [](const CClampPU& a, const CClampPU& b) {
            return CSorting::IsLess_AsInt(a.sClamp, b.sClamp);
        });
}

QStringList CConPoint::GetClampPUNames() const
{
    QStringList names;
    for (const CClampPU& e : m_clampPUs)
        names << e.sClamp;
    return names;
}

void CConPoint::CopyCarriedClampPUs(const CConPoint& other)
{
    std::vector<CClampPU> entries;
    for (const CClampPU& e : other.m_clampPUs)
        if (IsWiredTo(e.nPU) && std::find(entries.begin(), entries.end(), e) == entries.end())
            entries.push_back(e);
    m_clampPUs = std::move(entries);
}

bool CConPoint::NeedsNoJunctionMark() const
{
    const auto nGroups = std::count_if(m_lines.begin(), m_lines.end(), [](const CLineBase* p) {
        return p->GetLineKind() == CLineBase::kGroup;
    });
    const int nAttached =
        int(m_pClampObject != nullptr) + int(m_pSymbol != nullptr) + int(m_pSpecSymbol != nullptr);
    if ((m_lines.size() <= 2 || (nGroups >= 1 && nGroups <= 2)) && nAttached == 0)
        return true;
    if (m_lines.size() > 1)
        return false;
    return nAttached == 1;
}

bool CConPoint::IsPlainJunction() const
{
    if (!m_pGraphic || !m_pGraphic->IsDotShown() || m_pClampObject || m_pSpecSymbol)
        return false;
    const bool bSimple = HasLineOfKind(CLineBase::kSimple);
    int c = m_pSymbol ? 1 : 0;
    int g = 0;
    for (const CLineBase* pLine : m_lines) {
        const std::int32_t nKind = pLine->GetLineKind();
        c += nKind == CLineBase::kSimple || (nKind == CLineBase::kBus && bSimple);
        g += nKind == CLineBase::kGroup;
    }
    return c <= 2 && g <= 2;
}

int CConPoint::RemoveJunctionMark(Draxon::IDocument* pDocument)
{
    if (!m_pGraphic || !NeedsNoJunctionMark() || !m_pGraphic->IsDotShown() ||
        m_pGraphic->m_bEditing || m_pGraphic->GetReference() == 0)
        return 0;
    m_pGraphic->SetDotShown(false);
    m_pGraphic->DeleteFromSheet(pDocument, false);
    return 1;
}

bool CConPoint::IsEmpty() const
{
    return !m_pGraphic && !m_pSpecSymbol && !m_pClampObject && m_lines.empty() && m_nClamp == 0;
}

bool CConPoint::AllInEdit() const
{
    return (!m_pSymbol || m_pSymbol->m_bEditing) &&
           std::all_of(m_lines.begin(), m_lines.end(),
                       [](const CLineBase* p) { return p->m_bEditing; });
}

bool CConPoint::HasLineInEdit() const
{
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [](const CLineBase* p) { return p->m_bEditing; });
}

bool CConPoint::PlugInHasClamp(std::uint32_t nSymbolID, std::int32_t nClamp) const
{
    if (!m_pPlugIn)
        return false;
    const auto& refs = m_pPlugIn->GetClampRefs();
    return std::any_of(refs.begin(), refs.end(), [&](const CPlugInConnection::CClampRef& r) {
        return r.pSymbol && r.pSymbol->GetID() == nSymbolID && r.nClamp == nClamp;
    });
}
