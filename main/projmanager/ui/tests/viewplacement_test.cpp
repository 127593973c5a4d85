// "Вставить вид аппарата" of the project manager on a project of its own with a layout sheet
// opened through the window in the real host: when the entry is offered, the refusals, the side
// asked of an apparatus with both fastening templates, copies of a placed main view, and a strip
// whose image stands on the surface's main view.

#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/items/ae7dcontainer.h"
#include "main/items/tests/testapparatus.h"
#include "main/items/ugoe7container.h"
#include "main/project/projectcontainer.h"
#include "main/project/recoveryfile.h"
#include "main/project/sheete7.h"
#include "main/projmanager/projectcommands.h"
#include "main/projmanager/treekinds.h"
#include "main/projmanager/ui/projectmanagerdlg.h"
#include "main/projmanager/ui/tests/managerfixture.h"
#include "main/settings/settingstable.h"
#include "main/symbols/esurfview.h"
#include "main/symbols/tests/ugoe7fixture.h"
#include "main/symbols/ugoe7.h"
#include "main/symbols/ugoe7creator.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>

namespace {

using VXWin::CMessageBoxService;

const QString kSideCaption = QStringLiteral("Выберите тип крепления аппарата");

std::pair<double, double> XY(const CDPoint& p)
{
    return {p.x, p.y};
}

std::size_t SideDialogsShown()
{
    std::size_t n = 0;
    for (const auto& run : VXWin::CDialogService::Shown())
        n += run.sCaption == kSideCaption;
    return n;
}

class PlaceViewCommand : public ManagerWindowTest
{
protected:
    void SetUp() override
    {
        ManagerWindowTest::SetUp();
        m_pProject = PMProject::NewProject(Projects(), "Стенд");
        m_pPanel = m_pProject->GetEComponents()
                       .AddBox("Шкаф", "", "", "", "")
                       ->AddSurface("Панель", "", "", "", "");
        m_pApparatus = &AddTestApparatus(*m_pProject, 1, QStringLiteral("A1"));
        m_pPanel->AddApparatus(m_pApparatus);
        m_pBare = &AddTestApparatus(*m_pProject, 2, QStringLiteral("A2"));
        m_pPanel->AddApparatus(m_pBare);
        m_pStrip = m_pProject->GetTerminalContainer().CreateTerminal(m_pPanel, "XT1", false);
        m_pDlg->RefreshTree();
        m_pDlg->SelectProject(m_pProject);
    }
    void TearDown() override
    {
        EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u) << "a dialog was not shown";
        ManagerWindowTest::TearDown();
        CUGOE7Creator::SetInsertionMode(CUGOE7Creator::kNoInsertion);
    }

