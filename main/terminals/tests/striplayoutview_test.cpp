// A strip without a type of its own, or one asked to, shows on placement sheets the images of its
// clamps' types side by side: clamp types read from a real component database, images drawn in
// documents of the real host, the warning about clamps without an image and its Cancel.

#include "examples/componentdb/democomponentdb.h"
#include "libs/db/guidutil.h"
#include "main/compdb/ugodbsave.h"
#include "main/items/adcontainer.h"
#include "main/project/tests/projectfileroundtrip.h"
#include "main/symbols/tests/ugoe7fixture.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminallayoutview.h"
#include "platform/win/ui/dialogservice.h"

#include <QTemporaryDir>

#include <algorithm>

namespace {

const QUuid kClampType("{c1a00000-0000-4000-8000-000000000001}");

class StripLayoutView : public UGOE7Fixture
{
protected:
    void SetUp() override
    {
        UGOE7Fixture::SetUp();
        VXWin::CDialogService::Clear();
        // The clamp type: its main view a 6 x 40 clamp with its number below, no other view.
        CAppE7Description views;
        views.SetGUID(QUuid::createUuid());
        views.AddView(View(1, 6, 40, {QStringLiteral("Номер")}), 1);
        m_project.GetAE7DContainer().Add(views);
        CAppDescription type;
        type.SetGUID(QUuid::createUuid());
        type.AddImage(4).m_symbol = views.GetGUID();
        m_project.GetADContainer().AddWithReferences(type);
        m_pClampType = m_project.GetADContainer().Find(type.GetGUID());
    }
    void TearDown() override
    {
        VXWin::CDialogService::Clear();
        if (m_bCatalogue)
            CUGODBSave::Instance().Database().Close();
        UGOE7Fixture::TearDown();
    }

    // A component database in a file whose clamp type of 6 x 10 x 40 mm draws its main view as a
    // 6 x 40 outline; the other views are the outlines of its dimensions. The project's copy.
    CAppDescription* CatalogueClampType()
    {
        QString sError;
        const QString sPath = m_dir.filePath("components.db");
        EXPECT_TRUE(DemoComponents::CreateFileDatabase(sPath, sError)) << sError.toStdString();
        CUGODBSave& holder = CUGODBSave::Instance();
        VX_DB::CDatabaseMng& db = holder.Database();
        db.Close();
        db.SetConnectionParam(VX_DB::CDatabaseMng::GetAccessConnectionString(sPath, {}, {}),
                              VX_DB::DB_ACCESS);
        EXPECT_TRUE(db.Open());
        m_bCatalogue = true;
        holder.m_Settings.SetDBMSType(2);
        const int nFolder = holder.CreateFolder(0, QStringLiteral("Клеммы"));
        EXPECT_GT(nFolder, 0);
        CAppE7Description views;
        views.SetName(QStringLiteral("ЗНИ"));
        views.AddView(View(1, 6, 40, {QStringLiteral("Номер")}), 1);
        EXPECT_EQ(holder.SaveAppE7(nFolder, views, {}, 2, nullptr), 1);
        const QString sType = VX_DB::CGuidUtil::GuidToStr(kClampType);
        const auto exec = [&](const char* pszSql, const QVariantList& params) {
            EXPECT_TRUE(db.ExecuteSQL(QString::fromLatin1(pszSql), params)) << pszSql;
        };
        exec("PRAGMA foreign_keys = OFF", {});
        exec("INSERT INTO Supplier (ID, NAME) VALUES (1, 'Завод')", {});
        exec("INSERT INTO Records (ID, TABLE_ID, NUMBER_, GROUP_, NAME, GOST, SUPPLIER_ID, KIND, "
             "MASS, AVAILABLE, PURCHASABLE, LENGTH_, WIDTH, DIAMETER, HIGHT, RISE_MIN, RISE_MAX, "
             "COLOR_IND) VALUES (?, 1, 1, 'Клеммы', 'ЗНИ 4', 'ГОСТ 1', 1, 5, 0.01, 1, 1, 10, 6, "
             "0, 40, 0, 0, -1)",
             {sType});
        exec("INSERT INTO APPARATUS (ID, RECORD_ID) VALUES ('ZNI', ?)", {sType});
        exec("INSERT INTO PARTS (ID, APPARATUS_ID, NAME, TYPE_) VALUES (?, 'ZNI', '', 0)",
             {VX_DB::CGuidUtil::GuidToStr(QUuid::createUuid())});
        exec("INSERT INTO IMAGES (ID, APPARATUS_ID, UGO_REFERENCE, TYPE_) VALUES (?, 'ZNI', ?, 4)",
             {VX_DB::CGuidUtil::GuidToStr(QUuid::createUuid()),
              VX_DB::CGuidUtil::GuidToStr(views.GetGUID())});
        EXPECT_EQ(m_project.GetADContainer().AddFromDB(kClampType), 0);
        return m_project.GetADContainer().Find(kClampType);
    }

