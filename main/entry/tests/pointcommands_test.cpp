// Commands 18, 56, 20 and 3 on a project sheet open in the real host: buses, plug-in
// connections, connection points and line breaks become objects of the project and its drawing;
// Escape ends the input.

#include "main/entry/commandhandlers.h"
#include "main/entry/commandswitch.h"
#include "main/entry/placementcommands.h"
#include "main/entry/tests/commandfixture.h"
#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"
#include "main/entry/streams/streamvalues.h"
#include "main/entry/vxapp.h"
#include "main/lines/conpointat.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/linecontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointchanges.h"
#include "main/placement/creators/buscreator.h"
#include "main/placement/events/baseevent.h"
#include "main/symbols/crossrefugocontainer.h"
#include "main/symbols/tests/symbolfixture.h"
#include "main/symbols/ue3dcontainer.h"

namespace {

class PointCommands : public CProjectCommandTest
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
    static void Queue(std::initializer_list<std::optional<QPointF>> answers)
    {
        for (const auto& answer : answers)
            Draxon::CApplication::Instance().QueuePointAnswer(answer);
    }
    std::vector<CLineBase*> Lines(CGraphSheet* pSheet, std::int32_t nKind) const
    {
        std::vector<CLineBase*> all;
        m_pProject->GetLContainer().GetLinesOnSheet(pSheet, all);
        std::vector<CLineBase*> lines;
        for (CLineBase* pLine : all)
            if (pLine->GetLineKind() == nKind)
                lines.push_back(pLine);
        return lines;
    }
    CLineBase* Line(CGraphSheet* pSheet, CDPoint a, CDPoint b)
    {
        std::vector<CDPoint> points = {a, b};
        return m_pProject->GetLineContainers().AddLine(1, pSheet->GetHostDocument(), pSheet,
                                                       CLineBase::kSimple, points, 1, nullptr,
                                                       true, false, true, false, nullptr);
    }
    static QStringList Shown()
    {
        QStringList texts;
        for (const auto& box : VXWin::CMessageBoxService::Shown())
            texts << box.sText;
        return texts;
    }
    // The model written and read into a fresh project, as a saved project comes back.
    std::unique_ptr<CProject> Reloaded() const
    {
        omemstream out;
        WriteString(out, m_pProject->GetName());
        m_pProject->Save(out);
        auto pCopy = std::make_unique<CProject>();
        imemstream in(out.bytes());
        if (pCopy->Load(in, false) != CProject::kLoadOk)
            return nullptr;
        return pCopy;
    }

    CProject* m_pProject = nullptr;
};

} // namespace

TEST_F(PointCommands, BusSegmentsChainUntilEscapeAndKeepTheirLengthWhenReadAgain)
{
    CGraphSheet* pSheet = OpenSheet(m_pProject, 0);
    ASSERT_NE(pSheet, nullptr);
    // A click 1 to the right of the start, a click up from the end, Escape (the chain starts
    // afresh), a start alone and Escape (no bus), Escape: the input ends.
    Queue({QPointF(10, 10), QPointF(11, 10), QPointF(13, 40), std::nullopt, QPointF(80, 80),
           std::nullopt, std::nullopt});
    CVXApp::Instance().m_nBusLineStyle = 1;
    g_bStopOnRepost = false;
    const std::optional<std::int32_t> created = RunCreateBusLine();
    const auto buses = Lines(pSheet, CLineBase::kBus);
    ASSERT_EQ(buses.size(), 2u);
    ASSERT_TRUE(created.has_value());
    EXPECT_EQ(std::uint32_t(*created), buses.back()->GetID());
    EXPECT_TRUE(buses[0]->GetStart().Coincides(CDPoint(10, 10)));
    // Pushed past the minimal length, to the next 0.01 that keeps it.
    EXPECT_TRUE(buses[0]->GetEnd().Coincides(CDPoint(13.01, 10))) << buses[0]->GetEnd().x;
    EXPECT_TRUE(buses[1]->GetStart().Coincides(CDPoint(13.01, 10)));
    EXPECT_TRUE(buses[1]->GetEnd().Coincides(CDPoint(13.01, 40)));
    for (CLineBase* pBus : buses)
        EXPECT_NE(pSheet->GetHostDocument()->Object(pBus->GetReference()), nullptr);
    EXPECT_TRUE(g_bStopOnRepost) << "the bus ends with both flags";
    EXPECT_TRUE(EventSinks().empty());
    EXPECT_EQ(CBusCreator::GetLineStyleObject(), nullptr);

    const auto pCopy = Reloaded();
    ASSERT_NE(pCopy, nullptr);
    std::size_t nBuses = 0;
    for (const auto& pLine : pCopy->GetLContainer().GetItems())
        nBuses += pLine->GetLineKind() == CLineBase::kBus;
    EXPECT_EQ(nBuses, 2u);
}