    // A1's own description naming views 1 (20 x 10, anchor (2, 1)) and 2 with the fastening
    // templates asked for.
    void GiveViews(bool bRear, bool bFront)
    {
        CAppE7Description views;
        views.SetGUID(QUuid::createUuid());
        views.AddView(UGOE7Fixture::MakeView(1, 20, 10, {}), 1);
        views.AddView(UGOE7Fixture::MakeView(2, 5, 10, {}), 2);
        if (bRear)
            views.AddFasteningView(UGOE7Fixture::MakeView(7, 20, 2, {}), 7);
        if (bFront)
            views.AddFasteningView(UGOE7Fixture::MakeView(8, 20, 2, {}), 8);
        m_pProject->GetAE7DContainer().Add(views);
        CAppDescription description;
        description.SetGUID(QUuid::createUuid());
        description.AddPart().SetGUID(QUuid::createUuid());
        description.AddImage(4).m_symbol = views.GetGUID();
        m_pApparatus->SetDescription(m_pProject->GetADContainer().Add(description));
    }
    // Two clamps of the strip whose type shows a 6 x 40 main view.
    void GiveStripTypedClamps()
    {
        CAppE7Description views;
        views.SetGUID(QUuid::createUuid());
        views.AddView(UGOE7Fixture::MakeView(1, 6, 40, {}), 1);
        m_pProject->GetAE7DContainer().Add(views);
        CAppDescription type;
        type.SetGUID(QUuid::createUuid());
        type.AddImage(4).m_symbol = views.GetGUID();
        m_pProject->GetADContainer().AddWithReferences(type);
        CClampContainer& clamps = m_pProject->GetClampContainer();
        for (std::int32_t n = 1; n <= 2; ++n) {
            CClamp* pClamp =
                clamps.Append(CClamp(&clamps, m_pProject->GetNewID(CClampContainer::kIDKind)));
            pClamp->SetNumber(n);
            pClamp->SetKind(1);
            pClamp->SetTerminal(m_pStrip);
            pClamp->SetDescription(m_pProject->GetADContainer().Find(type.GetGUID()));
        }
    }
    // A layout document made and opened through the window, with the panel's main view over
    // (0,0)-(100,100) of its sheet.
    void OpenLayoutSheet()
    {
        m_pDlg->SelectProject(m_pProject);
        m_pDlg->SelectItem(m_pDlg->SelectedItem()->child(0));
        VXWin::CDialogService::QueueAnswer(
            {"Новый документ", {{"kind", "Схема электрическая расположения (Э7)"}}, {"ok"}});
        m_pDlg->OnCommand(8286);
        m_pLayout = dynamic_cast<CSheetE7*>(Projects().GetActiveSheet());
        ASSERT_NE(m_pLayout, nullptr);
        ASSERT_TRUE(m_pLayout->IsOpen());
        auto pView = std::make_unique<CESurfView>(900, m_pLayout, m_pPanel, 1);
        CPolylineObject contour;
        contour.m_points = {CDPoint(0, 0), CDPoint(100, 0), CDPoint(100, 100), CDPoint(0, 100)};
        contour.SetClosed(true);
        pView->AddContour(std::move(contour));
        ASSERT_TRUE(m_pPanel->AddView(m_pLayout->GetHostDocument(), std::move(pView), 0));
    }
    // Selects the item of the object under the panel's item of the tree built anew.
    void Select(const void* pObject)
    {
        m_pDlg->ProjectTree().SetBuilt(m_pProject, false);
        m_pDlg->RefreshTree();
        m_pDlg->SelectProject(m_pProject);
        QStandardItem* pFolder = m_pDlg->SelectedItem()->child(1);
        QStandardItem* pPanel = pFolder->child(0)->child(0);
        ASSERT_EQ(CProjectTree::Object(pPanel), m_pPanel);
        for (int i = 0; i < pPanel->rowCount(); ++i)
            if (CProjectTree::Object(pPanel->child(i)) == pObject) {
                m_pDlg->SelectItem(pPanel->child(i));
                return;
            }
        FAIL() << "no item";
    }
    bool MenuEntryEnabled()
    {
        m_pDlg->PrepareContextMenu(nullptr);
        return m_pDlg->ContextMenu()->findChild<QAction*>("menu32812")->isEnabled();
    }
    CUGOE7Container::List ImagesOnLayout() const
    {
        return m_pProject->GetUGOE7Container().GetUGOsOnSheet(m_pLayout);
    }
    std::vector<std::pair<QString, QString>> Boxes() const
    {
        std::vector<std::pair<QString, QString>> boxes;
        for (const auto& box : CMessageBoxService::Shown())
            boxes.emplace_back(box.sText, box.sCaption);
        return boxes;
    }

    CProject* m_pProject = nullptr;
    CESurface* m_pPanel = nullptr;
    CApparatus* m_pApparatus = nullptr;
    CApparatus* m_pBare = nullptr;
    CTerminal* m_pStrip = nullptr;
    CSheetE7* m_pLayout = nullptr;
};

} // namespace

TEST_F(PlaceViewCommand, OfferedOnlyOverAnOpenLayoutSheetForWhatHasViews)
{
    GiveViews(true, false);
    Select(m_pApparatus);
    EXPECT_FALSE(MenuEntryEnabled()) << "no layout sheet is open";
    m_pDlg->OnCommand(32812);
    EXPECT_EQ(Boxes(),
              (std::vector<std::pair<QString, QString>>{{"Нет активного документа", "Ошибка"}}));

    OpenLayoutSheet();
    Select(m_pApparatus);
    EXPECT_TRUE(MenuEntryEnabled());
    Select(m_pStrip);
    EXPECT_FALSE(MenuEntryEnabled()) << "a strip without typed clamps has no views";
    GiveStripTypedClamps();
    Select(m_pStrip);
    EXPECT_TRUE(MenuEntryEnabled());

    Select(m_pBare);
    EXPECT_FALSE(MenuEntryEnabled());
    EXPECT_TRUE(VXWin::CDialogService::Operate(
                    *m_pDlg, {"Voltrix. Менеджер проектов", {}, {"Вставить вид аппарата"}})
                    .contains("недоступен"));
    CMessageBoxService::Clear();
    m_pDlg->OnCommand(32812);
    EXPECT_EQ(Boxes(), (std::vector<std::pair<QString, QString>>{
                           {"У аппарата нет изображения в базе данных!", "Ошибка"}}));
    EXPECT_TRUE(ImagesOnLayout().empty());
}

