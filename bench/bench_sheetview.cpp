// The window's sheet view on a sheet of 100,000 objects: drawing again only what one changed
// object touched, next to a full repaint of the view and the PNG render of the same sheet.
#include "bench/benchsheetobject.h"
#include "platform/draxon/application.h"
#include "platform/draxon/program/sheetview.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

using namespace Draxon;

constexpr int kObjects = 100000;
const QSize kViewSize(1280, 800);

CDocument& BuildSheet()
{
    CApplication& app = CApplication::Instance();
    app.CloseAllDocuments();
    IDocument* pDoc = app.AddDocument(EDocKind::Sheet);
    pDoc->SetSheetSize(QSizeF(841, 594));
    for (int i = 0; i < kObjects; ++i) {
        pDoc->AddObject(BenchSheetObject(i, 20, 10));
    }
    return static_cast<CDocument&>(*pDoc);
}

CViewport FittedView(const CDocument& document)
{
    CViewport view;
    view.SetSheetSize(document.SheetSize());
    view.Fit(kViewSize);
    return view;
}

void BM_ViewFullRepaint(benchmark::State& state)
{
    const CDocument& document = BuildSheet();
    const CViewport view = FittedView(document);
    QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        CSheetView::PaintArea(painter, document, view, image.rect(), Qt::gray);
    }
}

// One object moves; the view draws again the area the document server reports.
void BM_ViewRedrawAfterOneChange(benchmark::State& state)
{
    CDocument& document = BuildSheet();
    const CViewport view = FittedView(document);
    QImage image(kViewSize, QImage::Format_ARGB32_Premultiplied);
    std::optional<QRectF> changed;
    CApplication::Instance().SetRedrawObserver(
        [&](const CDocument&, const std::optional<QRectF>& area) {
            changed = changed && area ? changed->united(*area) : area;
        });
    IDrawingObject* pObject = document.Objects()[kObjects / 2];
    CObjectData data = pObject->Data();
    for (auto _ : state) {
        changed.reset();
        data.points[0] += QPointF(0.1, 0);
        pObject->SetData(data);
        QPainter painter(&image);
        const QRect rect = view.WidgetRect(*changed).toAlignedRect().adjusted(-2, -2, 2, 2);
        CSheetView::PaintArea(painter, document, view, rect, Qt::gray);
    }
    CApplication::Instance().SetRedrawObserver(nullptr);
}

void BM_ViewSheetRenderPng(benchmark::State& state)
{
    QTemporaryDir dir;
    CDocument& document = BuildSheet();
    for (auto _ : state)
        document.RenderPng(dir.filePath("sheet.png"), 96);
}

} // namespace

BENCHMARK(BM_ViewFullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewRedrawAfterOneChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewSheetRenderPng)->Unit(benchmark::kMillisecond)->Iterations(3);
