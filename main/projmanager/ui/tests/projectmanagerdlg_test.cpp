#include "main/compdb/errordescription.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/tests/testapparatus.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "main/project/recoveryfile.h"
#include "main/project/sheetbase.h"
#include "main/project/sheetwork.h"
#include "main/projmanager/helptopics.h"
#include "main/projmanager/managermessages.h"
#include "main/projmanager/newdocument.h"
#include "main/projmanager/projectcommands.h"
#include "main/projmanager/ui/documentproperty.h"
#include "main/projmanager/ui/projectdialogs.h"
#include "main/projmanager/ui/projectmanagerdlg.h"
#include "main/projmanager/ui/selecttypedocument.h"
#include "main/projmanager/ui/tests/managerfixture.h"
#include "main/settings/regappsettings.h"
#include "main/settings/settingstable.h"
#include "platform/win/messagebox.h"
#include "platform/win/process.h"
#include "platform/win/ui/dialogservice.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

namespace {

// The window over the library's own projects, with the host of this process.
class ProjectManagerDlg : public ManagerWindowTest
{
};

} // namespace

TEST_F(ProjectManagerDlg, NothingSelectedOffersNewAndOpenOnly)
{
    EXPECT_EQ(m_pDlg->SelectedItemKind(), 0);
    EXPECT_TRUE(m_pDlg->IsButtonEnabled(8286));
    EXPECT_TRUE(m_pDlg->IsButtonEnabled(8015));
    EXPECT_FALSE(m_pDlg->IsButtonEnabled(8010));
    EXPECT_FALSE(m_pDlg->Button(2)->isVisible());
    EXPECT_EQ(m_pDlg->InfoTitle(), "");
}

TEST_F(ProjectManagerDlg, ProjectDocumentAndSheetAreMadeThroughTheButtonsAndDialogs)
{
    VXWin::CDialogService::QueueAnswer({"Запрос", {{"name", "Стенд"}}, {"ok"}});
    VXWin::PostMessage(m_pDlg->Handle(), VXWin::kWmCommand, 8286, 0);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(Projects().GetProjects().size(), 1u);
    CProject* pProject = Projects().GetProjects().front().get();
    EXPECT_EQ(m_pDlg->SelectedItemKind(), 1);
    EXPECT_EQ(m_pDlg->GetSelectedProject(), pProject);
    EXPECT_EQ(m_pDlg->InfoTitle(), "Сведения о проекте:");
    EXPECT_EQ(m_pDlg->windowTitle(), "Voltrix. Менеджер проектов \"Проект.vxp\"");

    // The documents folder, then a circuit diagram: its first sheet is made and opened.
    m_pDlg->SelectItem(Selected()->child(0));
    EXPECT_EQ(m_pDlg->SelectedItemKind(), 2);
    VXWin::CDialogService::QueueAnswer(
        {"Новый документ", {{"kind", "Схема электрическая принципиальная (Э3)"}}, {"ok"}});
    m_pDlg->OnCommand(8286);
    ASSERT_EQ(pProject->GetDocuments().GetCount(), 1u);
    EXPECT_EQ(m_pDlg->SelectedItemKind(), 5);
    EXPECT_EQ(Selected()->text(), "Э3.1");
    CSheetBase* pSheet = Projects().GetActiveSheet();
    ASSERT_NE(pSheet, nullptr);
    EXPECT_TRUE(pSheet->IsOpen());
    EXPECT_EQ(m_pDlg->InfoPath(), "Стенд\\Документы\\Схема электрическая принципиальная\\Э3.1\\");
    // An open sheet: "Закрыть лист" instead of "Открыть лист".
    EXPECT_FALSE(m_pDlg->IsButtonEnabled(8286));
    EXPECT_TRUE(m_pDlg->IsButtonEnabled(8015));

    // The window does not close over an open document.
    EXPECT_FALSE(m_pDlg->CloseWindow());
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().back().sText,
              "Нельзя закрыть окно Менеджера проектов\nпри открытом документе!");

    // Save asks for the file; the window's tree keeps the project.
    m_sFile = m_dir.filePath("Стенд.vxp");
    m_pDlg->SelectProject(pProject);
    m_pDlg->OnCommand(32786);
    EXPECT_TRUE(QFile::exists(m_sFile));
    EXPECT_EQ(m_pDlg->windowTitle(), "Voltrix. Менеджер проектов \"Стенд.vxp\"");

    // The Delete key on the project closes it.
    m_pDlg->OnTreeKey(0x2E);
    EXPECT_TRUE(Projects().GetProjects().empty());
    EXPECT_EQ(m_pDlg->TreeItemCount(), 0);
    EXPECT_EQ(m_pDlg->SelectedItemKind(), 0);
}

