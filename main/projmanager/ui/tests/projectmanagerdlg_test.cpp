#include "main/entry/host/tests/hosttesting.h"
#include "main/entry/streams/streamvalues.h"
#include "main/project/documentbase.h"
#include "main/project/projectcontainer.h"
#include "main/project/recoveryfile.h"
#include "main/project/sheetbase.h"
#include "main/projmanager/newdocument.h"
#include "main/projmanager/projectcommands.h"
#include "main/projmanager/ui/documentproperty.h"
#include "main/projmanager/ui/projectmanagerdlg.h"
#include "main/settings/settingstable.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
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
class ProjectManagerDlg : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_sOldTemp = qgetenv("TMPDIR");
        QDir().mkpath(m_dir.filePath("tmp"));
        qputenv("TMPDIR", QFile::encodeName(m_dir.filePath("tmp")));
        WriteStringSetting(7, m_dir.filePath("tmp"));
        CloseTestHostDocuments();
        VXWin::CMessageBoxService::Clear();
        VXWin::CDialogService::Clear();
        InstallProjectManager();
        PMProject::SetFileDialog([this](const PMProject::SFileRequest&, bool&) { return m_sFile; });
        m_pDlg = std::make_unique<CProjectManagerDlg>(Projects());
        m_pDlg->Create(0, "Voltrix. Менеджер проектов", 5);
    }
    void TearDown() override
    {
        m_pDlg.reset();
        CloseTestHostDocuments();
        CProjectContainer& projects = Projects();
        projects.SetActiveSheet(nullptr);
        while (!projects.GetProjects().empty()) {
            CProject* pProject = projects.GetProjects().front().get();
            pProject->GetProjectFile().Clear();
            projects.RemoveProject(pProject->GetProjectNumber());
        }
        // A project left open would be offered for recovery to the next window.
        CRecoveryFile::Instance().Delete();
        PMProject::SetFileDialog(nullptr);
        VXWin::CDialogService::Clear();
        VXWin::CMessageBoxService::Clear();
        qputenv("TMPDIR", m_sOldTemp);
    }
    static CProjectContainer& Projects() { return CProjectContainer::Instance(); }
    QStandardItem* Selected() const { return m_pDlg->SelectedItem(); }

    QTemporaryDir m_dir;
    QByteArray m_sOldTemp;
    QString m_sFile;
    std::unique_ptr<CProjectManagerDlg> m_pDlg;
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
// not part of the window yet. Close, delete and export of documents and sheets, the project's
// parameters, connection table and database, the export and import button, and every command
// on enclosures, surfaces, apparatus and terminal strips.
TEST(ProjectManagerRoutes, RoutesStillWithoutHandler)
{
    const std::vector<std::pair<std::uint32_t, int>> expected = {
        {8286, 6}, {8286, 7},  {8286, 8}, {8286, 9},  {8286, 10}, {8286, 11}, {8015, 2}, {8015, 5},
        {8015, 6}, {8015, 7},  {8015, 8}, {8015, 9},  {8015, 10}, {8015, 11}, {8010, 3}, {8010, 5},
        {8010, 7}, {8010, 8},  {8010, 9}, {8010, 10}, {8011, 2},  {8011, 3},  {8011, 7}, {8011, 8},
        {8011, 9}, {8011, 10}, {8013, 5}, {8013, 8},  {8161, 1},  {8161, 3},  {8167, 1}, {8167, 2},
        {8167, 3}, {8017, 1},  {8018, 1}, {8018, 2},  {8018, 3},  {8018, 5}};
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
