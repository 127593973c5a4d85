#include "main/project/tests/sheetfixture.h"

#include "main/project/recoveryfile.h"
#include "platform/core/cp1251.h"
#include "platform/core/littleendian.h"
#include "platform/core/privatefolder.h"
#include "platform/win/newfile.h"
#include "testing/filesizelimit.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace {

QByteArray u32(std::uint32_t n)
{
    unsigned char bytes[4];
    VXBytes::storeLE(n, bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes), 4);
}

mode_t ModeOf(const QString& sPath)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(sPath).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

class ProjectFile : public CProjectFileTest
{
protected:
    // A new project "Схема" with a graphic (id 3), a table (id 5) and a 3D part (id 7) sheet.
    void MakeProject()
    {
        m_project.SetName("Схема");
        ASSERT_TRUE(m_project.GetProjectFile().CreateNew("Схема"));
        m_pDoc = AddDocument(m_project);
        m_pDoc->SetName("Прочие");
        m_pGraph = m_pDoc->Add<CGraphSheet>(3, "Лист 1");
        m_pTable = m_pDoc->Add<CTableSheet>(5, "Таблица");
        m_p3D = m_pDoc->Add<COther3DSheet>(7, "Корпус", true);
        PutSheetFile(m_project, *m_pGraph, "graphic-document");
        PutSheetFile(m_project, *m_pTable, "table");
        PutSheetFile(m_project, *m_p3D, QByteArray("3d\0model", 8));
    }
    bool Save(bool bInterim)
    {
        const bool bOk = m_project.GetProjectFile().Write(ModelOf(m_project), bInterim);
        if (bOk)
            for (CSheetBase* pSheet :
                 {(CSheetBase*)m_pGraph, (CSheetBase*)m_pTable, (CSheetBase*)m_p3D})
                pSheet->ResetChangeMarks();
        return bOk;
    }

    // Saves the new project as "Схема.vxp", keeps what was saved, then changes the model.
    void SaveThenChange()
    {
        MakeProject();
        CProjectFile& file = m_project.GetProjectFile();
        file.SetPath(Path("Схема.vxp"));
        ASSERT_TRUE(Save(false));
        m_good = ReadBytes(Path("Схема.vxp"));
        m_nGoodDirectory = file.GetDirectoryOffset();
        m_project.SetDesignation("changed model");
    }
    // The project file and its working copy are still the last good save.
    void ExpectLastGoodFiles()
    {
        EXPECT_EQ(ReadBytes(Path("Схема.vxp")), m_good);
        EXPECT_EQ(ReadBytes(Path("Схема.tmp")), m_good);
        EXPECT_EQ(m_project.GetProjectFile().GetDirectoryOffset(), m_nGoodDirectory);
    }

    CProject m_project;
    CSheetsDocument* m_pDoc = nullptr;
    CGraphSheet* m_pGraph = nullptr;
    CTableSheet* m_pTable = nullptr;
    COther3DSheet* m_p3D = nullptr;
    QByteArray m_good;
    std::uint32_t m_nGoodDirectory = 0;
};

