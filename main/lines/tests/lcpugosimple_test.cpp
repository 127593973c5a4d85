#include "main/lines/lcpugosimple.h"

#include "main/entry/host/libraryattributes.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/lines/lcontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/sheete3.h"
#include "platform/draxon/idocument.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

namespace {

class JunctionDotHostTest : public ::testing::Test
{
protected:
    JunctionDotHostTest()
    {
        m_pSheet = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(0)->AddSheet("Лист 1"));
    }

    void SetUp() override { ResetTestHost(); }
    void TearDown() override { CloseTestHostDocuments(); }

    // A point at the position with lines running to it from the given directions.
    CConPoint* AddPoint(std::uint32_t nID, const CDPoint& at, int nLines)
    {
        CPContainer& points = m_project.GetPContainer();
        auto pGraphic = std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, nID, m_pSheet);
        pGraphic->SetPosition(at);
        auto pOwned = std::make_unique<CConPoint>(&points, std::move(pGraphic));
        CConPoint* pPoint = pOwned.get();
        points.AddToPointIndex(pPoint);
        points.AppendConnection(std::move(pOwned));
        const CDPoint away[] = {CDPoint(-20, 0), CDPoint(20, 0), CDPoint(0, 20)};
        for (int i = 0; i < nLines; ++i)
            pPoint->AddLine(m_project.GetLContainer().AddLine(std::make_unique<CSimpleLine>(
                CLineBase::kLineKindIndex, nID * 10 + std::uint32_t(i), m_pSheet, at + away[i], at,
                &m_project.GetLContainer())));
        return pPoint;
    }

    CProject m_project;
    CGraphSheet* m_pSheet = nullptr;
};

TEST_F(JunctionDotHostTest, WaitingDotsAreDrawnByIdAsFilledCirclesAndDeletedPointsSkipped)
{
    ASSERT_TRUE(dynamic_cast<CSheetE3*>(m_pSheet));
    Draxon::IDocument* pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
    pDoc->SetSheetSize(QSizeF(100, 50));
    CPContainer& points = m_project.GetPContainer();
    CConPoint* pJunction = AddPoint(1, CDPoint(30, 25), 3);
    CConPoint* pGone = AddPoint(2, CDPoint(70, 25), 3);
    pJunction->GetGraphic()->Refresh(pDoc);
    pGone->GetGraphic()->Refresh(pDoc);
    EXPECT_TRUE(pJunction->GetGraphic()->IsDotShown());
    EXPECT_EQ(points.PendingRedraw(), (std::set<std::uint32_t>{1, 2}));

    // The second point goes before the dots are drawn.
    auto& items = const_cast<CPContainer::Items&>(points.GetItems());
    points.Erase(std::prev(items.end()));
    points.PendingRedraw().insert(2);
    points.DrawPendingDots(pDoc);
    EXPECT_TRUE(points.PendingRedraw().empty());

    const auto objects = pDoc->Objects();
    ASSERT_EQ(objects.size(), 1u);
    Draxon::IDrawingObject* pMacro = objects.front();
    EXPECT_EQ(pMacro->Reference(), pJunction->GetGraphic()->m_lReference);
    EXPECT_EQ(pMacro->Data().points, std::vector<QPointF>{QPointF(30, 25)});
    ASSERT_EQ(pMacro->Children().size(), 2u);
    const Draxon::CObjectData& fill = pMacro->Children()[0]->Data();
    EXPECT_EQ(fill.eType, Draxon::EObjType::Hatch);
    EXPECT_EQ(fill.props[Draxon::kHatchSolid], 1);
    EXPECT_EQ(fill.dRadius, 1.0);
    EXPECT_EQ(fill.style.nColour, CLCPUGOSimple::kJunctionColour);
    EXPECT_EQ(pMacro->Children()[1]->Data().eType, Draxon::EObjType::Circle);

    QTemporaryDir dir;
    const QString sPath = dir.filePath("dot.png");
    pDoc->RenderPng(sPath, 254);
    QImage image;
    ASSERT_TRUE(image.load(sPath));
    EXPECT_EQ(image.pixelColor(300, 250), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(700, 250), QColor(Qt::white));
}

TEST_F(JunctionDotHostTest, AFreeEndIsRedAndDrawingOffOnlyWaits)
{
    Draxon::IDocument* pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
    CConPoint* pEnd = AddPoint(1, CDPoint(30, 25), 1);
    SetDrawingOn(false);
    EXPECT_EQ(pEnd->GetGraphic()->Draw(pDoc, true), 0u);
    SetDrawingOn(true);
    EXPECT_TRUE(pEnd->GetGraphic()->m_bDrawPending);
    EXPECT_TRUE(pDoc->Objects().empty());

    const std::uint32_t nRef = pEnd->GetGraphic()->Draw(pDoc, true);
    ASSERT_NE(nRef, 0u);
    EXPECT_FALSE(pEnd->GetGraphic()->m_bDrawPending);
    Draxon::IDrawingObject* pMacro = pDoc->Object(nRef);
    ASSERT_TRUE(pMacro);
    EXPECT_EQ(pMacro->Children()[0]->Data().style.nColour, CLCPUGOSimple::kFreeEndColour);
}

} // namespace
