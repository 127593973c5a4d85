#include "main/placement/creators/terminalcreator.h"

#include "main/enclosures/tests/testsurface.h"
#include "main/placement/collectors/ugopointsbase.h"
#include "main/placement/creators/tests/creatorfixture.h"
#include "main/placement/editors/editortable.h"
#include "main/placement/hotpoints/terminalhpobject.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/ugoterminal.h"
#include "main/terminals/ugoterminalcontainer.h"

namespace {

const QString kTitle = QStringLiteral("Вставка клеммника");

// A strip of three clamps on a surface, placed by its circuit-sheet layout.
class TerminalCreatorTest : public CreatorFixture
{
protected:
    void SetUp() override
    {
        CreatorFixture::SetUp();
        CESurface* pSurface = AddTestSurface(m_project.GetEComponents(), 5, QStringLiteral("П5"));
        m_pStrip = m_project.GetTerminalContainer().CreateTerminal(pSurface, "XT1", false);
        ASSERT_NE(m_pStrip, nullptr);
        for (int n = 0; n < 3; ++n)
            m_project.GetClampContainer().CreateStripClampForPU(m_pStrip,
                                                                m_project.GetPUContainer().AddPU());
        m_pGraph = m_pStrip->GetGraphTerminals().front().get();
        ASSERT_EQ(m_pGraph->m_nKind, CTerminal::GraphTerminal::kSchemeWhole);
    }
    std::vector<CUGOTerminal*> Tables() { return m_project.GetUGOTerminalContainer().GetTables(); }
    // Hot point 0 of the table in sheet coordinates: its insertion point.
    static CDPoint InsertionPoint(const CUGOTerminal& table)
    {
        double x = 0;
        double y = 0;
        QString sHint;
        table.GetHotPoint(0, x, y, sHint);
        return table.ToSheet(CDPoint(x, y));
    }

    CTerminal* m_pStrip = nullptr;
    CTerminal::GraphTerminal* m_pGraph = nullptr;
};

} // namespace

TEST_F(TerminalCreatorTest, TheCursorHoldsTheInsertionPointAndThePointReturnedIsTheAnchor)
{
    const std::size_t nObjects = m_pDoc->ObjectCount();
    bool bPhantomShown = false;
    bool bTableInPhantom = false;
    Host().SetPointSource([&](const QString&) -> std::optional<QPointF> {
        for (Draxon::IDrawingObject* pObject : m_pDoc->Objects())
            if (pObject->Type() == Draxon::EObjType::Macro) {
                bPhantomShown = true;
                for (Draxon::IDrawingObject* pChild : pObject->Children())
                    bTableInPhantom |= pChild->Type() == Draxon::EObjType::Table;
            }
        return QPointF(50.004, 80);
    });
    CTerminalCreator creator(m_pStrip, m_pGraph, false);
    CDPoint anchor;
    ASSERT_TRUE(creator.PlaceTable(m_pDoc, kTitle, anchor));
    Host().SetPointSource(nullptr);
    EXPECT_TRUE(bPhantomShown && bTableInPhantom) << "the table follows the cursor";
    EXPECT_EQ(m_pDoc->ObjectCount(), nObjects) << "no temporary drawing is left";
    EXPECT_TRUE(Tables().empty()) << "the container is not changed";
    EXPECT_TRUE(EventSinks().empty());
    EXPECT_GT(anchor.y, 80.0) << "the anchor lies above the insertion point";

    CUGOTerminal* pTable = CTerminalCreator::AddTable(m_pDoc, m_pStrip, m_pGraph, anchor, false);
    ASSERT_NE(pTable, nullptr);
    EXPECT_TRUE(pTable->GetAnchor().Coincides(anchor));
    EXPECT_TRUE(InsertionPoint(*pTable).Coincides(CDPoint(50, 80)))
        << InsertionPoint(*pTable).x << ' ' << InsertionPoint(*pTable).y;
    EXPECT_NE(m_pDoc->Object(pTable->GetReference()), nullptr);
    EXPECT_EQ(m_pGraph->m_lstTables, std::vector<std::uint32_t>{pTable->GetID()});
    EXPECT_EQ(pTable->GetClampPoints().size(), 6u) << "two points per clamp row";
}

TEST_F(TerminalCreatorTest, CancellingLeavesNoTableAndNoDrawing)
{
    const std::size_t nObjects = m_pDoc->ObjectCount();
    Host().SetPointSource([](const QString&) -> std::optional<QPointF> { return std::nullopt; });
    CTerminalCreator creator(m_pStrip, m_pGraph, true);
    CDPoint anchor;
    EXPECT_FALSE(creator.PlaceTable(m_pDoc, kTitle, anchor));
    Host().SetPointSource(nullptr);
    EXPECT_EQ(m_pDoc->ObjectCount(), nObjects);
    EXPECT_TRUE(Tables().empty());
    EXPECT_TRUE(m_pGraph->m_lstTables.empty());
    EXPECT_FALSE(HasPhantom());
}

