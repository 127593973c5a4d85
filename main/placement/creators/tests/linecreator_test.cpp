#include "main/placement/creators/linecreator.h"

#include "main/entry/host/tests/hosttesting.h"
#include "main/lines/lcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/pucontainer.h"
#include "main/placement/events/process2devent.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheetkinds.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/draxon/application.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

namespace {

const QString kPrompt = QStringLiteral("Укажите точки линии связи");

// A sheet of a document of the given kind (0 circuit, 1 connection diagram) in a project, drawn
// in a document of the real host; points answered from the host's queue.
class LineCreatorTest : public ::testing::Test
{
protected:
    void SetUp() override { Open(0); }
    void TearDown() override
    {
        DetachAllEventSinks();
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        Host().CloseAllDocuments();
    }
    void Open(int nDocumentType)
    {
        ResetTestHost();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        m_pProject = std::make_unique<CProject>();
        m_pSheet = dynamic_cast<CGraphSheet*>(
            m_pProject->GetDocuments().CreateDocument(nDocumentType)->AddSheet("Лист"));
        ASSERT_NE(m_pSheet, nullptr);
        CProjectContainer::Instance().SetActiveSheet(m_pSheet);
    }
    static Draxon::CApplication& Host() { return Draxon::CApplication::Instance(); }
    static void Queue(std::initializer_list<std::optional<QPointF>> answers)
    {
        for (const auto& answer : answers)
            Host().QueuePointAnswer(answer);
    }
    std::vector<CDPoint> Run(std::int32_t nKind, std::vector<CDPoint> start = {})
    {
        CLineCreator creator(m_pDoc, m_pSheet, &m_pProject->GetUGOContainer(), nKind, 1);
        CPU* pNode = nullptr;
        bool bFromLine = false;
        return creator.Run(kPrompt, std::move(start), pNode, bFromLine);
    }
    CLineBase* AddLine(const CDPoint& a, const CDPoint& b)
    {
        CLContainer& lines = m_pProject->GetLContainer();
        return lines.AddLine(std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, ++m_nID,
                                                           m_pSheet, a, b, &lines));
    }

    std::unique_ptr<CProject> m_pProject;
    Draxon::IDocument* m_pDoc = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    std::uint32_t m_nID = 100;
};

bool Same(const std::vector<CDPoint>& a, const std::vector<CDPoint>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i].x - b[i].x) > 1e-9 || std::abs(a[i].y - b[i].y) > 1e-9)
            return false;
    return true;
}

std::string Text(const std::vector<CDPoint>& points)
{
    std::string s;
    for (const CDPoint& p : points)
        s += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") ";
    return s;
}

} // namespace

TEST(LineCreatorSnap, DirectionsSnapToTheNearest45Degrees)
{
    struct SCase
    {
        CDPoint point;
        CDPoint expected;
    };
    const CDPoint start(0, 0);
    const SCase cases[] = {
        {{17.32, 10}, {14.14, 14.14}},  // 30 degrees: 0.67 of a step goes up to 45
        {{18.79, 6.84}, {18.79, 0}},    // 20 degrees: horizontal, the x stays the cursor's
        {{1, 25}, {0, 25}},             // near vertical: the y stays the cursor's
        {{-10, -10.2}, {-10.1, -10.1}}, // 225 degrees, the length of the cursor distance
    };
    for (const SCase& c : cases) {
        const CDPoint got = CLineCreator::SnapTo45(start, c.point);
        EXPECT_NEAR(got.x, c.expected.x, 1e-9) << c.point.x << ' ' << c.point.y;
        EXPECT_NEAR(got.y, c.expected.y, 1e-9) << c.point.x << ' ' << c.point.y;
    }
}

TEST_F(LineCreatorTest, TakesRoundedPointsAndSnapsTheSegmentTo45Degrees)
{
    Queue({QPointF(10.004, 20.006), QPointF(40, 30.92)});
    const auto points = Run(CLineBase::kSimple);
    EXPECT_TRUE(Same(points, {{10.0, 20.01}, {40, 20.01}})) << Text(points);
    EXPECT_EQ(Host().Prompts(), QStringList({kPrompt, kPrompt}));
    // The run leaves no sink, no callback and no phantom behind.
    EXPECT_TRUE(EventSinks().empty());
    EXPECT_EQ(GetCursorCallback(), nullptr);
    EXPECT_EQ(CLineCreator::GetRunning(), nullptr);
    EXPECT_EQ(m_pDoc->ObjectCount(), 0u);
}

TEST_F(LineCreatorTest, ASegmentShorterThanTheKindsMinimumIsAskedAgain)
{
    Queue({QPointF(0, 0), QPointF(1.5, 0), QPointF(3, 0)});
    auto points = Run(CLineBase::kSimple);
    EXPECT_TRUE(Same(points, {{0, 0}, {3, 0}})) << Text(points);
    EXPECT_EQ(Host().Prompts().size(), 3);

    Queue({QPointF(0, 0), QPointF(1, 0)});
    points = Run(CLineBase::kGroup);
    EXPECT_TRUE(Same(points, {{0, 0}, {1, 0}})) << Text(points);
}

