// The handles of a zone partition and of its axes on a placement sheet in the real host: each
// handle moves what it stands for, a cancel moves it back, and on any other sheet the objects
// are not found.

#include "main/enclosures/tests/enclosurefixture.h"
#include "main/placement/hotpoints/libhpobject.h"
#include "main/placement/hotpoints/placementhotpoints.h"
#include "main/placement/hotpoints/runtimeinterfacefactory.h"
#include "main/symbols/zonepartition.h"
#include "main/symbols/zpaxis.h"
#include "platform/draxon/ilibhpobject.h"
#include "platform/win/messagebox.h"

namespace {

constexpr std::int32_t kPartitionType = 8196;
constexpr std::int32_t kAxisType = 8230;

// A 100 x 100 zone partition at the origin with one column border at 50 and one row border at
// 40, and its axes at (10, 10).
class ZoneHPObjectTest : public EnclosureFixture
{
protected:
    void SetUp() override
    {
        EnclosureFixture::SetUp();
        VXWin::CMessageBoxService::Clear();
        RegisterSymbolHotPoints();
        CESurface* pSurface = Surface(Box("Ш"), "П");
        ASSERT_TRUE(pSurface->AddView(m_pDoc, View(m_pSheet), 0));
        auto pPartition =
            std::make_unique<CZonePartition>(m_project.GetNewID(CZonePartition::kKind), m_pSheet);
        ASSERT_EQ(pPartition->AddColumnBorder(50), 1);
        ASSERT_EQ(pPartition->AddRowBorder(40), 1);
        auto pAxis = std::make_unique<CZPAxis>(m_project.GetNewID(CZPAxis::kKind), m_pSheet,
                                               pPartition.get());
        pAxis->SetOrigin(CDPoint(10, 10));
        pPartition->Draw(m_pDoc, true);
        pAxis->Draw(m_pDoc, true);
        pPartition->SetAxis(std::move(pAxis));
        m_pPartition = pPartition.get();
        pSurface->GetView(0)->SetZonePartition(std::move(pPartition));
    }
    void TearDown() override
    {
        for (Draxon::ILibHPObject* pObject : m_Held)
            pObject->Release();
        VXWin::CMessageBoxService::Clear();
        EnclosureFixture::TearDown();
    }
    Draxon::ILibHPObject* HotPoints(std::int32_t nTypeCode, std::uint32_t nReference)
    {
        m_pDoc->SetCurrentObject(nReference);
        auto* pObject = static_cast<Draxon::ILibHPObject*>(
            CRuntimeInterfaceFactory(CRuntimeInterfaceFactory::kHotPoint, nTypeCode).Create());
        if (pObject)
            m_Held.push_back(pObject);
        return pObject;
    }
    static CDPoint HotPoint(Draxon::ILibHPObject* pObject, std::int32_t nIndex)
    {
        Draxon::SHotPoint record;
        EXPECT_EQ(pObject->GetHotPoint(&record, nIndex), 1) << nIndex;
        return CDPoint(record.x, record.y);
    }
    static QString Hint(Draxon::ILibHPObject* pObject, std::int32_t nIndex)
    {
        const char* szHint = nullptr;
        if (pObject->GetHotPointHint(nIndex, &szHint) == 0 || !szHint)
            return QStringLiteral("<none>");
        return QString::fromUtf8(szHint);
    }
    static void Drag(Draxon::ILibHPObject* pObject, std::int32_t nIndex, const CDPoint& to,
                     bool bAccept)
    {
        pObject->BeginHotPoint(nIndex);
        double xy[2] = {to.x, to.y};
        pObject->LibHotPnt_Set(xy, nIndex);
        pObject->LibHotPnt_Complete(nIndex, bAccept ? 1 : 0);
    }
    static QStringList ShownTexts()
    {
        QStringList texts;
        for (const auto& box : VXWin::CMessageBoxService::Shown())
            texts << box.sText;
        return texts;
    }