TEST_F(TerminalCreatorTest, InsertTablePlacesWithoutAskingAtTheTurnedPoint)
{
    const int nPrompts = Host().Prompts().size();
    CTerminalCreator creator(m_pStrip, m_pGraph, false);
    // Code 0 leaves the point where it is.
    CUGOTerminal* pTable = creator.InsertTable(m_pStrip, CDPoint(120, 60), CDPoint(0, 0), 0);
    ASSERT_NE(pTable, nullptr);
    EXPECT_EQ(Host().Prompts().size(), nPrompts) << "nothing is asked";
    EXPECT_TRUE(InsertionPoint(*pTable).Coincides(CDPoint(120, 60)));
    ASSERT_EQ(Tables().size(), 1u);
    EXPECT_EQ(pTable->GetTerminal(), m_pStrip);
    // A second run asks again.
    Queue({std::nullopt});
    CDPoint anchor;
    EXPECT_FALSE(creator.PlaceTable(m_pDoc, kTitle, anchor));
    EXPECT_EQ(Host().Prompts().size(), nPrompts + 1);
}

// The table's handles, as the host drives them.
TEST_F(TerminalCreatorTest, CancelledDragsPutTheTableAndItsTextBack)
{
    CUGOTerminal* pTable =
        CTerminalCreator::AddTable(m_pDoc, m_pStrip, m_pGraph, CDPoint(40, 100), false);
    ASSERT_NE(pTable, nullptr);
    CTerminalHPObject handles(pTable);
    Draxon::SHotPoint record;
    ASSERT_EQ(handles.GetHotPoint(&record, 0), 1);
    EXPECT_STREQ(record.szHint, "0");
    ASSERT_EQ(handles.GetHotPoint(&record, 1), 1);
    EXPECT_STREQ(record.szHint, "");
    EXPECT_EQ(handles.GetHotPoint(&record, 2), 0);
    EXPECT_EQ(handles.GetHotPoint(nullptr, 5), 1);
    const char* szHint = nullptr;
    ASSERT_EQ(handles.GetHotPointHint(0, &szHint), 1);
    EXPECT_EQ(QString::fromUtf8(szHint), QStringLiteral("Точка вставки"));
    ASSERT_EQ(handles.GetHotPointHint(1, &szHint), 1);
    EXPECT_EQ(QString::fromUtf8(szHint), QStringLiteral("Переместить текст"));
    EXPECT_EQ(handles.GetHotPointHint(2, &szHint), 0);

    // The insertion point dragged 30 to the right, then Escape.
    const CDPoint anchor = pTable->GetAnchor();
    handles.BeginHotPoint(0);
    double to[2] = {0, 0};
    {
        double x = 0;
        double y = 0;
        QString sHint;
        pTable->GetHotPoint(0, x, y, sHint);
        to[0] = x + 30;
        to[1] = y;
    }
    handles.LibHotPnt_Set(to, 0);
    EXPECT_TRUE(pTable->GetAnchor().Coincides(anchor + CDPoint(30, 0))) << "the drag moves it";
    handles.LibHotPnt_Complete(0, 0);
    EXPECT_TRUE(pTable->GetAnchor().Coincides(anchor));
    const QPointF host = m_pDoc->Object(pTable->GetReference())->Data().points.front();
    EXPECT_TRUE(pTable->ToSheet(CDPoint(0, 0)).Coincides(CDPoint(host.x(), host.y())));

    // The designation text dragged, then Escape: back where it was, the table redrawn.
    const CDPoint text = pTable->GetDesignationText().GetPosition();
    handles.BeginHotPoint(1);
    double textTo[2] = {0, 0};
    {
        double x = 0;
        double y = 0;
        QString sHint;
        pTable->GetHotPoint(1, x, y, sHint);
        textTo[0] = x + 5;
        textTo[1] = y + 7;
    }
    handles.LibHotPnt_Set(textTo, 1);
    EXPECT_FALSE(pTable->GetDesignationText().GetPosition().Coincides(text));
    handles.LibHotPnt_Complete(1, 0);
    EXPECT_TRUE(pTable->GetDesignationText().GetPosition().Coincides(text));
}

