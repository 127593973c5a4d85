#include "platform/draxon/tests/hostfixture.h"

#include "platform/core/vxerror.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"

#include <vector>

using namespace Draxon;

namespace {

class PointRequestTest : public CHostTest
{
protected:
    static CApplication& Host() { return CApplication::Instance(); }
    IDocument* m_pDoc = nullptr;
    void SetUp() override
    {
        CHostTest::SetUp();
        m_pDoc = NewSheet();
    }
};

} // namespace

TEST_F(PointRequestTest, RunReportsCursorMovesThenTheFixedPoint)
{
    auto pRequest = dr2dNewPointRequest(m_pDoc, 1);
    IProcess2D* pProcess = pRequest->Process();
    ASSERT_NE(pProcess, nullptr);
    CRecordingSink sink;
    const std::uint32_t nCookie = pProcess->Advise(kProcess2DEventIid, &sink);
    ASSERT_NE(nCookie, 0u);
    Host().QueueCursorMove(QPointF(12.9, -3.7));
    Host().QueueCursorMove(QPointF(20, 5));
    App().QueuePointAnswer(QPointF(10.004, 20.006));
    pProcess->SetPrompt("Укажите точку");
    pProcess->SetRunSwitch(true);
    bool bResult = false;
    pProcess->Run(true, 0, bResult);
    EXPECT_TRUE(bResult);
    EXPECT_FALSE(pProcess->IsCancelled());
    EXPECT_DOUBLE_EQ(pRequest->X(), 10.004);
    EXPECT_DOUBLE_EQ(pRequest->Y(), 20.006);
    ASSERT_EQ(sink.events.size(), 3u);
    EXPECT_EQ(sink.events[0].nDispId, 1);
    EXPECT_EQ(sink.events[0].args, QVariantList({12.9, -3.7, 0.0, true}));
    EXPECT_EQ(sink.events[1].args, QVariantList({20.0, 5.0, 0.0, true}));
    EXPECT_EQ(sink.events[2].args, QVariantList({10.004, 20.006, 0.0, false}));
    EXPECT_TRUE(pProcess->EndState());
    EXPECT_EQ(App().Prompts(), QStringList({"Укажите точку"}));

    // A sink that left hears nothing; other event interfaces are refused.
    EXPECT_TRUE(pProcess->Unadvise(nCookie));
    EXPECT_FALSE(pProcess->Unadvise(nCookie));
    EXPECT_EQ(pProcess->Advise(QUuid::createUuid(), &sink), 0u);
    App().QueuePointAnswer(std::nullopt);
    pProcess->Run(true, 0, bResult);
    EXPECT_FALSE(bResult);
    EXPECT_TRUE(pProcess->IsCancelled());
    EXPECT_EQ(sink.events.size(), 3u);
}

TEST_F(PointRequestTest, RunNeedsTheRunSwitchAndA2DDocument)
{
    auto pRequest = dr2dNewPointRequest(m_pDoc, 1);
    bool bResult = true;
    EXPECT_THROW(pRequest->Process()->Run(true, 0, bResult), CVXError);
    IDocument* pSpec = App().AddDocument(EDocKind::Specification);
    EXPECT_THROW(dr2dNewPointRequest(pSpec, 1), CVXError);
}

TEST_F(PointRequestTest, AnEmptyQueueCancelsAndASinkMaySwitchTheRunOff)
{
    auto pRequest = dr2dNewPointRequest(m_pDoc, 1);
    IProcess2D* pProcess = pRequest->Process();
    CRecordingSink sink;
    sink.onEvent = [&](const QVariantList& args) {
        if (!args[3].toBool())
            pProcess->SetRunSwitch(false);
    };
    pProcess->Advise(kProcess2DEventIid, &sink);
    pProcess->SetRunSwitch(true);
    bool bResult = true;
    pProcess->Run(true, 0, bResult);
    EXPECT_FALSE(bResult);
    EXPECT_TRUE(pProcess->IsCancelled());
    EXPECT_FALSE(pProcess->RunSwitch());
}

