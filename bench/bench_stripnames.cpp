// New designations from a set of used ones: 2,000 strips (XT1 to XT2001 with XT1001 free) and
// 2,000 apparatus (XT2002 to XT4001), asked for the first free strip designation and for the
// second number that names neither a strip nor an apparatus, next to the same searches over a
// plain std::unordered_set of the used texts.

#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/items/appcontainer.h"
#include "main/items/appdescription.h"
#include "main/items/apparatus.h"
#include "main/items/bco.h"
#include "main/project/project.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"

#include <benchmark/benchmark.h>

#include <unordered_set>
#include <vector>

namespace {

constexpr int kStrips = 2000;
constexpr int kApparatus = 2000;
// The gap the strip designations leave.
constexpr int kGap = 1001;

struct CModel
{
    CModel()
    {
        CTerminalContainer& strips = project.GetTerminalContainer();
        for (int n = 1, made = 0; made < kStrips; ++n) {
            if (n == kGap)
                continue;
            const QString sMark = QStringLiteral("XT%1").arg(n);
            strips.Add(std::make_unique<CTerminal>(&strips, std::uint32_t(n), nullptr, false,
                                                   sMark));
            used.insert(sMark);
            ++made;
        }
        CAppDescription description;
        CAppDescription* pDescription = project.GetADContainer().Add(description);
        CAppContainer& apparatus = project.GetAppContainer();
        for (int i = 0; i < kApparatus; ++i) {
            CApparatus* pApparatus = apparatus.Add(
                CApparatus(std::uint32_t(100000 + i), pDescription, &apparatus));
            CBCO bco;
            const QString sCode = QStringLiteral("XT%1").arg(kStrips + 2 + i);
            bco.SetCodes(sCode, QString());
            pApparatus->SetBCO(bco);
            usedWithApparatus.insert(sCode);
        }
        usedWithApparatus.insert(used.begin(), used.end());
    }

    CProject project;
    std::unordered_set<QString> used;
    std::unordered_set<QString> usedWithApparatus;
};

CModel& Model()
{
    static CModel model;
    return model;
}

// The first free designation past nSkip free ones.
QString FirstFree(const std::unordered_set<QString>& used, int nSkip)
{
    for (int n = 1;; ++n)
        if (QString s = QStringLiteral("XT%1").arg(n); !used.contains(s) && nSkip-- == 0)
            return s;
}

void BM_NewStripDesignation(benchmark::State& state)
{
    const CTerminalContainer& strips = Model().project.GetTerminalContainer();
    for (auto _ : state)
        benchmark::DoNotOptimize(strips.SelectNewBCOTerminal(false));
}

void BM_NewStripDesignationPlainSet(benchmark::State& state)
{
    // The set is built anew each time, as the container builds its own.
    const CTerminalContainer& strips = Model().project.GetTerminalContainer();
    for (auto _ : state) {
        std::unordered_set<QString> used;
        for (const auto& pStrip : strips.GetTerminals())
            used.insert(pStrip->GetFullMarkCache());
        benchmark::DoNotOptimize(FirstFree(used, 0));
    }
}

void BM_FreeDesignationPastApparatus(benchmark::State& state)
{
    const CTerminalContainer& strips = Model().project.GetTerminalContainer();
    // The first free number lies past every strip and apparatus once the gap is skipped.
    for (auto _ : state)
        benchmark::DoNotOptimize(strips.GetFreeBCO(QStringLiteral("XT%d"), 1, 1));
}

void BM_FreeDesignationPlainSet(benchmark::State& state)
{
    // The used texts gathered beforehand: only the set and the search are timed.
    const std::vector<QString> texts(Model().usedWithApparatus.begin(),
                                     Model().usedWithApparatus.end());
    for (auto _ : state) {
        const std::unordered_set<QString> used(texts.begin(), texts.end());
        benchmark::DoNotOptimize(FirstFree(used, 1));
    }
}

} // namespace

BENCHMARK(BM_NewStripDesignation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewStripDesignationPlainSet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FreeDesignationPastApparatus)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FreeDesignationPlainSet)->Unit(benchmark::kMicrosecond);
