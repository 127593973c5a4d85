#pragma once

// The project manager window over the library's projects with the real host of this process, and
// a cabinet project for the commands on enclosures, surfaces and apparatus.

#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/items/tests/testapparatus.h"
#include "main/project/projectcontainer.h"
#include "main/project/recoveryfile.h"
#include "main/projmanager/projectcommands.h"
#include "main/projmanager/ui/projectmanagerdlg.h"
#include "main/settings/settingstable.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

// The window over the library's projects, with the real host of this process.
class ManagerWindowTest : public ::testing::Test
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

// The window with the commands on documents, and a host main window when a test asks for one.
class DocumentCommands : public ManagerWindowTest
{
protected:
    void TearDown() override
    {
        TestHost().SetMainWindow(m_hOldMain);
        if (m_hMain)
            VXWin::DestroyWindowHandle(m_hMain);
        ManagerWindowTest::TearDown();
    }

    // A project with a circuit diagram whose first sheet is open.
    // A second sheet of the open sheet's document, made by the window: it is open after.
    CSheetBase* AddSecondSheet()
    {
        CSheetBase* pOpen = Projects().GetActiveSheet();
        m_pDlg->SelectItem(m_pDlg->ProjectTree().OpenSheetItem()->parent());
        m_pDlg->OnCommand(8286);
        CSheetBase* pNew = Projects().GetActiveSheet();
        return pNew != pOpen ? pNew : nullptr;
    }
    CProject* NewProjectWithSheet(const QString& sName)
    {
        CProject* pProject = PMProject::NewProject(Projects(), sName);
        m_pDlg->RefreshTree();
        m_pDlg->SelectProject(pProject);
        m_pDlg->SelectItem(Selected()->child(0));
        VXWin::CDialogService::QueueAnswer(
            {"Новый документ", {{"kind", "Схема электрическая принципиальная (Э3)"}}, {"ok"}});
        m_pDlg->OnCommand(8286);
        return pProject;
    }
    QString LastBox() const
    {
        const auto shown = VXWin::CMessageBoxService::Shown();
        return shown.empty() ? QString() : shown.back().sText;
    }
    QString LastCaption() const
    {
        const auto shown = VXWin::CMessageBoxService::Shown();
        return shown.empty() ? QString() : shown.back().sCaption;
    }
    // The host's main window as a widget, so that a test can disable it like a modal dialog.
    void GiveHostAMainWindow()
    {
        m_hOldMain = TestHost().MainWindow();
        m_hMain = VXWin::CreateWindowHandle(
            &m_mainWindow, [](const VXWin::SMessage& msg, const VXWin::FnPrevious& previous) {
                return previous(msg);
            });
        TestHost().SetMainWindow(m_hMain);
    }
    void SelectProjectItem(CProject* pProject) { m_pDlg->SelectProject(pProject); }

    QWidget m_mainWindow;
    VXWin::HWnd m_hMain = 0;
    VXWin::HWnd m_hOldMain = 0;
};

// A cabinet with two surfaces and three unplaced apparatus.
class ApparatusCommands : public DocumentCommands
{
protected:
    void SetUp() override
    {
        DocumentCommands::SetUp();
        m_pProject = PMProject::NewProject(Projects(), "Шкаф");
        CEBox* pBox = m_pProject->GetEComponents().AddBox("Шкаф", "", "", "", "");
        m_pPanel = pBox->AddSurface("Панель", "", "", "", "");
        m_pDoor = pBox->AddSurface("Дверь", "", "", "", "");
        for (std::uint32_t n = 1; n <= 3; ++n)
            AddTestApparatus(*m_pProject, n, QStringLiteral("A%1").arg(n));
        m_pDlg->RefreshTree();
        m_pDlg->SelectProject(m_pProject);
        m_pFolder = Selected()->child(1);
    }
    QStringList Texts(const QStandardItem* pParent, int nKind) const
    {
        QStringList texts;
        for (int i = 0; pParent && i < pParent->rowCount(); ++i)
            if (CProjectTree::Kind(pParent->child(i)) == nKind)
                texts << pParent->child(i)->text();
        return texts;
    }
    QStandardItem* ItemOf(const QStandardItem* pParent, const QString& sText) const
    {
        for (int i = 0; pParent && i < pParent->rowCount(); ++i)
            if (pParent->child(i)->text() == sText)
                return pParent->child(i);
        return nullptr;
    }

    CProject* m_pProject = nullptr;
    CESurface* m_pPanel = nullptr;
    CESurface* m_pDoor = nullptr;
    QStandardItem* m_pFolder = nullptr;
};
