#include "main/placement/collectors/markers.h"

#include "main/entry/host/tests/hosttesting.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class MarkersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CloseTestHostDocuments();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
    }
    void TearDown() override { CloseTestHostDocuments(); }

    bool IsSelected(std::uint32_t nReference)
    {
        const auto selection = m_pDoc->Selection();
        return std::any_of(selection.begin(), selection.end(),
                           [&](auto* pObject) { return pObject->Reference() == nReference; });
    }
    bool Exists(std::uint32_t nReference) { return m_pDoc->Object(nReference) != nullptr; }

    Draxon::IDocument* m_pDoc = nullptr;
};

TEST_F(MarkersTest, ColouredMarkersAreDiscsOfRadiusOneInTheColourOfTheirKind)
{
    EXPECT_EQ(MarkerColour(kMarkerOpen), 0xFFFF8000u);      // 0x0080FF: orange
    EXPECT_EQ(MarkerColour(kMarkerConnected), 0xFF00C800u); // 0x00C800: green
    EXPECT_EQ(MarkerColour(kMarkerPlain), 0xFFFF0000u);     // 0x0000FF: red
    EXPECT_EQ(MarkerColour(7), 0xFFFF0000u);

    const std::uint32_t nMacro = DrawColouredMarkers(
        m_pDoc, {{CDPoint(10, 20), kMarkerOpen}, {CDPoint(30, 20), kMarkerConnected}});
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(nMacro);
    ASSERT_NE(pMacro, nullptr);
    EXPECT_EQ(pMacro->Type(), Draxon::EObjType::Macro);
    EXPECT_EQ(pMacro->Data().nView, m_pDoc->ActiveView());
    const auto discs = pMacro->Children();
    ASSERT_EQ(discs.size(), 2u);
    const std::uint32_t colours[] = {0xFFFF8000u, 0xFF00C800u};
    const double xs[] = {10, 30};
    for (std::size_t i = 0; i < discs.size(); ++i) {
        const Draxon::CObjectData& disc = discs[i]->Data();
        EXPECT_TRUE(Draxon::IsCircleHatch(disc));
        EXPECT_EQ(disc.props[Draxon::kHatchSolid], 1);
        EXPECT_DOUBLE_EQ(disc.dRadius, 1.0);
        EXPECT_EQ(disc.style.nColour, colours[i]);
        const QRectF box = discs[i]->BoundingBox();
        EXPECT_NEAR(box.center().x(), xs[i], 1e-9);
        EXPECT_NEAR(box.center().y(), 20.0, 1e-9);
    }
    EXPECT_FALSE(IsSelected(nMacro));
}

TEST_F(MarkersTest, PlainPointsShowSelected)
{
    const std::uint32_t nMacro = DrawPlainPoints(m_pDoc, {CDPoint(5, 5), CDPoint(15, 5)});
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(nMacro);
    ASSERT_NE(pMacro, nullptr);
    const auto points = pMacro->Children();
    ASSERT_EQ(points.size(), 2u);
    for (auto* pPoint : points) {
        EXPECT_EQ(pPoint->Type(), Draxon::EObjType::Point);
        EXPECT_EQ(pPoint->Data().style.nLineStyle, 1);
    }
    EXPECT_NEAR(points[1]->BoundingBox().center().x(), 15.0, 1e-9);
    EXPECT_TRUE(IsSelected(nMacro));
}

TEST_F(MarkersTest, EraseTakesEveryEntryOffAndDeletesByItsRule)
{
    for (const EMarkerErase rule :
         {EMarkerErase::kConnectionPoints, EMarkerErase::kOutlinePoints}) {
        const std::uint32_t nPlain = DrawPlainPoints(m_pDoc, {CDPoint(5, 5)});
        const std::uint32_t nOpen = DrawColouredMarkers(m_pDoc, {{CDPoint(9, 9), kMarkerOpen}});
        const std::uint32_t nGreen =
            DrawColouredMarkers(m_pDoc, {{CDPoint(12, 9), kMarkerConnected}});
        const std::uint32_t nOther = DrawColouredMarkers(m_pDoc, {{CDPoint(20, 9), kMarkerOpen}});
        const std::uint32_t nGone = DrawColouredMarkers(m_pDoc, {{CDPoint(30, 9), kMarkerOpen}});
        ASSERT_TRUE(m_pDoc->Object(nGone)->Delete()); // the host's undo took it
        CMarkerList list = {{nPlain, kMarkerPlain},     {nOpen, kMarkerOpen}, {0, kMarkerNotDrawn},
                            {nGreen, kMarkerConnected}, {nOther, 5},          {nGone, kMarkerOpen}};

        EraseMarkerList(m_pDoc, list, rule);

        EXPECT_TRUE(list.empty());
        EXPECT_FALSE(Exists(nPlain));
        EXPECT_FALSE(IsSelected(nPlain));
        EXPECT_FALSE(Exists(nOpen));
        EXPECT_FALSE(Exists(nGreen));
        EXPECT_TRUE(Exists(nOther)) << "a kind no collector draws is left alone";
    }
}

TEST_F(MarkersTest, PlaceholdersAndEmptyListsNeedNoDocument)
{
    CMarkerList list = {{0, kMarkerNotDrawn}, {0, kMarkerNotDrawn}};
    EraseMarkerList(nullptr, list, EMarkerErase::kOutlinePoints);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(TestHost().DocumentCount(), 1);
    EXPECT_EQ(m_pDoc->ObjectCount(), 0u);
}

} // namespace
