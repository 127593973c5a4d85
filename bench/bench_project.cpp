// Save and load of the model stream of a project with 200 documents and 1,200 sheets, 2,000
// terminal strips and 5,000 strip tables, the reuse
// of a free sheet id, and save and open of a project file of 200 sheets whose host documents
// hold 2,000 objects each, beside a plain copy of the same bytes with cp.

#include "bench/benchsheetsdocument.h"
#include "main/entry/streams/streamvalues.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/settings/settingstable.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/draxon/application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kDocuments = 200;
// Sheets of each drawing document: 150 such documents pass the thousandth sheet, from which
// free sheet ids are searched.
constexpr int kSheetsPerDocument = 8;
constexpr int kStrips = 2000;
constexpr int kTables = 5000;

void fillProject(CProject& project)
{
    project.SetDesignation("АБВГ.123456.001");
    const int kinds[] = {0, 1, 2, 3, 4, 5, 12, 14};
    CDocContainer& docs = project.GetDocuments();
    for (int i = 0; i < kDocuments; ++i) {
        CDocumentBase* pDoc = docs.CreateDocument(kinds[i % 8]);
        for (int nText = 1; nText <= CDocumentBase::kTextCount; ++nText)
            pDoc->SetText(nText, QStringLiteral("Текст %1 документа %2").arg(nText).arg(i));
        for (int nSheet = 1; nSheet <= kSheetsPerDocument; ++nSheet) {
            CSheetBase* pSheet = pDoc->AddSheet(QStringLiteral("Лист %1").arg(nSheet));
            if (!pSheet)
                break;
            pSheet->SetNumberText(QString::number(nSheet));
            pSheet->SetFormatName("A3");
        }
    }
    // Strips with one layout each, their tables spread over the graphic sheets.
    std::vector<CSheetBase*> graphic;
    for (const auto& pDoc : docs.GetDocuments()) {
        std::vector<CSheetBase*> sheets;
        pDoc->GetSheets(sheets);
        for (CSheetBase* pSheet : sheets)
            if (dynamic_cast<CGraphSheet*>(pSheet))
                graphic.push_back(pSheet);
    }
    CTerminalContainer& strips = project.GetTerminalContainer();
    std::vector<CTerminal*> made;
    for (int i = 0; i < kStrips; ++i) {
        CTerminal* pStrip = strips.Add(
            std::make_unique<CTerminal>(&strips, project.GetNewID(CTerminal::kKind), nullptr, false,
                                        QStringLiteral("XT%1").arg(i + 1)));
        pStrip->AddGraphTerminal(std::make_unique<CTerminal::GraphTerminal>());
        made.push_back(pStrip);
    }
    CUGOTerminalContainer& tables = project.GetUGOTerminalContainer();
    for (int i = 0; i < kTables; ++i) {
        CTerminal* pStrip = made[std::size_t(i % kStrips)];
        CUGOTerminal* pTable =
            tables.CreateTable(graphic[std::size_t(i) % graphic.size()],
                               {10.0 * (i % 40), 5.0 * (i % 50)}, false, true, true, true);
        pTable->SetTerminal(pStrip);
        pTable->SetGraph(pStrip->GraphTerminals().front().get());
        pStrip->GraphTerminals().front()->m_lstTables.push_back(pTable->GetID());
    }
}

// A sheet added once a thousand sheets were made: the smallest free id from 2 to 999 is
// searched among all sheets of the project (the worst case: only 999 is free).
void BM_AddSheetReusingAnId(benchmark::State& state)
{
    CProject project;
    CDocContainer& docs = project.GetDocuments();
    CDocumentBase* pDoc = nullptr;
    for (int i = 0; i < 1000; ++i) {
        if (i % 100 == 0)
            pDoc = docs.CreateDocument(i % 500 == 0 ? 0 : 1);
        pDoc->AddSheet(QStringLiteral("Лист %1").arg(i));
    }
    // Ids 1 to 1000 are in use; 999 becomes the only free one below the thousandth.
    CSheetBase* pFree = docs.FindSheet(999);
    pFree->GetDocument()->RemoveSheet(999);
    for (auto _ : state) {
        CSheetBase* pSheet = pDoc->AddSheet("Новый");
        if (pSheet->GetID() != 999)
            state.SkipWithError("id 999 not reused");
        pDoc->RemoveSheet(pSheet->GetID());
    }
    int nSheets = 0;
    for (const auto& pDocument : docs.GetDocuments())
        nSheets += pDocument->GetSheetCount();
    state.counters["sheets"] = nSheets;
}

QByteArray savedStream(CProject& project)
{
    omemstream out;
    WriteString(out, "Проект");
    project.Save(out);
    return out.bytes();
}

void BM_SaveModelStream(benchmark::State& state)
{
    CProject project;
    fillProject(project);
    std::size_t nBytes = 0;
    for (auto _ : state) {
        omemstream out;
        project.Save(out);
        nBytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(nBytes);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(nBytes));
}

