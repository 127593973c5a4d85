#include "main/lines/lcontainer.h"

#include "main/lines/busline.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/groupline.h"
#include "main/lines/lcspecsymb.h"
#include "main/lines/linequeries.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pluginline.h"
#include "main/lines/simpleline.h"
#include "main/lines/specsymbwithpoint.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"

#include <algorithm>

CLContainer::CLContainer() : CLineBaseContainer(kContainerKind) {}

CLContainer::~CLContainer() = default;

std::unique_ptr<CLineBase> CLContainer::NewLine(std::int32_t nKind, std::uint32_t nID,
                                                CGraphSheet* pSheet, const CDPoint& start,
                                                const CDPoint& end)
{
    switch (nKind) {
    case CLineBase::kSimple:
        return std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, nID, pSheet, start, end,
                                             this);
    case CLineBase::kGroup:
        return std::make_unique<CGroupLine>(CLineBase::kLineKindIndex, nID, pSheet, start, end,
                                            this);
    case CLineBase::kBus:
        return std::make_unique<CBusLine>(CLineBase::kLineKindIndex, nID, pSheet, start, end, this);
    case CLineBase::kPlugIn:
        return std::make_unique<CPlugInLine>(CLineBase::kLineKindIndex, nID, pSheet, start, end,
                                             this);
    default:
        return nullptr;
    }
}

CLineBase* CLContainer::CreateLine(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet,
                                   const CDPoint& start, const CDPoint& end)
{
    auto pLine = NewLine(nKind, nID, pSheet, start, end);
    return pLine ? AddLine(std::move(pLine)) : nullptr;
}

bool CLContainer::CanJoin(const CLineBase& line, const CLineBase& other) const
{
    return !(line.GetLineKind() == CLineBase::kBus && other.GetLineKind() == CLineBase::kGroup);
}

CLWire* CLContainer::CreateWire(CLineBase& line)
{
    return line.GetLineKind() == CLineBase::kGroup ? nullptr : line.AddWire();
}

void CLContainer::DeleteLinesOfSheet(const CSheetBase* pSheet)
{
    std::vector<std::uint32_t> ids;
    for (const CLineBase* pLine : LinesOfSheet(pSheet))
        ids.push_back(pLine->GetID());
    for (std::uint32_t nID : ids)
        RemoveLine(nID);
}

double CLContainer::HasBusLine(std::vector<CLineBase*>& lines) const
{
    // Entries may name lines deleted meanwhile: only lines the container still holds count.
    const bool bBus = std::any_of(lines.begin(), lines.end(), [this](const CLineBase* p) {
        return Holds(p) && p->GetID() != 0 && p->GetLineKind() == CLineBase::kBus;
    });
    lines.clear();
    return bBus ? 1.0 : 0.0;
}

bool CLContainer::ConnectAtPoint(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                 const CDPoint& point, bool /*bFlag*/)
{
    std::vector<CLineBase*> lines;
    GetLinesThroughPoint(pSheet, point, lines);
    bool bJoined = false;
    for (CLineBase* pLine : lines) {
        if (!FindLine(pLine->GetID()) || !pLine->IsAwayFromAnEnd(point))
            continue;
        std::uint32_t nErr = 0;
        bJoined = ConnectToNetwork(pDocument, pLine, nErr, &point, false) || bJoined;
    }
    return bJoined;
}

void CLContainer::DeleteLineEditCopy(std::unique_ptr<CLineBase> pCopy)
{
    // The copy's wires own node snapshots; they go with the copy.
    pCopy.reset();
}

std::size_t CLContainer::GetLinesOfCable(std::vector<CLineBase*>& lines, std::uint32_t nCable) const
{
    lines.clear();
    for (const auto& pLine : GetItems())
        if (pLine->GetCableID() == nCable)
            lines.push_back(pLine.get());
    return lines.size();
}

std::size_t CLContainer::GetLinesOfPUId(std::vector<CLineBase*>& lines, std::uint32_t nPU) const
{
    lines.clear();
    for (const auto& pLine : GetItems())
        if (pLine->HasWireOf(nPU))
            lines.push_back(pLine.get());
    return lines.size();
}

bool CLContainer::HasLineOfPU(std::uint32_t nPU) const
{
    return std::any_of(GetItems().begin(), GetItems().end(),
                       [nPU](const auto& p) { return p->HasWireOf(nPU); });
}

void CLContainer::MapPUToSimpleLine(std::map<std::uint32_t, CLineBase*>& map,
                                    const std::vector<CLineBase*>& lines) const
{
    for (CLineBase* pLine : lines) {
        CLWire* pWire = pLine->GetLastWire();
        if (pLine->GetLineKind() == CLineBase::kSimple && pWire && pWire->m_pPU)
            map.emplace(pWire->m_pPU->GetID(), pLine);
    }
}

bool CLContainer::IsPUUsedOutside(const CPU* pPU, const std::map<std::uint32_t, CLineBase*>& a,
                                  const std::map<std::uint32_t, CLineBase*>& b) const
{
    const std::uint32_t nPU = pPU->GetID();
    const auto outside = [&](const CLineBase* p) {
        const CLWire* pWire = p->GetLastWire();
        return p->GetLineKind() != CLineBase::kGroup && pWire && pWire->m_pPU &&
               pWire->m_pPU->GetID() == nPU && !a.count(p->GetID()) && !b.count(p->GetID());
    };
    if (m_bNodeIndex) {
        const auto it = m_LinesOfNode.find(nPU);
        return it != m_LinesOfNode.end() &&
               std::any_of(it->second.begin(), it->second.end(),
                           [&](const CLineBase* p) { return Holds(p) && outside(p); });
    }
    return std::any_of(GetItems().begin(), GetItems().end(),
                       [&](const auto& p) { return outside(p.get()); });
}

std::uint32_t CLContainer::FindGroundChassisPair(const CPU* pFirst, const CPU* pSecond) const
{
    CPContainer* pPoints = GetPointContainer();
    if (!pPoints)
        return 0;
    // Ground and chassis symbols stand on lines through their line ends.
    bool bGround = false;
    std::uint32_t nChassis = 0;
    bool bChassis = false;
    const auto carries = [pFirst, pSecond](const CLineBase* pLine) {
        const CLWire* pWire = pLine ? pLine->GetLastWire() : nullptr;
        const std::uint32_t nPU = pWire && pWire->m_pPU ? pWire->m_pPU->GetID() : 0;
        return nPU && ((pFirst && nPU == pFirst->GetID()) || (pSecond && nPU == pSecond->GetID()));
    };
    for (const auto& pEnd : pPoints->GetItems()) {
        const CCrossRefUGOBase* pSymbol = SpecialSymbolAt(pEnd.get());
        if (!pSymbol || !carries(pSymbol->GetLine()))
            continue;
        if (pSymbol->GetSymbolKind() == 1)
            bGround = true;
        if (pSymbol->GetSymbolKind() == 2 && !bChassis) {
            bChassis = true;
            nChassis = pSymbol->GetID();
        }
    }
    return bGround && bChassis ? nChassis : 0;
}

void CLContainer::DetectCrossRefSymbols(std::vector<CLineBase*>& lines, bool& bChassis,
                                        int& nGround) const
{
    for (const CLineBase* pLine : lines) {
        const std::int32_t nKind = m_Help.SpecialSymbolKindOf(pLine);
        if (!bChassis && nKind == 2)
            bChassis = true;
        if (nGround == 0 && nKind == 1)
            nGround = 1;
    }
    lines.clear();
}
