#include "main/lines/lcontainer.h"

#include "main/entry/host/libraryattributes.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/entry/streams/streamvalues.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/groupline.h"
#include "main/lines/linecontainer.h"
#include "main/lines/linequeries.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/lines/specsymbwithpoint.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/pointstream.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "main/project/projectsettings.h"
#include "main/settings/syssettings.h"
#include "main/symbols/crossrefugocontainer.h"
#include "platform/draxon/idocument.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<CLineBase*>;

const QString kTMessage = QStringLiteral(
    "Т-образное пересечение простых линий связи\nв монтажной схеме организовывать нельзя.");

class LineNetworkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHost();
        VXWin::CMessageBoxService::Clear();
        VXWin::CDialogService::Clear();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        m_pCircuit = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(0)->AddSheet("Схема"));
        m_pWiring = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(1)->AddSheet("Монтаж"));
        // Host objects are found through the active sheet's attribute index.
        CProjectContainer::Instance().SetActiveSheet(m_pCircuit);
    }
    // Empties the sheet of lines and of their junction points: a new line snaps to the points
    // it meets.
    void ClearSheet(CGraphSheet* pSheet)
    {
        L().DeleteLinesOfSheet(pSheet);
        m_project.GetPContainer().RemoveSheetConnections(pSheet);
    }
    void TearDown() override
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        VXWin::CMessageBoxService::Clear();
        VXWin::CDialogService::Clear();
        CloseTestHostDocuments();
    }

    CLContainer& L() { return m_project.GetLContainer(); }

    // A line drawn by command: routed, connected, nodes recalculated and drawn.
    CLineBase* Add(CGraphSheet* pSheet, CDPoint a, CDPoint b, std::int32_t nKind = 1,
                   const CLineBase* pTemplate = nullptr)
    {
        std::vector<CDPoint> points = {a, b};
        return m_project.GetLineContainers().AddLine(1, m_pDoc, pSheet, nKind, points, 1, nullptr,
                                                     true, false, true, false, pTemplate);
    }

    Lines OnSheet(const CSheetBase* pSheet)
    {
        Lines lines;
        L().GetLinesOnSheet(pSheet, lines);
        return lines;
    }

    bool HasSegment(const CSheetBase* pSheet, CDPoint a, CDPoint b)
    {
        return L().FindLine(pSheet, a, b, 1) != nullptr;
    }

    CConPoint* PointAt(const CSheetBase* pSheet, CDPoint at)
    {
        CPointQuery query;
        InitPointQuery(query, const_cast<CSheetBase*>(pSheet), &at, false, nullptr, false, false,
                       false, false, false);
        m_project.GetPContainer().FindAtPoint(query);
        CConPoint* pPoint = query.pFoundPoint;
        FreePointQuery(query);
        return pPoint;
    }

    static CPU* Node(const CLineBase* pLine)
    {
        return pLine->GetLastWire() ? pLine->GetLastWire()->m_pPU : nullptr;
    }

    static QStringList Shown()
    {
        QStringList texts;
        for (const auto& box : VXWin::CMessageBoxService::Shown())
            texts << box.sText;
        return texts;
    }

    void SetProjectSetting13(int nValue)
    {
        auto& values = m_project.GetSettings().m_values;
        for (int i = 0; i < values.GetIntCount(); ++i)
            if (values.GetIntID(i) == 13)
                values.SetIntValue(i, nValue);
    }

    CProject m_project;
    Draxon::IDocument* m_pDoc = nullptr;
    CGraphSheet* m_pCircuit = nullptr;
    CGraphSheet* m_pWiring = nullptr;
};

TEST_F(LineNetworkTest, TJunctionSplitsTheLineAndTheNetCarriesOneNode)
{
    Add(m_pCircuit, CDPoint(0, 0), CDPoint(20, 0));
    Add(m_pCircuit, CDPoint(10, 0), CDPoint(10, 10));

    EXPECT_EQ(OnSheet(m_pCircuit).size(), 3u);
    EXPECT_TRUE(HasSegment(m_pCircuit, CDPoint(0, 0), CDPoint(10, 0)));
    EXPECT_TRUE(HasSegment(m_pCircuit, CDPoint(10, 0), CDPoint(20, 0)));
    CConPoint* pJunction = PointAt(m_pCircuit, CDPoint(10, 0));
    ASSERT_TRUE(pJunction);
    EXPECT_EQ(pJunction->GetLines().size(), 3u);
    const Lines lines = OnSheet(m_pCircuit);
    ASSERT_TRUE(Node(lines[0]));
    for (const CLineBase* pLine : lines)
        EXPECT_EQ(Node(pLine), Node(lines[0]));
    // Drawn on the host once the network was built.
    for (const CLineBase* pLine : lines)
        EXPECT_FALSE(pLine->m_bDrawPending);
    std::vector<QRectF> boxes;
    for (Draxon::IDrawingObject* pObject : m_pDoc->Objects())
        if (pObject->Type() == Draxon::EObjType::Macro)
            boxes.push_back(pObject->BoundingBox());
    EXPECT_GE(boxes.size(), 3u);
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), QRectF(QPointF(10, 0), QPointF(10, 10))),
              boxes.end());
}

TEST_F(LineNetworkTest, AnEndNearAnotherLinesEndMovesThatEndInsteadOfCutting)
{
    struct Case
    {
        double dX;
        std::size_t nLines;
    };
    for (const Case& c : {Case{1.5, 2}, Case{2.5, 3}}) {
        ClearSheet(m_pCircuit);
        Add(m_pCircuit, CDPoint(0, 0), CDPoint(20, 0));
        Add(m_pCircuit, CDPoint(c.dX, 0), CDPoint(c.dX, 10));
        EXPECT_EQ(OnSheet(m_pCircuit).size(), c.nLines) << c.dX;
        EXPECT_TRUE(HasSegment(m_pCircuit, CDPoint(c.dX, 0), CDPoint(20, 0))) << c.dX;
    }
}

