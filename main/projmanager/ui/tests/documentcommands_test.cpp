#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/items/tests/testapparatus.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/project/documentbase.h"
#include "main/project/projectcontainer.h"
#include "main/project/recoveryfile.h"
#include "main/project/sheetbase.h"
#include "main/project/workingfolder.h"
#include "main/projmanager/hostguards.h"
#include "main/projmanager/modelqueries.h"
#include "main/projmanager/newdocument.h"
#include "main/projmanager/projectcommands.h"
#include "main/projmanager/ui/findappintreedlg.h"
#include "main/projmanager/ui/projectmanagerdlg.h"
#include "main/settings/settingstable.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "platform/draxon/idraxonobject.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

#include "main/projmanager/ui/tests/managerfixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>
#include <QWidget>

using VXWin::CMessageBoxService;
using VXWin::EMsgResult;

TEST_F(DocumentCommands, ClosingANeverSavedProjectFollowsTheAnswer)
{
    struct
    {
        const char* szName;
        EMsgResult eAnswer;
        bool bChooseFile;
        bool bClosed;
        bool bFileWritten;
    } cases[] = {
        {"Cancel keeps it", EMsgResult::Cancel, false, false, false},
        {"No closes without a file", EMsgResult::No, false, true, false},
        {"Yes with the save-as cancelled keeps it", EMsgResult::Yes, false, false, false},
        {"Yes with a file writes it and closes", EMsgResult::Yes, true, true, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szName);
        CProject* pProject = NewProjectWithSheet(QStringLiteral("Проект%1").arg(++n));
        const QString sFolder = pProject->GetProjectFile().GetWorkingFolder();
        ASSERT_TRUE(QFileInfo::exists(sFolder));
        m_sFile = c.bChooseFile ? m_dir.filePath(QStringLiteral("p%1.vxp").arg(n)) : QString();
        SelectProjectItem(pProject);
        CMessageBoxService::QueueAnswer(c.eAnswer);
        m_pDlg->OnCommand(32782);
        EXPECT_EQ(
            CMessageBoxService::Shown().front().sText,
            QStringLiteral("Проект 'Проект%1' создан и не был сохранен. Сохранить проект?").arg(n));
        EXPECT_EQ(CMessageBoxService::Shown().front().sCaption, "Вопрос");
        const bool bOpen = std::ranges::any_of(Projects().GetProjects(),
                                               [&](const auto& p) { return p.get() == pProject; });
        EXPECT_EQ(!bOpen, c.bClosed);
        EXPECT_EQ(!m_sFile.isEmpty() && QFile::exists(m_sFile), c.bFileWritten);
        // The working folder goes with the project, and only then.
        EXPECT_EQ(QFileInfo::exists(sFolder), !c.bClosed);
        if (!c.bClosed)
            EXPECT_TRUE(Projects().GetActiveSheet() && Projects().GetActiveSheet()->IsOpen());
        else
            EXPECT_EQ(Projects().GetActiveSheet(), nullptr);
        // What stayed open goes before the next case.
        if (bOpen) {
            SelectProjectItem(pProject);
            CMessageBoxService::QueueAnswer(EMsgResult::No);
            m_pDlg->OnCommand(32782);
        }
        CMessageBoxService::Clear();
    }
    EXPECT_TRUE(Projects().GetProjects().empty());
}

TEST_F(DocumentCommands, ClosingAProjectWithAFileAsksOnlyWhenSomethingChanged)
{
    CProject* pProject = NewProjectWithSheet("Стенд");
    m_sFile = m_dir.filePath("Стенд.vxp");
    SelectProjectItem(pProject);
    m_pDlg->OnCommand(32786);
    ASSERT_TRUE(pProject->IsOpenedFromFile());

    // The active project whose drawing has unsaved changes asks though the model is as saved;
    // Cancel keeps everything.
    CSheetBase* pSheet = Projects().GetActiveSheet();
    ASSERT_TRUE(pSheet && pSheet->GetHostDocument());
    pSheet->GetHostDocument()->SetModified(true);
    CMessageBoxService::Clear();
    CMessageBoxService::QueueAnswer(EMsgResult::Cancel);
    SelectProjectItem(pProject);
    m_pDlg->OnCommand(32782);
    EXPECT_EQ(LastBox(), "Закрытие проекта приведет к потере всех изменений. Сохранить изменения?");
    ASSERT_EQ(Projects().GetProjects().size(), 1u);
    EXPECT_TRUE(pSheet->IsOpen());
    // The host takes input again after the close, answered or not.
    EXPECT_TRUE(GetDraxonObject()->IsInputEnabled());

    // A second project, never changed after its save, closes without a question while the first
    // stays active.
    PMProject::NewProject(Projects(), "Пульт");
    m_pDlg->RefreshTree();
    CProject* pSecond = Projects().GetProjects().back().get();
    m_sFile = m_dir.filePath("Пульт.vxp");
    SelectProjectItem(pSecond);
    m_pDlg->OnCommand(32786);
    CMessageBoxService::Clear();
    SelectProjectItem(pSecond);
    m_pDlg->OnCommand(32782);
    EXPECT_TRUE(CMessageBoxService::Shown().empty());
    ASSERT_EQ(Projects().GetProjects().size(), 1u);
    EXPECT_TRUE(pSheet->IsOpen());

    // Yes saves the drawing and the project, then closes the sheet and the project.
    CMessageBoxService::QueueAnswer(EMsgResult::Yes);
    SelectProjectItem(pProject);
    m_pDlg->OnCommand(32782);
    EXPECT_TRUE(Projects().GetProjects().empty());
    EXPECT_EQ(Projects().GetActiveSheet(), nullptr);
    EXPECT_EQ(m_pDlg->TreeItemCount(), 0);
    EXPECT_EQ(m_pDlg->SelectedItemKind(), 0);
}

