// Numbering new cables through the cable container's number index, beside the same search over a
// plain std::set of the numbers.

#include "main/project/project.h"

#include <benchmark/benchmark.h>

#include <set>

namespace {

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

} // namespace