TEST_F(LineNetworkTest, CrossingLinesJoinOnlyWithSetting13)
{
    for (int nSetting : {0, 1}) {
        ClearSheet(m_pCircuit);
        SetProjectSetting13(nSetting);
        Add(m_pCircuit, CDPoint(0, 0), CDPoint(20, 0));
        Add(m_pCircuit, CDPoint(10, -10), CDPoint(10, 10));
        EXPECT_EQ(OnSheet(m_pCircuit).size(), nSetting ? 4u : 2u);
        EXPECT_EQ(PointAt(m_pCircuit, CDPoint(10, 0)) != nullptr, nSetting == 1);
    }
    // A new line crossing two: one junction each, the piece cut off first connected after.
    ClearSheet(m_pCircuit);
    Add(m_pCircuit, CDPoint(10, -10), CDPoint(10, 10));
    Add(m_pCircuit, CDPoint(20, -10), CDPoint(20, 10));
    Add(m_pCircuit, CDPoint(0, 0), CDPoint(30, 0));
    EXPECT_EQ(OnSheet(m_pCircuit).size(), 7u);
}

TEST_F(LineNetworkTest, WiringDiagramRefusesTJunctionsOfSimpleLines)
{
    SetProjectSetting13(1);
    Add(m_pWiring, CDPoint(0, 0), CDPoint(20, 0));
    Add(m_pWiring, CDPoint(10, 0), CDPoint(10, 10));
    EXPECT_EQ(OnSheet(m_pWiring).size(), 2u);
    EXPECT_TRUE(HasSegment(m_pWiring, CDPoint(0, 0), CDPoint(20, 0)));
    EXPECT_TRUE(Shown().contains(kTMessage));
    // Crossings are never joined there.
    VXWin::CMessageBoxService::Clear();
    Add(m_pWiring, CDPoint(15, -5), CDPoint(15, 5));
    EXPECT_EQ(OnSheet(m_pWiring).size(), 3u);
}

TEST_F(LineNetworkTest, CollinearLinesMergeAtAFreePointOnly)
{
    Add(m_pCircuit, CDPoint(0, 0), CDPoint(10, 0));
    Add(m_pCircuit, CDPoint(10, 0), CDPoint(20, 0));
    ASSERT_EQ(OnSheet(m_pCircuit).size(), 1u);
    EXPECT_TRUE(HasSegment(m_pCircuit, CDPoint(0, 0), CDPoint(20, 0)));

    // A third line at the point keeps the two apart.
    Add(m_pCircuit, CDPoint(40, 0), CDPoint(40, 10));
    Add(m_pCircuit, CDPoint(30, 0), CDPoint(40, 0));
    Add(m_pCircuit, CDPoint(40, 0), CDPoint(50, 0));
    EXPECT_TRUE(HasSegment(m_pCircuit, CDPoint(30, 0), CDPoint(40, 0)));
    EXPECT_TRUE(HasSegment(m_pCircuit, CDPoint(40, 0), CDPoint(50, 0)));
}

TEST_F(LineNetworkTest, AGroundSymbolOnTheMergedLineGoesOverToTheLineItStretches)
{
    CLineBase* pMerged = Add(m_pCircuit, CDPoint(0, 0), CDPoint(10, 0));
    auto pOwned = std::make_unique<CCrossRefUGOSpecSymb>(m_project.GetNewID(13), m_pCircuit,
                                                         CCrossRefUGOSpecSymb::kGround);
    CCrossRefUGOSpecSymb* pGround = pOwned.get();
    pGround->SetLine(pMerged);
    pGround->SetLineEnd(1);
    m_project.GetCrossRefContainer().AddSymbol(std::move(pOwned));
    m_project.GetPContainer().CreateSpecSymbolConnection(pGround);
    const std::uint32_t nMerged = pMerged->GetID();

    CLineBase* pNew = L().CreateLine(CLineBase::kSimple, m_project.GetNewID(1), m_pCircuit,
                                     CDPoint(10, 0), CDPoint(20, 0));
    L().CreateWire(*pNew);
    L().ConnectLine(m_pDoc, pNew, true);
    EXPECT_FALSE(L().FindLine(nMerged));
    ASSERT_TRUE(HasSegment(m_pCircuit, CDPoint(0, 0), CDPoint(20, 0)));
    // The symbol is still the project's and stands where it stood, at the new line's start.
    ASSERT_EQ(m_project.GetCrossRefContainer().GetCount(), 1u);
    EXPECT_EQ(pGround->GetLine(), pNew);
    EXPECT_EQ(pGround->GetLineEnd(), 1u);
    EXPECT_TRUE(pGround->GetAttachPoint()->Coincides(CDPoint(0, 0)));
}

TEST_F(LineNetworkTest, AMergedLineTheHostIsMovingLeavesThroughTheDeferredDeletion)
{
    CLineBase* pMoving = Add(m_pCircuit, CDPoint(10, 0), CDPoint(20, 0));
    const std::uint32_t nID = pMoving->GetID();
    g_nMovingLibExternalID = nID;
    // Connected in the mode that deletes the merged line.
    CLineBase* pNew = L().CreateLine(CLineBase::kSimple, m_project.GetNewID(1), m_pCircuit,
                                     CDPoint(0, 0), CDPoint(10, 0));
    L().CreateWire(*pNew);
    L().ConnectLine(m_pDoc, pNew, true);
    EXPECT_EQ(g_nMovingLibExternalID, 0u);
    EXPECT_FALSE(L().FindLine(nID));
    ASSERT_EQ(OnSheet(m_pCircuit).size(), 1u);
    EXPECT_TRUE(HasSegment(m_pCircuit, CDPoint(0, 0), CDPoint(20, 0)));
}

