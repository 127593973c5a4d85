#include "main/placement/editors/clampeditor.h"
#include "main/placement/editors/editortable.h"

#include "main/entry/host/hostobjects.h"
#include "main/lines/linebase.h"
#include "main/lines/linecontainer.h"
#include "main/nets/tests/boxsurfaces.h"
#include "main/nets/tests/symbolwirefixture.h"
#include "main/terminals/clamp.h"
#include "main/terminals/terminal.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampcontainer.h"
#include "platform/draxon/idrawingobject.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

namespace {

const QString kStripChoice = QStringLiteral("Выбор клеммника");
const QString kSurfaceChoice = QStringLiteral("Выбор поверхности");
const QString kAddStrip = QStringLiteral("Создание клеммника");
const QString kClampQuestion = QStringLiteral("Удалить клемму из всех клеммников ?");

// Symbol 1 (apparatus 9) at (0, 0) and symbol 2 (apparatus 10) at (100, 0), joined by the line
// (10, 0)-(100, 0) whose node has the wire between their apparatus; a clamp symbol stands on
// the free line (10, 30)-(60, 30) and is dragged onto the joining line at (50, 0).
class ClampEditorTest : public SymbolWireFixture
{
protected:
    void SetUp() override
    {
        SymbolWireFixture::SetUp();
        VXWin::CMessageBoxService::Clear();
        VXWin::CDialogService::Clear();
        // No surface yet: each case makes the ones it needs.
        m_pSurface->GetBox()->RemoveSurface(m_pSurface);
        m_pSurface = nullptr;
        m_pSymbol2 = AddShownSymbol(2, 10, CDPoint(100, 0), &m_pApparatus2);
        ASSERT_NE(Line(CDPoint(10, 0), CDPoint(100, 0)), nullptr);
        ASSERT_NE(Line(CDPoint(10, 30), CDPoint(60, 30)), nullptr);
        m_pSymbol->ConnectClampsToLines(m_pDoc);
        m_pSymbol2->ConnectClampsToLines(m_pDoc);
        m_pJoined = NodeAt(CDPoint(50, 0));
        ASSERT_NE(m_pJoined, nullptr);
        CRealConnectionAA wire(&Wires(), 0);
        wire.SetEnds(CCOA(m_pPlain, QStringLiteral("14")),
                     CCOA(m_pApparatus2->FindPartByGUID(m_plain), QStringLiteral("13")));
        wire.SetPU(m_pJoined);
        Wires().AddAA(wire);
        m_pClamp = Symbols().CreateUGOClamp(m_pDoc, m_pSheet, CDPoint(30, 30), 0, 0, true);
        ASSERT_NE(m_pClamp, nullptr);
        m_nLines = Lines();
        m_nNotified = 0;
        CProjectContainer::Instance().SetProjectManagerHooks(nullptr, [this] { ++m_nNotified; });
    }
    void TearDown() override
    {
        CProjectContainer::Instance().SetProjectManagerHooks(nullptr, nullptr);
        VXWin::CMessageBoxService::Clear();
        VXWin::CDialogService::Clear();
        SymbolWireFixture::TearDown();
    }