TEST_F(DocumentCommands, OpeningASheetClosesAndSavesTheOpenOneAndRestoresTheHost)
{
    NewProjectWithSheet("Стенд");
    CSheetBase* pFirst = Projects().GetActiveSheet();
    ASSERT_NE(pFirst, nullptr);
    CSheetBase* pSecond = AddSecondSheet();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_FALSE(pFirst->IsOpen());
    EXPECT_TRUE(pSecond->IsOpen());

    // Opening the open sheet only sets the flag.
    m_pDlg->OnOpen();
    EXPECT_TRUE(m_pDlg->IsAlreadyOpen());

    QStandardItem* pDocItem = Selected()->parent();
    QStandardItem* pFirstItem = nullptr;
    for (int i = 0; i < pDocItem->rowCount(); ++i)
        if (CProjectTree::Object(pDocItem->child(i)) == pFirst)
            pFirstItem = pDocItem->child(i);
    ASSERT_NE(pFirstItem, nullptr);
    m_pDlg->SelectItem(pFirstItem);
    m_pDlg->OnOpen();
    EXPECT_FALSE(m_pDlg->IsAlreadyOpen());
    EXPECT_TRUE(pFirst->IsOpen());
    EXPECT_FALSE(pSecond->IsOpen());
    EXPECT_EQ(Projects().GetActiveSheet(), pFirst);
    EXPECT_EQ(m_pDlg->ProjectTree().OpenSheetItem(), pFirstItem);
    EXPECT_EQ(CProjectTree::Image(pFirstItem), PMTree::kImageSheetOpen);
    EXPECT_FALSE(PMGuards::IsBusy());
    EXPECT_TRUE(GetDraxonObject()->IsInputEnabled());
    EXPECT_TRUE(m_pDlg->Tree()->isEnabled());
}

TEST_F(DocumentCommands, AModalHostDialogOrABusyDocumentRefusesTheCommands)
{
    NewProjectWithSheet("Стенд");
    CSheetBase* pFirst = Projects().GetActiveSheet();
    CSheetBase* pSecond = AddSecondSheet();
    ASSERT_NE(pSecond, nullptr);
    GiveHostAMainWindow();

    // A modal dialog of the host: opening another sheet is refused, the open one stays.
    m_mainWindow.setEnabled(false);
    QStandardItem* pDocItem = Selected()->parent();
    for (int i = 0; i < pDocItem->rowCount(); ++i)
        if (CProjectTree::Object(pDocItem->child(i)) == pFirst)
            m_pDlg->SelectItem(pDocItem->child(i));
    m_pDlg->OnOpen();
    EXPECT_EQ(LastBox(), PMGuards::ModalGuardText());
    EXPECT_EQ(LastCaption(), "Voltrix");
    EXPECT_TRUE(pSecond->IsOpen());
    EXPECT_FALSE(pFirst->IsOpen());
    m_mainWindow.setEnabled(true);

    // A point request running in the active document: the delete is refused from inside it.
    m_pDlg->SelectItem(pDocItem);
    QString sRefusal;
    TestHost().SetPointSource([&](const QString&) -> std::optional<QPointF> {
        m_pDlg->OnCommand(8011);
        sRefusal = LastBox();
        return std::nullopt;
    });
    QPointF point;
    pSecond->GetHostDocument()->RequestPoint("Укажите точку", point);
    TestHost().SetPointSource(nullptr);
    EXPECT_EQ(sRefusal, "Нельзя удалить документ!\nНеобходимо завершить текущую операцию!");
    EXPECT_EQ(pFirst->GetProject()->GetDocuments().GetCount(), 1u);
}