TEST_F(LineNetworkTest, GroundAndChassisNetsAreNotJoined)
{
    CLineBase* pGround = Add(m_pCircuit, CDPoint(0, 0), CDPoint(0, 20));
    CLineBase* pChassis = Add(m_pCircuit, CDPoint(20, 0), CDPoint(20, 20));
    CCrossRefUGOSpecSymb ground(901, m_pCircuit, 1);
    ground.SetLine(pGround);
    CCrossRefUGOSpecSymb chassis(902, m_pCircuit, 2);
    chassis.SetLine(pChassis);
    m_project.GetPContainer().CreateSpecSymbolConnection(&ground);
    m_project.GetPContainer().CreateSpecSymbolConnection(&chassis);
    EXPECT_EQ(L().FindGroundChassisPair(Node(pGround), Node(pChassis)), 902u);
    EXPECT_EQ(L().FindGroundChassisPair(Node(pGround), Node(pGround)), 0u);
    struct Case
    {
        Lines lines;
        bool bChassis;
        int nGround;
    };
    for (Case c : {Case{{pGround}, false, 1}, Case{{pChassis, pGround}, true, 1},
                   Case{{pChassis}, true, 0}, Case{{}, false, 0}}) {
        bool bChassis = false;
        int nGround = 0;
        const std::size_t n = c.lines.size();
        L().DetectCrossRefSymbols(c.lines, bChassis, nGround);
        EXPECT_EQ(bChassis, c.bChassis) << n;
        EXPECT_EQ(nGround, c.nGround) << n;
        EXPECT_TRUE(c.lines.empty());
    }

    // A line of the ground net run onto the chassis line is refused there.
    Add(m_pCircuit, CDPoint(0, 10), CDPoint(20, 10), 1, pGround);
    EXPECT_TRUE(Shown().contains(QStringLiteral(
        "Нельзя объединять потенциальные узлы содержащие символы заземления и соединения с "
        "корпусом.")));
    EXPECT_FALSE(PointAt(m_pCircuit, CDPoint(20, 10)));
    EXPECT_TRUE(HasSegment(m_pCircuit, CDPoint(20, 0), CDPoint(20, 20)));
}

TEST_F(LineNetworkTest, MarkingQuestionAnsweredYesAndNoTheNoRemembered)
{
    CSysSettings settings;
    settings.SetIntValue(CSysSettings::kCheckNodeJoining, 1);
    settings.Save();
    CLineBase* a = Add(m_pCircuit, CDPoint(0, 0), CDPoint(20, 0));
    CLineBase* b = Add(m_pCircuit, CDPoint(0, 10), CDPoint(20, 10));
    Node(a)->SetValue(CPU::kMarking, "A1");
    Node(b)->SetValue(CPU::kMarking, "B2");
    const QString sQuestion = QStringLiteral("Объединяются два потенциальных узла с разной "
                                             "маркировкой: \n'A1'  и  'B2' \nПродолжить "
                                             "объединение?");
    // Yes: the caller goes on.
    VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::Yes);
    EXPECT_FALSE(
        L().CheckMarkingConflict(m_pCircuit, CDPoint(10, 0), CDPoint(10, 10), true, false));
    EXPECT_EQ(Shown(), QStringList{sQuestion});
    L().ResetMergeState();

    // No: the caller stops, and the same pair is not asked again.
    VXWin::CMessageBoxService::Clear();
    VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::No);
    EXPECT_TRUE(L().CheckMarkingConflict(m_pCircuit, CDPoint(10, 0), CDPoint(10, 10), true, false));
    EXPECT_TRUE(L().CheckMarkingConflict(m_pCircuit, CDPoint(5, 0), CDPoint(5, 10), true, false));
    EXPECT_EQ(Shown().size(), 1);

    // Without asking: a warning later.
    L().ResetMergeState();
    VXWin::CMessageBoxService::Clear();
    EXPECT_TRUE(
        L().CheckMarkingConflict(m_pCircuit, CDPoint(10, 0), CDPoint(10, 10), false, false));
    L().WarnMergedDifferentMarkings();
    EXPECT_EQ(Shown(), QStringList{QStringLiteral(
                           "Произошло объединение потенциальных узлов с разной маркировкой!")});

    settings.SetIntValue(CSysSettings::kCheckNodeJoining, 0);
    settings.Save();
    VXWin::CMessageBoxService::Clear();
    EXPECT_FALSE(
        L().CheckMarkingConflict(m_pCircuit, CDPoint(10, 0), CDPoint(10, 10), true, false));
    EXPECT_TRUE(Shown().isEmpty());
}

// Two simple lines joined at a point; their nodes set by hand and flagged changed. The lines are
// drawn first: the refresh after a drawn line forms the changed nets, and drops a net that no
// line or symbol carries.
class NodeChoiceTest : public LineNetworkTest
{
protected:
    void SetUp() override
    {
        LineNetworkTest::SetUp();
        m_pA = Add(m_pCircuit, CDPoint(0, 0), CDPoint(10, 0));
        m_pB = Add(m_pCircuit, CDPoint(10, 0), CDPoint(10, 10));
    }
    void Join(CPU* pFirst, CPU* pSecond)
    {
        for (auto [pLine, pPU] : {std::pair{m_pA, pFirst}, std::pair{m_pB, pSecond}}) {
            pLine->GetLastWire()->m_pPU = pPU;
            if (pPU)
                pPU->SetNeedsRefresh(true);
        }
    }

