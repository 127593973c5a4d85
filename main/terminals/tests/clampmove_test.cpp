// Moving a clamp with its wires onto another strip, joining a net's clamps on two strips of one
// surface, and the strip the user picks when the circuit's strips are full.

#include "main/enclosures/tests/testsurface.h"
#include "main/items/adcontainer.h"
#include "main/items/apparatus.h"
#include "main/items/part.h"
#include "main/terminals/clampjoins.h"
#include "main/terminals/clampsurfaceroute.h"
#include "main/terminals/tests/clampfixture.h"
#include "platform/win/batchmode.h"
#include "platform/win/ui/dialogservice.h"

namespace {

class ClampMoveTest : public ClampFixture
{
protected:
    void SetUp() override
    {
        ClampFixture::SetUp();
        VXWin::SetBatchMode(true);
        VXWin::CDialogService::Clear();
        m_pSurface = AddTestSurface(m_project.GetEComponents(), 7, QStringLiteral("П"));
        for (const char* pszName : {"Силовая", "Управление"}) {
            CFunctionalCircuit circuit;
            circuit.m_sName = QString::fromUtf8(pszName);
            m_project.GetSettings().m_circuits.push_back(circuit);
        }
        m_pNode = AddNode();
        m_pNode->SetFunctionalCircuit(QStringLiteral("Силовая"));
    }
    void TearDown() override
    {
        VXWin::CDialogService::Clear();
        ClampFixture::TearDown();
    }
    CTerminal* StripOnSurface(std::uint32_t nID, std::int32_t nLimit = CClampContainer::kUnlimited,
                              std::int32_t nConnections = 2)
    {
        CTerminal* pStrip = AddStrip(nID, nLimit, 1, nConnections);
        pStrip->SetSurface(m_pSurface);
        pStrip->SetFZ(QStringLiteral("Силовая"));
        return pStrip;
    }
    CRealConnectionTT* TT(CClamp* p1, std::uint8_t n1, CClamp* p2, std::uint8_t n2)
    {
        CRealConnectionTT c(&Wires(), 0);
        c.SetEnds({p1, n1}, {p2, n2});
        c.SetPU(m_pNode);
        return Wires().AddTT(c);
    }
    std::vector<CRealConnectionBase*> NodeWires()
    {
        std::vector<CRealConnectionBase*> list;
        Wires().CollectPUConnections(*m_pNode, list);
        return list;
    }