TEST_F(PointRequestTest, ACarriedPhantomFollowsTheCursorAndLeavesWithTheRequest)
{
    CObjectData group = Make(EObjType::Group, {{0, 0}});
    IDrawingObject* pGroup = m_pDoc->AddObject(group);
    m_pDoc->AddObject(Make(EObjType::Segment, {{0, 0}, {5, 0}}), pGroup);
    const std::uint32_t nGroup = pGroup->Reference();
    {
        auto pRequest = dr2dNewPointRequest(m_pDoc, 1);
        IPhantomSettings* pSettings = pRequest->PhantomSettings();
        pSettings->SetKind(1);
        pSettings->SetScale(1.0);
        pSettings->SetPhantom(pGroup);
        EXPECT_TRUE(pSettings->Apply());
        std::vector<QPointF> seen;
        CRecordingSink sink;
        sink.onEvent = [&](const QVariantList&) {
            seen.push_back(m_pDoc->Object(nGroup)->Data().points.front());
        };
        pRequest->Process()->Advise(kProcess2DEventIid, &sink);
        Host().QueueCursorMove(QPointF(30, 40));
        App().QueuePointAnswer(QPointF(31, 41));
        pRequest->Process()->SetRunSwitch(true);
        bool bResult = false;
        pRequest->Process()->Run(true, 0, bResult);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0], QPointF(30, 40));
        EXPECT_EQ(m_pDoc->Object(nGroup)->BoundingBox(), QRectF(30, 40, 5, 0));
    }
    EXPECT_EQ(m_pDoc->Object(nGroup), nullptr);
    EXPECT_EQ(m_pDoc->ObjectCount(), 0u);
}

TEST_F(PointRequestTest, APhantomOfAnotherDocumentIsRefused)
{
    IDocument* pOther = NewSheet();
    IDrawingObject* pForeign = pOther->AddObject(Make(EObjType::Group, {{0, 0}}));
    auto pRequest = dr2dNewPointRequest(m_pDoc, 1);
    EXPECT_THROW(pRequest->PhantomSettings()->SetPhantom(pForeign), CVXError);
    EXPECT_FALSE(pRequest->PhantomSettings()->Apply());
}

TEST_F(PointRequestTest, CursorMovesGoToTheInnermostWaitingRequest)
{
    EXPECT_FALSE(Host().MoveCursor(QPointF(1, 1)));
    auto pRequest = dr2dNewPointRequest(m_pDoc, 1);
    CRecordingSink sink;
    pRequest->Process()->Advise(kProcess2DEventIid, &sink);
    bool bMoved = false;
    App().SetPointSource([&](const QString&) -> std::optional<QPointF> {
        bMoved = Host().MoveCursor(QPointF(2, 3));
        // A plain request inside hears no cursor of the outer one.
        QPointF inner;
        Host().QueueCursorMove(QPointF(9, 9));
        App().QueuePointAnswer(QPointF(8, 8));
        m_pDoc->RequestPoint("Внутри", inner);
        return QPointF(4, 5);
    });
    pRequest->Process()->SetRunSwitch(true);
    bool bResult = false;
    pRequest->Process()->Run(true, 0, bResult);
    EXPECT_TRUE(bMoved);
    ASSERT_EQ(sink.events.size(), 2u);
    EXPECT_EQ(sink.events[0].args, QVariantList({2.0, 3.0, 0.0, true}));
    EXPECT_EQ(sink.events[1].args, QVariantList({4.0, 5.0, 0.0, false}));
    EXPECT_FALSE(Host().MoveCursor(QPointF(1, 1)));
}

TEST_F(PointRequestTest, ARequestOfADocumentNotShownHasNoProcess)
{
    IDocument* pHidden = App().AddDocument(EDocKind::Sheet, false);
    auto pRequest = dr2dNewPointRequest(pHidden, 1);
    EXPECT_EQ(pRequest->Process(), nullptr);
    // Its phantom settings still work.
    ASSERT_NE(pRequest->PhantomSettings(), nullptr);
    pRequest->PhantomSettings()->SetKind(1);
    EXPECT_EQ(pRequest->PhantomSettings()->Kind(), 1);
    EXPECT_NE(dr2dNewPointRequest(m_pDoc, 1)->Process(), nullptr);
}