    CLineBase* m_pA = nullptr;
    CLineBase* m_pB = nullptr;
};

TEST_F(NodeChoiceTest, TheMarkedNodeWins)
{
    CPU* pPlain = m_project.GetPUContainer().AddPU();
    CPU* pMarked = m_project.GetPUContainer().AddPU();
    pMarked->SetValue(CPU::kMarking, "X7");
    Join(pPlain, pMarked);
    L().RecalcPotentialNodes(false);
    EXPECT_EQ(Node(m_pA), pMarked);
    EXPECT_EQ(Node(m_pB), pMarked);
    EXPECT_FALSE(L().HasLineOfPU(pPlain->GetID()));
}

TEST_F(NodeChoiceTest, WithoutMarkingsTheFirstMetWins)
{
    CPU* pFirst = m_project.GetPUContainer().AddPU();
    CPU* pSecond = m_project.GetPUContainer().AddPU();
    Join(pFirst, pSecond);
    L().RecalcPotentialNodes(false);
    // The walk starts from the last line of the list.
    EXPECT_EQ(Node(m_pA), pSecond);
    EXPECT_EQ(Node(m_pB), pSecond);
}

TEST_F(NodeChoiceTest, AGroupWithoutNodesGetsANewOne)
{
    Join(nullptr, nullptr);
    const std::uint32_t nNext = m_project.GetIDCounter(CPUContainer::kIDKind);
    L().RecalcPotentialNodes(false);
    ASSERT_TRUE(Node(m_pA));
    EXPECT_EQ(Node(m_pA)->GetID(), nNext);
    EXPECT_EQ(Node(m_pB), Node(m_pA));
}

TEST_F(LineNetworkTest, FindPathStopsAtABarrier)
{
    CLineBase* p1 = Add(m_pCircuit, CDPoint(0, 0), CDPoint(10, 0));
    CLineBase* p2 = Add(m_pCircuit, CDPoint(10, 0), CDPoint(10, 10));
    CLineBase* p3 = Add(m_pCircuit, CDPoint(10, 10), CDPoint(20, 10));
    const std::uint32_t nPU = Node(p1)->GetID();
    ASSERT_EQ(Node(p3)->GetID(), nPU);
    std::vector<const CLineBase*> visited;
    EXPECT_TRUE(p1->FindPath(p1, nPU, visited, false, {}));
    visited.clear();
    EXPECT_TRUE(p1->FindPath(p3, nPU, visited, false, {}));
    visited.clear();
    EXPECT_FALSE(p1->FindPath(p3, nPU, visited, false, {p2}));
}

// A group line from (0, 0) to (0, 30) with simple lines at both ends.
class HarnessTest : public LineNetworkTest
{
protected:
    void SetUp() override
    {
        LineNetworkTest::SetUp();
        m_pGroup = Add(m_pCircuit, CDPoint(0, 0), CDPoint(0, 30), CLineBase::kGroup);
        m_pL = Simple(CDPoint(-10, 0), CDPoint(0, 0));
        m_pS1 = Simple(CDPoint(0, 30), CDPoint(-10, 30));
        m_pS2 = Simple(CDPoint(0, 30), CDPoint(10, 30));
    }

    CSimpleLine* Simple(CDPoint a, CDPoint b)
    {
        return dynamic_cast<CSimpleLine*>(Add(m_pCircuit, a, b));
    }

    CLineBase* m_pGroup = nullptr;
    CSimpleLine* m_pL = nullptr;
    CSimpleLine* m_pS1 = nullptr;
    CSimpleLine* m_pS2 = nullptr;
};

TEST_F(HarnessTest, SelectLinesAtPointNumbersTheHarnessLines)
{
    m_pL->m_EndGroupText.SetText("7/5");
    m_pL->m_bEndEntry = 0;
    m_pS1->m_StartGroupText.SetText("7");
    m_pS1->m_bStartEntry = 1;
    m_pS2->m_StartGroupText.SetText("7/9");
    m_pS2->m_bStartEntry = 0;
    Lines groups;
    std::vector<CConPoint*> points;
    CConPoint* pPoint = PointAt(m_pCircuit, CDPoint(0, 0));
    ASSERT_TRUE(pPoint);
    const Lines chosen =
        m_pL->SelectLinesAtPoint(pPoint->GetLines(), groups, points, CDPoint(0, 0));
    EXPECT_EQ(chosen.size(), 3u);
    EXPECT_EQ(groups.size(), 1u);
    EXPECT_EQ(m_pL->m_EndGroupText.GetText(), "7");
    EXPECT_EQ(m_pS2->m_StartGroupText.GetText(), "7");
    EXPECT_EQ(m_pS1->m_StartGroupText.GetText(), "7/2");
    EXPECT_EQ(m_pS2->m_bStartEntry, 0);

    // A group line selects nothing.
    EXPECT_TRUE(
        m_pGroup->SelectLinesAtPoint(pPoint->GetLines(), groups, points, CDPoint(0, 0)).empty());
}