    CLineBase* Line(CDPoint a, CDPoint b)
    {
        std::vector<CDPoint> points = {a, b};
        return m_project.GetLineContainers().AddLine(1, m_pDoc, m_pSheet, CLineBase::kSimple,
                                                     points, 1, nullptr, true, false, true, false,
                                                     nullptr);
    }
    CPU* NodeAt(CDPoint at)
    {
        std::vector<CLineBase*> through;
        m_project.GetLContainer().GetLinesThroughPoint(m_pSheet, at, through);
        for (CLineBase* pLine : through)
            if (pLine->GetLastWire())
                return pLine->GetLastWire()->m_pPU;
        return nullptr;
    }
    std::size_t Lines() { return m_project.GetLContainer().GetCount(); }
    CUGOClampContainer& Symbols() { return m_project.GetUGOClampContainer(); }
    // Both apparatus on the surface; the surface in its own enclosure unless given one.
    CESurface* Mount(std::uint32_t nID, const QString& sBox = QStringLiteral("Ш"))
    {
        CESurface* pSurface =
            AddBoxSurface(m_project.GetEComponents(), sBox, nID, QString::number(nID));
        PlaceApparatus(m_pApparatus, pSurface);
        PlaceApparatus(m_pApparatus2, pSurface);
        return pSurface;
    }
    CTerminal* Strip(CESurface* pSurface, const QString& sDesignation, std::int32_t nLimit,
                     const QString& sCircuit = QStringLiteral(" "))
    {
        CTerminal* pStrip =
            m_project.GetTerminalContainer().CreateTerminal(pSurface, sDesignation, false);
        for (const QString& s : QStringList(pStrip->GetFZList()))
            pStrip->RemoveFZ(s);
        pStrip->SetFZ(sCircuit);
        pStrip->SetClampLimit(nLimit);
        return pStrip;
    }
    // The host drops the clamp symbol at the point, as a drag of its insertion point ends.
    void DropInHost(CDPoint at)
    {
        Draxon::IDrawingObject* pHost = HostDrawingObject(m_pClamp->GetReference());
        ASSERT_NE(pHost, nullptr);
        Draxon::CObjectData data = pHost->Data();
        data.points = {QPointF(at.x, at.y)};
        pHost->SetData(data);
        pHost->Update();
    }
    // A drag of the symbol to the point, finished as the hot points finish it: the editor's
    // answer to the completion.
    HRESULT Drag(CDPoint to)
    {
        DropInHost(to);
        CEditorRef editor = CEditorTable::Instance().QueryEditor(m_pClamp);
        EXPECT_TRUE(editor);
        if (!editor)
            return E_FAIL;
        editor->ReadFromHost(IEditor::kOwnReference);
        const HRESULT hr = editor->CompleteEdit(1);
        editor->SetTransferFlag(0);
        return hr;
    }
    std::vector<CClamp*> JoinedClamps()
    {
        return m_project.GetClampContainer().GetClampsOfPU(m_pJoined, -1);
    }
    static void Answer(const QString& sCaption, const QString& sButton)
    {
        VXWin::CDialogService::QueueAnswer({sCaption, {}, {sButton}});
    }
    static QStringList Dialogs()
    {
        QStringList captions;
        for (const VXWin::SDialogRun& run : VXWin::CDialogService::Shown())
            captions << run.sCaption;
        return captions;
    }
    static QStringList Shown()
    {
        QStringList texts;
        for (const auto& box : VXWin::CMessageBoxService::Shown())
            texts << box.sText;
        return texts;
    }

    CUGOE3* m_pSymbol2 = nullptr;
    CApparatus* m_pApparatus2 = nullptr;
    CPU* m_pJoined = nullptr;
    CUGOClamp* m_pClamp = nullptr;
    std::size_t m_nLines = 0;
    int m_nNotified = 0;
};

} // namespace

TEST_F(ClampEditorTest, TheClampSymbolHandsOutAClampEditor)
{
    void* pv = nullptr;
    ASSERT_EQ(CEditorTable::Instance().QueryInterface(m_pClamp, IID_IEditor, &pv), S_OK);
    auto* pEditor = dynamic_cast<CClampEditor*>(static_cast<IEditor*>(pv));
    ASSERT_NE(pEditor, nullptr);
    EXPECT_EQ(pEditor->GetRefCount(), 1u);
    pEditor->Release();
}

TEST_F(ClampEditorTest, ADropWhereNoClampMayStandIsPutBackAndChangesNothing)
{
    const CDPoint before = m_pClamp->GetConnectionPoint();
    for (const CDPoint& to : {CDPoint(30, 15), CDPoint(30, 30)}) {
        SCOPED_TRACE(testing::Message() << to.x << ", " << to.y);
        EXPECT_EQ(Drag(to), S_OK);
        EXPECT_TRUE(m_pClamp->GetConnectionPoint().Coincides(before));
        const QPointF host = HostDrawingObject(m_pClamp->GetReference())->Data().points.front();
        EXPECT_TRUE(CDPoint(host.x(), host.y()).Coincides(before)) << "put back in the host";
        EXPECT_FALSE(m_pClamp->IsPendingAssignment());
    }
    EXPECT_EQ(Lines(), m_nLines);
    EXPECT_TRUE(Dialogs().isEmpty());
}