TEST_F(ProjectManagerDlg, AnUnsupportedKindSaysSoAndMakesNothing)
{
    CProject* pProject = PMProject::NewProject(Projects(), "Пульт");
    m_pDlg->RefreshTree();
    m_pDlg->SelectProject(pProject);
    m_pDlg->SelectItem(Selected()->child(0));
    VXWin::CDialogService::QueueAnswer(
        {"Новый документ", {{"kind", "Перечень элементов (ПЭ)"}}, {"ok"}});
    m_pDlg->OnCommand(8286);
    EXPECT_EQ(pProject->GetDocuments().GetCount(), 0u);
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().back().sText,
              "Создание документов выбранного типа не поддерживается.");
}

namespace {

// A project "Пульт" with a circuit diagram whose first sheet is open and selected.
class DocumentProperties : public ProjectManagerDlg
{
protected:
    void SetUp() override
    {
        ProjectManagerDlg::SetUp();
        m_pProject = PMProject::NewProject(Projects(), "Пульт");
        m_pDlg->RefreshTree();
        m_pDlg->SelectProject(m_pProject);
        m_pDlg->SelectItem(Selected()->child(0));
        AddDocument();
        m_pSheet = Projects().GetActiveSheet();
        ASSERT_NE(m_pSheet, nullptr);
        m_pDoc = m_pSheet->GetDocument();
    }
    void AddDocument()
    {
        VXWin::CDialogService::QueueAnswer(
            {"Новый документ", {{"kind", "Схема электрическая принципиальная (Э3)"}}, {"ok"}});
        m_pDlg->OnCommand(8286);
    }
    QString LastBox() const
    {
        const auto shown = VXWin::CMessageBoxService::Shown();
        return shown.empty() ? QString() : shown.back().sText;
    }

    CProject* m_pProject = nullptr;
    CSheetBase* m_pSheet = nullptr;
    CDocumentBase* m_pDoc = nullptr;
};

QStringList StampOf(CSheetBase& sheet)
{
    omemstream out;
    sheet.WriteStamp(out);
    imemstream in(out.bytes());
    QStringList strings;
    for (QString s; !ReadString(in, s).fail(); s.clear())
        strings << s;
    return strings;
}

} // namespace

TEST_F(DocumentProperties, SheetPropertiesFromTheMenuRenameAndStampTheCurrentSheet)
{
    ASSERT_EQ(m_pDlg->SelectedItemKind(), 5);
    VXWin::CDialogService::QueueAnswer(
        {"Свойства листа", {{"name", "Лист/1"}, {"designation", "АБВ.001"}}, {"ok"}});
    m_pDlg->OnCommand(32785);
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u);
    EXPECT_EQ(m_pSheet->GetName(), "Лист1");
    EXPECT_EQ(Selected()->text(), "Лист1");
    EXPECT_EQ(m_pDoc->GetText(CDocumentBase::kDesignation), "АБВ.001");
    // The sheet is the host's current one: its drawing shows the designation at once.
    const QStringList stamp = StampOf(*m_pSheet);
    ASSERT_GE(stamp.size(), 3);
    EXPECT_EQ(stamp[2], "АБВ.001");
    EXPECT_EQ(m_pDlg->InfoPath(), "Пульт\\Документы\\Схема электрическая принципиальная\\Лист1\\");
}