TEST_F(ProjectFile, FirstSaveWritesHeaderModelDirectoryAndRecords)
{
    MakeProject();
    CProjectFile& file = m_project.GetProjectFile();
    const QString sTempCopy = file.GetWorkingCopyPath();
    EXPECT_EQ(ReadBytes(sTempCopy), QByteArray(4, '\0'));
    EXPECT_EQ(file.GetWorkingFolder(), Base() + "Схема");
    EXPECT_EQ(m_pGraph->GetFilePath(), Base() + "Схема/Лист 1.dxq");
    EXPECT_EQ(m_pTable->GetFilePath(), Base() + "Схема/Прочие.sxq");
    EXPECT_EQ(m_p3D->GetFilePath(), Base() + "Схема/Корпус.mxq");

    file.SetPath(Path("Схема.vxp"));
    const QByteArray model = ModelOf(m_project);
    ASSERT_TRUE(Save(false));
    const QByteArray bytes = ReadBytes(Path("Схема.vxp"));
    const QByteArray name = VXText::toCp1251("Схема");
    const qsizetype nBlock = name.size() + 1 + model.size();
    EXPECT_EQ(bytes.left(20),
              QByteArray("VXPJ") + u32(12) + u32(313) + u32(3) + u32(std::uint32_t(nBlock)));
    EXPECT_EQ(bytes.mid(20, nBlock), name + QByteArray(1, '\0') + model);
    const qsizetype nDir = 20 + nBlock;
    EXPECT_EQ(file.GetDirectoryOffset(), std::uint32_t(nDir));
    // Graphic, table, then 3D sheets; the second half of the directory is zero.
    const qsizetype nFirst = nDir + 48;
    const QByteArray expectedDir =
        u32(3) + u32(std::uint32_t(nFirst)) + u32(5) + u32(std::uint32_t(nFirst + 4 + 16)) +
        u32(7) + u32(std::uint32_t(nFirst + 4 + 16 + 4 + 5)) + QByteArray(24, '\0');
    EXPECT_EQ(bytes.mid(nDir, 48), expectedDir);
    EXPECT_EQ(bytes.mid(nFirst), u32(16) + "graphic-document" + u32(5) + "table" + u32(8) +
                                     QByteArray("3d\0model", 8));

    // The working copy moved beside the file; there was nothing to back up.
    EXPECT_EQ(file.GetWorkingCopyPath(), Path("Схема.tmp"));
    EXPECT_EQ(ReadBytes(Path("Схема.tmp")), bytes);
    EXPECT_FALSE(QFileInfo::exists(sTempCopy));
    EXPECT_FALSE(QFileInfo::exists(Path("Схема.bak")));
    EXPECT_FALSE(QFileInfo::exists(Path("Схема.vx~")));
    EXPECT_FALSE(file.IsModified());
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
}

TEST_F(ProjectFile, ReopenedProjectGivesBackModelAndEverySheet)
{
    MakeProject();
    m_project.GetProjectFile().SetPath(Path("Схема.vxp"));
    const QByteArray model = ModelOf(m_project);
    ASSERT_TRUE(Save(false));
    m_project.GetProjectFile().Clear();

    CProject reopened;
    CProjectFile& file = reopened.GetProjectFile();
    file.SetPath(Path("Схема.vxp"));
    QByteArray block;
    ASSERT_EQ(file.Read(block, false), CProjectFile::kReadOk);
    EXPECT_EQ(block, VXText::toCp1251("Схема") + QByteArray(1, '\0') + model);
    EXPECT_EQ(file.GetFileStem(), "Схема");
    EXPECT_EQ(file.GetWorkingCopyPath(), Path("Схема.tmp"));
    EXPECT_FALSE(file.IsModified());
    imemstream in(block);
    EXPECT_EQ(reopened.Load(in, false), CProject::kLoadOk);
    EXPECT_EQ(reopened.GetName(), "Схема");

    // The sheets of the model find their documents in the file.
    CSheetsDocument* pDoc = AddDocument(reopened);
    pDoc->SetName("Прочие");
    const std::vector<std::pair<CSheetBase*, QByteArray>> sheets = {
        {pDoc->Add<CGraphSheet>(3, "Лист 1"), "graphic-document"},
        {pDoc->Add<CTableSheet>(5, "Таблица"), "table"},
        {pDoc->Add<COther3DSheet>(7, "Корпус", true), QByteArray("3d\0model", 8)}};
    for (const auto& [pSheet, expected] : sheets) {
        SCOPED_TRACE(pSheet->GetID());
        QString sPath;
        ASSERT_TRUE(file.PrepareSheetFile(*pSheet, sPath));
        EXPECT_EQ(sPath, file.GetSheetFilePath(*pSheet));
        EXPECT_TRUE(sPath.startsWith(file.GetWorkingFolder() + '/'));
        EXPECT_EQ(ReadBytes(sPath), expected);
    }
    CTableSheet unknown(&reopened, 9, "Нет");
    QString sPath;
    EXPECT_FALSE(file.ExtractSheet(unknown, sPath));
}

