#include "main/project/backupcopies.h"
#include "main/project/projectcontainer.h"
#include "main/projmanager/fileoperations.h"
#include "main/projmanager/infotexts.h"
#include "main/projmanager/menurules.h"
#include "main/projmanager/newdocument.h"
#include "main/projmanager/projectcommands.h"
#include "main/projmanager/projecttree.h"
#include "main/projmanager/toolbuttons.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

std::vector<int> Visible(const std::array<PMButtons::SButton, 9>& buttons)
{
    std::vector<int> shown;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].bShown && buttons[i].bEnabled)
            shown.push_back(int(i) + 1);
    return shown;
}

void Write(const QString& sPath, const QByteArray& data)
{
    QFile file(sPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

} // namespace

TEST(ToolButtons, UsableButtonsPerKind)
{
    CProjectContainer projects;
    CDocContainer& docs = projects.AddProject()->GetDocuments();
    const CDocumentBase* pCircuit = docs.CreateDocument(0);
    const CDocumentBase* pOther = docs.CreateDocument(12);
    struct SCase
    {
        int nKind;
        const CDocumentBase* pDoc;
        std::vector<int> usable;
    };
    for (const SCase& c :
         {SCase{0, nullptr, {1, 2}}, SCase{1, nullptr, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
          SCase{2, nullptr, {1, 2}}, SCase{3, pCircuit, {1, 4, 5, 6, 7}},
          SCase{3, pOther, {1, 4, 5, 7}}, SCase{5, nullptr, {1, 3, 4, 5}},
          SCase{9, nullptr, {1, 2, 3, 4}}, SCase{11, nullptr, {1, 2}}}) {
        PMButtons::SSelection selection;
        selection.nKind = c.nKind;
        selection.pDocument = c.pDoc;
        EXPECT_EQ(Visible(PMButtons::Update(selection, {})), c.usable) << c.nKind;
    }
    PMButtons::SSelection project;
    project.nKind = 1;
    project.nExportChoice = 1;
    const auto buttons = PMButtons::Update(project, {});
    EXPECT_EQ(buttons[8].entries.size(), 3u);
    EXPECT_EQ(buttons[8].nIcon, 201) << "the remembered export choice";
    EXPECT_EQ(buttons[0].sTooltip, "Создать проект");
}

TEST(ToolButtons, PackingClosesTheGaps)
{
    std::array<PMButtons::SButton, 9> buttons{};
    std::array<PMButtons::SGeometry, 9> geometry{};
    for (std::size_t i = 0; i < 9; ++i) {
        buttons[i] = {true, i != 1 && i != 2, {}, {}, {}, false};
        geometry[i] = {10 + int(i) * 30, 25};
    }
    const auto left = PMButtons::Pack(buttons, geometry);
    EXPECT_EQ(left[0], 10);
    EXPECT_FALSE(left[1].has_value());
    EXPECT_EQ(left[3], 36);
    EXPECT_EQ(left[4], 62);
    buttons[0].bEnabled = false;
    EXPECT_EQ(PMButtons::Pack(buttons, geometry)[3], 10)
        << "the first free place is the first left";
}

TEST(MenuRules, EnableTableAndRoutes)
{
    using PMMenu::IsEnabled;
    PMMenu::SItem none;
    EXPECT_TRUE(IsEnabled(32780, none));
    EXPECT_TRUE(IsEnabled(32788, none));
    EXPECT_FALSE(IsEnabled(32782, none));
    EXPECT_FALSE(IsEnabled(32786, none));
    EXPECT_FALSE(IsEnabled(8113, none));
    PMMenu::SItem csv{3, 6};
    EXPECT_FALSE(IsEnabled(32889, csv));
    csv.nDocumentType = 31;
    EXPECT_TRUE(IsEnabled(32889, csv));
    EXPECT_FALSE(IsEnabled(32780, csv)) << "a single-sheet table takes no new sheet";
    PMMenu::SItem sheet{5};
    sheet.bSheetOpen = true;
    EXPECT_TRUE(IsEnabled(32782, sheet));
    EXPECT_FALSE(IsEnabled(32788, sheet));

    EXPECT_EQ(PMMenu::ButtonOfKey(0x2E, 1), 8011u) << "Delete on a project closes it";
    EXPECT_FALSE(PMMenu::ButtonOfKey(0x2D, 5).has_value()) << "Insert on a sheet does nothing";
    EXPECT_EQ(PMMenu::ButtonOfCommand(32782, 3), 8010u);
    EXPECT_EQ(PMMenu::ButtonOfCommand(32785, 5), 8011u);
}

TEST(InfoTexts, TitlesAndDocumentTexts)
{
    EXPECT_EQ(PMInfo::Title(1), "Сведения о проекте:");
    EXPECT_EQ(PMInfo::Title(11), "Сведения о клеммнике:");
    EXPECT_EQ(PMInfo::Title(4), "");
    CProjectContainer projects;
    CProject* pProject = projects.AddProject();
    pProject->SetName("Стенд");
    CDocumentBase* pDoc = pProject->GetDocuments().CreateDocument(0);
    pDoc->SetText(CDocumentBase::kDesignation, "АБВ\\001");
    CProjectTree tree(projects);
    tree.Refresh();
    const QStandardItem* pItem = tree.FindItem(pProject, pDoc->GetID(), 3, 0, 0, {});
    ASSERT_NE(pItem, nullptr);
    EXPECT_TRUE(PMInfo::Text(tree, pItem).startsWith("Обозначение:\r\n\tАБВ 001\r\n\r\n"));
    EXPECT_EQ(PMInfo::Path(pItem), "Стенд\\Документы\\" + pDoc->GetName() + "\\");
}

TEST(ProjectTitle, FileNameInQuotesReplacesTheOldOne)
{
    const QString sBase = "Voltrix. Менеджер проектов";
    EXPECT_EQ(PMProject::UpdateTitle(sBase, "Стенд"), sBase + " \"Стенд.vxp\"");
    EXPECT_EQ(PMProject::UpdateTitle(sBase + " \"Стенд.vxp\"", "Пульт"), sBase + " \"Пульт.vxp\"");
    EXPECT_EQ(PMProject::UpdateTitle(sBase + " \"Стенд.vxp\"", ""), sBase);
}

TEST(NewDocument, SheetNamesFillTheFirstGapAndKindsOfTheList)
{
    CProjectContainer projects;
    CDocumentBase* pDoc = projects.AddProject()->GetDocuments().CreateDocument(0);
    EXPECT_EQ(PMNewDocument::NextSheetName(*pDoc), "Э3.1");
    pDoc->AddSheet("Э3.1");
    pDoc->AddSheet("Э3.3");
    EXPECT_EQ(PMNewDocument::NextSheetName(*pDoc), "Э3.2");
    EXPECT_EQ(PMNewDocument::SystemKinds(false).size(), 15u);
    EXPECT_EQ(PMNewDocument::SystemKinds(true).size(), 21u);
    EXPECT_EQ(PMNewDocument::ListText(0), "Схема электрическая принципиальная (Э3)");
    VXWin::CMessageBoxService::Clear();
    for (int nType : {11, 15}) {
        EXPECT_EQ(PMNewDocument::CreateDocument(*projects.GetProjects().front(), nType), nullptr);
        ASSERT_FALSE(VXWin::CMessageBoxService::Shown().empty());
        EXPECT_EQ(VXWin::CMessageBoxService::Shown().back().sText,
                  "Создание документов выбранного типа не поддерживается.");
    }
}

TEST(BackupCopies, PruningKeepsTheEightNewest)
{
    QTemporaryDir dir;
    const QString sName = "Стенд";
    for (int i = 1; i <= 9; ++i)
        Write(dir.filePath(sName + QStringLiteral("202401010000%1.vx_").arg(i, 2, 10, QChar('0'))),
              "x");
    // Not counted: another length, another case, a folder.
    Write(dir.filePath(sName + "20240101000001.vx_.old"), "x");
    Write(dir.filePath("стенд20240101000001.vx_"), "x");
    QDir(dir.path()).mkdir(sName + "20240101000000.bak");
    PruneBackupCopies(dir.path(), sName);
    EXPECT_FALSE(QFile::exists(dir.filePath(sName + "20240101000001.vx_")));
    EXPECT_TRUE(QFile::exists(dir.filePath(sName + "20240101000002.vx_")));
    EXPECT_TRUE(QFile::exists(dir.filePath(sName + "20240101000001.vx_.old")));
    EXPECT_TRUE(QFile::exists(dir.filePath("стенд20240101000001.vx_")));
    PruneBackupCopies(dir.path(), sName);
    EXPECT_EQ(QDir(dir.path()).entryList({sName + "2*"}, QDir::Files | QDir::CaseSensitive).size(),
              9)
        << "eight copies and the longer name";

    Write(dir.filePath(sName + ".vx_"), "backup");
    const QDateTime now(QDate(2025, 3, 4), QTime(5, 6, 7));
    MakeTimeStampedCopies(dir.filePath(sName + ".vxp"), now);
    EXPECT_TRUE(QFile::exists(dir.filePath(sName + "20250304050607.vx_")));
    EXPECT_FALSE(QFile::exists(dir.filePath(sName + "20250304050607.bak"))) << "no source";
}

TEST(FileOperations, CopyKeepsTheTargetWhenItFails)
{
    QTemporaryDir dir;
    Write(dir.filePath("a"), "new");
    Write(dir.filePath("b"), "old");
    EXPECT_TRUE(PMFiles::CopyFile(dir.filePath("a"), dir.filePath("b")));
    QFile b(dir.filePath("b"));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), "new");
    VXWin::CMessageBoxService::Clear();
    EXPECT_FALSE(PMFiles::CopyFile(dir.filePath("missing"), dir.filePath("b")));
    ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(VXWin::CMessageBoxService::Shown()[0].sText, "Процесс копирования файла прерван.");
    EXPECT_TRUE(QFile::exists(dir.filePath("b")));

    PMFiles::CreateFolders("\\Проект\\Схемы\\Лист.xml", dir.path());
    EXPECT_TRUE(QFileInfo(dir.filePath("Проект/Схемы")).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Проект/Схемы/Лист.xml")));
    EXPECT_EQ(PMFiles::FlatName("A\\B\\C"), "A B C");
    EXPECT_EQ(PMFiles::FlatName("\\A"), " A");
}
