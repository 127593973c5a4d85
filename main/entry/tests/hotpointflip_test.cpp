// Ctrl+Shift+F during a symbol's hot-point session: the hot-point object makes the symbol the
// flip target, the flip takes its mirrored variant, and the end of the session clears it.

#include "main/entry/namedevents.h"
#include "main/entry/vxapp.h"
#include "main/placement/creators/tests/creatorfixture.h"
#include "main/placement/hotpoints/placementhotpoints.h"
#include "main/placement/hotpoints/runtimeinterfacefactory.h"
#include "main/symbols/ugoe3description.h"
#include "platform/draxon/ilibhpobject.h"

namespace {

class HotPointFlipTest : public CreatorFixture
{
protected:
    void SetUp() override
    {
        CreatorFixture::SetUp();
        CVXApp::Instance(); // the application keeps the edited symbol from its construction
        if (!g_pFlipEvent)
            CreateNamedEvents();
        RegisterSymbolHotPoints();
    }
    void TearDown() override
    {
        CVXApp::Instance().SetFlipTarget(0, 0);
        CRuntimeInterfaceFactory::ForgetLastUGO();
        CreatorFixture::TearDown();
    }
};

} // namespace

TEST_F(HotPointFlipTest, TheSymbolOfTheSessionFlipsToItsNearestMirroredVariant)
{
    const struct
    {
        std::initializer_list<int> allowed;
        std::int32_t nStart;
        std::int32_t nFlipped;
    } cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 2, 10},
        {{3, 9, 13}, 3, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nStart);
        CUGOE3* pRelay = Relay(CDPoint(40.0 * c.nStart, 0));
        auto& allowed = pRelay->GetDescription()->m_Orientations;
        allowed.fill(false);
        for (const int n : c.allowed)
            allowed[std::size_t(n)] = true;
        pRelay->SetOrientation(m_pDoc, c.nStart);
        ASSERT_NE(pRelay->Draw(m_pDoc, true), 0u);

        m_pDoc->SetCurrentObject(pRelay->GetReference());
        auto* pHot = static_cast<Draxon::ILibHPObject*>(
            CRuntimeInterfaceFactory(CRuntimeInterfaceFactory::kHotPoint, 8015).Create());
        ASSERT_NE(pHot, nullptr);
        EXPECT_EQ(CVXApp::Instance().m_nFlipTargetId, std::int32_t(pRelay->GetID()));
        EXPECT_EQ(g_pFlipEvent->Wait(0), VXWin::EWaitResult::Signalled);

        m_pDoc->ClearSelection();
        m_pDoc->Select(m_pDoc->Object(pRelay->GetReference()), true);
        CVXApp::Instance().FlipUGO();
        EXPECT_EQ(pRelay->GetOrientation(), c.nFlipped);
        EXPECT_NE(m_pDoc->Object(pRelay->GetReference()), nullptr);

        pHot->Release();
        EXPECT_EQ(CVXApp::Instance().m_nFlipTargetId, 0) << "the session is over";
    }
}
