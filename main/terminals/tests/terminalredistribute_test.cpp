#include "main/enclosures/esurface.h"
#include "main/enclosures/tests/testsurface.h"
#include "main/items/tests/testapparatus.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/nets/realconnectionat.h"
#include "main/nets/realconnectiontt.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"

#include <gtest/gtest.h>

namespace {

// One strip on surface 7 ("own"), apparatus on surface 7 and on surface 8 ("other"), and one
// node whose wires the strip spreads.
class StripRedistribution : public ::testing::Test
{
protected:
    StripRedistribution()
    {
        m_pOwn = AddTestSurface(m_project.GetEComponents(), 7, "Своя");
        m_pOther = AddTestSurface(m_project.GetEComponents(), 8, "Чужая");
        m_pStrip = AddStrip("XT1", m_pOwn);
        m_pNode = m_project.GetPUContainer().AddPU();
    }

    CTerminal* AddStrip(const QString& sDesignation, CESurface* pSurface)
    {
        CTerminalContainer& strips = m_project.GetTerminalContainer();
        const std::uint32_t nID = m_project.GetNewID(CTerminal::kKind);
        return strips.Add(std::make_unique<CTerminal>(&strips, nID, pSurface, false, sDesignation));
    }
    CClamp* AddClamp(CTerminal* pStrip, std::int32_t nNumber, CPU* pNode)
    {
        CClamp clamp(&m_project.GetClampContainer(), m_project.GetNewID(CClampContainer::kIDKind));
        clamp.SetNumber(nNumber);
        clamp.SetName(QString::number(nNumber));
        CClamp* pStored = m_project.GetClampContainer().Append(clamp);
        pStored->SetTerminal(pStrip);
        pStored->SetPU(pNode);
        return pStored;
    }
    // An apparatus on the surface; its clamps "1" and "2" are two different wire ends.
    CPart* AddApparatus(CESurface* pSurface)
    {
        ++m_nApparatus;
        CApparatus& apparatus =
            AddTestApparatus(m_project, m_nApparatus, QStringLiteral("A%1").arg(m_nApparatus));
        apparatus.SetSurface(pSurface);
        return &apparatus.GetParts().front();
    }
    CRealConnectionAT* Wire(CPart* pPart, const char* pszClamp, CClamp* pClamp, std::uint8_t nSide)
    {
        CRealConnectionAT c(&m_project.GetRCContainer());
        c.SetEnds({pPart, QString::fromLatin1(pszClamp)}, {pClamp, nSide});
        c.SetPU(m_pNode);
        return m_project.GetRCContainer().AddAT(c);
    }
    CRealConnectionTT Jumper(CClamp* pClamp, std::uint8_t nSide, CClamp* pFar,
                             std::uint8_t nFarSide)
    {
        CRealConnectionTT c(&m_project.GetRCContainer());
        c.SetEnds({pClamp, nSide}, {pFar, nFarSide});
        c.SetPU(m_pNode);
        return c;
    }
    // Where a wire's strip end stands: clamp number and side.
    static std::pair<std::int32_t, int> At(const CRealConnectionAT* pWire)
    {
        const auto& end = pWire->GetEnd2();
        return {end.GetClamp() ? end.GetClamp()->GetNumber() : -1, end.GetSide()};
    }

    CProject m_project;
    CESurface* m_pOwn = nullptr;
    CESurface* m_pOther = nullptr;
    CTerminal* m_pStrip = nullptr;
    CPU* m_pNode = nullptr;
    std::uint32_t m_nApparatus = 0;
};

using Place = std::pair<std::int32_t, int>;

} // namespace

TEST_F(StripRedistribution, ExternalCircuitsOnTheRightTakeNewClampsAsNeeded)
{
    m_pStrip->SetConnectionMode(0);
    m_pStrip->SetConnections(2);
    CClamp* pClamp = AddClamp(m_pStrip, 1, m_pNode);
    CPart* pNear = AddApparatus(m_pOwn);
    CPart* pNear2 = AddApparatus(m_pOwn);
    CPart* pFar = AddApparatus(m_pOther);
    // All four start on side 0 of the one clamp.
    CRealConnectionAT* w1 = Wire(pNear, "1", pClamp, 0);
    CRealConnectionAT* w2 = Wire(pFar, "1", pClamp, 0);
    CRealConnectionAT* w3 = Wire(pNear, "2", pClamp, 0);
    CRealConnectionAT* w4 = Wire(pNear2, "1", pClamp, 0);

    m_pStrip->RedistributeConnections(false);

    ASSERT_EQ(m_pStrip->GetClampsOfPU(m_pNode).size(), 2u);
    EXPECT_EQ(At(w1), Place(1, 1));
    EXPECT_EQ(At(w3), Place(1, 1));
    EXPECT_EQ(At(w2), Place(1, 0));
    EXPECT_EQ(At(w4), Place(2, 1));
}