    CZonePartition* m_pPartition = nullptr;
    std::vector<Draxon::ILibHPObject*> m_Held;
};

} // namespace

TEST_F(ZoneHPObjectTest, ThePartitionOffersItsOriginBordersAndCornerMeasuredFromTheAxes)
{
    Draxon::ILibHPObject* pHot = HotPoints(kPartitionType, m_pPartition->GetReference());
    ASSERT_NE(pHot, nullptr);
    EXPECT_EQ(pHot->GetHotPoint(nullptr, 0), 1);
    Draxon::SHotPoint record;
    ASSERT_EQ(pHot->GetHotPoint(&record, 0), 1);
    EXPECT_STREQ(record.szHint, "0");
    const struct
    {
        std::int32_t nIndex;
        double x;
        double y;
        const char* szCaption;
    } handles[] = {
        {0, 0, 0, "x:-10.000,y:-10.000"},
        {1, 50, 0, "x:40.000"},
        {2, 0, -40, "y:-50.000"},
        {3, 100, -100, "x:90.000,y:-110.000"},
    };
    for (const auto& h : handles) {
        SCOPED_TRACE(h.nIndex);
        const CDPoint at = HotPoint(pHot, h.nIndex);
        // The border handles stand in the margin strips: only their one coordinate counts.
        if (h.nIndex != 2) {
            EXPECT_DOUBLE_EQ(at.x, h.x);
        }
        if (h.nIndex != 1) {
            EXPECT_DOUBLE_EQ(at.y, h.y);
        }
        EXPECT_EQ(Hint(pHot, h.nIndex), QString::fromUtf8(h.szCaption));
    }
    EXPECT_EQ(pHot->GetHotPoint(&record, 4), 0);
    EXPECT_EQ(Hint(pHot, 4), QStringLiteral("<none>"));
    EXPECT_EQ(pHot->GetHotPointMenu(), nullptr);
    EXPECT_TRUE(ShownTexts().isEmpty()) << ShownTexts().join('|').toStdString();
}

TEST_F(ZoneHPObjectTest, ABorderFollowsItsHandleWithinItsNeighboursAndACancelMovesItBack)
{
    Draxon::ILibHPObject* pHot = HotPoints(kPartitionType, m_pPartition->GetReference());
    ASSERT_NE(pHot, nullptr);
    const CDPoint border = HotPoint(pHot, 1);
    Drag(pHot, 1, border + CDPoint(20, 0), false);
    EXPECT_DOUBLE_EQ(m_pPartition->GetColumnBorder(1), 50);
    EXPECT_DOUBLE_EQ(HotPoint(pHot, 1).x, 50);

    Drag(pHot, 1, border + CDPoint(20, 0), true);
    EXPECT_DOUBLE_EQ(m_pPartition->GetColumnBorder(1), 70);
    // Past the right edge the border would cross its neighbour: refused.
    pHot->BeginHotPoint(1);
    double xy[2] = {130, border.y};
    EXPECT_EQ(pHot->LibHotPnt_Set(xy, 1), 0);
    pHot->LibHotPnt_Complete(1, 1);
    EXPECT_DOUBLE_EQ(m_pPartition->GetColumnBorder(1), 70);

    // The corner stretches the partition; a cancel gives the old size back.
    Drag(pHot, 3, CDPoint(120, -90), true);
    EXPECT_DOUBLE_EQ(m_pPartition->m_dWidth, 120);
    EXPECT_DOUBLE_EQ(m_pPartition->m_dHeight, 90);
    Drag(pHot, 3, CDPoint(150, -150), false);
    EXPECT_DOUBLE_EQ(m_pPartition->m_dWidth, 120);
    EXPECT_DOUBLE_EQ(m_pPartition->m_dHeight, 90);
    EXPECT_NE(m_pDoc->Object(m_pPartition->GetReference()), nullptr);
    EXPECT_TRUE(ShownTexts().isEmpty()) << ShownTexts().join('|').toStdString();
}