TEST_F(DocumentCommands, DeletingSheetsAndDocumentsAsksWithTheirOwnEndings)
{
    CProject* pProject = NewProjectWithSheet("Стенд");
    CSheetBase* pSecond = Projects().GetActiveSheet();
    CDocumentBase* pDoc = pSecond->GetDocument();
    CSheetBase* pFirst = AddSecondSheet();
    ASSERT_NE(pFirst, nullptr);
    const QString sSecond = pSecond->GetName();
    QStandardItem* pDocItem = Selected()->parent();
    const auto select = [&](CSheetBase* pSheet) {
        for (int i = 0; i < pDocItem->rowCount(); ++i)
            if (CProjectTree::Object(pDocItem->child(i)) == pSheet)
                m_pDlg->SelectItem(pDocItem->child(i));
    };

    // No keeps the sheet; the question ends in " ?".
    select(pSecond);
    CMessageBoxService::QueueAnswer(EMsgResult::No);
    m_pDlg->OnCommand(8010);
    EXPECT_EQ(LastBox(), "Вы действительно хотите удалить лист " + sSecond + " ?");
    EXPECT_EQ(LastCaption(), "Подтверждение");
    std::vector<CSheetBase*> sheets;
    pDoc->GetSheets(sheets);
    EXPECT_EQ(sheets.size(), 2u);

    // Yes deletes the open sheet: its drawing leaves the host first.
    select(pFirst);
    CMessageBoxService::QueueAnswer(EMsgResult::Yes);
    m_pDlg->OnCommand(8010);
    sheets.clear();
    pDoc->GetSheets(sheets);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets.front()->GetName(), sSecond);
    EXPECT_EQ(Projects().GetActiveSheet(), nullptr);
    EXPECT_EQ(m_pDlg->ProjectTree().OpenSheetItem(), nullptr);
    EXPECT_EQ(pDocItem->rowCount(), 1);
    EXPECT_FALSE(PMGuards::IsBusy());
    EXPECT_TRUE(GetDraxonObject()->IsInputEnabled());

    // The document's question ends in "?"; the folder is selected after the delete.
    m_pDlg->SelectItem(pDocItem);
    const QString sDoc = pDoc->GetName();
    CMessageBoxService::QueueAnswer(EMsgResult::Yes);
    m_pDlg->OnCommand(8011);
    EXPECT_EQ(LastBox(), "Вы действительно хотите удалить документ " + sDoc + "?");
    EXPECT_EQ(pProject->GetDocuments().GetCount(), 0u);
    EXPECT_EQ(m_pDlg->SelectedItemKind(), 2);
}

TEST_F(DocumentCommands, EnclosuresAndSurfacesAreAddedWithFreeNamesAndNoDuplicates)
{
    CProject* pProject = PMProject::NewProject(Projects(), "Шкаф");
    m_pDlg->RefreshTree();
    m_pDlg->SelectProject(pProject);
    QStandardItem* pFolder = Selected()->child(1);
    ASSERT_EQ(CProjectTree::Kind(pFolder), 6);
    const auto addEnclosure = [&](const QString& sName) {
        m_pDlg->SelectItem(pFolder);
        VXWin::CDialogService::QueueAnswer(
            {"Свойства оболочки",
             sName.isEmpty() ? std::vector<std::pair<QString, QString>>{}
                             : std::vector<std::pair<QString, QString>>{{"name", sName}},
             {"ok"}});
        m_pDlg->OnCommand(8286);
    };
    CEComponents& components = pProject->GetEComponents();
    addEnclosure({});
    addEnclosure({});
    ASSERT_EQ(components.GetBoxes().size(), 2u);
    EXPECT_EQ(components.GetBoxes().front().m_sName, "Оболочка");
    EXPECT_EQ(components.GetBoxes().back().m_sName, "Оболочка1");
    // The same letters and case are refused; another case is a new name.
    addEnclosure("Оболочка");
    EXPECT_EQ(LastBox(), "Уже есть оболочка Оболочка!");
    EXPECT_EQ(LastCaption(), "Ошибка");
    addEnclosure("оболочка");
    EXPECT_EQ(components.GetBoxes().size(), 3u);
    EXPECT_EQ(m_pDlg->SelectedItemKind(), 7);
    EXPECT_EQ(Selected()->text(), "оболочка");

    // A surface: both flags preset, the duplicate message names the enclosure.
    VXWin::CDialogService::QueueAnswer({"Свойства поверхности", {}, {"ok"}});
    m_pDlg->OnCommand(8286);
    CEBox& box = components.GetBoxes().back();
    ASSERT_EQ(box.GetSurfaceList().size(), 1u);
    const CESurface& surface = box.GetSurfaceList().front();
    EXPECT_EQ(surface.m_sName, "Поверхность");
    EXPECT_TRUE(surface.m_bTerminals);
    EXPECT_TRUE(surface.m_bExternalLink);
    EXPECT_EQ(m_pDlg->SelectedItemKind(), 8);
    m_pDlg->SelectItem(Selected()->parent());
    VXWin::CDialogService::QueueAnswer({"Свойства поверхности", {{"name", "Поверхность"}}, {"ok"}});
    m_pDlg->OnCommand(8286);
    EXPECT_EQ(LastBox(), "Уже есть поверхность Поверхность в оболочке оболочка!");
    EXPECT_EQ(box.GetSurfaceList().size(), 1u);

    // Cancel makes nothing; the tree keeps what was made through a refresh.
    m_pDlg->SelectItem(pFolder);
    VXWin::CDialogService::QueueAnswer({"Свойства оболочки", {}, {"cancel"}});
    m_pDlg->OnCommand(8286);
    EXPECT_EQ(components.GetBoxes().size(), 3u);
    m_pDlg->RefreshTree();
    EXPECT_EQ(pFolder->rowCount(), 3);

    // Deleting the enclosure asks, then takes its surface with it.
    for (int i = 0; i < pFolder->rowCount(); ++i)
        if (pFolder->child(i)->text() == "оболочка")
            m_pDlg->SelectItem(pFolder->child(i));
    CMessageBoxService::QueueAnswer(EMsgResult::Yes);
    m_pDlg->OnCommand(8015);
    EXPECT_EQ(LastBox(), "Вы действительно хотите удалить оболочку оболочка?");
    EXPECT_EQ(components.GetBoxes().size(), 2u);
    EXPECT_EQ(pFolder->rowCount(), 2);
}