TEST_F(HarnessTest, WalkMatchesGroupNumbersOnTheCircuitDiagram)
{
    m_pL->m_EndGroupText.SetText("12/3");
    m_pS1->m_StartGroupText.SetText("1");
    const struct
    {
        const char* pszNumber;
        std::size_t nSimple;
    } cases[] = {{"12", 1}, {"", 2}, {"5", 0}};
    for (const auto& c : cases) {
        Lines groups;
        Lines simple;
        std::vector<CConPoint*> points;
        m_pGroup->CollectConnectedLines(groups, simple, points, true, c.pszNumber, false);
        EXPECT_EQ(groups.size(), 1u);
        EXPECT_EQ(simple.size(), c.nSimple) << c.pszNumber;
    }
    // Without matching every simple line at a junction counts.
    Lines groups;
    Lines simple;
    std::vector<CConPoint*> points;
    m_pGroup->CollectConnectedLines(groups, simple, points, false, QString(), false);
    EXPECT_EQ(simple.size(), 3u);
}

TEST_F(HarnessTest, UnifyGroupNumbersGivesOneNodeOneNumber)
{
    CPU* pPU = m_project.GetPUContainer().AddPU();
    m_pS1->GetLastWire()->m_pPU = pPU;
    m_pS2->GetLastWire()->m_pPU = pPU;
    m_pS1->m_StartGroupText.SetText("5/A");
    m_pS2->m_StartGroupText.SetText("7");
    m_pS1->m_bStartMatched = m_pS2->m_bStartMatched = true;
    m_pS1->m_bStartEntry = m_pS2->m_bStartEntry = 1;
    Lines lines = {m_pS1, m_pS2};
    CLineBase::UnifyGroupNumbers(lines);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(m_pS2->m_StartGroupText.GetText(), "5");
    EXPECT_EQ(m_pS1->m_StartGroupText.GetText(), "5/A");
    EXPECT_EQ(m_pS2->m_bStartEntry, 0);
    EXPECT_EQ(m_pS1->m_bStartEntry, 1);

    // Removing a node's wires leaves wires without a node alone.
    CLineBase* pBundle =
        L().CreateLine(CLineBase::kGroup, 77, m_pCircuit, CDPoint(50, 0), CDPoint(50, 30));
    pBundle->AddWire()->m_pPU = pPU;
    pBundle->AddWire();
    pBundle->RemoveWiresOfNode(pPU->GetID());
    ASSERT_EQ(pBundle->GetWires().size(), 1u);
    EXPECT_FALSE(pBundle->GetWires().front()->m_pPU);
}