TEST_F(StripRedistribution, ExternalCircuitsOnTheLeftMirrorTheSides)
{
    m_pStrip->SetConnectionMode(1);
    m_pStrip->SetConnections(2);
    CClamp* pClamp = AddClamp(m_pStrip, 1, m_pNode);
    CRealConnectionAT* pNear = Wire(AddApparatus(m_pOwn), "1", pClamp, 1);
    CRealConnectionAT* pFar = Wire(AddApparatus(m_pOther), "1", pClamp, 1);
    CRealConnectionAT* pNowhere = Wire(AddApparatus(nullptr), "1", pClamp, 0);

    m_pStrip->RedistributeConnections(false);

    EXPECT_EQ(At(pNear), Place(1, 0));
    EXPECT_EQ(At(pFar), Place(1, 1));
    EXPECT_EQ(At(pNowhere), Place(1, 1)) << "an apparatus on no surface is not on the strip's";
    EXPECT_EQ(m_pStrip->GetClampsOfPU(m_pNode).size(), 1u);
}

TEST_F(StripRedistribution, MixedModeSpreadsOnlyBeyondTwiceTheLimit)
{
    struct Case
    {
        std::int32_t n;
        std::vector<Place> expected;
        std::size_t nClamps;
    };
    // Three wires on side 1: n = 4 keeps them (3 is not above 2n) on one clamp; n = 1
    // alternates sides, side 1 first, over two clamps; n = 2 is not above 2n either, and side 1
    // then needs two clamps.
    for (const Case& c :
         {Case{4, {{1, 1}, {1, 1}, {1, 1}}, 1}, Case{1, {{1, 1}, {1, 0}, {2, 1}}, 2},
          Case{2, {{1, 1}, {1, 1}, {2, 1}}, 2}}) {
        SCOPED_TRACE(c.n);
        CTerminal* pStrip = AddStrip(QStringLiteral("XT%1").arg(10 + c.n), m_pOwn);
        pStrip->SetConnectionMode(2);
        pStrip->SetConnections(c.n);
        CPU* pNode = m_project.GetPUContainer().AddPU();
        m_pNode = pNode;
        CClamp* pClamp = AddClamp(pStrip, 1, pNode);
        CPart* pPart = AddApparatus(m_pOwn);
        CPart* pPart2 = AddApparatus(m_pOther);
        const std::vector<CRealConnectionAT*> wires = {
            Wire(pPart, "1", pClamp, 1), Wire(pPart, "2", pClamp, 1), Wire(pPart2, "1", pClamp, 1)};

        pStrip->RedistributeConnections(false);

        std::vector<Place> got;
        for (const CRealConnectionAT* pWire : wires)
            got.push_back(At(pWire));
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(pStrip->GetClampsOfPU(pNode).size(), c.nClamps);
    }
}

TEST_F(StripRedistribution, MixedModeBalancesWhenThereAreMany)
{
    // n = 2 and five wires on side 1: above 2n, so each goes to the side with fewer.
    m_pStrip->SetConnectionMode(2);
    m_pStrip->SetConnections(2);
    CClamp* pClamp = AddClamp(m_pStrip, 1, m_pNode);
    std::vector<CRealConnectionAT*> wires;
    for (int i = 0; i < 5; ++i)
        wires.push_back(Wire(AddApparatus(m_pOwn), "1", pClamp, 1));

    m_pStrip->RedistributeConnections(false);

    std::vector<Place> got;
    for (const CRealConnectionAT* pWire : wires)
        got.push_back(At(pWire));
    EXPECT_EQ(got, (std::vector<Place>{{1, 1}, {1, 0}, {1, 1}, {1, 0}, {2, 1}}));
}

