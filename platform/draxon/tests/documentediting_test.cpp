#include "platform/core/vxerror.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"
#include "platform/draxon/tests/hostfixture.h"

using namespace Draxon;

namespace {

class DocumentEditingTest : public CHostTest
{
protected:
    // A macro object at (100, 50) turned by 90 degrees: a segment, and a text inside a group.
    void SetUp() override
    {
        CHostTest::SetUp();
        m_pDoc = NewSheet();
        CObjectData macro = Make(EObjType::Macro, {{100, 50}});
        macro.dAngle = 90;
        m_pMacro = m_pDoc->AddObject(macro);
        m_pDoc->AddObject(Make(EObjType::Segment, {{0, 0}, {10, 0}}), m_pMacro);
        IDrawingObject* pGroup = m_pDoc->AddObject(Make(EObjType::Group, {{0, 0}}), m_pMacro);
        CObjectData text = Make(EObjType::Text, {{5, 2}}, 0, "К1", 3.5);
        text.sFont = "GOST Type B";
        text.bBold = true;
        m_pText = m_pDoc->AddObject(text, pGroup);
    }

    IDocument* m_pDoc = nullptr;
    IDrawingObject* m_pMacro = nullptr;
    IDrawingObject* m_pText = nullptr;
};

} // namespace

TEST_F(DocumentEditingTest, EditableCopyShowsEveryObjectOfTheMacroWhereTheMacroShowsIt)
{
    IDrawingObject* pEditing = m_pDoc->AddObject(Make(EObjType::Group, {{0, 0}}));
    IDrawingObject* pCopy = dr2dCopyForEditing(m_pDoc, m_pMacro->Reference(), pEditing);

    EXPECT_EQ(pCopy->Parent(), pEditing);
    EXPECT_EQ(pCopy->Type(), EObjType::Group);
    const std::vector<IDrawingObject*> copied = pCopy->Children();
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(copied[0]->Type(), EObjType::Segment);
    EXPECT_NEAR(copied[0]->Data().points[1].x(), 100, 1e-9);
    EXPECT_NEAR(copied[0]->Data().points[1].y(), 60, 1e-9);
    const CObjectData& text = copied[1]->Data();
    EXPECT_EQ(text.sText, "К1");
    EXPECT_EQ(text.sFont, "GOST Type B");
    EXPECT_TRUE(text.bBold);
    EXPECT_NEAR(text.points[0].x(), 98, 1e-9);
    EXPECT_NEAR(text.points[0].y(), 55, 1e-9);
    EXPECT_NEAR(text.dAngle, 90, 1e-9);
    EXPECT_EQ(copied[1]->BoundingBox(), m_pText->BoundingBox());
    // The macro object is left as it was.
    EXPECT_EQ(m_pMacro->Children().size(), 2u);
}

TEST_F(DocumentEditingTest, OnlyAMacroObjectOfTheDocumentHasAnEditableCopy)
{
    const std::size_t nBefore = m_pDoc->ObjectCount();
    EXPECT_THROW(dr2dCopyForEditing(m_pDoc, m_pText->Reference(), nullptr), CVXError);
    EXPECT_THROW(dr2dCopyForEditing(m_pDoc, 0, nullptr), CVXError);
    IDocument* pOther = NewSheet();
    EXPECT_THROW(dr2dCopyForEditing(pOther, m_pMacro->Reference(), nullptr), CVXError);
    EXPECT_EQ(m_pDoc->ObjectCount(), nBefore);
}

