// Throughput of the model streams and the PLC archive against a plain memcpy of the same bytes.
#include "libs/base/vg2archive.h"
#include "main/entry/streams/bytearraystream.h"
#include "main/entry/streams/streamvalues.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr std::size_t kBytes = 100u << 20;
// One mixed record: 4 + 8 + 2 + 1 + 4 = 19 bytes.
constexpr std::size_t kRecord = 19;
constexpr std::size_t kRecords = kBytes / kRecord;

void writeRecords(omemstream& out)
{
    for (std::size_t i = 0; i < kRecords; ++i) {
        WriteValue(out, std::uint32_t(i));
        WriteValue(out, double(i) * 0.5);
        WriteValue(out, std::int16_t(i));
        WriteValue(out, bool(i & 1));
        WriteValue(out, std::int32_t(-int(i)));
    }
}

void BM_memcpy(benchmark::State& state)
{
    std::vector<char> src(kBytes, 'x'), dst(kBytes);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), kBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kBytes);
}

// The stream writes into fresh memory; so does this one, to count the same page faults.
void BM_memcpy_fresh(benchmark::State& state)
{
    std::vector<char> src(kBytes, 'x');
    for (auto _ : state) {
        std::unique_ptr<char[]> dst(new char[kBytes]);
        std::memcpy(dst.get(), src.data(), kBytes);
        benchmark::DoNotOptimize(dst.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kBytes);
}

void BM_omemstream_write(benchmark::State& state)
{
    for (auto _ : state) {
        omemstream out;
        writeRecords(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kRecords * kRecord);
}

void BM_imemstream_read(benchmark::State& state)
{
    omemstream out;
    writeRecords(out);
    const QByteArray bytes = out.bytes();
    for (auto _ : state) {
        imemstream in(bytes);
        std::uint32_t a = 0;
        double b = 0;
        std::int16_t c = 0;
        bool d = false;
        std::int32_t e = 0;
        for (std::size_t i = 0; i < kRecords; ++i) {
            ReadValue(in, a);
            ReadValue(in, b);
            ReadValue(in, c);
            ReadValue(in, d);
            ReadValue(in, e);
        }
        benchmark::DoNotOptimize(a + b + c + d + e);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kRecords * kRecord);
}

// The same record through the archive: uint16 takes the place of int16, which it lacks.
// Writes the records as a whole archive into the array, which keeps its capacity.
void writeArchive(QByteArray& bytes)
{
    CByteArrayStream stream;
    stream.Open(bytes, false);
    Cvg2Archive ar;
    std::uint32_t nVersion = 10;
    ar.Open(&stream, &nVersion);
    for (std::size_t i = 0; i < kRecords; ++i) {
        std::uint32_t a = std::uint32_t(i);
        double b = double(i) * 0.5;
        std::uint16_t c = std::uint16_t(i); // the archive has no int16
        bool d = i & 1;
        std::int32_t e = -std::int32_t(i);
        ar.Serialize(a);
        ar.Serialize(b);
        ar.Serialize(c);
        ar.Serialize(d);
        ar.Serialize(e);
    }
    ar.Close();
}

void BM_archive_write(benchmark::State& state)
{
    // Grown once before timing, as memcpy writes into a buffer it already has.
    QByteArray bytes;
    writeArchive(bytes);
    for (auto _ : state) {
        writeArchive(bytes);
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kRecords * kRecord);
}

void BM_archive_read(benchmark::State& state)
{
    QByteArray bytes;
    writeArchive(bytes);
    for (auto _ : state) {
        CByteArrayStream stream;
        stream.Open(bytes, true);
        Cvg2Archive ar;
        std::uint32_t nVersion = 0;
        ar.Open(&stream, &nVersion);
        std::uint32_t a = 0;
        double b = 0;
        std::uint16_t c = 0;
        bool d = false;
        std::int32_t e = 0;
        for (std::size_t i = 0; i < kRecords; ++i) {
            ar.Serialize(a);
            ar.Serialize(b);
            ar.Serialize(c);
            ar.Serialize(d);
            ar.Serialize(e);
        }
        benchmark::DoNotOptimize(a + b + c + d + e);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kRecords * kRecord);
}

} // namespace

BENCHMARK(BM_memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_memcpy_fresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_omemstream_write)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_imemstream_read)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_archive_write)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_archive_read)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
