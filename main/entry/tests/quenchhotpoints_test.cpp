// The message a line command posts when it ends reaches the subclassed main window, which puts
// out the points of the symbol the command's cursor rested on and redraws the document.

#include "main/entry/librarymessages.h"
#include "main/entry/subclassdraxonwindow.h"
#include "main/entry/tests/subclassfixture.h"
#include "main/lines/pointchanges.h"
#include "main/project/documentbase.h"
#include "main/project/project.h"
#include "main/project/sheete3.h"
#include "main/symbols/tests/symbolfixture.h"
#include "main/symbols/ue3dcontainer.h"
#include "platform/draxon/application.h"
#include "platform/win/windowmessages.h"

#include <QCoreApplication>

#include <optional>

namespace {

class QuenchHotPoints : public CSubclassedSheetTest
{
protected:
    void SetUp() override
    {
        CSubclassedSheetTest::SetUp();
        if (HasFatalFailure())
            return;

        CUGOE3Description description;
        BuildRelayDescription(description);
        m_pProject->GetUE3DContainer().Add(description);
        CUGOE3Container& symbols = m_pProject->GetUGOE3Container();
        m_pRelay =
            symbols.Add(CUGOE3(m_pProject->GetNewID(5), m_pSheet, CDPoint(50, 50), &symbols));
        m_pRelay->SetDescription(m_pProject->GetUE3DContainer().Find(kSymbolGuid));
        ASSERT_NE(m_pRelay->Draw(m_pDoc, true), 0u);
        Draxon::CApplication::Instance().SetRedrawObserver(
            [this](const Draxon::CDocument&, const std::optional<QRectF>& area) {
                // Erased markers redraw their own box; only the whole document counts here.
                m_nRedraws += area ? 0 : 1;
            });
    }
    void TearDown() override
    {
        Draxon::CApplication::Instance().SetRedrawObserver({});
        CSubclassedSheetTest::TearDown();
    }
    // The cursor of a line command rests on the relay: its points are shown.
    void Hover()
    {
        m_pProject->GetUGOContainer().TrackHover(m_pDoc, m_pSheet, CDPoint(55, 50), 1, nullptr);
    }
    void PostQuench()
    {
        VXWin::PostMessage(m_hMain, g_nMsgQuenchHotPoints, 0, 0);
        QCoreApplication::sendPostedEvents();
    }

    CUGOE3* m_pRelay = nullptr;
    int m_nRedraws = 0;
};

} // namespace

TEST_F(QuenchHotPoints, ThePointsShownGoAndTheDocumentIsRedrawnUnlessChangesAreCollected)
{
    const std::size_t nObjects = m_pDoc->ObjectCount();
    for (const bool bCollecting : {false, true}) {
        SCOPED_TRACE(bCollecting);
        Hover();
        ASSERT_EQ(m_pProject->GetUGOContainer().GetShownID(), m_pRelay->GetID());
        ASSERT_GT(m_pDoc->ObjectCount(), nObjects) << "the points are drawn";
        m_nRedraws = 0;
        {
            std::optional<CCollectPointChanges> collect;
            if (bCollecting)
                collect.emplace();
            PostQuench();
        }
        EXPECT_EQ(m_pProject->GetUGOContainer().GetShownID(), 0u);
        EXPECT_EQ(m_pDoc->ObjectCount(), nObjects);
        EXPECT_EQ(m_nRedraws, bCollecting ? 0 : 1);
    }
    // Nothing shown: nothing to put out, no redraw.
    m_nRedraws = 0;
    PostQuench();
    EXPECT_EQ(m_nRedraws, 0);
}

TEST_F(QuenchHotPoints, WithoutAnActiveGraphicSheetNothingHappens)
{
    Hover();
    ASSERT_NE(m_pProject->GetUGOContainer().GetShownID(), 0u);
    CProjectContainer::Instance().SetActiveSheet(nullptr);
    m_nRedraws = 0;
    PostQuench();
    EXPECT_EQ(m_pProject->GetUGOContainer().GetShownID(), m_pRelay->GetID());
    EXPECT_EQ(m_nRedraws, 0);
}