TEST_F(ZoneHPObjectTest, TheAxesHaveOneHandleThatMovesTheirOrigin)
{
    CZPAxis* pAxis = m_pPartition->GetAxis();
    Draxon::ILibHPObject* pHot = HotPoints(kAxisType, pAxis->GetReference());
    ASSERT_NE(pHot, nullptr);
    Draxon::SHotPoint record;
    ASSERT_EQ(pHot->GetHotPoint(&record, 0), 1);
    EXPECT_STREQ(record.szHint, "0");
    EXPECT_EQ(Hint(pHot, 0), QStringLiteral("X:10.000,Y:10.000"));
    EXPECT_EQ(pHot->GetHotPoint(&record, 1), 0);
    EXPECT_EQ(Hint(pHot, 1), QStringLiteral("<none>"));

    Drag(pHot, 0, CDPoint(25, 5), false);
    EXPECT_TRUE(pAxis->GetOrigin().Coincides(CDPoint(10, 10)));
    Drag(pHot, 0, CDPoint(25, 5), true);
    EXPECT_TRUE(pAxis->GetOrigin().Coincides(CDPoint(25, 5)));
    EXPECT_EQ(Hint(pHot, 0), QStringLiteral("X:25.000,Y:5.000"));
    EXPECT_NE(m_pDoc->Object(pAxis->GetReference()), nullptr);
}

TEST_F(ZoneHPObjectTest, OffAPlacementSheetNeitherIsFound)
{
    auto* pCircuit = dynamic_cast<CGraphSheet*>(
        m_project.GetDocuments().CreateDocument(0)->AddSheet(QStringLiteral("Схема")));
    ASSERT_NE(pCircuit, nullptr);
    CProjectContainer::Instance().SetActiveSheet(pCircuit);
    for (const auto& [nType, nReference] :
         {std::pair{kPartitionType, m_pPartition->GetReference()},
          std::pair{kAxisType, m_pPartition->GetAxis()->GetReference()}}) {
        SCOPED_TRACE(nType);
        VXWin::CMessageBoxService::Clear();
        Draxon::ILibHPObject* pHot = HotPoints(nType, nReference);
        ASSERT_NE(pHot, nullptr);
        Draxon::SHotPoint record;
        EXPECT_EQ(pHot->GetHotPoint(nullptr, 0), 1);
        EXPECT_EQ(pHot->GetHotPoint(&record, 0), 0);
        EXPECT_EQ(Hint(pHot, 0), QStringLiteral("<none>"));
        double xy[2] = {30, 30};
        EXPECT_EQ(pHot->LibHotPnt_Set(xy, 0), 0);
        EXPECT_EQ(pHot->LibHotPnt_Complete(0, 1), 0);
        const auto shown = VXWin::CMessageBoxService::Shown();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front().sText, QStringLiteral("Внутренняя ошибка № 9."));
        EXPECT_EQ(shown.front().sCaption, QStringLiteral("Ошибка"));
        EXPECT_EQ(shown.front().hOwner, VXWin::HWnd{});
    }
    EXPECT_TRUE(m_pPartition->m_Origin.Coincides(CDPoint(0, 0)));
    EXPECT_TRUE(m_pPartition->GetAxis()->GetOrigin().Coincides(CDPoint(10, 10)));
}

TEST(HotPointFactory, EveryHotPointTypeButTheCyclogramFragmentAnswers)
{
    RegisterSymbolHotPoints();
    for (const std::int32_t nType : {8037, 8196, 8229, 8230}) {
        SCOPED_TRACE(nType);
        void* pObject =
            CRuntimeInterfaceFactory(CRuntimeInterfaceFactory::kHotPoint, nType).Create();
        ASSERT_NE(pObject, nullptr);
        static_cast<Draxon::ILibHPObject*>(pObject)->Release();
    }
    EXPECT_EQ(CRuntimeInterfaceFactory(CRuntimeInterfaceFactory::kHotPoint, 8038).Create(),
              nullptr);
    EXPECT_EQ(CLibHPObject::LiveCount(), 0u);
}
