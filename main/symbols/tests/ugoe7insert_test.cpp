// Placing apparatus and strip images through the host's point input: the refusals with their
// texts, the image at the picked point on the surface view under it, a cancelled input, the
// duplicate of an image, a strip shown by its clamps, and the process-wide settings afterwards.

#include "main/enclosures/esurface.h"
#include "main/items/appcontainer.h"
#include "main/placement/events/process2devent.h"
#include "main/symbols/esurfview.h"
#include "main/symbols/tests/ugoe7fixture.h"
#include "main/symbols/ugoe7creator.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminallayoutview.h"
#include "platform/win/messagebox.h"

#include <optional>

namespace {

const QString kPrompt = QStringLiteral("Укажите место вставки изображения аппарата");

class UGOE7InsertTest : public UGOE7Fixture
{
protected:
    void SetUp() override
    {
        UGOE7Fixture::SetUp();
        VXWin::CMessageBoxService::Clear();
        m_pSheet->SetOpen(true);
        // The apparatus' description names the fixture's views (1 and 2).
        m_pApparatus->GetDescription()->AddImage(4).m_symbol = kViews;
        m_pSurface = AddTestSurface(m_project.GetEComponents(), 20, QStringLiteral("Панель"));
        m_pSurface->AddApparatus(m_pApparatus);
        // The surface's main view covers (0,0)-(100,100) of the sheet.
        auto pView = std::make_unique<CESurfView>(900, m_pSheet, m_pSurface, 1);
        CPolylineObject contour;
        contour.m_points = {CDPoint(0, 0), CDPoint(100, 0), CDPoint(100, 100), CDPoint(0, 100)};
        contour.SetClosed(true);
        pView->AddContour(std::move(contour));
        ASSERT_TRUE(m_pSurface->AddView(m_pDoc, std::move(pView), 0));
    }
    void TearDown() override
    {
        TestHost().SetPointSource(nullptr);
        VXWin::CMessageBoxService::Clear();
        CUGOE7Creator::SetInsertionMode(CUGOE7Creator::kNoInsertion);
        CUGOE7Creator::SetViewFromSurface(-1);
        UGOE7Fixture::TearDown();
    }

    // A new image of the apparatus (of the strip with bStrip) at the point the host answers, or
    // null; the creator's state stays for the test to read.
    CUGOE7* Insert(bool bStrip = false, std::int32_t nRequestedView = 0)
    {
        m_pCreator = std::make_unique<CUGOE7Creator>(m_pDoc);
        CUGOE7Creator& creator = *m_pCreator;
        CUGOE7Creator::SetInsertionMode(bStrip ? CUGOE7Creator::kStripInsertion
                                               : CUGOE7Creator::kApparatusInsertion);
        creator.m_pApparatus = bStrip ? nullptr : m_pApparatus;
        creator.m_pTerminal = bStrip ? m_pStrip : nullptr;
        CUGOE7* pImage = creator.InsertImage(1, nRequestedView, 0, 1);
        EXPECT_EQ(CUGOE7Creator::GetInsertionMode(), -1);
        EXPECT_EQ(CUGOE7Creator::GetViewFromSurface(), -1);
        EXPECT_EQ(CUGOE7Creator::GetCurrent(), nullptr);
        EXPECT_EQ(GetCursorCallback(), nullptr) << "the sink is detached";
        return pImage;
    }
    std::vector<std::pair<QString, QString>> Boxes() const
    {
        std::vector<std::pair<QString, QString>> boxes;
        for (const auto& box : VXWin::CMessageBoxService::Shown())
            boxes.emplace_back(box.sText, box.sCaption);
        return boxes;
    }
    // While the host waits: the creator the cursor callback drives, the phantom's reference and
    // how many objects it shows once the cursor moved to the point; then the answer.
    void AnswerAfterCursor(const QPoint& cursor, std::optional<QPointF> answer)
    {
        TestHost().SetPointSource([=, this](const QString&) {
            m_pRunning = CUGOE7Creator::GetCurrent();
            if (FnCursorCallback fnCursor = GetCursorCallback())
                fnCursor(cursor.x(), cursor.y());
            if (m_pRunning) {
                m_nPhantom = m_pRunning->m_nPhantom;
                if (Draxon::IDrawingObject* pPhantom = m_pDoc->Object(m_nPhantom))
                    m_nPhantomObjects = Drawn(pPhantom).size();
                m_sInputText = m_pRunning->m_sInputText;
            }
            return answer;
        });
    }
    bool PhantomGone() { return m_nPhantom != 0 && !m_pDoc->Object(m_nPhantom); }
    // A description of its own, naming views that lack view 1, for an apparatus.
    CApparatus& ApparatusWithoutMainView(std::uint32_t nID)
    {
        CAppE7Description views;
        views.SetGUID(QUuid::createUuid());
        views.AddView(View(2, 5, 10, {}), 2);
        m_project.GetAE7DContainer().Add(views);
        CAppDescription description;
        description.SetGUID(QUuid::createUuid());
        description.AddPart().SetGUID(QUuid::createUuid());
        description.AddImage(4).m_symbol = views.GetGUID();
        CAppDescription* pDescription = m_project.GetADContainer().Add(description);
        CAppContainer& apparatus = m_project.GetAppContainer();
        return *apparatus.Add(CApparatus(nID, pDescription, &apparatus));
    }

