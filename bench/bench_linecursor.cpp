// Cursor moves of the connection-line input with snapping: a sheet of 20,000 lines and 5,000
// symbols drawn in the host, beside a sheet of 200 lines (and the lines and the symbols of the
// large sheet alone, to tell which search costs). The moves should cost about the same on every
// sheet.

#include "main/entry/host/cda.h"
#include "main/entry/host/libraryattributes.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/simpleline.h"
#include "main/placement/creators/linecreator.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "platform/draxon/iapplication.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct CSheetModel
{
    CSheetModel(int nLines, int nSymbols)
    {
        Draxon::IApplication* pHost = CDA::GetDraxonApplication();
        pDocument = pHost->AddDocument(Draxon::EDocKind::Sheet);
        pSheet = dynamic_cast<CGraphSheet*>(
            project.GetDocuments().CreateDocument(0)->AddSheet(QStringLiteral("Лист")));
        CLContainer& lines = project.GetLContainer();
        for (int i = 0; i < nLines; ++i) {
            // Rows of short horizontal lines, 10 apart, 2.5 between rows.
            const CDPoint start(double(i % 200) * 10.0, double(i / 200) * 2.5);
            const CDPoint end = start + CDPoint(8, 0);
            lines.AddLine(std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, i + 1, pSheet,
                                                        start, end, &lines));
            Draxon::CObjectData segment;
            segment.eType = Draxon::EObjType::Segment;
            segment.points = {QPointF(start.x, start.y), QPointF(end.x, end.y)};
            SetLibraryAttribute(pDocument->AddObject(segment)->Reference(), 1, 0, i + 1, false);
        }
        CUGOE3Container& symbols = project.GetUGOE3Container();
        for (int i = 0; i < nSymbols; ++i) {
            const CDPoint at(double(i % 100) * 20.0 + 5.0, 300.0 + double(i / 100) * 6.0);
            symbols.Add(CUGOE3(i + 1, pSheet, at, &symbols));
            Draxon::CObjectData macro;
            macro.eType = Draxon::EObjType::Macro;
            macro.points = {QPointF(at.x, at.y)};
            Draxon::IDrawingObject* pMacro = pDocument->AddObject(macro);
            Draxon::CObjectData body;
            body.eType = Draxon::EObjType::Segment;
            body.points = {QPointF(0, 0), QPointF(4, 0)};
            pDocument->AddObject(body, pMacro);
            SetLibraryAttribute(pMacro->Reference(), 5, 0, i + 1, false);
        }
    }
    ~CSheetModel() { pDocument->Close(); }

    CProject project;
    CGraphSheet* pSheet = nullptr;
    Draxon::IDocument* pDocument = nullptr;
};

void CursorMoves(benchmark::State& state, int nLines, int nSymbols)
{
    CSheetModel model(nLines, nSymbols);
    CLineCreator creator(model.pDocument, model.pSheet, &model.project.GetUGOContainer(),
                         CLineBase::kSimple, 1);
    // A chain started in free space, then the cursor wanders over lines and symbols.
    creator.AddPoint(CDPoint(1.0, 1.2), false);
    int i = 0;
    for (auto _ : state) {
        const CDPoint cursor(double(i % 1000) * 1.7, double((i / 1000) % 40) * 1.3);
        creator.OnCursorMove(cursor);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_CursorOnLargeSheet(benchmark::State& state)
{
    CursorMoves(state, 20000, 5000);
}
BENCHMARK(BM_CursorOnLargeSheet);

void BM_CursorOnLinesOnly(benchmark::State& state)
{
    CursorMoves(state, 20000, 0);
}
BENCHMARK(BM_CursorOnLinesOnly);

void BM_CursorOnSymbolsOnly(benchmark::State& state)
{
    CursorMoves(state, 200, 5000);
}
BENCHMARK(BM_CursorOnSymbolsOnly);

void BM_CursorOnSmallSheet(benchmark::State& state)
{
    CursorMoves(state, 200, 0);
}
BENCHMARK(BM_CursorOnSmallSheet);

} // namespace
