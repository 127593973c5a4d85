// The handles of a connection-diagram symbol and of an apparatus view in the real host: the
// designation carries the marking block, the view moves and turns itself, a cancel puts both
// back.

#include "main/items/apparatusmarking.h"
#include "main/placement/hotpoints/placementhotpoints.h"
#include "main/placement/hotpoints/runtimeinterfacefactory.h"
#include "main/placement/hotpoints/ugoe7hpobject.h"
#include "main/symbols/tests/connectionsymbolfixture.h"
#include "main/symbols/tests/ugoe7fixture.h"
#include "main/symbols/ugoe4.h"
#include "platform/draxon/ilibhpobject.h"

#include <cmath>
#include <numbers>

namespace {

bool Coincide(const CDPoint& a, const CDPoint& b)
{
    return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6;
}

std::string Print(const CDPoint& p)
{
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

CDPoint HotPoint(Draxon::ILibHPObject& object, std::int32_t nIndex)
{
    Draxon::SHotPoint record;
    EXPECT_EQ(object.GetHotPoint(&record, nIndex), 1) << nIndex;
    return CDPoint(record.x, record.y);
}

void Drag(Draxon::ILibHPObject& object, std::int32_t nIndex, const CDPoint& to, bool bAccept)
{
    object.BeginHotPoint(nIndex);
    double xy[2] = {to.x, to.y};
    object.LibHotPnt_Set(xy, nIndex);
    object.LibHotPnt_Complete(nIndex, bAccept ? 1 : 0);
}

class UGOE4HPObjectTest : public ConnectionSymbolFixture
{
protected:
    void SetUp() override
    {
        ConnectionSymbolFixture::SetUp();
        RegisterSymbolHotPoints();
    }
};

class UGOE7HPObjectTest : public UGOE7Fixture
{
};

// The designation is the fifth field of the connection description.
constexpr std::int32_t kDesignationText = 4;

} // namespace

TEST_F(UGOE4HPObjectTest, TheDesignationCarriesTheMarkingBlockAndACancelPutsItBack)
{
    CUGOE4* pSymbol = AddSymbol(1, m_pA1, {50, 50});
    pSymbol->SetMarkingShown(true);
    pSymbol->Rebuild(m_pDoc);
    m_pDoc->SetCurrentObject(pSymbol->GetReference());
    auto* pHot = static_cast<Draxon::ILibHPObject*>(
        CRuntimeInterfaceFactory(CRuntimeInterfaceFactory::kHotPoint, 8200).Create());
    ASSERT_NE(pHot, nullptr);
    ASSERT_EQ(pSymbol->GetTextFieldCount(), 5u);
    const CDPoint marking = pSymbol->GetMarking().GetAnchor();
    const CDPoint text = HotPoint(*pHot, kDesignationText);

    pHot->BeginHotPoint(kDesignationText);
    for (const CDPoint& step : {CDPoint(1, 1), CDPoint(3, 4)}) {
        double xy[2] = {text.x + step.x, text.y + step.y};
        pHot->LibHotPnt_Set(xy, kDesignationText);
    }
    EXPECT_TRUE(Coincide(pSymbol->GetMarking().GetAnchor(), marking + CDPoint(3, 4)))
        << Print(pSymbol->GetMarking().GetAnchor());
    pHot->LibHotPnt_Complete(kDesignationText, 0);
    EXPECT_TRUE(Coincide(pSymbol->GetMarking().GetAnchor(), marking))
        << Print(pSymbol->GetMarking().GetAnchor());
    EXPECT_TRUE(Coincide(HotPoint(*pHot, kDesignationText), text));

    // Another text leaves the marking where it is.
    Drag(*pHot, 0, HotPoint(*pHot, 0) + CDPoint(2, 2), true);
    EXPECT_TRUE(Coincide(pSymbol->GetMarking().GetAnchor(), marking));
    pHot->Release();
}

TEST_F(UGOE7HPObjectTest, TheViewMovesAndTurnsByItsHandlesAndACancelPutsItBack)
{
    CUGOE7& view = Place(CDPoint(30, 40));
    ASSERT_NE(view.Draw(m_pDoc, true), 0u);
    CUGOE7HPObject handles(&view);
    const auto nTexts = std::int32_t(view.GetTextFieldCount());
    EXPECT_EQ(handles.GetHotPoint(nullptr, 0), 1);
    Draxon::SHotPoint record;
    ASSERT_EQ(handles.GetHotPoint(&record, nTexts), 1);
    EXPECT_STREQ(record.szHint, "0");
    EXPECT_TRUE(Coincide(view.ToSheet(CDPoint(record.x, record.y)), view.GetAbsoluteAnchor()))
        << Print(view.ToSheet(CDPoint(record.x, record.y)));
    ASSERT_EQ(handles.GetHotPoint(&record, nTexts + 1), 1);
    EXPECT_EQ(record.nCursor, 8037);
    EXPECT_EQ(handles.GetHotPoint(&record, nTexts + 2), 0);

    // Turned up, then cancelled.
    const CDPoint centre = HotPoint(handles, nTexts);
    Drag(handles, nTexts + 1, centre + CDPoint(0, 20), false);
    EXPECT_EQ(view.GetOrientation(), 0);
    Drag(handles, nTexts + 1, centre + CDPoint(0, 20), true);
    EXPECT_EQ(view.GetOrientation(), 2);

    // Moved, then cancelled: the model and the drawing go back.
    const CDPoint base = view.GetBasePoint();
    Drag(handles, nTexts, HotPoint(handles, nTexts) + CDPoint(30, 0), false);
    EXPECT_TRUE(Coincide(view.GetBasePoint(), base)) << Print(view.GetBasePoint());
    Drag(handles, nTexts, HotPoint(handles, nTexts) + CDPoint(30, 0), true);
    EXPECT_TRUE(Coincide(view.GetBasePoint(), base + CDPoint(30, 0))) << Print(view.GetBasePoint());
}
