#include "main/placement/events/process2devent.h"

#include "main/entry/host/tests/hosttesting.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/application.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::pair<std::int32_t, std::int32_t>> g_cursor;

void RecordCursor(std::int32_t nX, std::int32_t nY)
{
    g_cursor.emplace_back(nX, nY);
}

class Process2DEventTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHost();
        g_cursor.clear();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        m_pRequest = dr2dNewPointRequest(m_pDoc, 1);
    }
    void TearDown() override
    {
        DetachAllEventSinks();
        SetCursorCallback(nullptr);
        m_pRequest.reset();
        Host().CloseAllDocuments();
    }
    Draxon::IProcess2D* Process() { return m_pRequest->Process(); }
    static Draxon::CApplication& Host() { return Draxon::CApplication::Instance(); }

    Draxon::IDocument* m_pDoc = nullptr;
    std::unique_ptr<Draxon::IPointRequest> m_pRequest;
};

} // namespace

TEST_F(Process2DEventTest, CursorMovesReachTheCallbackTruncatedAndTheEndSwitchesTheRunOff)
{
    ASSERT_EQ(AdviseProcess2DEvent(Process(), m_pDoc), 1);
    EXPECT_EQ(GetCurrentProcess(), Process());
    EXPECT_EQ(AdviseProcess2DEvent(Process(), m_pDoc), 1); // one sink per document
    EXPECT_EQ(EventSinks().size(), 1u);
    SetCursorCallback(&RecordCursor);
    Host().QueueCursorMove(QPointF(12.9, -3.7));
    Host().QueueCursorMove(QPointF(-0.5, 7.99));
    Host().QueuePointAnswer(QPointF(5, 5));
    Process()->SetRunSwitch(true);
    bool bFixed = false;
    Process()->Run(true, 0, bFixed);
    EXPECT_TRUE(bFixed);
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected{{12, -3}, {0, 7}};
    EXPECT_EQ(g_cursor, expected);
    EXPECT_FALSE(Process()->RunSwitch());

    UnadviseProcess2DEvent(m_pDoc);
    EXPECT_EQ(GetCurrentProcess(), nullptr);
    EXPECT_EQ(GetCursorCallback(), nullptr);
    EXPECT_TRUE(EventSinks().empty());
    Host().QueueCursorMove(QPointF(1, 1));
    Host().QueuePointAnswer(QPointF(5, 5));
    Process()->SetRunSwitch(true);
    Process()->Run(true, 0, bFixed);
    EXPECT_EQ(g_cursor.size(), 2u);
    EXPECT_TRUE(Process()->RunSwitch()); // nobody heard the end
}

TEST_F(Process2DEventTest, EventsWithoutARowAreAnsweredTrueAndBadArgumentsFail)
{
    ASSERT_EQ(AdviseProcess2DEvent(Process(), m_pDoc), 1);
    BaseEvent* pSink = EventSinks().front();
    SetCursorCallback(&RecordCursor);
    EXPECT_TRUE(pSink->Invoke(7, {}));
    EXPECT_TRUE(pSink->Invoke(1, {1.5, 2.5, 0.0, true}));
    EXPECT_THROW(pSink->Invoke(1, {1.0, 2.0}), CVXError);
    EXPECT_THROW(pSink->Invoke(1, {QStringLiteral("x"), 2.0, 0.0, true}), CVXError);
    EXPECT_EQ(g_cursor.size(), 1u);
    // Without a current process nothing reaches the callback.
    UnadviseProcess2DEvent(nullptr);
    AdviseProcess2DEvent(Process(), m_pDoc);
    pSink = EventSinks().front();
    UnadviseProcess2DEvent(TestHost().AddDocument(Draxon::EDocKind::Sheet));
    SetCursorCallback(&RecordCursor);
    EXPECT_TRUE(pSink->Invoke(1, {3.0, 3.0, 0.0, true}));
    EXPECT_EQ(g_cursor.size(), 1u);
}

TEST_F(Process2DEventTest, SinksAreFoundAndDetachedByInterfaceOwnerAndKind)
{
    Draxon::IDocument* pOther = TestHost().AddDocument(Draxon::EDocKind::Sheet);
    auto pOtherRequest = dr2dNewPointRequest(pOther, 1);
    ASSERT_EQ(AdviseProcess2DEvent(Process(), m_pDoc), 1);
    ASSERT_EQ(AdviseProcess2DEvent(pOtherRequest->Process(), pOther), 1);
    EXPECT_TRUE(FindEventSink(QUuid(), nullptr, -1));
    EXPECT_TRUE(FindEventSink(Draxon::kProcess2DEventIid, pOther, -1));
    EXPECT_FALSE(FindEventSink(Draxon::kProcess2DEventIid, pOther, 3));
    EXPECT_FALSE(FindEventSink(QUuid::createUuid(), nullptr, -1));

    DetachEventSinks(Draxon::kProcess2DEventIid, pOther, -1);
    EXPECT_FALSE(FindEventSink(QUuid(), pOther, -1));
    EXPECT_TRUE(FindEventSink(QUuid(), m_pDoc, -1));
    AdviseProcess2DEvent(pOtherRequest->Process(), pOther);
    DetachEventSinks(QUuid(), nullptr, -1);
    EXPECT_TRUE(EventSinks().empty());
}

TEST_F(Process2DEventTest, AFailedConnectionLeavesNoSink)
{
    EXPECT_EQ(AdviseProcess2DEvent(nullptr, m_pDoc), 0);
    // A sink without a source cannot connect and is gone at once.
    auto* pSink = CreateEventSink<Process2DEvent>(nullptr, m_pDoc);
    EXPECT_EQ(pSink->Connect(), 0u);
    EXPECT_TRUE(EventSinks().empty());
    EXPECT_FALSE(FindEventSink(QUuid(), nullptr, -1));
}
