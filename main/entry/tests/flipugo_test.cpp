// The flip of the symbol under edit, in the real host: the variant of the other half nearest to
// the symbol's own, and contacts of the selection turned round instead when more is selected.

#include "main/entry/flipugo.h"
#include "main/entry/namedevents.h"
#include "main/entry/projectmanagershortcuts.h"
#include "main/entry/vxapp.h"
#include "main/placement/creators/tests/creatorfixture.h"
#include "main/symbols/ugoe3description.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampcontainer.h"
#include "platform/win/namedevent.h"

#include <QCoreApplication>

namespace {

std::array<bool, 16> Variants(std::initializer_list<int> present)
{
    std::array<bool, 16> available{};
    for (const int n : present)
        available[std::size_t(n)] = true;
    return available;
}

class FlipUGOTest : public CreatorFixture
{
protected:
    void SetUp() override
    {
        CreatorFixture::SetUp();
        m_pRelay = Relay(CDPoint(0, 0));
        m_pRelay->GetDescription()->m_Orientations.fill(true);
        m_pRelay->Draw(m_pDoc, true);
        if (!g_pFlipEvent)
            CreateNamedEvents();
        ASSERT_NE(g_pFlipEvent, nullptr);
        g_pFlipEvent->Set();
    }
    void TearDown() override
    {
        CVXApp::Instance().SetFlipTarget(0, 0);
        CreatorFixture::TearDown();
    }
    void Select(std::uint32_t nReference)
    {
        Draxon::IDrawingObject* pObject = m_pDoc->Object(nReference);
        ASSERT_NE(pObject, nullptr);
        m_pDoc->Select(pObject, true);
    }
    // A contact chevron at the free end of a line of its own.
    CUGOClamp* Contact(CDPoint at)
    {
        if (!Line(at, CDPoint(at.x + 30, at.y)))
            return nullptr;
        return m_project.GetUGOClampContainer().CreateUGOClamp(
            m_pDoc, m_pSheet, at, CUGOClamp::kContactClass, 3, true);
    }
    std::vector<std::uint32_t> SelectedReferences() const
    {
        std::vector<std::uint32_t> references;
        for (Draxon::IDrawingObject* pObject : m_pDoc->Selection())
            references.push_back(pObject->Reference());
        return references;
    }

    CUGOE3* m_pRelay = nullptr;
};

} // namespace

TEST(FlippedOrientation, TakesTheNearestVariantOfTheOtherHalfAndTheLowerOnATie)
{
    const struct
    {
        std::array<bool, 16> available;
        std::int32_t nCurrent;
        std::optional<std::int32_t> expected;
    } cases[] = {
        {Variants({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}), 2, 10},
        {Variants({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}), 10, 2},
        {Variants({2, 8, 15}), 2, 8},  // distance 2 against 5
        {Variants({3, 9, 13}), 3, 9},  // both at distance 2: the lower index
        {Variants({0, 7}), 7, std::nullopt}, // no mirrored variant: no flip
        {Variants({1, 8}), 8, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nCurrent);
        EXPECT_EQ(FlippedOrientation(c.available, c.nCurrent), c.expected);
    }
}

TEST_F(FlipUGOTest, TheSymbolUnderEditTakesItsMirroredVariantAndStaysSelected)
{
    m_pRelay->SetOrientation(m_pDoc, 2);
    Select(m_pRelay->GetReference());
    CVXApp::Instance().SetFlipTarget(std::int32_t(m_pRelay->GetID()), 0);

    CVXApp::Instance().FlipUGO();

    EXPECT_EQ(m_pRelay->GetOrientation(), 10);
    ASSERT_NE(m_pDoc->Object(m_pRelay->GetReference()), nullptr) << "redrawn into the host";
    const std::vector<std::uint32_t> selected = SelectedReferences();
    EXPECT_NE(std::find(selected.begin(), selected.end(), m_pRelay->GetReference()),
              selected.end());
    EXPECT_EQ(CVXApp::Instance().m_nFlipTargetId, 0);
    EXPECT_EQ(g_pFlipEvent->Wait(0), VXWin::EWaitResult::Timeout) << "the flip event is reset";

    // Flipped again, it comes back.
    CVXApp::Instance().SetFlipTarget(std::int32_t(m_pRelay->GetID()), 0);
    CVXApp::Instance().FlipUGO();
    EXPECT_EQ(m_pRelay->GetOrientation(), 2);
}

TEST_F(FlipUGOTest, WithoutAFlipTargetOrWithMoreSelectedNoSymbolFlipsButContactsTurn)
{
    Select(m_pRelay->GetReference());
    CVXApp::Instance().FlipUGO();
    EXPECT_EQ(m_pRelay->GetOrientation(), 0) << "no flip target";

    CUGOClamp* pContact = Contact(CDPoint(100, 50));
    ASSERT_NE(pContact, nullptr);
    const double dDirection = pContact->GetDirection();
    Select(pContact->GetReference());
    CVXApp::Instance().SetFlipTarget(std::int32_t(m_pRelay->GetID()), 0);
    CVXApp::Instance().FlipUGO();

    EXPECT_EQ(m_pRelay->GetOrientation(), 0) << "two objects selected";
    EXPECT_DOUBLE_EQ(pContact->GetDirection(), dDirection + 180.0);
    EXPECT_NE(m_pDoc->Object(pContact->GetReference()), nullptr);
}

TEST_F(FlipUGOTest, CtrlShiftFFlipsAndAPlainFDoesNothing)
{
    constexpr std::uint32_t kVkShift = 0x10;
    constexpr std::uint32_t kVkControl = 0x11;
    QObject mainWindow;
    const VXWin::HWnd hMain = VXWin::CreateWindowHandle(
        &mainWindow, [](const VXWin::SMessage&, const VXWin::FnPrevious&) { return std::int64_t(0); });
    Host().SetMainWindow(hMain);
    const auto press = [&](bool bControl, bool bShift) {
        VXWin::PostMessage(hMain, bControl ? VXWin::kWmKeyDown : VXWin::kWmKeyUp, kVkControl, 0);
        VXWin::PostMessage(hMain, bShift ? VXWin::kWmKeyDown : VXWin::kWmKeyUp, kVkShift, 0);
        QCoreApplication::sendPostedEvents();
        g_bShortcutSuppressed = g_bShortcutRunning = false;
        HandleProjectManagerShortcut(0, VXWin::kWmKeyDown, 'F');
        HandleProjectManagerShortcut(0, VXWin::kWmKeyUp, 'F');
    };
    Select(m_pRelay->GetReference());
    for (const auto& [bControl, bShift] : {std::pair{false, false}, std::pair{false, true}}) {
        CVXApp::Instance().SetFlipTarget(std::int32_t(m_pRelay->GetID()), 0);
        press(bControl, bShift);
        EXPECT_EQ(m_pRelay->GetOrientation(), 0) << bControl << bShift;
    }
    press(true, true);
    EXPECT_EQ(m_pRelay->GetOrientation(), 8);

    press(false, false);
    Host().SetMainWindow(0);
    VXWin::DestroyWindowHandle(hMain);
}