TEST_F(ProjectFile, UnchangedSheetsComeFromTheWorkingCopyAndSavesRepeatExactly)
{
    MakeProject();
    CProjectFile& file = m_project.GetProjectFile();
    file.SetPath(Path("Схема.vxp"));
    ASSERT_TRUE(Save(false));
    const QByteArray first = ReadBytes(Path("Схема.vxp"));
    ASSERT_TRUE(Save(false));
    EXPECT_EQ(ReadBytes(Path("Схема.vxp")), first);
    // The previous file became the backup.
    EXPECT_EQ(ReadBytes(Path("Схема.bak")), first);

    // An unchanged sheet is copied even when its working document is gone; a changed one is
    // read anew.
    QFile::remove(m_pGraph->GetFilePath());
    WriteBytes(m_pTable->GetFilePath(), "new table");
    m_pTable->SetRewritten(true);
    ASSERT_TRUE(Save(true));
    EXPECT_TRUE(file.IsModified());
    EXPECT_EQ(ReadBytes(Path("Схема.vxp")), first);
    const QByteArray interim = ReadBytes(Path("Схема.tmp"));
    EXPECT_TRUE(interim.contains(u32(16) + "graphic-document" + u32(9) + "new table"));
    ASSERT_TRUE(Save(false));
    EXPECT_EQ(ReadBytes(Path("Схема.vxp")), interim);
    EXPECT_FALSE(file.IsModified());
}

TEST_F(ProjectFile, ProjectWithoutSheetsEndsAfterTheModelBlock)
{
    CProject project;
    project.SetName("Пустой");
    CProjectFile& file = project.GetProjectFile();
    ASSERT_TRUE(file.CreateNew("Пустой"));
    file.SetPath(Path("Пустой.vxp"));
    const QByteArray model = ModelOf(project);
    ASSERT_TRUE(file.Write(model, false));
    EXPECT_EQ(ReadBytes(Path("Пустой.vxp")).size(),
              20 + VXText::toCp1251("Пустой").size() + 1 + model.size());
    file.Clear();
}

TEST_F(ProjectFile, DamagedAndForeignFilesAreRefusedWithTheirCodes)
{
    const QByteArray head = QByteArray("VXPJ") + u32(12);
    const QByteArray block = QByteArray("P\0", 2) + u32(313);
    struct SCase
    {
        const char* pszWhat;
        QByteArray bytes;
        int nResult;
        bool bMessage;
    };
    const std::vector<SCase> cases = {
        {"too short for a signature", "VX", -7, false},
        {"foreign signature", "ABCD" + u32(12) + u32(313) + u32(3), -7, false},
        {"header cut", head + u32(313), -8, false},
        {"header size below 12", QByteArray("VXPJ") + u32(8) + u32(313) + u32(3), -8, false},
        {"header size beyond the file", QByteArray("VXPJ") + u32(4000) + u32(313) + u32(3), -8,
         false},
        {"second kind", "VQPJ" + u32(12) + u32(313) + u32(3), -2, true},
        {"version 261", head + u32(261) + u32(3) + u32(6) + block, -2, true},
        {"version 314", head + u32(314) + u32(3) + u32(6) + block, -9, false},
        {"no model length", head + u32(313) + u32(3), -4, false},
        {"model block beyond the file", head + u32(313) + u32(3) + u32(0x7FFFFFF0) + block, -4,
         false},
        {"version 262", head + u32(262) + u32(3) + u32(6) + block, 0, false},
        {"version 313 with a longer header",
         QByteArray("VXPJ") + u32(16) + u32(313) + u32(3) + u32(99) + u32(6) + block, 0, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        VXWin::CMessageBoxService::Clear();
        WriteBytes(Path("Файл.vxp"), c.bytes);
        CProject project;
        CProjectFile& file = project.GetProjectFile();
        file.SetPath(Path("Файл.vxp"));
        QByteArray model("old");
        EXPECT_EQ(file.Read(model, false), c.nResult);
        const auto shown = VXWin::CMessageBoxService::Shown();
        ASSERT_EQ(shown.size(), c.bMessage ? 1u : 0u);
        if (c.nResult == 0) {
            EXPECT_EQ(model, block);
            EXPECT_TRUE(QFileInfo(file.GetWorkingFolder()).isDir());
            file.Clear();
            continue;
        }
        if (c.bMessage) {
            EXPECT_TRUE(
                shown[0].sText.startsWith("Невозможно открыть проект, так как он выполнен"));
            EXPECT_EQ(shown[0].sCaption, "Внимание");
        }
        // Nothing half-opened: no model, no working copy, no working folder.
        EXPECT_TRUE(model.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(Path("Файл.tmp")));
        EXPECT_FALSE(QFileInfo::exists(Base() + "Файл"));
        EXPECT_EQ(ReadBytes(Path("Файл.vxp")), c.bytes);
    }
}

TEST_F(ProjectFile, MissingAndReadOnlyFilesAreRefusedWithTheirMessages)
{
    CProject project;
    CProjectFile& file = project.GetProjectFile();
    file.SetPath(Path("Нет.vxp"));
    QByteArray model;
    EXPECT_EQ(file.Read(model, false), CProjectFile::kReadCannotOpen);
    auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].sText.startsWith("Open file error: file = \"" + Path("Нет.vxp") +
                                          "\"\n id = 2\n mes = "));
    EXPECT_EQ(shown[0].sCaption, "Error");

    VXWin::CMessageBoxService::Clear();
    WriteBytes(Path("Чтение.vxp"), QByteArray("VXPJ") + u32(12) + u32(313) + u32(3) + u32(2) + "P");
    QFile::setPermissions(Path("Чтение.vxp"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    file.SetPath(Path("Чтение.vxp"));
    EXPECT_EQ(file.Read(model, false), CProjectFile::kReadOnly);
    shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].sText, "Файл проекта разрешен только для чения.");
    EXPECT_EQ(shown[0].eIcon, VXWin::EMsgIcon::Warning);
    EXPECT_FALSE(QFileInfo::exists(Path("Чтение.tmp")));
}