    CClamp* AddTypedClamp(std::int32_t nNumber, CAppDescription* pType, std::int32_t nTier = 1,
                          CTerminal* pStrip = nullptr)
    {
        CClampContainer& clamps = m_project.GetClampContainer();
        CClamp* pClamp =
            clamps.Append(CClamp(&clamps, m_project.GetNewID(CClampContainer::kIDKind)));
        pClamp->SetNumber(nNumber);
        pClamp->SetName(QString::number(nNumber));
        pClamp->SetKind(1);
        pClamp->SetTier(nTier);
        pClamp->SetTerminal(pStrip ? pStrip : m_pStrip);
        pClamp->SetDescription(pType);
        return pClamp;
    }
    CClamp* AddTypedClamp(std::int32_t nNumber, std::int32_t nTier = 1)
    {
        return AddTypedClamp(nNumber, m_pClampType, nTier);
    }
    // The strip's main-view image of the description at the point, drawn on the sheet.
    CUGOE7* DrawStripImage(CAppE7Description* pDescription, const CDPoint& at)
    {
        CUGOE7* pImage =
            Images().CreateImage(nullptr, m_pStrip, m_pSheet, pDescription, at, 1, 0, 0);
        EXPECT_TRUE(pImage && pImage->Draw(m_pDoc, true) != 0);
        return pImage;
    }
    static void Answer(const char* pszButton)
    {
        VXWin::CDialogService::QueueAnswer(
            {QStringLiteral("Внимание!"), {}, {QString::fromLatin1(pszButton)}});
    }
    // The left and right ends of the outlines drawn for the image.
    std::pair<double, double> DrawnSpan(std::uint32_t nReference)
    {
        double dLeft = 1e9;
        double dRight = -1e9;
        for (Draxon::IDrawingObject* p : Drawn(m_pDoc->Object(nReference)))
            if (p->Type() == Draxon::EObjType::Polyline)
                for (const QPointF& point : p->Data().points) {
                    dLeft = std::min(dLeft, point.x());
                    dRight = std::max(dRight, point.x());
                }
        return {dLeft, dRight};
    }

    CAppDescription* m_pClampType = nullptr;
    QTemporaryDir m_dir;
    bool m_bCatalogue = false;
};

TEST_F(StripLayoutView, ClampImagesComposeTheStripsViews)
{
    for (const int n : {3, 1, 2})
        AddTypedClamp(n);
    const CTerminalLayoutView built = BuildLayoutView(*m_pStrip, 0);
    ASSERT_TRUE(built.bSuccess);
    ASSERT_TRUE(built.pDescription);
    EXPECT_TRUE(VXWin::CDialogService::Shown().empty()) << "every clamp has a main view";
    const CObjectParserE7* pMain = built.pDescription->GetView(1);
    ASSERT_TRUE(pMain);
    EXPECT_EQ(pMain->GetGraphicsBox(), QRectF(0, -20, 18, 40));
    ASSERT_EQ(pMain->TextFields().size(), 3u);
    // The number fields in the row's order, each under its own clamp.
    for (std::uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pMain->TextFields()[i].nNumber, i + 1);
        EXPECT_DOUBLE_EQ(pMain->TextFields()[i].placements[0].position.x, 6.0 * i);
    }
    for (std::uint32_t nView = 2; nView <= 6; ++nView)
        EXPECT_FALSE(built.pDescription->GetView(nView)) << "no clamp has view " << nView;
    EXPECT_TRUE(HasLayoutImage(*m_pStrip));
    // The description made for the view does not take the clamps' types away.
    EXPECT_EQ(m_pStrip->GetTypedClamps().size(), 3u);
}