TEST_F(DocumentCommands, RenamingASurfaceToASiblingsNameAppliesNothing)
{
    CProject* pProject = PMProject::NewProject(Projects(), "Шкаф");
    CEBox* pBox = pProject->GetEComponents().AddBox("Шкаф 1", "", "", "", "");
    CESurface* pA = pBox->AddSurface("Панель", "", "", "", "");
    pBox->AddSurface("Дверь", "", "", "", "");
    m_pDlg->RefreshTree();
    QStandardItem* pItem = m_pDlg->ProjectTree().FindItem(pProject, pA->GetID(), 8, 0, 0, {});
    ASSERT_NE(pItem, nullptr);
    m_pDlg->SelectItem(pItem);
    VXWin::CDialogService::QueueAnswer(
        {"Свойства поверхности (Панель)", {{"name", "Дверь"}, {"designation", "ПН.1"}}, {"ok"}});
    m_pDlg->OnCommand(8010);
    EXPECT_EQ(LastBox(), "Уже есть поверхность Дверь!");
    EXPECT_EQ(pA->m_sName, "Панель");
    EXPECT_EQ(pA->m_sDesignation, "");
}

TEST(WorkingFolderGuard, OnlyFoldersDirectlyUnderTheBaseAreTheLibrarys)
{
    const QString sBase = CProjectFile::WorkingFolderBase();
    ASSERT_FALSE(sBase.isEmpty());
    struct
    {
        QString sFolder;
        bool bOwn;
    } cases[] = {
        {sBase + "Стенд", true},
        {sBase + "Стенд (2)", true},
        {sBase + "a/b", false},
        {sBase + "../x", false},
        {sBase, false},
        {sBase + "a/../b", false},
        {QStringLiteral("/etc"), false},
        {QString(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsOwnWorkingFolder(c.sFolder), c.bOwn) << c.sFolder.toStdString();
    // A folder outside the base keeps its files even when asked to go.
    QTemporaryDir outside;
    QFile file(outside.filePath("keep.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(RemoveWorkingFolder(outside.path()));
    EXPECT_TRUE(QFile::exists(outside.filePath("keep.txt")));
}

TEST_F(ApparatusCommands, UnplacedApparatusMoveTogetherAndTheDialogComesBackWhenAsked)
{
    EXPECT_EQ(Texts(m_pFolder, 9), QStringList({"A1", "A2", "A3"}));
    m_pDlg->SelectItem(ItemOf(m_pFolder, "A1"));
    // A1 is chosen at the start; the script adds A2 and asks to come back; the dialog then offers
    // only A3, which goes alone.
    VXWin::CDialogService::QueueAnswer(
        {"Перемещение аппарата на другую поверхность",
         {{"apparatus", "A2"}, {"surface", "Шкаф\\Панель"}, {"back", "1"}},
         {"Переместить"}});
    VXWin::CDialogService::QueueAnswer({"Перемещение аппарата на другую поверхность",
                                        {{"apparatus", "A3"}, {"surface", "Шкаф\\Дверь"}},
                                        {"Переместить"}});
    m_pDlg->OnCommand(8286);
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u);
    const CEComponents& components = m_pProject->GetEComponents();
    CApparatus* pA1 = m_pProject->GetAppContainer().Find(1);
    CApparatus* pA3 = m_pProject->GetAppContainer().Find(3);
    EXPECT_EQ(components.FindApparatusSurface(pA1), m_pPanel);
    EXPECT_EQ(components.FindApparatusSurface(m_pProject->GetAppContainer().Find(2)), m_pPanel);
    EXPECT_EQ(components.FindApparatusSurface(pA3), m_pDoor);
    EXPECT_TRUE(Texts(m_pFolder, 9).isEmpty());
    QStandardItem* pBox = ItemOf(m_pFolder, "Шкаф");
    EXPECT_EQ(Texts(ItemOf(pBox, "Панель"), 10), QStringList({"A1", "A2"}));
    EXPECT_EQ(Texts(ItemOf(pBox, "Дверь"), 10), QStringList({"A3"}));
    // The tree built anew from the model shows the same.
    m_pDlg->ProjectTree().SetBuilt(m_pProject, false);
    m_pDlg->RefreshTree();
    EXPECT_EQ(Texts(ItemOf(ItemOf(m_pFolder, "Шкаф"), "Панель"), 10), QStringList({"A1", "A2"}));
    EXPECT_TRUE(Texts(m_pFolder, 9).isEmpty());

    // Placed apparatus move on between the surfaces; taken off, A3 is unplaced again.
    m_pDlg->SelectItem(ItemOf(ItemOf(pBox, "Панель"), "A2"));
    VXWin::CDialogService::QueueAnswer({"Перемещение аппарата на другую поверхность",
                                        {{"surface", "Шкаф\\Дверь"}},
                                        {"Переместить"}});
    m_pDlg->OnCommand(8286);
    EXPECT_EQ(Texts(ItemOf(pBox, "Дверь"), 10), QStringList({"A2", "A3"}));
    EXPECT_EQ(Texts(ItemOf(pBox, "Панель"), 10), QStringList({"A1"}));
    EXPECT_FALSE(m_pPanel->HasApparatus(m_pProject->GetAppContainer().Find(2)));
    m_pDlg->SelectItem(ItemOf(ItemOf(pBox, "Дверь"), "A3"));
    m_pDlg->OnCommand(8015);
    EXPECT_EQ(components.FindApparatusSurface(pA3), nullptr);
    EXPECT_EQ(Texts(m_pFolder, 9), QStringList({"A3"}));
    EXPECT_EQ(m_pDlg->SelectedItemKind(), 9);

    // Deleting the surface puts its apparatus back among the unplaced ones.
    m_pDlg->SelectItem(ItemOf(pBox, "Дверь"));
    CMessageBoxService::QueueAnswer(EMsgResult::Yes);
    m_pDlg->OnCommand(8015);
    EXPECT_EQ(LastBox(), "Вы действительно хотите удалить поверхность Дверь?");
    EXPECT_EQ(Texts(m_pFolder, 9), QStringList({"A2", "A3"}));
}

TEST_F(ApparatusCommands, AFreeApparatusIsDeletedWithItsItem)
{
    m_pDlg->SelectItem(ItemOf(m_pFolder, "A2"));
    m_pDlg->OnCommand(8015);
    EXPECT_EQ(m_pProject->GetAppContainer().Find(2), nullptr);
    EXPECT_EQ(Texts(m_pFolder, 9), QStringList({"A1", "A3"}));
}

TEST_F(ApparatusCommands, StripsAreAddedFromTheContextMenuAndACancelLeavesNothing)
{
    QStandardItem* pPanel = ItemOf(ItemOf(m_pFolder, "Шкаф"), "Панель");
    ASSERT_NE(pPanel, nullptr);
    CTerminalContainer& strips = m_pProject->GetTerminalContainer();
    const std::size_t nBefore = strips.GetCount();

    // Cancelled: neither a strip nor an item.
    m_pDlg->SelectItem(pPanel);
    VXWin::CDialogService::QueueAnswer({"Добавление клеммника", {}, {"cancel"}});
    m_pDlg->OnCommand(32817);
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u);
    EXPECT_EQ(strips.GetCount(), nBefore);
    EXPECT_TRUE(Texts(pPanel, 11).isEmpty());

    // "Разъём" of the context menu: a connector with its own title and image.
    m_pDlg->SelectItem(pPanel);
    VXWin::CDialogService::QueueAnswer({"Добавление разъёма", {{"designation", "XS1"}}, {"ok"}});
    m_pDlg->OnCommand(32868);
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u);
    ASSERT_EQ(strips.GetCount(), nBefore + 1);
    EXPECT_EQ(Texts(pPanel, 11), QStringList({"XS1"}));
    EXPECT_EQ(m_pDlg->SelectedItemKind(), 11);
    EXPECT_EQ(CProjectTree::Image(Selected()), 15);
    auto* pStrip = static_cast<CTerminal*>(CProjectTree::Object(Selected()));
    EXPECT_EQ(pStrip->GetConnector(), 1);
    EXPECT_TRUE(m_pPanel->HasTerminal(pStrip));

    // Its properties rename it; then it is deleted with its item.
    VXWin::CDialogService::QueueAnswer({"Свойства разъёма XS1", {{"designation", "XS2"}}, {"ok"}});
    m_pDlg->OnCommand(8015);
    EXPECT_EQ(pStrip->GetDesignation(), "XS2");
    EXPECT_EQ(Texts(pPanel, 11), QStringList({"XS2"}));
    m_pDlg->SelectItem(pPanel->child(0));
    ASSERT_EQ(m_pDlg->SelectedItemKind(), 11);
    m_pDlg->OnCommand(8286);
    EXPECT_EQ(strips.GetCount(), nBefore);
    EXPECT_TRUE(Texts(pPanel, 11).isEmpty());

    // A surface that takes no strips refuses them.
    m_pPanel->m_bTerminals = false;
    m_pDlg->SelectItem(pPanel);
    m_pDlg->OnCommand(32817);
    EXPECT_EQ(LastBox(), "На данную поверхность нельзя установить клеммник.");
    EXPECT_EQ(strips.GetCount(), nBefore);
}

TEST_F(ApparatusCommands, ApparatusPropertiesRunAfterTheCurrentCallAndRenameTheItem)
{
    m_pDlg->SelectItem(ItemOf(m_pFolder, "A2"));
    VXWin::CDialogService::QueueAnswer({"Свойства аппарата", {{"designation", "K7"}}, {"ok"}});
    m_pDlg->OnOpen();
    // The properties come through the window's own message, once the current call returned.
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 1u);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u);
    EXPECT_EQ(m_pProject->GetAppContainer().Find(2)->GetBCO().GetCode(), "K7");
    EXPECT_EQ(Texts(m_pFolder, 9), QStringList({"A1", "A3", "K7"}));
}