TEST_F(PointCommands, PlugInConnectionsGoWhereTwoClampsMeetAndARefusalAsksAgain)
{
    CGraphSheet* pSheet = OpenSheet(m_pProject, 0);
    ASSERT_NE(pSheet, nullptr);
    CUGOE3Description description;
    BuildRelayDescription(description);
    m_pProject->GetUE3DContainer().Add(description);
    CUGOE3Container& symbols = m_pProject->GetUGOE3Container();
    for (const CDPoint& at : {CDPoint(0, 0), CDPoint(10, 0)})
        symbols.Add(CUGOE3(m_pProject->GetNewID(5), pSheet, at, &symbols))
            ->SetDescription(m_pProject->GetUE3DContainer().Find(kSymbolGuid));
    Queue({QPointF(0, 0), QPointF(10, 0), std::nullopt});
    g_bStopOnRepost = true;
    const std::optional<std::int32_t> created = RunCreatePlugInLine();
    EXPECT_EQ(Shown(), QStringList{"Втычное соединение установить нельзя"});
    const auto plugIns = Lines(pSheet, CLineBase::kPlugIn);
    ASSERT_EQ(plugIns.size(), 1u);
    ASSERT_TRUE(created.has_value());
    EXPECT_EQ(std::uint32_t(*created), plugIns[0]->GetID());
    EXPECT_TRUE(plugIns[0]->GetStart().Coincides(CDPoint(10, 0)));
    EXPECT_TRUE(plugIns[0]->GetEnd().Coincides(CDPoint(10, 0)));
    EXPECT_FALSE(g_bStopOnRepost) << "the plug-in command ends in continuous mode";
    EXPECT_FALSE(g_bCollectPointChanges);
    EXPECT_TRUE(EventSinks().empty());
}

TEST_F(PointCommands, AConnectionPointGoesOnACrossingOfACircuitDiagramOnly)
{
    CGraphSheet* pSheet = OpenSheet(m_pProject, 0);
    ASSERT_NE(pSheet, nullptr);
    Line(pSheet, CDPoint(0, 0), CDPoint(20, 0));
    Line(pSheet, CDPoint(10, -10), CDPoint(10, 10));
    ASSERT_EQ(FindConPointAt(m_pProject->GetPContainer(), pSheet, CDPoint(10, 0)), nullptr);
    Queue({QPointF(3, 0), QPointF(10, 0), std::nullopt});
    RunCreateConnectionPoint();
    EXPECT_NE(FindConPointAt(m_pProject->GetPContainer(), pSheet, CDPoint(10, 0)), nullptr);
    EXPECT_EQ(Lines(pSheet, CLineBase::kSimple).size(), 4u) << "both lines split at the point";
    EXPECT_TRUE(g_bStopOnRepost);
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join('|').toStdString();

    // A connection diagram cannot take one.
    OpenSheet(m_pProject, 1);
    RunCreateConnectionPoint();
    ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(VXWin::CMessageBoxService::Shown()[0].sCaption, "Невозможно создать точку");
}

TEST_F(PointCommands, LineBreaksArePlacedUntilEscapeAndPaired)
{
    CGraphSheet* pSheet = OpenSheet(m_pProject, 0);
    ASSERT_NE(pSheet, nullptr);
    Line(pSheet, CDPoint(0, 0), CDPoint(40, 0));
    Line(pSheet, CDPoint(100, 0), CDPoint(140, 0));
    Queue({QPointF(40, 0), QPointF(100, 0), std::nullopt});
    g_bStopOnRepost = false;
    const std::optional<std::int32_t> created = RunCreateLineBreak();
    const CCrossRefUGOContainer& breaks = m_pProject->GetCrossRefContainer();
    ASSERT_EQ(breaks.GetCount(), 2u);
    ASSERT_TRUE(created.has_value());
    EXPECT_EQ(std::uint32_t(*created), breaks.GetSymbols().back()->GetID());
    EXPECT_EQ(breaks.GetPendingCrossRef(), nullptr);
    for (const auto& pBreak : breaks.GetSymbols()) {
        EXPECT_NE(pBreak->GetConnection(), nullptr);
        EXPECT_NE(pSheet->GetHostDocument()->Object(pBreak->GetReference()), nullptr);
    }
    EXPECT_TRUE(g_bStopOnRepost);
    EXPECT_EQ(Host().Prompts().front(), "Укажите точку вставки обрыва линии заземления");
}
