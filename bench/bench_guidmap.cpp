// Resolving older record numbers through the holder's GUID map, beside a plain std::map of the
// same pairs.

#include "main/compdb/ugodbsave.h"

#include <benchmark/benchmark.h>

#include <map>
#include <utility>

namespace {

constexpr int kEntries = 100000;

void BM_GuidMapLookup(benchmark::State& state)
{
    CUGODBSave holder;
    for (int i = 1; i <= kEntries; ++i)
        holder.AddGuidMapEntry(QStringLiteral("UGO"), i, QUuid::createUuid());
    const QString sTable = QStringLiteral("UGO");
    for (auto _ : state)
        for (int i = 1; i <= kEntries; ++i)
            benchmark::DoNotOptimize(holder.GetGUIDByID(sTable, i, 0));
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_GuidMapLookup)->Unit(benchmark::kMillisecond);

void BM_PlainMapLookup(benchmark::State& state)
{
    std::map<std::pair<QString, int>, QUuid> map;
    for (int i = 1; i <= kEntries; ++i)
        map.emplace(std::pair{QStringLiteral("UGO"), i}, QUuid::createUuid());
    const QString sTable = QStringLiteral("UGO");
    for (auto _ : state)
        for (int i = 1; i <= kEntries; ++i)
            benchmark::DoNotOptimize(map.find({sTable.toUpper(), i})->second);
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_PlainMapLookup)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
