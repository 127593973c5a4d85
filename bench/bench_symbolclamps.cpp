// The clamp queries of 40,000 schematic symbols (20,000 apparatus of two symbols each, a line at
// every first clamp) beside one plain pass that finds the connection point at every clamp.

#include "main/items/ugoinappdescription.h"
#include "main/lines/lcontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointquery.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pucontainer.h"
#include "main/placement/collectors/ugopoints.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/symbols/ugoe3container.h"
#include "main/symbols/ugoe3description.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr std::uint32_t kSymbols = 40000;
constexpr int kPerRow = 200;
const QUuid kDescription =
    QUuid::fromString(QStringLiteral("{6a3e0c61-1111-4000-8000-0000000c1a39}"));

struct CClampProject
{
    CClampProject()
    {
        CDocumentBase* pDocument = project.GetDocuments().CreateDocument(0);
        pSheet = dynamic_cast<CGraphSheet*>(pDocument->AddSheet(QStringLiteral("Лист 1")));
        CUGOE3Description description;
        description.SetGUID(kDescription);
        description.AddClampPoint(0, 0, 1);
        description.AddClampPoint(10, 0, 2);
        project.GetUE3DContainer().Add(description);
        image.m_ClampReferences = {{1, QStringLiteral("1"), {}}, {2, QStringLiteral("2"), {}}};
        CUGOE3Container& symbols = project.GetUGOE3Container();
        CLContainer& lines = project.GetLContainer();
        for (std::uint32_t i = 0; i < kSymbols; ++i) {
            const CDPoint at((i % kPerRow) * 40.0, (i / kPerRow) * 20.0);
            CUGOE3* pSymbol = symbols.Add(CUGOE3(i + 1, pSheet, at, &symbols));
            pSymbol->SetDescription(project.GetUE3DContainer().Find(kDescription));
            pSymbol->SetImage(&image);
            CBCO designation;
            designation.SetCodes(QStringLiteral("K%1").arg(i / 2), QString());
            designation.Update();
            pSymbol->SetNamedFieldValue(designation);
            auto pLine = std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, i + 1, pSheet,
                                                       at - CDPoint(10, 0), at, &lines);
            pLine->AddWire()->m_pPU = project.GetPUContainer().AddPU();
            lines.AddLine(std::move(pLine));
            pSymbol->ConnectClampsToLines(nullptr);
        }
    }

    CProject project;
    CGraphSheet* pSheet = nullptr;
    CUGOInAppDescription image;
};

CClampProject& Project()
{
    static CClampProject project;
    return project;
}

void BM_SymbolClampQueries(benchmark::State& state)
{
    CClampProject& p = Project();
    if (p.project.GetUGOE3Container().begin()->CollectForClamp(1).size() != 2)
        state.SkipWithError("the first clamps of an apparatus are not on their lines");
    for (auto _ : state) {
        std::size_t nFound = 0;
        for (CUGOE3& symbol : p.project.GetUGOE3Container()) {
            std::vector<CDPointID> clamps;
            CUGOPoints(&symbol).GetPoints(clamps, 3);
            for (const CDPointID& clamp : clamps) {
                nFound += symbol.CollectForClamp(std::int32_t(clamp.id)).size();
                CVisitedClamps visited, diagrams, tables;
                nFound += symbol.CollectForPoint(clamp, visited, diagrams, tables).size();
            }
        }
        benchmark::DoNotOptimize(nFound);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kSymbols * 2);
}

// What any look at every clamp pays: its place on the sheet and the connection point there.
void BM_SymbolClampsPlain(benchmark::State& state)
{
    CClampProject& p = Project();
    for (auto _ : state) {
        std::size_t nFound = 0;
        for (CUGOE3& symbol : p.project.GetUGOE3Container()) {
            std::vector<CDPointID> clamps;
            CUGOPoints(&symbol).GetPoints(clamps, 3);
            for (CDPointID& clamp : clamps) {
                CPointQuery query;
                InitPointQuery(query, p.pSheet, &clamp.point, false, nullptr, false, false, false,
                               false, false);
                p.project.GetPContainer().FindAtPoint(query);
                nFound += query.pFoundPoint ? query.pFoundPoint->GetLines().size() : 0;
            }
        }
        benchmark::DoNotOptimize(nFound);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kSymbols * 2);
}

} // namespace

BENCHMARK(BM_SymbolClampQueries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SymbolClampsPlain)->Unit(benchmark::kMillisecond);
