// Writing and reading a large exchange model through the archive, against a memcpy of its bytes.
#include "libs/dataexch/exchdatamanager.h"
#include "libs/dataexch/exchdatamodel.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

using namespace VX_DataExch;

// Ten enclosures of ten surfaces with fifty components each: 5000 components.
CExchDataModel largeModel()
{
    CExchDataModel model;
    for (int b = 0; b < 10; ++b) {
        CExchDataBox& box = model.lstBoxes.Add();
        box.Title = QStringLiteral("Шкаф %1").arg(b);
        for (int s = 0; s < 10; ++s) {
            CExchDataBox& surface = box.lstBoxes.Add();
            surface.Title = QStringLiteral("Панель %1").arg(s);
            for (int c = 0; c < 50; ++c) {
                CExchDataComponent& component = surface.lstComponents.Add();
                component.sMark = QStringLiteral("K%1").arg(c);
                component.sName = QStringLiteral("Реле промежуточное РП-21 ГОСТ 12434-83");
                component.sIndication = QStringLiteral("ТУ 16-523.474-78");
                component.dLength = c;
            }
        }
    }
    return model;
}

void BM_ModelToBytes(benchmark::State& state)
{
    CExchDataModel model = largeModel();
    QByteArray bytes;
    for (auto _ : state) {
        CExchDataManager::ToBytes(model, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
}

void BM_ModelFromBytes(benchmark::State& state)
{
    CExchDataModel model = largeModel();
    QByteArray bytes;
    CExchDataManager::ToBytes(model, bytes);
    for (auto _ : state) {
        CExchDataModel loaded;
        benchmark::DoNotOptimize(CExchDataManager::FromBytes(loaded, bytes));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
}

void BM_MemcpyOfModelBytes(benchmark::State& state)
{
    CExchDataModel model = largeModel();
    QByteArray bytes;
    CExchDataManager::ToBytes(model, bytes);
    std::vector<char> copy(std::size_t(bytes.size()));
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.constData(), copy.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
}

} // namespace

BENCHMARK(BM_ModelToBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyOfModelBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
