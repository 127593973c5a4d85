// Sorting reference designations beside plain texts; numbering new cables through the cable
// container's number index, beside the same search over a plain std::set of the numbers.

#include "main/items/bco.h"
#include "main/project/project.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include <algorithm>
#include <set>
#include <vector>

namespace {

constexpr int kDesignations = 100000;

// Designations as a large project has them: a few devices, letter codes and numbers.
std::vector<CBCO> MakeDesignations()
{
    QRandomGenerator random(7);
    const char* const letters[] = {"K", "KM", "QF", "SA", "HL", "XT", "Б", "А"};
    std::vector<CBCO> list(kDesignations);
    for (CBCO& bco : list) {
        bco.SetField(0, {QStringLiteral("A%1").arg(random.bounded(20)), true, 0});
        bco.SetCodes(QString::fromUtf8(letters[random.bounded(8)]) +
                         QString::number(random.bounded(1000)),
                     QString());
    }
    return list;
}

void BM_SortDesignations(benchmark::State& state)
{
    const std::vector<CBCO> source = MakeDesignations();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<CBCO> list = source;
        state.ResumeTiming();
        std::sort(list.begin(), list.end(),
                  [](const CBCO& a, const CBCO& b) { return a.IsLess(b); });
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * kDesignations);
}
BENCHMARK(BM_SortDesignations)->Unit(benchmark::kMillisecond);

// Lists of apparatus sort their members in place: pointers to the designations.
void BM_SortDesignationPointers(benchmark::State& state)
{
    const std::vector<CBCO> source = MakeDesignations();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<const CBCO*> list;
        for (const CBCO& bco : source)
            list.push_back(&bco);
        state.ResumeTiming();
        std::sort(list.begin(), list.end(),
                  [](const CBCO* a, const CBCO* b) { return a->IsLess(*b); });
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * kDesignations);
}
BENCHMARK(BM_SortDesignationPointers)->Unit(benchmark::kMillisecond);

void BM_SortPlainTexts(benchmark::State& state)
{
    std::vector<QString> source;
    for (const CBCO& bco : MakeDesignations())
        source.push_back(bco.GetFullText());
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<QString> list = source;
        state.ResumeTiming();
        std::sort(list.begin(), list.end());
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * kDesignations);
}
BENCHMARK(BM_SortPlainTexts)->Unit(benchmark::kMillisecond);

constexpr int kCables = 10000;

void BM_CableNumbers(benchmark::State& state)
{
    for (auto _ : state) {
        CProject project;
        project.GetSettings().m_values.SetStringValue(21, QStringLiteral("W"));
        CCableDescription type;
        type.SetGUID(QUuid::createUuid());
        type.GetContent().m_Cores.resize(2);
        CCableDescription* pType = project.GetCDContainer().Add(type);
        for (int i = 0; i < kCables; ++i)
            benchmark::DoNotOptimize(project.GetCableContainer().CreateItem(pType));
    }
    state.SetItemsProcessed(state.iterations() * kCables);
}
BENCHMARK(BM_CableNumbers)->Unit(benchmark::kMillisecond);

void BM_PlainSetNumbers(benchmark::State& state)
{
    for (auto _ : state) {
        std::set<QString> numbers;
        for (int i = 0; i < kCables; ++i)
            for (int n = 1;; ++n) {
                const QString strNumber = QString::asprintf("%d", n).prepend(QStringLiteral("W"));
                if (!numbers.contains(strNumber)) {
                    numbers.insert(strNumber);
                    break;
                }
            }
        benchmark::DoNotOptimize(numbers.size());
    }
    state.SetItemsProcessed(state.iterations() * kCables);
}
BENCHMARK(BM_PlainSetNumbers)->Unit(benchmark::kMillisecond);

// The same plain set, searched from the last number handed out.
void BM_PlainSetNextFree(benchmark::State& state)
{
    for (auto _ : state) {
        std::set<QString> numbers;
        int nNext = 1;
        for (int i = 0; i < kCables; ++i)
            for (int n = nNext;; ++n) {
                const QString strNumber = QString::asprintf("%d", n).prepend(QStringLiteral("W"));
                if (!numbers.contains(strNumber)) {
                    numbers.insert(strNumber);
                    nNext = n;
                    break;
                }
            }
        benchmark::DoNotOptimize(numbers.size());
    }
    state.SetItemsProcessed(state.iterations() * kCables);
}
BENCHMARK(BM_PlainSetNextFree)->Unit(benchmark::kMillisecond);

} // namespace
