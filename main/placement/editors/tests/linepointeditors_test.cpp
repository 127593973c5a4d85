#include "main/placement/editors/editortable.h"

#include "main/lines/cordmarkspecsymb.h"
#include "main/lines/lcpugosimple.h"
#include "main/placement/editors/tests/editorfixture.h"
#include "main/symbols/crossrefugocontainer.h"

namespace {

// The symbols that stand at points of lines: cross references, marks and junction dots.
class LinePointEditorTest : public EditorFixture
{
protected:
    // A cord mark on a group line, linked through a connection point at its anchor and drawn.
    CCordMarkSpecSymb* Mark(CLineBase* pGroup, const CDPoint& at)
    {
        auto* pMark = static_cast<CCordMarkSpecSymb*>(
            m_project.GetCrossRefContainer().AddSymbol(std::make_unique<CCordMarkSpecSymb>(
                m_project.GetNewID(CProject::kCrossRefKind), m_pCircuit, at, 3)));
        pMark->ResetShelf();
        auto pGraphic = std::make_unique<CLCPUGOSimple>(
            CLCPUGOSimple::kKindIndex, m_project.GetNewID(CPContainer::kPointKind), m_pCircuit);
        pGraphic->SetPosition(at);
        CPContainer& points = m_project.GetPContainer();
        points.ReindexConnection(points.CreatePointAtSpecSymbol(std::move(pGraphic), pGroup, pMark));
        pMark->Draw(m_pDoc, true);
        return pMark;
    }
    // The host moves the object's macro to the point, as a drag does.
    static void MoveInHost(const CMacroObject& object, const CDPoint& at)
    {
        Draxon::IDrawingObject* pMacro = HostDrawingObject(object.GetReference());
        ASSERT_NE(pMacro, nullptr);
        Draxon::CObjectData data = pMacro->Data();
        data.points = {QPointF(at.x, at.y)};
        pMacro->SetData(data);
        pMacro->Update();
    }
    static CDPoint HostPoint(const CMacroObject& object)
    {
        const Draxon::IDrawingObject* pMacro = HostDrawingObject(object.GetReference());
        if (!pMacro || pMacro->Data().points.empty())
            return CDPoint(-1, -1);
        const QPointF at = pMacro->Data().points.front();
        return CDPoint(at.x(), at.y());
    }
};

TEST_F(LinePointEditorTest, AMarkDraggedAloneJumpsBackAndWithItsLineIsAttachedAtItsNewPoint)
{
    CLineBase* pGroup = Add(m_pCircuit, {0, 0}, {0, 40}, CLineBase::kGroup);
    ASSERT_NE(pGroup, nullptr);
    CCordMarkSpecSymb* pMark = Mark(pGroup, {0, 20});
    const CDPoint model = pMark->GetPoint();

    // Alone: the host object goes back to the model point.
    MoveInHost(*pMark, {0, 30});
    CEditorRef alone = CEditorTable::Instance().QueryEditor(pMark);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->ReadFromHost(IEditor::kOwnReference), S_OK);
    EXPECT_TRUE(Near(HostPoint(*pMark), model));
    EXPECT_TRUE(Near(*pMark->GetAttachPoint(), {0, 20}));
    EXPECT_EQ(pMark->m_nRelink, 0);

    // With its line in a transfer: the mark takes the position and is attached there.
    pGroup->m_bEditing = true;
    MoveInHost(*pMark, {0, 30});
    CEditorRef moved = CEditorTable::Instance().QueryEditor(pMark);
    EXPECT_EQ(moved->ReadPlacementFromHost(IEditor::kOwnReference), S_OK);
    EXPECT_EQ(pMark->m_nRelink, 1);
    pGroup->m_bEditing = false;
    EXPECT_EQ(moved->CompleteEdit(1), S_OK);
    EXPECT_EQ(pMark->m_nRelink, 0);
    const CConPoint* pNow = m_project.GetPContainer().FindPointOfSpecSymbol(pMark);
    ASSERT_NE(pNow, nullptr);
    EXPECT_TRUE(Near(pNow->GetPoint(0), {0, 30}));
    EXPECT_EQ(pMark->GetLine(), pGroup);

    // Deleted: the mark leaves the container.
    const std::uint32_t nID = pMark->GetID();
    EXPECT_EQ(moved->DeleteFromModel(), S_OK);
    EXPECT_EQ(m_project.GetCrossRefContainer().FindByID(nID), nullptr);
}

TEST_F(LinePointEditorTest, AJunctionDotFollowsTheHostOnlyWithAllItsLines)
{
    Add(m_pCircuit, {0, 50}, {40, 50});
    Add(m_pCircuit, {20, 70}, {20, 50});
    CConPoint* pPoint = PointAt(m_pCircuit, {20, 50});
    ASSERT_NE(pPoint, nullptr);
    CLCPUGOSimple* pDot = pPoint->GetGraphic();
    ASSERT_NE(pDot, nullptr);
    if (pDot->GetReference() == 0)
        pDot->Draw(m_pDoc, true);
    ASSERT_NE(pDot->GetReference(), 0u);

    // Alone it snaps back.
    MoveInHost(*pDot, {25, 55});
    CEditorRef editor = CEditorTable::Instance().QueryEditor(pDot);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->ReadPlacementFromHost(IEditor::kOwnReference), S_OK);
    EXPECT_TRUE(Near(HostPoint(*pDot), {20, 50}));
    EXPECT_TRUE(Near(pDot->GetPosition(), {20, 50}));

    // Moved with every line at its point, it follows.
    for (CLineBase* pLine : pPoint->GetLines())
        pLine->m_bEditing = true;
    MoveInHost(*pDot, {25, 55});
    EXPECT_EQ(editor->ReadPlacementFromHost(IEditor::kOwnReference), S_OK);
    EXPECT_TRUE(Near(pDot->GetPosition(), {25, 55}));
    for (CLineBase* pLine : pPoint->GetLines())
        pLine->m_bEditing = false;
}

TEST_F(LinePointEditorTest, ADotNoConnectionRefersToLosesItsDrawingWhenItLeavesTheTransfer)
{
    CLCPUGOSimple stray(CLCPUGOSimple::kKindIndex, m_project.GetNewID(CPContainer::kPointKind),
                        m_pCircuit, CDPoint(80, 80));
    const std::uint32_t nReference = stray.Draw(m_pDoc, true);
    ASSERT_NE(HostDrawingObject(nReference), nullptr);
    CEditorRef editor = CEditorTable::Instance().QueryEditor(&stray);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->SetTransferFlag(1), S_OK);
    EXPECT_TRUE(stray.m_bEditing);
    EXPECT_NE(HostDrawingObject(nReference), nullptr);
    EXPECT_EQ(editor->SetTransferFlag(0), S_OK);
    EXPECT_FALSE(stray.m_bEditing);
    EXPECT_EQ(HostDrawingObject(nReference), nullptr);
}

} // namespace
