// The host document file against plain file I/O of the same number of bytes, and rendering of
// a large sheet.
#include "bench/benchsheetobject.h"
#include "platform/draxon/application.h"
#include "platform/draxon/draxonobject.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

constexpr int kObjects = 100000;

using namespace Draxon;

// A sheet of 100,000 objects of mixed kinds, each with a library attribute.
IDocument* BuildSheet()
{
    CApplication& app = CApplication::Instance();
    app.CloseAllDocuments();
    IDocument* pDoc = app.AddDocument(EDocKind::Sheet);
    pDoc->SetSheetSize(QSizeF(841, 594));
    CAttrParams params;
    params.keys = {13698, 5, 0, 0};
    params.sPassword = "X_Q_LOK";
    params.visibility = {1};
    for (int i = 0; i < kObjects; ++i) {
        IDrawingObject* pObject = pDoc->AddObject(BenchSheetObject(i, 0, 0));
        params.values = {QVariant(static_cast<double>(i))};
        CDraxonObject::Instance().CreateAttribute(pObject->Reference(), params, 142722316856.0,
                                                  "VX.nxq");
    }
    return pDoc;
}

void BM_SaveSheet(benchmark::State& state)
{
    QTemporaryDir dir;
    IDocument* pDoc = BuildSheet();
    const QString sPath = dir.filePath("sheet.dxd");
    for (auto _ : state)
        pDoc->SaveAs(sPath);
    state.SetBytesProcessed(state.iterations() * QFileInfo(sPath).size());
}

void BM_LoadSheet(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString sPath = dir.filePath("sheet.dxd");
    BuildSheet()->SaveAs(sPath);
    CApplication::Instance().CloseAllDocuments();
    for (auto _ : state) {
        IDocument* pDoc = CApplication::Instance().OpenDocument(sPath);
        benchmark::DoNotOptimize(pDoc->ObjectCount());
        state.PauseTiming();
        CApplication::Instance().CloseAllDocuments();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(sPath).size());
}

// Plain writing and reading of as many bytes as the sheet's file holds.
qint64 SheetFileSize()
{
    static qint64 nSize = [] {
        QTemporaryDir dir;
        const QString sPath = dir.filePath("sheet.dxd");
        BuildSheet()->SaveAs(sPath);
        CApplication::Instance().CloseAllDocuments();
        return QFileInfo(sPath).size();
    }();
    return nSize;
}

void BM_PlainWrite(benchmark::State& state)
{
    QTemporaryDir dir;
    const QByteArray data(SheetFileSize(), 'x');
    const QString sPath = dir.filePath("plain.bin");
    for (auto _ : state) {
        QFile file(sPath);
        file.open(QIODevice::WriteOnly);
        file.write(data);
        file.flush();
    }
    state.SetBytesProcessed(state.iterations() * data.size());
}

// The same bytes written the way a document is: new file, flushed to disk, then renamed.
void BM_PlainSafeWrite(benchmark::State& state)
{
    QTemporaryDir dir;
    const QByteArray data(SheetFileSize(), 'x');
    const QString sPath = dir.filePath("plain.bin");
    for (auto _ : state) {
        QSaveFile file(sPath);
        file.open(QIODevice::WriteOnly);
        file.write(data);
        file.commit();
    }
    state.SetBytesProcessed(state.iterations() * data.size());
}

void BM_PlainRead(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString sPath = dir.filePath("plain.bin");
    {
        QFile file(sPath);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(SheetFileSize(), 'x'));
    }
    for (auto _ : state) {
        QFile file(sPath);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll().size());
    }
    state.SetBytesProcessed(state.iterations() * SheetFileSize());
}

void BM_RenderPng(benchmark::State& state)
{
    QTemporaryDir dir;
    IDocument* pDoc = BuildSheet();
    for (auto _ : state)
        pDoc->RenderPng(dir.filePath("sheet.png"), 96);
}

} // namespace

BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSafeWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderPng)->Unit(benchmark::kMillisecond)->Iterations(3);
