#include "main/lines/linebase.h"

#include "main/lines/linebasecontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/project/sheete3.h"

#include <algorithm>
#include <set>

namespace {

bool HasID(const std::vector<CLineBase*>& lines, std::uint32_t nID)
{
    return std::any_of(lines.begin(), lines.end(),
                       [nID](const CLineBase* p) { return p->GetID() == nID; });
}

std::uint32_t NodeID(const CLWire* pWire)
{
    return pWire && pWire->m_pPU ? pWire->m_pPU->GetID() : 0;
}

} // namespace

void CLineBase::CollectConnectedLines(std::vector<CLineBase*>& groupLines,
                                      std::vector<CLineBase*>& simpleLines,
                                      std::vector<CConPoint*>& points, bool bMatchNumber,
                                      const QString& sNumber, bool bSkipCrossRefs)
{
    if (HasID(groupLines, GetID()))
        return;
    groupLines.push_back(this);
    CPContainer* pPoints = GetPointContainer();
    if (!pPoints)
        return;
    const bool bCircuit = dynamic_cast<const CSheetE3*>(m_pSheet) != nullptr;
    for (CDPoint at : {m_Start, m_End}) {
        CPointQuery query;
        InitPointQuery(query, m_pSheet, &at, true, nullptr, false, false, false, false,
                       bSkipCrossRefs);
        pPoints->FindAtPoint(query);
        if (query.pFoundPoint && query.pFoundPoint->IsClampNumberRepeated() &&
            query.pFoundPoint->HasClampPUs() &&
            std::find(points.begin(), points.end(), query.pFoundPoint) == points.end())
            points.push_back(query.pFoundPoint);
        const std::vector<CLineBase*> found = query.foundLines;
        FreePointQuery(query);
        if (found.size() < 2)
            continue;
        for (CLineBase* pLine : found) {
            if (pLine->GetLineKind() == kSimple) {
                if (HasID(simpleLines, pLine->GetID()))
                    continue;
                if (bCircuit && bMatchNumber &&
                    !MatchGroupText(pLine, pLine->m_bStartHere, sNumber))
                    continue;
                simpleLines.push_back(pLine);
            } else if (pLine->GetLineKind() == kGroup) {
                pLine->CollectConnectedLines(groupLines, simpleLines, points, bMatchNumber, sNumber,
                                             false);
            }
        }
    }
}

bool CLineBase::MatchGroupText(CLineBase* pLine, bool bAtStart, const QString& sNumber)
{
    auto* pSimple = dynamic_cast<CSimpleLine*>(pLine);
    if (!pSimple)
        return false;
    const QString& sText =
        (bAtStart ? pSimple->m_StartGroupText : pSimple->m_EndGroupText).GetText();
    const bool bMatch = !sText.isEmpty() && (sNumber.isEmpty() || CutAtSlash(sText) == sNumber);
    (bAtStart ? pSimple->m_bStartMatched : pSimple->m_bEndMatched) = bMatch;
    return bMatch;
}

void CLineBase::CopyWiresToLines(std::vector<CLineBase*>& lines)
{
    for (CLineBase* pLine : lines) {
        if (pLine->GetID() == GetID())
            continue;
        pLine->m_Wires.clear();
        for (const auto& pWire : m_Wires)
            pLine->AddWire()->MarkPUChange(pWire->m_pPU, false);
    }
    lines.clear();
}

void CLineBase::DropUnusedWires(std::vector<CLineBase*>& lines, std::vector<CConPoint*>& points)
{
    std::set<std::uint32_t> used;
    for (const CLineBase* pLine : lines)
        for (const auto& pWire : pLine->m_Wires)
            if (pWire->m_pPU)
                used.insert(pWire->m_pPU->GetID());
    std::erase_if(m_Wires, [&used, &points](const auto& pWire) {
        if (!pWire->m_pPU)
            return true;
        const std::uint32_t nPU = pWire->m_pPU->GetID();
        return !used.count(nPU) && std::none_of(points.begin(), points.end(),
                                                [nPU](CConPoint* p) { return p->CarriesPU(nPU); });
    });
    lines.clear();
    points.clear();
}

void CLineBase::RemoveDuplicateWires()
{
    for (std::size_t i = 1; i < m_Wires.size();) {
        const std::uint32_t nPU = NodeID(m_Wires[i].get());
        if (nPU && nPU == NodeID(m_Wires[i - 1].get()))
            m_Wires.erase(m_Wires.begin() + std::ptrdiff_t(i));
        else
            ++i;
    }
}

void CLineBase::RemoveWiresOfNode(std::uint32_t nPU)
{
    std::erase_if(
        m_Wires, [nPU](const auto& pWire) { return pWire->m_pPU && pWire->m_pPU->GetID() == nPU; });
}

void CLineBase::UnifyGroupNumbers(std::vector<CLineBase*>& simpleLines)
{
    std::set<std::uint32_t> handled;
    const auto matchedText = [](CSimpleLine* p) -> CTextFieldValuePoint& {
        return p->m_bStartMatched ? p->m_StartGroupText : p->m_EndGroupText;
    };
    for (CLineBase* pLine : simpleLines) {
        auto* s = dynamic_cast<CSimpleLine*>(pLine);
        const std::uint32_t nPU = s ? NodeID(s->GetLastWire()) : 0;
        if (!s || !nPU || handled.count(nPU) || (!s->m_bStartMatched && !s->m_bEndMatched))
            continue;
        handled.insert(nPU);
        const QString sNumber = CutAtSlash(matchedText(s).GetText());
        const bool bEntry = s->m_bStartMatched ? s->m_bStartEntry : s->m_bEndEntry;
        bool bExitMade = false;
        for (CLineBase* pOther : simpleLines) {
            auto* t = dynamic_cast<CSimpleLine*>(pOther);
            if (!t || t->GetID() == s->GetID() || NodeID(t->GetLastWire()) != nPU ||
                (!t->m_bStartMatched && !t->m_bEndMatched))
                continue;
            CTextFieldValuePoint& text = matchedText(t);
            if (CutAtSlash(text.GetText()) != sNumber)
                text.SetText(sNumber);
            std::int32_t& nEntry = t->m_bStartMatched ? t->m_bStartEntry : t->m_bEndEntry;
            if (bEntry && !bExitMade && nEntry) {
                nEntry = 0;
                bExitMade = true;
            }
        }
    }
    simpleLines.clear();
}
