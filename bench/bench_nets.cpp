// Nets and wires at project scale: 100,000 nodes with 300,000 wires built, saved and loaded,
// wires looked up by clamp and by node, and the table editor's add-then-find.

#include "main/entry/streams/omemstream.h"
#include "main/items/tests/testapparatus.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"

#include <benchmark/benchmark.h>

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
