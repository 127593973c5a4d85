// The address-link repair of a project opening with 40,000 schematic symbols of 20,000 composite
// apparatus (two parts, one symbol each), a line joining the first clamps of the two symbols of
// each apparatus, and a stale address link at every first clamp.

#include "main/items/adcontainer.h"
#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/items/ugoinappdescription.h"
#include "main/lines/lcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/pucontainer.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/symbols/ugoe3container.h"
#include "main/symbols/ugoe3description.h"
#include "main/symgraphics/primitives.h"
#include "platform/win/batchmode.h"
#include "platform/win/process.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr std::uint32_t kSymbols = 40000;
constexpr int kPerRow = 200;
const QUuid kDescription =
    QUuid::fromString(QStringLiteral("{6a3e0c61-2222-4000-8000-0000000ad11c}"));
const QString kLink = QStringLiteral("АС");

void AddLinkField(CUGOE3Description& description)
{
    auto pText = std::make_unique<CTextObject>();
    description.m_Graphics.SetFieldValue(kLink, QStringLiteral("Адресная ссылка"));
    description.m_Graphics.SetFieldValue(*pText, kLink);
    description.m_Graphics.TextFields().back().nNumber = 1;
    description.m_Graphics.AddObject(std::move(pText));
}

struct CLinkedProject
{
    CLinkedProject()
    {
        CDocumentBase* pDocument = project.GetDocuments().CreateDocument(0);
        auto* pSheet = dynamic_cast<CGraphSheet*>(pDocument->AddSheet(QStringLiteral("Лист 1")));
        CUGOE3Description symbol;
        symbol.SetGUID(kDescription);
        symbol.AddClampPoint(0, 0, 1);
        symbol.AddClampPoint(10, 0, 2);
        AddLinkField(symbol);
        project.GetUE3DContainer().Add(symbol);

        CAppDescription apparatus;
        apparatus.SetGUID(QUuid::createUuid());
        for (const char* pszClamp : {"1", "2"}) {
            CPartDescription& part = apparatus.AddPart();
            part.SetGUID(QUuid::createUuid());
            part.m_Clamps.emplace_back().InitNew(QStringLiteral("A1"));
            part.m_Clamps.emplace_back().InitNew(QString::fromLatin1(pszClamp));
            CUGOInAppDescription& image = apparatus.AddImage(0);
            image.SetID(QUuid::createUuid());
            image.m_ClampReferences = {{1, QStringLiteral("A1"), part.GetClampGUID("A1")},
                                       {2, QString::fromLatin1(pszClamp),
                                        part.GetClampGUID(QString::fromLatin1(pszClamp))}};
        }
        CAppDescription* pStored = project.GetADContainer().Add(apparatus);
        CUGOE3Container& symbols = project.GetUGOE3Container();
        CAppContainer& apparatuses = project.GetAppContainer();
        CLContainer& lines = project.GetLContainer();
        CApparatus* pApparatus = nullptr;
        for (std::uint32_t i = 0; i < kSymbols; ++i) {
            const std::uint32_t nPair = i / 2;
            const CDPoint at((nPair % kPerRow) * 20.0, (nPair / kPerRow) * 40.0 + (i % 2) * 20.0);
            if (i % 2 == 0) {
                pApparatus = apparatuses.Add(CApparatus(nPair + 1, pStored, &apparatuses));
                CBCO designation;
                designation.SetCodes(QStringLiteral("K%1").arg(nPair), QString());
                designation.Update();
                pApparatus->SetBCO(designation);
                auto pLine = std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, nPair + 1,
                                                           pSheet, at, at + CDPoint(0, 20), &lines);
                pLine->AddWire()->m_pPU = project.GetPUContainer().AddPU();
                lines.AddLine(std::move(pLine));
            }
            CUGOE3* pSymbol = symbols.Add(CUGOE3(i + 1, pSheet, at, &symbols));
            pSymbol->SetDescription(project.GetUE3DContainer().Find(kDescription));
            pSymbol->SetNamedFieldValue(pApparatus->GetBCO());
            pSymbol->SetApparatus(pApparatus,
                                  &*std::next(pStored->GetCircuitImages().begin(), i % 2), false);
        }
        for (CUGOE3& symbol : symbols)
            symbol.ConnectClampsToLines(nullptr);
    }

    // Every first clamp's link names the other part with a stale tail.
    void Spoil()
    {
        for (CUGOE3& symbol : project.GetUGOE3Container())
            symbol.GetHolder().SetValue(CTextFieldValueDB::KIND_ADDRESS_REFERENCE, kLink,
                                        symbol.GetClampOwnerText(1, true) + " ст.", false);
    }

    CProject project;
};

CLinkedProject& Project()
{
    static CLinkedProject project;
    return project;
}

void BM_RepairAddressLinks(benchmark::State& state)
{
    VXWin::SetBatchMode(true);
    CLinkedProject& p = Project();
    CUGOE3Container& symbols = p.project.GetUGOE3Container();
    for (auto _ : state) {
        state.PauseTiming();
        p.Spoil();
        VXWin::CProcess::ClearOpenedDocuments();
        state.ResumeTiming();
        symbols.RepairAddressLinks();
    }
    if (symbols.GetAddressLinkLog().empty())
        state.SkipWithError("nothing was repaired");
    state.counters["repaired"] = double(symbols.GetAddressLinkLog().size());
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kSymbols);
}

} // namespace

BENCHMARK(BM_RepairAddressLinks)->Unit(benchmark::kMillisecond);
