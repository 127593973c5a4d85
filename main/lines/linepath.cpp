#include "main/lines/linebase.h"

#include "main/lines/groupline.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebasecontainer.h"
#include "main/lines/linequeries.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/project/sheete4.h"
#include "main/project/sheete5.h"
#include "main/project/sheete6.h"
#include "main/symbols/ugobase.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<const CLineBase*>& lines, std::uint32_t nID)
{
    return std::any_of(lines.begin(), lines.end(),
                       [nID](const CLineBase* p) { return p->GetID() == nID; });
}

// The lines at a point of the line's sheet, the line itself left out, and the point found.
std::vector<CLineBase*> LinesAt(const CLineBase& line, CDPoint at, CConPoint** ppPoint = nullptr)
{
    std::vector<CLineBase*> lines;
    CPContainer* pPoints = line.GetPointContainer();
    if (!pPoints)
        return lines;
    CPointQuery query;
    InitPointQuery(query, line.GetSheet(), &at, true, &line, false, false, false, false, false);
    pPoints->FindAtPoint(query);
    lines = query.foundLines;
    if (ppPoint)
        *ppPoint = query.pFoundPoint;
    FreePointQuery(query);
    return lines;
}

// Appends the lines of the connection point at a point of the sheet, if there is one.
void AppendPointLines(const CLineBase& line, CSheetBase* pSheet, CDPoint at,
                      std::vector<CLineBase*>& lines)
{
    CPContainer* pPoints = line.GetPointContainer();
    if (!pPoints || !pSheet)
        return;
    CPointQuery query;
    InitPointQuery(query, pSheet, &at, false, &line, false, false, false, false, false);
    pPoints->FindAtPoint(query);
    if (query.pFoundPoint)
        lines.insert(lines.end(), query.pFoundPoint->GetLines().begin(),
                     query.pFoundPoint->GetLines().end());
    FreePointQuery(query);
}

std::vector<CDPointID> ClampPointsOf(CUGOBase& symbol)
{
    std::vector<CDPointID> clamps;
    if (const auto pCollector = symbol.CreatePointCollector())
        pCollector->GetPoints(clamps, 3);
    return clamps;
}

bool Coincide(const CDPoint& a, const CDPoint& b)
{
    const CDPoint d = a - b;
    return d.x * d.x + d.y * d.y <= 4e-8;
}

// The lines continuing the line through the circuit symbol at a point.
std::vector<CLineBase*> LinesThroughSymbol(const CLineBase& line, const CConPoint& point)
{
    std::vector<CLineBase*> lines;
    CUGOBase* pSymbol = point.GetSymbol();
    if (dynamic_cast<CUGOE3*>(pSymbol))
        CollectLinesAtSameClamp(*pSymbol, line, point.GetPoint(0), lines);
    return lines;
}

} // namespace

void CollectLinesAtSameClamp(CUGOBase& symbol, const CLineBase& line, const CDPoint& point,
                             std::vector<CLineBase*>& lines)
{
    lines.clear();
    const std::vector<CDPointID> clamps = ClampPointsOf(symbol);
    if (symbol.IsSinglePotential())
        for (const CDPointID& clamp : clamps)
            if (!Coincide(clamp.point, point))
                AppendPointLines(line, symbol.GetSheet(), clamp.point, lines);
    const auto it = std::find_if(clamps.begin(), clamps.end(),
                                 [&point](const CDPointID& c) { return Coincide(c.point, point); });
    auto* pE3 = dynamic_cast<CUGOE3*>(&symbol);
    // Connection-diagram symbols show their images once they are built.
    if (it == clamps.end() || !pE3 || !pE3->GetOwner())
        return;
    for (CUGOE3* pOther : pE3->GetOwner()->GetSymbolsByIndexedText(
             pE3->GetDesignation().GetIndexedText(), nullptr)) {
        if (pOther->GetID() == symbol.GetID())
            continue;
        // Another image may stand on another sheet: its point is searched there.
        for (const CDPointID& clamp : ClampPointsOf(*pOther))
            if (clamp.id == it->id) {
                AppendPointLines(line, pOther->GetSheet(), clamp.point, lines);
                break;
            }
    }
}

void CollectLinesOfSymbol(CUGOBase& symbol, const CLineBase& line, std::vector<CLineBase*>& lines)
{
    lines.clear();
    CPContainer* pPoints = line.GetPointContainer();
    if (!pPoints || !symbol.IsSinglePotential())
        return;
    for (const CConPoint* pPoint : pPoints->GetPointsOfSymbol(&symbol))
        lines.insert(lines.end(), pPoint->GetLines().begin(), pPoint->GetLines().end());
}

bool CLineBase::FindPath(const CLineBase* pTarget, std::uint32_t nPU,
                         std::vector<const CLineBase*>& visited, bool bFound,
                         std::vector<const CLineBase*> barrier) const
{
    if (Contains(barrier, GetID()))
        return bFound;
    if (pTarget->GetID() == GetID() || bFound)
        return true;
    if (Contains(visited, GetID()))
        return false;
    visited.push_back(this);
    const bool bCurrent = EndsUnchanged();
    for (const CDPoint& at :
         {bCurrent ? m_Start : m_CommittedStart, bCurrent ? m_End : m_CommittedEnd}) {
        CConPoint* pPoint = nullptr;
        const std::vector<CLineBase*> found = LinesAt(*this, at, &pPoint);
        if (std::none_of(found.begin(), found.end(),
                         [&barrier](const CLineBase* p) { return Contains(barrier, p->GetID()); }))
            for (const CLineBase* pLine : found)
                for (const auto& pWire : pLine->GetWires())
                    if (pWire->m_pPU && pWire->m_pPU->GetID() == nPU &&
                        pLine->FindPath(pTarget, nPU, visited, bFound, barrier))
                        return true;
        if (pPoint)
            for (const CLineBase* pLine : LinesThroughSymbol(*this, *pPoint))
                if (pLine->FindPath(pTarget, nPU, visited, bFound, barrier))
                    return true;
    }
    return false;
}

