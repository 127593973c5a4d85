// What a placement sheet does with its views when its drawing opens, when the model is restored
// and when its document's settings change, on the real host.

#include "main/project/sheete7.h"
#include "main/symbols/tests/ugoe7fixture.h"

namespace {

class PlacementViews : public UGOE7Fixture
{
protected:
    void SetUp() override
    {
        UGOE7Fixture::SetUp();
        m_pOtherSheet = dynamic_cast<CGraphSheet*>(m_pDocument->AddSheet(QStringLiteral("Лист 2")));
        ASSERT_TRUE(m_pOtherSheet);
    }

    CSheetE7& Sheet() { return static_cast<CSheetE7&>(*m_pSheet); }

    // A drawn image of the apparatus, on this sheet or another one.
    CUGOE7& Drawn(CGraphSheet* pSheet, bool bPending, bool bListed)
    {
        CUGOE7& image = *Images().CreateImage(m_pApparatus, nullptr, pSheet, m_pViews,
                                              CDPoint(40.0 * double(++m_nPlaced), 0), 1, 0, 0);
        image.Draw(m_pDoc, true);
        image.SetRedrawPending(bPending);
        if (bListed)
            Images().AddPendingRedraw(image.GetID());
        return image;
    }
    // Whether the image's drawing shows the apparatus renamed.
    bool ShowsRenamed(const CUGOE7& image)
    {
        for (const QString& sText : Texts(m_pDoc->Object(image.GetReference())))
            if (sText.contains(QStringLiteral("K9")))
                return true;
        return false;
    }
    void Rename()
    {
        CBCO bco;
        bco.SetCodes(QStringLiteral("K9"), QString());
        m_pApparatus->SetBCO(bco);
    }
    bool IsListed(const CUGOE7& image)
    {
        const auto& pending = Images().GetPendingRedraws();
        return std::find(pending.begin(), pending.end(), image.GetID()) != pending.end();
    }

    CGraphSheet* m_pOtherSheet = nullptr;
    int m_nPlaced = 0;
};

TEST_F(PlacementViews, RestoringRedrawsTheSheetsViewsAndLeavesAnotherSheetsWaiting)
{
    CUGOE7& waiting = Drawn(m_pSheet, true, true);
    CUGOE7& flagClear = Drawn(m_pSheet, false, true);
    CUGOE7& notListed = Drawn(m_pSheet, true, false);
    CUGOE7& otherSheet = Drawn(m_pOtherSheet, true, true);
    ASSERT_FALSE(ShowsRenamed(waiting));
    Rename();

    // The listed waiting view leaves the list; the project's symbol redraw that closes the
    // restore then redraws every view of the active sheet.
    Sheet().RestoreModel(m_pDoc);
    for (const CUGOE7* pImage : {&waiting, &flagClear, &notListed})
        EXPECT_TRUE(ShowsRenamed(*pImage)) << pImage->GetID();
    EXPECT_FALSE(waiting.IsRedrawPending());
    EXPECT_FALSE(IsListed(waiting));
    EXPECT_FALSE(ShowsRenamed(otherSheet));
    EXPECT_TRUE(otherSheet.IsRedrawPending());
    EXPECT_TRUE(IsListed(otherSheet)) << "it waits for its own sheet";
}

TEST_F(PlacementViews, OpeningRemovesTheRegisteredViewsWithTheirDrawings)
{
    // Images are held by value: erasing one moves the others, so they are kept by identifier.
    const std::uint32_t nGone = Drawn(m_pSheet, false, false).GetID();
    const std::uint32_t nGoneDrawing = Images().Find(nGone)->GetReference();
    const std::uint32_t nKept = Drawn(m_pSheet, false, false).GetID();
    const std::uint32_t nKeptDrawing = Images().Find(nKept)->GetReference();
    m_pSheet->RegisterObject(std::int32_t(nGone), CUGOE7::kKindIndex, 0);
    // A view deleted while the sheet was closed is only registered.
    const std::uint32_t nDeleted = Drawn(m_pSheet, false, false).GetID();
    const std::uint32_t nDeletedDrawing = Images().Find(nDeleted)->GetReference();
    CProjectContainer::Instance().SetActiveSheet(nullptr);
    ASSERT_TRUE(Images().DeleteUGO(nDeleted, true));
    CProjectContainer::Instance().SetActiveSheet(m_pSheet);

    Sheet().OnDocumentOpened(m_pDoc);
    EXPECT_EQ(Images().Find(nGone), nullptr);
    EXPECT_FALSE(m_pDoc->Object(nGoneDrawing) && m_pDoc->Object(nGoneDrawing)->Exists());
    EXPECT_FALSE(m_pDoc->Object(nDeletedDrawing) && m_pDoc->Object(nDeletedDrawing)->Exists());
    EXPECT_TRUE(m_pSheet->GetRegistered().empty());
    EXPECT_TRUE(m_pSheet->GetPendingDeletes().empty());
    ASSERT_NE(Images().Find(nKept), nullptr);
    ASSERT_NE(m_pDoc->Object(nKeptDrawing), nullptr);
    EXPECT_TRUE(m_pDoc->Object(nKeptDrawing)->Exists());
}

TEST_F(PlacementViews, ChangedSettingsRedrawTheWaitingViewsAndRefreshTheSheetsViews)
{
    CUGOE7& waiting = Drawn(m_pSheet, true, true);
    CUGOE7& shown = Drawn(m_pSheet, false, false);
    CUGOE7& otherSheet = Drawn(m_pOtherSheet, false, false);
    Rename();
    Sheet().OnDocumentSettingsChanged(m_pDoc);
    EXPECT_TRUE(ShowsRenamed(waiting));
    EXPECT_FALSE(waiting.IsRedrawPending());
    EXPECT_TRUE(ShowsRenamed(shown));
    EXPECT_FALSE(ShowsRenamed(otherSheet));
}

} // namespace