TEST_F(ApparatusCommands, EnclosuresAndSurfacesWiredToOthersAreNotDeleted)
{
    // Eleven apparatus on the panel, each wired to one apparatus of another enclosure's surface.
    CEBox* pDesk = m_pProject->GetEComponents().AddBox("Пульт", "", "", "", "");
    CESurface* pDeskPanel = pDesk->AddSurface("Панель пульта", "", "", "", "");
    CApparatus& far = AddTestApparatus(*m_pProject, 50, "HL1");
    pDeskPanel->AddApparatus(&far);
    CPU* pNode = m_pProject->GetPUContainer().AddPU();
    CRCContainer& wires = m_pProject->GetRCContainer();
    QStringList names;
    QStringList indexed;
    for (std::uint32_t n = 1; n <= 11; ++n) {
        CApparatus& near = AddTestApparatus(*m_pProject, 10 + n, QStringLiteral("K%1").arg(n));
        m_pPanel->AddApparatus(&near);
        CRealConnectionAA wire(&wires, 0);
        wire.SetEnds({&near.GetParts().front(), "1"}, {&far.GetParts().front(), "1"});
        wire.SetPU(pNode);
        ASSERT_NE(wires.AddAA(wire), nullptr);
        names << near.GetFullBCO().GetFullText();
        indexed << near.GetFullBCO().GetIndexedText();
    }
    m_pDlg->ProjectTree().SetBuilt(m_pProject, false);
    m_pDlg->RefreshTree();
    QStandardItem* pBox = ItemOf(m_pFolder, "Шкаф");
    const std::size_t nBoxes = m_pProject->GetEComponents().GetBoxes().size();
    const QString sList = names.mid(0, 10).join(",") + "\n" + names[10];

    m_pDlg->SelectItem(pBox);
    m_pDlg->OnCommand(8015);
    EXPECT_EQ(LastBox(), "Оболочку 'Шкаф' удалить нельзя, т.к. у следующих аппаратов\nсуществуют "
                         "внешние соединения с другими оболочками:\n" +
                             sList);
    EXPECT_EQ(LastCaption(), "Предупреждение");
    EXPECT_EQ(m_pProject->GetEComponents().GetBoxes().size(), nBoxes);

    m_pDlg->SelectItem(ItemOf(pBox, "Панель"));
    m_pDlg->OnCommand(8015);
    EXPECT_EQ(LastBox(), "Поверхность 'Панель' удалить нельзя, т.к. у следующих аппаратов\n"
                         "существуют внешние соединения с другими поверхностями:\n" +
                             indexed.mid(0, 10).join(",") + "\n" + indexed[10]);
    EXPECT_EQ(m_pPanel->GetApparatus().size(), 11u);
    EXPECT_EQ(Texts(ItemOf(pBox, "Панель"), 10).size(), 11);

    // The door has no wire leaving it: asked, it goes.
    m_pDlg->SelectItem(ItemOf(pBox, "Дверь"));
    CMessageBoxService::QueueAnswer(EMsgResult::Yes);
    m_pDlg->OnCommand(8015);
    EXPECT_EQ(LastBox(), "Вы действительно хотите удалить поверхность Дверь?");
    EXPECT_EQ(m_pProject->GetEComponents().GetBoxByName("Шкаф")->GetSurfaceList().size(), 1u);
}