TEST_F(HarnessTest, RecalculationGivesTheGroupLineTheNetsOfItsSimpleLines)
{
    m_pL->m_EndGroupText.SetText("1");
    m_pS1->m_StartGroupText.SetText("1");
    m_pS2->m_StartGroupText.SetText("2");
    // An edit of a line's group number flags its net; the drawing's refresh formed them all.
    for (CLineBase* pLine : {static_cast<CLineBase*>(m_pL), static_cast<CLineBase*>(m_pS1),
                             static_cast<CLineBase*>(m_pS2)})
        pLine->GetLastWire()->m_pPU->SetNeedsRefresh(true);
    L().RecalcPotentialNodes(false);
    EXPECT_EQ(Node(m_pL), Node(m_pS1));
    EXPECT_NE(Node(m_pS2), Node(m_pS1));
    std::vector<std::uint32_t> carried;
    for (const auto& pWire : m_pGroup->GetWires())
        carried.push_back(pWire->m_pPU->GetID());
    std::sort(carried.begin(), carried.end());
    std::vector<std::uint32_t> expected = {Node(m_pS1)->GetID(), Node(m_pS2)->GetID()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(carried, expected);
}

TEST_F(HarnessTest, CheckGroupNumberCodes)
{
    CPU* pMine = m_project.GetPUContainer().AddPU();
    CPU* pTheirs = m_project.GetPUContainer().AddPU();
    pMine->SetValue(CPU::kMarking, "A1");
    pTheirs->SetValue(CPU::kMarking, "A2");
    m_pL->GetLastWire()->m_pPU = pMine;
    m_pS1->GetLastWire()->m_pPU = pTheirs;
    m_pS2->GetLastWire()->m_pPU = pTheirs;
    const auto check = [this](const char* pszNumber, bool bPrimary) {
        m_pL->m_EndGroupText.SetText("7");
        m_pS1->m_StartGroupText.SetText("5/1");
        m_pS1->m_bStartEntry = 1;
        m_pS2->m_StartGroupText.SetText("5/2");
        CPU* pNode = nullptr;
        Lines lines;
        return m_project.GetLContainer().GetHelp().CheckGroupNumber(m_pGroup, m_pL, pszNumber,
                                                                    bPrimary, pNode, lines, true);
    };
    EXPECT_EQ(check("5", false), 2);
    EXPECT_EQ(check("5", true), 1);
    EXPECT_EQ(m_pS1->m_bStartEntry, 0);
    EXPECT_EQ(check("9", false), 1);

    // The marking A1 used by a node outside the harness.
    m_project.GetPUContainer().AddPU()->SetValue(CPU::kMarking, "A1");
    EXPECT_EQ(check("5", false), 1);
    VXWin::CMessageBoxService::Clear();
    EXPECT_EQ(check("9", false), 3);
    EXPECT_EQ(Shown(), QStringList{QStringLiteral(
                           "Маркировка A1 уже присутствует в проекте. Введите другое значение")});
}

TEST_F(LineNetworkTest, DeleteLineReleasesItsJunctionAndIsGone)
{
    Add(m_pCircuit, CDPoint(0, 0), CDPoint(20, 0));
    CLineBase* pBranch = Add(m_pCircuit, CDPoint(10, 0), CDPoint(10, 10));
    const std::uint32_t nID = pBranch->GetID();
    EXPECT_TRUE(L().DeleteLine(m_pDoc, nID, true, false));
    EXPECT_FALSE(L().FindLine(nID));
    CConPoint* pJunction = PointAt(m_pCircuit, CDPoint(10, 0));
    ASSERT_TRUE(pJunction);
    EXPECT_EQ(pJunction->GetLines().size(), 2u);
    EXPECT_FALSE(L().DeleteLine(m_pDoc, nID, true, false));
}

TEST_F(LineNetworkTest, QueriesOverLinesAndListsOfDeletedLines)
{
    CLineBase* pLine = Add(m_pCircuit, CDPoint(0, 0), CDPoint(20, 0));
    CDPoint near(5, 0.4);
    EXPECT_TRUE(m_project.GetLineContainers().HasObjectAt(m_pCircuit, near, 0));
    EXPECT_EQ(near.y, 0.0);
    CDPoint far(5, 0.6);
    EXPECT_FALSE(m_project.GetLineContainers().HasObjectAt(m_pCircuit, far, 0));
    EXPECT_FALSE(L().FindLineNear(m_pCircuit, 1.0, near, 0));
    EXPECT_EQ(L().FindLineNear(m_pCircuit, 1.0, near, -1), pLine);
    EXPECT_FALSE(L().CreateLine(2, 99, m_pCircuit, CDPoint(), CDPoint(1, 1)));
    std::vector<CDPoint> points = {CDPoint(0, 5), CDPoint(9, 5)};
    EXPECT_FALSE(m_project.GetLineContainers().AddLine(2, m_pDoc, m_pCircuit, 1, points, 1, nullptr,
                                                       true, false, true, false, nullptr));

    // A list naming a line deleted meanwhile: the stale entry is not read.
    CLineBase* pGone = Add(m_pCircuit, CDPoint(0, 50), CDPoint(20, 50));
    Lines lines = {pGone, pLine};
    L().DeleteLine(m_pDoc, pGone->GetID(), true, false);
    Lines kept = {pLine};
    EXPECT_EQ(L().HasBusLine(lines), 0.0);
    EXPECT_TRUE(lines.empty());
    Lines groups;
    std::vector<CConPoint*> pts;
    const Lines chosen = pLine->SelectLinesAtPoint({pGone, pLine}, groups, pts, CDPoint(0, 0));
    EXPECT_EQ(chosen, kept);
}

TEST_F(LineNetworkTest, ContainerStreamRoundTripsAGroupLine)
{
    CLineBase* pGroup =
        L().CreateLine(CLineBase::kGroup, 31, m_pCircuit, CDPoint(0, 0), CDPoint(0, 40));
    dynamic_cast<CGroupLine*>(pGroup)->CalcDrawnSegment(true);
    omemstream out;
    L().Save(out);
    const QByteArray bytes = out.bytes();
    {
        const std::uint32_t nVersion = CProject::kFormatVersion;
        const QByteArray& body = bytes;
        CProject other;
        auto* pSheet =
            dynamic_cast<CGraphSheet*>(other.GetDocuments().CreateDocument(0)->AddSheet("Схема"));
        ASSERT_EQ(pSheet->GetID(), m_pCircuit->GetID());
        imemstream in(body.constData(), std::size_t(body.size()));
        CProjectLoadStruct ls(in, nVersion, &other);
        ASSERT_TRUE(other.GetLContainer().Load(ls));
        EXPECT_EQ(in.remaining(), 0u) << nVersion;
        ASSERT_EQ(other.GetLContainer().GetCount(), 1u);
        const CLineBase* pLoaded = other.GetLContainer().FindLine(31);
        ASSERT_TRUE(pLoaded);
        EXPECT_EQ(pLoaded->GetLineKind(), CLineBase::kGroup);
        EXPECT_EQ(pLoaded->GetEnd().y, 40.0);
    }
}

// A group-line record of version v as the older writers laid it out, behind the count and tag.
QByteArray GroupLineContainer(std::uint32_t v, std::uint32_t nSheet)
{
    omemstream out;
    WriteValue(out, std::uint32_t(1));
    WriteValue(out, std::uint32_t(CLineBase::kGroup));
    WriteValue(out, std::uint32_t(31)); // id
    WriteValue(out, nSheet);
    WriteValue(out, 0.0);
    WriteCDPoint(out, CDPoint());
    WriteCDPoint(out, CDPoint(0, 0));
    WriteCDPoint(out, CDPoint(0, 40));
    WriteString(out, QString());
    WriteValue(out, std::uint8_t(1)); // visible
    WriteValue(out, std::uint8_t(0)); // changed
    CFontSettings().Write(out);
    WriteCDPoint(out, CDPoint(1, 2));
    WriteValue(out, std::uint8_t(0));  // moved
    WriteValue(out, std::uint32_t(0)); // wires
    if (v >= 284) {
        WriteCDPoint(out, CDPoint(0, 1.5));
        WriteCDPoint(out, CDPoint(0, 38.5));
    }
    return out.bytes();
}

TEST_F(LineNetworkTest, GroupLineRecordsOf283And284)
{
    for (std::uint32_t v : {283u, 284u}) {
        SCOPED_TRACE(v);
        CProject other;
        auto* pSheet =
            dynamic_cast<CGraphSheet*>(other.GetDocuments().CreateDocument(0)->AddSheet("Схема"));
        const QByteArray bytes = GroupLineContainer(v, pSheet->GetID());
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, v, &other);
        ASSERT_TRUE(other.GetLContainer().Load(ls));
        EXPECT_EQ(in.remaining(), 0u);
        const auto* pLoaded = dynamic_cast<const CGroupLine*>(other.GetLContainer().FindLine(31));
        ASSERT_TRUE(pLoaded);
        EXPECT_EQ(pLoaded->GetEnd().y, 40.0);
        EXPECT_EQ(pLoaded->GetDrawnEnd().y, v >= 284 ? 38.5 : 0.0);
    }
}

} // namespace

