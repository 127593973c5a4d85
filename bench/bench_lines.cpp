// Connection lines at project scale: 100,000 connection points on 200 sheets found by position
// through the point index, beside a plain multimap of the same keys; 300,000 simple lines saved
// and loaded, beside writing and reading the same bytes through the memory streams (in 4-byte
// pieces, and field by field as the records lay them out).

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"
#include "main/entry/streams/streamvalues.h"
#include "main/lines/lcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pucontainer.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

namespace {

constexpr std::uint32_t kSheets = 200;
constexpr std::uint32_t kPoints = 100000;
constexpr std::uint32_t kLines = 300000;

// A 2-decimal grid position per index, the same on every sheet.
CDPoint GridPoint(std::uint32_t i)
{
    const std::uint32_t n = i / kSheets;
    return CDPoint(double(n % 40) * 5.25, double(n / 40) * 2.5);
}

struct CModel
{
    CModel()
    {
        CDocumentBase* pDocument = project.GetDocuments().CreateDocument(0);
        for (std::uint32_t s = 0; s < kSheets; ++s)
            sheets.push_back(dynamic_cast<CGraphSheet*>(
                pDocument->AddSheet(QStringLiteral("Лист %1").arg(s + 1))));
        pPU = project.GetPUContainer().AddPU();
    }

    void AddPoints()
    {
        CPContainer& points = project.GetPContainer();
        for (std::uint32_t i = 0; i < kPoints; ++i) {
            auto pGraphic = std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, i + 1,
                                                            sheets[i % kSheets]);
            pGraphic->SetPosition(GridPoint(i));
            points.ReindexConnection(points.CreatePoint(std::move(pGraphic)));
        }
    }

    void AddLines()
    {
        CLContainer& lines = project.GetLContainer();
        for (std::uint32_t i = 0; i < kLines; ++i) {
            const CDPoint start = GridPoint(i % kPoints);
            auto pLine =
                std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, i + 1, sheets[i % kSheets],
                                              start, start + CDPoint(5, 0), &lines);
            pLine->AddWire()->MarkPUChange(pPU, false);
            lines.AddLine(std::move(pLine));
        }
    }

    CProject project;
    std::vector<CGraphSheet*> sheets;
    CPU* pPU = nullptr;
};

void BM_FindAtPoint(benchmark::State& state)
{
    CModel model;
    model.AddPoints();
    CPContainer& points = model.project.GetPContainer();
    std::uint32_t i = 0;
    for (auto _ : state) {
        CDPoint at = GridPoint(i);
        CPointQuery query;
        InitPointQuery(query, model.sheets[i % kSheets], &at, false, nullptr, false, false, false,
                       false, false);
        benchmark::DoNotOptimize(points.FindAtPoint(query));
        benchmark::DoNotOptimize(query.pFoundPoint);
        i = (i + 1) % kPoints;
    }
}
BENCHMARK(BM_FindAtPoint);

// The same lookup in a plain multimap of the same keys: the sheet compared per entry.
void BM_MultimapAtPoint(benchmark::State& state)
{
    std::multimap<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> index;
    for (std::uint32_t i = 0; i < kPoints; ++i)
        index.emplace(CPContainer::KeyOf(GridPoint(i)), std::make_pair(i % kSheets, i + 1));
    std::uint32_t i = 0;
    for (auto _ : state) {
        const std::uint32_t nSheet = i % kSheets;
        auto [it, last] = index.equal_range(CPContainer::KeyOf(GridPoint(i)));
        for (; it != last && it->second.first != nSheet; ++it) {
        }
        benchmark::DoNotOptimize(it);
        i = (i + 1) % kPoints;
    }
}
BENCHMARK(BM_MultimapAtPoint);

QByteArray SavedLines(CModel& model)
{
    omemstream out;
    model.project.GetLContainer().Save(out);
    return out.bytes();
}

void BM_SaveLines(benchmark::State& state)
{
    CModel model;
    model.AddLines();
    for (auto _ : state) {
        omemstream out;
        model.project.GetLContainer().Save(out);
        benchmark::DoNotOptimize(out.bytes().size());
    }
    state.SetBytesProcessed(state.iterations() * SavedLines(model).size());
}
BENCHMARK(BM_SaveLines)->Unit(benchmark::kMillisecond);

