#include "main/placement/editors/lineeditor.h"

#include "main/lines/crossrefugobase.h"
#include "main/lines/lcspecsymb.h"
#include "main/nets/pu.h"
#include "main/placement/editors/editortable.h"
#include "main/placement/editors/editsequences.h"
#include "main/placement/editors/tests/editorfixture.h"
#include "main/settings/syssettings.h"
#include "main/symbols/crossrefugocontainer.h"

namespace {

const QString kTJunction = QStringLiteral(
    "Т-образное пересечение простых линий связи\nв монтажной схеме организовывать нельзя.");

class LineEditorTest : public EditorFixture
{
protected:
    // The hot-point edit of a line: the host drags the ends, the editor reads and completes.
    HRESULT Drag(CLineBase* pLine, CDPoint start, CDPoint end, bool bTransfer = false)
    {
        DragInHost(*pLine, start, end);
        CEditorRef editor = CEditorTable::Instance().QueryEditor(pLine);
        editor->ReadFromHost(IEditor::kOwnReference);
        if (bTransfer)
            editor->SetTransferFlag(1);
        const HRESULT hr = editor->CompleteEdit(1);
        if (bTransfer && L().Holds(pLine))
            editor->SetTransferFlag(0);
        return hr;
    }
    static CPU* Node(const CLineBase* pLine)
    {
        return pLine->GetLastWire() ? pLine->GetLastWire()->m_pPU : nullptr;
    }
    // A line put back by a refusal: at its previous ends in the model, marked restored.
    static void ExpectPutBack(const CLineBase& line, CDPoint start, CDPoint end)
    {
        EXPECT_TRUE(line.m_bRestored);
        EXPECT_TRUE(Near(line.GetStart(), start));
        EXPECT_TRUE(Near(line.GetEnd(), end));
        EXPECT_TRUE(Near(line.GetCommittedStart(), start));
        EXPECT_TRUE(Near(line.GetCommittedEnd(), end));
    }
};

// The node-joining check is a user setting; the tests that need it switch it on and back.
class CNodeJoiningCheck
{
public:
    CNodeJoiningCheck() { Set(1); }
    ~CNodeJoiningCheck() { Set(0); }

private:
    static void Set(std::int32_t nValue)
    {
        CSysSettings settings;
        settings.SetIntValue(CSysSettings::kCheckNodeJoining, nValue);
        settings.Save();
    }
};

TEST_F(LineEditorTest, AnEndDraggedOntoALineSplitsItAtAJunction)
{
    CLineBase* pMain = Add(m_pCircuit, {0, 0}, {40, 0});
    CLineBase* pBranch = Add(m_pCircuit, {20, 20}, {20, 10});
    ASSERT_EQ(OnSheet(m_pCircuit).size(), 2u);
    EXPECT_EQ(Drag(pBranch, {20, 20}, {20, 0}), S_OK);
    EXPECT_TRUE(Near(pBranch->GetEnd(), {20, 0}));
    // The committed ends are the new ones once the edit is taken.
    EXPECT_TRUE(Near(pBranch->GetCommittedEnd(), {20, 0}));
    EXPECT_EQ(OnSheet(m_pCircuit).size(), 3u);
    EXPECT_NE(L().FindLine(m_pCircuit, {0, 0}, {20, 0}, 1), nullptr);
    EXPECT_NE(L().FindLine(m_pCircuit, {20, 0}, {40, 0}, 1), nullptr);
    const CConPoint* pJunction = PointAt(m_pCircuit, {20, 0});
    ASSERT_NE(pJunction, nullptr);
    EXPECT_EQ(pJunction->GetLines().size(), 3u);
    EXPECT_TRUE(L().Holds(pMain));
}

TEST_F(LineEditorTest, AnEndDraggedAwayLeavesTheJunction)
{
    Add(m_pCircuit, {0, 0}, {40, 0});
    CLineBase* pBranch = Add(m_pCircuit, {20, 20}, {20, 0});
    ASSERT_NE(PointAt(m_pCircuit, {20, 0}), nullptr);
    EXPECT_EQ(Drag(pBranch, {20, 20}, {30, 20}), S_OK);
    const CConPoint* pLeft = PointAt(m_pCircuit, {20, 0});
    if (pLeft) {
        EXPECT_EQ(std::count(pLeft->GetLines().begin(), pLeft->GetLines().end(), pBranch), 0);
    }
    EXPECT_TRUE(Near(pBranch->GetEnd(), {30, 20}));
}

TEST_F(LineEditorTest, ASimpleLineShorterThanItsToleranceGoes)
{
    // The host's points are rounded to 0.01: these ends give lengths of 2.000225 and 2.000625
    // on either side of the limit 2.0004.
    struct SCase
    {
        CDPoint end;
        bool bKept;
    };
    for (const SCase& c : {SCase{{2, 50.03}, false}, SCase{{2, 50.05}, true}}) {
        CLineBase* pLine = Add(m_pCircuit, {0, 50}, {30, 50});
        ASSERT_NE(pLine, nullptr);
        const std::uint32_t nID = pLine->GetID();
        const std::uint32_t nReference = pLine->GetReference();
        EXPECT_EQ(Drag(pLine, {0, 50}, c.end), S_OK);
        EXPECT_EQ(L().FindLine(nID) != nullptr, c.bKept) << c.end.y;
        QCoreApplication::processEvents();
        EXPECT_EQ(HostDrawingObject(nReference) != nullptr, c.bKept) << c.end.y;
        if (c.bKept)
            L().DeleteLine(m_pDoc, nID, true, false);
    }
}

TEST_F(LineEditorTest, ATJunctionOnAConnectionDiagramPutsTheLineBack)
{
    CProjectContainer::Instance().SetActiveSheet(m_pWiring);
    CLineBase* pLine = Add(m_pWiring, {0, 10}, {10, 10});
    Add(m_pWiring, {20, 0}, {20, 10});
    ASSERT_EQ(OnSheet(m_pWiring).size(), 2u);
    VXWin::CMessageBoxService::Clear();
    EXPECT_EQ(Drag(pLine, {0, 10}, {40, 10}), 1);
    EXPECT_EQ(Shown(), QStringList{kTJunction});
    // Model and drawing agree: both back at the previous ends.
    EXPECT_TRUE(Near(pLine->GetStart(), {0, 10}));
    EXPECT_TRUE(Near(pLine->GetEnd(), {10, 10}));
    const auto [drawnStart, drawnEnd] = DrawnSegment(*pLine);
    EXPECT_NEAR(drawnStart.x, 0, 1.01);
    EXPECT_NEAR(drawnEnd.x, 10, 1.01);
    EXPECT_NEAR(drawnEnd.y, 10, 1e-6);
    EXPECT_EQ(OnSheet(m_pWiring).size(), 2u);
}

TEST_F(LineEditorTest, ALineCollapsedToAPointIsDeletedThroughTheMessage)
{
    CRecordingMainWindow mainWindow;
    const std::uint32_t nDeleteLine = VXWin::RegisterWindowMessage("WM_DELETE_LINE");
    for (const bool bPaste : {false, true}) {
        CLineBase* pLine = Add(m_pCircuit, {0, 30}, {20, 30});
        const std::uint32_t nID = pLine->GetID();
        m_project.SetPasteInProgress(bPaste);
        EXPECT_EQ(Drag(pLine, {0, 30}, {0, 30}), S_OK);
        m_project.SetPasteInProgress(false);
        // Until the message is handled the line is marked host-deleted: the network passes it.
        EXPECT_TRUE(pLine->m_bSuppressed);
        // Sent at once during a paste, else posted for after the host call.
        const auto sent = mainWindow.TakeSent();
        const auto posted = mainWindow.Take();
        const auto& delivered = bPaste ? sent : posted;
        ASSERT_EQ(delivered.size(), 1u) << bPaste;
        EXPECT_EQ(delivered.front().nMessage, nDeleteLine);
        EXPECT_EQ(delivered.front().wParam, nID);
        EXPECT_TRUE((bPaste ? posted : sent).empty());
        L().DeleteLine(m_pDoc, nID, true, false);
    }
}

TEST_F(LineEditorTest, ALineCollapsedInATransferKeepsItsPreviousSegment)
{
    CRecordingMainWindow mainWindow;
    CLineBase* pLine = Add(m_pCircuit, {0, 30}, {20, 30});
    EXPECT_EQ(Drag(pLine, {0, 30}, {0, 30}, true), S_OK);
    EXPECT_TRUE(mainWindow.Take().empty());
    EXPECT_TRUE(L().Holds(pLine));
    EXPECT_TRUE(Near(pLine->GetStart(), {0, 30}));
    EXPECT_TRUE(Near(pLine->GetEnd(), {20, 30}));
}

TEST_F(LineEditorTest, AnEndMovedAlongKeepsTheLinesWires)
{
    CLineBase* pLine = Add(m_pCircuit, {0, 60}, {20, 60});
    ASSERT_FALSE(pLine->GetWires().empty());
    const std::size_t nWires = pLine->GetWires().size();
    EXPECT_EQ(Drag(pLine, {0, 60}, {30, 60}), S_OK);
    EXPECT_EQ(pLine->GetWires().size(), nWires);
    EXPECT_TRUE(Near(pLine->GetEnd(), {30, 60}));
}

TEST_F(LineEditorTest, DeletingRemovesTheLineButNotItsDrawing)
{
    CLineBase* pLine = Add(m_pCircuit, {0, 70}, {20, 70});
    const std::uint32_t nID = pLine->GetID();
    const std::uint32_t nReference = pLine->GetReference();
    CEditorRef editor = CEditorTable::Instance().QueryEditor(pLine);
    EXPECT_EQ(editor->DeleteFromModel(), S_OK);
    EXPECT_EQ(L().FindLine(nID), nullptr);
    EXPECT_NE(HostDrawingObject(nReference), nullptr);
}

TEST_F(LineEditorTest, TheHotPointSequenceLeavesTheLineOutOfTransferAndJoined)
{
    Add(m_pCircuit, {0, 80}, {40, 80});
    CLineBase* pBranch = Add(m_pCircuit, {20, 100}, {20, 90});
    DragInHost(*pBranch, {20, 100}, {20, 80});
    EXPECT_EQ(EditSequences::EndHotPointEdit(*pBranch, "CELineHPObject::LibHotPnt_Complete"), 0);
    EXPECT_FALSE(pBranch->m_bEditing);
    EXPECT_TRUE(Shown().isEmpty());
    const CConPoint* pJunction = PointAt(m_pCircuit, {20, 80});
    ASSERT_NE(pJunction, nullptr);
    EXPECT_EQ(pJunction->GetLines().size(), 3u);
}

TEST_F(LineEditorTest, TheRecalculationCompletesEachLineQuietlyInTransfer)
{
    CLineBase* pFirst = Add(m_pCircuit, {0, 120}, {20, 120});
    CLineBase* pSecond = Add(m_pCircuit, {40, 120}, {60, 120});
    DragInHost(*pFirst, {0, 120}, {30, 120});
    CEditorTable::Instance().QueryEditor(pFirst)->ReadFromHost(IEditor::kOwnReference);
    EXPECT_TRUE(EditSequences::RecalculateLines({pFirst, pSecond}));
    EXPECT_FALSE(pFirst->m_bEditing);
    EXPECT_FALSE(pSecond->m_bEditing);
    EXPECT_TRUE(Near(pFirst->GetEnd(), {30, 120}));
    EXPECT_TRUE(Near(pFirst->GetCommittedEnd(), {30, 120}));
}

TEST_F(LineEditorTest, ACourseOverAnotherLinesEndIsSplitThereAndThePiecesKeepTheNet)
{
    CLineBase* pLine = Add(m_pCircuit, {0, 140}, {10, 140});
    Add(m_pCircuit, {20, 130}, {20, 140});
    ASSERT_NE(pLine->GetLastWire(), nullptr);
    ASSERT_NE(pLine->GetLastWire()->m_pPU, nullptr);
    EXPECT_EQ(Drag(pLine, {0, 140}, {40, 140}), S_OK);
    // Which of the two pieces keeps the line's object is the network's business.
    const CLineBase* pNear = L().FindLine(m_pCircuit, {0, 140}, {20, 140}, 1);
    const CLineBase* pFar = L().FindLine(m_pCircuit, {20, 140}, {40, 140}, 1);
    ASSERT_NE(pNear, nullptr);
    ASSERT_NE(pFar, nullptr);
    EXPECT_TRUE(pNear == pLine || pFar == pLine);
    ASSERT_NE(pNear->GetLastWire(), nullptr);
    ASSERT_NE(pFar->GetLastWire(), nullptr);
    EXPECT_EQ(pNear->GetLastWire()->m_pPU, pFar->GetLastWire()->m_pPU);
    const CConPoint* pJunction = PointAt(m_pCircuit, {20, 140});
    ASSERT_NE(pJunction, nullptr);
    EXPECT_EQ(pJunction->GetLines().size(), 3u);
}

TEST_F(LineEditorTest, ARefusedNodeMergeAsksAndPutsTheLineBackUnlessQuiet)
{
    CNodeJoiningCheck check;
    Node(Add(m_pCircuit, {0, 0}, {20, 0}))->SetValue(CPU::kMarking, "A1");
    Node(Add(m_pCircuit, {0, 10}, {20, 10}))->SetValue(CPU::kMarking, "B2");
    const QString sQuestion = QStringLiteral("Объединяются два потенциальных узла с разной "
                                             "маркировкой: \n'A1'  и  'B2' \nПродолжить "
                                             "объединение?");
    for (const bool bQuiet : {false, true}) {
        L().ResetMergeState();
        VXWin::CMessageBoxService::Clear();
        CLineBase* pLine = Add(m_pCircuit, {40, 0}, {40, 10});
        DragInHost(*pLine, {10, 0}, {10, 10});
        CLineEditor editor(pLine);
        editor.ReadFromHost(IEditor::kOwnReference);
        editor.SetQuiet(bQuiet);
        if (!bQuiet)
            VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::No);
        const HRESULT hr = editor.CompleteEdit(1);
        if (!bQuiet) {
            EXPECT_EQ(hr, 1);
            EXPECT_EQ(Shown(), QStringList{sQuestion});
            ExpectPutBack(*pLine, {40, 0}, {40, 10});
            L().DeleteLine(m_pDoc, pLine->GetID(), true, false);
            continue;
        }
        // Quiet: nothing asked and the edit goes on.
        EXPECT_EQ(hr, S_OK);
        EXPECT_TRUE(Shown().isEmpty());
        EXPECT_FALSE(pLine->m_bRestored);
        EXPECT_TRUE(Near(pLine->GetStart(), {10, 0}));
        EXPECT_TRUE(Near(pLine->GetEnd(), {10, 10}));
    }
}

