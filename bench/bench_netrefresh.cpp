// The forming of 20,000 flagged nets whose wiring is complete (60,000 wires), beside one trace
// check per net over the same model: the forming's own work on top of the check it runs.

#include "main/compdb/errordescription.h"
#include "main/lines/lcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminalcontainer.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr std::uint32_t kNets = 20000;
constexpr std::uint32_t kClampsPerNet = 4;

// Each net runs through four clamps of a strip, wired one to the next; the clamps at both ends
// were placed by hand, so no transit wire is a dead end. A line of the net on a circuit sheet
// keeps the net connected.
struct CRefreshModel
{
    CRefreshModel()
    {
        CTerminalContainer& strips = project.GetTerminalContainer();
        CTerminal* pStrip = strips.Add(
            std::make_unique<CTerminal>(&strips, 30, nullptr, false, QStringLiteral("X1")));
        auto* pSheet = dynamic_cast<CGraphSheet*>(
            project.GetDocuments().CreateDocument(0)->AddSheet(QStringLiteral("Лист 1")));
        CClampContainer& clamps = project.GetClampContainer();
        CRCContainer& wires = project.GetRCContainer();
        CLContainer& lines = project.GetLContainer();
        std::uint32_t nClampID = 1;
        for (std::uint32_t i = 0; i < kNets; ++i) {
            CPU* pNet = project.GetPUContainer().AddPU();
            nets.push_back(pNet);
            std::vector<CClamp*> chain;
            for (std::uint32_t k = 0; k < kClampsPerNet; ++k, ++nClampID) {
                CClamp clamp(&clamps, nClampID);
                clamp.SetNumber(std::int32_t(nClampID));
                clamp.SetName(QString::number(nClampID));
                clamp.SetTerminal(pStrip);
                clamp.SetPU(pNet);
                clamp.SetUserDefined(k == 0 || k + 1 == kClampsPerNet);
                chain.push_back(clamps.Append(clamp));
            }
            for (std::uint32_t k = 0; k + 1 < kClampsPerNet; ++k) {
                CRealConnectionTT tt(&wires, 0);
                tt.SetEnds({chain[k], 1}, {chain[k + 1], 0});
                tt.SetPU(pNet);
                wires.AddTT(tt);
            }
            auto pLine =
                std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, i + 1, pSheet,
                                              CDPoint(0, 10.0 * i), CDPoint(10, 10.0 * i), &lines);
            pLine->AddWire()->m_pPU = pNet;
            lines.AddLine(std::move(pLine));
        }
    }

    CProject project;
    std::vector<CPU*> nets;
};

CRefreshModel& Shared()
{
    static CRefreshModel model;
    return model;
}

// Every net flagged, then formed; nothing is missing, so every wire stays.
void BM_RefreshPUDataOfFlaggedNets(benchmark::State& state)
{
    CRefreshModel& model = Shared();
    CPUContainer& nets = model.project.GetPUContainer();
    for (auto _ : state) {
        state.PauseTiming();
        nets.SetRefreshFlagOfAll(true);
        state.ResumeTiming();
        CErrorDescription errors;
        nets.RefreshPUData(&errors);
        if (!errors.IsEmpty() || nets.GetCount() != kNets ||
            model.project.GetRCContainer().GetTT().size() != kNets * (kClampsPerNet - 1))
            state.SkipWithError("the forming changed a complete wiring");
    }
    state.counters["nets"] = kNets;
}
BENCHMARK(BM_RefreshPUDataOfFlaggedNets)->Unit(benchmark::kMillisecond);

// One trace check per net, as the forming makes for each net it rebuilds.
void BM_CheckTraceCompleteOfAllNets(benchmark::State& state)
{
    CRefreshModel& model = Shared();
    CRCContainer& wires = model.project.GetRCContainer();
    for (auto _ : state) {
        for (CPU* pNet : model.nets) {
            CTracePath path;
            QString sClamp;
            if (wires.CheckTraceComplete(*pNet, nullptr, path, -1, nullptr, sClamp, nullptr, 0,
                                         nullptr, true) != 1)
                state.SkipWithError("a net's trace is not complete");
        }
    }
    state.counters["nets"] = kNets;
}
BENCHMARK(BM_CheckTraceCompleteOfAllNets)->Unit(benchmark::kMillisecond);

} // namespace
