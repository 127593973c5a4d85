#include "main/placement/editors/editortable.h"

#include "main/enclosures/tests/enclosurefixture.h"
#include "main/symbols/zonepartition.h"
#include "main/symbols/zpaxis.h"

namespace {

// Views of a mounting surface on a placement sheet, with their zone partitions and axes.
class SurfaceEditorTest : public EnclosureFixture
{
protected:
    void SetUp() override
    {
        EnclosureFixture::SetUp();
        m_pSurface = Surface(Box("Ш"), "П");
        ASSERT_TRUE(m_pSurface->AddView(m_pDoc, View(m_pSheet), 0));
        m_pView = m_pSurface->GetView(0);
        ASSERT_NE(m_pView, nullptr);
        auto pPartition = std::make_unique<CZonePartition>(
            m_project.GetNewID(CZonePartition::kKind), m_pSheet);
        auto pAxis =
            std::make_unique<CZPAxis>(m_project.GetNewID(CZPAxis::kKind), m_pSheet, pPartition.get());
        pPartition->Draw(m_pDoc, true);
        pAxis->Draw(m_pDoc, true);
        pPartition->SetAxis(std::move(pAxis));
        m_pView->SetZonePartition(std::move(pPartition));
    }
    static CEditorRef EditorOf(CMacroObject* pObject)
    {
        CEditorRef editor = CEditorTable::Instance().QueryEditor(pObject);
        EXPECT_TRUE(editor);
        return editor;
    }

    CESurface* m_pSurface = nullptr;
    CESurfView* m_pView = nullptr;
};

TEST_F(SurfaceEditorTest, TheAxisThenThePartitionThenTheViewLeaveTheEnclosureModel)
{
    CZonePartition* pPartition = m_pView->GetZonePartition();
    CZPAxis* pAxis = pPartition->GetAxis();
    const std::uint32_t nPartition = pPartition->GetID();
    const std::uint32_t nView = m_pView->GetID();

    EXPECT_EQ(EditorOf(pAxis)->DeleteFromModel(), S_OK);
    EXPECT_EQ(pPartition->GetAxis(), nullptr);
    EXPECT_EQ(Enclosures().GetPartitionByID(nPartition), pPartition);

    EXPECT_EQ(EditorOf(pPartition)->DeleteFromModel(), S_OK);
    EXPECT_EQ(m_pView->GetZonePartition(), nullptr);
    EXPECT_EQ(Enclosures().GetPartitionByID(nPartition), nullptr);

    EXPECT_EQ(EditorOf(m_pView)->DeleteFromModel(), S_OK);
    EXPECT_EQ(m_pSurface->GetView(0), nullptr);
    EXPECT_EQ(Enclosures().GetViewByID(nView), nullptr);
}

TEST_F(SurfaceEditorTest, AViewOutsideTheSixProjectionsIsNotRemoved)
{
    // A view that claims a seventh projection: the surface has no such slot.
    CESurfView stray(m_project.GetNewID(21), m_pSheet, m_pSurface, 7);
    EXPECT_EQ(EditorOf(&stray)->DeleteFromModel(), S_OK);
    EXPECT_EQ(m_pSurface->GetView(0), m_pView);
    EXPECT_EQ(m_pSurface->GetViews().size(), 1u);
}

TEST_F(SurfaceEditorTest, ATransferFlagIsSetAndClearedOnTheEditedObject)
{
    CZonePartition* pPartition = m_pView->GetZonePartition();
    for (CMacroObject* pObject :
         std::vector<CMacroObject*>{m_pView, pPartition, pPartition->GetAxis()}) {
        CEditorRef editor = EditorOf(pObject);
        EXPECT_EQ(editor->SetTransferFlag(2), S_OK);
        EXPECT_TRUE(pObject->m_bEditing);
        EXPECT_EQ(editor->SetTransferFlag(0), S_OK);
        EXPECT_FALSE(pObject->m_bEditing);
    }
}

} // namespace
