// Clamps at project scale: 2,000 strips with 50 clamps each (100,000 clamps, two per node),
// their section saved and loaded, and clamps looked up by id, strip, node and group, each next
// to the same work done by a plain std::unordered_map or plain file I/O.

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdio>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

constexpr std::uint32_t kStrips = 2000;
constexpr std::uint32_t kPerStrip = 50;
constexpr std::uint32_t kClamps = kStrips * kPerStrip;
constexpr std::uint32_t kGroupSize = 2;

// Clamps 2k and 2k+1 of a strip carry one node and share its group.
struct CModel
{
    CModel()
    {
        CTerminalContainer& strips = project.GetTerminalContainer();
        CClampContainer& clamps = project.GetClampContainer();
        for (std::uint32_t s = 0; s < kStrips; ++s) {
            CTerminal* pStrip = strips.Add(std::make_unique<CTerminal>(
                &strips, s + 1, nullptr, false, QStringLiteral("XT%1").arg(s + 1)));
            for (std::uint32_t k = 0; k < kPerStrip; ++k) {
                if (k % kGroupSize == 0)
                    nodes.push_back(project.GetPUContainer().AddPU());
                const std::uint32_t nID = s * kPerStrip + k + 1;
                CClamp* pClamp = clamps.Append(CClamp(&clamps, nID));
                pClamp->SetNumber(std::int32_t(k + 1));
                pClamp->SetName(QString::number(k + 1));
                pClamp->SetGroup(std::uint32_t(nodes.size()));
                pClamp->SetTerminal(pStrip);
                pClamp->SetPU(nodes.back());
                // The same answers kept in plain maps, for comparison.
                byID[nID] = pClamp;
                byStrip[s + 1].push_back(pClamp);
                byNode[nodes.back()->GetID()].push_back(pClamp);
                byGroup[(std::uint64_t(s + 1) << 32) | pClamp->GetGroup()].push_back(pClamp);
            }
        }
    }

    QByteArray Save()
    {
        omemstream out;
        project.GetClampContainer().Save(out);
        return out.bytes();
    }

    CProject project;
    std::vector<CPU*> nodes;
    std::unordered_map<std::uint32_t, CClamp*> byID;
    std::unordered_map<std::uint32_t, std::vector<CClamp*>> byStrip;
    std::unordered_map<std::uint32_t, std::vector<CClamp*>> byNode;
    std::unordered_map<std::uint64_t, std::vector<CClamp*>> byGroup;
};

CModel& Model()
{
    static CModel model;
    return model;
}

std::vector<std::uint32_t> RandomKeys(std::uint32_t nFirst, std::uint32_t nLast)
{
    std::mt19937 random(18);
    std::uniform_int_distribution<std::uint32_t> pick(nFirst, nLast);
    std::vector<std::uint32_t> keys(4096);
    for (std::uint32_t& n : keys)
        n = pick(random);
    return keys;
}

void BM_ClampByID(benchmark::State& state)
{
    const CClampContainer& clamps = Model().project.GetClampContainer();
    const auto keys = RandomKeys(1, kClamps);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(clamps.FindClamp(keys[i++ % keys.size()]));
}

void BM_ClampByIDPlainMap(benchmark::State& state)
{
    const auto& byID = Model().byID;
    const auto keys = RandomKeys(1, kClamps);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(byID.find(keys[i++ % keys.size()])->second);
}

void BM_ClampsOfStrip(benchmark::State& state)
{
    const CClampContainer& clamps = Model().project.GetClampContainer();
    const auto keys = RandomKeys(1, kStrips);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(clamps.GetClampsOfOwner(keys[i++ % keys.size()], false));
}

void BM_ClampsOfStripPlainMap(benchmark::State& state)
{
    const auto& byStrip = Model().byStrip;
    const auto keys = RandomKeys(1, kStrips);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            std::vector<CClamp*>(byStrip.find(keys[i++ % keys.size()])->second));
}