    CESurface* m_pSurface = nullptr;
    CPU* m_pNode = nullptr;
};

TEST_F(ClampMoveTest, AClampMovedOntoAStripOfItsNodeTakesItsWiresAndThatGroup)
{
    CTerminal* pFrom = StripOnSurface(50);
    CTerminal* pTo = StripOnSurface(51);
    CClamp* pClamp = AddClamp(pFrom, 1, m_pNode);
    pClamp->SetName(QStringLiteral("7"));
    CClamp* pSibling = AddClamp(pTo, 1, m_pNode);
    pSibling->SetGroup(42);
    CClamp* pTarget = AddClamp(pTo, 2);
    CRealConnectionAT* pAT = Wire(pClamp, CClamp::kInputSide);
    pAT->SetPU(m_pNode);
    const std::uint32_t nAT = pAT->GetID();
    const std::uint32_t nTT = TT(pClamp, 0, pSibling, 0)->GetID();
    const std::uint32_t nOld = pClamp->GetID();

    EXPECT_EQ(Clamps().MoveClamp(pClamp, pTarget, false), pTarget);
    EXPECT_EQ(pTarget->GetName(), QStringLiteral("7"));
    EXPECT_EQ(pTarget->GetGroup(), 42u);
    const CRealConnectionAT* pMoved = Wires().FindAT(nAT);
    ASSERT_NE(pMoved, nullptr);
    EXPECT_EQ(pMoved->GetEnd2().GetClamp(), pTarget);
    EXPECT_EQ(pMoved->GetEnd2().GetSide(), CClamp::kInputSide);
    // The wire between the two strips is not needed any more.
    EXPECT_EQ(Wires().FindConnection(nTT), nullptr);
    // The old clamp, left without wires, is released.
    const CClamp* pOld = Clamps().FindClamp(nOld);
    EXPECT_TRUE(!pOld || !pOld->GetPU());
}

TEST_F(ClampMoveTest, AMovedClampTakesTheClampTypeOfItsCircuit)
{
    enum ESetting
    {
        kLoadedType,
        kNoType,
        kTypeNotLoaded,
        // The target's strip has a catalogue type: its clamps carry none of their own.
        kTypedStrip,
        // A type composed of the strip's clamps is no catalogue type.
        kComposedStrip
    };
    std::uint32_t nStrip = 60;
    for (const ESetting eSetting :
         {kLoadedType, kNoType, kTypeNotLoaded, kTypedStrip, kComposedStrip}) {
        // Types are counted by use: each case has its own.
        const auto addType = [&] {
            CAppDescription type;
            type.SetGUID(QUuid::createUuid());
            return m_project.GetADContainer().Add(type);
        };
        CAppDescription* pCopied = addType();
        CAppDescription* pCircuitType = addType();
        const QUuid setting = eSetting == kNoType          ? QUuid()
                              : eSetting == kTypeNotLoaded ? QUuid::createUuid()
                                                           : pCircuitType->GetGUID();
        m_project.GetSettings()
            .FindPotentialNodeSettings(QStringLiteral("Силовая"))
            ->m_terminalGUID = setting;
        nStrip += 2;
        CClamp* pClamp = AddClamp(StripOnSurface(nStrip), 1, m_pNode);
        pClamp->SetDescription(pCopied);
        CTerminal* pTargetStrip = StripOnSurface(nStrip + 1);
        if (eSetting == kTypedStrip || eSetting == kComposedStrip) {
            CAppDescription* pStripType = addType();
            pStripType->m_nKind = eSetting == kTypedStrip ? 0 : -1;
            pTargetStrip->SetComposedDescription(pStripType);
        }
        CClamp* pTarget = AddClamp(pTargetStrip, 1);
        Wire(pClamp, CClamp::kInputSide)->SetPU(m_pNode);
        ASSERT_EQ(Clamps().MoveClamp(pClamp, pTarget, false), pTarget) << int(eSetting);
        CAppDescription* pExpected = eSetting == kNoType || eSetting == kTypedStrip ? nullptr
                                     : eSetting == kTypeNotLoaded                   ? pCopied
                                                                                    : pCircuitType;
        EXPECT_EQ(pTarget->GetDescription(), pExpected) << int(eSetting);
    }
}

TEST_F(ClampMoveTest, ALoopAtTheTargetLosesOneWireForGood)
{
    // The same apparatus clamp is wired to the clamp and to the target: after the move two
    // wires join the same two ends. One goes and is not added back; the trace stays whole.
    CClamp* pClamp = AddClamp(StripOnSurface(50), 1, m_pNode);
    CClamp* pTarget = AddClamp(StripOnSurface(51), 1, m_pNode);
    CRealConnectionAT* pFirst = Wire(pClamp, CClamp::kInputSide);
    pFirst->SetPU(m_pNode);
    CRealConnectionAT second(&Wires(), 0);
    second.SetEnds(pFirst->GetEnd1(), {pTarget, CClamp::kInputSide});
    second.SetPU(m_pNode);
    Wires().AddAT(second);

    Clamps().MoveClamp(pClamp, pTarget, false);
    std::vector<CRealConnectionBase*> at;
    Wires().CollectPUATConnections(*m_pNode, at);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(static_cast<const CRealConnectionAT*>(at.front())->GetEnd2().GetClamp(), pTarget);
    CTracePath path;
    QString sClamp;
    EXPECT_FALSE(Wires().GetTracePath(*m_pNode, nullptr, path, -1, nullptr, sClamp, nullptr, 0));
}

TEST_F(ClampMoveTest, OneStripForTheWholeCircuitTakesTheNetsOtherClampsOnTheSurface)
{
    // Both strips of the circuit are full; the user makes a new strip for the whole circuit.
    CClamp* pClamp = AddClamp(StripOnSurface(50, 1), 1, m_pNode);
    CTerminal* pSecondStrip = StripOnSurface(51, 1);
    CClamp* pOther = AddClamp(pSecondStrip, 1, m_pNode);
    const std::uint32_t nFirst = Wire(pClamp, CClamp::kInputSide)->GetID();
    const std::uint32_t nSecond = Wire(pOther, CClamp::kOutputSide)->GetID();
    for (const std::uint32_t nID : {nFirst, nSecond})
        Wires().FindAT(nID)->SetPU(m_pNode);
    // Another net's clamp on the surface stays where it is.
    CPU* pStranger = AddNode();
    pStranger->SetFunctionalCircuit(QStringLiteral("Управление"));
    CTerminal* pControl = AddStrip(52);
    pControl->SetSurface(m_pSurface);
    pControl->SetFZ(QStringLiteral("Управление"));
    CClamp* pForeign = AddClamp(pControl, 1, pStranger);
    VXWin::CDialogService::QueueAnswer({QStringLiteral("Создание клеммника"),
                                        {{QStringLiteral("create"), QStringLiteral("1")},
                                         {QStringLiteral("moveAll"), QStringLiteral("1")}},
                                        {QStringLiteral("ok")}});

    CClamp* pTarget = Clamps().MoveClamp(pClamp, nullptr, false);
    ASSERT_NE(pTarget, nullptr);
    CTerminal* pNew = pTarget->GetTerminal();
    EXPECT_EQ(pNew->GetDesignation(), QStringLiteral("XT1"));
    for (const std::uint32_t nID : {nFirst, nSecond}) {
        const CRealConnectionAT* pWire = Wires().FindAT(nID);
        ASSERT_NE(pWire, nullptr) << nID;
        EXPECT_EQ(pWire->GetEnd2().GetClamp()->GetTerminal(), pNew) << nID;
    }
    EXPECT_TRUE(pSecondStrip->GetClampsOfPU(m_pNode).empty());
    EXPECT_EQ(pForeign->GetTerminal()->GetID(), 52u);
    for (const CClamp* pLeft : Clamps().GetClampsOfPUNameOnSurface(m_pSurface, m_pNode))
        EXPECT_EQ(pLeft->GetTerminal(), pNew) << pLeft->GetID();
}

TEST_F(ClampMoveTest, ClampsGoToAStripOfTheirCircuitOnTheirSurface)
{
    // Strips serving only the control circuit on two surfaces; the power nets' clamps leave
    // them: on surface 7 for the power strip there, on surface 8 for a new strip.
    CESurface* pS8 = AddTestSurface(m_project.GetEComponents(), 8, QStringLiteral("П8"));
    const auto controlStrip = [&](std::uint32_t nID, CESurface* pSurface) {
        CTerminal* pStrip = AddStrip(nID);
        pStrip->SetSurface(pSurface);
        pStrip->SetFZ(QStringLiteral("Управление"));
        return pStrip;
    };
    CTerminal* pControl7 = controlStrip(40, m_pSurface);
    CTerminal* pControl8 = controlStrip(42, pS8);
    CTerminal* pPower = StripOnSurface(41);
    const auto powerNet = [&](const char* pszMarking) {
        CPU* pNode = AddNode();
        pNode->SetFunctionalCircuit(QStringLiteral("Силовая"));
        pNode->SetValue(CPU::kMarking, QString::fromUtf8(pszMarking));
        return pNode;
    };
    CPU* pOn7 = powerNet("N1");
    CPU* pOn8 = powerNet("N2");
    CPU* pUnmarked = powerNet("");
    const std::uint32_t nWire = Wire(AddClamp(pControl7, 1, pOn7), CClamp::kInputSide)->GetID();
    Wires().FindAT(nWire)->SetPU(pOn7);
    AddClamp(pControl8, 1, pOn8);
    // Wired, so that the clean-up after a move leaves it too.
    CClamp* pStays = AddClamp(pControl7, 2, pUnmarked);
    Wire(pStays, CClamp::kInputSide)->SetPU(pUnmarked);

    Clamps().DistributeClampsByFunctionalCircuit();
    const CRealConnectionAT* pMoved = Wires().FindAT(nWire);
    ASSERT_NE(pMoved, nullptr);
    EXPECT_EQ(pMoved->GetEnd2().GetClamp()->GetTerminal(), pPower) << "the wire goes along";
    ASSERT_EQ(Clamps().GetClampsOfPU(pOn8).size(), 1u);
    const CTerminal* pMade = Clamps().GetClampsOfPU(pOn8).front()->GetTerminal();
    EXPECT_EQ(pMade->GetSurface(), pS8);
    EXPECT_TRUE(pMade->HasFZ(QStringLiteral("Силовая")));
    EXPECT_EQ(pMade->GetDesignation(), QStringLiteral("XT1"));
    EXPECT_TRUE(pControl7->GetClampsOfPU(pOn7).empty());
    EXPECT_TRUE(pControl8->GetClampsOfPU(pOn8).empty());
    EXPECT_EQ(pStays->GetTerminal(), pControl7) << "a net without marking stays";
}

TEST_F(ClampMoveTest, APeerThatOnlyPassesTheNetOnHandsItsWiresToTheClamp)
{
    // C is wired to P on another strip of the circuit, P on to R. A P without apparatus wire is
    // left out; one with an apparatus wire, or with a wire leaving the surface, stays.
    CESurface* pFar = AddTestSurface(m_project.GetEComponents(), 8, QStringLiteral("П8"));
    enum EPeer
    {
        kPassing,
        kWithApparatus,
        kLeavingTheSurface
    };
    std::uint32_t nStrip = 50;
    for (const EPeer ePeer : {kPassing, kWithApparatus, kLeavingTheSurface}) {
        SCOPED_TRACE(int(ePeer));
        CPU* pNode = AddNode();
        pNode->SetFunctionalCircuit(QStringLiteral("Силовая"));
        CClamp* pC = AddClamp(StripOnSurface(++nStrip), 1, pNode);
        CClamp* pP = AddClamp(StripOnSurface(++nStrip), 1, pNode);
        CTerminal* pRStrip = StripOnSurface(++nStrip);
        if (ePeer == kLeavingTheSurface)
            pRStrip->SetSurface(pFar);
        CClamp* pR = AddClamp(pRStrip, 1, pNode);
        m_pNode = pNode;
        const std::uint32_t nCP = TT(pC, 1, pP, 1)->GetID();
        const std::uint32_t nPR = TT(pP, 0, pR, 1)->GetID();
        if (ePeer == kWithApparatus)
            Wire(pP, CClamp::kInputSide)->SetPU(pNode);

        RerouteViaSameCircuitStrip(Clamps(), *m_pSurface, *pNode, *pC);
        const CRealConnectionTT* pOnward = Wires().FindTT(nPR);
        ASSERT_NE(pOnward, nullptr);
        EXPECT_EQ(Wires().FindTT(nCP) == nullptr, ePeer == kPassing);
        EXPECT_EQ(pOnward->GetEnd1().GetClamp(), ePeer == kPassing ? pC : pP);
        EXPECT_EQ(pOnward->GetEnd2().GetClamp(), pR);
    }
}

TEST_F(ClampMoveTest, SiblingsOnTwoStripsAreJoinedOnceWithoutAsking)
{
    CClamp* pA = AddClamp(StripOnSurface(50), 1, m_pNode);
    CClamp* pB = AddClamp(StripOnSurface(51), 1, m_pNode);
    ConnectClampWithSiblings(Clamps(), *pA);
    ASSERT_EQ(NodeWires().size(), 1u);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
    // Joined already: nothing more.
    ConnectClampWithSiblings(Clamps(), *pB);
    EXPECT_EQ(NodeWires().size(), 1u);
}

TEST_F(ClampMoveTest, AFullClampAsksForADuplicate)
{
    for (const bool bYes : {true, false}) {
        // A net of its own for each answer.
        CPU* pNode = AddNode();
        CTerminal* pFull = StripOnSurface(bYes ? 60 : 70, CClampContainer::kUnlimited, 1);
        CClamp* pA = AddClamp(pFull, 1, pNode);
        AddClamp(StripOnSurface(bYes ? 61 : 71), 1, pNode);
        for (std::uint8_t nSide : {CClamp::kInputSide, CClamp::kOutputSide})
            Wire(pA, nSide)->SetPU(pNode);
        VXWin::CMessageBoxService::Clear();
        VXWin::CMessageBoxService::QueueAnswer(bYes ? VXWin::EMsgResult::Yes
                                                    : VXWin::EMsgResult::No);
        ConnectClampWithSiblings(Clamps(), *pA);

        const std::vector<VXWin::SMessageBox> boxes = VXWin::CMessageBoxService::Shown();
        ASSERT_EQ(boxes.size(), 1u) << bYes;
        EXPECT_EQ(boxes.front().sCaption, QStringLiteral("Вопрос"));
        EXPECT_TRUE(boxes.front().sText.startsWith(
            QStringLiteral(" Клеммник \"%1\" не имеет ресурса для подключения зажима \"%2:%3\"")
                .arg(pFull->GetFullMark(false), pFull->GetDesignation(), pA->GetDisplayName())))
            << boxes.front().sText.toStdString();
        std::vector<CRealConnectionBase*> tt;
        Wires().CollectPUTTConnections(*pNode, tt);
        ASSERT_EQ(tt.size(), 1u);
        const CClamp* pEnd =
            static_cast<const CRealConnectionTT*>(tt.front())->GetEnd1().GetClamp();
        EXPECT_EQ(pEnd->GetTerminal(), pFull);
        // Yes: a duplicate clamp of the strip takes the wire; No: the full clamp does.
        EXPECT_EQ(pEnd != pA, bYes);
        EXPECT_EQ(Clamps().GetClampsOfOwner(pFull->GetID(), false).size(), bYes ? 2u : 1u);
    }
}

TEST_F(ClampMoveTest, FullStripsOfTheCircuitAskWhichToUse)
{
    // Two strips of the circuit, each at its limit with a clamp of another net; the second one
    // is chosen and only its limit is lifted.
    CTerminal* pFirst = StripOnSurface(49, 1);
    AddClamp(pFirst, 1, AddNode());
    CTerminal* pStrip = StripOnSurface(50, 1);
    AddClamp(pStrip, 1, AddNode());

    VXWin::CDialogService::QueueAnswer({QStringLiteral("Создание клеммника"),
                                        {{QStringLiteral("lift"), QStringLiteral("1")},
                                         {QStringLiteral("strips"), pStrip->GetFullMark(false)}},
                                        {QStringLiteral("ok")}});
    int nChoice = -2;
    bool bCreated = false;
    CClamp* pClamp =
        FindOrCreateClampOnSurface(Clamps(), m_pSurface, m_pNode, false, &bCreated, &nChoice);
    ASSERT_NE(pClamp, nullptr);
    EXPECT_EQ(pClamp->GetTerminal(), pStrip);
    EXPECT_EQ(pStrip->GetClampLimit(), CClampContainer::kUnlimited);
    EXPECT_EQ(pFirst->GetClampLimit(), 1);
    EXPECT_EQ(nChoice, 0);
    EXPECT_TRUE(bCreated);

    // A strip without limit is not asked about again; the other net's circuit is.
    CPU* pOther = AddNode();
    pOther->SetFunctionalCircuit(QStringLiteral("Управление"));
    CTerminal* pControl = AddStrip(55, 1);
    pControl->SetSurface(m_pSurface);
    pControl->SetFZ(QStringLiteral("Управление"));
    AddClamp(pControl, 1, AddNode());
    VXWin::CDialogService::QueueAnswer({QStringLiteral("Создание клеммника"),
                                        {{QStringLiteral("create"), QStringLiteral("1")},
                                         {QStringLiteral("moveAll"), QStringLiteral("1")}},
                                        {QStringLiteral("ok")}});
    pClamp = FindOrCreateClampOnSurface(Clamps(), m_pSurface, pOther, true, nullptr, &nChoice);
    ASSERT_NE(pClamp, nullptr);
    EXPECT_EQ(pClamp->GetTerminal()->GetDesignation(), QStringLiteral("XT1"));
    EXPECT_TRUE(pClamp->GetTerminal()->IsAutoCreated());
    EXPECT_EQ(nChoice, 2);
    ASSERT_EQ(Clamps().GetFCStripChoices().size(), 1u);
    EXPECT_EQ(Clamps().GetFCStripChoices().front().first, QStringLiteral("Управление"));
    EXPECT_EQ(Clamps().GetFCStripChoices().front().second, pClamp->GetTerminal());
    EXPECT_EQ(VXWin::CDialogService::Shown().size(), 2u);
}

TEST_F(ClampMoveTest, StripClampForANodeOnASurface)
{
    // Another net's clamp among the candidates is never taken.
    CTerminal* pForeign = AddStrip(80);
    pForeign->SetSurface(m_pSurface);
    CClamp* pOthers = AddClamp(pForeign, 1, AddNode());
    CClampContainer::ClampList candidates = {pOthers};
    // Without a strip of the circuit a new strip "XT<n>" is made, the first free number.
    CClamp* pClamp = Clamps().GetStripClampForPUOnSurface(m_pNode, m_pSurface, 0, &candidates);
    ASSERT_NE(pClamp, nullptr);
    EXPECT_NE(pClamp, pOthers);
    EXPECT_EQ(candidates.size(), 1u);
    EXPECT_EQ(pClamp->GetPU(), m_pNode);
    EXPECT_EQ(pClamp->GetTerminal()->GetDesignation(), QStringLiteral("XT1"));
    EXPECT_EQ(pClamp->GetTerminal()->GetConnector(), 0);
    EXPECT_TRUE(pClamp->GetTerminal()->IsAutoCreated());

    // A connector is named from "X<n>".
    CClamp* pContact = Clamps().GetStripClampForPUOnSurface(AddNode(), m_pSurface, 1, nullptr);
    ASSERT_NE(pContact, nullptr);
    EXPECT_EQ(pContact->GetTerminal()->GetDesignation(), QStringLiteral("X1"));
    EXPECT_EQ(pContact->GetTerminal()->GetConnector(), 1);

    // A free candidate on the surface is taken and given the node.
    CClamp* pFree = AddClamp(pForeign, 2);
    candidates = {pOthers, pFree};
    EXPECT_EQ(Clamps().GetStripClampForPUOnSurface(m_pNode, m_pSurface, 0, &candidates), pFree);
    EXPECT_EQ(pFree->GetPU(), m_pNode);
    EXPECT_EQ(candidates, CClampContainer::ClampList{pOthers});
}

TEST_F(ClampMoveTest, AReleasedClampsWiresGoToItsGroupOrAcrossTheEnclosures)
{
    // Jumpered clamps: the apparatus wire goes to the clamp's partner in its group.
    CTerminal* pStrip = StripOnSurface(50);
    CClamp* pClamp = AddClamp(pStrip, 1, m_pNode);
    CClamp* pPartner = AddClamp(pStrip, 2, m_pNode);
    pClamp->SetGroup(5);
    pPartner->SetGroup(5);
    CRealConnectionAT* pAT = Wire(pClamp, CClamp::kInputSide);
    pAT->SetPU(m_pNode);
    const CRealConnectionBase::CCOA a = pAT->GetEnd1();
    RerouteClampAcrossBoxes(Clamps(), *pClamp, nullptr);
    std::vector<CRealConnectionBase*> at;
    Wires().CollectPUATConnections(*m_pNode, at);
    ASSERT_EQ(at.size(), 1u);
    const auto* pMoved = static_cast<const CRealConnectionAT*>(at.front());
    EXPECT_EQ(pMoved->GetEnd2().GetClamp(), pPartner);
    EXPECT_TRUE(pMoved->GetEnd1().Equals(a));
}

TEST_F(ClampMoveTest, AReleasedClampBetweenTwoEnclosuresLeavesOneWireAcross)
{
    // The apparatus on surface 7 (enclosure "Ш") was wired through the clamp to a clamp of a
    // strip in enclosure "Ш2".
    CEBox* pFar = m_project.GetEComponents().AddBox(QStringLiteral("Ш2"), {}, {}, {}, {});
    CESurface* pFarSurface = pFar->AddSurface(QStringLiteral("П2"), {}, {}, {}, {});
    pFarSurface->SetID(9);
    CClamp* pClamp = AddClamp(StripOnSurface(50), 1, m_pNode);
    CTerminal* pFarStrip = AddStrip(60);
    pFarStrip->SetSurface(pFarSurface);
    CClamp* pFarClamp = AddClamp(pFarStrip, 1, m_pNode);
    CRealConnectionAT* pAT = Wire(pClamp, CClamp::kInputSide);
    pAT->SetPU(m_pNode);
    CApparatus* pApparatus = pAT->GetEnd1().GetPart()->GetApparatus();
    m_pSurface->AddApparatus(pApparatus);
    pApparatus->SetSurface(m_pSurface);
    const CRealConnectionBase::CCOA a = pAT->GetEnd1();
    TT(pClamp, 0, pFarClamp, 0);

    RerouteClampAcrossBoxes(Clamps(), *pClamp, nullptr);
    const std::vector<CRealConnectionBase*> wires = NodeWires();
    ASSERT_EQ(wires.size(), 1u);
    const auto* pAcross = dynamic_cast<const CRealConnectionAT*>(wires.front());
    ASSERT_NE(pAcross, nullptr);
    EXPECT_TRUE(pAcross->GetEnd1().Equals(a));
    EXPECT_EQ(pAcross->GetEnd2().GetClamp(), pFarClamp);
    EXPECT_TRUE(m_pNode->HasTraceSurface(m_pSurface, pFarSurface));
}

} // namespace

