// The one handle of a clamp-number table beside the node symbol at a relay clamp in the real
// host: a drag moves the table and its drawing, a cancel puts both back.

#include "main/lines/lcpugosimple.h"
#include "main/lines/mctablepoint.h"
#include "main/nets/conpoint.h"
#include "main/placement/hotpoints/tests/hotpointfixture.h"

namespace {

constexpr std::int32_t kTableType = 8229;

class MCTablePointHPObjectTest : public HotPointFixture
{
protected:
    void SetUp() override
    {
        HotPointFixture::SetUp();
        Relay(CDPoint(0, 0));
        ASSERT_NE(Line(CDPoint(10, 0), CDPoint(60, 0)), nullptr);
        CLCPUGOSimple* pNodeSymbol = NodeSymbolAt(CDPoint(10, 0));
        ASSERT_NE(pNodeSymbol, nullptr);
        pNodeSymbol->SetTablePoint(std::make_unique<CMCTablePoint>(
            CMCTablePoint::kKindIndex, m_project.GetNewID(CMCTablePoint::kKindIndex), m_pSheet,
            pNodeSymbol, CDPoint(30, 20), CMCTablePoint::kModeAllClamps));
        m_pTable = pNodeSymbol->GetTablePoint();
        ASSERT_NE(m_pTable->Draw(m_pDoc, true), 0u);
    }
    CLCPUGOSimple* NodeSymbolAt(const CDPoint& at)
    {
        for (const auto& pItem : m_project.GetPContainer().GetItems())
            if (auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
                pPoint && pPoint->GetPoint(0).Coincides(at) && pPoint->GetGraphic())
                return pPoint->GetGraphic();
        return nullptr;
    }
    // Where the table's drawing stands in the sheet: the upper right corner of all it holds
    // (the leader's other end, at the node symbol, lies below and left of it).
    CDPoint DrawnCorner() const
    {
        CDPoint corner(-1e9, -1e9);
        Widen(m_pDoc->Object(m_pTable->GetReference()), corner);
        return corner;
    }
    static void Widen(Draxon::IDrawingObject* pParent, CDPoint& corner)
    {
        for (Draxon::IDrawingObject* pChild : pParent->Children()) {
            for (const QPointF& p : pChild->Data().points)
                corner = CDPoint(std::max(corner.x, p.x()), std::max(corner.y, p.y()));
            Widen(pChild, corner);
        }
    }

    CMCTablePoint* m_pTable = nullptr;
};

} // namespace

TEST_F(MCTablePointHPObjectTest, OneHandleAtTheTableOrigin)
{
    Draxon::ILibHPObject* pHot = HotPoints(kTableType, *m_pTable);
    ASSERT_NE(pHot, nullptr);
    EXPECT_EQ(pHot->GetHotPoint(nullptr, 0), 1);
    Draxon::SHotPoint record;
    ASSERT_EQ(pHot->GetHotPoint(&record, 0), 1);
    EXPECT_TRUE(Near(m_pTable->ToSheet(CDPoint(record.x, record.y)), CDPoint(30, 20)));
    EXPECT_STREQ(record.szHint, "");
    EXPECT_EQ(Hint(pHot, 0), QStringLiteral("Передвинуть"));
    // Index 1 has no handle, no caption and no drag.
    EXPECT_EQ(pHot->GetHotPoint(&record, 1), 0);
    EXPECT_EQ(Hint(pHot, 1), QStringLiteral("<none>"));
    double xy[2] = {1, 1};
    EXPECT_EQ(pHot->LibHotPnt_Set(xy, 1), 0);
    EXPECT_TRUE(Near(m_pTable->ToSheet(m_pTable->GetOrigin()), CDPoint(30, 20)));
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join('|').toStdString();
}

TEST_F(MCTablePointHPObjectTest, ADragMovesTheTableAndACancelPutsItBack)
{
    Draxon::ILibHPObject* pHot = HotPoints(kTableType, *m_pTable);
    ASSERT_NE(pHot, nullptr);
    const CDPoint origin = HotPoint(pHot, 0);
    const CDPoint corner = DrawnCorner();

    Drag(pHot, 0, {origin + CDPoint(3, 3), origin + CDPoint(15, -5)}, false);
    EXPECT_TRUE(Near(m_pTable->ToSheet(m_pTable->GetOrigin()), CDPoint(30, 20)));
    EXPECT_TRUE(Near(DrawnCorner(), corner)) << Text(DrawnCorner());

    Drag(pHot, 0, {origin + CDPoint(3, 3), origin + CDPoint(15, -5)}, true);
    EXPECT_TRUE(Near(m_pTable->ToSheet(m_pTable->GetOrigin()), CDPoint(45, 15)))
        << Text(m_pTable->ToSheet(m_pTable->GetOrigin()));
    EXPECT_TRUE(Near(DrawnCorner(), corner + CDPoint(15, -5))) << Text(DrawnCorner());
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join('|').toStdString();

    // A drag the host does not announce ends as one it did.
    double xy[2] = {origin.x, origin.y};
    pHot->LibHotPnt_Set(xy, 0);
    pHot->LibHotPnt_Complete(0, 0);
    EXPECT_TRUE(Near(m_pTable->ToSheet(m_pTable->GetOrigin()), CDPoint(45, 15)));
}