TEST_F(DocumentProperties, WriteAndExtractGoThroughTheDrawingAndABadDateIsNotTaken)
{
    const QString sOldDesignation = m_pDoc->GetText(CDocumentBase::kDesignation);
    CPM_DocumentProperty dialog({m_pSheet->GetName(), nullptr, -1, m_pSheet, nullptr});
    ASSERT_TRUE(dialog.IsCreated());
    EXPECT_EQ(dialog.windowTitle(), "Свойства листа");
    auto* pDesignation = dialog.findChild<QLineEdit*>("designation");
    auto* pDeveloper = dialog.findChild<QLineEdit*>("developer");
    auto* pDate = dialog.findChild<QDateEdit*>("date");
    auto* pWrite = dialog.findChild<QPushButton*>("write");
    auto* pExtract = dialog.findChild<QPushButton*>("extract");
    ASSERT_TRUE(pDesignation && pDeveloper && pDate && pWrite && pExtract);
    ASSERT_TRUE(pWrite->isEnabled());
    pDesignation->setText("КБ.002");
    pDeveloper->setText("Петров");
    pDate->setDate(QDate(2024, 5, 6));
    pWrite->click();
    // Cancel after writing leaves the drawing written and the model as it was.
    pDesignation->setText("");
    pDeveloper->setText("");
    pDate->setDate(QDate(2020, 1, 1));
    pExtract->click();
    EXPECT_EQ(pDesignation->text(), "КБ.002");
    EXPECT_EQ(pDeveloper->text(), "Петров");
    EXPECT_EQ(pDate->date(), QDate(2024, 5, 6));
    dialog.reject();
    EXPECT_EQ(m_pDoc->GetText(CDocumentBase::kDesignation), sOldDesignation);

    // A date the drawing holds out of range leaves the dialog's date alone.
    for (const char* szDate : {"31.13.24", "01.01.1800"}) {
        QStringList stamp = StampOf(*m_pSheet);
        ASSERT_EQ(stamp.size(), 15);
        stamp[14] = QString::fromLatin1(szDate);
        omemstream out;
        for (const QString& s : stamp)
            WriteString(out, s);
        imemstream in(out.bytes());
        m_pSheet->ReadStamp(in);
        pDate->setDate(QDate(2020, 1, 1));
        pExtract->click();
        EXPECT_EQ(pDate->date(), QDate(2020, 1, 1)) << szDate;
        EXPECT_EQ(pDesignation->text(), "КБ.002");
    }
}

TEST_F(DocumentProperties, DuplicateNamesAreRefusedAndAnEmptyNameDisablesOk)
{
    CDocumentBase* pFirst = m_pDoc;
    m_pDlg->SelectItem(Selected()->parent()->parent());
    AddDocument();
    CDocumentBase* pSecond = Projects().GetActiveSheet()->GetDocument();
    ASSERT_NE(pSecond, pFirst);
    const QString sSecondName = pSecond->GetName();

    CPM_DocumentProperty dialog({sSecondName, pSecond, pSecond->GetType(), nullptr, nullptr});
    EXPECT_EQ(dialog.windowTitle(), "Свойства документа");
    EXPECT_FALSE(dialog.findChild<QPushButton*>("write")->isEnabled());
    auto* pName = dialog.findChild<QLineEdit*>("name");
    auto* pOk = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    pName->setText("");
    EXPECT_FALSE(pOk->isEnabled());
    pName->setText(pFirst->GetName());
    EXPECT_TRUE(pOk->isEnabled());
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.accept();
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(LastBox(), "Документ с именем \"" + pFirst->GetName() +
                             "\" уже существует!\nВыберите пожалуйста уникальное имя!");
    EXPECT_EQ(pSecond->GetName(), sSecondName);

    // A second sheet may not take the first one's name.
    CSheetBase* pSheet2 = PMNewDocument::AddSheet(*pFirst);
    ASSERT_NE(pSheet2, nullptr);
    CPM_DocumentProperty sheetDialog({pSheet2->GetName(), nullptr, -1, pSheet2, nullptr});
    // Refused: the dialog stays open, which the service reports.
    EXPECT_NE(VXWin::CDialogService::Answer(
                  sheetDialog, {"Свойства листа", {{"name", m_pSheet->GetName()}}, {"ok"}}),
              "");
    EXPECT_EQ(LastBox(), "Лист документа с именем \"" + m_pSheet->GetName() +
                             "\" уже существует!\nВыберите пожалуйста уникальное имя!");
    EXPECT_NE(pSheet2->GetName(), m_pSheet->GetName());
}

