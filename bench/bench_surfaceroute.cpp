// Re-routing nets through a transit surface at project scale: n nets, each with one wire
// between apparatus on two of four surfaces, led through the strip of the circuit on a third.
// 10,000 nets next to 1,000: the work per net must not grow with the project.

#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/items/tests/testapparatus.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/nets/rcrouting.h"
#include "main/project/project.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "platform/win/batchmode.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

struct CModel
{
    explicit CModel(std::uint32_t nNets)
    {
        VXWin::SetBatchMode(true);
        CFunctionalCircuit circuit;
        circuit.m_sName = QStringLiteral("Силовая");
        project.GetSettings().m_circuits.push_back(circuit);
        CEBox* pBox = project.GetEComponents().AddBox(QStringLiteral("Ш"), {}, {}, {}, {});
        CTerminalContainer& strips = project.GetTerminalContainer();
        for (std::uint32_t s = 0; s < surfaces.size(); ++s) {
            surfaces[s] = pBox->AddSurface(QString::number(s + 1), {}, {}, {}, {});
            surfaces[s]->SetID(s + 1);
            CTerminal* pStrip = strips.Add(std::make_unique<CTerminal>(
                &strips, 100 + s, surfaces[s], false, QStringLiteral("X%1").arg(s + 1)));
            pStrip->SetFZ(circuit.m_sName);
            pStrip->SetClampLimit(1000000);
            pStrip->SetConnections(2);
        }
        CRCContainer& wires = project.GetRCContainer();
        for (std::uint32_t i = 0; i < nNets; ++i) {
            CPU* pNode = project.GetPUContainer().AddPU();
            pNode->SetFunctionalCircuit(circuit.m_sName);
            // Nets run between surfaces 1 and 2 through 3, or between 3 and 4 through 1.
            const std::uint32_t nFrom = i % 2 == 0 ? 0 : 2;
            CApparatus& a =
                AddTestApparatus(project, 2 * i + 1, QStringLiteral("A%1").arg(2 * i + 1));
            CApparatus& b =
                AddTestApparatus(project, 2 * i + 2, QStringLiteral("A%1").arg(2 * i + 2));
            for (auto [pApparatus, pSurface] :
                 {std::pair{&a, surfaces[nFrom]}, std::pair{&b, surfaces[nFrom + 1]}}) {
                pSurface->AddApparatus(pApparatus);
                pApparatus->SetSurface(pSurface);
            }
            CRealConnectionAA c(&wires);
            c.SetEnds({&a.GetParts().front(), QStringLiteral("1")},
                      {&b.GetParts().front(), QStringLiteral("1")});
            c.SetPU(pNode);
            jobs.push_back({wires.AddAA(c)->GetID(), surfaces[nFrom == 0 ? 2 : 0]});
        }
    }

    struct CJob
    {
        std::uint32_t nWire;
        CESurface* pThrough;
    };
    CProject project;
    std::array<CESurface*, 4> surfaces{};
    std::vector<CJob> jobs;
};

void BM_RouteThroughSurface(benchmark::State& state)
{
    const auto nNets = std::uint32_t(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto pModel = std::make_unique<CModel>(nNets);
        state.ResumeTiming();
        for (const CModel::CJob& job : pModel->jobs)
            RouteThroughSurface(pModel->project.GetRCContainer(), {job.nWire}, *job.pThrough, false,
                                nullptr);
        state.PauseTiming();
        pModel.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * nNets);
}
BENCHMARK(BM_RouteThroughSurface)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