TEST_F(LineEditorTest, AChassisLineDraggedOntoTheGroundNetIsRefusedAndPutBack)
{
    CLineBase* pGround = Add(m_pCircuit, {0, 200}, {20, 200});
    CLineBase* pChassis = Add(m_pCircuit, {0, 220}, {20, 220});
    CCrossRefUGOSpecSymb ground(901, m_pCircuit, CCrossRefUGOSpecSymb::kGround);
    ground.SetLine(pGround);
    CCrossRefUGOSpecSymb chassis(902, m_pCircuit, CCrossRefUGOSpecSymb::kChassis);
    chassis.SetLine(pChassis);
    m_project.GetPContainer().CreateSpecSymbolConnection(&ground);
    m_project.GetPContainer().CreateSpecSymbolConnection(&chassis);
    CLineBase* pLine = Add(m_pCircuit, {20, 220}, {20, 240});
    ASSERT_EQ(Node(pLine), Node(pChassis));
    VXWin::CMessageBoxService::Clear();
    EXPECT_EQ(Drag(pLine, {20, 220}, {20, 200}), 1);
    EXPECT_EQ(Shown(), QStringList{QStringLiteral(
                           "Нельзя объединять потенциальные узлы содержащие символы заземления "
                           "и соединения с корпусом.")});
    ExpectPutBack(*pLine, {20, 220}, {20, 240});
    EXPECT_NE(Node(pGround), Node(pChassis));
}

