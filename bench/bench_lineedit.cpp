// A one-line edit as a hot-point drag makes it: the host moves the end of one line, its editor
// reads the drawing and completes the edit, and the lines at its ends are recalculated. On a
// sheet of 20,000 lines drawn in the host beside a sheet of 200: the edit should cost about the
// same on both.

#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/placement/editors/editsequences.h"
#include "main/placement/editors/lineeditor.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "platform/draxon/iapplication.h"
#include "platform/draxon/idocument.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPerRow = 200;

struct CEditSheet
{
    explicit CEditSheet(int nLines)
    {
        pDocument = CDA::GetDraxonApplication()->AddDocument(Draxon::EDocKind::Sheet);
        pSheet = dynamic_cast<CGraphSheet*>(
            project.GetDocuments().CreateDocument(0)->AddSheet(QStringLiteral("Лист")));
        pSheet->GetStorage().Attach(pDocument, true);
        CLContainer& lines = project.GetLContainer();
        for (int i = 0; i < nLines; ++i) {
            // Rows of short horizontal lines, 10 apart, 5 between rows.
            const CDPoint start(double(i % kPerRow) * 10.0, double(i / kPerRow) * 5.0);
            CLineBase* pLine = lines.CreateLine(CLineBase::kSimple, project.GetNewID(1), pSheet,
                                                start, start + CDPoint(6, 0));
            lines.CreateWire(*pLine);
            pLine->Draw(pDocument, true);
        }
        // A line in the middle of the sheet.
        const int nRow = nLines / kPerRow / 2;
        const CDPoint start(double(kPerRow / 2) * 10.0, double(nRow) * 5.0);
        pEdited = lines.FindLine(pSheet, start, start + CDPoint(6, 0), CLineBase::kSimple);
    }
    ~CEditSheet() { pDocument->Close(); }

    // The host moves the end of the edited line's drawn segment.
    void MoveEndInHost(const CDPoint& end) const
    {
        Draxon::IDrawingObject* pMacro = HostDrawingObject(pEdited->GetReference());
        for (Draxon::IDrawingObject* pChild : pMacro ? pMacro->Children()
                                                     : std::vector<Draxon::IDrawingObject*>{})
            if (pChild->Type() == Draxon::EObjType::Segment) {
                Draxon::CObjectData data = pChild->Data();
                const CDPoint local = pEdited->ToLocal(end);
                data.points.back() = QPointF(local.x, local.y);
                pChild->SetData(data);
                pChild->Update();
                return;
            }
    }

    CProject project;
    CGraphSheet* pSheet = nullptr;
    Draxon::IDocument* pDocument = nullptr;
    CLineBase* pEdited = nullptr;
};

void LineEdits(benchmark::State& state, int nLines)
{
    CEditSheet model(nLines);
    if (!model.pEdited) {
        state.SkipWithError("no line to edit");
        return;
    }
    CLContainer& lines = model.project.GetLContainer();
    const CDPoint start = model.pEdited->GetStart();
    int i = 0;
    for (auto _ : state) {
        // The end goes back and forth in free space.
        model.MoveEndInHost(start + CDPoint(i++ % 2 == 0 ? 8.0 : 6.0, 0));
        CLineEditor editor(model.pEdited);
        editor.ReadFromHost(IEditor::kOwnReference);
        benchmark::DoNotOptimize(editor.CompleteEdit(1));
        std::vector<CLineBase*> affected;
        lines.GetLinesThroughPoint(model.pSheet, model.pEdited->GetStart(), affected);
        lines.GetLinesThroughPoint(model.pSheet, model.pEdited->GetEnd(), affected);
        EditSequences::RecalculateLines(affected);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_LineEditOnLargeSheet(benchmark::State& state)
{
    LineEdits(state, 20000);
}
BENCHMARK(BM_LineEditOnLargeSheet);

void BM_LineEditOnSmallSheet(benchmark::State& state)
{
    LineEdits(state, 200);
}
BENCHMARK(BM_LineEditOnSmallSheet);

} // namespace