TEST_F(ProjectFile, AnInterruptedSaveLeavesTheLastGoodFiles)
{
    ASSERT_NO_FATAL_FAILURE(SaveThenChange());
    CProjectFile& file = m_project.GetProjectFile();

    const auto expectIntact = [&] {
        ExpectLastGoodFiles();
        CTableSheet sheet(&m_project, 5, "Таблица");
        QString sPath;
        EXPECT_TRUE(file.ExtractSheet(sheet, sPath));
    };
    {
        SCOPED_TRACE("the new file cannot be created");
        QDir().mkpath(Path("Схема.vx~/x"));
        EXPECT_FALSE(Save(false));
        expectIntact();
        QDir(Path("Схема.vx~")).removeRecursively();
    }
    {
        SCOPED_TRACE("a changed sheet cannot be read while the image is written");
        QFile::remove(m_pGraph->GetFilePath());
        m_pGraph->SetEdited(true);
        EXPECT_FALSE(Save(false));
        EXPECT_FALSE(Save(true));
        expectIntact();
        m_pGraph->ResetChangeMarks();
    }
    {
        SCOPED_TRACE("the backup cannot be made");
        VXWin::CMessageBoxService::Clear();
        QFile::remove(Path("Схема.bak"));
        QDir().mkpath(Path("Схема.bak/x"));
        EXPECT_FALSE(Save(false));
        // The new image is in the working copy; the project file is untouched.
        EXPECT_EQ(ReadBytes(Path("Схема.vxp")), m_good);
        EXPECT_TRUE(file.IsModified());
        ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
        EXPECT_EQ(VXWin::CMessageBoxService::Shown()[0].sCaption, "Ошибка при сохранении проекта");
        QDir(Path("Схема.bak")).removeRecursively();
        EXPECT_TRUE(Save(false));
        EXPECT_FALSE(file.IsModified());
        EXPECT_EQ(ReadBytes(Path("Схема.bak")), m_good);
    }
}

TEST_F(ProjectFile, AFullDiskAtAnyPointOfTheImageFailsTheSaveAndKeepsTheLastGoodFiles)
{
    // A changed model and a changed sheet too large for one buffered write.
    ASSERT_NO_FATAL_FAILURE(SaveThenChange());
    PutSheetFile(m_project, *m_pTable, QByteArray(40000, 't'));
    for (rlim_t nLimit = 0; nLimit < rlim_t(m_good.size() + 40000); nLimit += 997) {
        SCOPED_TRACE(nLimit);
        VXWin::CMessageBoxService::Clear();
        for (const bool bInterim : {true, false}) {
            const CFileSizeLimit limit(nLimit);
            EXPECT_FALSE(Save(bInterim));
        }
        EXPECT_EQ(VXWin::CMessageBoxService::Shown().size(), 2u);
        ExpectLastGoodFiles();
    }
    ASSERT_TRUE(Save(false));
    EXPECT_TRUE(ReadBytes(Path("Схема.vxp"))
                    .endsWith(QByteArray(40000, 't') + u32(8) + QByteArray("3d\0model", 8)));
}

