// The surface lookups that run for every wire end: 200,000 questions over 200 surfaces holding
// 20,000 apparatus, each against a plain hash map of the same answers.

#include "main/enclosures/ecomponents.h"
#include "main/items/tests/testapparatus.h"
#include "main/project/project.h"

#include <benchmark/benchmark.h>

#include <random>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kBoxes = 10;
constexpr int kSurfacesPerBox = 20;
constexpr std::uint32_t kApparatus = 20000;
constexpr int kQuestions = 200000;

struct CModel
{
    CModel()
    {
        CEComponents& enclosures = project.GetEComponents();
        for (int b = 0; b < kBoxes; ++b) {
            CEBox* pBox = enclosures.AddBox(QStringLiteral("Ш%1").arg(b), {}, {}, {}, {});
            for (int s = 0; s < kSurfacesPerBox; ++s)
                surfaces.push_back(pBox->AddSurface(QString::number(s), {}, {}, {}, {}));
        }
        for (std::uint32_t i = 0; i < kApparatus; ++i) {
            CApparatus& apparatus = AddTestApparatus(project, i + 1, QStringLiteral("A%1").arg(i));
            CESurface* pSurface = surfaces[i % surfaces.size()];
            pSurface->AddApparatus(&apparatus);
            apparatus_.push_back(&apparatus);
            byApparatus[apparatus.GetID()] = pSurface;
        }
        for (CESurface* pSurface : surfaces)
            byID[pSurface->GetID()] = pSurface;
        std::mt19937 random(7);
        for (int q = 0; q < kQuestions; ++q) {
            askedApparatus.push_back(apparatus_[random() % apparatus_.size()]);
            askedSurfaces.push_back(surfaces[random() % surfaces.size()]->GetID());
        }
    }

    CProject project;
    std::vector<CESurface*> surfaces;
    std::vector<CApparatus*> apparatus_;
    std::unordered_map<std::uint32_t, CESurface*> byApparatus;
    std::unordered_map<std::uint32_t, CESurface*> byID;
    std::vector<const CApparatus*> askedApparatus;
    std::vector<std::uint32_t> askedSurfaces;
};

CModel& Model()
{
    static CModel model;
    return model;
}

void BM_FindApparatusSurface(benchmark::State& state)
{
    CModel& model = Model();
    const CEComponents& enclosures = model.project.GetEComponents();
    for (auto _ : state)
        for (const CApparatus* pApparatus : model.askedApparatus)
            benchmark::DoNotOptimize(enclosures.FindApparatusSurface(pApparatus));
}
BENCHMARK(BM_FindApparatusSurface)->Unit(benchmark::kMillisecond);

void BM_ApparatusSurfaceHashMap(benchmark::State& state)
{
    CModel& model = Model();
    for (auto _ : state)
        for (const CApparatus* pApparatus : model.askedApparatus)
            benchmark::DoNotOptimize(model.byApparatus.find(pApparatus->GetID())->second);
}
BENCHMARK(BM_ApparatusSurfaceHashMap)->Unit(benchmark::kMillisecond);

void BM_GetSurfaceByID(benchmark::State& state)
{
    CModel& model = Model();
    const CEComponents& enclosures = model.project.GetEComponents();
    for (auto _ : state)
        for (const std::uint32_t nID : model.askedSurfaces)
            benchmark::DoNotOptimize(enclosures.GetSurfaceByID(nID));
}
BENCHMARK(BM_GetSurfaceByID)->Unit(benchmark::kMillisecond);

void BM_SurfaceByIDHashMap(benchmark::State& state)
{
    CModel& model = Model();
    for (auto _ : state)
        for (const std::uint32_t nID : model.askedSurfaces)
            benchmark::DoNotOptimize(model.byID.find(nID)->second);
}
BENCHMARK(BM_SurfaceByIDHashMap)->Unit(benchmark::kMillisecond);

} // namespace