TEST_F(TerminalCreatorTest, AnAcceptedDragKeepsTheTableWhereItWasLeft)
{
    CUGOTerminal* pTable =
        CTerminalCreator::AddTable(m_pDoc, m_pStrip, m_pGraph, CDPoint(40, 100), false);
    ASSERT_NE(pTable, nullptr);
    const auto sheetPoint = [pTable] {
        std::vector<CDPointID> points;
        pTable->CreatePointCollector()->GetPoints(points, 3);
        return points.empty() ? CDPoint(-1, -1) : points.front().point;
    };
    const CDPoint firstPoint = sheetPoint();
    CTerminalHPObject handles(pTable);
    handles.BeginHotPoint(0);
    double x = 0;
    double y = 0;
    QString sHint;
    pTable->GetHotPoint(0, x, y, sHint);
    double to[2] = {x, y - 20};
    handles.LibHotPnt_Set(to, 0);
    handles.LibHotPnt_Complete(0, 1);
    EXPECT_TRUE(pTable->GetAnchor().Coincides(CDPoint(40, 80)));
    EXPECT_TRUE(sheetPoint().Coincides(firstPoint + CDPoint(0, -20)))
        << sheetPoint().x << ' ' << sheetPoint().y << " from " << firstPoint.x << ' '
        << firstPoint.y;
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
}

// The table's editor, handed out through the table's interface query.
TEST_F(TerminalCreatorTest, TheTablesEditorAnswersForItselfAndRemovesTheTable)
{
    CUGOTerminal* pTable =
        CTerminalCreator::AddTable(m_pDoc, m_pStrip, m_pGraph, CDPoint(40, 100), false);
    ASSERT_NE(pTable, nullptr);
    CEditorRef editor = CEditorTable::Instance().QueryEditor(pTable);
    ASSERT_TRUE(editor);
    void* pSelf = nullptr;
    EXPECT_EQ(editor->QueryInterface(IID_IUnknown, &pSelf), S_OK);
    EXPECT_EQ(pSelf, static_cast<void*>(editor.get()));
    static_cast<IEditor*>(pSelf)->Release();
    void* pOther = reinterpret_cast<void*>(1);
    EXPECT_EQ(editor->QueryInterface(QUuid::createUuid(), &pOther), E_NOINTERFACE);
    EXPECT_EQ(pOther, nullptr);

    const std::uint32_t nID = pTable->GetID();
    EXPECT_EQ(editor->DeleteFromModel(), S_OK);
    EXPECT_EQ(m_project.GetUGOTerminalContainer().GetUGOTerminalByID(nID), nullptr);
    for (const auto& pGraph : m_pStrip->GetGraphTerminals())
        EXPECT_TRUE(std::find(pGraph->m_lstTables.begin(), pGraph->m_lstTables.end(), nID) ==
                    pGraph->m_lstTables.end());
}

TEST_F(TerminalCreatorTest, ADeletedTableOnACircuitSheetJoinsTheLinesOfARowAndMarksTheirNet)
{
    CUGOTerminal* pTable =
        CTerminalCreator::AddTable(m_pDoc, m_pStrip, m_pGraph, CDPoint(40, 100), false);
    ASSERT_NE(pTable, nullptr);
    CPU* pNet =
        m_project.GetClampContainer().FindClamp(m_pGraph->m_lstClamps[0].m_nClampID)->GetPU();
    ASSERT_NE(pNet, nullptr);
    pTable->RecalcConnectionPoints();
    CLContainer& lines = m_project.GetLContainer();
    for (const std::int32_t nPoint : {10001, 10002}) {
        const CDPoint at = pTable->GetClampPoint(nPoint);
        const CDPoint from = at + CDPoint(nPoint % 2 ? -20.0 : 20.0, 0.0);
        CLineBase* pLine = lines.CreateLineSegment(m_pDoc, m_pSheet, from, at, CLineBase::kSimple,
                                                   1, false, false, nullptr);
        ASSERT_NE(pLine, nullptr);
        pLine->GetLastWire()->m_pPU = pNet;
    }
    pTable->ConnectClampsToLines(m_pDoc);
    const CDPoint in = pTable->GetClampPoint(10001);
    const CDPoint out = pTable->GetClampPoint(10002);
    pNet->SetNeedsRefresh(false);

    CEditorRef editor = CEditorTable::Instance().QueryEditor(pTable);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->DeleteFromModel(), S_OK);
    EXPECT_TRUE(Tables().empty());
    // One line now runs where the row stood, from the left line's start to the right one's end.
    std::vector<CLineBase*> through;
    lines.GetLinesThroughPoint(m_pSheet, CDPoint((in.x + out.x) / 2, (in.y + out.y) / 2), through);
    ASSERT_EQ(through.size(), 1u);
    EXPECT_TRUE(m_project.GetLineEndTracker().IsEmpty());
    // The net of the joined lines is marked changed.
    EXPECT_TRUE(pNet->NeedsRefresh());
}
