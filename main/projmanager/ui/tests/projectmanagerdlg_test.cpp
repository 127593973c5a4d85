#include "main/entry/host/tests/hosttesting.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheetbase.h"
#include "main/projmanager/projectcommands.h"
#include "main/projmanager/ui/projectmanagerdlg.h"
#include "main/settings/settingstable.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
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
