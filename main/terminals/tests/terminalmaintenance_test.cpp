// Upkeep of the strips: functional circuits, data of older files, clamp numbers, clamps moved
// between strips and strips trimmed to their capacity.

#include "main/enclosures/tests/testsurface.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/tests/clampfixture.h"
#include "platform/win/batchmode.h"

namespace {

class TerminalMaintenanceTest : public ClampFixture
{
protected:
    void SetUp() override
    {
        ClampFixture::SetUp();
        VXWin::SetBatchMode(true);
        m_pSurface = AddTestSurface(m_project.GetEComponents(), 7, QStringLiteral("П"));
    }
    CTerminalContainer& Strips() { return m_project.GetTerminalContainer(); }
    CTerminal* StripOnSurface(std::uint32_t nID, std::int32_t nLimit = CClampContainer::kUnlimited)
    {
        CTerminal* pStrip = AddStrip(nID, nLimit);
        pStrip->SetSurface(m_pSurface);
        return pStrip;
    }
    void AddCircuit(const QString& sName)
    {
        CFunctionalCircuit circuit;
        circuit.m_sName = sName;
        m_project.GetSettings().m_circuits.push_back(circuit);
        m_project.CircuitNames().append(sName);
    }
    std::size_t Boxes() const { return VXWin::CMessageBoxService::Shown().size(); }
    QString LastBox() const { return VXWin::CMessageBoxService::Shown().back().sText; }

