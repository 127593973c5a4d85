#include "main/lines/lineendtracker.h"

#include "main/entry/host/libraryattributes.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/linecontainer.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/settings/syssettings.h"

#include <gtest/gtest.h>

namespace {

class LineEndTrackerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHost();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        m_pCircuit = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(0)->AddSheet("Схема"));
        m_pWiring = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(1)->AddSheet("Монтаж"));
        CProjectContainer::Instance().SetActiveSheet(m_pCircuit);
    }
    void TearDown() override
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        CloseTestHostDocuments();
    }

    CLineBase* Add(CGraphSheet* pSheet, CDPoint a, CDPoint b)
    {
        std::vector<CDPoint> points = {a, b};
        return m_project.GetLineContainers().AddLine(1, m_pDoc, pSheet, 1, points, 1, nullptr, true,
                                                     false, true, false, nullptr);
    }

    // A record of the line at the point of the sheet.
    static CTrackedPoint Record(CGraphSheet* pSheet, CDPoint at, CLineBase* pLine)
    {
        CTrackedPoint point(at, pSheet);
        point.AddLine(pLine);
        return point;
    }

    CLineEndTracker& Tracker() { return m_project.GetLineEndTracker(); }

    CProject m_project;
    Draxon::IDocument* m_pDoc = nullptr;
    CGraphSheet* m_pCircuit = nullptr;
    CGraphSheet* m_pWiring = nullptr;
};

TEST_F(LineEndTrackerTest, ARecordIsAddedOncePerPointAndSheet)
{
    CLineBase* pLine = Add(m_pCircuit, CDPoint(0, 0), CDPoint(10, 0));
    CLineBase* pOther = Add(m_pWiring, CDPoint(0, 0), CDPoint(10, 0));
    ASSERT_NE(pLine, nullptr);
    ASSERT_NE(pOther, nullptr);
    ASSERT_TRUE(Tracker().AddPendingLineEnd(Record(m_pCircuit, CDPoint(10, 0), pLine)));

    struct Case
    {
        const char* pszName;
        bool bCircuit;
        CDPoint at;
        bool bAdded;
    };
    const Case cases[] = {
        {"same point, same sheet", true, CDPoint(10, 0), false},
        {"0.00019 away, same sheet", true, CDPoint(10.00019, 0), false},
        {"same point, other sheet", false, CDPoint(10, 0), true},
        {"0.0003 away, same sheet", true, CDPoint(10, 0.0003), true},
    };
    std::size_t nExpected = 1;
    for (const Case& c : cases) {
        CGraphSheet* pSheet = c.bCircuit ? m_pCircuit : m_pWiring;
        EXPECT_EQ(Tracker().AddPendingLineEnd(Record(pSheet, c.at, c.bCircuit ? pLine : pOther)),
                  c.bAdded)
            << c.pszName;
        nExpected += c.bAdded ? 1 : 0;
        EXPECT_EQ(Tracker().GetPoints().size(), nExpected) << c.pszName;
    }
    // The first record stays as it was recorded.
    EXPECT_EQ(Tracker().GetPoints().front().GetSheet(), m_pCircuit);
    EXPECT_DOUBLE_EQ(Tracker().GetPoints().front().GetPoint().x, 10.0);
}

TEST_F(LineEndTrackerTest, ARecordWithoutLinesIsNeverAdded)
{
    EXPECT_FALSE(Tracker().AddPendingLineEnd(CTrackedPoint(CDPoint(5, 5), m_pCircuit)));
    EXPECT_TRUE(Tracker().IsEmpty());
}

TEST_F(LineEndTrackerTest, EachLineIsRecordedWithTheEndThatLiesAtThePoint)
{
    CLineBase* pLeft = Add(m_pCircuit, CDPoint(0, 0), CDPoint(10, 0));
    CLineBase* pDown = Add(m_pCircuit, CDPoint(10, 0), CDPoint(10, -20));
    CTrackedPoint point(CDPoint(10, 0), m_pCircuit);
    point.AddLine(pLeft);
    point.AddLine(pDown);
    ASSERT_TRUE(Tracker().AddPendingLineEnd(std::move(point)));

    const auto& ends = Tracker().GetPoints().front().GetLineEnds();
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].nLineID, pLeft->GetID());
    EXPECT_FALSE(ends[0].bStartAtPoint);
    EXPECT_EQ(ends[1].nLineID, pDown->GetID());
    EXPECT_TRUE(ends[1].bStartAtPoint);
}

