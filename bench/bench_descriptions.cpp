// Loading 1,000 cached symbol descriptions from the model stream, beside plain reads of the same
// values from the same bytes; without graphics, and with twelve segments each.

#include "main/entry/streams/streamvalues.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/symgraphics/primitives.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr std::uint32_t kDescriptions = 1000;
constexpr int kClamps = 6;

// Descriptions of six clamps and the given number of segments each.
QByteArray CacheStream(std::int64_t nSegments)
{
    CUE3DContainer cache;
    for (std::uint32_t i = 0; i < kDescriptions; ++i) {
        CUGOE3Description d;
        d.SetGUID(QUuid(i + 1, 0x1234, 0x4567, 0x89, 0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67));
        d.SetName(QStringLiteral("Контакт %1").arg(i));
        for (int k = 0; k < kClamps; ++k)
            d.AddClampPoint(k * 5.0, 0, std::uint32_t(k + 1));
        d.AddMechanicalPoint(2.5, 5, 1);
        for (int k = 0; k < nSegments; ++k) {
            auto pSegment = std::make_unique<CLineSegObject>();
            pSegment->m_points = {CDPoint(k, 0), CDPoint(k, 10)};
            d.m_Graphics.AddObject(std::move(pSegment));
        }
        cache.Add(d);
    }
    omemstream out;
    cache.Save(out);
    return out.bytes();
}

void BM_LoadDescriptions(benchmark::State& state)
{
    const QByteArray bytes = CacheStream(state.range(0));
    for (auto _ : state) {
        imemstream in(bytes);
        CProjectLoadStruct ls(in, 313, nullptr);
        auto pCache = std::make_unique<CUE3DContainer>();
        if (!pCache->Load(ls) || !in.eof() || pCache->GetCount() != kDescriptions)
            state.SkipWithError("stream not read to its end");
        benchmark::DoNotOptimize(pCache->Find(QUuid()));
        state.PauseTiming(); // the cache's destruction is not loading
        pCache.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
}

// The same values read field by field into locals: what any reader of the bytes pays.
void BM_ReadDescriptionBytesPlain(benchmark::State& state)
{
    const QByteArray bytes = CacheStream(state.range(0));
    for (auto _ : state) {
        imemstream in(bytes);
        std::uint32_t nCount = 0, nVersion = 0, nPoints = 0, nId = 0, nItems = 0, nType = 0;
        QString sName;
        QUuid guid;
        double d = 0;
        bool b = false;
        std::int32_t nStyle = 0;
        std::uint8_t nFlag = 0;
        ReadValue(in, nCount);
        for (std::uint32_t i = 0; i < nCount; ++i) {
            ReadString(in, sName);
            ReadValue(in, nVersion);
            ReadValue(in, guid);
            for (int nList = 0; nList < 2; ++nList) {
                ReadValue(in, nPoints);
                for (std::uint32_t k = 0; k < nPoints; ++k) {
                    ReadValue(in, d);
                    ReadValue(in, d);
                    ReadValue(in, nId);
                }
            }
            for (int k = 0; k < 16; ++k)
                ReadValue(in, b);
            ReadValue(in, d);
            ReadValue(in, d);
            ReadValue(in, b);
            ReadValue(in, nVersion);
            ReadValue(in, nItems);
            for (std::uint32_t k = 0; k < nItems; ++k) {
                ReadValue(in, nType);
                ReadValue(in, nFlag);
                ReadValue(in, nId);
                ReadValue(in, nStyle);
                ReadValue(in, nId);
                ReadValue(in, nFlag);
                ReadValue(in, nPoints);
                for (std::uint32_t n = 0; n < 2 * nPoints; ++n)
                    ReadValue(in, d);
                ReadValue(in, nPoints);
            }
            for (int nList = 0; nList < 4; ++nList)
                ReadValue(in, nItems);
            benchmark::DoNotOptimize(sName.constData());
            benchmark::DoNotOptimize(guid);
        }
        if (!in.eof() || in.fail())
            state.SkipWithError("stream not read to its end");
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
}

} // namespace

BENCHMARK(BM_LoadDescriptions)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDescriptionBytesPlain)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);
