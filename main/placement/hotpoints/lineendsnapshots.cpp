#include "main/placement/hotpoints/lineendsnapshots.h"

#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/lwire.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointquery.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/placement/hotpoints/externalseries.h"
#include "main/project/project.h"
#include "main/project/sheete4.h"

#include <algorithm>
#include <set>
#include <typeinfo>

namespace {

LineEndAttachment AttachmentAt(CProject& project, CSheetBase* pSheet, CDPoint at)
{
    LineEndAttachment attachment;
    CPointQuery query;
    InitPointQuery(query, pSheet, &at, false, nullptr, false, false, false, false, false);
    project.GetPContainer().FindAtPoint(query);
    if (const CConPoint* pPoint = query.pFoundPoint) {
        for (const CLineBase* pLine : pPoint->GetLines())
            attachment.lineIDs.push_back(pLine->GetID());
        attachment.pSymbol = pPoint->GetSymbol();
        attachment.pClampSymbol = pPoint->GetClampObject();
        attachment.pSpecial = pPoint->GetSpecialSymbol();
    }
    FreePointQuery(query);
    return attachment;
}

} // namespace

bool LineEndAttachment::SameAs(const LineEndAttachment& after) const
{
    if (pSymbol != after.pSymbol || lineIDs.size() != after.lineIDs.size() ||
        pClampSymbol != after.pClampSymbol)
        return false;
    return std::all_of(after.lineIDs.begin(), after.lineIDs.end(), [this](std::uint32_t nID) {
        return std::find(lineIDs.begin(), lineIDs.end(), nID) != lineIDs.end();
    });
}

void SnapshotLineEnds(CProject& project,
                      const std::multimap<std::int32_t, ExternalObjectRecord*>& byKind,
                      LineEndSnapshots& snapshots)
{
    snapshots.clear();
    const auto [first, last] = byKind.equal_range(CExternalSeries::kLine);
    for (auto it = first; it != last; ++it) {
        CLineBase* pLine = project.GetLContainer().FindLine(it->second->nID);
        if (!pLine)
            continue;
        CSheetBase* pSheet = pLine->GetSheet();
        snapshots[pLine->GetID()] = {pLine->GetID(),
                                     AttachmentAt(project, pSheet, pLine->GetStart()),
                                     AttachmentAt(project, pSheet, pLine->GetEnd())};
    }
}

void CompareLineEndSnapshots(CProject& project, const CSheetBase* pActiveSheet,
                             const LineEndSnapshots& before, const LineEndSnapshots& after)
{
    const bool bConnectionDiagram = pActiveSheet && typeid(*pActiveSheet) == typeid(CSheetE4);
    std::set<const CPU*> handled;
    for (const auto& [nID, snapshot] : before) {
        const CLineBase* pLine = project.GetLContainer().FindLine(nID);
        const CLWire* pWire = pLine ? pLine->GetLastWire() : nullptr;
        CPU* pNet = pWire ? pWire->m_pPU : nullptr;
        if (!pNet || (handled.count(pNet) != 0 && pNet->NeedsRefresh()))
            continue;
        pNet->SetNeedsRefresh(false);
        handled.insert(pNet);
        if (!bConnectionDiagram)
            continue;
        const auto itAfter = after.find(nID);
        if (itAfter == after.end())
            continue;
        if (!snapshot.start.SameAs(itAfter->second.start) ||
            !snapshot.end.SameAs(itAfter->second.end))
            pNet->SetNeedsRefresh(true);
    }
}
