#include "main/entry/host/libraryattributes.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/items/textfields/textfieldvaluepoint.h"
#include "main/lines/linebase.h"
#include "main/lines/linecontainer.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "platform/draxon/idocument.h"

#include <gtest/gtest.h>

namespace {

// A line drawn on a real host sheet of the active project: the macro object that the texts go
// into.
class DrawIntoMacroObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHost();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        m_pSheet = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(0)->AddSheet("Лист 1"));
        CProjectContainer::Instance().SetActiveSheet(m_pSheet);
        std::vector<CDPoint> points = {CDPoint(0, 0), CDPoint(40, 0)};
        m_pLine = m_project.GetLineContainers().AddLine(1, m_pDoc, m_pSheet, 1, points, 1, nullptr,
                                                        true, false, true, false, nullptr);
        for (Draxon::IDrawingObject* pObject : m_pDoc->Objects())
            if (m_pLine && pObject->Type() == Draxon::EObjType::Macro &&
                GetLibraryAttribute(pObject->Reference()) == m_pLine->GetID())
                m_nMacro = pObject->Reference();
    }
    void TearDown() override
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        CloseTestHostDocuments();
    }

    // The texts inside the macro object that carry the table-text attribute of the line.
    std::vector<Draxon::IDrawingObject*> TableTexts()
    {
        std::vector<Draxon::IDrawingObject*> texts;
        for (Draxon::IDrawingObject* pChild : m_pDoc->Object(m_nMacro)->Children())
            if (pChild->Type() == Draxon::EObjType::Text &&
                FindAttributeValue(pChild->Reference(), 3, std::int32_t(m_pLine->GetID())) == 0 &&
                GetLibraryAttribute(pChild->Reference()) == 0)
                texts.push_back(pChild);
        return texts;
    }

    CProject m_project;
    Draxon::IDocument* m_pDoc = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    CLineBase* m_pLine = nullptr;
    std::uint32_t m_nMacro = 0;
};

} // namespace

TEST_F(DrawIntoMacroObjectTest, AChangedValueReplacesItsTextAndAnEmptiedOneRemovesIt)
{
    ASSERT_NE(m_nMacro, 0u);
    const std::size_t nChildren = m_pDoc->Object(m_nMacro)->Children().size();
    CTextFieldValuePoint value("X1", true);
    value.SetPosition(CDPoint(10, 5));
    value.DrawIntoMacroObject(m_pDoc, m_nMacro);
    auto texts = TableTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->Data().sText, "X1");
    EXPECT_EQ(texts[0]->Data().points.at(0), QPointF(10, 5));
    EXPECT_EQ(m_pDoc->Object(m_nMacro)->Children().size(), nChildren + 1);

    // Unchanged: the text stays as it is.
    value.ClearChanged();
    value.DrawIntoMacroObject(m_pDoc, m_nMacro);
    ASSERT_EQ(TableTexts().size(), 1u);
    EXPECT_EQ(TableTexts()[0]->Reference(), texts[0]->Reference());

    value.SetText("X2");
    value.DrawIntoMacroObject(m_pDoc, m_nMacro);
    texts = TableTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->Data().sText, "X2");

    value.ClearChanged();
    value.SetText("");
    value.ClearChanged(); // even a value that reports no change loses its text once emptied
    value.DrawIntoMacroObject(m_pDoc, m_nMacro);
    EXPECT_TRUE(TableTexts().empty());
    EXPECT_EQ(m_pDoc->Object(m_nMacro)->Children().size(), nChildren);
}