    CESurface* m_pSurface = nullptr;
    std::unique_ptr<CUGOE7Creator> m_pCreator;
    CUGOE7Creator* m_pRunning = nullptr;
    std::uint32_t m_nPhantom = 0;
    std::size_t m_nPhantomObjects = 0;
    QString m_sInputText;
};

} // namespace

TEST_F(UGOE7InsertTest, RefusalsTellWhyAndPlaceNothing)
{
    const QString kSymbol = QStringLiteral("Невозможно вставить УГО");
    const QString kImage = QStringLiteral("Невозможно вставить изображение");
    CApparatus& unplaced = AddTestApparatus(m_project, 30, QStringLiteral("K9"));
    CApparatus& outlineless = ApparatusWithoutMainView(31);
    m_pSurface->AddApparatus(&outlineless);
    CApparatus& accompanying = ApparatusWithoutMainView(32);
    ASSERT_TRUE(accompanying.SetAttachment(&m_pApparatus->GetParts().front()));
    CApparatus& undescribed = AddTestApparatus(m_project, 33, QStringLiteral("K8"));
    const std::size_t nImages = Images().GetCount();

    struct
    {
        const char* szName;
        std::function<void()> prepare;
        CApparatus* pApparatus;
        std::int32_t nRequestedView;
        QString sText;
        QString sCaption;
    } const cases[] = {
        {"closed sheet", [this] { m_pSheet->SetOpen(false); }, m_pApparatus, 0,
         "Для вставки УГО необходимо открыть документ\nпри помощи менеджера проектов.", kSymbol},
        {"no surface",
         {},
         &unplaced,
         0,
         "Для того, чтобы вставить вид аппарата, переместите его на любую поверхность.",
         kSymbol},
        {"no views", [&] { m_pSurface->AddApparatus(&undescribed); }, &undescribed, 0,
         "Для данного аппарата в базе данных \nне выбрано изображение.", kImage},
        {"no outline",
         {},
         &outlineless,
         0,
         "Не удалось сформировать контур аппарата, т.к. в базе данных отсутствует полная "
         "информация\nо его габаритных размерах (длина, высота, ширина или диаметр).\nВвести "
         "недостающие данные и вставить контур можно из раздела \"Общий вид\" диалога свойств "
         "аппарата.",
         kImage},
        {"accompanying",
         {},
         &accompanying,
         0,
         "Невозможно вставить изображение сопутствующего аппарата, так как оно не задано.",
         kImage},
        {"missing view",
         {},
         m_pApparatus,
         5,
         "Для данного аппарата в базе данных \nне создано изображение требуемого вида.",
         kImage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szName);
        // The description without layout images is the shared test one: give it none here.
        if (c.pApparatus == &undescribed)
            m_pApparatus->GetDescription()->GetLayoutImages().clear();
        VXWin::CMessageBoxService::Clear();
        const qsizetype nPrompts = TestHost().Prompts().size();
        if (c.prepare)
            c.prepare();
        CUGOE7Creator creator(m_pDoc);
        CUGOE7Creator::SetInsertionMode(CUGOE7Creator::kApparatusInsertion);
        CUGOE7Creator::SetViewFromSurface(0);
        creator.m_pApparatus = c.pApparatus;
        EXPECT_EQ(creator.InsertImage(1, c.nRequestedView, 0, 1), nullptr);
        EXPECT_EQ(Boxes(), (std::vector<std::pair<QString, QString>>{{c.sText, c.sCaption}}));
        EXPECT_EQ(CUGOE7Creator::GetInsertionMode(), -1);
        EXPECT_EQ(CUGOE7Creator::GetViewFromSurface(), -1);
        EXPECT_EQ(Images().GetCount(), nImages);
        EXPECT_EQ(TestHost().Prompts().size(), nPrompts) << "no point was asked";
        m_pSheet->SetOpen(true);
        m_pApparatus->GetDescription()->AddImage(4).m_symbol = kViews;
    }

    // A strip without views is refused without a word.
    VXWin::CMessageBoxService::Clear();
    EXPECT_EQ(Insert(true), nullptr);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(UGOE7InsertTest, ThePickedPointTakesTheImageOfTheSurfaceViewUnderIt)
{
    AnswerAfterCursor(QPoint(40, 30), QPointF(50.004, 49.996));
    CUGOE7* pImage = Insert();
    ASSERT_NE(m_pRunning, nullptr) << "the creator drives the cursor callback while the host waits";
    EXPECT_GT(m_nPhantomObjects, 0u) << "the phantom shows the view";
    EXPECT_TRUE(m_sInputText.isEmpty());
    ASSERT_NE(pImage, nullptr);
    EXPECT_EQ(m_pCreator->m_bDone, 1u);
    EXPECT_EQ(TestHost().Prompts().back(), kPrompt);
    EXPECT_EQ(Images().Find(pImage->GetID()), pImage);
    EXPECT_EQ(pImage->GetApparatus(), m_pApparatus);
    EXPECT_EQ(pImage->GetViewNumber(), 1u);
    EXPECT_EQ(pImage->GetSurfaceViewID(), 900);
    EXPECT_EQ(pImage->GetMountingSide(), 1u);
    // The point rounded, less view 1's anchor (2, 1).
    EXPECT_EQ(XY(pImage->GetBasePoint()), XY(CDPoint(48, 49)));
    EXPECT_NE(m_pDoc->Object(pImage->GetReference()), nullptr) << "drawn";
    EXPECT_TRUE(PhantomGone()) << "the phantom went with the request";
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());

    // A requested view wins over the surface view; outside every surface view none is recorded.
    AnswerAfterCursor(QPoint(300, 300), QPointF(300, 300));
    pImage = Insert(false, 2);
    ASSERT_NE(pImage, nullptr);
    EXPECT_EQ(pImage->GetViewNumber(), 2u);
    EXPECT_EQ(pImage->GetSurfaceViewID(), 0);
}