TEST_F(LineEndTrackerTest, ALineDeletedSinceRecordingIsNotFoundAgain)
{
    CLineBase* pKept = Add(m_pCircuit, CDPoint(0, 0), CDPoint(10, 0));
    CLineBase* pGone = Add(m_pCircuit, CDPoint(0, 30), CDPoint(10, 30));
    const std::uint32_t nGone = pGone->GetID();
    ASSERT_TRUE(Tracker().AddPendingLineEnd(Record(m_pCircuit, CDPoint(10, 0), pKept)));
    ASSERT_TRUE(Tracker().AddPendingLineEnd(Record(m_pCircuit, CDPoint(10, 30), pGone)));

    ASSERT_TRUE(m_project.GetLContainer().DeleteLine(m_pDoc, nGone, true, false));

    const auto& points = Tracker().GetPoints();
    EXPECT_EQ(Tracker().GetLine(points[0].GetLineEnds().front()), pKept);
    EXPECT_EQ(Tracker().GetLine(points[1].GetLineEnds().front()), nullptr);
}

TEST_F(LineEndTrackerTest, RecalculationAlwaysEmptiesTheTrackerAndLeavesLinesWithoutClampAlone)
{
    CLineBase* pLine = Add(m_pCircuit, CDPoint(0, 0), CDPoint(10, 0));
    struct Case
    {
        int nFollowClamps; // "Фиксация линии связи в точке подключения"
        int nTighten; // "Затягивать ЛС"
    };
    for (const Case& c : {Case{1, 1}, Case{1, 0}, Case{0, 1}, Case{0, 0}}) {
        CSysSettings settings;
        settings.SetIntValue(CSysSettings::kFixLineAtConnection, c.nFollowClamps);
        settings.SetIntValue(CSysSettings::kTightenLines, c.nTighten);
        settings.Save();
        // A clamp record without its symbol: the line has nothing to follow.
        CTrackedPoint point = Record(m_pCircuit, CDPoint(10, 0), pLine);
        point.SetClamp(nullptr, CDPointID(CDPoint(10, 0), 2));
        point.SetSavedPoint(std::make_unique<CConPoint>(&m_project.GetPContainer()));
        ASSERT_TRUE(Tracker().AddPendingLineEnd(std::move(point)));

        Tracker().RecalcLineNetwork();

        EXPECT_TRUE(Tracker().IsEmpty()) << c.nFollowClamps << " " << c.nTighten;
        EXPECT_FALSE(pLine->m_bEditing);
    }
    EXPECT_DOUBLE_EQ(pLine->GetEnd().x, 10.0);

    ASSERT_TRUE(Tracker().AddPendingLineEnd(Record(m_pCircuit, CDPoint(10, 0), pLine)));
    Tracker().RunMergePass();
    EXPECT_TRUE(Tracker().IsEmpty());
}

TEST_F(LineEndTrackerTest, ClearForgetsClampRecordsAndSavedPoints)
{
    CLineBase* pLine = Add(m_pCircuit, CDPoint(0, 0), CDPoint(10, 0));
    CTrackedPoint point = Record(m_pCircuit, CDPoint(10, 0), pLine);
    point.SetClamp(nullptr, CDPointID(CDPoint(10, 0), 3));
    auto pSaved = std::make_unique<CConPoint>(&m_project.GetPContainer());
    pSaved->SetClampPU({1, QUuid(), QStringLiteral("A1"), 7});
    point.SetSavedPoint(std::move(pSaved));
    ASSERT_TRUE(Tracker().AddPendingLineEnd(std::move(point)));

    const CTrackedPoint& kept = Tracker().GetPoints().front();
    ASSERT_NE(kept.GetClamp(), nullptr);
    EXPECT_EQ(kept.GetClamp()->clamp.id, 3u);
    ASSERT_NE(kept.GetSavedPoint(), nullptr);
    EXPECT_TRUE(kept.GetSavedPoint()->HasClampPUs());

    Tracker().Clear();
    EXPECT_TRUE(Tracker().IsEmpty());
    EXPECT_TRUE(Tracker().IsNoLineAccepted());
}

} // namespace