TEST_F(ClampEditorTest, AMoveOntoANodeWithoutWiresLeavesTheSymbolWithoutAStrip)
{
    Mount(1);
    Strip(m_project.GetEComponents().GetSurfaceByID(1), QStringLiteral("XT1"),
          CClampContainer::kUnlimited);
    // The free line's far part has no wire to any apparatus.
    ASSERT_NE(Line(CDPoint(200, 0), CDPoint(250, 0)), nullptr);
    EXPECT_EQ(Drag(CDPoint(220, 0)), S_OK);
    EXPECT_TRUE(m_pClamp->GetConnectionPoint().Coincides(CDPoint(220, 0)));
    EXPECT_FALSE(m_pClamp->IsPendingAssignment());
    EXPECT_TRUE(m_project.GetClampContainer().GetClampsOfPU(NodeAt(CDPoint(220, 0)), -1).empty());
    EXPECT_TRUE(Dialogs().isEmpty());
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join('|').toStdString();
}

TEST_F(ClampEditorTest, AMovedSymbolLeavesItsOldLineWholeAndCutsItsNewOne)
{
    EXPECT_EQ(Drag(CDPoint(50, 0)), S_OK);
    EXPECT_TRUE(m_pClamp->GetConnectionPoint().Coincides(CDPoint(50, 0)));
    EXPECT_EQ(m_project.GetPContainer().GetPUOfUGOClamp(m_pClamp), m_pJoined);
    std::vector<CLineBase*> through;
    m_project.GetLContainer().GetLinesThroughPoint(m_pSheet, CDPoint(30, 30), through);
    ASSERT_EQ(through.size(), 1u);
    EXPECT_TRUE(through.front()->GetStart().Coincides(CDPoint(10, 30)));
    EXPECT_TRUE(through.front()->GetEnd().Coincides(CDPoint(60, 30)));
    through.clear();
    m_project.GetLContainer().GetLinesThroughPoint(m_pSheet, CDPoint(50, 0), through);
    EXPECT_EQ(through.size(), 2u) << "the joining line is cut at the symbol";
    EXPECT_EQ(Lines(), m_nLines);
}

// Without a surface that takes strips the symbol keeps no strip and the user is told; the
// apparatus surfaces that take none are not offered.
TEST_F(ClampEditorTest, NoSurfaceThatTakesStripsTellsTheUser)
{
    struct SCase
    {
        const char* pszName;
        bool bMounted;
    };
    for (const SCase& c : {SCase{"no surface at all", false}, SCase{"surface takes none", true}}) {
        SCOPED_TRACE(c.pszName);
        if (c.bMounted)
            Mount(1)->m_bTerminals = false;
        VXWin::CMessageBoxService::Clear();
        EXPECT_EQ(Drag(c.bMounted ? CDPoint(60, 0) : CDPoint(50, 0)), S_OK);
        EXPECT_TRUE(JoinedClamps().empty());
        EXPECT_EQ(m_project.GetTerminalContainer().GetCount(), 0u);
        EXPECT_TRUE(Dialogs().isEmpty());
        ASSERT_EQ(Shown().size(), 1);
        EXPECT_TRUE(Shown()[0].contains(QStringLiteral("Наличие клеммника на поверхности")));
        EXPECT_FALSE(m_pClamp->IsPendingAssignment());
        EXPECT_EQ(Symbols().GetCount(), 1u);
    }
}

TEST_F(ClampEditorTest, AnotherSurfaceOfTheEnclosureThatTakesStripsIsUsedOrChosen)
{
    CESurface* pOwn = Mount(1);
    pOwn->m_bTerminals = false;
    // Not linked to another enclosure: only the surfaces of its own are candidates.
    pOwn->m_bExternalLink = false;
    CESurface* pTakes =
        AddBoxSurface(m_project.GetEComponents(), QStringLiteral("Ш"), 2, QStringLiteral("2"));
    AddBoxSurface(m_project.GetEComponents(), QStringLiteral("Другой"), 3, QStringLiteral("3"));
    EXPECT_EQ(Drag(CDPoint(50, 0)), S_OK);
    ASSERT_EQ(JoinedClamps().size(), 1u);
    EXPECT_EQ(JoinedClamps().front()->GetTerminal()->GetSurface(), pTakes);
    EXPECT_TRUE(Dialogs().isEmpty()) << Dialogs().join('|').toStdString();
    EXPECT_EQ(m_nNotified, 1) << "the new strip is told to the project manager";

    // Linked, it offers the surfaces of every enclosure; Cancel takes the symbol away.
    for (CClamp* pClamp : JoinedClamps())
        m_project.GetClampContainer().DeleteClamp(pClamp->GetID());
    pOwn->m_bExternalLink = true;
    Answer(kSurfaceChoice, QStringLiteral("cancel"));
    EXPECT_EQ(Drag(CDPoint(70, 0)), 1);
    EXPECT_EQ(Dialogs(), (QStringList{kSurfaceChoice}));
    EXPECT_EQ(Symbols().GetCount(), 0u);
}