// Clamp types read from the catalogue bring a drawn main view and outlines of their dimensions
// for the others: every view of the strip is composed, drawn on the sheet and kept in the file.
TEST_F(StripLayoutView, CatalogueClampTypesComposeEveryViewDrawnAndSaved)
{
    CAppDescription* pType = CatalogueClampType();
    ASSERT_TRUE(pType);
    const CAppE7Description* pTypeViews =
        m_project.GetAE7DContainer().Find(pType->GetLayoutImages().back().m_symbol);
    ASSERT_TRUE(pTypeViews);
    ASSERT_TRUE(pTypeViews->GetView(4) && pTypeViews->GetView(4)->IsGenerated());
    const double dTopWidth = pTypeViews->GetView(4)->GetGraphicsBox().width();
    for (const int n : {1, 2, 3})
        AddTypedClamp(n, pType);
    const std::int32_t nUses = pType->GetUseCount();

    const CTerminalLayoutView built = BuildLayoutView(*m_pStrip, 0);
    ASSERT_TRUE(built.bSuccess);
    ASSERT_TRUE(built.pDescription);
    EXPECT_FALSE(built.key.isNull());
    EXPECT_TRUE(VXWin::CDialogService::Shown().empty());
    EXPECT_TRUE(m_pStrip->IsViewOfClamps());
    ASSERT_TRUE(m_pStrip->GetDescription());
    EXPECT_EQ(m_pStrip->GetDescription()->m_nKind, -1);
    EXPECT_EQ(pType->GetUseCount(), nUses) << "the clamps keep their type";
    for (std::uint32_t nView = 1; nView <= 6; ++nView)
        ASSERT_TRUE(built.pDescription->GetView(nView)) << nView;
    EXPECT_DOUBLE_EQ(built.pDescription->GetView(1)->GetGraphicsBox().width(), 18.0);
    EXPECT_DOUBLE_EQ(built.pDescription->GetView(4)->GetGraphicsBox().width(), 3 * dTopWidth);
    EXPECT_FALSE(built.pDescription->GetView(4)->IsGenerated())
        << "a composed view is no outline the description may drop";
    EXPECT_TRUE(HasMainViewImage(*m_pStrip));

    CUGOE7* pImage = DrawStripImage(built.pDescription, CDPoint(50, 50));
    ASSERT_TRUE(pImage);
    const std::uint32_t nRef = pImage->GetReference();
    EXPECT_EQ(CountOfType(m_pDoc->Object(nRef), Draxon::EObjType::Polyline), 3u);
    const auto [dLeft, dRight] = DrawnSpan(nRef);
    EXPECT_NEAR(dRight - dLeft, 18.0, 1e-9) << "three clamps side by side";

    const CProjectFileFolders dir;
    CProject reopened;
    ASSERT_NO_FATAL_FAILURE(WriteAndReopen(m_project, dir.filePath("Щит.vxp"), reopened, [&] {
        m_pDoc->SaveAs(m_project.GetProjectFile().GetSheetFilePath(*m_pSheet));
    }));
    reopened.GetProjectFile().Clear();
    EXPECT_TRUE(reopened.GetLoadMessages().isEmpty())
        << reopened.GetLoadMessages().join('\n').toStdString();
    const CTerminal* pStrip = reopened.GetTerminalContainer().GetTerminalByID(m_pStrip->GetID());
    ASSERT_TRUE(pStrip);
    EXPECT_TRUE(pStrip->IsViewOfClamps());
    ASSERT_TRUE(pStrip->GetDescription());
    EXPECT_EQ(pStrip->GetDescription()->GetGUID(), m_pStrip->GetDescription()->GetGUID());
    EXPECT_EQ(pStrip->GetTypedClamps().size(), 3u) << "the reopened clamps keep their type";
    const CAppE7Description* pViews =
        reopened.GetAE7DContainer().Find(built.pDescription->GetGUID());
    ASSERT_TRUE(pViews);
    ASSERT_TRUE(pViews->GetView(1));
    EXPECT_DOUBLE_EQ(pViews->GetView(1)->GetGraphicsBox().width(), 18.0);
    const CUGOE7* pLoaded = reopened.GetUGOE7Container().Find(pImage->GetID());
    ASSERT_TRUE(pLoaded);
    EXPECT_EQ(pLoaded->GetDescription(), pViews);
}