TEST_F(ProjectFile, EveryFailingStepOfASaveIsReportedAndLeavesWholeFiles)
{
    MakeProject();
    CProjectFile& file = m_project.GetProjectFile();
    file.SetPath(Path("Схема.vxp"));
    ASSERT_TRUE(Save(false));
    using VXWin::EFileStep;
    int nTable = 0;
    for (const bool bInterim : {true, false}) {
        for (const EFileStep eStep : {EFileStep::Open, EFileStep::Write, EFileStep::Sync,
                                      EFileStep::Close, EFileStep::Rename}) {
            for (int nCall = 1;; ++nCall) {
                SCOPED_TRACE(testing::Message() << "interim " << bInterim << ", step " << int(eStep)
                                                << ", call " << nCall);
                const QByteArray project = ReadBytes(Path("Схема.vxp"));
                const QByteArray copy = ReadBytes(Path("Схема.tmp"));
                CTableSheet table(&m_project, 5, "Таблица");
                QString sExtracted;
                ASSERT_TRUE(file.ExtractSheet(table, sExtracted));
                const QByteArray oldTable = ReadBytes(sExtracted);
                const QByteArray newTable = "table " + QByteArray::number(++nTable);
                PutSheetFile(m_project, *m_pTable, newTable);
                m_project.SetDesignation(newTable);
                VXWin::CMessageBoxService::Clear();
                VXWin::CNewFile::InjectFault(eStep, nCall);
                const bool bSaved = m_project.SaveToFile(bInterim);
                if (!VXWin::CNewFile::FaultHappened()) {
                    // Every step is taken at least once, on every kind of save.
                    EXPECT_GT(nCall, 1);
                    EXPECT_TRUE(bSaved);
                    break;
                }
                EXPECT_FALSE(bSaved);
                const auto shown = VXWin::CMessageBoxService::Shown();
                ASSERT_FALSE(shown.empty());
                EXPECT_TRUE(shown.back().sText.startsWith("Произошла ошибка при записи"));
                // The project file is the last good one; the working copy is the last good
                // one too, or the complete new image when only the project file failed.
                EXPECT_EQ(ReadBytes(Path("Схема.vxp")), project);
                ASSERT_TRUE(file.ExtractSheet(table, sExtracted));
                const QByteArray nowCopy = ReadBytes(Path("Схема.tmp"));
                if (nowCopy == copy) {
                    EXPECT_EQ(ReadBytes(sExtracted), oldTable);
                } else {
                    EXPECT_FALSE(bInterim);
                    EXPECT_EQ(ReadBytes(sExtracted), newTable);
                    EXPECT_TRUE(file.IsModified());
                }
                PutSheetFile(m_project, *m_pTable, newTable);
            }
        }
    }
    VXWin::CNewFile::ClearFault();
    ASSERT_TRUE(Save(false));
    EXPECT_FALSE(file.IsModified());
    EXPECT_EQ(ReadBytes(Path("Схема.vxp")), ReadBytes(Path("Схема.tmp")));
}

TEST_F(ProjectFile, AFailedRenameKeepsTheNewProjectsWorkingCopy)
{
    MakeProject();
    CProjectFile& file = m_project.GetProjectFile();
    const QString sTempCopy = file.GetWorkingCopyPath();
    file.SetPath(Path("Схема.vxp"));
    QDir().mkpath(Path("Схема.tmp/x"));
    EXPECT_FALSE(Save(false));
    const auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].sText.startsWith("Невозможно переименовать файл проекта!"));
    EXPECT_EQ(file.GetWorkingCopyPath(), sTempCopy);
    EXPECT_EQ(ReadBytes(sTempCopy), QByteArray(4, '\0'));
    EXPECT_FALSE(QFileInfo::exists(Path("Схема.vxp")));
    QDir(Path("Схема.tmp")).removeRecursively();
    EXPECT_TRUE(Save(false));
    EXPECT_FALSE(QFileInfo::exists(sTempCopy));
}

TEST_F(ProjectFile, ForcedSaveMakesNoBackup)
{
    MakeProject();
    CProjectFile& file = m_project.GetProjectFile();
    file.SetPath(Path("Схема.vxp"));
    ASSERT_TRUE(Save(false));
    file.SetForceSave(true);
    ASSERT_TRUE(Save(false));
    EXPECT_FALSE(QFileInfo::exists(Path("Схема.bak")));
}

