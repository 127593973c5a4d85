#include "main/project/formnodedata.h"

#include "main/lines/pcontainer.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/settings/simpleprogressex.h"
#include "main/terminals/clampcontainer.h"

#include <unordered_set>
#include <vector>

namespace {

constexpr std::int32_t kProgressPerNode = 100;
constexpr std::int32_t kProgressBase = 200;
constexpr std::int32_t kProgressTail = 300;

// Formats up to this one stored typed points per net in another form: both lists are formed.
constexpr std::uint32_t kLastTwoListFormat = 195;
// Formats up to this one kept clamps of a net unsorted in their strips.
constexpr std::uint32_t kLastUnsortedClampsFormat = 180;
// Formats from this one on keep the wires of a partly formed net, which go before it re-forms.
constexpr std::uint32_t kFirstKeptWiresFormat = 184;

using Records = std::vector<CPUNetwork>;

void collectTypedPoints(const CPContainer& points, CPU& node, Records& records,
                        const CPointBaseContainer::NodeIndex& index)
{
    records.clear();
    std::unordered_set<std::uint32_t> visited;
    points.CollectNodeNetworks(records, &node, visited, index);
}

void removeWiresOfPU(CRCContainer& wires, const CPU& node)
{
    std::vector<CRealConnectionBase*> list;
    wires.CollectPUAAConnections(node, list);
    wires.CollectPUATConnections(node, list);
    wires.CollectPUTTConnections(node, list);
    for (CRealConnectionBase* pWire : list)
        wires.RemoveWire(*pWire);
}

} // namespace

void FormNodeData(CProject& project, std::uint32_t nVersion, bool bFull, bool bShowProgress)
{
    project.RebuildConnectivity();
    CPUContainer& nodes = project.GetPUContainer();
    CSimpleProgressEx progress(bShowProgress);
    progress.Start(0, std::int32_t(nodes.GetCount()) * kProgressPerNode + kProgressTail,
                   QStringLiteral("Формирование данных Voltrix"));
    std::int32_t nPos = kProgressBase;
    progress.SetPos(nPos, QString(), false);

    const CPContainer& points = project.GetPContainer();
    const CPointBaseContainer::NodeIndex index = points.BuildNodeIndex();
    std::vector<CPU*> changed;
    nodes.CollectPUsByRefreshFlag(changed, true);
    for (CPU* pNode : changed) {
        if (nVersion > kLastUnsortedClampsFormat && bFull) {
            collectTypedPoints(points, *pNode, pNode->ClampRecords(), index);
            if (nVersion <= kLastTwoListFormat)
                collectTypedPoints(points, *pNode, pNode->PrevClampRecords(), index);
        } else {
            collectTypedPoints(points, *pNode, pNode->PrevClampRecords(), index);
            if (!bFull && nVersion >= kFirstKeptWiresFormat)
                removeWiresOfPU(project.GetRCContainer(), *pNode);
        }
        if (nVersion <= kLastUnsortedClampsFormat)
            project.GetClampContainer().RefreshStripsOfPU(pNode);
        nPos += kProgressPerNode;
        progress.SetPos(nPos, QString(), false);
    }
    progress.SetPos(std::int32_t(nodes.GetCount()) * kProgressPerNode + kProgressTail, QString(),
                    false);
    progress.Stop(QString());
}
