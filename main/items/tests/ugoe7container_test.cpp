// The project's images on placement sheets: deletion rules, lookups, the section in the model
// stream, and the refresh of their view descriptions from a real component database.

#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/items/tests/catalogue.h"
#include "main/project/tests/projectfileroundtrip.h"
#include "main/symbols/tests/ugoe7fixture.h"
#include "platform/core/vxerror.h"

namespace {

using UGOE7Container = UGOE7Fixture;

TEST_F(UGOE7Container, DeletingTheLastUserFreesTheDescription)
{
    CUGOE7& first = Place(CDPoint(0, 0));
    CUGOE7& second = Place(CDPoint(50, 0));
    CUGOE7& side = Place(CDPoint(100, 0), 2);
    const std::uint32_t nFirst = first.GetID();
    const std::uint32_t nSecond = second.GetID();
    const std::uint32_t nSide = side.GetID();
    EXPECT_NE(nFirst, nSecond);

    EXPECT_FALSE(Images().DeleteUGO(999, false));
    ASSERT_TRUE(Images().DeleteUGO(nFirst, false));
    EXPECT_TRUE(m_project.GetAE7DContainer().Find(kViews)) << "another image shares view 1";
    ASSERT_TRUE(Images().DeleteUGO(nSecond, false));
    EXPECT_TRUE(m_project.GetAE7DContainer().Find(kViews)) << "the side view still shows it";
    EXPECT_TRUE(m_project.GetAppContainer().Find(7)) << "the apparatus is still shown";
    ASSERT_TRUE(Images().DeleteUGO(nSide, false));
    EXPECT_FALSE(m_project.GetAE7DContainer().Find(kViews));
    EXPECT_EQ(Images().GetCount(), 0u);
    EXPECT_FALSE(m_project.GetAppContainer().Find(7)) << "an orphan apparatus goes with its view";
}

TEST_F(UGOE7Container, ADescriptionAnImageShowsIsNotRemovedAsUnused)
{
    const std::uint32_t nSide = Place(CDPoint(0, 0), 2).GetID();
    EXPECT_FALSE(m_project.GetAE7DContainer().RemoveIfUnused(kViews)) << "an image uses it";
    EXPECT_EQ(m_project.GetAE7DContainer().Find(kViews), m_pViews);
    // Removed from the model only, the last image still takes the description with it.
    ASSERT_TRUE(Images().DeleteUGO(nSide, false));
    EXPECT_EQ(m_project.GetAE7DContainer().Find(kViews), nullptr);
}

TEST_F(UGOE7Container, GeneratedViewsGoWithTheirLastImageUnlessProtected)
{
    for (const bool bProtected : {false, true}) {
        SCOPED_TRACE(bProtected);
        CObjectParserE7* pSide = m_pViews->GetView(2);
        ASSERT_TRUE(pSide);
        pSide->m_nFlags = std::int32_t(CObjectParserE7::kGeneratedBit |
                                       (bProtected ? CObjectParserE7::kProtectedBit : 0u));
        // The main view's image keeps the description alive.
        Place(CDPoint(0, 0));
        CUGOE7& side = Place(CDPoint(50, 0), 2);
        ASSERT_TRUE(Images().DeleteUGO(side.GetID(), false));
        EXPECT_EQ(m_pViews->GetView(2) != nullptr, bProtected);
        if (!m_pViews->GetView(2))
            m_pViews->AddView(View(2, 5, 10, {}), 2);
        while (!Images().IsEmpty())
            Images().Erase(Images().begin());
    }
}

TEST_F(UGOE7Container, LookupsByOwnerViewAndSurface)
{
    CUGOE7& shown = Place(CDPoint(0, 0));
    CUGOE7& copy = Place(CDPoint(10, 0));
    copy.SetDuplicate(true);
    CUGOE7* pStrip =
        Images().CreateImage(nullptr, m_pStrip, m_pSheet, m_pViews, CDPoint(20, 0), 1, 0, 0);
    pStrip->SetDuplicate(true);

    std::vector<CUGOE7*> found{pStrip};
    EXPECT_EQ(Images().GetUGOsOfApparatus(7, found), 2u) << "appends";
    EXPECT_EQ(found, (std::vector<CUGOE7*>{pStrip, &shown, &copy}));
    found.clear();
    EXPECT_EQ(Images().GetUGOsOfTerminal(1, found), 1u);
    // An apparatus image that also names the strip is no strip image.
    shown.SetTerminal(m_pStrip);
    found.clear();
    EXPECT_EQ(Images().GetUGOsOfTerminal(1, found), 1u);
    shown.SetTerminal(nullptr);

    EXPECT_EQ(Images().GetUGOsOfApparatusView(m_pApparatus, 1).size(), 2u);
    EXPECT_TRUE(Images().GetUGOsOfApparatusView(nullptr, 1).empty());
    EXPECT_EQ(Images().GetCopyUGOsOfApparatusView(m_pApparatus, 1), (std::vector<CUGOE7*>{&copy}));
    EXPECT_EQ(Images().GetCopyUGOsOfTerminalView(m_pStrip, 1), (std::vector<CUGOE7*>{pStrip}));
    EXPECT_EQ(Images().GetUGOsByViewDescription(kViews, 0).size(), 3u);
    EXPECT_TRUE(Images().GetUGOsByViewDescription(kViews, 2).empty());
    EXPECT_EQ(Images().GetUGOsOnSheet(m_pSheet).size(), 3u);

    pStrip->SetSurfaceViewID(21);
    copy.SetSurfaceViewID(21);
    Images().DetachFromSurfaceView(21);
    EXPECT_EQ(pStrip->GetSurfaceViewID(), 0);
    EXPECT_EQ(copy.GetSurfaceViewID(), 0);
}

TEST_F(UGOE7Container, StripImagesAskForTheirOwnStripsSurface)
{
    CEBox* pBox = m_project.GetEComponents().AddBox(QStringLiteral("Шкаф"), {}, {}, {}, {});
    ASSERT_TRUE(pBox);
    CESurface* pHere = pBox->AddSurface(QStringLiteral("Панель"), {}, {}, {}, {});
    CESurface* pThere = pBox->AddSurface(QStringLiteral("Дверь"), {}, {}, {}, {});
    ASSERT_TRUE(pHere && pThere);
    auto* pOther = m_project.GetTerminalContainer().Add(std::make_unique<CTerminal>(
        &m_project.GetTerminalContainer(), 2, pHere, false, QStringLiteral("X2")));
    ASSERT_TRUE(pOther);
    m_pStrip->SetSurface(pThere);
    Images().CreateImage(nullptr, m_pStrip, m_pSheet, m_pViews, CDPoint(), 1, 0, 0);
    EXPECT_FALSE(Images().HasUGOsOnSurface(*pHere))
        << "another strip on the surface does not count";
    EXPECT_TRUE(Images().HasUGOsOnSurface(*pThere));
}

TEST_F(UGOE7Container, SectionKeepsGoodRecordsAndNamesDroppedOnes)
{
    CUGOE7& kept = Place(CDPoint(0, 0));
    kept.TextPositionsRef() = {CDPointID(CDPoint(4, 5), 1)};
    kept.SetRedrawPending(true);
    CUGOE7& lost = Place(CDPoint(40, 0));
    CUGOE7* pStrip =
        Images().CreateImage(nullptr, m_pStrip, m_pSheet, m_pViews, CDPoint(80, 0), 2, 1, 0);
    omemstream out;
    Images().Save(out);
    const QByteArray bytes = out.bytes();
    const std::uint32_t nKept = kept.GetID();
    const std::uint32_t nLost = lost.GetID();
    const std::uint32_t nStrip = pStrip->GetID();

    // The second record's apparatus is gone when the section is read into a fresh container.
    CApparatus& other = AddTestApparatus(m_project, 8, QStringLiteral("K8"));
    lost.SetApparatus(&other);
    omemstream withLost;
    Images().Save(withLost);
    m_project.GetAppContainer().Erase(m_project.GetAppContainer().FindPos(8));
    CUGOE7Container fresh;
    fresh.SetOwner(&m_project);
    imemstream in(withLost.bytes());
    CProjectLoadStruct ls(in, kCurrentVersion, &m_project);
    ASSERT_TRUE(fresh.Load(ls));
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(fresh.GetCount(), 2u);
    ASSERT_TRUE(fresh.Find(nKept));
    EXPECT_FALSE(fresh.Find(nLost));
    ASSERT_TRUE(fresh.Find(nStrip));
    EXPECT_EQ(fresh.Find(nStrip)->GetTerminal(), m_pStrip);
    EXPECT_EQ(fresh.Find(nKept)->GetItemContainer(), &fresh);
    EXPECT_EQ(fresh.GetPendingRedraws(), std::vector<std::uint32_t>{nKept});
    ASSERT_EQ(ls.m_messages.size(), 1);
    EXPECT_TRUE(ls.m_messages[0].contains(QString::number(nLost)));

    // A cut section refuses the load and keeps nothing.
    CUGOE7Container cut;
    cut.SetOwner(&m_project);
    imemstream shortIn(bytes.left(bytes.size() - 5));
    CProjectLoadStruct shortLs(shortIn, kCurrentVersion, &m_project);
    EXPECT_THROW(cut.Load(shortLs), CVXError);
    EXPECT_EQ(cut.GetCount(), 0u);
    EXPECT_TRUE(cut.GetPendingRedraws().empty());
}

TEST_F(UGOE7Container, ImagesSurviveSavingAndReopening)
{
    CUGOE7& image = Place(CDPoint(20, 30), 2);
    image.SetSurfaceViewID(4);
    image.SetOrientation(2);
    CApparatus& large = AddTestApparatus(m_project, 6000, QStringLiteral("K6"));
    Place(CDPoint(60, 30), 1, &large);
    Images().CreateImage(nullptr, m_pStrip, m_pSheet, m_pViews, CDPoint(100, 30), 1, 1, 0);
    const std::uint32_t nID = image.GetID();
    const CProjectFileFolders dir;
    CProject reopened;
    ASSERT_NO_FATAL_FAILURE(WriteAndReopen(m_project, dir.filePath("Щит.vxp"), reopened, [&] {
        m_pDoc->SaveAs(m_project.GetProjectFile().GetSheetFilePath(*m_pSheet));
    }));
    reopened.GetProjectFile().Clear();
    EXPECT_TRUE(reopened.GetLoadMessages().isEmpty())
        << reopened.GetLoadMessages().join('\n').toStdString();
    CUGOE7Container& images = reopened.GetUGOE7Container();
    ASSERT_EQ(images.GetCount(), 3u);
    EXPECT_EQ(images.GetOwner(), &reopened);
    const CUGOE7* pLoaded = images.Find(nID);
    ASSERT_TRUE(pLoaded);
    EXPECT_EQ(XY(pLoaded->GetBasePoint()), XY(CDPoint(20, 30)));
    EXPECT_EQ(pLoaded->GetViewNumber(), 2u);
    EXPECT_EQ(pLoaded->GetOrientation(), 2);
    EXPECT_EQ(pLoaded->GetSurfaceViewID(), 4);
    ASSERT_TRUE(pLoaded->GetDescription());
    EXPECT_EQ(pLoaded->GetDescription(), reopened.GetAE7DContainer().Find(kViews));
    ASSERT_TRUE(pLoaded->GetApparatus());
    EXPECT_EQ(pLoaded->GetApparatus()->GetID(), 7u);
    ASSERT_TRUE(pLoaded->GetSheet());
    std::vector<CUGOE7*> found;
    EXPECT_EQ(images.GetUGOsOfApparatus(6000, found), 1u) << "an apparatus above 5000 stays one";
    found.clear();
    EXPECT_EQ(images.GetUGOsOfTerminal(1, found), 1u);
}

class UGOE7Update : public CatalogueTest
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        m_nFolder = CUGODBSave::Instance().CreateFolder(0, QStringLiteral("Виды"));
        ASSERT_GT(m_nFolder, 0);
        m_images.SetOwner(&m_project);
    }

    // A description of the views, saved in the database under the name; its GUID.
    QUuid Store(const QString& sName, const std::vector<std::uint32_t>& views, QUuid guid = {})
    {
        CAppE7Description description;
        description.SetName(sName);
        description.SetGUID(guid);
        for (std::uint32_t n : views)
            description.AddView(UGOE7Fixture::MakeView(n, 10.0 * n, 10, {}), n);
        EXPECT_EQ(CUGODBSave::Instance().SaveAppE7(m_nFolder, description, {}, 2, nullptr), 1);
        return description.GetGUID();
    }

    CUGOE7* Show(const QUuid& guid, std::uint32_t nView)
    {
        return m_project.GetUGOE7Container().CreateImage(
            &AddTestApparatus(m_project, ++m_nApparatus, QStringLiteral("K")), nullptr, nullptr,
            m_project.GetAE7DContainer().Find(guid), CDPoint(), nView, 0, 0);
    }

    CProject m_project;
    CUGOE7Container m_images;
    int m_nFolder = 0;
    std::uint32_t m_nApparatus = 0;
};

