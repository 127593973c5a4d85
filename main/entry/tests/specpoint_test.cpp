// Special points that the host asks of the project's objects, per type and kind.

#include "main/entry/specpoint.h"
#include "main/items/coaxial.h"
#include "main/items/coaxialcontainer.h"
#include "main/lines/crossrefugobase.h"
#include "main/symbols/crossrefugocontainer.h"
#include "main/symbols/gccontainer.h"
#include "main/symbols/groupcabel.h"
#include "main/symbols/planka.h"
#include "main/symbols/plankacontainer.h"
#include "main/symbols/tests/containerlinesfixture.h"

namespace {

class SpecPointTest : public UGOE3ContainerLines
{
protected:
    // The point's result; the point is (NaN, NaN) when none was written.
    std::int32_t Ask(std::uint32_t nKind, std::uint32_t nId, std::int32_t nType,
                     std::uint32_t nIndex, const QString& sName = QString())
    {
        m_point = CDPoint(std::nan(""), std::nan(""));
        return FindProjectSpecPoint(m_project, nKind, nId, nType, sName, nIndex, &m_point.x,
                                    &m_point.y);
    }
    bool Written() const { return !std::isnan(m_point.x) && !std::isnan(m_point.y); }

    CDPoint m_point;
};

} // namespace

TEST_F(SpecPointTest, ACircuitSymbolGivesItsBaseClampInsertionAndMechanicalPoints)
{
    CUGOE3Description* pDescription = m_project.GetUE3DContainer().Find(kSymbolGuid);
    pDescription->m_InsertPoint = CDPoint(2, 3);
    // Clamp 2 has a mechanical point, clamp 1 none.
    pDescription->AddMechanicalPoint(3, -1, 2);
    Place(4, CDPoint(100, 50));

    struct SCase
    {
        std::int32_t nType;
        std::uint32_t nIndex;
        std::int32_t nResult;
        double dX, dY;
    };
    for (const SCase& c : {SCase{0, 0, 0, 100, 50}, SCase{1, 0, 0, 100, 50},
                           SCase{1, 1, 1, 110, 50}, SCase{2, 6, 6, 102, 53},
                           SCase{5, 1, 1, 103, 49}}) {
        EXPECT_EQ(Ask(5, 4, c.nType, c.nIndex), c.nResult) << c.nType << ' ' << c.nIndex;
        EXPECT_DOUBLE_EQ(m_point.x, c.dX) << c.nType << ' ' << c.nIndex;
        EXPECT_DOUBLE_EQ(m_point.y, c.dY) << c.nType << ' ' << c.nIndex;
    }
    EXPECT_EQ(Ask(5, 4, 5, 0), 0) << "a clamp without a mechanical point answers its index";
    EXPECT_FALSE(Written());
    EXPECT_EQ(Ask(5, 4, 5, 2), -1) << "past the last clamp";
    EXPECT_EQ(Ask(5, 9, 2, 0), -3) << "no such symbol";
    EXPECT_EQ(Ask(26, 4, 0, 0), -3) << "no strip table with the id";
}

TEST_F(SpecPointTest, TextFieldsGoInNameOrderAndAreFoundByNameOrByTheTextTheyShow)
{
    CUGOE3* pSymbol = Place(4, CDPoint(100, 50));
    pSymbol->GetHolder().SetValue(CTextFieldValueDB::KIND_ORDINARY, QStringLiteral("Прим"),
                                  QStringLiteral("K1"), false);
    // The fields in name order: БЦО (5, 5), З1 (0, 2), З2 (10, 2), Прим (5, -5).
    struct SCase
    {
        const char* szName;
        std::uint32_t nIndex;
        std::int32_t nResult;
        double dX, dY;
    };
    for (const SCase& c :
         {SCase{"", 0, 0, 105, 55}, SCase{"", 3, 3, 105, 45}, SCase{"З2", 9, 9, 110, 52},
          SCase{"нет", 1, 1, 100, 52}, SCase{"K1", 9, 9, 105, 45}}) {
        const QString sName = QString::fromUtf8(c.szName);
        EXPECT_EQ(Ask(5, 4, 3, c.nIndex, sName), c.nResult) << c.szName << ' ' << c.nIndex;
        EXPECT_DOUBLE_EQ(m_point.x, c.dX) << c.szName << ' ' << c.nIndex;
        EXPECT_DOUBLE_EQ(m_point.y, c.dY) << c.szName << ' ' << c.nIndex;
    }
    EXPECT_EQ(Ask(5, 4, 3, 9, QStringLiteral("нет")), -5) << "no field and no text matches";
    EXPECT_EQ(Ask(5, 4, 3, 4), -5) << "past the last field without a name";

    CPlankaContainer& bars = m_project.GetPlankaContainer();
    bars.Add(CPlanka(3, m_pSheet, CDPoint(0, 0), CDPoint(40, 0), &bars));
    EXPECT_EQ(Ask(38, 3, 3, 0), -4) << "an earthing bar has no text fields";
    EXPECT_EQ(Ask(36, 8, 3, 0), -3) << "no coaxial mark of that number";
}

