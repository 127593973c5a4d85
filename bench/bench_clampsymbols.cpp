// Redrawing the 5,000 clamp symbols of one sheet: each on its own node's line, showing a clamp
// of one of 50 strips. Once every symbol is rebuilt into its host macro object; once the sheet's
// redraw check runs with nothing changed.

#include "main/entry/host/cda.h"
#include "main/entry/host/hostlibraryinfo.h"
#include "main/lines/lcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pucontainer.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampcontainer.h"
#include "platform/draxon/iapplication.h"
#include "platform/draxon/idocument.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSymbols = 5000;
constexpr int kStrips = 50;
constexpr int kPerRow = 100;

struct CClampSheet
{
    CProject project;
    CGraphSheet* pSheet = nullptr;
    Draxon::IDocument* pDoc = nullptr;

    CClampSheet()
    {
        CHostLibraryInfo::SetLibraryPath("/opt/voltrix/libVX.so");
        auto* pDocument = project.GetDocuments().CreateDocument(0);
        pSheet = dynamic_cast<CGraphSheet*>(pDocument->AddSheet("Лист 1"));
        pDoc = CDA::GetDraxonApplication()->AddDocument(Draxon::EDocKind::Sheet);
        pSheet->GetStorage().Attach(pDoc, true);
        CProjectContainer::Instance().SetActiveSheet(pSheet);
        CTerminalContainer& strips = project.GetTerminalContainer();
        std::vector<CTerminal*> stripList;
        for (int s = 0; s < kStrips; ++s)
            stripList.push_back(strips.Add(std::make_unique<CTerminal>(
                &strips, std::uint32_t(s + 1), nullptr, false, QStringLiteral("XT%1").arg(s + 1))));
        CClampContainer& clamps = project.GetClampContainer();
        CPContainer& points = project.GetPContainer();
        for (int i = 0; i < kSymbols; ++i) {
            CPU* pNode = project.GetPUContainer().AddPU();
            CClamp* pClamp =
                clamps.Append(CClamp(&clamps, project.GetNewID(CClampContainer::kIDKind)));
            pClamp->SetNumber(i + 1);
            pClamp->SetName(QString::number(i + 1));
            pClamp->SetTerminal(stripList[std::size_t(i % kStrips)]);
            pClamp->SetPU(pNode);
            const CDPoint at((i % kPerRow) * 10.0, (i / kPerRow) * 10.0);
            auto pLine = std::make_unique<CSimpleLine>(
                CLineBase::kLineKindIndex, project.GetNewID(CLineBase::kLineKindIndex), pSheet, at,
                at + CDPoint(5, 0), &project.GetLContainer());
            pLine->AddWire()->MarkPUChange(pNode, false);
            CLineBase* pAdded = project.GetLContainer().AddLine(std::move(pLine));
            auto pGraphic = std::make_unique<CLCPUGOSimple>(
                CLCPUGOSimple::kKindIndex, project.GetNewID(CLCPUGOSimple::kKindIndex), pSheet);
            pGraphic->SetPosition(at);
            auto pPoint = std::make_unique<CConPoint>(&points, std::move(pGraphic));
            pPoint->AddLine(pAdded);
            points.AddToPointIndex(pPoint.get());
            points.AppendConnection(std::move(pPoint));
            project.GetUGOClampContainer().CreateUGOClamp(pDoc, pSheet, at, 0, 2, false);
        }
    }
    ~CClampSheet()
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        pDoc->Close();
    }
};

CClampSheet& Sheet()
{
    static CClampSheet sheet;
    return sheet;
}

void BM_RebuildClampSymbols(benchmark::State& state)
{
    CClampSheet& sheet = Sheet();
    for (auto _ : state)
        for (const auto& pSymbol : sheet.project.GetUGOClampContainer().GetItems())
            benchmark::DoNotOptimize(pSymbol->Rebuild(sheet.pDoc));
    state.SetItemsProcessed(state.iterations() * kSymbols);
}
BENCHMARK(BM_RebuildClampSymbols)->Unit(benchmark::kMillisecond);

void BM_RedrawOnSheetUnchanged(benchmark::State& state)
{
    CClampSheet& sheet = Sheet();
    for (auto _ : state)
        sheet.project.GetUGOClampContainer().RedrawOnSheet(sheet.pDoc, sheet.pSheet, {});
    state.SetItemsProcessed(state.iterations() * kSymbols);
}
BENCHMARK(BM_RedrawOnSheetUnchanged)->Unit(benchmark::kMillisecond);

} // namespace
