#include "main/items/appcontainer.h"
#include "main/items/tests/catalogue.h"
#include "main/project/projectcontainer.h"
#include "main/projmanager/ui/projectmanagerdlg.h"
#include "platform/win/ui/dialogservice.h"

#include <QFile>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

namespace {

const QUuid kRecord("{d0000000-0000-4000-8000-000000000001}");

// A project whose one apparatus is described by a record of a real component database.
class ProjectUpdate : public CatalogueTest
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        m_oldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.filePath("state")));
        VXWin::CDialogService::Clear();
        InstallProjectManager();
        m_pProject = Projects().AddProject();
        m_pProject->SetName("Стенд");
        AddRecord(kRecord, "Реле");
        Exec("INSERT INTO APPARATUS (ID, RECORD_ID) VALUES (?, ?)", {"AP", Hex(kRecord)});
        Exec("INSERT INTO PARTS (ID, APPARATUS_ID, NAME, TYPE_) VALUES (?, ?, ?, ?)",
             {Hex(QUuid("{d0000000-0000-4000-8000-00000000000a}")), "AP", "Б", 0});
        ASSERT_EQ(m_pProject->GetADContainer().AddFromDB(kRecord), 0);
        m_pDescription = m_pProject->GetADContainer().Find(kRecord);
        ASSERT_NE(m_pDescription, nullptr);
        CAppContainer& apparatus = m_pProject->GetAppContainer();
        apparatus.Add(CApparatus(1, m_pDescription, &apparatus));
        m_pDlg = std::make_unique<CProjectManagerDlg>(Projects());
        m_pDlg->Create(0, "Voltrix. Менеджер проектов", 5);
        m_pDlg->RefreshTree();
        m_pDlg->SelectProject(m_pProject);
    }
    void TearDown() override
    {
        m_pDlg.reset();
        Projects().RemoveProject(m_pProject->GetProjectNumber());
        VXWin::CDialogService::Clear();
        qputenv("XDG_STATE_HOME", m_oldState);
        CatalogueTest::TearDown();
    }
    static CProjectContainer& Projects() { return CProjectContainer::Instance(); }
    static QStringList Captions()
    {
        QStringList captions;
        for (const VXWin::SDialogRun& run : VXWin::CDialogService::Shown())
            captions << run.sCaption;
        return captions;
    }

    QByteArray m_oldState;
    CProject* m_pProject = nullptr;
    CAppDescription* m_pDescription = nullptr;
    std::unique_ptr<CProjectManagerDlg> m_pDlg;
};

} // namespace

TEST_F(ProjectUpdate, OnlyADescriptionThatChangedIsReadAgainAndReported)
{
    // Nothing differs from the database: no report.
    m_pDlg->OnCommand(8282);
    EXPECT_TRUE(Captions().isEmpty());

    m_pDescription->SetName("Реле старое");
    VXWin::CDialogService::QueueAnswer({"Обновление данных проекта", {}, {"cancel"}});
    m_pDlg->OnCommand(8282);
    EXPECT_EQ(Captions(), QStringList({"Обновление данных проекта"}));
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u);
    EXPECT_EQ(m_pProject->GetADContainer().Find(kRecord)->GetName(), "Реле");
}

TEST_F(ProjectUpdate, SettingsOpenOnProjectsOnly)
{
    VXWin::CDialogService::QueueAnswer({"Параметры системы Voltrix", {}, {"ok"}});
    m_pDlg->OnCommand(8275);
    EXPECT_EQ(Captions(), QStringList({"Параметры системы Voltrix"}));
    // The components folder and an unplaced apparatus: nothing.
    QStandardItem* pFolder = m_pDlg->SelectedItem()->child(1);
    ASSERT_EQ(CProjectTree::Kind(pFolder), 6);
    for (QStandardItem* pItem : {pFolder, pFolder->child(0)}) {
        ASSERT_NE(pItem, nullptr);
        m_pDlg->SelectItem(pItem);
        m_pDlg->OnCommand(8275);
    }
    EXPECT_EQ(Captions().size(), 1);
}

TEST(MenuButton, AResetButtonHasNoMenuIsUpAndOpensAfter600Ms)
{
    QToolButton button;
    auto* pMenu = new QMenu(&button);
    pMenu->addAction("Добавить клеммник");
    button.setMenu(pMenu);
    button.setDown(true);
    ResetMenuButton(button);
    EXPECT_EQ(button.menu(), nullptr);
    EXPECT_FALSE(button.isDown());
    EXPECT_EQ(button.style()->styleHint(QStyle::SH_ToolButton_PopupDelay, nullptr, &button), 600);
}