TEST_F(LineCreatorTest, EscapeBeforeTheStartGivesNothingAfterItTheStart)
{
    Queue({std::nullopt});
    EXPECT_TRUE(Run(CLineBase::kSimple).empty());
    Queue({QPointF(5, 5), std::nullopt});
    const auto points = Run(CLineBase::kSimple);
    EXPECT_TRUE(Same(points, {{5, 5}})) << Text(points);
}

TEST_F(LineCreatorTest, TheRubberBandRunsFromTheStartToTheSnappedCursor)
{
    std::vector<QPointF> band;
    Host().SetPointSource([&](const QString&) -> std::optional<QPointF> {
        for (Draxon::IDrawingObject* pObject : m_pDoc->Objects())
            if (pObject->Type() == Draxon::EObjType::Macro && pObject->Data().sText == "1")
                for (Draxon::IDrawingObject* pSegment : pObject->Children())
                    band = pSegment->Data().points;
        return std::nullopt;
    });
    Queue({QPointF(0, 0)});
    Host().QueueCursorMove(QPointF(12.9, 3.7)); // reaches the creator as (12, 3): 14 degrees
    const auto points = Run(CLineBase::kSimple);
    Host().SetPointSource(nullptr);
    EXPECT_TRUE(Same(points, {{0, 0}})) << Text(points);
    EXPECT_EQ(band, std::vector<QPointF>({QPointF(0, 0), QPointF(12, 0)}));
    EXPECT_EQ(m_pDoc->ObjectCount(), 0u);
}

TEST_F(LineCreatorTest, PointsNearALineLandOnIt)
{
    AddLine(CDPoint(0, 10), CDPoint(50, 10));
    Queue({QPointF(20, 10.3), QPointF(20.2, 30)});
    const auto points = Run(CLineBase::kSimple);
    EXPECT_TRUE(Same(points, {{20, 10}, {20, 30}})) << Text(points);
}

TEST_F(LineCreatorTest, AConnectionDiagramChainRestartsWhereTwoLinesMeet)
{
    Open(1);
    ASSERT_TRUE(IsSheetE4toE6(m_pSheet));
    AddLine(CDPoint(0, 0), CDPoint(10, 0));
    AddLine(CDPoint(10, 0), CDPoint(10, 10));
    Queue({QPointF(30, 30)});
    const auto points = Run(CLineBase::kSimple, {CDPoint(0, 20), CDPoint(10, 0)});
    EXPECT_TRUE(Same(points, {{10, 0}})) << Text(points);
    EXPECT_TRUE(Host().Prompts().isEmpty());
}

// A line drawn between two rows of a strip table on a connection diagram starts from the first
// row's net and warns that the second row carries another one.
TEST_F(LineCreatorTest, ALineBetweenStripTableRowsOfDifferentNetsWarnsAndKeepsItsStartNet)
{
    Open(1);
    ASSERT_TRUE(m_pSheet->GetStorage().Attach(m_pDoc, true));
    CProject& project = *m_pProject;
    CTerminalContainer& strips = project.GetTerminalContainer();
    CTerminal* pStrip = strips.Add(std::make_unique<CTerminal>(
        &strips, project.GetNewID(CTerminal::kKind), nullptr, false, QStringLiteral("XT1")));
    CTerminal::GraphTerminal* pGraph =
        pStrip->AddGraphTerminal(std::make_unique<CTerminal::GraphTerminal>());
    std::vector<CPU*> nets;
    for (int n = 1; n <= 2; ++n) {
        CClamp clamp(&project.GetClampContainer(), project.GetNewID(CClampContainer::kIDKind));
        CClamp* pClamp = project.GetClampContainer().Append(clamp);
        pClamp->SetNumber(n);
        pClamp->SetTerminal(pStrip);
        nets.push_back(project.GetPUContainer().AddPU());
        pClamp->SetPU(nets.back());
        pGraph->AddClampEntry(pClamp->GetID(), 7.0);
    }
    CUGOTerminal* pTable = project.GetUGOTerminalContainer().CreateTable(
        m_pSheet, CDPoint(100, 200), false, true, true, false);
    pTable->SetTerminal(pStrip);
    pTable->SetTerminalID(pStrip->GetID());
    pTable->SetGraph(pGraph);
    pGraph->m_lstTables.push_back(pTable->GetID());
    pTable->Draw(m_pDoc, true);
    const CDPoint first = pTable->GetClampPoint(10001);
    const CDPoint second = pTable->GetClampPoint(10003);
    ASSERT_FALSE(first.Coincides(second));

    VXWin::CMessageBoxService::Clear();
    Queue({QPointF(first.x, first.y), QPointF(second.x, second.y)});
    CLineCreator creator(m_pDoc, m_pSheet, &project.GetUGOContainer(), CLineBase::kSimple, 1);
    CPU* pNode = nullptr;
    bool bFromLine = false;
    const auto points = creator.Run(kPrompt, {}, pNode, bFromLine);
    EXPECT_TRUE(Same(points, {first, second})) << Text(points);
    EXPECT_EQ(pNode, nets[0]);
    const auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().sText, QStringLiteral("Соединение зажимов из разных ПУ!"));
}
