// The host's delete and move commands on many selected library objects: one external-object
// call per object, then the handler of the posted message. On a sheet of 20,000 lines drawn in
// the host, for 200 and 2,000 selected lines: the cost should grow no faster than the number of
// objects (t(2,000) / t(200) about 10, at most 12).

#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/placement/hotpoints/externalseries.h"
#include "main/placement/hotpoints/libexternalhandlers.h"
#include "main/placement/hotpoints/runtimeinterfacefactory.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "platform/draxon/iapplication.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/ilibexternalobject.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSheetLines = 20000;
constexpr int kPerRow = 200;

struct CExternalSheet
{
    CExternalSheet()
    {
        pDocument = CDA::GetDraxonApplication()->AddDocument(Draxon::EDocKind::Sheet);
        pSheet = dynamic_cast<CGraphSheet*>(
            project.GetDocuments().CreateDocument(0)->AddSheet(QStringLiteral("Лист")));
        pSheet->GetStorage().Attach(pDocument, true);
        CProjectContainer::Instance().SetActiveSheet(pSheet);
        for (int i = 0; i < kSheetLines; ++i)
            lines.push_back(AddLine(i));
    }
    ~CExternalSheet()
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        pDocument->Close();
    }

    // Rows of short horizontal lines, 10 apart, 5 between rows.
    CLineBase* AddLine(int i)
    {
        CLContainer& container = project.GetLContainer();
        const CDPoint start(double(i % kPerRow) * 10.0, double(i / kPerRow) * 5.0);
        CLineBase* pLine = container.CreateLine(CLineBase::kSimple, project.GetNewID(1), pSheet,
                                                start, start + CDPoint(6, 0));
        container.CreateWire(*pLine);
        pLine->Draw(pDocument, true);
        return pLine;
    }
    void Select(const std::vector<CLineBase*>& selected) const
    {
        pDocument->ClearSelection();
        for (const CLineBase* pLine : selected)
            pDocument->Select(HostDrawingObject(pLine->GetReference()), true);
    }
    // The host's command calls one external object per selected object.
    template <class Call>
    void CallForSelection(Call call) const
    {
        for (Draxon::IDrawingObject* pObject : pDocument->Selection()) {
            auto* pExternal = static_cast<Draxon::ILibExternalObject*>(
                CRuntimeInterfaceFactory(CRuntimeInterfaceFactory::kExternal, 8016).Create());
            pDocument->SetCurrentObject(pObject->Reference());
            call(*pExternal);
            pExternal->Release();
        }
    }

    CProject project;
    CGraphSheet* pSheet = nullptr;
    Draxon::IDocument* pDocument = nullptr;
    std::vector<CLineBase*> lines;
};

void Moves(benchmark::State& state)
{
    CExternalSheet model;
    const std::size_t nMoved = std::size_t(state.range(0));
    // The top rows move up and down, into free space.
    const std::vector<CLineBase*> moved(model.lines.end() - std::ptrdiff_t(nMoved),
                                        model.lines.end());
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        model.Select(moved);
        const double dy = i++ % 2 == 0 ? 200.0 : -200.0;
        for (const CLineBase* pLine : moved) {
            Draxon::IDrawingObject* pObject = HostDrawingObject(pLine->GetReference());
            Draxon::CObjectData data = pObject->Data();
            data.points.front() += QPointF(0, dy);
            pObject->SetData(data);
            pObject->Update();
        }
        state.ResumeTiming();
        model.CallForSelection([](Draxon::ILibExternalObject& external) { external.SyncObjects(); });
        OnMoveLibExternal(true);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(nMoved));
}

void Deletions(benchmark::State& state)
{
    CExternalSheet model;
    const int nDeleted = int(state.range(0));
    int nNext = kSheetLines;
    for (auto _ : state) {
        state.PauseTiming();
        // New lines above the sheet's rows, deleted again.
        std::vector<CLineBase*> added;
        for (int i = 0; i < nDeleted; ++i)
            added.push_back(model.AddLine(kSheetLines + kPerRow * 20 + nNext++ % (kPerRow * 20)));
        model.Select(added);
        std::vector<std::uint32_t> references;
        for (const CLineBase* pLine : added)
            references.push_back(pLine->GetReference());
        state.ResumeTiming();
        model.CallForSelection(
            [](Draxon::ILibExternalObject& external) { external.DeleteObjects(); });
        for (const std::uint32_t nReference : references)
            HostDrawingObject(nReference)->Delete();
        OnDeleteLibExternal();
    }
    state.SetItemsProcessed(state.iterations() * nDeleted);
}

BENCHMARK(Moves)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(Deletions)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