std::vector<CLineBase*> CLineBase::SelectLinesAtPoint(std::vector<CLineBase*> lines,
                                                      std::vector<CLineBase*>& groupLines,
                                                      std::vector<CConPoint*>& points,
                                                      const CDPoint& point)
{
    // The list may name lines deleted meanwhile: only ids the container still holds count.
    std::vector<CLineBase*> cleaned;
    CLineBase* pGroup = nullptr;
    for (CLineBase* pLine : lines) {
        if (!m_pContainer || !m_pContainer->Holds(pLine) || pLine->GetID() == 0)
            continue;
        cleaned.push_back(pLine);
        if (pLine->GetLineKind() == kGroup) {
            pGroup = pLine;
            break;
        }
    }
    const std::int32_t nKind = GetLineKind();
    if (nKind != kSimple && nKind != kBus)
        return {};
    auto* pSimple = dynamic_cast<CSimpleLine*>(this);
    const CDPoint d = point - m_Start;
    const bool bAtStart = d.x * d.x + d.y * d.y < 4e-8;
    if (!pGroup) {
        if (pSimple) {
            (bAtStart ? pSimple->m_StartGroupText : pSimple->m_EndGroupText).SetText(QString());
            (bAtStart ? pSimple->m_bStartEntry : pSimple->m_bEndEntry) = 0;
            (bAtStart ? pSimple->m_bStartMatched : pSimple->m_bEndMatched) = false;
        }
        return cleaned;
    }
    std::vector<CLineBase*> simple;
    const auto addPoints = [&points](const std::vector<CConPoint*>& found) {
        for (CConPoint* p : found)
            if (std::find(points.begin(), points.end(), p) == points.end())
                points.push_back(p);
    };
    QString sMark;
    if (pSimple) {
        sMark =
            CutAtSlash((bAtStart ? pSimple->m_StartGroupText : pSimple->m_EndGroupText).GetText());
        if (!sMark.isEmpty()) {
            std::vector<CLineBase*> groups;
            std::vector<CConPoint*> found;
            pGroup->CollectConnectedLines(groups, simple, found, true, sMark, false);
            addPoints(found);
            if (!simple.empty()) {
                groupLines.insert(groupLines.end(), groups.begin(), groups.end());
                CSimpleLine* pKeeper = nullptr;
                int nCount = 0;
                for (CLineBase* pLine : simple) {
                    auto* s = static_cast<CSimpleLine*>(pLine);
                    const bool bStart = s->m_bStartMatched;
                    if (!pKeeper && (bStart || s->m_bEndMatched) &&
                        (bStart ? s->m_bStartEntry : s->m_bEndEntry)) {
                        pKeeper = s;
                        continue;
                    }
                    if (!bStart && !s->m_bEndMatched)
                        continue;
                    (bStart ? s->m_StartGroupText : s->m_EndGroupText).SetText(sMark);
                    (bStart ? s->m_bStartEntry : s->m_bEndEntry) = 0;
                    if (CLWire* pWire = s->GetLastWire())
                        pWire->m_bChanged = true;
                    ++nCount;
                }
                if (pKeeper) {
                    (pKeeper->m_bStartMatched ? pKeeper->m_StartGroupText : pKeeper->m_EndGroupText)
                        .SetText(nCount < 2 ? sMark
                                            : sMark + QLatin1Char('/') + QString::number(nCount));
                    if (CLWire* pWire = pKeeper->GetLastWire())
                        pWire->m_bChanged = true;
                }
            }
        }
    }
    const bool bWiring = dynamic_cast<const CSheetE4*>(m_pSheet) ||
                         dynamic_cast<const CSheetE5*>(m_pSheet) ||
                         dynamic_cast<const CSheetE6*>(m_pSheet);
    if (bWiring && sMark.isEmpty() && simple.empty()) {
        std::vector<CLineBase*> groups;
        std::vector<CConPoint*> found;
        pGroup->CollectConnectedLines(groups, simple, found, false, QString(), false);
        addPoints(found);
        groupLines.insert(groupLines.end(), groups.begin(), groups.end());
        simple.clear();
    }
    return simple;
}

void CLineBase::CollectAttachedObjects(std::vector<CUGOBase*>& objects,
                                       std::vector<const CLineBase*> visited,
                                       const CSheetBase* pSheet) const
{
    if (Contains(visited, GetID()))
        return;
    visited.push_back(this);
    for (const CDPoint& at : {m_Start, m_End}) {
        CConPoint* pPoint = nullptr;
        const std::vector<CLineBase*> found = LinesAt(*this, at, &pPoint);
        if (pPoint && pPoint->GetSymbol() &&
            (!pSheet || (pPoint->GetSheet(0) && pPoint->GetSheet(0)->IsSameSheet(*pSheet))) &&
            std::find(objects.begin(), objects.end(), pPoint->GetSymbol()) == objects.end())
            objects.push_back(pPoint->GetSymbol());
        for (const CLineBase* pLine : found)
            pLine->CollectAttachedObjects(objects, visited, pSheet);
    }
}
