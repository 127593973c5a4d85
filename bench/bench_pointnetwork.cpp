// The networks of every potential node of a project of 50,000 nodes and 200,000 connection
// points (each node a chain of three lines through four points, on 50 circuit sheets), beside
// one plain pass that reads the nodes of every point's lines. The networks look their points
// up by node, so together they stay within a few plain passes.

#include "main/lines/lcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/lwire.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kSheets = 50;
constexpr int kNodes = 50000;
constexpr int kPointsPerNode = 4;

struct CPointModel
{
    CPointModel()
    {
        CDocumentBase* pDocument = project.GetDocuments().CreateDocument(0);
        std::vector<CGraphSheet*> sheets;
        for (int s = 0; s < kSheets; ++s)
            sheets.push_back(dynamic_cast<CGraphSheet*>(
                pDocument->AddSheet(QStringLiteral("Лист %1").arg(s + 1))));
        CLContainer& lines = project.GetLContainer();
        CPContainer& points = project.GetPContainer();
        for (int n = 0; n < kNodes; ++n) {
            CGraphSheet* pSheet = sheets[std::size_t(n % kSheets)];
            CPU* pNode = project.GetPUContainer().AddPU();
            nodes.push_back(pNode);
            const double y = double(n / kSheets) * 5.0;
            CLineBase* pPrevious = nullptr;
            for (int i = 0; i < kPointsPerNode; ++i) {
                const CDPoint at(10.0 * i, y);
                auto pGraphic = std::make_unique<CLCPUGOSimple>(
                    CLCPUGOSimple::kKindIndex, project.GetNewID(CPContainer::kPointKind), pSheet);
                pGraphic->SetPosition(at);
                auto* pPoint = static_cast<CConPoint*>(
                    points.ReindexConnection(points.CreatePoint(std::move(pGraphic))));
                if (pPrevious)
                    pPoint->AddLine(pPrevious);
                if (i + 1 < kPointsPerNode) {
                    auto pLine = std::make_unique<CSimpleLine>(
                        CLineBase::kLineKindIndex, project.GetNewID(1), pSheet, at,
                        at + CDPoint(10, 0), &lines);
                    pLine->AddWire()->m_pPU = pNode;
                    pPrevious = lines.AddLine(std::move(pLine));
                    pPoint->AddLine(pPrevious);
                }
            }
        }
    }

    CProject project;
    std::vector<CPU*> nodes;
};

CPointModel& Model()
{
    static CPointModel model;
    return model;
}

void BM_NetworksOfAllNodes(benchmark::State& state)
{
    CPointModel& model = Model();
    const CPContainer& points = model.project.GetPContainer();
    for (auto _ : state) {
        const CPointBaseContainer::NodeIndex index = points.BuildNodeIndex();
        std::size_t nRecords = 0;
        for (CPU* pNode : model.nodes) {
            std::vector<CPUNetwork> networks;
            std::unordered_set<std::uint32_t> visited;
            points.CollectNodeNetworks(networks, pNode, visited, index);
            nRecords += networks.size();
        }
        benchmark::DoNotOptimize(nRecords);
    }
}
BENCHMARK(BM_NetworksOfAllNodes)->Unit(benchmark::kMillisecond);

void BM_EndsOfAllNodes(benchmark::State& state)
{
    CPointModel& model = Model();
    const CPContainer& points = model.project.GetPContainer();
    for (auto _ : state) {
        const CPointBaseContainer::NodeIndex index = points.BuildNodeIndex();
        std::size_t nEnds = 0;
        std::vector<CLineConnection*> ends;
        for (CPU* pNode : model.nodes) {
            ends.clear();
            points.CollectPUEnds(ends, pNode, true, true, index);
            nEnds += ends.size();
        }
        benchmark::DoNotOptimize(nEnds);
    }
}
BENCHMARK(BM_EndsOfAllNodes)->Unit(benchmark::kMillisecond);

// Reads the node of every line at every point once.
void BM_PlainPassOverPoints(benchmark::State& state)
{
    const CPContainer& points = Model().project.GetPContainer();
    for (auto _ : state) {
        std::uint64_t nSum = 0;
        for (const auto& pItem : points.GetItems())
            if (const auto* pPoint = dynamic_cast<const CConPoint*>(pItem.get()))
                for (const CLineBase* pLine : pPoint->GetLines())
                    if (const CLWire* pWire = pLine->GetLastWire(); pWire && pWire->m_pPU)
                        nSum += pWire->m_pPU->GetID();
        benchmark::DoNotOptimize(nSum);
    }
}
BENCHMARK(BM_PlainPassOverPoints)->Unit(benchmark::kMillisecond);

} // namespace