TEST_F(UGOE7Update, RefusesDescriptionsThatWouldLoseShownViews)
{
    const QUuid refused = Store(QStringLiteral("Реле"), {1, 2});
    const QUuid replaced = Store(QStringLiteral("Контактор"), {1, 2});
    const QUuid same = Store(QStringLiteral("Пускатель"), {1});
    CAE7DContainer& held = m_project.GetAE7DContainer();
    for (const QUuid& guid : {refused, replaced, same})
        ASSERT_EQ(held.LoadFromDB(guid), 0);
    CUGOE7* pShown = Show(refused, 1);
    CUGOE7* pOther = Show(replaced, 1);
    Show(same, 1);
    ASSERT_TRUE(pShown && pOther);

    // The database loses the main view of the first and the unshown side view of the second.
    Store(QStringLiteral("Реле"), {2}, refused);
    Store(QStringLiteral("Контактор"), {1}, replaced);
    CUGOE7Container& images = m_project.GetUGOE7Container();
    images.UpdateViewDescriptions();
    EXPECT_EQ(m_project.RefusedE7Descriptions(), std::vector<QUuid>{refused});
    EXPECT_EQ(m_project.UpdatedE7Descriptions(), std::vector<QUuid>{replaced});
    EXPECT_TRUE(held.Find(refused)->GetView(1)) << "a refused description stays";
    EXPECT_FALSE(held.Find(replaced)->GetView(2));

    images.ApplyViewDescriptionUpdates(nullptr, nullptr);
    EXPECT_TRUE(m_project.UpdatedE7Descriptions().empty());
    EXPECT_TRUE(m_project.RefusedE7Descriptions().empty());
    EXPECT_TRUE(pOther->IsRedrawPending());
    EXPECT_FALSE(pShown->IsRedrawPending());
    EXPECT_EQ(images.GetPendingRedraws(), std::vector<std::uint32_t>{pOther->GetID()});
}

} // namespace
