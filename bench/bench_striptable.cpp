// A strip table of 2,000 clamp rows drawn on a sheet of the real host and read back, beside
// filling a host table of the same size directly.

#include "main/entry/host/tests/hosttesting.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/draxon/idocument.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 2000;

// A strip of 2,000 clamps with notes in one layout showing the format's default columns and
// the note column, its table on a circuit sheet shown in the active host document.
struct CModel
{
    CModel()
    {
        ResetTestHost();
        pDocument = project.GetDocuments().CreateDocument(0);
        pSheet = dynamic_cast<CGraphSheet*>(pDocument->AddSheet(QStringLiteral("Лист 1")));
        pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        pSheet->GetStorage().Attach(pDoc, true);
        CProjectContainer::Instance().SetActiveSheet(pSheet);
        CTerminalContainer& strips = project.GetTerminalContainer();
        pStrip = strips.Add(std::make_unique<CTerminal>(&strips, project.GetNewID(CTerminal::kKind),
                                                        nullptr, false, QStringLiteral("XT1")));
        pStrip->SetTierCount(1);
        pGraph = pStrip->AddGraphTerminal(std::make_unique<CTerminal::GraphTerminal>());
        pGraph->m_format.GetColumn(15)->m_bVisible = 1;
        CClampContainer& clamps = project.GetClampContainer();
        for (int n = 1; n <= kRows; ++n) {
            CClamp* pClamp =
                clamps.Append(CClamp(&clamps, project.GetNewID(CClampContainer::kIDKind)));
            pClamp->SetNumber(n);
            pClamp->SetName(QString::number(n));
            pClamp->SetGroup(std::uint32_t(n));
            pClamp->SetNote(QStringLiteral("примечание %1").arg(n));
            pClamp->SetTerminal(pStrip);
            pGraph->AddClampEntry(pClamp->GetID(), 5.0);
        }
        pTable = project.GetUGOTerminalContainer().CreateTable(pSheet, {10.0, 400.0}, false, true,
                                                                true, true);
        pTable->SetTerminal(pStrip);
        pTable->SetTerminalID(pStrip->GetID());
        pTable->SetGraph(pGraph);
    }
    ~CModel()
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        CloseTestHostDocuments();
    }

    CProject project;
    CDocumentBase* pDocument = nullptr;
    CGraphSheet* pSheet = nullptr;
    Draxon::IDocument* pDoc = nullptr;
    CTerminal* pStrip = nullptr;
    CTerminal::GraphTerminal* pGraph = nullptr;
    CUGOTerminal* pTable = nullptr;
};

void BM_DrawStripTable(benchmark::State& state)
{
    CModel model;
    for (auto _ : state) {
        const std::uint32_t nMacro = model.pTable->Draw(model.pDoc, false);
        benchmark::DoNotOptimize(model.pTable->GetWidth());
        state.PauseTiming();
        model.pDoc->Object(nMacro)->Delete();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DrawStripTable)->Unit(benchmark::kMillisecond);

// The same table built as host data in one pass: texts, fonts, sizes, options and borders.
void BM_FillHostTableDirectly(benchmark::State& state)
{
    CModel model;
    model.pTable->RebuildTexts();
    const auto& rows = model.pTable->GetCells();
    const int nColumns = model.pTable->GetColumnCount();
    for (auto _ : state) {
        Draxon::CObjectData data;
        data.eType = Draxon::EObjType::Table;
        data.points = {QPointF(10.0, 400.0)};
        data.table = Draxon::CTableData(kRows + 1, nColumns, 5.0, 50.0, 0);
        for (int r = 0; r <= kRows; ++r)
            for (int c = 0; c < nColumns; ++c) {
                Draxon::CTableTextItem& item = data.table.Cell(r, c)->lines.front().items.front();
                item.sText = rows[std::size_t(r)][std::size_t(c)];
                item.font.dHeight = 5.0;
            }
        const Draxon::CTableRange whole{0, 0, kRows, nColumns - 1};
        data.table.SetBorder(whole, 0, 7, 1);
        data.table.SetBorder(whole, 1, 7, 1);
        Draxon::IDrawingObject* pObject = model.pDoc->AddObject(data);
        benchmark::DoNotOptimize(pObject->Data().table.TotalWidth());
        state.PauseTiming();
        pObject->Delete();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillHostTableDirectly)->Unit(benchmark::kMillisecond);

} // namespace
