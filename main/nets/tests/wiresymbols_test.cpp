// Apparatus ends seen through the circuit symbol that shows their clamps.

#include "main/nets/tests/symbolwirefixture.h"

namespace {

class WireSymbolsTest : public SymbolWireFixture
{
protected:
    CRealConnectionAA MakeAA(const CCOA& e1, const CCOA& e2)
    {
        CRealConnectionAA c(&Wires(), 0);
        c.SetEnds(e1, e2);
        return c;
    }
};

TEST_F(WireSymbolsTest, EndsOfOneSymbolWhoseClampsAreOneNode)
{
    CPart* pContact = m_pApparatus->FindPartByGUID(m_contact);
    const CCOA e13(m_pPlain, QStringLiteral("13"));
    const CCOA e14(m_pPlain, QStringLiteral("14"));
    const CCOA e23(pContact, QStringLiteral("23"));
    const CCOA eNone(m_pPlain, QStringLiteral("99"));
    EXPECT_FALSE(e13.CheckSymbol());
    EXPECT_FALSE(MakeAA(e13, e14).CheckEndSymbols());

    m_project.GetUE3DContainer().Find(kSymbolGuid)->m_bSinglePotential = true;
    EXPECT_TRUE(e13.CheckSymbol());
    EXPECT_TRUE(e23.CheckSymbol());
    EXPECT_FALSE(eNone.CheckSymbol());
    EXPECT_FALSE(CCOA().CheckSymbol());
    EXPECT_TRUE(MakeAA(e13, e14).CheckEndSymbols());
    EXPECT_TRUE(MakeAA(e23, e13).CheckEndSymbols());
    EXPECT_FALSE(MakeAA(e13, eNone).CheckEndSymbols());

    // An end of an apparatus the symbol does not show.
    CAppContainer& apparatus = m_project.GetAppContainer();
    CApparatus* pOther = apparatus.Add(CApparatus(10, m_pApparatus->GetDescription(), &apparatus));
    const CCOA foreign(pOther->FindPartByGUID(m_plain), QStringLiteral("14"));
    EXPECT_FALSE(MakeAA(e13, foreign).CheckEndSymbols());
}

TEST_F(WireSymbolsTest, ANestedApparatusIsNamedByItsSymbol)
{
    CAppContainer& apparatus = m_project.GetAppContainer();
    CApparatus* pOuter = apparatus.Add(CApparatus(10, m_pApparatus->GetDescription(), &apparatus));
    CBCO bco;
    bco.SetCodes(QStringLiteral("K"), QStringLiteral("1"));
    m_pApparatus->SetBCO(bco);
    const CCOA end(m_pPlain, QStringLiteral("13"));
    EXPECT_EQ(end.GetText(true, true),
              m_pApparatus->GetFullBCOText(m_pPlain->GetDescription()) + ":13");
    EXPECT_TRUE(end.GetText(true, true).contains(QStringLiteral("K")));
    ASSERT_TRUE(m_pApparatus->SetAttachment(&pOuter->GetParts().front()));
    const QString sSymbol = m_pSymbol->GetDesignation().GetIndexedText();
    EXPECT_EQ(end.GetText(true, true), sSymbol + ":13");
    EXPECT_EQ(end.GetText(true, false), sSymbol);
    // Without the designation flag: the device designation of the outermost apparatus.
    pOuter->m_strDeviceDesignation = QStringLiteral("Шкаф");
    EXPECT_EQ(end.GetText(false, true), "Шкаф:13");
}

} // namespace