TEST_F(DocumentProperties, DocumentPropertiesFromButtonRenameTheDocumentButNotItsSheets)
{
    m_pDlg->SelectItem(Selected()->parent());
    ASSERT_EQ(m_pDlg->SelectedItemKind(), 3);
    const QString sSheet = m_pSheet->GetName();
    VXWin::CDialogService::QueueAnswer(
        {"Свойства документа", {{"name", "Схема пульта"}, {"developer", "Иванов"}}, {"ok"}});
    m_pDlg->OnCommand(8013);
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u);
    EXPECT_EQ(m_pDoc->GetName(), "Схема пульта");
    EXPECT_EQ(m_pDoc->GetText(CDocumentBase::kDeveloper), "Иванов");
    EXPECT_EQ(m_pSheet->GetName(), sSheet);
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->text(), "Схема пульта");
}

// The gap that later work closes: the tool-button routes (button, item kind) whose commands are
// not part of the window yet: export of documents and the export and import button.
TEST(ProjectManagerRoutes, RoutesStillWithoutHandler)
{
    const std::vector<std::pair<std::uint32_t, int>> expected = {{8015, 2}, {8011, 2}, {8013, 5},
                                                                 {8167, 2}, {8167, 3}, {8018, 1},
                                                                 {8018, 2}, {8018, 3}, {8018, 5}};
    EXPECT_EQ(CProjectManagerDlg::RoutesWithoutHandler(), expected);
}

TEST_F(DocumentProperties, ContextMenuEntriesFollowTheEnableTableAndRunTheirCommands)
{
    QMenu* pMenu = m_pDlg->ContextMenu();
    const auto entry = [pMenu](int nId) {
        return pMenu->findChild<QAction*>(QStringLiteral("menu%1").arg(nId));
    };
    ASSERT_NE(entry(32785), nullptr);
    EXPECT_EQ(pMenu->defaultAction(), entry(32785));
    EXPECT_EQ(entry(32780)->text(), "Создать\\ Добавить...");
    EXPECT_EQ(entry(8019)->text(), "Редактор документации ПЛК");
    // The changes mode is off: its two entries are absent.
    EXPECT_EQ(entry(32865), nullptr);
    EXPECT_EQ(entry(32866), nullptr);

    // The open sheet (kind 5).
    m_pDlg->PrepareContextMenu(nullptr);
    ASSERT_EQ(m_pDlg->SelectedItemKind(), 5);
    for (const auto& [nId, bEnabled] : std::vector<std::pair<int, bool>>{{32780, false},
                                                                         {32788, false},
                                                                         {32782, true},
                                                                         {32786, false},
                                                                         {8113, true},
                                                                         {32785, true},
                                                                         {32819, true},
                                                                         {32889, false},
                                                                         {32807, false}})
        EXPECT_EQ(entry(nId)->isEnabled(), bEnabled) << nId;
    VXWin::CDialogService::QueueAnswer({"Свойства листа", {{"name", "Главный"}}, {"ok"}});
    entry(32785)->trigger();
    EXPECT_EQ(m_pSheet->GetName(), "Главный");

    // Below every item: nothing selected, only the kind-0 entries.
    const QPoint outside(5, m_pDlg->Tree()->viewport()->height() - 2);
    m_pDlg->PrepareContextMenu(&outside);
    EXPECT_EQ(m_pDlg->SelectedItemKind(), 0);
    for (QAction* pAction : pMenu->findChildren<QAction*>()) {
        if (!pAction->data().isValid())
            continue;
        EXPECT_EQ(pAction->isEnabled(),
                  PMMenu::IsEnabled(pAction->data().toUInt(), PMMenu::SItem{}))
            << pAction->text().toStdString();
    }
    EXPECT_TRUE(entry(32788)->isEnabled());
    EXPECT_FALSE(entry(32785)->isEnabled());
    EXPECT_FALSE(entry(8113)->isEnabled());

    // On the project's item: save is offered.
    const QPoint onProject =
        m_pDlg->Tree()->visualRect(m_pDlg->Tree()->model()->index(0, 0)).center();
    m_pDlg->PrepareContextMenu(&onProject);
    EXPECT_EQ(m_pDlg->SelectedItemKind(), 1);
    EXPECT_TRUE(entry(32786)->isEnabled());
    EXPECT_TRUE(entry(32807)->isEnabled());
    EXPECT_FALSE(entry(8113)->isEnabled());
}