TEST_F(ProjectFile, WorkingFoldersAreNeverSharedOrReused)
{
    CProject first;
    CProject second;
    CProject third;
    ASSERT_TRUE(first.GetProjectFile().CreateNew("Двойник"));
    ASSERT_TRUE(second.GetProjectFile().CreateNew("Двойник"));
    EXPECT_EQ(first.GetProjectFile().GetWorkingFolder(), Base() + "Двойник");
    EXPECT_EQ(second.GetProjectFile().GetWorkingFolder(), Base() + "Двойник (2)");
    // A folder removed by the recovery is not taken again even once it is gone from the disk.
    CRecoveryFile::Instance().AddRemovedFolder(Base() + "Двойник (3)");
    ASSERT_TRUE(third.GetProjectFile().CreateNew("Двойник"));
    EXPECT_EQ(third.GetProjectFile().GetWorkingFolder(), Base() + "Двойник (4)");
    for (CProject* p : {&first, &second, &third}) {
        const QString sFolder = p->GetProjectFile().GetWorkingFolder();
        const QString sCopy = p->GetProjectFile().GetWorkingCopyPath();
        p->GetProjectFile().Clear();
        EXPECT_FALSE(QFileInfo::exists(sFolder));
        EXPECT_FALSE(QFileInfo::exists(sCopy));
        EXPECT_TRUE(p->GetProjectFile().GetWorkingFolder().isEmpty());
    }
}

TEST_F(ProjectFile, NewProjectFilesAreMadeForThisUserOnly)
{
    // What another account could leave in a shared folder: a link at the working copy's name
    // and a folder at the working folder's name.
    ASSERT_FALSE(VXFiles::StateFolder().isEmpty());
    ASSERT_TRUE(QFile::link(Path("жертва"), StatePath("Личный.tmp")));
    ASSERT_TRUE(QDir().mkpath(Base() + "Личный"));
    CProject project;
    CProjectFile& file = project.GetProjectFile();
    ASSERT_TRUE(file.CreateNew("Личный"));
    EXPECT_EQ(file.GetWorkingCopyPath(), StatePath("Личный (2).tmp"));
    EXPECT_EQ(ModeOf(file.GetWorkingCopyPath()), mode_t(0600));
    EXPECT_FALSE(QFileInfo::exists(Path("жертва")));
    EXPECT_EQ(file.GetWorkingFolder(), Base() + "Личный (2)");
    EXPECT_EQ(ModeOf(file.GetWorkingFolder()), mode_t(0700));

    // Saving writes no file through a link left at the write target's name; the copy beside the
    // project is the user's own, the project file keeps its permissions.
    WriteBytes(Path("цель"), "keep");
    ASSERT_TRUE(QFile::link(Path("цель"), Path("Личный.vx~")));
    file.SetPath(Path("Личный.vxp"));
    ASSERT_TRUE(file.Write(ModelOf(project), false));
    EXPECT_EQ(ReadBytes(Path("цель")), "keep");
    EXPECT_EQ(file.GetWorkingCopyPath(), Path("Личный.tmp"));
    EXPECT_EQ(ModeOf(Path("Личный.tmp")), mode_t(0600));
    ASSERT_EQ(::chmod(QFile::encodeName(Path("Личный.vxp")).constData(), 0640), 0);
    ASSERT_TRUE(file.Write(ModelOf(project), false));
    EXPECT_EQ(ModeOf(Path("Личный.vxp")), mode_t(0640));
    file.Clear();

    // Without a folder of its own in the settings a project works in the private folder.
    WriteStringSetting(kTemporaryFolderSetting, "SYSTMPDIR");
    ASSERT_TRUE(file.CreateNew("Личный"));
    EXPECT_EQ(file.GetWorkingFolder(), StatePath("Личный"));
    EXPECT_EQ(ModeOf(file.GetWorkingFolder()), mode_t(0700));
    file.Clear();
}

TEST_F(ProjectFile, SheetFileNamesStayInsideTheWorkingFolder)
{
    CProject project;
    CProjectFile& file = project.GetProjectFile();
    ASSERT_TRUE(file.CreateNew("../../Выход"));
    EXPECT_EQ(QFileInfo(file.GetWorkingFolder()).absolutePath() + '/',
              QDir::cleanPath(Base()) + '/');
    for (const QString& sName : {QString("../../etc/passwd"), QString(".."), QString("a\\b/c")}) {
        SCOPED_TRACE(sName.toStdString());
        CGraphSheet sheet(&project, 3, sName);
        const QFileInfo info(file.GetSheetFilePath(sheet));
        EXPECT_EQ(info.absolutePath(), file.GetWorkingFolder());
    }
    file.Clear();
}