TEST_F(DocumentCommands, OnlyAnOpenProjectSheetCountsAsAnOpenProjectDocument)
{
    EXPECT_FALSE(IsAnyProjectDocumentOpen());
    ASSERT_NE(TestHost().AddDocument(Draxon::EDocKind::Sheet), nullptr);
    EXPECT_FALSE(IsAnyProjectDocumentOpen());
    NewProjectWithSheet("Стенд");
    ASSERT_NE(Projects().GetActiveSheet(), nullptr);
    EXPECT_TRUE(IsAnyProjectDocumentOpen());
    m_pDlg->SelectItem(m_pDlg->ProjectTree().OpenSheetItem());
    m_pDlg->OnCloseSheet();
    EXPECT_FALSE(IsAnyProjectDocumentOpen());
}

TEST_F(DocumentCommands, SettingsOpenOnADocumentWithSettingsButNotOnItsSheet)
{
    NewProjectWithSheet("Стенд");
    QStandardItem* pSheet = m_pDlg->ProjectTree().OpenSheetItem();
    ASSERT_NE(pSheet, nullptr);
    const std::size_t nBefore = VXWin::CDialogService::Shown().size();
    m_pDlg->SelectItem(pSheet);
    m_pDlg->OnCommand(8275);
    EXPECT_EQ(VXWin::CDialogService::Shown().size(), nBefore);
    VXWin::CDialogService::QueueAnswer({"Параметры системы Voltrix", {}, {"ok"}});
    m_pDlg->SelectItem(pSheet->parent());
    ASSERT_EQ(m_pDlg->SelectedItemKind(), 3);
    m_pDlg->OnCommand(8275);
    ASSERT_EQ(VXWin::CDialogService::Shown().size(), nBefore + 1);
    EXPECT_EQ(VXWin::CDialogService::Shown().back().sCaption, "Параметры системы Voltrix");
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u);
}