TEST_F(UGOE7InsertTest, ACancelledInputLeavesNothingBehind)
{
    // The phantom over an image already there highlights it; the cancel takes that away.
    CUGOE7& placed = Place(CDPoint(38, 29));
    placed.Draw(m_pDoc, true);
    const std::size_t nImages = Images().GetCount();
    const std::uint32_t nObjects = std::uint32_t(m_pDoc->ObjectCount());
    AnswerAfterCursor(QPoint(40, 30), std::nullopt);
    EXPECT_EQ(Insert(), nullptr);
    ASSERT_NE(m_pRunning, nullptr);
    EXPECT_EQ(m_pCreator->m_bDone, 0u);
    EXPECT_EQ(Images().GetCount(), nImages);
    EXPECT_EQ(placed.GetOverlapHighlight(), 0u);
    EXPECT_EQ(m_pCreator->m_nHighlight, 0u);
    EXPECT_TRUE(PhantomGone());
    EXPECT_EQ(m_pDoc->ObjectCount(), nObjects);
}

TEST_F(UGOE7InsertTest, ADuplicateCopiesItsSourceAndSaysSo)
{
    CUGOE7& source = Place(CDPoint(400, 0), 2);
    source.SetMountingSide(0);
    source.SetDesignationShown(false);
    AnswerAfterCursor(QPoint(60, 60), QPointF(60, 60));
    CUGOE7Creator creator(m_pDoc);
    CUGOE7Creator::SetInsertionMode(CUGOE7Creator::kApparatusInsertion);
    creator.m_pApparatus = m_pApparatus;
    CUGOE7* pCopy = creator.InsertByImage(m_pSheet, &source, 0);
    EXPECT_EQ(m_sInputText, QStringLiteral("ДУБЛИКАТ"));
    ASSERT_NE(pCopy, nullptr);
    EXPECT_NE(pCopy, &source);
    EXPECT_EQ(pCopy->GetApparatus(), m_pApparatus);
    EXPECT_EQ(pCopy->GetViewNumber(), 2u) << "the source's view, not the surface view's";
    EXPECT_EQ(pCopy->GetMountingSide(), 0u);
    EXPECT_FALSE(pCopy->IsDesignationShown());
    EXPECT_EQ(pCopy->GetDescription(), source.GetDescription());
    EXPECT_EQ(pCopy->GetSurfaceViewID(), 900);
    EXPECT_EQ(CUGOE7Creator::GetInsertionMode(), CUGOE7Creator::kApparatusInsertion)
        << "left as the caller set it";
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());

    // Cancelled: no copy.
    AnswerAfterCursor(QPoint(60, 60), std::nullopt);
    CUGOE7Creator again(m_pDoc);
    again.m_pApparatus = m_pApparatus;
    const std::size_t nImages = Images().GetCount();
    EXPECT_EQ(again.InsertByImage(m_pSheet, &source, 0), nullptr);
    EXPECT_EQ(Images().GetCount(), nImages);
}