TEST_F(ClampEditorTest, OneUnlimitedStripOfTheCircuitIsUsedWithoutAsking)
{
    CESurface* pSurface = Mount(1);
    CTerminal* pOther =
        Strip(pSurface, QStringLiteral("XT9"), CClampContainer::kUnlimited, QStringLiteral("Ц"));
    CTerminal* pStrip = Strip(pSurface, QStringLiteral("XT1"), CClampContainer::kUnlimited);
    EXPECT_EQ(Drag(CDPoint(50, 0)), S_OK);
    ASSERT_EQ(JoinedClamps().size(), 1u);
    EXPECT_EQ(JoinedClamps().front()->GetTerminal(), pStrip);
    EXPECT_TRUE(JoinedClamps().front()->IsUserDefined());
    EXPECT_TRUE(m_project.GetClampContainer().GetClampsOfOwner(pOther->GetID(), false).empty());
    EXPECT_TRUE(Dialogs().isEmpty()) << Dialogs().join('|').toStdString();
    EXPECT_FALSE(m_pClamp->IsPendingAssignment());
    EXPECT_EQ(m_nNotified, 0);

    // A further move along the node: its clamp is there already, nothing more is made.
    EXPECT_EQ(Drag(CDPoint(70, 0)), S_OK);
    EXPECT_EQ(JoinedClamps().size(), 1u);
    EXPECT_TRUE(Dialogs().isEmpty());
}

TEST_F(ClampEditorTest, ALimitedStripIsAskedAboutEvenWithRoom)
{
    CTerminal* pStrip = Strip(Mount(1), QStringLiteral("XT1"), 10);
    // OK as offered lifts the strip's limit.
    Answer(kAddStrip, QStringLiteral("ok"));
    EXPECT_EQ(Drag(CDPoint(50, 0)), S_OK);
    EXPECT_EQ(Dialogs(), (QStringList{kAddStrip}));
    ASSERT_EQ(JoinedClamps().size(), 1u);
    EXPECT_EQ(JoinedClamps().front()->GetTerminal(), pStrip);
    EXPECT_EQ(pStrip->GetClampLimit(), CClampContainer::kUnlimited);
}

TEST_F(ClampEditorTest, ASurfaceWithoutAStripOfTheCircuitGetsANewStripWithTheNextFreeDesignation)
{
    CESurface* pSurface = Mount(1);
    Strip(pSurface, QStringLiteral("XT1"), 10, QStringLiteral("Ц"));
    EXPECT_EQ(Drag(CDPoint(50, 0)), S_OK);
    ASSERT_EQ(JoinedClamps().size(), 1u);
    const CTerminal* pNew = JoinedClamps().front()->GetTerminal();
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->GetDesignation(), QStringLiteral("XT2"));
    EXPECT_EQ(pNew->GetSurface(), pSurface);
    EXPECT_EQ(pNew->GetConnector(), 0);
    EXPECT_TRUE(Dialogs().isEmpty());
    EXPECT_EQ(m_nNotified, 1);
}

