// The refresh of an active connection-diagram sheet of 2,000 apparatus symbols with ten clamps
// each and 20,000 wires between them, beside the same wire queries made directly on the wire
// container: with nothing changed, with every clamp asking for its wires again, and after an
// edit of one wire.

#include "main/entry/host/tests/hosttesting.h"
#include "main/items/adcontainer.h"
#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/items/ugoe4container.h"
#include "main/items/ugoinappdescription.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/settings/gdsettings.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/symbols/ugoe3description.h"
#include "main/symgraphics/primitives.h"

#include <benchmark/benchmark.h>

#include <list>
#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t kSymbols = 2000;
constexpr std::uint32_t kWires = 20000;
constexpr std::int32_t kClamps = 10;
constexpr int kPerRow = 50;
const QUuid kDescription =
    QUuid::fromString(QStringLiteral("{6a3e0c61-2222-4000-8000-0000000e4e4b}"));

QString ClampName(std::int32_t n)
{
    return QString::number(n);
}

struct CConnectionSheetProject
{
    CConnectionSheetProject()
    {
        // The sheet's drawing is the host's active document: the refresh writes its notes there.
        ResetTestHost();
        CDocumentBase* pDocument = project.GetDocuments().CreateDocument(1);
        pSheet = dynamic_cast<CGraphSheet*>(pDocument->AddSheet(QStringLiteral("Лист 1")));
        pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        pSheet->GetStorage().Attach(pDoc, true);
        CGDSettings& settings = *pDocument->GetSettings();
        settings.SetIntValue(settings.FindIntSlot(16), 1); // address links shown

        CUGOE3Description symbol;
        symbol.SetGUID(kDescription);
        for (std::int32_t n = 1; n <= kClamps; ++n) {
            symbol.AddClampPoint(n * 10.0, 0, std::uint32_t(n));
            auto pText = std::make_unique<CTextObject>();
            const QString sField = QStringLiteral("АС%1").arg(n);
            symbol.m_Graphics.SetFieldValue(sField, QStringLiteral("Адресная ссылка"));
            symbol.m_Graphics.SetFieldValue(*pText, sField);
            symbol.m_Graphics.TextFields().back().nNumber = std::uint32_t(n);
            symbol.m_Graphics.AddObject(std::move(pText));
        }
        project.GetUE4DContainer().Add(symbol);

        CAppDescription apparatus;
        apparatus.SetGUID(QUuid::createUuid());
        CPartDescription& part = apparatus.AddPart();
        part.SetGUID(QUuid::createUuid());
        CUGOInAppDescription& image = apparatus.AddImage(2);
        image.SetID(QUuid::createUuid());
        image.m_symbol = kDescription;
        for (std::int32_t n = 1; n <= kClamps; ++n)
            part.m_Clamps.emplace_back().InitNew(ClampName(n));
        for (std::int32_t n = 1; n <= kClamps; ++n)
            image.m_ClampReferences.push_back({n, ClampName(n), part.GetClampGUID(ClampName(n))});
        CAppDescription* pStored = project.GetADContainer().Add(apparatus);

        CAppContainer& apparatuses = project.GetAppContainer();
        CUGOE4Container& symbols = project.GetUGOE4Container();
        for (std::uint32_t i = 0; i < kSymbols; ++i) {
            CApparatus* pApparatus = apparatuses.Add(CApparatus(i + 1, pStored, &apparatuses));
            CBCO designation;
            designation.SetCodes(QStringLiteral("K%1").arg(i), QString());
            pApparatus->SetBCO(designation);
            const CDPoint at((i % kPerRow) * 120.0, (i / kPerRow) * 40.0);
            CUGOE4* pSymbol = symbols.Add(CUGOE4(i + 1, pSheet, at, &symbols));
            pSymbol->SetDescription(project.GetUE4DContainer().Find(kDescription));
            pSymbol->SetApparatus(pApparatus);
        }
        // Wire i joins clamp n of apparatus k to clamp n of apparatus k + 1.
        CRCContainer& wires = project.GetRCContainer();
        for (std::uint32_t i = 0; i < kWires; ++i) {
            const std::uint32_t k = i % kSymbols;
            const QString sClamp = ClampName(std::int32_t(i / kSymbols) % kClamps + 1);
            CRealConnectionAA wire(&wires, 0);
            wire.SetEnds({&apparatuses.Find(k + 1)->GetParts().front(), sClamp},
                         {&apparatuses.Find((k + 1) % kSymbols + 1)->GetParts().front(), sClamp});
            // Each wire carries its own net, as the net refresh leaves them.
            CPU* pNet = project.GetPUContainer().AddPU();
            pNet->SetValue(CPU::kMarking, QString::number(i));
            wire.SetPU(pNet);
            wires.AddAA(wire);
        }
        CProjectContainer::Instance().SetActiveSheet(pSheet);
        // Drawn as placement draws them, so a refresh redraws only the texts that changed.
        for (CUGOE4& symbol : symbols)
            symbol.Draw(pDoc, true);
    }