// The same bytes written through the stream in pieces of the records' field sizes.
void BM_WriteSameBytes(benchmark::State& state)
{
    CModel model;
    model.AddLines();
    const QByteArray bytes = SavedLines(model);
    for (auto _ : state) {
        omemstream out;
        for (qsizetype n = 0; n < bytes.size(); n += 4)
            out.write(bytes.constData() + n, std::size_t(std::min<qsizetype>(4, bytes.size() - n)));
        benchmark::DoNotOptimize(out.bytes().size());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMillisecond);

void BM_LoadLines(benchmark::State& state)
{
    CModel model;
    model.AddLines();
    const QByteArray bytes = SavedLines(model);
    for (auto _ : state) {
        auto pLines = std::make_unique<CLContainer>();
        pLines->SetOwner(&model.project);
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &model.project);
        pLines->Load(ls);
        benchmark::DoNotOptimize(pLines->GetCount());
        state.PauseTiming();
        pLines.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_LoadLines)->Unit(benchmark::kMillisecond);

void BM_ReadSameBytes(benchmark::State& state)
{
    CModel model;
    model.AddLines();
    const QByteArray bytes = SavedLines(model);
    for (auto _ : state) {
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        std::uint32_t nValue = 0;
        std::uint64_t nSum = 0;
        while (in.remaining() >= 4) {
            in.read(reinterpret_cast<char*>(&nValue), 4);
            nSum += nValue;
        }
        benchmark::DoNotOptimize(nSum);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadSameBytes)->Unit(benchmark::kMillisecond);

// The same bytes read field by field as a simple line record of the current version lays them
// out (a line without a host style), into plain values: no objects, no texts built.
struct CFieldReader
{
    imemstream& in;
    std::uint64_t nSum = 0;

    template <typename T>
    void Value()
    {
        T value{};
        ReadValue(in, value);
        nSum += std::uint64_t(value);
    }
    void Point()
    {
        Value<double>();
        Value<double>();
    }
    void Text() { nSum += std::uint64_t(in.readUntil('\0').size()); }
    void TextField()
    {
        Text();
        Value<bool>();
        Value<bool>();
        Text(); // font: name, bold, italic, underline, step, height, narrowing, colour, defaults
        Value<bool>();
        Value<bool>();
        Value<bool>();
        Value<double>();
        Value<double>();
        Value<double>();
        Value<std::int32_t>();
        Value<bool>();
        Point(); // position, moved, rotation handle, direction, angle
        Value<bool>();
        Value<bool>();
        Point();
        Value<double>();
    }
    void SimpleLine()
    {
        Value<std::uint32_t>(); // kind
        Value<std::uint32_t>(); // id, sheet, angle, insertion point
        Value<std::uint32_t>();
        Value<double>();
        Point();
        Point(); // start, end
        Point();
        TextField();
        std::uint32_t nWires = 0;
        ReadValue(in, nWires);
        for (std::uint32_t i = 0; i < nWires; ++i) {
            Value<std::uint32_t>();
            Value<std::uint32_t>();
            Value<bool>();
        }
        Value<std::int32_t>(); // style, host style flag
        Value<bool>();
        Value<std::uint8_t>(); // marking mode, drawn ends
        Point();
        Point();
        TextField();
        Value<std::int32_t>();
        TextField();
        Value<std::int32_t>();
        Value<std::int32_t>(); // group text angle, five angles
        for (int i = 0; i < 5; ++i)
            Value<double>();
        for (int i = 0; i < 4; ++i)
            Text();
        Value<std::int32_t>();
        Value<std::int32_t>();
        Text();
        Text();
        Value<std::uint32_t>(); // cable, trace surface, marking instead of group
        Value<std::uint32_t>();
        Value<std::int32_t>();
    }
};

void BM_ReadSameFields(benchmark::State& state)
{
    CModel model;
    model.AddLines();
    const QByteArray bytes = SavedLines(model);
    for (auto _ : state) {
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CFieldReader reader{in};
        std::uint32_t nCount = 0;
        ReadValue(in, nCount);
        for (std::uint32_t i = 0; i < nCount; ++i)
            reader.SimpleLine();
        if (!in.eof() || in.fail())
            state.SkipWithError("the field reads do not match the records");
        benchmark::DoNotOptimize(reader.nSum);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadSameFields)->Unit(benchmark::kMillisecond);

} // namespace
