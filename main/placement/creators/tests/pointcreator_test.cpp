#include "main/placement/creators/pointcreator.h"

#include "main/placement/creators/tests/creatorfixture.h"

namespace {

const QString kPrompt = QStringLiteral("Укажите точку вставки точки");
const QString kGroundAndFrame = QStringLiteral(
    "Нельзя объединять потенциальные узлы содержащие символы заземления и соединения с корпусом.");

class PointCreatorTest : public CreatorFixture
{
protected:
    struct SResult
    {
        bool bAnswer = false;
        bool bAccepted = false;
        CDPoint point;
    };
    SResult Get(Draxon::IDocument* pDoc = nullptr)
    {
        CPointCreator creator;
        SResult result;
        result.bAnswer = creator.GetPoint(pDoc ? pDoc : m_pDoc, kPrompt, result.point);
        result.bAccepted = creator.Accepted();
        return result;
    }
};

} // namespace

TEST_F(PointCreatorTest, ACrossingIsAcceptedAndASingleLineIsPassedOver)
{
    Line(CDPoint(0, 0), CDPoint(20, 0));
    Line(CDPoint(10, -10), CDPoint(10, 10));
    // On one line only, then off every line: both passed over silently; then the crossing.
    Queue({QPointF(3, 0), QPointF(50, 50), QPointF(10.004, 0.002)});
    const SResult result = Get();
    EXPECT_TRUE(result.bAnswer);
    EXPECT_TRUE(result.bAccepted);
    EXPECT_TRUE(Same({result.point}, {CDPoint(10, 0)})) << Text({result.point});
    EXPECT_EQ(Host().Prompts(), QStringList({kPrompt, kPrompt, kPrompt}));
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join('|').toStdString();
    EXPECT_TRUE(EventSinks().empty());
    EXPECT_FALSE(HasPhantom());
}

TEST_F(PointCreatorTest, AnExistingPointIsTakenOnlyWithAGroundFrameOrCrossReferenceSymbol)
{
    // The second line ends on the first, which makes a connection point at (10, 20).
    Line(CDPoint(0, 20), CDPoint(20, 20));
    CLineBase* pBranch = Line(CDPoint(10, 20), CDPoint(10, 40));
    ASSERT_NE(pBranch, nullptr);
    Queue({QPointF(10, 20)});
    SResult result = Get();
    EXPECT_TRUE(result.bAnswer);
    EXPECT_FALSE(result.bAccepted);
    ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(VXWin::CMessageBoxService::Shown()[0].sText, "Точку нельзя установить");
    EXPECT_EQ(VXWin::CMessageBoxService::Shown()[0].sCaption, "Ошибка");
    EXPECT_EQ(VXWin::CMessageBoxService::Shown()[0].eIcon, VXWin::EMsgIcon::Warning);

    VXWin::CMessageBoxService::Clear();
    std::vector<CLineBase*> through;
    m_project.GetLContainer().GetLinesThroughPoint(m_pSheet, CDPoint(10, 20), through);
    CLineBase* pStarting = nullptr;
    for (CLineBase* pLine : through)
        if (pLine->GetStart().Coincides(CDPoint(10, 20)))
            pStarting = pLine;
    ASSERT_NE(pStarting, nullptr);
    SpecSymbol(pStarting, 1);
    Queue({QPointF(10, 20)});
    result = Get();
    EXPECT_TRUE(result.bAccepted);
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join('|').toStdString();
}

TEST_F(PointCreatorTest, JoiningAGroundNodeAndAFrameNodeIsRefused)
{
    CLineBase* pGround = Line(CDPoint(0, 0), CDPoint(20, 0));
    CLineBase* pFrame = Line(CDPoint(10, -10), CDPoint(10, 10));
    SpecSymbol(pGround, 1);
    SpecSymbol(pFrame, 2);
    Queue({QPointF(10, 0)});
    const SResult result = Get();
    EXPECT_TRUE(result.bAnswer);
    EXPECT_FALSE(result.bAccepted);
    EXPECT_EQ(Shown(), QStringList{kGroundAndFrame});
    EXPECT_EQ(Host().Prompts().size(), 1) << "the refusal ends the input";
}

TEST_F(PointCreatorTest, CancelAndAHiddenDocumentAnswerFalse)
{
    Queue({std::nullopt});
    EXPECT_FALSE(Get().bAnswer);
    Draxon::IDocument* pHidden = TestHost().AddDocument(Draxon::EDocKind::Sheet, false);
    Queue({QPointF(10, 0)});
    EXPECT_FALSE(Get(pHidden).bAnswer);
    EXPECT_EQ(Host().Prompts().size(), 1) << "nothing is asked without a process";
}