    CProject project;
    CGraphSheet* pSheet = nullptr;
    Draxon::IDocument* pDoc = nullptr;
};

// Never destroyed: the project must not outlive the process-wide project list it registers with.
CConnectionSheetProject& Project()
{
    static auto* pProject = new CConnectionSheetProject;
    return *pProject;
}

void BM_RefreshAll(benchmark::State& state)
{
    CConnectionSheetProject& p = Project();
    CProjectContainer::Instance().SetActiveSheet(p.pSheet);
    CUGOE4Container& symbols = p.project.GetUGOE4Container();
    for (auto _ : state)
        symbols.RefreshAll();
    const CTextFieldValueDB* pLink = symbols.Find(1)->GetHolder().FindValue(QStringLiteral("АС1"));
    if (!pLink || pLink->GetText().isEmpty())
        state.SkipWithError("no address link was written");
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kSymbols);
}

// Every clamp asks for its wires again: the wire lookups are rebuilt before each refresh, outside
// the measured time.
void BM_RefreshAllRequeried(benchmark::State& state)
{
    CConnectionSheetProject& p = Project();
    CProjectContainer::Instance().SetActiveSheet(p.pSheet);
    CUGOE4Container& symbols = p.project.GetUGOE4Container();
    CRCContainer& wires = p.project.GetRCContainer();
    for (auto _ : state) {
        state.PauseTiming();
        wires.InvalidateLookups();
        wires.GetApparatusWiresStamp(nullptr);
        state.ResumeTiming();
        symbols.RefreshAll();
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kSymbols);
}

// An edit, then the refresh: one wire after the other takes another net for one refresh, so the
// two symbols at its ends ask for their wires again.
void BM_RefreshAllAfterWireEdit(benchmark::State& state)
{
    CConnectionSheetProject& p = Project();
    CProjectContainer::Instance().SetActiveSheet(p.pSheet);
    CUGOE4Container& symbols = p.project.GetUGOE4Container();
    std::list<CRealConnectionAA>& list = p.project.GetRCContainer().GetAA();
    CPU* pEdited = p.project.GetPUContainer().AddPU();
    pEdited->SetValue(CPU::kMarking, QStringLiteral("edited"));
    auto pWire = list.begin();
    CPU* pOwn = pWire->GetPU();
    for (auto _ : state) {
        pWire->SetPU(pEdited);
        symbols.RefreshAll();
        pWire->SetPU(pOwn);
        if (++pWire == list.end())
            pWire = list.begin();
        pOwn = pWire->GetPU();
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kSymbols);
}

// The wire lookups alone: each clamp of each symbol asks for its apparatus and terminal wires,
// with the clamp names at hand as the symbols have them.
void BM_WireQueriesAlone(benchmark::State& state)
{
    CConnectionSheetProject& p = Project();
    CRCContainer& wires = p.project.GetRCContainer();
    std::vector<QString> names;
    for (std::int32_t n = 1; n <= kClamps; ++n)
        names.push_back(ClampName(n));
    std::size_t nFound = 0;
    for (auto _ : state) {
        nFound = 0;
        for (std::uint32_t i = 0; i < kSymbols; ++i) {
            CPart& part = p.project.GetAppContainer().Find(i + 1)->GetParts().front();
            for (const QString& sClamp : names) {
                nFound += wires.GetAAConnectionsAtApparatusClamp(part, sClamp).size();
                nFound += wires.GetATConnectionsAtApparatusClamp(part, sClamp).size();
            }
        }
        benchmark::DoNotOptimize(nFound);
    }
    state.counters["wire ends"] = double(nFound);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kSymbols);
}

} // namespace

BENCHMARK(BM_RefreshAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshAllRequeried)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WireQueriesAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshAllAfterWireEdit)->Unit(benchmark::kMillisecond);