TEST_F(ProjectFile, DirectoryScanStopsAtTheFirstIdAboveTheLimit)
{
    const QByteArray block = QByteArray("P\0", 2) + u32(313);
    const qsizetype nDir = 20 + block.size();
    const qsizetype nRecords = nDir + 32;
    WriteBytes(Path("Скан.vxp"),
               QByteArray("VXPJ") + u32(12) + u32(313) + u32(3) + u32(std::uint32_t(block.size())) +
                   block + u32(1501) + u32(std::uint32_t(nRecords)) + u32(4) +
                   u32(std::uint32_t(nRecords)) + QByteArray(16, '\0') + u32(1) + "x");
    CProject project;
    CProjectFile& file = project.GetProjectFile();
    file.SetPath(Path("Скан.vxp"));
    QByteArray model;
    ASSERT_EQ(file.Read(model, false), 0);
    CGraphSheet sheet(&project, 4, "Лист");
    QString sPath;
    EXPECT_FALSE(file.ExtractSheet(sheet, sPath));
    file.Clear();
}

TEST_F(ProjectFile, SavePathsInsideTheWorkingFolderAreRefused)
{
    CProject project;
    CProjectFile& file = project.GetProjectFile();
    ASSERT_TRUE(file.CreateNew("Путь"));
    const QString sInside = file.GetWorkingFolder().toLower() + "/копия.vxp";
    EXPECT_FALSE(file.IsPathOutsideWorkingFolder(sInside, true));
    const auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].sCaption, "Неверный путь");
    EXPECT_TRUE(file.IsPathOutsideWorkingFolder(Path("копия.vxp"), true));
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    file.Clear();
}

TEST_F(ProjectFile, AProjectFileWithPLCDataOpensWithAllOfIt)
{
    MakeProject();
    CZEVProjectContainer& plc = m_project.GetZEVProject();
    plc.m_sModel = "Siemens";
    CDataNodeProject& node = plc.m_listNode.push_back(std::make_unique<CDataNodeProject>());
    node.m_sShortName = "U1";
    CElementSAU& element = node.m_listSAU.push_back(std::make_unique<CElementSAU>());
    element.m_sPos = "KM3";
    element.m_arrUGOData[2] = 0xA5;
    CElementEPR& row = node.m_listEPR.push_back(std::make_unique<CElementEPR>());
    row.m_listPRP.push_back(std::make_unique<CElementPRP>()).m_sPos = "U1-KM3";
    CZEVModelContainer& model = m_project.GetZEVModel();
    model.m_sName = "Siemens";
    model.m_sId = "42";
    model.m_listBlocks.push_back(std::make_unique<CzevDataBlocks>()).m_sShortName = "Б1";
    m_project.GetZEVCommonData().m_listKPOS.push_back(std::make_unique<CcommDataKPOS>()).m_sKPOS =
        "KM";
    m_project.GetProjectFile().SetPath(Path("Схема.vxp"));
    const QByteArray saved = ModelOf(m_project);
    ASSERT_TRUE(Save(false));

    CProject reopened;
    CProjectFile& file = reopened.GetProjectFile();
    file.SetPath(Path("Схема.vxp"));
    QByteArray block;
    ASSERT_EQ(file.Read(block, false), CProjectFile::kReadOk);
    imemstream in(block);
    ASSERT_EQ(reopened.Load(in, false), CProject::kLoadOk);
    const Cvg2Project& loaded = reopened.GetZEVProject();
    EXPECT_EQ(loaded.m_sModel, "Siemens");
    ASSERT_EQ(loaded.m_listNode.size(), 1u);
    const CDataNodeProject& loadedNode = loaded.m_listNode.front();
    EXPECT_EQ(loadedNode.m_listSAU.front().m_arrUGOData[2], 0xA5);
    EXPECT_EQ(loadedNode.m_listEPR.front().m_listPRP.front().m_sPos, "U1-KM3");
    EXPECT_EQ(reopened.GetZEVModel().m_sId, "42");
    EXPECT_EQ(reopened.GetZEVModel().m_listBlocks.front().m_sShortName, "Б1");
    EXPECT_EQ(reopened.GetZEVCommonData().m_listKPOS.front().m_sKPOS, "KM");
    EXPECT_EQ(reopened.GetPLCArchiveVersion(), 10u);
    // Saved again, the model stream carries the same bytes.
    EXPECT_EQ(ModelOf(reopened), saved);
}