TEST_F(ClampEditorTest, TwoSurfacesWithTwoStripsEachAreOfferedInOneChoice)
{
    CESurface* pFirst = Mount(1);
    CESurface* pSecond =
        AddBoxSurface(m_project.GetEComponents(), QStringLiteral("Ш"), 2, QStringLiteral("2"));
    PlaceApparatus(m_pApparatus2, pSecond);
    for (CESurface* pSurface : {pFirst, pSecond})
        for (const char* pszName : {"A", "B"})
            Strip(pSurface, QString::fromLatin1(pszName) + QString::number(pSurface->GetID()),
                  CClampContainer::kUnlimited);
    // The first strip of each surface is ticked; the last ticked one, of the surface whose
    // apparatus the node's wire names last, is taken.
    std::vector<CCOA> ends;
    Wires().GetATApparatusEndsOfPU(ends, *m_pJoined, nullptr, true);
    ASSERT_EQ(ends.size(), 2u);
    ASSERT_NE(ends.front().GetSurface(), ends.back().GetSurface());
    Answer(kStripChoice, QStringLiteral("ok"));
    EXPECT_EQ(Drag(CDPoint(50, 0)), S_OK);
    EXPECT_EQ(Dialogs(), (QStringList{kStripChoice}));
    ASSERT_EQ(JoinedClamps().size(), 1u);
    EXPECT_EQ(JoinedClamps().front()->GetTerminal()->GetDesignation(),
              QStringLiteral("A%1").arg(ends.back().GetSurface()->GetID()));
}

TEST_F(ClampEditorTest, CancelTakesTheSymbolAwayAndLeavesTheModelAsBefore)
{
    CESurface* pSurface = Mount(1);
    Strip(pSurface, QStringLiteral("XT1"), CClampContainer::kUnlimited);
    Strip(pSurface, QStringLiteral("XT2"), CClampContainer::kUnlimited);
    const std::size_t nClamps = m_project.GetClampContainer().GetCount();
    Answer(kStripChoice, QStringLiteral("cancel"));
    // The editor outlives its symbol: the transfer flag after the cancel touches nothing.
    EXPECT_EQ(Drag(CDPoint(50, 0)), 1);
    EXPECT_EQ(Dialogs(), (QStringList{kStripChoice}));
    EXPECT_EQ(Symbols().GetCount(), 0u);
    EXPECT_EQ(Lines(), m_nLines - 1) << "both lines are whole again, the free one never cut";
    EXPECT_EQ(m_project.GetClampContainer().GetCount(), nClamps);
    EXPECT_EQ(m_project.GetTerminalContainer().GetCount(), 2u);
    std::vector<CLineBase*> through;
    m_project.GetLContainer().GetLinesThroughPoint(m_pSheet, CDPoint(50, 0), through);
    ASSERT_EQ(through.size(), 1u);
    EXPECT_NEAR(std::abs(through.front()->GetEnd().x - through.front()->GetStart().x), 90, 1e-6)
        << "the joining line runs from (10, 0) to (100, 0) again";
}

namespace {

// The clamp symbol moved onto the joined node, whose clamp on XT1 sits between a clamp of
// another node before it and one after it.
class ClampDeleteTest : public ClampEditorTest
{
protected:
    void SetUp() override
    {
        ClampEditorTest::SetUp();
        m_pStrip = Strip(Mount(1), QStringLiteral("XT1"), CClampContainer::kUnlimited);
        CClampContainer& clamps = m_project.GetClampContainer();
        clamps.CreateStripClampForPU(m_pStrip, m_project.GetPUContainer().AddPU());
        ASSERT_EQ(Drag(CDPoint(50, 0)), S_OK);
        ASSERT_EQ(JoinedClamps().size(), 1u);
        clamps.CreateStripClampForPU(m_pStrip, m_project.GetPUContainer().AddPU());
        ASSERT_EQ(Numbers(), (std::vector<std::int32_t>{1, 2, 3}));
        VXWin::CMessageBoxService::Clear();
    }
    // The host deleted the symbol's drawing and tells the model.
    void DeleteInHost(CUGOClamp* pSymbol)
    {
        HostDrawingObject(pSymbol->GetReference())->Delete();
        CEditorRef editor = CEditorTable::Instance().QueryEditor(pSymbol);
        ASSERT_TRUE(editor);
        pSymbol->m_bSuppressed = true;
        EXPECT_EQ(editor->DeleteFromModel(), S_OK);
        // As the deletion handler refreshes the sheet afterwards.
        m_project.Refresh(m_pDoc, m_pSheet, 2,
                          CProject::kRefreshLines | CProject::kRefreshDrawLines |
                              CProject::kRefreshPoints | CProject::kRefreshClampSymbols);
    }
    std::vector<std::int32_t> Numbers()
    {
        std::vector<std::int32_t> numbers;
        for (const CClamp* pClamp :
             m_project.GetClampContainer().GetClampsOfOwner(m_pStrip->GetID(), false))
            numbers.push_back(pClamp->GetNumber());
        return numbers;
    }
    QStringList Questions()
    {
        QStringList texts;
        for (const auto& box : VXWin::CMessageBoxService::Shown())
            if (box.sCaption == QStringLiteral("Вопрос") &&
                box.eButtons == VXWin::EMsgButtons::YesNo && box.eIcon == VXWin::EMsgIcon::Question)
                texts << box.sText;
        return texts;
    }

