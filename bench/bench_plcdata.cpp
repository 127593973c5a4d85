// The PLC data model against plain containers: look-ups in an address space of a million
// addresses next to a QHash and a QStringList of the same texts, and adding distinct errors to
// the collector next to appending them to a std::vector.
#include "plc/data/collectorerror.h"
#include "plc/data/zevdatalinadr.h"

#include <benchmark/benchmark.h>

#include <QHash>
#include <QStringList>

#include <vector>

namespace {

// 000000 to 999999: two decimal groups of width 3 filled with "0".
const QStringList kMillion = {QStringLiteral("#D301|0-999#D301|0-999")};
constexpr int kErrors = 50000;

const CzevDataLinAdr& million()
{
    static const CzevDataLinAdr space(kMillion);
    return space;
}

void BM_AddressSpaceInit(benchmark::State& state)
{
    for (auto _ : state) {
        CzevDataLinAdr space(kMillion);
        benchmark::DoNotOptimize(space.GetAllNumber());
    }
    state.SetItemsProcessed(state.iterations() * million().GetAllNumber());
}

void BM_AddressSpaceLookups(benchmark::State& state)
{
    const CzevDataLinAdr& space = million();
    const QStringList& texts = space.m_arrAddr;
    for (auto _ : state) {
        long long nSum = 0;
        for (const QString& sText : texts)
            nSum += space.GetNumberForAdress(sText);
        for (int n = 0; n < space.GetAllNumber(); ++n)
            nSum += space.GetAdressForNumber(n).size();
        benchmark::DoNotOptimize(nSum);
    }
    state.SetItemsProcessed(state.iterations() * 2 * texts.size());
}

void BM_PlainLookups(benchmark::State& state)
{
    const QStringList texts = million().m_arrAddr;
    QHash<QString, int> numbers;
    numbers.reserve(texts.size());
    for (int n = 0; n < texts.size(); ++n)
        numbers.insert(texts[n], n);
    for (auto _ : state) {
        long long nSum = 0;
        for (const QString& sText : texts)
            nSum += numbers.value(sText, -1);
        for (int n = 0; n < texts.size(); ++n)
            nSum += texts.value(n).size();
        benchmark::DoNotOptimize(nSum);
    }
    state.SetItemsProcessed(state.iterations() * 2 * texts.size());
}

QStringList messages()
{
    QStringList texts;
    texts.reserve(kErrors);
    for (int i = 0; i < kErrors; ++i)
        texts << QStringLiteral("Не задан адрес начала у физического модуля M%1").arg(i);
    return texts;
}

void BM_CollectorAddError(benchmark::State& state)
{
    const QStringList texts = messages();
    CNavigationError navigation;
    navigation.m_sNode = QStringLiteral("U1");
    for (auto _ : state) {
        CCollectorError errors;
        for (const QString& sText : texts)
            errors.AddError(GROUP_MODEL, LEVEL_CRITICAL, sText, navigation);
        benchmark::DoNotOptimize(errors.GetListError().size());
    }
    state.SetItemsProcessed(state.iterations() * kErrors);
}

void BM_VectorAppend(benchmark::State& state)
{
    const QStringList texts = messages();
    CNavigationError navigation;
    navigation.m_sNode = QStringLiteral("U1");
    for (auto _ : state) {
        std::vector<CElementERROR> errors;
        for (const QString& sText : texts) {
            CElementERROR& error = errors.emplace_back();
            error.m_nGroup = GROUP_MODEL;
            error.m_nLevel = LEVEL_CRITICAL;
            error.m_sMessage = sText;
            error.m_navigation = navigation;
        }
        benchmark::DoNotOptimize(errors.size());
    }
    state.SetItemsProcessed(state.iterations() * kErrors);
}

} // namespace

BENCHMARK(BM_AddressSpaceInit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddressSpaceLookups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLookups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectorAddError)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VectorAppend)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