// Cancel in the warning makes nothing: no description, no image, nothing drawn.
TEST_F(StripLayoutView, CancelledWarningMakesNothing)
{
    CAppDescription* pType = CatalogueClampType();
    ASSERT_TRUE(pType);
    AddTypedClamp(1, pType);
    AddTypedClamp(2, nullptr);
    AddTypedClamp(3, pType);
    const std::size_t nDescriptions = m_project.GetADContainer().GetCount();
    const std::size_t nViews = m_project.GetAE7DContainer().GetCount();
    const std::size_t nDrawn = m_pDoc->ObjectCount();

    Answer("cancel");
    const CTerminalLayoutView view = BuildLayoutView(*m_pStrip, 0);
    EXPECT_FALSE(view.bSuccess);
    EXPECT_TRUE(view.key.isNull());
    EXPECT_EQ(view.pDescription, nullptr);
    EXPECT_EQ(m_pStrip->GetDescription(), nullptr);
    EXPECT_EQ(m_project.GetADContainer().GetCount(), nDescriptions);
    EXPECT_EQ(m_project.GetAE7DContainer().GetCount(), nViews);
    EXPECT_EQ(Images().GetCount(), 0u);
    EXPECT_EQ(m_pDoc->ObjectCount(), nDrawn);
    EXPECT_EQ(pType->GetUseCount(), 2);
    const auto shown = VXWin::CDialogService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].bAnswered);
    EXPECT_FALSE(shown[0].bAccepted);
    EXPECT_TRUE(shown[0].sError.isEmpty()) << shown[0].sError.toStdString();

    // Continued, the view leaves the clamp without an image out.
    Answer("ok");
    const CTerminalLayoutView continued = BuildLayoutView(*m_pStrip, 0);
    ASSERT_TRUE(continued.bSuccess);
    ASSERT_TRUE(continued.pDescription);
    EXPECT_DOUBLE_EQ(continued.pDescription->GetView(1)->GetGraphicsBox().width(), 12.0);
    EXPECT_TRUE(VXWin::CDialogService::Shown().back().bAccepted);
}