TEST_F(ApparatusCommands, ProgramMadeStripsLeftEmptyGoAfterStripProperties)
{
    CTerminalContainer& strips = m_pProject->GetTerminalContainer();
    const std::size_t nBefore = strips.GetCount();
    ASSERT_NE(strips.CreateTerminal(m_pPanel, "XT1", true), nullptr);
    ASSERT_NE(strips.CreateTerminal(m_pDoor, "XT2", true), nullptr);
    ASSERT_NE(strips.CreateTerminal(m_pDoor, "XT3", false), nullptr);
    m_pDlg->RefreshTree();
    QStandardItem* pBox = ItemOf(m_pFolder, "Шкаф");
    m_pDlg->SelectItem(ItemOf(ItemOf(pBox, "Панель"), "XT1"));
    ASSERT_EQ(m_pDlg->SelectedItemKind(), 11);
    VXWin::CDialogService::QueueAnswer({"Свойства клеммника XT1", {}, {"ok"}});
    m_pDlg->OnCommand(8015);
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u);
    // Both empty strips the program made went; the user's strip stays.
    EXPECT_EQ(strips.GetCount(), nBefore + 1);
    EXPECT_TRUE(Texts(ItemOf(pBox, "Панель"), 11).isEmpty());
    EXPECT_EQ(Texts(ItemOf(pBox, "Дверь"), 11), QStringList({"XT3"}));
}