TEST_F(LineEditorTest, ACourseOverALineBreakIsRefusedWithTheHostMessage)
{
    CLineBase* pBroken = Add(m_pCircuit, {20, 300}, {30, 300});
    auto pBreak = std::make_unique<CCrossRefUGO>(m_project.GetNewID(13), m_pCircuit,
                                                 CCrossRefUGO::kSameView);
    pBreak->SetLine(pBroken);
    pBreak->SetLineEnd(1);
    m_project.GetCrossRefContainer().AddSymbol(std::move(pBreak));
    CLineBase* pLine = Add(m_pCircuit, {0, 300}, {10, 300});
    VXWin::CMessageBoxService::Clear();
    EXPECT_EQ(Drag(pLine, {0, 300}, {40, 300}), 1);
    EXPECT_EQ(Shown(), QStringList{QStringLiteral(
                           "Нельзя объединять потенциальные узлы с перекрестной ссылкой.")});
    ExpectPutBack(*pLine, {0, 300}, {10, 300});
    EXPECT_EQ(OnSheet(m_pCircuit).size(), 2u);
}

TEST_F(LineEditorTest, AGroundSymbolAtTheDraggedEndGoesWithThePieceSplitOff)
{
    CLineBase* pLine = Add(m_pCircuit, {0, 400}, {10, 400});
    // A junction of two lines where the dragged line will pass: the two pieces meet at a point
    // of three lines and stay apart.
    Add(m_pCircuit, {20, 390}, {20, 400});
    Add(m_pCircuit, {20, 400}, {30, 410});
    ASSERT_NE(PointAt(m_pCircuit, {20, 400}), nullptr);
    auto pOwned = std::make_unique<CCrossRefUGOSpecSymb>(m_project.GetNewID(13), m_pCircuit,
                                                         CCrossRefUGOSpecSymb::kGround);
    CCrossRefUGOSpecSymb* pGround = pOwned.get();
    pGround->SetLine(pLine);
    pGround->SetLineEnd(0);
    m_project.GetCrossRefContainer().AddSymbol(std::move(pOwned));
    m_project.GetPContainer().CreateSpecSymbolConnection(pGround);
    EXPECT_EQ(Drag(pLine, {0, 400}, {40, 400}), S_OK);
    const CLineBase* pPiece = L().FindLine(m_pCircuit, {20, 400}, {40, 400}, 1);
    ASSERT_NE(pPiece, nullptr);
    EXPECT_TRUE(Near(pLine->GetEnd(), {20, 400}));
    // The symbol stays where the line's end took it, on the piece that ends there.
    EXPECT_EQ(pGround->GetLine(), pPiece);
    EXPECT_TRUE(Near(*pGround->GetAttachPoint(), {40, 400}));
    EXPECT_EQ(m_project.GetCrossRefContainer().FindSymbolAtPoint(m_pCircuit, {40, 400}), pGround);
}

} // namespace