// Which clamps the warning lists, and its texts.
TEST_F(StripLayoutView, TheWarningListsTheClampsWithoutTheView)
{
    // A type whose view description has the main view only, one whose view description is
    // missing, and clamps without a type.
    CAppDescription missing;
    missing.SetGUID(QUuid::createUuid());
    missing.AddImage(4).m_symbol = QUuid::createUuid();
    m_project.GetADContainer().Add(missing);
    AddTypedClamp(4, m_pClampType);
    AddTypedClamp(2, nullptr);
    CAppDescription* pMissing = m_project.GetADContainer().Find(missing.GetGUID());
    AddTypedClamp(3, pMissing);
    AddTypedClamp(1, nullptr);

    CClampsWithoutView listed = ListClampsWithoutView(*m_pStrip, 1);
    EXPECT_EQ(listed.sHeader, QStringLiteral("Не задан тип или отсутствует главный вид\n у "
                                             "следующих клемм:"));
    EXPECT_EQ(listed.sList, QStringLiteral("X1:1\r\n\r\nX1:2\r\n\r\n"));
    EXPECT_FALSE(listed.bEveryClamp);
    listed = ListClampsWithoutView(*m_pStrip, 6);
    EXPECT_EQ(listed.sHeader, QStringLiteral("Не задан тип или отсутствует вид сзади\n у "
                                             "следующих клемм:"));
    EXPECT_EQ(listed.sList, QStringLiteral("X1:1\r\n\r\nX1:2\r\n\r\nX1:4\r\n\r\n"))
        << "a type without the view is listed, one without a view description is not";

    // Two clamps of one name are listed once, and still every clamp is listed.
    CTerminal* pBare = m_project.GetTerminalContainer().Add(std::make_unique<CTerminal>(
        &m_project.GetTerminalContainer(), 2, nullptr, false, QStringLiteral("X2")));
    AddTypedClamp(1, nullptr, 1, pBare);
    AddTypedClamp(1, nullptr, 1, pBare);
    listed = ListClampsWithoutView(*pBare, 1);
    EXPECT_EQ(listed.sList, QStringLiteral("X2:1\r\n\r\n"));
    EXPECT_TRUE(listed.bEveryClamp);

    // Nothing to list: no warning.
    for (CClamp* pClamp : m_pStrip->GetClampsSorted(false))
        if (!pClamp->GetDescription())
            pClamp->SetDescription(pMissing);
    EXPECT_TRUE(ListClampsWithoutView(*m_pStrip, 1).sList.isEmpty());
    EXPECT_FALSE(WarnClampsWithoutView(*m_pStrip, 1));
    EXPECT_TRUE(VXWin::CDialogService::Shown().empty());
}

TEST_F(StripLayoutView, RebuildFollowsAnAddedClampAndSkipsUpperTiers)
{
    AddTypedClamp(1);
    AddTypedClamp(2);
    const CTerminalLayoutView built = BuildLayoutView(*m_pStrip, 0);
    ASSERT_TRUE(built.pDescription);
    CUGOE7* pImage = DrawStripImage(built.pDescription, CDPoint(50, 50));
    ASSERT_TRUE(pImage);
    const std::uint32_t nRef = pImage->GetReference();
    const std::size_t nOutlines = CountOfType(m_pDoc->Object(nRef), Draxon::EObjType::Polyline);

    AddTypedClamp(3);
    RebuildLayoutViews(*m_pStrip);
    EXPECT_EQ(pImage->GetView()->GetGraphicsBox().width(), 18.0);
    EXPECT_EQ(CountOfType(m_pDoc->Object(pImage->GetReference()), Draxon::EObjType::Polyline),
              nOutlines + 1)
        << "the image on the active sheet is drawn again at once";
    EXPECT_TRUE(Images().GetPendingRedraws().empty());

    // On a strip of two tiers a clamp of the second tier shares the block of its first.
    m_pStrip->SetTierCount(2);
    AddTypedClamp(4, 2);
    RebuildLayoutViews(*m_pStrip);
    EXPECT_EQ(pImage->GetView()->GetGraphicsBox().width(), 18.0);

    // Away from the active sheet the image waits for its sheet to open.
    m_pStrip->SetTierCount(1);
    CProjectContainer::Instance().SetActiveSheet(nullptr);
    RebuildLayoutViews(*m_pStrip);
    EXPECT_EQ(pImage->GetView()->GetGraphicsBox().width(), 24.0);
    EXPECT_TRUE(pImage->IsRedrawPending());
    EXPECT_EQ(Images().GetPendingRedraws(), std::vector<std::uint32_t>{pImage->GetID()});
    EXPECT_EQ(CountOfType(m_pDoc->Object(nRef), Draxon::EObjType::Polyline), nOutlines + 1);
}