namespace {

const QString kLineDialog = QStringLiteral("Свойства линии связи");

void Answer(const QString& sCaption, const QString& sButton)
{
    VXWin::CDialogService::QueueAnswer({sCaption, {}, {sButton}});
}

// The line's macro object in the host document, by its library attribute.
Draxon::IDrawingObject* HostObjectOf(Draxon::IDocument* pDoc, const CLineBase* pLine)
{
    for (Draxon::IDrawingObject* pObject : pDoc->Objects())
        if (pObject->Type() == Draxon::EObjType::Macro &&
            FindAttributeValue(pObject->Reference(), 1, 0) == pLine->GetID())
            return pObject;
    return nullptr;
}

QStringList DialogsShown()
{
    QStringList captions;
    for (const auto& run : VXWin::CDialogService::Shown())
        captions << run.sCaption;
    return captions;
}

} // namespace

TEST_F(LineNetworkTest, TheMarkingCommandNeedsOneSelectedLine)
{
    CLineBase* pLine = Add(m_pCircuit, CDPoint(0, 0), CDPoint(20, 0));
    CLineBase* pOther = Add(m_pCircuit, CDPoint(0, 30), CDPoint(20, 30));
    Draxon::IDrawingObject* pObject = HostObjectOf(m_pDoc, pLine);
    ASSERT_NE(pObject, nullptr);
    const QString sOne = QStringLiteral("Для установки маркировки следует выделить один объект.");
    const QString sLine = QStringLiteral("Для установки маркировки следует выделить линию связи.");

    m_pDoc->ClearSelection();
    L().SetLineMarking(nullptr);
    m_pDoc->Select(pObject, true);
    m_pDoc->Select(HostObjectOf(m_pDoc, pOther), true);
    L().SetLineMarking(nullptr);
    EXPECT_EQ(Shown(), (QStringList{sLine, sOne}));
    EXPECT_TRUE(DialogsShown().isEmpty());

    m_pDoc->ClearSelection();
    m_pDoc->Select(pObject, true);
    Answer(kLineDialog, "cancel");
    L().SetLineMarking(nullptr);
    EXPECT_EQ(DialogsShown(), QStringList{kLineDialog});
    EXPECT_EQ(Shown().size(), 2);
}

TEST_F(LineNetworkTest, TheLineDialogAppliesOnOkOnly)
{
    CLineBase* pLine = Add(m_pCircuit, CDPoint(0, 0), CDPoint(20, 0));
    CPU* pNode = Node(pLine);
    pNode->SetNeedsRefresh(true);
    pLine->m_Text.SetText(QStringLiteral("old"));

    Answer(kLineDialog, "cancel");
    L().SetLineMarking(pLine);
    EXPECT_TRUE(pNode->NeedsRefresh()) << "cancelled: nothing recalculated";

    Answer(kLineDialog, "ok");
    L().SetLineMarking(pLine);
    EXPECT_EQ(Node(pLine), pNode);
    EXPECT_FALSE(pNode->NeedsRefresh()) << "recalculated, and the circuit did not change";
    EXPECT_EQ(pLine->m_Text.GetText(), QStringLiteral("old"));
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u);
}

TEST_F(LineNetworkTest, AGroupLineOpensTheSummaryTableOfConnections)
{
    CLineBase* pGroup = Add(m_pCircuit, CDPoint(0, 0), CDPoint(0, 40), CLineBase::kGroup);
    Answer(QStringLiteral("Сводная таблица соединений"), "cancel");
    L().SetLineMarking(pGroup);
    EXPECT_EQ(DialogsShown(), QStringList{QStringLiteral("Сводная таблица соединений")});
}

TEST_F(LineNetworkTest, EditingANodeOpensTheMarkingOfItsLongestLine)
{
    CLineBase* pShort = Add(m_pCircuit, CDPoint(0, 0), CDPoint(10, 0));
    Add(m_pCircuit, CDPoint(10, 0), CDPoint(10, 40));
    Answer(kLineDialog, "cancel");
    L().GetHelp().EditPU(Node(pShort)->GetID());
    EXPECT_EQ(DialogsShown(), QStringList{kLineDialog});
    L().GetHelp().EditPU(Node(pShort)->GetID() + 1000);
    EXPECT_EQ(DialogsShown().size(), 1) << "no line of that node";
}

TEST_F(LineNetworkTest, ClearingLinePropertiesClearsEachNodeOnce)
{
    CLineBase* a = Add(m_pCircuit, CDPoint(0, 0), CDPoint(20, 0));
    CLineBase* b = Add(m_pCircuit, CDPoint(20, 0), CDPoint(20, 20));
    CLineBase* c = Add(m_pCircuit, CDPoint(0, 50), CDPoint(20, 50));
    CLineBase* pGroup = Add(m_pCircuit, CDPoint(60, 0), CDPoint(60, 40), CLineBase::kGroup);
    ASSERT_EQ(Node(a), Node(b));
    CFunctionalCircuit circuit;
    circuit.m_sName = QStringLiteral("Силовая");
    m_project.GetSettings().m_circuits.push_front(circuit);
    for (CLineBase* p : {a, c}) {
        Node(p)->SetValue(CPU::kMarking, "M" + QString::number(p->GetID()));
        Node(p)->SetFunctionalCircuit(QStringLiteral("Силовая"));
        ASSERT_EQ(Node(p)->GetFunctionalCircuit(), QStringLiteral("Силовая"));
    }
    a->SetCableID(7);
    c->SetCableID(8);

    L().ClearLineProperties({a, b, pGroup});
    EXPECT_TRUE(Node(a)->GetMarking().isEmpty());
    EXPECT_EQ(Node(a)->GetFunctionalCircuit(), QStringLiteral(" "));
    EXPECT_EQ(a->GetCableID(), 0u);
    EXPECT_FALSE(Node(c)->GetMarking().isEmpty()) << "not selected";
    EXPECT_EQ(c->GetCableID(), 8u);

    L().ClearAllLineProperties();
    EXPECT_TRUE(Node(c)->GetMarking().isEmpty());
    EXPECT_EQ(Node(c)->GetFunctionalCircuit(), QStringLiteral(" "));
    EXPECT_EQ(c->GetCableID(), 8u) << "only the nodes are cleared";
}

