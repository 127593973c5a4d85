// A strip's wires spread again over its clamps in a project of 2,000 strips, 100,000 clamps and
// 200,000 wires, and its table layouts brought in line with its clamps.

#include "main/items/tests/testapparatus.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/nets/realconnectionat.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/terminallayouts.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr std::uint32_t kStrips = 2000;
constexpr std::uint32_t kClampsPerStrip = 50;

// Strip s holds clamps s*50+1 ... s*50+50; clamp k is on node k and takes two wires, from the
// clamps "1" and "2" of apparatus k, both on side 1. Each strip has one whole-strip layout.
struct CModel
{
    CModel()
    {
        CTerminalContainer& strips = project.GetTerminalContainer();
        CClampContainer& clamps = project.GetClampContainer();
        CRCContainer& wires = project.GetRCContainer();
        for (std::uint32_t s = 0; s < kStrips; ++s) {
            const std::uint32_t nStripID = project.GetNewID(CTerminal::kKind);
            CTerminal* pStrip = strips.Add(std::make_unique<CTerminal>(
                &strips, nStripID, nullptr, false, QStringLiteral("XT%1").arg(s + 1)));
            pStrip->SetConnectionMode(2);
            pStrip->SetConnections(2);
            CTerminal::GraphTerminal* pGraph =
                pStrip->AddGraphTerminal(std::make_unique<CTerminal::GraphTerminal>());
            for (std::uint32_t c = 0; c < kClampsPerStrip; ++c) {
                const std::uint32_t k = s * kClampsPerStrip + c + 1;
                CPU* pNode = project.GetPUContainer().AddPU();
                CClamp clamp(&clamps, project.GetNewID(CClampContainer::kIDKind));
                clamp.SetNumber(std::int32_t(c + 1));
                clamp.SetName(QString::number(c + 1));
                CClamp* pClamp = clamps.Append(clamp);
                pClamp->SetTerminal(pStrip);
                pClamp->SetPU(pNode);
                pGraph->AddClampEntry(pClamp->GetID(), 5.0);
                CPart* pPart =
                    &AddTestApparatus(project, k, QStringLiteral("A%1").arg(k)).GetParts().front();
                for (const char* pszClamp : {"1", "2"}) {
                    CRealConnectionAT at(&wires);
                    at.SetEnds({pPart, QString::fromLatin1(pszClamp)}, {pClamp, 1});
                    at.SetPU(pNode);
                    wires.AddAT(at);
                }
            }
            all.push_back(pStrip);
        }
    }

    CProject project;
    std::vector<CTerminal*> all;
};

CModel& Model()
{
    static CModel model;
    return model;
}

void BM_RedistributeStrip(benchmark::State& state)
{
    CTerminal* pStrip = Model().all[kStrips / 2];
    for (auto _ : state)
        pStrip->RedistributeConnections(false);
    state.counters["clamps"] = double(pStrip->GetClampsSorted(false).size());
}
BENCHMARK(BM_RedistributeStrip)->Unit(benchmark::kMillisecond);

void BM_RecalculateStripLayouts(benchmark::State& state)
{
    CTerminal* pStrip = Model().all[kStrips / 3];
    for (auto _ : state)
        pStrip->ReCalcClampTerminal();
    state.counters["rows"] = double(pStrip->GetGraphTerminals().front()->m_lstClamps.size());
}
BENCHMARK(BM_RecalculateStripLayouts)->Unit(benchmark::kMicrosecond);

} // namespace
