#include "main/entry/vxapp.h"
#include "main/project/projectsettings.h"
#include "main/projmanager/ui/tests/managerfixture.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>

namespace {

class TreeNotifications : public ApparatusCommands
{
protected:
    void TearDown() override
    {
        CVXApp::Instance().m_nExportChoice = 0;
        ApparatusCommands::TearDown();
    }
    // A double click on the item's row: its press makes the item current, then the view tells.
    void DoubleClick(QStandardItem* pItem)
    {
        QTreeView* pTree = m_pDlg->Tree();
        pTree->setCurrentIndex(pItem->index());
        emit pTree->doubleClicked(pItem->index());
    }
    bool IsExpanded(QStandardItem* pItem) const
    {
        return m_pDlg->Tree()->isExpanded(pItem->index());
    }
};

} // namespace

TEST_F(TreeNotifications, ADoubleClickThatOpensPropertiesLeavesTheItemAsItWas)
{
    m_pProject->GetEComponents().AddBox("Пульт", "", "", "", "");
    m_pDlg->RefreshTree();
    m_pFolder = Selected()->child(1);
    QStandardItem* pProjectItem = Selected();
    QStandardItem* pBox = ItemOf(m_pFolder, "Шкаф");
    QStandardItem* pEmptyBox = ItemOf(m_pFolder, "Пульт");
    ASSERT_TRUE(pBox && pEmptyBox);
    m_pDlg->Tree()->expand(m_pFolder->index());
    const struct
    {
        const char* szCase;
        QStandardItem* pItem;
        bool bExpandedBefore;
        const char* szDialog;
    } cases[] = {
        {"collapsed enclosure", pBox, false, "Свойства оболочки (Шкаф)"},
        {"expanded enclosure", pBox, true, "Свойства оболочки (Шкаф)"},
        // Childless: nothing to expand, and no refusal left over for the next item.
        {"enclosure without surfaces", pEmptyBox, false, "Свойства оболочки (Пульт)"},
        {"surface", pBox->child(0), false, "Свойства поверхности (Дверь)"},
    };
    for (const auto& c : cases) {
        m_pDlg->Tree()->setExpanded(pBox->index(), c.bExpandedBefore || c.pItem != pBox);
        const bool bBefore = IsExpanded(c.pItem);
        VXWin::CDialogService::QueueAnswer({c.szDialog, {}, {"cancel"}});
        DoubleClick(c.pItem);
        EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u) << c.szCase;
        EXPECT_EQ(IsExpanded(c.pItem), bBefore) << c.szCase;
        // The next double click expands or collapses as usual.
        const bool bProjectBefore = IsExpanded(pProjectItem);
        DoubleClick(pProjectItem);
        EXPECT_NE(IsExpanded(pProjectItem), bProjectBefore) << c.szCase;
        m_pDlg->Tree()->expand(pProjectItem->index());
    }
    // An open from the keyboard leaves no refusal for a later double click.
    m_pDlg->SelectItem(pBox);
    VXWin::CDialogService::QueueAnswer({"Свойства оболочки (Шкаф)", {}, {"cancel"}});
    m_pDlg->OnOpen();
    DoubleClick(pProjectItem);
    EXPECT_FALSE(IsExpanded(pProjectItem));
}

TEST_F(TreeNotifications, TheExportChoiceReachesTheNextWindowWhenTheProjectItemIsLeft)
{
    QStandardItem* pProjectItem = Selected();
    ASSERT_EQ(CProjectTree::Kind(pProjectItem), 1);
    QToolButton* pExport = m_pDlg->findChild<QToolButton*>("button8018");
    ASSERT_TRUE(pExport && pExport->menu());
    pExport->menu()->findChild<QAction*>("button8018entry2")->trigger();
    EXPECT_EQ(pExport->text(), "Импорт данных");
    EXPECT_EQ(CVXApp::Instance().m_nExportChoice, 0) << "not before the caret leaves the project";
    m_pDlg->SelectItem(m_pFolder);
    EXPECT_EQ(CVXApp::Instance().m_nExportChoice, 2);

    // Leaving another kind of item hands nothing over.
    CVXApp::Instance().m_nExportChoice = 1;
    m_pDlg->SelectItem(ItemOf(m_pFolder, "Шкаф"));
    EXPECT_EQ(CVXApp::Instance().m_nExportChoice, 1);

    m_pDlg.reset();
    m_pDlg = std::make_unique<CProjectManagerDlg>(Projects());
    m_pDlg->Create(0, "Voltrix. Менеджер проектов", 5);
    m_pDlg->SelectProject(m_pProject);
    pExport = m_pDlg->findChild<QToolButton*>("button8018");
    EXPECT_EQ(pExport->text(), "Экспорт данных");
}

TEST_F(TreeNotifications, TheConnectionTableStoresItsNamingAndOkClearsTheEmptyProgramStrips)
{
    CTerminalContainer& strips = m_pProject->GetTerminalContainer();
    ASSERT_NE(strips.CreateTerminal(m_pPanel, "XT1", true), nullptr);
    ASSERT_NE(strips.CreateTerminal(m_pDoor, "XT2", false), nullptr);
    const std::size_t nStrips = strips.GetCount();
    ProjectSettings& settings = m_pProject->GetSettings();
    settings.m_nTablePage = 0;

    // Cancel keeps the strips but not the naming the menu switched to.
    VXWin::CDialogService::QueueAnswer(
        {"Сводная таблица соединений", {{"byDevice", "1"}}, {"cancel"}});
    m_pDlg->OnConnectionTable();
    EXPECT_EQ(settings.m_nDesignationForm, 1u);
    EXPECT_EQ(strips.GetCount(), nStrips);

    // The sheet starts on the project's choice; OK takes the program's empty strip away.
    VXWin::CDialogService::QueueAnswer(
        {"Сводная таблица соединений", {{"byDevice", "1"}, {"byReference", "1"}}, {"ok"}});
    m_pDlg->OnConnectionTable();
    EXPECT_EQ(settings.m_nDesignationForm, 0u);
    EXPECT_EQ(strips.GetCount(), nStrips - 1);
    EXPECT_EQ(strips.GetTerminalOnSurface(m_pPanel).size(), 0u);
    EXPECT_EQ(strips.GetTerminalOnSurface(m_pDoor).size(), 1u);
    EXPECT_TRUE(m_pProject->TerminalsToDelete().empty());
    for (const auto& run : VXWin::CDialogService::Shown())
        EXPECT_TRUE(run.sError.isEmpty()) << run.sError.toStdString();
}