TEST_F(LineNetworkTest, LinesSortByTheirNumberInTheGroup)
{
    Add(m_pCircuit, CDPoint(0, 0), CDPoint(0, 40), CLineBase::kGroup);
    auto* a = dynamic_cast<CSimpleLine*>(Add(m_pCircuit, CDPoint(-20, 10), CDPoint(0, 10)));
    auto* b = dynamic_cast<CSimpleLine*>(Add(m_pCircuit, CDPoint(-20, 30), CDPoint(0, 30)));
    CLineBase* pFree = Add(m_pCircuit, CDPoint(50, 0), CDPoint(70, 0));
    ASSERT_TRUE(a && b);
    a->m_EndGroupText.SetText(QStringLiteral("12"));
    b->m_EndGroupText.SetText(QStringLiteral("3"));
    EXPECT_TRUE(CompareByGroupNumber(b, a));
    EXPECT_FALSE(CompareByGroupNumber(a, b));
    EXPECT_TRUE(CompareByGroupNumber(pFree, b)) << "a line without a number comes first";
    b->m_EndGroupText.SetText(QStringLiteral("3/A"));
    EXPECT_FALSE(CompareByGroupNumber(pFree, b)) << "no number is read from 3/A";
}

TEST_F(LineNetworkTest, ASpecialSymbolKeepsItsLastLineForItsEditor)
{
    Add(m_pCircuit, CDPoint(0, 0), CDPoint(20, 0));
    CLineBase* pBranch = Add(m_pCircuit, CDPoint(10, 0), CDPoint(10, 10));
    CConPoint* pJunction = PointAt(m_pCircuit, CDPoint(10, 0));
    ASSERT_TRUE(pJunction);
    CSpecSymbWithPoint mark(40, m_pCircuit, CSpecSymbWithPoint::kCableMark);
    pJunction->SetSpecialSymbol(&mark);
    const auto holds = [pJunction](const CLineBase* p) {
        return std::find(pJunction->GetLines().begin(), pJunction->GetLines().end(), p) !=
               pJunction->GetLines().end();
    };

    // Other lines stay at the symbol's point: the line is released.
    EXPECT_TRUE(L().DisconnectLineAt(m_pCircuit, pBranch, CDPoint(10, 0)));
    EXPECT_FALSE(holds(pBranch));
    // The last lines stay for the symbol's editor, which removes the symbol with its point.
    while (pJunction->GetLines().size() > 1)
        pJunction->RemoveLine(pJunction->GetLines().back());
    ASSERT_TRUE(holds(pJunction->GetLines().front()));
    CLineBase* pLast = pJunction->GetLines().front();
    EXPECT_TRUE(L().DisconnectLineAt(m_pCircuit, pLast, CDPoint(10, 0)));
    EXPECT_TRUE(holds(pLast));
    pJunction->SetSpecialSymbol(nullptr);
}

TEST_F(LineNetworkTest, ALineBeingEditedKeepsItsFixedEndWhenCut)
{
    CLineBase* p = Add(m_pCircuit, CDPoint(0, 0), CDPoint(40, 0));
    Add(m_pCircuit, CDPoint(0, 0), CDPoint(0, 20));
    ASSERT_TRUE(PointAt(m_pCircuit, CDPoint(0, 0)));
    p->m_bEditing = true;
    p->m_bMoved = false;
    CLineBase* pCut = L().SplitLineAt(m_pDoc, p, CDPoint(20, 0), false);
    EXPECT_EQ(pCut, p);
    EXPECT_EQ(p->GetStart().x, 0.0);
    EXPECT_EQ(p->GetEnd().x, 20.0);
    EXPECT_TRUE(HasSegment(m_pCircuit, CDPoint(20, 0), CDPoint(40, 0)));
    // Let go at the cut, the corner's point held one line and went; the edited line, connected
    // as its editor does, joins the corner again.
    p->m_bEditing = false;
    L().ConnectLine(m_pDoc, p, true);
    const CConPoint* pFixed = PointAt(m_pCircuit, CDPoint(0, 0));
    ASSERT_TRUE(pFixed);
    EXPECT_NE(std::find(pFixed->GetLines().begin(), pFixed->GetLines().end(), p),
              pFixed->GetLines().end());

    // Not being edited, the line keeps its far end and the new line takes the near piece.
    CLineBase* q = Add(m_pCircuit, CDPoint(0, 50), CDPoint(40, 50));
    Add(m_pCircuit, CDPoint(0, 50), CDPoint(0, 70));
    CLineBase* pNew = L().SplitLineAt(m_pDoc, q, CDPoint(20, 50), false);
    ASSERT_TRUE(pNew);
    EXPECT_NE(pNew, q);
    EXPECT_EQ(q->GetStart().x, 20.0);
}
