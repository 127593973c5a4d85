// Rebuilding one net's trace after its data were formed: wires that no longer fit the schematic
// go, the net's free ends are wired, gaps are closed within a bounded number of checks, and
// transit wires that lead nowhere are dropped.

#include "main/compdb/errordescription.h"
#include "main/enclosures/esurface.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/terminals/ugoterminal.h"
#include "main/terminals/ugoterminalcontainer.h"

#include <climits>

namespace {

constexpr int kMaxTraceChecks = 11;
constexpr int kFailureMark = INT_MIN;
constexpr int kMessageOverLimit = 2;
constexpr int kMessageNoPartner = 4;
constexpr int kMessageLoop = 6;

using CCOBase = CRealConnectionBase::CCOBase;

bool linksOutside(const CCOBase& end)
{
    const CESurface* pSurface = end.GetSurface();
    return pSurface && pSurface->m_bExternalLink;
}

CTraceEnd traceEndOf(const CCOBase& end)
{
    if (const auto* pApparatus = dynamic_cast<const CRealConnectionBase::CCOA*>(&end))
        return CTraceEnd(*pApparatus);
    return CTraceEnd(dynamic_cast<const CRealConnectionBase::CCOT&>(end));
}

} // namespace

bool CRCContainer::FindGapPartner(const CPU& node, const CTracePath& path,
                                  CRCContainer::CGapJoin& join)
{
    std::vector<const CCOBase*> ends;
    for (const CTraceEnd& e : path)
        ends.push_back(e.GetKind() == CTraceEnd::kApparatus
                           ? static_cast<const CCOBase*>(&e.GetApparatusEnd())
                           : &e.GetTerminalEnd());
    for (const int nLimits : {1, 0}) {
        for (int nPass = 0; nPass < 4; ++nPass) {
            const std::int32_t nKind =
                nPass % 2 == 0 ? CTraceEnd::kTerminal : CTraceEnd::kApparatus;
            const bool bLinkedOnly = nPass < 2;
            for (std::size_t i = 0; i < path.size(); ++i) {
                if (path[i].GetKind() != nKind || (bLinkedOnly && !linksOutside(*ends[i])))
                    continue;
                if (const CCOBase* pPartner = FindJoinEnd(&node, ends[i], nLimits, &ends)) {
                    join.pathEnd = path[i];
                    join.bOverLimit = nLimits == 0;
                    join.sPartner = pPartner->GetText(true, true);
                    join.partner = traceEndOf(*pPartner);
                    return true;
                }
            }
        }
    }
    return false;
}

void CRCContainer::CloseTraceGaps(CPU& node, CErrorDescription& errors, int& nStatus)
{
    for (int nCheck = 1;; ++nCheck) {
        CTracePath path;
        QString sClamp;
        const int nResult =
            CheckTraceComplete(node, nullptr, path, -1, nullptr, sClamp, nullptr, 0, nullptr, true);
        if (nResult == 1)
            return;
        if (nResult == -1 || nCheck == kMaxTraceChecks) {
            errors.AddError(kMessageLoop, {node.GetFullMarking()});
            return;
        }
        CGapJoin join;
        if (!FindGapPartner(node, path, join)) {
            errors.AddError(kMessageNoPartner, {node.GetMarkingString(), QString()});
            nStatus |= kFailureMark;
            return;
        }
        if (join.bOverLimit) {
            errors.AddError(kMessageOverLimit, {node.GetMarkingString(), join.sPartner});
            nStatus |= kFailureMark;
        }
        if (ConnectTraceEnds(join.pathEnd, join.partner, node) < 0)
            nStatus |= kFailureMark;
    }
}

int CRCContainer::RebuildTrace(const std::vector<CLineConnection*>& points, CPU& node,
                               CErrorDescription& errors)
{
    if (!m_pProject)
        return 0;
    RemoveStaleTTWires();
    RemoveStaleWiresOfPU(node);
    int nStatus = 0;
    if (!WireSchemeEnds(points, node, errors, nStatus))
        return nStatus;
    CloseTraceGaps(node, errors, nStatus);
    RemoveDeadEndTransitWires(node);
    return nStatus;
}
