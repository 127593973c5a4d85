// The line network: 1,000 lines connected on one sheet (a trunk cut by 999 branches), in a
// 1-sheet project and in a 200-sheet project already holding 100,000 lines, which the sheet
// index keeps out of the scans; the node recalculation of that sheet beside one plain pass
// over its lines.

#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/nets/pu.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t kBigSheets = 200;
constexpr std::uint32_t kBigLines = 100000;
constexpr int kBranches = 999;

struct CNetworkModel
{
    explicit CNetworkModel(std::uint32_t nSheets)
    {
        CDocumentBase* pDocument = project.GetDocuments().CreateDocument(0);
        for (std::uint32_t s = 0; s < nSheets; ++s)
            sheets.push_back(dynamic_cast<CGraphSheet*>(
                pDocument->AddSheet(QStringLiteral("Лист %1").arg(s + 1))));
        // Lines of the other sheets, apart from each other.
        CLContainer& lines = project.GetLContainer();
        for (std::uint32_t i = 0; nSheets > 1 && i < kBigLines; ++i) {
            const double y = double(i / (nSheets - 1)) * 5.0;
            CLineBase* pLine =
                lines.CreateLine(CLineBase::kSimple, project.GetNewID(1),
                                 sheets[1 + i % (nSheets - 1)], CDPoint(0, y), CDPoint(40, y));
            lines.CreateWire(*pLine);
        }
    }

    CLineBase* Add(const CDPoint& a, const CDPoint& b)
    {
        CLContainer& lines = project.GetLContainer();
        CLineBase* pLine =
            lines.CreateLine(CLineBase::kSimple, project.GetNewID(1), sheets[0], a, b);
        lines.CreateWire(*pLine);
        lines.ConnectLine(nullptr, pLine, true);
        return pLine;
    }

    void Connect()
    {
        Add(CDPoint(0, 0), CDPoint(10.0 * (kBranches + 1), 0));
        for (int i = 0; i < kBranches; ++i)
            Add(CDPoint(10.0 * i + 5, 0), CDPoint(10.0 * i + 5, 10));
    }

    void Clear()
    {
        project.GetPContainer().RemoveSheetConnections(sheets[0]);
        project.GetLContainer().DeleteLinesOfSheet(sheets[0]);
    }

    CProject project;
    std::vector<CGraphSheet*> sheets;
};

void ConnectLines(benchmark::State& state, std::uint32_t nSheets)
{
    CNetworkModel model(nSheets);
    for (auto _ : state) {
        model.Connect();
        state.PauseTiming();
        benchmark::DoNotOptimize(model.project.GetLContainer().LinesOfSheet(model.sheets[0]));
        model.Clear();
        state.ResumeTiming();
    }
}

void BM_ConnectLines1Sheet(benchmark::State& state)
{
    ConnectLines(state, 1);
}
BENCHMARK(BM_ConnectLines1Sheet)->Unit(benchmark::kMillisecond);

void BM_ConnectLines200Sheets(benchmark::State& state)
{
    ConnectLines(state, kBigSheets);
}
BENCHMARK(BM_ConnectLines200Sheets)->Unit(benchmark::kMillisecond);

void BM_RecalcPotentialNodes(benchmark::State& state)
{
    CNetworkModel model(1);
    model.Connect();
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& pLine : model.project.GetLContainer().GetItems())
            pLine->GetLastWire()->m_pPU = nullptr;
        state.ResumeTiming();
        model.project.GetLContainer().RecalcPotentialNodes(false);
    }
}
BENCHMARK(BM_RecalcPotentialNodes)->Unit(benchmark::kMillisecond);

// Reads every line's node once.
void BM_PlainPassOverLines(benchmark::State& state)
{
    CNetworkModel model(1);
    model.Connect();
    for (auto _ : state) {
        std::uint64_t nSum = 0;
        for (const auto& pLine : model.project.GetLContainer().GetItems())
            for (const auto& pWire : pLine->GetWires())
                nSum += pWire->m_pPU ? pWire->m_pPU->GetID() : 0;
        benchmark::DoNotOptimize(nSum);
    }
}
BENCHMARK(BM_PlainPassOverLines)->Unit(benchmark::kMillisecond);

} // namespace