void BM_ClampsOfNode(benchmark::State& state)
{
    CModel& model = Model();
    const CClampContainer& clamps = model.project.GetClampContainer();
    const auto keys = RandomKeys(0, std::uint32_t(model.nodes.size() - 1));
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(clamps.GetClampsOfPU(model.nodes[keys[i++ % keys.size()]]));
}

void BM_ClampsOfNodePlainMap(benchmark::State& state)
{
    CModel& model = Model();
    const auto keys = RandomKeys(0, std::uint32_t(model.nodes.size() - 1));
    std::size_t i = 0;
    for (auto _ : state) {
        const CPU* pNode = model.nodes[keys[i++ % keys.size()]];
        benchmark::DoNotOptimize(std::vector<CClamp*>(model.byNode.find(pNode->GetID())->second));
    }
}

void BM_ClampsOfGroup(benchmark::State& state)
{
    CModel& model = Model();
    const CClampContainer& clamps = model.project.GetClampContainer();
    const auto keys = RandomKeys(1, kClamps);
    std::size_t i = 0;
    for (auto _ : state) {
        const CClamp* pClamp = model.byID.find(keys[i++ % keys.size()])->second;
        benchmark::DoNotOptimize(
            clamps.GetClampsOfOwnerInGroup(pClamp->GetGroup(), pClamp->GetTerminal()->GetID()));
    }
}

void BM_ClampsOfGroupPlainMap(benchmark::State& state)
{
    CModel& model = Model();
    const auto keys = RandomKeys(1, kClamps);
    std::size_t i = 0;
    for (auto _ : state) {
        const CClamp* pClamp = model.byID.find(keys[i++ % keys.size()])->second;
        const std::uint64_t nKey =
            (std::uint64_t(pClamp->GetTerminal()->GetID()) << 32) | pClamp->GetGroup();
        benchmark::DoNotOptimize(std::vector<CClamp*>(model.byGroup.find(nKey)->second));
    }
}

void BM_SaveClamps(benchmark::State& state)
{
    CModel& model = Model();
    for (auto _ : state)
        benchmark::DoNotOptimize(model.Save());
    state.SetItemsProcessed(state.iterations() * kClamps);
}

void BM_LoadClamps(benchmark::State& state)
{
    CModel& model = Model();
    const QByteArray bytes = model.Save();
    CClampContainer& clamps = model.project.GetClampContainer();
    for (auto _ : state) {
        state.PauseTiming();
        clamps.RemoveAll();
        state.ResumeTiming();
        imemstream in(bytes);
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &model.project);
        clamps.Load(ls);
    }
    state.SetItemsProcessed(state.iterations() * kClamps);
}

// The same bytes written to a file and read back with stdio.
void BM_SameBytesThroughAFile(benchmark::State& state)
{
    const QByteArray bytes = Model().Save();
    QTemporaryDir dir;
    const QByteArray path = dir.filePath("clamps.bin").toLocal8Bit();
    QByteArray back(bytes.size(), '\0');
    for (auto _ : state) {
        std::FILE* pOut = std::fopen(path.constData(), "wb");
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), pOut);
        std::fclose(pOut);
        std::FILE* pIn = std::fopen(path.constData(), "rb");
        benchmark::DoNotOptimize(std::fread(back.data(), 1, std::size_t(back.size()), pIn));
        std::fclose(pIn);
    }
    state.SetItemsProcessed(state.iterations() * kClamps);
}

} // namespace

BENCHMARK(BM_ClampByID);
BENCHMARK(BM_ClampByIDPlainMap);
BENCHMARK(BM_ClampsOfStrip);
BENCHMARK(BM_ClampsOfStripPlainMap);
BENCHMARK(BM_ClampsOfNode);
BENCHMARK(BM_ClampsOfNodePlainMap);
BENCHMARK(BM_ClampsOfGroup);
BENCHMARK(BM_ClampsOfGroupPlainMap);
BENCHMARK(BM_SaveClamps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadClamps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SameBytesThroughAFile)->Unit(benchmark::kMillisecond);
