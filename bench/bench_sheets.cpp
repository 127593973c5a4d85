// Graphic sheets: the records of 1,000 sheets written to and read from a model stream, and one
// sheet of 2,000 drawing objects opened from its project file, saved and closed in the host.

#include "bench/benchsheetsdocument.h"
#include "main/entry/host/cda.h"
#include "main/entry/streams/streamvalues.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "main/settings/settingstable.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSheets = 1000;
constexpr int kObjects = 2000;

// Sheets with what a used sheet carries: pending deletions, two layout sheets, their numbers.
void fillSheets(CBenchSheetsDocument& doc)
{
    for (int i = 0; i < kSheets; ++i) {
        CGraphSheet* pSheet = doc.Add(std::uint32_t(i + 1), QStringLiteral("Лист %1").arg(i + 1));
        pSheet->SetNumberText(QString::number(i + 1));
        pSheet->SetFormatName(QStringLiteral("A3"));
        pSheet->SetCreated(1709596800 + i);
        for (int k = 0; k < 4; ++k)
            pSheet->RegisterObject(i * 4 + k, 26, k);
    }
}

void BM_SaveSheetRecords(benchmark::State& state)
{
    CProject project;
    auto* pDoc = static_cast<CBenchSheetsDocument*>(project.GetDocuments().AppendDocument(
        std::make_unique<CBenchSheetsDocument>(&project.GetDocuments())));
    fillSheets(*pDoc);
    std::size_t nBytes = 0;
    for (auto _ : state) {
        omemstream out;
        for (const auto& pSheet : pDoc->Sheets())
            pSheet->Save(out);
        nBytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(nBytes));
}

void BM_LoadSheetRecords(benchmark::State& state)
{
    CProject project;
    auto* pDoc = static_cast<CBenchSheetsDocument*>(project.GetDocuments().AppendDocument(
        std::make_unique<CBenchSheetsDocument>(&project.GetDocuments())));
    fillSheets(*pDoc);
    omemstream out;
    for (const auto& pSheet : pDoc->Sheets())
        pSheet->Save(out);
    const QByteArray bytes = out.bytes();
    for (auto _ : state) {
        CBenchSheetsDocument target(&project.GetDocuments());
        imemstream in(bytes);
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &project);
        for (int i = 0; i < kSheets; ++i)
            if (!target.Add(0, QString())->Load(ls))
                state.SkipWithError("load failed");
        benchmark::DoNotOptimize(target.Sheets().data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
}

// One sheet whose drawing is packed in a project file on disk.
struct CSheetFixture
{
    QTemporaryDir dir;
    CProject* pProject = nullptr;
    CGraphSheet* pSheet = nullptr;

    CSheetFixture()
    {
        WriteStringSetting(7, dir.filePath("work") + '/');
        QDir().mkpath(dir.filePath("work"));
        pProject = CProjectContainer::Instance().AddProject();
        pProject->SetName("Стенд");
        pProject->GetProjectFile().CreateNew("Стенд");
        auto* pDoc = static_cast<CBenchSheetsDocument*>(pProject->GetDocuments().AppendDocument(
            std::make_unique<CBenchSheetsDocument>(&pProject->GetDocuments())));
        pSheet = pDoc->Add(1, "Лист 1");
        pSheet->CreateSheet();
        Draxon::IDocument* pHostDoc = pSheet->GetHostDocument();
        for (int i = 0; i < kObjects; ++i) {
            Draxon::CObjectData d;
            d.eType = Draxon::EObjType::Segment;
            d.points = {{(i % 50) * 8.0, (i / 50) * 8.0}, {(i % 50) * 8.0 + 5, (i / 50) * 8.0}};
            pHostDoc->AddObject(d);
        }
        pSheet->CloseSheet();
        pProject->GetProjectFile().SetPath(dir.filePath("Стенд.vxp"));
        pProject->SaveToFile(false);
        pSheet->ResetChangeMarks();
        pSheet->RemoveSheetFile();
    }
    ~CSheetFixture()
    {
        pProject->GetProjectFile().Clear();
        CProjectContainer::Instance().RemoveProject(pProject->GetProjectNumber());
    }
};

// Extract, open, save into the working folder and close: what switching to a sheet costs.
void BM_OpenSaveCloseSheet(benchmark::State& state)
{
    CSheetFixture f;
    for (auto _ : state) {
        if (!f.pSheet->OpenSheet())
            state.SkipWithError("open failed");
        f.pSheet->SaveSheet();
        f.pSheet->ResetChangeMarks();
        if (!f.pSheet->CloseSheet())
            state.SkipWithError("close failed");
    }
}

} // namespace

BENCHMARK(BM_SaveSheetRecords)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSheetRecords)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenSaveCloseSheet)->Unit(benchmark::kMillisecond);