TEST_F(DocumentProperties, TheModelsMessagesReachTheirHandlers)
{
    for (std::size_t i = 0; i < PMMessages::kNames.size(); ++i)
        EXPECT_EQ(PMMessages::Numbers()[i],
                  VXWin::RegisterWindowMessage(QString::fromLatin1(PMMessages::kNames[i])));
    const auto send = [this](PMMessages::EMessage message, std::uint64_t wParam,
                             std::int64_t lParam = 0) {
        return VXWin::SendMessage(m_pDlg->Handle(), PMMessages::Number(message), wParam, lParam);
    };
    const auto address = [](const void* p) { return reinterpret_cast<std::uint64_t>(p); };

    // The sheet messages act on a sheet of an open project only, named by its entry once.
    EXPECT_EQ(send(PMMessages::kUpdateGraphSheet, 0), 0);
    EXPECT_EQ(send(PMMessages::kUpdateSheetFormats, 0), 0);
    EXPECT_EQ(send(PMMessages::kUpdateGraphSheet, address(m_pSheet)), 0);
    const std::uint64_t nEntry = PutSheetWork(m_pSheet);
    EXPECT_EQ(send(PMMessages::kUpdateGraphSheet, nEntry), 1);
    EXPECT_EQ(send(PMMessages::kUpdateGraphSheet, nEntry), 0);
    EXPECT_EQ(send(PMMessages::kAddSheet, 0), 1);

    // The project's collected errors are shown once, then forgotten; a closed project's not.
    m_pProject->GetErrorDescription().AddText(7, "Цепь 12 не проложена");
    EXPECT_EQ(send(PMMessages::kModelError, std::uint64_t(m_pProject->GetProjectNumber()) + 100),
              0);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
    EXPECT_EQ(send(PMMessages::kModelError, std::uint64_t(m_pProject->GetProjectNumber())), 0);
    ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().back().sCaption, "ВНИМАНИЕ");
    EXPECT_EQ(LastBox(), "Цепь 12 не проложена");
    EXPECT_TRUE(m_pProject->GetErrorDescription().IsEmpty());
    EXPECT_EQ(send(PMMessages::kModelError, std::uint64_t(m_pProject->GetProjectNumber())), 0);
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);

    // A macro without identifier is nothing to delete; cut is refused with its message.
    EXPECT_EQ(send(PMMessages::kDeleteMacro, 0, 5), 1);
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(send(PMMessages::kCut, 0), 1);
    EXPECT_EQ(LastBox(), "Процесс копирования файла прерван.");
}

TEST_F(DocumentProperties, HelpOpensTheManagersTopicAndF1TheCurrentDocumentsKind)
{
    VXWin::CProcess::ClearOpenedDocuments();
    m_pDlg->findChild<QPushButton*>("help")->click();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(m_pDlg.get(), &f1);
    const QStringList opened = VXWin::CProcess::OpenedDocuments();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0].endsWith("VX.chm::/Projects/MProjects.html", Qt::CaseInsensitive));
    EXPECT_TRUE(opened[1].endsWith("VX.chm::/Projects/DocE3.html", Qt::CaseInsensitive));
    VXWin::CProcess::ClearOpenedDocuments();
}

TEST_F(DocumentProperties, TheExportButtonsChoiceIsKeptForTheNextWindow)
{
    m_pDlg->SelectProject(m_pProject);
    QToolButton* pExport = m_pDlg->Button(8);
    ASSERT_NE(pExport->menu(), nullptr);
    QStringList texts;
    for (QAction* pEntry : pExport->menu()->actions())
        texts << pEntry->text();
    EXPECT_EQ(texts, QStringList({"Экспорт документа(ов)", "Экспорт данных", "Импорт данных"}));
    EXPECT_EQ(pExport->toolTip(), "Экспорт документа(ов) или данных");
    pExport->menu()->actions().at(1)->trigger();
    EXPECT_EQ(pExport->text(), "Экспорт данных");
    // Another kind leaves the button without entries.
    m_pDlg->SelectItem(Selected()->child(0));
    EXPECT_EQ(pExport->menu(), nullptr);

    m_pDlg = std::make_unique<CProjectManagerDlg>(Projects());
    m_pDlg->Create(0, "Voltrix. Менеджер проектов", 5);
    m_pDlg->SelectProject(m_pProject);
    ASSERT_NE(m_pDlg->Button(8)->menu(), nullptr);
    EXPECT_EQ(m_pDlg->Button(8)->text(), "Экспорт данных");
    m_pDlg->Button(8)->menu()->actions().at(0)->trigger();
}

