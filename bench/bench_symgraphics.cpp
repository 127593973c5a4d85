// Writing and reading symbol-graphics streams (10,000 parsers of 60 mixed primitives) beside
// the memory streams moving the same bytes value by value.
#include "main/entry/streams/streamvalues.h"
#include "main/symgraphics/colorfillobject.h"
#include "main/symgraphics/objectparser.h"
#include "main/symgraphics/polylineobject.h"
#include "main/symgraphics/textobject.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kParsers = 10000;
constexpr int kPrimitives = 60;
const std::uint32_t kKinds[] = {1, 2, 3, 4, 5, 7, 31, 32, 35, 36, 41, 42};

std::unique_ptr<COneTypeObject> Primitive(std::uint32_t nKind, int i)
{
    auto p = CreateGraphicObject(nullptr, nKind);
    for (CDPoint& pt : p->m_points)
        pt = CDPoint(i, i * 0.5);
    for (double& d : p->m_values)
        d = i * 0.25;
    if (nKind == GO_POLYLINE || nKind == GO_HATCH)
        p->m_points = {CDPoint(0, 0), CDPoint(i, 0), CDPoint(i, i), CDPoint(0, i)};
    if (nKind == GO_TEXT)
        static_cast<CTextObject&>(*p).m_lines = {{{"-K" + QString::number(i), "Обозначение", 0}}};
    if (nKind == GO_COLORFILL) {
        auto c = CreateContourObject(CT_CIRCLE);
        c->m_values[0] = i;
        static_cast<CColorFillObject&>(*p).m_contours.push_back(std::move(c));
    }
    return p;
}

const CObjectParser& Sample()
{
    static const CObjectParser parser = [] {
        CObjectParser p;
        for (int i = 0; i < kPrimitives; ++i)
            p.AddObject(Primitive(kKinds[i % std::size(kKinds)], i));
        return p;
    }();
    return parser;
}

QByteArray SampleBytes()
{
    omemstream out;
    Sample().Save(out);
    return out.bytes();
}

void BM_ParserWrite(benchmark::State& state)
{
    const CObjectParser& parser = Sample();
    for (auto _ : state) {
        omemstream out;
        for (int i = 0; i < kParsers; ++i)
            parser.Save(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * SampleBytes().size() * kParsers);
}

void BM_ParserRead(benchmark::State& state)
{
    const QByteArray one = SampleBytes();
    const QByteArray all = one.repeated(kParsers);
    for (auto _ : state) {
        imemstream in(all);
        for (int i = 0; i < kParsers; ++i) {
            CObjectParser parser;
            if (!ReadGraphicObject(parser, in))
                state.SkipWithError("read failed");
            benchmark::DoNotOptimize(parser.Objects().data());
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * all.size());
}

// The same bytes as 8-byte values through the memory streams.
void BM_StreamWrite(benchmark::State& state)
{
    const std::size_t nValues = std::size_t(SampleBytes().size()) * kParsers / 8;
    for (auto _ : state) {
        omemstream out;
        for (std::size_t i = 0; i < nValues; ++i)
            WriteValue(out, double(i));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(nValues * 8));
}

void BM_StreamRead(benchmark::State& state)
{
    const QByteArray all = SampleBytes().repeated(kParsers);
    const std::size_t nValues = std::size_t(all.size()) / 8;
    for (auto _ : state) {
        imemstream in(all);
        double d = 0, sum = 0;
        for (std::size_t i = 0; i < nValues; ++i) {
            ReadValue(in, d);
            sum += d;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(nValues * 8));
}

} // namespace

BENCHMARK(BM_ParserWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParserRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreamWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreamRead)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
