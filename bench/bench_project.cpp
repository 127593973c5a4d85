// Save and load of the model stream of a project with 200 documents.

#include "main/entry/streams/streamvalues.h"
#include "main/project/project.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kDocuments = 200;

void fillProject(CProject& project)
{
    project.SetDesignation("АБВГ.123456.001");
    const int kinds[] = {0, 1, 2, 3, 4, 5, 12, 14};
    CDocContainer& docs = project.GetDocuments();
    for (int i = 0; i < kDocuments; ++i) {
        CDocumentBase* pDoc = docs.CreateDocument(kinds[i % 8]);
        for (int nText = 1; nText <= CDocumentBase::kTextCount; ++nText)
            pDoc->SetText(nText, QStringLiteral("Текст %1 документа %2").arg(nText).arg(i));
    }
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

} // namespace

BENCHMARK(BM_SaveModelStream)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadModelStream)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstructProject)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
