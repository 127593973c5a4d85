// Nets and wires at project scale: 100,000 nodes with 300,000 wires built, saved and loaded,
// wires looked up by clamp and by node, and the table editor's add-then-find; each node's trace
// checked and the per-clamp questions asked, beside a plain breadth-first walk over an adjacency
// list of the same wires.

#include "main/entry/streams/omemstream.h"
#include "main/items/tests/testapparatus.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <random>

namespace {

constexpr std::uint32_t kNodes = 100000;

// Apparatus i and terminal clamp i are on node i; each node gets one wire of every kind.
struct CModel
{
    explicit CModel(bool bWires)
    {
        for (std::uint32_t i = 0; i < kNodes; ++i)
            nodes.push_back(project.GetPUContainer().AddPU());
        for (std::uint32_t i = 0; i < kNodes; ++i) {
            CApparatus& apparatus =
                AddTestApparatus(project, i + 1, QStringLiteral("A%1").arg(i + 1));
            parts.push_back(&apparatus.GetParts().front());
            CClamp clamp(&project.GetClampContainer(), i + 1);
            clamp.SetNumber(std::int32_t(i + 1));
            clamp.SetPU(nodes[i]);
            clamps.push_back(project.GetClampContainer().Append(clamp));
        }
        if (bWires)
            AddWires();
    }

    void AddWires()
    {
        CRCContainer& wires = project.GetRCContainer();
        for (std::uint32_t i = 0; i < kNodes; ++i) {
            const std::uint32_t j = (i + 1) % kNodes;
            CRealConnectionAA aa(&wires, 0);
            aa.SetEnds({parts[i], QStringLiteral("1")}, {parts[j], QStringLiteral("2")});
            // No symbol shows the apparatus, so its clamps tell no node.
            aa.SetPU(nodes[i]);
            wires.AddAA(aa);
            CRealConnectionAT at(&wires, 0);
            at.SetEnds({parts[i], QStringLiteral("2")}, {clamps[i], 0});
            wires.AddAT(at);
            CRealConnectionTT tt(&wires, 0);
            tt.SetEnds({clamps[i], 1}, {clamps[j], 0});
            wires.AddTT(tt);
        }
    }

    QByteArray Save()
    {
        omemstream out;
        project.GetPUContainer().Save(out);
        project.GetRCContainer().Save(out);
        return out.bytes();
    }