// A strip that shows its type's views keeps them, however its clamps are typed, and the images of
// other strips of that type keep it when one strip composes its own.
TEST_F(StripLayoutView, ATypesSharedViewsStayTheTypes)
{
    CAppDescription stripType;
    stripType.SetGUID(QUuid::createUuid());
    stripType.AddImage(4).m_symbol = kViews;
    m_project.GetADContainer().AddWithReferences(stripType);
    CAppDescription* pStripType = m_project.GetADContainer().Find(stripType.GetGUID());
    CTerminal* pOther = m_project.GetTerminalContainer().Add(std::make_unique<CTerminal>(
        &m_project.GetTerminalContainer(), 2, nullptr, false, QStringLiteral("X2")));
    m_pStrip->SetDescription(pStripType);
    pOther->SetDescription(pStripType);
    CUGOE7* pMine =
        Images().CreateImage(nullptr, m_pStrip, m_pSheet, m_pViews, CDPoint(0, 0), 1, 0, 0);
    CUGOE7* pTheirs =
        Images().CreateImage(nullptr, pOther, m_pSheet, m_pViews, CDPoint(50, 0), 1, 0, 0);
    ASSERT_TRUE(pMine && pTheirs);
    ASSERT_NE(pMine->Draw(m_pDoc, true), 0u);
    const QRectF typeBox = m_pViews->GetView(1)->GetGraphicsBox();

    // A clamp typed after the strip took its type.
    AddTypedClamp(1);
    ASSERT_EQ(m_pStrip->GetTypedClamps().size(), 1u);
    RebuildLayoutViews(*m_pStrip);
    EXPECT_EQ(m_pViews->GetView(1)->GetGraphicsBox(), typeBox);
    EXPECT_EQ(pMine->GetDescription(), m_pViews);

    m_pStrip->SetViewOfClamps(true);
    const CTerminalLayoutView built = BuildLayoutView(*m_pStrip, 0);
    ASSERT_TRUE(built.bSuccess);
    ASSERT_TRUE(built.pDescription);
    EXPECT_NE(built.pDescription, m_pViews);
    EXPECT_EQ(pMine->GetDescription(), built.pDescription);
    EXPECT_EQ(pTheirs->GetDescription(), m_pViews);
    EXPECT_EQ(pOther->GetDescription(), pStripType);
    EXPECT_EQ(m_pViews->GetView(1)->GetGraphicsBox(), typeBox);
}

// Clamps that lost their types leave the composed strip with the description its images show.
TEST_F(StripLayoutView, ClampsWithoutTypesKeepTheComposedDescription)
{
    CClamp* pClamp = AddTypedClamp(1);
    const CTerminalLayoutView built = BuildLayoutView(*m_pStrip, 0);
    ASSERT_TRUE(built.pDescription);
    CAppDescription* pComposed = m_pStrip->GetDescription();
    ASSERT_TRUE(pComposed);
    ASSERT_TRUE(Images().CreateImage(nullptr, m_pStrip, m_pSheet, built.pDescription, CDPoint(0, 0),
                                     1, 0, 0));
    pClamp->SetDescription(nullptr);

    const CTerminalLayoutView again = BuildLayoutView(*m_pStrip, 0);
    ASSERT_TRUE(again.bSuccess);
    EXPECT_EQ(again.pDescription, built.pDescription);
    EXPECT_EQ(m_pStrip->GetDescription(), pComposed);
    EXPECT_EQ(m_project.GetADContainer().Find(pComposed->GetGUID()), pComposed);
    EXPECT_TRUE(VXWin::CDialogService::Shown().empty());
}

// A deleted strip takes its images on placement sheets and their drawings with it.
TEST_F(StripLayoutView, DeletingTheStripDeletesItsImages)
{
    AddTypedClamp(1);
    const CTerminalLayoutView built = BuildLayoutView(*m_pStrip, 0);
    ASSERT_TRUE(built.pDescription);
    CUGOE7* pImage = DrawStripImage(built.pDescription, CDPoint(0, 0));
    ASSERT_TRUE(pImage);
    const std::uint32_t nRef = pImage->GetReference();
    Place(CDPoint(80, 0));
    const QUuid composed = built.pDescription->GetGUID();

    ASSERT_TRUE(m_project.GetTerminalContainer().DeleteTerminal(1));
    EXPECT_EQ(Images().GetCount(), 1u) << "the apparatus image stays";
    EXPECT_EQ(m_pDoc->Object(nRef), nullptr);
    EXPECT_FALSE(m_project.GetAE7DContainer().Find(composed));
}

} // namespace