    CTerminal* m_pStrip = nullptr;
};

} // namespace

TEST_F(ClampDeleteTest, YesTakesTheNodesClampsOffTheStripsWhichAreRenumbered)
{
    VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::Yes);
    DeleteInHost(m_pClamp);
    EXPECT_EQ(Questions(), QStringList{kClampQuestion});
    EXPECT_EQ(Symbols().GetCount(), 0u);
    EXPECT_TRUE(JoinedClamps().empty());
    EXPECT_EQ(Numbers(), (std::vector<std::int32_t>{1, 2})) << "no gap is left";
    std::vector<CLineBase*> through;
    m_project.GetLContainer().GetLinesThroughPoint(m_pSheet, CDPoint(50, 0), through);
    EXPECT_EQ(through.size(), 1u) << "the cut line is whole again";
}

TEST_F(ClampDeleteTest, NoKeepsTheClampsOnTheirStrips)
{
    VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::No);
    DeleteInHost(m_pClamp);
    EXPECT_EQ(Questions(), QStringList{kClampQuestion});
    EXPECT_EQ(Symbols().GetCount(), 0u);
    ASSERT_EQ(JoinedClamps().size(), 1u);
    EXPECT_EQ(JoinedClamps().front()->GetTerminal(), m_pStrip);
    EXPECT_EQ(Numbers(), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(ClampDeleteTest, AnotherSymbolOfTheNodeMeansNoQuestion)
{
    CUGOClamp* pSecond = Symbols().CreateUGOClamp(m_pDoc, m_pSheet, CDPoint(80, 0), 0, 0, true);
    ASSERT_NE(pSecond, nullptr);
    DeleteInHost(m_pClamp);
    EXPECT_TRUE(Questions().isEmpty()) << Shown().join('|').toStdString();
    EXPECT_EQ(Symbols().GetCount(), 1u);
    EXPECT_EQ(JoinedClamps().size(), 1u);

    // The contact's question names connectors.
    pSecond->SetSymbolClass(CUGOClamp::kContactClass);
    VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::No);
    DeleteInHost(pSecond);
    EXPECT_EQ(Questions(), QStringList{QStringLiteral("Удалить контакт из всех разъемов ?")});
    EXPECT_EQ(JoinedClamps().size(), 1u);
}

TEST_F(ClampDeleteTest, TheSymbolGoesWithTheLastLineAtItsPoint)
{
    const std::uint32_t nReference = m_pClamp->GetReference();
    std::vector<CLineBase*> lines;
    m_project.GetLContainer().GetLinesThroughPoint(m_pSheet, CDPoint(30, 0), lines);
    ASSERT_EQ(lines.size(), 1u);
    // One line stays at the symbol: it keeps its place and nothing is asked.
    ASSERT_TRUE(m_project.GetLContainer().DeleteLine(m_pDoc, lines.front()->GetID(), true, false));
    EXPECT_EQ(Symbols().GetCount(), 1u);
    EXPECT_TRUE(Questions().isEmpty()) << Shown().join('|').toStdString();

    lines.clear();
    m_project.GetLContainer().GetLinesThroughPoint(m_pSheet, CDPoint(70, 0), lines);
    ASSERT_EQ(lines.size(), 1u);
    VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::No);
    ASSERT_TRUE(m_project.GetLContainer().DeleteLine(m_pDoc, lines.front()->GetID(), true, false));
    EXPECT_EQ(Questions(), QStringList{kClampQuestion});
    EXPECT_EQ(Symbols().GetCount(), 0u);
    EXPECT_EQ(HostDrawingObject(nReference), nullptr) << "its drawing is gone";
    EXPECT_EQ(Numbers(), (std::vector<std::int32_t>{1, 2, 3})) << "No keeps the clamp";
}