TEST_F(ClampMoveTest, SecuringAFreeSideTakesTheClampThenANewOneOnItsStripThenOnTheSurface)
{
    // One wire a side. The strict count refuses a clamp whose input side is over its limit even
    // while the output side has room.
    struct Case
    {
        const char* pszName;
        int nInput;
        int nOutput;
        std::int32_t nLimit;
        bool bStrict;
        // 0: the clamp itself, 1: a new clamp on its strip, 2: a new clamp elsewhere.
        int nWhere;
        bool bSide1;
    } cases[] = {
        {"input free", 0, 1, CClampContainer::kUnlimited, false, 0, true},
        {"output free", 1, 0, CClampContainer::kUnlimited, false, 0, false},
        {"input over, output free", 2, 0, CClampContainer::kUnlimited, false, 0, false},
        {"strictly input over", 2, 0, CClampContainer::kUnlimited, true, 1, true},
        {"full, strip grows", 1, 1, CClampContainer::kUnlimited, false, 1, true},
        {"full, strip full", 1, 1, 1, false, 2, true},
    };
    std::uint32_t nStrip = 80;
    for (const Case& c : cases) {
        CTerminal* pStrip = StripOnSurface(++nStrip, c.nLimit, 1);
        CClamp* pClamp = AddClamp(pStrip, 1, m_pNode);
        for (int i = 0; i < c.nInput; ++i)
            Wire(pClamp, CClamp::kInputSide)->SetPU(m_pNode);
        for (int i = 0; i < c.nOutput; ++i)
            Wire(pClamp, CClamp::kOutputSide)->SetPU(m_pNode);
        const std::size_t nClampsBefore = Clamps().GetCount();
        bool bSide1 = !c.bSide1;
        CClamp* pSecured = c.bStrict ? SecureFreeSideStrict(Clamps(), *pClamp, bSide1, &Wires())
                                     : SecureFreeSide(Clamps(), *pClamp, bSide1);
        ASSERT_NE(pSecured, nullptr) << c.pszName;
        EXPECT_EQ(bSide1, c.bSide1) << c.pszName;
        EXPECT_EQ(pSecured == pClamp, c.nWhere == 0) << c.pszName;
        EXPECT_EQ(Clamps().GetCount(), nClampsBefore + (c.nWhere == 0 ? 0 : 1)) << c.pszName;
        if (c.nWhere == 0)
            continue;
        EXPECT_EQ(pSecured->GetPU(), m_pNode) << c.pszName;
        EXPECT_EQ(pSecured->GetTerminal() == pStrip, c.nWhere == 1) << c.pszName;
        EXPECT_EQ(pSecured->GetTerminal()->GetSurface(), m_pSurface) << c.pszName;
        EXPECT_EQ(Clamps().GetFreeSideStrict(*pSecured), 2) << c.pszName;
    }
}