// The project is constructed outside the timing: its settings come from the registry.
void BM_LoadModelStream(benchmark::State& state)
{
    CProject source;
    fillProject(source);
    const QByteArray bytes = savedStream(source);
    for (auto _ : state) {
        state.PauseTiming();
        auto pProject = std::make_unique<CProject>();
        state.ResumeTiming();
        imemstream in(bytes);
        if (pProject->Load(in, false) != CProject::kLoadOk)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(pProject.get());
        state.PauseTiming();
        pProject.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
}

// A new project: what opening adds before the stream is read.
void BM_ConstructProject(benchmark::State& state)
{
    for (auto _ : state) {
        CProject project;
        benchmark::DoNotOptimize(&project);
    }
}

constexpr int kSheets = 200;
constexpr int kObjectsPerSheet = 2000;

// A project of 200 drawing sheets in a temporary folder, saved once as a project file.
struct CSheetProject
{
    QTemporaryDir dir;
    CProject project;
    CBenchSheetsDocument* pDoc = nullptr;

    CSheetProject()
    {
        WriteStringSetting(7, dir.filePath("work") + '/');
        QDir().mkpath(dir.filePath("work"));
        project.SetName("Стенд");
        project.GetProjectFile().CreateNew("Стенд");
        pDoc = static_cast<CBenchSheetsDocument*>(project.GetDocuments().AppendDocument(
            std::make_unique<CBenchSheetsDocument>(&project.GetDocuments())));
        Draxon::CApplication& host = Draxon::CApplication::Instance();
        for (int nSheet = 0; nSheet < kSheets; ++nSheet) {
            CGraphSheet* pSheet =
                pDoc->Add(std::uint32_t(nSheet + 1), QStringLiteral("Лист %1").arg(nSheet + 1));
            Draxon::IDocument* pHostDoc = host.AddDocument(Draxon::EDocKind::Sheet, false);
            for (int i = 0; i < kObjectsPerSheet; ++i) {
                Draxon::CObjectData d;
                const double x = (i % 50) * 8.0 + nSheet;
                const double y = (i / 50) * 8.0;
                if (i % 2) {
                    d.eType = Draxon::EObjType::Segment;
                    d.points = {{x, y}, {x + 5, y + 3}};
                } else {
                    d.eType = Draxon::EObjType::Circle;
                    d.points = {{x, y}};
                    d.dRadius = 2;
                }
                pHostDoc->AddObject(d);
            }
            const QString sPath = project.GetProjectFile().GetSheetFilePath(*pSheet);
            pHostDoc->SaveAs(sPath);
            pHostDoc->Close();
            pSheet->SetFilePath(sPath);
            pSheet->SetEdited(true);
        }
        project.GetProjectFile().SetPath(dir.filePath("Стенд.vxp"));
    }
    ~CSheetProject() { project.GetProjectFile().Clear(); }

    QByteArray Model()
    {
        omemstream out;
        project.Save(out);
        return out.bytes();
    }
    void MarkSheets(bool bChanged)
    {
        for (const auto& p : pDoc->Sheets())
            p->SetEdited(bChanged);
    }
};

CSheetProject& sheetProject()
{
    static CSheetProject project;
    return project;
}

// A full save that reads every sheet's document from the working folder.
void BM_SaveProjectFileAllSheetsChanged(benchmark::State& state)
{
    CSheetProject& p = sheetProject();
    for (auto _ : state) {
        p.MarkSheets(true);
        if (!p.project.GetProjectFile().Write(p.Model(), false))
            state.SkipWithError("save failed");
    }
    const qint64 nBytes = QFileInfo(p.dir.filePath("Стенд.vxp")).size();
    state.counters["bytes"] = double(nBytes);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * nBytes);
}

// An interim save with unchanged sheets: records come from the working copy.
void BM_SaveProjectFileInterim(benchmark::State& state)
{
    CSheetProject& p = sheetProject();
    p.MarkSheets(true);
    p.project.GetProjectFile().Write(p.Model(), false);
    p.MarkSheets(false);
    for (auto _ : state)
        if (!p.project.GetProjectFile().Write(p.Model(), true))
            state.SkipWithError("save failed");
    state.SetBytesProcessed(std::int64_t(state.iterations()) *
                            QFileInfo(p.project.GetProjectFile().GetWorkingCopyPath()).size());
}

// Opening: the file is copied to its working copy and the model block read; then every sheet
// is extracted into the working folder.
void BM_OpenProjectFileAndExtractSheets(benchmark::State& state)
{
    CSheetProject& p = sheetProject();
    p.MarkSheets(true);
    p.project.GetProjectFile().Write(p.Model(), false);
    const QString sPath = p.dir.filePath("Стенд.vxp");
    for (auto _ : state) {
        CProject opened;
        CProjectFile& file = opened.GetProjectFile();
        file.SetPath(sPath);
        QByteArray model;
        if (file.Read(model, false) != CProjectFile::kReadOk)
            state.SkipWithError("open failed");
        for (const auto& pSheet : p.pDoc->Sheets()) {
            QString sSheetPath;
            if (!file.ExtractSheet(*pSheet, sSheetPath))
                state.SkipWithError("extract failed");
        }
        state.PauseTiming();
        file.Clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * QFileInfo(sPath).size());
}

// The same bytes copied by cp, the yardstick of the file operations above.
void BM_CopyProjectFileWithCp(benchmark::State& state)
{
    CSheetProject& p = sheetProject();
    p.MarkSheets(true);
    p.project.GetProjectFile().Write(p.Model(), false);
    const QString sPath = p.dir.filePath("Стенд.vxp");
    for (auto _ : state)
        if (QProcess::execute("cp", {sPath, p.dir.filePath("copy.vxp")}) != 0)
            state.SkipWithError("cp failed");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * QFileInfo(sPath).size());
}

} // namespace

BENCHMARK(BM_SaveProjectFileAllSheetsChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProjectFileInterim)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProjectFileAndExtractSheets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyProjectFileWithCp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveModelStream)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadModelStream)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddSheetReusingAnId)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstructProject)->Unit(benchmark::kMicrosecond);