TEST_F(StripRedistribution, DuplicateWiresAreDeletedFromTheProject)
{
    m_pStrip->SetConnectionMode(0);
    m_pStrip->SetConnections(2);
    CClamp* pFirst = AddClamp(m_pStrip, 1, m_pNode);
    CClamp* pSecond = AddClamp(m_pStrip, 2, m_pNode);
    CPart* pPart = AddApparatus(m_pOwn);
    // The same apparatus clamp reaches side 0 of the first clamp and side 1 of the second; both
    // belong on side 1, and the later of the two goes.
    CRealConnectionAT* pKept = Wire(pPart, "1", pSecond, 1);
    const std::uint32_t nGone = Wire(pPart, "1", pFirst, 0)->GetID();

    m_pStrip->RedistributeConnections(false);

    EXPECT_EQ(m_project.GetRCContainer().FindAT(nGone), nullptr);
    EXPECT_EQ(m_project.GetRCContainer().FindAT(pKept->GetID()), pKept);
    EXPECT_EQ(At(pKept), Place(1, 1));
    EXPECT_EQ(m_project.GetRCContainer().GetAT().size(), 1u);
}

TEST_F(StripRedistribution, JumpersFollowTheFarStripsSurface)
{
    m_pStrip->SetConnectionMode(0);
    m_pStrip->SetConnections(1);
    CTerminal* pNear = AddStrip("XT2", m_pOwn);
    CTerminal* pFar = AddStrip("XT3", m_pOther);
    CClamp* pClamp = AddClamp(m_pStrip, 1, m_pNode);
    CClamp* pNearClamp = AddClamp(pNear, 1, m_pNode);
    CClamp* pFarClamp = AddClamp(pFar, 1, m_pNode);
    CRCContainer& wires = m_project.GetRCContainer();
    // The strip's clamp is the second end of the first jumper and the first end of the other.
    CRealConnectionTT* pToNear = wires.AddTT(Jumper(pNearClamp, 0, pClamp, 0));
    CRealConnectionTT* pToFar = wires.AddTT(Jumper(pClamp, 1, pFarClamp, 1));

    m_pStrip->RedistributeConnections(false);

    EXPECT_EQ(pToNear->GetEnd2().GetClamp(), pClamp);
    EXPECT_EQ(pToNear->GetEnd2().GetSide(), 1);
    EXPECT_EQ(pToNear->GetEnd1().GetClamp(), pNearClamp) << "the far end stays";
    EXPECT_EQ(pToFar->GetEnd1().GetClamp(), pClamp);
    EXPECT_EQ(pToFar->GetEnd1().GetSide(), 0);
    EXPECT_EQ(pToFar->GetEnd2().GetSide(), 1);
}

TEST_F(StripRedistribution, OnlyClampsWithWiresTakePartAndNumbersCloseUp)
{
    m_pStrip->SetConnectionMode(2);
    m_pStrip->SetConnections(1);
    m_pStrip->SetStartNumber(5);
    CClamp* pEmpty = AddClamp(m_pStrip, 3, m_pNode);
    CClamp* pUsed = AddClamp(m_pStrip, 9, m_pNode);
    CRealConnectionAT* pWire = Wire(AddApparatus(m_pOwn), "1", pUsed, 0);

    m_pStrip->RedistributeConnections(true);

    EXPECT_EQ(pWire->GetEnd2().GetClamp(), pUsed);
    EXPECT_EQ(pWire->GetEnd2().GetSide(), 1);
    EXPECT_EQ(pEmpty->GetNumber(), 5);
    EXPECT_EQ(pUsed->GetNumber(), 6);
}

TEST_F(StripRedistribution, SideForANewConnection)
{
    CClamp* pClamp = AddClamp(m_pStrip, 1, m_pNode);
    struct Case
    {
        std::int32_t nMode;
        bool bFarOnOther, bSide1;
    };
    for (const Case c :
         {Case{0, false, true}, Case{0, true, false}, Case{1, false, false}, Case{1, true, true}}) {
        m_pStrip->SetConnectionMode(c.nMode);
        EXPECT_EQ(m_pStrip->ChooseConnectionSide(pClamp, c.bFarOnOther), c.bSide1)
            << c.nMode << c.bFarOnOther;
    }
    // Mixed: side 1 while it has room.
    m_pStrip->SetConnectionMode(2);
    m_pStrip->SetConnections(1);
    EXPECT_TRUE(m_pStrip->ChooseConnectionSide(pClamp, true));
    Wire(AddApparatus(m_pOwn), "1", pClamp, 1);
    EXPECT_FALSE(m_pStrip->ChooseConnectionSide(pClamp, false));
}
