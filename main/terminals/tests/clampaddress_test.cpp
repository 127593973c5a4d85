#include "main/enclosures/ecomponents.h"
#include "main/enclosures/tests/testsurface.h"
#include "main/items/tests/apparatuscatalogue.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/symbols/ugoe3container.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminalcontainer.h"

namespace {

const QUuid kRecord("{adde0000-0000-4000-8000-000000000001}");
const QUuid kPart("{adde0000-0000-4000-8000-000000000002}");
const QUuid kClamp1("{adde0000-0000-4000-8000-000000000003}");
const QUuid kClamp2("{adde0000-0000-4000-8000-000000000004}");
const QUuid kImage("{adde0000-0000-4000-8000-000000000005}");

constexpr std::int32_t kOrdinalVisibleSetting = 94;

// Apparatus of a real catalogue whose symbol binds the clamps "1" and "2", wired to the input
// side of clamp XT1:5.
class ClampAddress : public ApparatusCatalogue
{
protected:
    void SetUp() override
    {
        ApparatusCatalogue::SetUp();
        const QUuid symbol = SaveSymbol();
        AddRecord(kRecord, "Реле");
        AddApparatus("AP", kRecord);
        AddPart(kPart, "AP", "Б", 0);
        AddClamp(kClamp1, kPart, "1");
        AddClamp(kClamp2, kPart, "2");
        AddImage(kImage, "AP", symbol, 0);
        AddClampReference(kImage, kClamp1, 1);
        AddClampReference(kImage, kClamp2, 2);
        AddPartReference(kImage, kPart, "БЦО");
        ASSERT_EQ(m_project.GetADContainer().AddFromDB(kRecord), 0);
        m_pSurface = AddTestSurface(m_project.GetEComponents(), 7, "Панель");

        CTerminalContainer& strips = m_project.GetTerminalContainer();
        m_pStrip1 = strips.Add(std::make_unique<CTerminal>(&strips, 30));
        m_pStrip1->SetDesignation("XT1");
        m_pStrip2 = strips.Add(std::make_unique<CTerminal>(&strips, 31));
        m_pStrip2->SetDesignation("XT2");
        m_pStrip2->SetClampMarkDesignation("=Щ1");
        for (CTerminal* pStrip : {m_pStrip1, m_pStrip2}) {
            pStrip->SetMarkByPosition(true);
            pStrip->UpdateFullMark();
        }
        m_pNode = m_project.GetPUContainer().AddPU();
        CClampContainer& clamps = m_project.GetClampContainer();
        m_pClamp = clamps.Append(CClamp(&clamps, 100));
        m_pClamp->SetTerminal(m_pStrip1);
        m_pClamp->SetNumber(5);
        m_pClamp->SetPU(m_pNode);
        m_pOther = clamps.Append(CClamp(&clamps, 101));
        m_pOther->SetTerminal(m_pStrip2);
        m_pOther->SetNumber(7);
    }

    // An apparatus with a symbol of its image, standing on the panel when asked.
    CApparatus* Make(std::uint32_t nID, const char* pszCode, bool bSymbol, bool bOnSurface)
    {
        CAppContainer& apparatus = m_project.GetAppContainer();
        CAppDescription* pDescription = m_project.GetADContainer().Find(kRecord);
        CApparatus* pApparatus = apparatus.Add(CApparatus(nID, pDescription, &apparatus));
        CBCO bco;
        bco.SetCodes(QString::fromUtf8(pszCode), QString());
        pApparatus->SetBCO(bco);
        if (bSymbol) {
            CUGOE3Container& symbols = m_project.GetUGOE3Container();
            CUGOE3* pSymbol = symbols.Add(CUGOE3(nID + 1000, nullptr, CDPoint(), &symbols));
            pSymbol->SetApparatusPointer(pApparatus);
            pSymbol->SetImage(pDescription->FindUGOInApp(kImage));
        }
        if (bOnSurface)
            pApparatus->SetSurface(m_pSurface);
        return pApparatus;
    }

    void WireToInput(CApparatus* pApparatus, const char* pszClamp)
    {
        CRCContainer& wires = m_project.GetRCContainer();
        CRealConnectionAT at(&wires, 0);
        at.SetEnds({&pApparatus->GetParts().front(), QString::fromLatin1(pszClamp)},
                   {m_pClamp, CClamp::kInputSide});
        wires.AddAT(at);
    }

    static QString Designation(const CApparatus* pApparatus)
    {
        return pApparatus->GetFullBCOText(pApparatus->GetParts().front().GetDescription());
    }

    CProject m_project;
    CESurface* m_pSurface = nullptr;
    CTerminal* m_pStrip1 = nullptr;
    CTerminal* m_pStrip2 = nullptr;
    CPU* m_pNode = nullptr;
    CClamp* m_pClamp = nullptr;
    CClamp* m_pOther = nullptr;
};

} // namespace

TEST_F(ClampAddress, NamesTheShownApparatusEndsThenTheOtherClamps)
{
    CApparatus* pK1 = Make(1, "K1", true, true);
    CApparatus* pK2 = Make(2, "K2", true, true);
    CApparatus* pK3 = Make(3, "K3", true, false);
    CApparatus* pK4 = Make(4, "K4", false, true);
    WireToInput(pK1, "1");
    WireToInput(pK3, "1");
    WireToInput(pK4, "2");
    WireToInput(pK2, "2");
    CRCContainer& wires = m_project.GetRCContainer();
    CRealConnectionTT tt(&wires, 0);
    tt.SetEnds({m_pOther, CClamp::kOutputSide}, {m_pClamp, CClamp::kInputSide});
    wires.AddTT(tt);

    ASSERT_FALSE(Designation(pK1).isEmpty());
    EXPECT_EQ(m_pClamp->GetAddressText(CClamp::kInputSide),
              Designation(pK1) + ":1; " + Designation(pK2) + ":2; " + m_pStrip2->GetFullMark(true) +
                  ":7");
    EXPECT_EQ(m_pClamp->GetAddressText(CClamp::kOutputSide), "");
    // From the other clamp's side the first clamp is named.
    EXPECT_EQ(m_pOther->GetAddressText(CClamp::kOutputSide), "");
    m_pOther->SetPU(m_pNode);
    EXPECT_EQ(m_pOther->GetAddressText(CClamp::kOutputSide), m_pStrip1->GetFullMark(true) + ":5");

    // The device form names the strip by its clamp-mark designation.
    m_project.GetSettings().m_nDesignationForm = 1;
    EXPECT_EQ(m_pClamp->GetAddressText(CClamp::kInputSide),
              pK1->GetDisplayBCOText() + ":1; " + pK2->GetDisplayBCOText() + ":2; " +
                  m_pStrip2->GetClampMark(true) + ":7");

    // Without a node there is no address.
    m_pClamp->SetPU(nullptr);
    EXPECT_EQ(m_pClamp->GetAddressText(CClamp::kInputSide), "");
}

TEST_F(ClampAddress, WithOrdinalNumbersTheSymbolsDesignationIsUsed)
{
    CApparatus* pK1 = Make(1, "K1", true, true);
    WireToInput(pK1, "1");
    CPS::CSettings& values = m_project.GetSettings().m_values;
    values.SetIntValue(values.FindIntSlot(kOrdinalVisibleSetting), 1);
    const CUGOE3* pSymbol = pK1->GetParts().front().FindE3UGO(kClamp1);
    ASSERT_NE(pSymbol, nullptr);
    EXPECT_EQ(m_pClamp->GetAddressText(CClamp::kInputSide),
              pSymbol->GetDesignation().GetTextWithoutLastField(true) + ":1");
}