TEST_F(UGOE7InsertTest, AStripWithTypedClampsShowsTheirImages)
{
    CAppE7Description clampViews;
    clampViews.SetGUID(QUuid::createUuid());
    clampViews.AddView(View(1, 6, 40, {QStringLiteral("Номер")}), 1);
    m_project.GetAE7DContainer().Add(clampViews);
    CAppDescription type;
    type.SetGUID(QUuid::createUuid());
    type.AddImage(4).m_symbol = clampViews.GetGUID();
    m_project.GetADContainer().AddWithReferences(type);
    CClampContainer& clamps = m_project.GetClampContainer();
    for (std::int32_t n = 1; n <= 2; ++n) {
        CClamp* pClamp =
            clamps.Append(CClamp(&clamps, m_project.GetNewID(CClampContainer::kIDKind)));
        pClamp->SetNumber(n);
        pClamp->SetKind(1);
        pClamp->SetTerminal(m_pStrip);
        pClamp->SetDescription(m_project.GetADContainer().Find(type.GetGUID()));
    }
    m_pStrip->SetSurface(m_pSurface);
    ASSERT_TRUE(BuildLayoutView(*m_pStrip, 0).bSuccess);

    AnswerAfterCursor(QPoint(50, 50), QPointF(50, 50));
    CUGOE7* pImage = Insert(true);
    ASSERT_NE(pImage, nullptr);
    EXPECT_EQ(pImage->GetTerminal(), m_pStrip);
    EXPECT_FALSE(pImage->IsApparatusImage());
    EXPECT_EQ(pImage->GetViewNumber(), 1u);
    EXPECT_EQ(pImage->GetSurfaceViewID(), 900);
    EXPECT_DOUBLE_EQ(pImage->GetStripWidth(), 12.0) << "two clamps of 6 side by side";
}
