// The symbols of each of 20,000 apparatus (two symbols each, 40,000 in all) looked up through the
// container beside a plain std::unordered_multimap from apparatus to symbol.

#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/ugoe3container.h"

#include <benchmark/benchmark.h>

#include <unordered_map>

namespace {

constexpr std::uint32_t kApparatus = 20000;
constexpr std::uint32_t kSymbolsPerApparatus = 2;

struct CLookupProject
{
    CLookupProject()
    {
        CDocumentBase* pDocument = project.GetDocuments().CreateDocument(0);
        auto* pSheet = dynamic_cast<CGraphSheet*>(pDocument->AddSheet(QStringLiteral("Лист 1")));
        CAppContainer& apparatus = project.GetAppContainer();
        CUGOE3Container& symbols = project.GetUGOE3Container();
        for (std::uint32_t i = 0; i < kApparatus; ++i)
            apparatus.Add(CApparatus(i + 1, nullptr, &apparatus));
        // The symbols of one apparatus lie apart in the container, as drawn on different pages.
        for (std::uint32_t n = 0; n < kSymbolsPerApparatus; ++n)
            for (std::uint32_t i = 0; i < kApparatus; ++i) {
                const std::uint32_t nID = n * kApparatus + i + 1;
                CUGOE3* pSymbol = symbols.Add(CUGOE3(nID, pSheet, CDPoint(i, n), &symbols));
                pSymbol->SetApparatus(apparatus.Find(i + 1), nullptr, false);
                plain.emplace(i + 1, pSymbol);
            }
    }

    CProject project;
    std::unordered_multimap<std::uint32_t, CUGOE3*> plain;
};

CLookupProject& Project()
{
    static CLookupProject project;
    return project;
}

void BM_SymbolsOfApparatus(benchmark::State& state)
{
    CUGOE3Container& symbols = Project().project.GetUGOE3Container();
    std::vector<CUGOE3*> found;
    for (auto _ : state) {
        std::size_t nFound = 0;
        for (std::uint32_t i = 1; i <= kApparatus; ++i)
            nFound += symbols.GetSymbolsOfApparatus(i, found, false);
        if (nFound != kApparatus * kSymbolsPerApparatus)
            state.SkipWithError("an apparatus lost its symbols");
        benchmark::DoNotOptimize(nFound);
    }
    state.SetItemsProcessed(state.iterations() * kApparatus);
}
BENCHMARK(BM_SymbolsOfApparatus)->Unit(benchmark::kMillisecond);

void BM_SymbolsOfApparatusPlainMultimap(benchmark::State& state)
{
    const auto& plain = Project().plain;
    std::vector<CUGOE3*> found;
    for (auto _ : state) {
        std::size_t nFound = 0;
        for (std::uint32_t i = 1; i <= kApparatus; ++i) {
            found.clear();
            const auto [first, last] = plain.equal_range(i);
            for (auto it = first; it != last; ++it)
                found.push_back(it->second);
            nFound += found.size();
        }
        benchmark::DoNotOptimize(nFound);
    }
    state.SetItemsProcessed(state.iterations() * kApparatus);
}
BENCHMARK(BM_SymbolsOfApparatusPlainMultimap)->Unit(benchmark::kMillisecond);

} // namespace