// The window's buttons follow the selected surface's strip option and the selected strip's kind.
TEST_F(ApparatusCommands, TheButtonsOfSurfacesAndStripsFollowTheirOptionAndKind)
{
    CTerminalContainer& strips = m_pProject->GetTerminalContainer();
    ASSERT_NE(strips.CreateTerminal(m_pPanel, "XT1", false), nullptr);
    CTerminal* pConnector = strips.CreateTerminal(m_pPanel, "X1", false);
    ASSERT_NE(pConnector, nullptr);
    pConnector->SetConnector(1);
    m_pDoor->m_bTerminals = false;
    m_pDlg->RefreshTree();
    QStandardItem* pBox = ItemOf(m_pFolder, "Шкаф");
    const auto press = [&](QStandardItem* pItem, const char* pszButton) {
        m_pDlg->SelectItem(pItem);
        return VXWin::CDialogService::Operate(
            *m_pDlg, {"Voltrix. Менеджер проектов", {}, {QString::fromUtf8(pszButton)}});
    };
    VXWin::CDialogService::QueueAnswer({"Свойства клеммника XT1", {}, {"cancel"}});
    EXPECT_EQ(press(ItemOf(ItemOf(pBox, "Панель"), "XT1"), "Свойства клеммника"), QString());
    VXWin::CDialogService::QueueAnswer({"Свойства разъёма X1", {}, {"cancel"}});
    EXPECT_EQ(press(ItemOf(ItemOf(pBox, "Панель"), "X1"), "Свойства разъёма"), QString());
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u);

    VXWin::CDialogService::QueueAnswer({"Добавление клеммника", {{"designation", "XT2"}}, {"ok"}});
    EXPECT_EQ(press(ItemOf(pBox, "Панель"), "Добавить клеммник").toStdString(), "");
    EXPECT_TRUE(Texts(ItemOf(pBox, "Панель"), 11).contains("XT2"));
    EXPECT_FALSE(press(ItemOf(pBox, "Дверь"), "Добавить клеммник").isEmpty());
    EXPECT_TRUE(Texts(ItemOf(pBox, "Дверь"), 11).isEmpty());
}

TEST_F(DocumentCommands, ASheetWhoseHostDocumentWaitsForAPointStaysOpenAndInTheProject)
{
    NewProjectWithSheet("Стенд");
    CSheetBase* pSheet = Projects().GetActiveSheet();
    ASSERT_NE(pSheet, nullptr);
    Draxon::IDocument* pHost = TestHost().ActiveDocument();
    ASSERT_NE(pHost, nullptr);
    const std::uint32_t nSheet = pSheet->GetID();
    CDocumentBase* pDocument = pSheet->GetDocument();
    bool bClosed = true;
    TestHost().SetPointSource([&](const QString&) {
        // Neither the model's close nor the window's delete takes the waiting document away.
        bClosed = pSheet->CloseSheet();
        m_pDlg->SelectItem(m_pDlg->ProjectTree().OpenSheetItem());
        m_pDlg->OnDeleteSheet(false);
        return std::optional<QPointF>();
    });
    QPointF point;
    EXPECT_FALSE(pHost->RequestPoint("Укажите точку", point));
    TestHost().SetPointSource(nullptr);
    EXPECT_FALSE(bClosed);
    EXPECT_TRUE(pHost->IsOpen());
    EXPECT_TRUE(pSheet->IsOpen());
    EXPECT_EQ(pDocument->FindSheet(nSheet), pSheet);
    EXPECT_EQ(LastBox(), "Нельзя удалить документ!\nНеобходимо завершить текущую операцию!");
}

TEST_F(ApparatusCommands, TheSearchListsByTheStartOfTheDesignationAndSelectsThePickedOne)
{
    CApparatus& k1 = AddTestApparatus(*m_pProject, 21, "K1");
    AddTestApparatus(*m_pProject, 22, "K10");
    AddTestApparatus(*m_pProject, 23, "AK1");
    m_pPanel->AddApparatus(&AddTestApparatus(*m_pProject, 24, "K2"));
    m_pDlg->ProjectTree().SetBuilt(m_pProject, false);
    m_pDlg->RefreshTree();

    CFindAppInTreeDlg dialog(m_pProject, m_pDlg.get());
    dialog.OnInitDialog();
    const auto rows = [&] {
        QStringList texts;
        for (int i = 0; i < dialog.List()->topLevelItemCount(); ++i)
            texts << dialog.List()->topLevelItem(i)->text(0);
        return texts;
    };
    // Empty text: everything, apparatus on surfaces first, the first row selected.
    EXPECT_EQ(rows(), QStringList({"K2", "A1", "A2", "A3", "K1", "K10", "AK1"}));
    EXPECT_EQ(dialog.List()->currentItem(), dialog.List()->topLevelItem(0));
    dialog.Fill("k1");
    EXPECT_EQ(rows(), QStringList({"K1", "K10"}));
    EXPECT_EQ(dialog.List()->currentItem()->text(0), "K1");
    // Sorted by the designation: the larger number first.
    dialog.Fill("K");
    dialog.List()->sortItems(0, Qt::AscendingOrder);
    EXPECT_EQ(rows(), QStringList({"K10", "K2", "K1"}));

    // From the window: the search comes through its message; "Закрыть" finds nothing.
    m_pDlg->SelectItem(m_pFolder);
    VXWin::CDialogService::QueueAnswer({"Поиск аппарата", {{"search", "k1"}}, {"Закрыть"}});
    m_pDlg->OnCommand(8015);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Selected(), m_pFolder);
    VXWin::CDialogService::QueueAnswer({"Поиск аппарата", {{"search", "k1"}}, {"Перейти"}});
    m_pDlg->OnCommand(8015);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u);
    EXPECT_EQ(CProjectTree::Object(Selected()), &k1);
}
