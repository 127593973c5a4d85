// Commands 7 and 21 on a project sheet open in the real host: chains of segments become lines of
// the project and their drawings, Escape ends a chain or the command, and a sheet that cannot
// take lines is refused.

#include "main/entry/commandhandlers.h"
#include "main/entry/commandswitch.h"
#include "main/entry/host/cda.h"
#include "main/entry/placementcommands.h"
#include "main/entry/tests/commandfixture.h"
#include "main/entry/vxapp.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/placement/creators/linecreator.h"
#include "main/placement/events/baseevent.h"
#include "main/placement/events/propertylinestyleobject.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "platform/draxon/application.h"

namespace {

const QString kGateText = QStringLiteral(
    "Для создания линии связи необходимо открыть документ Э3\nпри помощи менеджера проектов.");

class LineCommand : public CProjectCommandTest
{
protected:
    void SetUp() override
    {
        CProjectFileTest::SetUp();
        CloseHostDocuments();
        m_pProject = CProjectContainer::Instance().AddProject();
        ASSERT_TRUE(m_pProject->GetProjectFile().CreateNew("Стенд"));
    }
    void TearDown() override
    {
        DetachAllEventSinks();
        CProjectCommandTest::TearDown();
    }
    CGraphSheet* OpenSheet(int nDocumentType)
    {
        return CProjectCommandTest::OpenSheet(m_pProject, nDocumentType);
    }
    static void Queue(std::initializer_list<std::optional<QPointF>> answers)
    {
        for (const auto& answer : answers)
            Draxon::CApplication::Instance().QueuePointAnswer(answer);
    }
    std::vector<CLineBase*> Lines(CGraphSheet* pSheet) const
    {
        std::vector<CLineBase*> lines;
        m_pProject->GetLContainer().GetLinesOnSheet(pSheet, lines);
        return lines;
    }
    static int GateMessages()
    {
        int n = 0;
        for (const auto& box : VXWin::CMessageBoxService::Shown())
            n += box.sText == kGateText && box.sCaption == "Невозможно создать линию связи";
        return n;
    }

    CProject* m_pProject = nullptr;
};

} // namespace

TEST_F(LineCommand, AChainOfSegmentsBecomesLinesUntilEscape)
{
    CGraphSheet* pSheet = OpenSheet(0);
    ASSERT_NE(pSheet, nullptr);
    // Two segments of one chain and Escape (it ends the chain), a start and Escape (no line),
    // then Escape at once: the input ends.
    Queue({QPointF(10, 10), QPointF(60, 10), QPointF(60, 40), std::nullopt, QPointF(100, 100),
           std::nullopt, std::nullopt});
    const std::optional<std::int32_t> created = RunCreateLine();
    const auto lines = Lines(pSheet);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_TRUE(created.has_value());
    EXPECT_EQ(std::uint32_t(*created), lines.back()->GetID());
    for (CLineBase* pLine : lines) {
        EXPECT_EQ(pLine->GetLineKind(), CLineBase::kSimple);
        EXPECT_NE(pSheet->GetHostDocument()->Object(pLine->GetReference()), nullptr);
    }
    EXPECT_TRUE(lines[0]->GetStart().Coincides(CDPoint(10, 10)));
    EXPECT_TRUE(lines[0]->GetEnd().Coincides(CDPoint(60, 10)));
    EXPECT_TRUE(lines[1]->GetStart().Coincides(CDPoint(60, 10)));
    EXPECT_TRUE(lines[1]->GetEnd().Coincides(CDPoint(60, 40)));
    EXPECT_TRUE(g_bRestartPending || g_nRunningCommand == 0);
    EXPECT_FALSE(g_bStopOnRepost);
    EXPECT_TRUE(EventSinks().empty());
    EXPECT_EQ(GateMessages(), 0);
}

TEST_F(LineCommand, AGroupLineTakesAShortSegment)
{
    CGraphSheet* pSheet = OpenSheet(0);
    ASSERT_NE(pSheet, nullptr);
    Queue({QPointF(10, 10), QPointF(11, 10), std::nullopt, std::nullopt});
    RunCreateGroupLine();
    const auto lines = Lines(pSheet);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->GetLineKind(), CLineBase::kGroup);
}

TEST_F(LineCommand, ASheetThatCannotTakeLinesIsRefused)
{
    // No active sheet, and a scheme sheet whose host document is not the active one.
    EXPECT_FALSE(RunCreateLine().has_value());
    EXPECT_EQ(GateMessages(), 1);
    CGraphSheet* pSheet = OpenSheet(0);
    ASSERT_NE(pSheet, nullptr);
    Host().AddDocument(Draxon::EDocKind::Sheet);
    EXPECT_FALSE(RunCreateLine().has_value());
    EXPECT_EQ(GateMessages(), 2);
    EXPECT_TRUE(Lines(pSheet).empty());
}

TEST_F(LineCommand, CrossReferencesNeedAProjectAndRedoWaitsForThePlacement)
{
    RemoveProjects();
    RunUpdateCrossReferences();
    const auto boxes = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].sCaption, "Невозможно выполнить команду");

    g_nPlacementDepth = 1;
    g_bRestartPending = false;
    RunRedo();
    g_nPlacementDepth = 0;
    EXPECT_FALSE(g_bRestartPending) << "redo waits until the placement has ended";
}

TEST_F(LineCommand, TheStyleChosenInThePanelDrawsTheLinesAndIsRemembered)
{
    CGraphSheet* pSheet = OpenSheet(0);
    ASSERT_NE(pSheet, nullptr);
    CVXApp& app = CVXApp::Instance();
    app.m_nLineStyle = 1;
    Draxon::IPropertyManager* pManager = Host().PropertyManager();
    // The user picks style 3 in the panel while the first point is asked for.
    int nAsked = 0;
    std::size_t nSinksWhileAsked = 0;
    Host().SetPointSource([&](const QString&) -> std::optional<QPointF> {
        switch (nAsked++) {
        case 0:
            nSinksWhileAsked = EventSinks().size();
            EXPECT_TRUE(pManager->ChangeControl(61718, QVariant::fromValue(3u)));
            return QPointF(10, 10);
        case 1:
            return QPointF(60, 10);
        default:
            return std::nullopt;
        }
    });
    RunCreateLine();
    Host().SetPointSource(nullptr);
    const auto lines = Lines(pSheet);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->GetLineStyle(), 3);
    EXPECT_EQ(app.m_nLineStyle, 3);
    EXPECT_EQ(app.m_nGroupLineStyle, 7); // the group lines keep their own
    EXPECT_GE(nSinksWhileAsked, 2u);     // the panel's sink and the process sink
    // The panel went with the command, and its sink with it.
    EXPECT_TRUE(EventSinks().empty());
    EXPECT_EQ(CPropertyLineStyleObject::Current(), nullptr);
    EXPECT_EQ(CLineCreator::GetLineStyleObject(), nullptr);

    // The next command starts with the remembered style.
    Queue({std::nullopt});
    RunCreateLine();
    ASSERT_EQ(pManager->PageCount(), 1);
    EXPECT_EQ(pManager->PageAt(0)->ControlById(61718)->Value().toUInt(), 3u);
}