    CESurface* m_pSurface = nullptr;
};

TEST_F(TerminalMaintenanceTest, RefreshFZDropsDeletedCircuitsAndFeedsAutomaticStrips)
{
    AddCircuit(QStringLiteral("Силовая"));
    AddCircuit(QStringLiteral(" "));
    CTerminal* pUser = AddStrip(30);
    CTerminal* pAuto = AddStrip(31);
    pAuto->SetAutoCreated(true);
    for (CTerminal* pStrip : {pUser, pAuto}) {
        pStrip->SetFZ(QStringLiteral("Силовая"));
        pStrip->SetFZ(QStringLiteral("Удалённая"));
    }
    AddCircuit(QStringLiteral("Новая"));
    Strips().RefreshFZ();
    EXPECT_EQ(pUser->GetFZList(), QStringList({QStringLiteral("Силовая")}));
    EXPECT_EQ(pAuto->GetFZList(), QStringList({QStringLiteral("Силовая"), QStringLiteral("Новая")}))
        << "the blank circuit is not given";
}

TEST_F(TerminalMaintenanceTest, CircuitsOfOlderFilesAreRebuiltFromTheClamps)
{
    AddCircuit(QStringLiteral("Силовая"));
    CTerminal* pStrip = AddStrip(30);
    CPU* pPower = AddNode();
    pPower->SetFunctionalCircuit(QStringLiteral("Силовая"));
    AddClamp(pStrip, 1, pPower);
    AddClamp(pStrip, 2, AddNode());
    for (const std::uint32_t nVersion : {195u, 196u}) {
        pStrip->RemoveFZNotIn({});
        pStrip->SetFZ(QStringLiteral("Прежняя"));
        Strips().RebuildFZFromClamps(nVersion);
        const QStringList expected =
            nVersion < 196 ? QStringList({QStringLiteral("Силовая"), QStringLiteral(" ")})
                           : QStringList({QStringLiteral("Прежняя"), QStringLiteral("Силовая"),
                                          QStringLiteral(" ")});
        EXPECT_EQ(pStrip->GetFZList(), expected) << nVersion;
    }
    CPU* pControl = AddNode();
    AddClamp(AddStrip(31), 1, pControl);
    Strips().AddFZToStripsOfPU(pControl, QStringLiteral("Управление"));
    EXPECT_TRUE(Strips().GetTerminalByID(31)->HasFZ(QStringLiteral("Управление")));
    EXPECT_FALSE(pStrip->HasFZ(QStringLiteral("Управление")));
}

TEST_F(TerminalMaintenanceTest, OldNumberingAndCapacitiesAreMigrated)
{
    CTerminal* pStrip = AddStrip(30, 10, 5);
    AddClamp(pStrip, 9);
    AddClamp(pStrip, 7);
    Strips().ResetClampNumbering();
    EXPECT_EQ(pStrip->GetStartMark(), QStringLiteral("5"));
    EXPECT_EQ(pStrip->GetStartNumber(), 1);
    EXPECT_EQ(Numbers(pStrip->GetClampsSorted(false)), (std::vector<std::int32_t>{2, 1}))
        << "number order, from 1";

    AddStrip(31, 10);
    for (const std::uint32_t nVersion : {268u, 267u})
        Strips().LimitCapacityToClampCount(nVersion);
    EXPECT_EQ(pStrip->GetClampLimit(), 2);
    EXPECT_EQ(Strips().GetTerminalByID(31)->GetClampLimit(), 10) << "an empty strip keeps it";

    pStrip->SetStartNumber(3);
    Strips().RenumberClamps();
    EXPECT_EQ(Numbers(pStrip->GetClampsSorted(false)), (std::vector<std::int32_t>{3, 4}))
        << "list order";
}

TEST_F(TerminalMaintenanceTest, ClampNumbersOfFiles311AndOlderStartAgainFromOne)
{
    CTerminal* pStrip = AddStrip(30, CClampContainer::kUnlimited, 4);
    AddClamp(pStrip, 5);
    AddClamp(pStrip, 4);
    pStrip->SetStartMark(QStringLiteral("А"));
    // An empty clamp section of the version: the strips' clamps are repaired as after a load.
    for (const std::uint32_t nVersion : {312u, 311u}) {
        imemstream in(QByteArray(4, '\0'));
        CProjectLoadStruct ls(in, nVersion, &m_project);
        ASSERT_TRUE(Clamps().Load(ls));
        const std::vector<std::int32_t> expected =
            nVersion < 312 ? std::vector<std::int32_t>{2, 1} : std::vector<std::int32_t>{5, 4};
        EXPECT_EQ(Numbers(pStrip->GetClampsSorted(false)), expected) << nVersion;
        EXPECT_EQ(pStrip->GetStartMark(), nVersion < 312 ? QStringLiteral("4") : QStringLiteral("А"));
    }
}

TEST_F(TerminalMaintenanceTest, TrimmingTakesOneClampPerPassFromTheEnd)
{
    CTerminal* pStrip = StripOnSurface(30, 5);
    for (std::int32_t n = 1; n <= 5; ++n)
        AddClamp(pStrip, n);
    pStrip->SetClampLimit(3);
    EXPECT_TRUE(Strips().ReduceClampsToCapacity(pStrip));
    EXPECT_EQ(Numbers(pStrip->GetClampsSorted(true)), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(TerminalMaintenanceTest, TrimmingStopsAtAWiredClampNoStripCanTake)
{
    // A strip on no surface: no other strip can take its clamps.
    CTerminal* pStrip = AddStrip(30, 2);
    CPU* pA = AddNode();
    CPU* pB = AddNode();
    AddClamp(pStrip, 1, pA)->SetGroup(1);
    CClamp* pWired = AddClamp(pStrip, 2, pB);
    pWired->SetGroup(2);
    CRealConnectionAT* pAT = Wire(pWired, CClamp::kInputSide);
    pAT->SetPU(pB);
    pStrip->SetClampLimit(1);
    EXPECT_FALSE(Strips().ReduceClampsToCapacity(pStrip));
    EXPECT_EQ(pStrip->GetClampsSorted(false).size(), 2u);
    EXPECT_EQ(Wires().GetAT().size(), 1u) << "no wire is dropped";
    ASSERT_EQ(Boxes(), 1u);
    EXPECT_TRUE(LastBox().contains(QStringLiteral("XT30"))) << LastBox().toStdString();
}

TEST_F(TerminalMaintenanceTest, MovingAFreeClampShortensTheSourceAndLengthensTheTarget)
{
    CTerminal* pFrom = StripOnSurface(30);
    CTerminal* pTo = StripOnSurface(31);
    CClamp* pFree = AddClamp(pFrom, 1);
    AddClamp(pFrom, 2);
    AddClamp(pTo, 1);
    EXPECT_EQ(Strips().MoveClamps({pFree}, pTo), 1u);
    EXPECT_EQ(pFrom->GetClampsSorted(false).size(), 1u);
    EXPECT_EQ(pTo->GetClampsSorted(false).size(), 2u);
    for (const CClamp* pClamp : pTo->GetClampsSorted(false))
        EXPECT_EQ(pClamp->GetPU(), nullptr);
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(TerminalMaintenanceTest, MovingANodesClampTakesItsWiresAndItsTableRow)
{
    CTerminal* pFrom = StripOnSurface(30);
    CTerminal* pTo = StripOnSurface(31);
    CPU* pNode = AddNode();
    CClamp* pClamp = AddClamp(pFrom, 1, pNode);
    pClamp->SetName(QStringLiteral("7"));
    CRealConnectionAT* pAT = Wire(pClamp, CClamp::kInputSide);
    pAT->SetPU(pNode);
    const std::uint32_t nAT = pAT->GetID();
    auto pSourceGraph = std::make_unique<CTerminal::GraphTerminal>();
    pSourceGraph->AddClampEntry(pClamp->GetID(), -1.0);
    pFrom->AddGraphTerminal(std::move(pSourceGraph));
    auto pTargetGraph = std::make_unique<CTerminal::GraphTerminal>();
    pTargetGraph->m_nFirst = 1;
    pTargetGraph->m_nLast = 10;
    CTerminal::GraphTerminal* pTable = pTo->AddGraphTerminal(std::move(pTargetGraph));

    EXPECT_EQ(Strips().MoveClamps({pClamp}, pTo), 1u);
    const std::vector<CClamp*> moved = pTo->GetClampsOfPU(pNode);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved.front()->GetName(), QStringLiteral("7"));
    EXPECT_TRUE(pTable->FindClampEntry(moved.front()->GetID()));
    EXPECT_EQ(Wires().GetAT().front().GetID(), nAT);
    EXPECT_EQ(Wires().GetAT().front().GetEnd2().GetClamp(), moved.front());
    EXPECT_TRUE(pFrom->GetClampsOfPU(pNode).empty());
}

TEST_F(TerminalMaintenanceTest, AFullTargetStopsTheMoveAndSaysHowManyMoved)
{
    CTerminal* pFrom = StripOnSurface(30);
    CTerminal* pTo = StripOnSurface(31, 2);
    CClamp* pFirst = AddClamp(pFrom, 1);
    CClamp* pSecond = AddClamp(pFrom, 2);
    AddClamp(pTo, 1);
    EXPECT_EQ(Strips().MoveClamps({pFirst, pSecond}, pTo), 1u);
    EXPECT_EQ(pFrom->GetClampsSorted(false).size(), 1u);
    EXPECT_EQ(pTo->GetClampsSorted(false).size(), 2u);
    ASSERT_EQ(Boxes(), 1u);
    EXPECT_TRUE(LastBox().contains(QStringLiteral("1 из 2"))) << LastBox().toStdString();

    VXWin::CMessageBoxService::Clear();
    EXPECT_EQ(Strips().MoveClamps({pSecond}, pTo), 0u);
    EXPECT_EQ(pFrom->GetClampsSorted(false).size(), 1u) << "nothing moves onto a full strip";
    EXPECT_TRUE(LastBox().contains(QStringLiteral("0 из 1")));
}

TEST_F(TerminalMaintenanceTest, EditRequestWithoutASelectedTableSaysWhatToSelect)
{
    Strips().EditUGOTerminal();
    ASSERT_EQ(Boxes(), 1u);
    EXPECT_EQ(LastBox(), QStringLiteral("Для установки маркировки следует выделить линию связи."));
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().back().sCaption, QStringLiteral("Ошибка"));
}

} // namespace