TEST_F(PlaceViewCommand, BothTemplatesAskTheSideBeforeEveryPlacement)
{
    GiveViews(true, true);
    OpenLayoutSheet();
    Select(m_pApparatus);
    // Cancelled at once: nothing is asked of the host.
    const qsizetype nPrompts = TestHost().Prompts().size();
    VXWin::CDialogService::QueueAnswer({kSideCaption, {}, {"cancel"}});
    m_pDlg->OnCommand(32812);
    EXPECT_EQ(TestHost().Prompts().size(), nPrompts);
    EXPECT_TRUE(ImagesOnLayout().empty());

    // The front, placed on the panel's main view; the side is asked again and the point input of
    // the second round is cancelled.
    VXWin::CDialogService::QueueAnswer({kSideCaption, {{"Переднее", "1"}}, {"ok"}});
    TestHost().QueuePointAnswer(QPointF(50, 50));
    VXWin::CDialogService::QueueAnswer({kSideCaption, {}, {"ok"}});
    TestHost().QueuePointAnswer(std::nullopt);
    m_pDlg->OnCommand(32812);
    EXPECT_EQ(SideDialogsShown(), 3u);
    CUGOE7Container::List images = ImagesOnLayout();
    ASSERT_EQ(images.size(), 1u);
    CUGOE7* pFirst = images.front();
    EXPECT_EQ(pFirst->GetApparatus(), m_pApparatus);
    EXPECT_EQ(pFirst->GetMountingSide(), 0u) << "front";
    EXPECT_EQ(pFirst->GetViewNumber(), 1u);
    EXPECT_EQ(pFirst->GetSurfaceViewID(), 900);
    EXPECT_FALSE(pFirst->IsDuplicate());
    EXPECT_NE(m_pLayout->GetHostDocument()->Object(pFirst->GetReference()), nullptr);
    EXPECT_TRUE(m_pDlg->isVisible()) << "the window comes back";
    EXPECT_TRUE(Boxes().empty());

    // With a main view placed, the next view is its copy.
    VXWin::CDialogService::QueueAnswer({kSideCaption, {}, {"ok"}});
    TestHost().QueuePointAnswer(QPointF(70, 20));
    VXWin::CDialogService::QueueAnswer({kSideCaption, {}, {"cancel"}});
    m_pDlg->OnCommand(32812);
    images = ImagesOnLayout();
    ASSERT_EQ(images.size(), 2u);
    CUGOE7* pCopy = images.back() == pFirst ? images.front() : images.back();
    EXPECT_TRUE(pCopy->IsDuplicate());
    EXPECT_FALSE(pFirst->IsDuplicate()) << "the pattern stays the original";
    EXPECT_EQ(pCopy->GetMountingSide(), 0u) << "the pattern's side";
    EXPECT_EQ(pCopy->GetDescription(), pFirst->GetDescription());
    EXPECT_EQ(XY(pCopy->GetBasePoint()), std::pair(68.0, 19.0));
}

TEST_F(PlaceViewCommand, OneTemplateFixesTheSideWithoutAsking)
{
    GiveViews(false, true);
    OpenLayoutSheet();
    Select(m_pApparatus);
    TestHost().QueuePointAnswer(QPointF(50, 50));
    TestHost().QueuePointAnswer(std::nullopt);
    m_pDlg->OnCommand(32812);
    const CUGOE7Container::List images = ImagesOnLayout();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images.front()->GetMountingSide(), 0u) << "the front template only";
    EXPECT_EQ(SideDialogsShown(), 0u);
}

// What the arrangement of connection-diagram symbols after a surface needs: the strip's image on
// the surface's main view.
TEST_F(PlaceViewCommand, AStripGetsItsImageOnTheSurfacesMainView)
{
    GiveStripTypedClamps();
    OpenLayoutSheet();
    // As a script works the window: the strip's item, then the entry of its context menu.
    m_pDlg->ProjectTree().SetBuilt(m_pProject, false);
    m_pDlg->RefreshTree();
    TestHost().QueuePointAnswer(QPointF(40, 60));
    TestHost().QueuePointAnswer(std::nullopt);
    EXPECT_EQ(VXWin::CDialogService::Operate(*m_pDlg,
                                             {"Voltrix. Менеджер проектов",
                                              {{"tree", "Стенд\\Комплектующие\\Шкаф\\Панель\\XT1"}},
                                              {"Вставить вид аппарата"}}),
              QString());
    ASSERT_EQ(m_pDlg->SelectedItemKind(), PMTree::kTerminalStrip);
    const CUGOE7Container::List images = ImagesOnLayout();
    ASSERT_EQ(images.size(), 1u);
    const CUGOE7* pImage = images.front();
    EXPECT_EQ(pImage->GetTerminal(), m_pStrip);
    EXPECT_FALSE(pImage->IsApparatusImage());
    EXPECT_EQ(pImage->GetViewNumber(), 1u);
    EXPECT_EQ(pImage->GetSurfaceViewID(), 900);
    EXPECT_FALSE(pImage->IsTransientMarked());
    EXPECT_TRUE(m_pPanel->HasTerminal(m_pStrip));
    EXPECT_EQ(CUGOE7Creator::GetInsertionMode(), -1);
    EXPECT_TRUE(Boxes().empty());
}