TEST_F(SpecPointTest, GroupingMarksAndEarthingBarsGiveTheirStoredPointsOnTheSheet)
{
    CGCContainer& marks = m_project.GetGCContainer();
    const CGroupCabel* pMark = marks.Add(CGroupCabel(2, m_pSheet, CDPoint(10, 10), CDPoint(30, 10),
                                                     0, &marks, CGroupCabel::kScreen));
    CPlankaContainer& bars = m_project.GetPlankaContainer();
    CPlanka* pBar = bars.Add(CPlanka(3, m_pSheet, CDPoint(0, 0), CDPoint(40, 0), &bars));
    pBar->SetPoint(CDPoint(50, 60));

    const std::vector<std::pair<std::int32_t, CDPoint>> cases = {
        {0, pMark->GetStartPoint()}, {4, pMark->GetEndPoint()}, {2, pMark->GetHandlePoint()}};
    for (const auto& [nType, expected] : cases) {
        EXPECT_EQ(Ask(39, 2, nType, 1), 1) << nType;
        EXPECT_DOUBLE_EQ(m_point.x, expected.x) << nType;
        EXPECT_DOUBLE_EQ(m_point.y, expected.y) << nType;
    }
    EXPECT_FALSE(pMark->GetStartPoint().Coincides(pMark->GetEndPoint()));

    EXPECT_EQ(Ask(38, 3, 4, 0), 0);
    EXPECT_DOUBLE_EQ(m_point.x, 90.0) << "the bar's end placed on the sheet";
    EXPECT_DOUBLE_EQ(m_point.y, 60.0);
    EXPECT_EQ(Ask(38, 9, 4, 0), -3);
    EXPECT_EQ(Ask(39, 9, 2, 0), -3) << "a missing grouping mark";
    EXPECT_EQ(Ask(5, 1, 4, 0), -5) << "circuit symbols have no type 4";
}

TEST_F(SpecPointTest, CrossReferencesClampSymbolsAndCoaxialMarksGiveTheirOwnPoints)
{
    auto pBreak = std::make_unique<CCrossRefUGOSpecSymb>(0x4FFFFFFF, m_pSheet, 3);
    pBreak->SetAttachPoint(CDPoint(7, 8));
    m_project.GetCrossRefContainer().AddSymbol(std::move(pBreak));
    const CCoaxial* pCoaxial =
        m_project.GetCoaxialContainer().Create(m_pDoc, m_pSheet, CDPoint(20.004, 30));
    ASSERT_TRUE(pCoaxial);

    for (const std::int32_t nType : {0, 2}) {
        EXPECT_EQ(Ask(13, 0x4FFFFFFF, nType, 5), 5) << nType;
        EXPECT_DOUBLE_EQ(m_point.x, 7.0) << nType;
        EXPECT_DOUBLE_EQ(m_point.y, 8.0) << nType;
    }
    EXPECT_EQ(Ask(36, pCoaxial->GetID(), 0, 0), 0);
    EXPECT_DOUBLE_EQ(m_point.x, 20.0);
    EXPECT_DOUBLE_EQ(m_point.y, 30.0);
    EXPECT_EQ(Ask(13, 5, 0, 0), -2) << "absent cross reference";
    EXPECT_EQ(Ask(13, 5, 2, 0), -2);
    EXPECT_EQ(Ask(18, 5, 0, 0), -2) << "absent clamp symbol";
    EXPECT_EQ(Ask(13, 0x4FFFFFFF, 3, 0), -4) << "a cross reference is no symbol on a sheet";
}