TEST_F(ProjectManagerDlg, ApparatusMadeByPlacementGetItsItemAndCanBeSelected)
{
    CProject* pProject = PMProject::NewProject(Projects(), "Щит");
    m_pDlg->RefreshTree();
    // Made after the tree was built: the refresh does not add them.
    for (const auto& [nID, szName] : {std::pair{1010u, "-QF10"}, std::pair{1009u, "-QF9"}})
        AddTestApparatus(*pProject, nID, QString::fromUtf8(szName));
    m_pDlg->RefreshTree();
    // One item per project, however often the tree is refreshed.
    ASSERT_EQ(m_pDlg->TreeItemCount(), 1);
    QStandardItem* pComponents = m_pDlg->ProjectTree().ProjectItem(pProject)->child(1);
    ASSERT_NE(pComponents, nullptr);
    ASSERT_EQ(pComponents->text(), "Комплектующие");
    EXPECT_EQ(pComponents->rowCount(), 0);

    for (CApparatus& apparatus : pProject->GetAppContainer()) {
        m_pDlg->AddUnplacedApparatusItem(&apparatus, pProject);
        m_pDlg->AddUnplacedApparatusItem(&apparatus, pProject);
    }
    ASSERT_EQ(pComponents->rowCount(), 2);
    EXPECT_EQ(pComponents->child(0)->text(), "-QF9");
    EXPECT_EQ(pComponents->child(1)->text(), "-QF10");
    m_pDlg->SelectApparatusItem(pProject->GetAppContainer().Find(1010), pProject);
    EXPECT_EQ(m_pDlg->SelectedItemKind(), 9);
    EXPECT_EQ(Selected()->text(), "-QF10");
}

namespace {

void ForgetPlacement()
{
    CRegAppSettings& settings = CRegAppSettings::Current();
    settings.WriteProfileBinary("SaveSettingForProjectManagerDialog", "WindowPlacement", {});
    settings.WriteProfileBinary("SaveStateForProjectManagerDialog", "WindowPlacement", {});
    settings.WriteProfileInt("Менеджер проектов", "X", 0);
    settings.WriteProfileInt("Менеджер проектов", "Y", 0);
}

} // namespace

TEST_F(ProjectManagerDlg, PlacementAndPanelStateOutliveTheWindow)
{
    ForgetPlacement();
    // A left beyond the desktop is not taken; the top is.
    CRegAppSettings::Current().WriteProfileInt("Менеджер проектов", "X", 5000);
    CRegAppSettings::Current().WriteProfileInt("Менеджер проектов", "Y", 30);
    m_pDlg = std::make_unique<CProjectManagerDlg>(Projects());
    const int nLeft = m_pDlg->x();
    m_pDlg->Create(0, "Voltrix. Менеджер проектов", 5);
    EXPECT_EQ(m_pDlg->x(), nLeft);
    EXPECT_EQ(m_pDlg->y(), 30);
    EXPECT_EQ(m_pDlg->height(), 400);

    // The panel takes its width with it, and the narrowest window follows.
    auto* pPanel = m_pDlg->findChild<QPushButton*>("panel");
    const int nWidth = m_pDlg->width();
    const int nMinimum = m_pDlg->minimumWidth();
    pPanel->click();
    EXPECT_EQ(pPanel->text(), ">>");
    EXPECT_LT(m_pDlg->width(), nWidth);
    EXPECT_LT(m_pDlg->minimumWidth(), nMinimum);
    pPanel->click();
    EXPECT_EQ(pPanel->text(), "<<");
    EXPECT_EQ(m_pDlg->width(), nWidth);

    // Closed with the panel hidden and the window moved: the next window comes back so.
    pPanel->click();
    m_pDlg->move(40, 50);
    const QRect closed = m_pDlg->geometry();
    ASSERT_TRUE(m_pDlg->CloseWindow());
    m_pDlg = std::make_unique<CProjectManagerDlg>(Projects());
    m_pDlg->Create(0, "Voltrix. Менеджер проектов", 5);
    EXPECT_EQ(m_pDlg->findChild<QPushButton*>("panel")->text(), ">>");
    EXPECT_FALSE(m_pDlg->findChild<QLineEdit*>("address")->isVisible());
    EXPECT_EQ(m_pDlg->geometry(), closed);
    EXPECT_EQ(m_pDlg->State(), 0);
    ForgetPlacement();
}

