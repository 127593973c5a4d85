#include "main/placement/creators/ugocreatorbase.h"

#include "main/entry/host/tests/hosttesting.h"
#include "main/placement/events/baseevent.h"
#include "main/symbols/tests/descriptiontesting.h"
#include "main/symbols/ue3dcontainer.h"
#include "platform/draxon/application.h"
#include "platform/win/messagebox.h"
#include "platform/win/namedevent.h"

#include <gtest/gtest.h>

namespace {

class UGOCreatorBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHost();
        VXWin::CMessageBoxService::Clear();
        m_pInserting =
            VXWin::CNamedEvent::Create(QStringLiteral("VXInsertingUGOEvent"), false, false);
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
    }
    void TearDown() override
    {
        DetachAllEventSinks();
        Host().CloseAllDocuments();
        VXWin::CMessageBoxService::Clear();
    }
    static Draxon::CApplication& Host() { return Draxon::CApplication::Instance(); }
    bool Inserting() const { return m_pInserting->Wait(0) == VXWin::EWaitResult::Signalled; }

    std::unique_ptr<VXWin::CNamedEvent> m_pInserting;
    Draxon::IDocument* m_pDoc = nullptr;
};

} // namespace

TEST_F(UGOCreatorBaseTest, TheFixedPointIsRoundedAndThePhantomFollowsTheCursor)
{
    CUGOE3Description contact = Contact(1);
    bool bInsertingMeanwhile = false;
    std::vector<QPointF> phantomAt;
    Host().SetPointSource([&](const QString&) -> std::optional<QPointF> {
        bInsertingMeanwhile = Inserting();
        for (Draxon::IDrawingObject* pObject : m_pDoc->Objects())
            phantomAt.push_back(pObject->Data().points.front());
        return QPointF(10.004, 20.006);
    });
    Host().QueueCursorMove(QPointF(30, 40));
    CDPoint point(1, 1);
    EXPECT_EQ(CUGOCreatorBase::RequestPoint(m_pDoc, contact, point, 2), -1);
    Host().SetPointSource(nullptr);
    EXPECT_DOUBLE_EQ(point.x, 10.0);
    EXPECT_DOUBLE_EQ(point.y, 20.01);
    EXPECT_TRUE(bInsertingMeanwhile);
    EXPECT_FALSE(Inserting());
    EXPECT_EQ(phantomAt, std::vector<QPointF>({QPointF(30, 40)}));
    EXPECT_EQ(m_pDoc->ObjectCount(), 0u) << "the phantom leaves with the request";
    EXPECT_TRUE(EventSinks().empty());
}

TEST_F(UGOCreatorBaseTest, EscapeCreatesNothing)
{
    CUGOE3Description contact = Contact(1);
    Host().QueuePointAnswer(std::nullopt);
    CDPoint point;
    EXPECT_EQ(CUGOCreatorBase::RequestPoint(m_pDoc, contact, point, 0), 0);
    EXPECT_EQ(m_pDoc->ObjectCount(), 0u);
}

TEST_F(UGOCreatorBaseTest, ADescriptionTheDatabaseCannotDeliverShowsTheErrorText)
{
    CUE3DContainer descriptions;
    EXPECT_EQ(CUGOCreatorBase::LoadDescription(descriptions, TestGuid(7)), nullptr);
    // Without a connection the database layer says so first; the creator adds the error's text.
    const auto boxes = VXWin::CMessageBoxService::Shown();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().sCaption, "Ошибка");
    EXPECT_EQ(boxes.back().sText, "Ошибка открытия базы данных.");

    // One already held is answered without the database.
    descriptions.Add(Contact(8));
    EXPECT_NE(CUGOCreatorBase::LoadDescription(descriptions, TestGuid(8)), nullptr);
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().size(), boxes.size());
}