    CProject project;
    std::vector<CPU*> nodes;
    std::vector<CPart*> parts;
    std::vector<CClamp*> clamps;
};

CModel& Shared()
{
    static CModel model(true);
    return model;
}

void BM_BuildNodesAndWires(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto pModel = std::make_unique<CModel>(false);
        state.ResumeTiming();
        pModel->AddWires();
        benchmark::DoNotOptimize(pModel->project.GetRCContainer().GetAA().size());
        state.PauseTiming();
        pModel.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 3 * kNodes);
}
BENCHMARK(BM_BuildNodesAndWires)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Save(benchmark::State& state)
{
    CModel& model = Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(model.Save().size());
    state.SetItemsProcessed(state.iterations() * 4 * kNodes);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state)
{
    const QByteArray bytes = Shared().Save();
    state.counters["bytes"] = double(bytes.size());
    for (auto _ : state) {
        state.PauseTiming();
        auto pTarget = std::make_unique<CModel>(false);
        // The loaded nodes take the place of those the target made for its clamps.
        for (CPU* p : pTarget->nodes)
            pTarget->project.GetPUContainer().DeletePU(p->GetID());
        imemstream in(bytes);
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &pTarget->project);
        state.ResumeTiming();
        const bool bOk = pTarget->project.GetPUContainer().Load(ls) &&
                         pTarget->project.GetRCContainer().Load(ls);
        state.PauseTiming();
        if (!bOk || pTarget->project.GetRCContainer().GetTT().size() != kNodes)
            state.SkipWithError("load lost wires");
        pTarget.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 4 * kNodes);
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LookupByClamp(benchmark::State& state)
{
    CModel& model = Shared();
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> pick(0, kNodes - 1);
    std::vector<CRealConnectionBase*> list;
    for (auto _ : state) {
        const std::uint32_t i = pick(random);
        list.clear();
        model.project.GetRCContainer().CollectConnectionsAtTerminalClamp(*model.clamps[i], list);
        model.project.GetRCContainer().CollectConnectionsAtApparatusClamp(
            *model.parts[i], QStringLiteral("1"), list);
        if (list.size() != 4)
            state.SkipWithError("wrong wires at a clamp");
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_LookupByClamp);

void BM_LookupByNode(benchmark::State& state)
{
    CModel& model = Shared();
    std::mt19937 random(11);
    std::uniform_int_distribution<std::uint32_t> pick(0, kNodes - 1);
    std::vector<CRealConnectionBase*> list;
    for (auto _ : state) {
        const CPU* pNode =
            model.project.GetPUContainer().FindPU(model.nodes[pick(random)]->GetID());
        list.clear();
        if (model.project.GetRCContainer().CollectPUConnections(*pNode, list) != 3)
            state.SkipWithError("wrong wires of a node");
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_LookupByNode);

// Every node's trace walked and its ends counted. From its first end, the wire of the node
// before it adds one apparatus clamp: six ends are reached.
void BM_CheckTraceCompletePerNode(benchmark::State& state)
{
    CModel& model = Shared();
    CRCContainer& wires = model.project.GetRCContainer();
    std::size_t nNode = 0;
    for (auto _ : state) {
        CTracePath path;
        QString sClamp;
        if (wires.CheckTraceComplete(*model.nodes[nNode], nullptr, path, -1, nullptr, sClamp,
                                     nullptr, 0, nullptr, true) != 1 ||
            path.size() != 6)
            state.SkipWithError("a node's trace is not complete");
        nNode = (nNode + 1) % kNodes;
    }
}
BENCHMARK(BM_CheckTraceCompletePerNode);

// The reference: the same six ends reached from a node's first end by a breadth-first walk over
// an adjacency list of every wire, with a visited flag per vertex. Like the trace walk, it
// follows apparatus wires of any node and terminal-terminal wires of the node only.
void BM_PlainBreadthFirstPerNode(benchmark::State& state)
{
    // Vertices: clamps "1" and "2" of apparatus i are 2i and 2i + 1, terminal clamp i is 2N + i.
    struct CEdge
    {
        std::uint32_t nTo;
        std::uint32_t nNode;
    };
    std::vector<std::vector<CEdge>> adjacency(3 * std::size_t(kNodes));
    const auto join = [&](std::uint32_t a, std::uint32_t b, std::uint32_t nNode) {
        adjacency[a].push_back({b, nNode});
        adjacency[b].push_back({a, nNode});
    };
    for (std::uint32_t i = 0; i < kNodes; ++i) {
        const std::uint32_t j = (i + 1) % kNodes;
        join(2 * i, 2 * j + 1, i);
        join(2 * i + 1, 2 * kNodes + i, i);
        join(2 * kNodes + i, 2 * kNodes + j, i);
    }
    std::vector<std::uint8_t> visited(adjacency.size(), 0);
    std::vector<std::uint32_t> reached;
    std::deque<std::uint32_t> queue;
    std::uint32_t nNode = 0;
    for (auto _ : state) {
        reached.clear();
        queue.push_back(2 * nNode + 1);
        visited[2 * nNode + 1] = 1;
        while (!queue.empty()) {
            const std::uint32_t v = queue.front();
            queue.pop_front();
            reached.push_back(v);
            for (const CEdge& e : adjacency[v]) {
                const bool bTerminalPair = v >= 2 * kNodes && e.nTo >= 2 * kNodes;
                if (!visited[e.nTo] && (!bTerminalPair || e.nNode == nNode)) {
                    visited[e.nTo] = 1;
                    queue.push_back(e.nTo);
                }
            }
        }
        for (std::uint32_t v : reached)
            visited[v] = 0;
        if (reached.size() != 6)
            state.SkipWithError("the walk reached another number of ends");
        nNode = (nNode + 1) % kNodes;
    }
}
BENCHMARK(BM_PlainBreadthFirstPerNode);

// The questions of the forming and the table at one clamp: room, wires and far ends.
void BM_PerClampLookups(benchmark::State& state)
{
    CModel& model = Shared();
    CRCContainer& wires = model.project.GetRCContainer();
    std::mt19937 random(19);
    std::uniform_int_distribution<std::uint32_t> pick(0, kNodes - 1);
    for (auto _ : state) {
        const std::uint32_t i = pick(random);
        const CClamp& clamp = *model.clamps[i];
        const CPart& part = *model.parts[i];
        // The clamps stand on no strip and take no wire; the apparatus clamp takes one more.
        const bool bRoom = !wires.HasFreeTerminalPlaces(clamp, 1, 1) &&
                           wires.HasFreePlaces(part, QStringLiteral("1"), 1);
        const std::size_t nEnds =
            wires.GetApparatusEndsAtTerminalClampSide(clamp, 0).size() +
            wires.GetTTConnectionsAtTerminalClamp(clamp, 1).size() +
            wires.GetAAPeersOfEnd({model.parts[i], QStringLiteral("1")}).size();
        if (!bRoom || nEnds != 3)
            state.SkipWithError("wrong answer at a clamp");
    }
}
BENCHMARK(BM_PerClampLookups);

constexpr int kSteps = 10000;

// A model of its own, since wires are added to it.
CModel& Growing()
{
    static CModel model(true);
    return model;
}

// The reference for the step below: 10,000 wires found by id.
void BM_Find10k(benchmark::State& state)
{
    CRCContainer& wires = Growing().project.GetRCContainer();
    std::vector<std::uint32_t> ids;
    for (const CRealConnectionTT& c : wires.GetTT())
        ids.push_back(c.GetID());
    std::mt19937 random(13);
    std::uniform_int_distribution<std::size_t> pick(0, ids.size() - 1);
    wires.FindTT(0);
    for (auto _ : state)
        for (int i = 0; i < kSteps; ++i)
            if (!wires.FindTT(ids[pick(random)]))
                state.SkipWithError("a wire was not found");
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_Find10k)->Unit(benchmark::kMillisecond);

// Table editing: a wire added and then found, 10,000 times.
void BM_AddThenFind10k(benchmark::State& state)
{
    CModel& model = Growing();
    CRCContainer& wires = model.project.GetRCContainer();
    std::mt19937 random(17);
    std::uniform_int_distribution<std::uint32_t> pick(0, kNodes - 1);
    wires.FindTT(0);
    for (auto _ : state)
        for (int i = 0; i < kSteps; ++i) {
            const std::uint32_t n = pick(random);
            // A new wire comes with its ends and its node, as the table makes it.
            CRealConnectionTT tt(&wires, 0);
            tt.SetEnds({model.clamps[n], 0}, {model.clamps[(n + 7) % kNodes], 1});
            tt.SetPU(model.nodes[n]);
            const std::uint32_t nID = wires.AddTT(tt)->GetID();
            if (!wires.FindTT(nID))
                state.SkipWithError("an added wire was not found");
        }
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_AddThenFind10k)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
BENCHMARK_MAIN();