TEST(ProjectManagerHelp, TopicsByDocumentKind)
{
    const struct
    {
        int nType;
        const char* szForm;
        const char* szTopic;
    } cases[] = {
        {0, "", "::/Projects/DocE3.html"},
        {3, "", "::/Projects/DocMCS.html"},
        {11, "", "::/Projects/MProjects.html"},
        {14, "", "::/Sorvik/EditorDocPLC/PLC_cycle.html"},
        {30, "{9F135293-B546-4BC7-8E21-3D71D4762BEA}", "::/Projects/DocSpecEquip.html"},
        {30, "{00000000-0000-4000-8000-000000000001}", "::/Projects/MProjects.html"},
        {-1, "", "::/Projects/MProjects.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PMHelp::DocumentTopic(c.nType, QUuid::fromString(QLatin1String(c.szForm))),
                  c.szTopic)
            << c.nType;
}

TEST_F(DocumentProperties, TheDialogsOpenTheirHelpTopics)
{
    VXWin::CProcess::ClearOpenedDocuments();
    CPM_DocumentProperty sheetDialog({m_pSheet->GetName(), nullptr, -1, m_pSheet, nullptr});
    CPM_ProjectProperty projectDialog({});
    CSelectTypeDocument typeDialog(m_pProject);
    const std::pair<QDialog*, const char*> cases[] = {
        {&sheetDialog, "::/Projects/DialogPropertiesDoc.html"},
        {&projectDialog, "::/MMTR/DlgClampSelection.html"},
        {&typeDialog, "::/Projects/DialogNewDocum.html"},
    };
    for (const auto& [pDialog, szTopic] : cases) {
        auto* pHelp = pDialog->findChild<QPushButton*>("help");
        ASSERT_NE(pHelp, nullptr) << szTopic;
        pHelp->click();
        ASSERT_FALSE(VXWin::CProcess::OpenedDocuments().isEmpty());
        EXPECT_TRUE(VXWin::CProcess::OpenedDocuments().back().endsWith(QString("VX.chm") + szTopic,
                                                                       Qt::CaseInsensitive))
            << szTopic;
        // Help leaves the dialog open.
        EXPECT_EQ(pDialog->result(), 0);
    }
    VXWin::CProcess::ClearOpenedDocuments();
}

TEST_F(DocumentProperties, ATypedSheetNumberWarnsWhenTheDrawingNumbersItsSheetsByHand)
{
    ASSERT_NE(dynamic_cast<CGraphSheet*>(m_pSheet), nullptr);
    Draxon::IDocument* pDrawing = m_pSheet->GetHostDocument();
    ASSERT_NE(pDrawing, nullptr);
    pDrawing->SetNumbering({false, 1});
    const QString sWarning = "Для изменения № листа, включите опцию\n\rАвтоматическая нумерация "
                             "листов\n\rдля текущего чертежа в параметрах Draxon.";
    // Renamed only: the number was not typed, nothing to warn about.
    VXWin::CDialogService::QueueAnswer({"Свойства листа", {{"name", "Вводной"}}, {"ok"}});
    m_pDlg->OnCommand(32785);
    EXPECT_EQ(m_pSheet->GetName(), "Вводной");
    EXPECT_NE(LastBox(), sWarning);
    VXWin::CDialogService::QueueAnswer({"Свойства листа", {{"sheetNumber", "7"}}, {"ok"}});
    m_pDlg->OnCommand(32785);
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u);
    EXPECT_EQ(LastBox(), sWarning);
}