TEST_F(DocumentEditingTest, ObjectAtLooksIntoMacrosAndSkipsHiddenLayers)
{
    // The text's box runs from (94.5, 55) to (98, 59.9) after the turn.
    EXPECT_EQ(dr2dObjectAt(m_pDoc, QPointF{97, 57}, 1.0), m_pText);
    EXPECT_EQ(dr2dObjectAt(m_pDoc, QPointF{93.8, 57}, 1.0), m_pText); // 0.7 beside it
    EXPECT_EQ(dr2dObjectAt(m_pDoc, QPointF{120, 57}, 1.0), nullptr);

    // A copy on a shown layer over the text on a hidden one: the copy is picked.
    IDrawingObject* pCopy = dr2dCopyForEditing(m_pDoc, m_pMacro->Reference(), nullptr);
    EXPECT_EQ(dr2dObjectAt(m_pDoc, QPointF{97, 57}, 1.0), m_pText); // drawn first
    m_pDoc->SetLayer(CLayerData{1, "Скрытый", 0xFF000000, false, false});
    CObjectData data = m_pText->Data();
    data.style.nLayer = 1;
    m_pText->SetData(data);
    EXPECT_EQ(dr2dObjectAt(m_pDoc, QPointF{97, 57}, 1.0), pCopy->Children()[1]);

    // An owner on a hidden layer hides what it holds.
    CObjectData group = pCopy->Data();
    group.style.nLayer = 1;
    pCopy->SetData(group);
    EXPECT_EQ(dr2dObjectAt(m_pDoc, QPointF{97, 57}, 1.0), nullptr);
}

TEST_F(DocumentEditingTest, ObjectAtFollowsAMovedMacroAndADeletedObjectAmongMany)
{
    // Many objects around, so that only the cells near the point are looked at.
    for (int i = 0; i < 400; ++i) {
        const double x = 200 + (i % 20) * 15.0, y = (i / 20) * 15.0;
        m_pDoc->AddObject(Make(EObjType::Segment, {{x, y}, {x + 5, y}}));
    }
    CObjectData moved = m_pMacro->Data();
    moved.points = {{500, 400}};
    m_pMacro->SetData(moved);
    m_pMacro->Update();
    EXPECT_EQ(dr2dObjectAt(m_pDoc, QPointF{97, 57}, 1.0), nullptr) << "the old place is empty";
    const QRectF box = m_pText->BoundingBox();
    EXPECT_EQ(dr2dObjectAt(m_pDoc, box.center(), 1.0), m_pText);

    IDrawingObject* pSegment = dr2dObjectAt(m_pDoc, QPointF{202, 15.5}, 1.0);
    ASSERT_TRUE(pSegment);
    EXPECT_EQ(pSegment->Data().points[0], QPointF(200, 15));
    pSegment->Delete();
    EXPECT_EQ(dr2dObjectAt(m_pDoc, QPointF{202, 15.5}, 1.0), nullptr);
}

TEST_F(DocumentEditingTest, TextEditorAnswersFromTheQueueThenTheSource)
{
    CApplication::Instance().QueueTextAnswer(QStringLiteral("К2"));
    CApplication::Instance().QueueTextAnswer(std::nullopt);
    EXPECT_TRUE(dr2dEditText(m_pDoc, m_pText));
    EXPECT_EQ(m_pText->Data().sText, "К2");
    EXPECT_EQ(m_pText->Data().sFont, "GOST Type B");
    EXPECT_FALSE(dr2dEditText(m_pDoc, m_pText)); // cancelled
    EXPECT_EQ(m_pText->Data().sText, "К2");
    EXPECT_FALSE(dr2dEditText(m_pDoc, m_pText)); // nobody answers: cancelled

    QString sShown;
    CApplication::Instance().SetTextSource([&](const QString& sText) {
        sShown = sText;
        return std::optional<QString>(sText + "\nверх");
    });
    EXPECT_TRUE(dr2dEditText(m_pDoc, m_pText));
    EXPECT_EQ(sShown, "К2");
    EXPECT_EQ(m_pText->Data().sText, "К2\nверх");
    EXPECT_TRUE(m_pDoc->IsModified());
}

TEST_F(DocumentEditingTest, TextEditorRefusesWhatIsNoTextOfTheDocument)
{
    CApplication::Instance().QueueTextAnswer(QStringLiteral("x"));
    EXPECT_THROW(dr2dEditText(m_pDoc, m_pMacro), CVXError);
    EXPECT_THROW(dr2dEditText(m_pDoc, nullptr), CVXError);
    EXPECT_THROW(dr2dEditText(nullptr, m_pText), CVXError);
    IDocument* pOther = NewSheet();
    EXPECT_THROW(dr2dEditText(pOther, m_pText), CVXError);
    m_pText->Delete();
    EXPECT_THROW(dr2dEditText(m_pDoc, m_pText), CVXError);
}
