#include "main/project/tests/sheetfixture.h"

#include "main/project/projectcontainer.h"
#include "main/project/recoveryfile.h"
#include "main/project/recoverystep.h"
#include "platform/core/cp1251.h"

#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <sys/resource.h>

class Recovery : public CProjectFileTest
{
protected:
    void TearDown() override
    {
        for (const auto& p : m_projects.GetProjects())
            p->GetProjectFile().Clear();
        CProjectFileTest::TearDown();
    }
    QString RecoveryPath() const { return m_dir.filePath("vxrecovery.tmp"); }

    CProjectContainer m_projects;
};

TEST_F(Recovery, RecordsFollowTheOpenProjects)
{
    CRecoveryFile file(RecoveryPath());
    CProject* pFirst = m_projects.AddProject();
    pFirst->SetName(QString(300, QChar(0x0416)));
    ASSERT_TRUE(pFirst->GetProjectFile().CreateNew("Первый"));
    CProject* pSecond = m_projects.AddProject();
    pSecond->SetName("Второй");
    ASSERT_TRUE(pSecond->GetProjectFile().CreateNew("Второй"));
    pSecond->GetProjectFile().SetPath(Path("Второй.vxp"));
    file.Write(m_projects);

    const QByteArray bytes = ReadBytes(RecoveryPath());
    ASSERT_EQ(bytes.size(), 2 * 1048);
    // A long name keeps its first 259 bytes and its zero.
    EXPECT_EQ(bytes.mid(8, 260), QByteArray(259, char(0xC6)) + QByteArray(1, '\0'));
    const QByteArray path = VXText::toCp1251(Path("Второй.vxp"));
    EXPECT_EQ(bytes.mid(1048 + 268, path.size() + 1), path + QByteArray(1, '\0'));
    EXPECT_EQ(bytes.mid(1048, 8), QByteArray(8, '\0'));

    CRecoveryFile reader(RecoveryPath());
    std::vector<CRecoveryInfo> records;
    ASSERT_TRUE(reader.OpenForReading());
    EXPECT_FALSE(reader.OpenForReading());
    ASSERT_TRUE(reader.ReadAll(records));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].GetName(), QString(259, QChar(0x0416)));
    EXPECT_EQ(records[1].GetProjectPath(), Path("Второй.vxp"));
    EXPECT_EQ(records[1].GetWorkingFolder(), pSecond->GetProjectFile().GetWorkingFolder());
    EXPECT_EQ(records[1].GetWorkingCopyPath(), pSecond->GetProjectFile().GetWorkingCopyPath());

    // A record cut short spoils the read.
    WriteBytes(RecoveryPath(), bytes.left(2000));
    CRecoveryFile cut(RecoveryPath());
    ASSERT_TRUE(cut.OpenForReading());
    EXPECT_FALSE(cut.ReadAll(records));

    // Once the last project is closed no file remains.
    for (const auto& p : m_projects.GetProjects())
        p->GetProjectFile().Clear();
    while (!m_projects.GetProjects().empty())
        m_projects.RemoveProject(m_projects.GetProjects().front()->GetProjectNumber());
    file.Write(m_projects);
    EXPECT_FALSE(QFileInfo::exists(RecoveryPath()));
}

TEST_F(Recovery, RecoveredProjectsReopenFromTheirWorkingCopies)
{
    // The session that ended abnormally: a saved project and an interim save after it.
    CProjectContainer crashed;
    CProject* pOld = crashed.AddProject();
    pOld->SetName("Сбой");
    ASSERT_TRUE(pOld->GetProjectFile().CreateNew("Сбой"));
    pOld->GetProjectFile().SetPath(Path("Сбой.vxp"));
    ASSERT_TRUE(pOld->SaveToFile(false));
    pOld->SetDesignation("несохраненное");
    ASSERT_TRUE(pOld->SaveToFile(true));
    const QString sOldFolder = pOld->GetProjectFile().GetWorkingFolder();
    WriteBytes(sOldFolder + "/Лист.dxq", "sheet");
    CRecoveryFile(RecoveryPath()).Write(crashed);
    // A tampered record names a folder outside the working-folder base.
    QDir().mkpath(Path("чужой"));
    WriteBytes(Path("чужой/важный.txt"), "keep");
    QFile recovery(RecoveryPath());
    ASSERT_TRUE(recovery.open(QIODevice::Append));
    recovery.write(
        CRecoveryInfo("Чужой", Path("нет.vxp"), Path("чужой"), Path("нет.tmp")).ToRecord());
    recovery.close();

    CRecoveryFile file(RecoveryPath());
    std::size_t nOffered = 0;
    const int nReopened = RecoverProjects(file, m_projects, [&](const CRecoveryDlgRules& rules) {
        nOffered = rules.GetRowCount();
        EXPECT_TRUE(rules.IsRecoverEnabled());
        EXPECT_EQ(rules.GetName(0), "Сбой");
        EXPECT_EQ(rules.GetPath(0), Path("Сбой.vxp"));
        return true;
    });
    EXPECT_EQ(nOffered, 2u);
    EXPECT_EQ(nReopened, 1);
    ASSERT_EQ(m_projects.GetProjects().size(), 1u);
    CProject* pRecovered = m_projects.GetProjects().front().get();
    EXPECT_EQ(pRecovered->GetDesignation(), "несохраненное");
    EXPECT_TRUE(pRecovered->IsOpenedFromFile());
    EXPECT_EQ(pRecovered->GetProjectFile().GetPath(), Path("Сбой.vxp"));
    // The old working folder is gone and never chosen again; the foreign one is untouched.
    EXPECT_FALSE(QFileInfo::exists(sOldFolder));
    EXPECT_TRUE(file.IsRemovedFolder(sOldFolder));
    EXPECT_NE(pRecovered->GetProjectFile().GetWorkingFolder(), sOldFolder);
    EXPECT_EQ(ReadBytes(Path("чужой/важный.txt")), "keep");
    // The file now lists the recovered project.
    EXPECT_EQ(ReadBytes(RecoveryPath()).size(), 1048);
    EXPECT_TRUE(file.IsDeleteOnExit());
    crashed.RemoveProject(pOld->GetProjectNumber());
}

TEST_F(Recovery, AFileHeldByAnotherInstanceIsLeftAlone)
{
    CProjectContainer running;
    CProject* pOther = running.AddProject();
    pOther->SetName("Чужой сеанс");
    ASSERT_TRUE(pOther->GetProjectFile().CreateNew("Чужой"));
    {
        // The writer holds its file: no other process may take it.
        CRecoveryFile writer(RecoveryPath());
        ASSERT_TRUE(writer.Write(running));
        EXPECT_FALSE(writer.IsHeldElsewhere());
        EXPECT_EQ(QProcess::execute("flock", {"-n", RecoveryPath(), "true"}), 1);
    }
    EXPECT_EQ(QProcess::execute("flock", {"-n", RecoveryPath(), "true"}), 0);
    const QByteArray bytes = ReadBytes(RecoveryPath());

    // Another running instance holds the file until its input ends.
    QProcess holder;
    holder.start("flock", {"-x", RecoveryPath(), "-c", "echo locked; cat"});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    {
        CRecoveryFile file(RecoveryPath());
        EXPECT_TRUE(file.IsHeldElsewhere());
        EXPECT_EQ(RecoverProjects(file, m_projects,
                                  [](const CRecoveryDlgRules&) {
                                      ADD_FAILURE() << "another instance's projects offered";
                                      return true;
                                  }),
                  0);
        EXPECT_TRUE(m_projects.GetProjects().empty());
    }
    // Neither the recovery nor the end of this instance took the file.
    EXPECT_EQ(ReadBytes(RecoveryPath()), bytes);
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_FALSE(CRecoveryFile(RecoveryPath()).IsHeldElsewhere());
    pOther->GetProjectFile().Clear();
}

TEST_F(Recovery, DeclinedProjectsKeepTheirFolders)
{
    CProjectContainer crashed;
    CProject* pOld = crashed.AddProject();
    pOld->SetName("Отказ");
    ASSERT_TRUE(pOld->GetProjectFile().CreateNew("Отказ"));
    const QString sOldFolder = pOld->GetProjectFile().GetWorkingFolder();
    CRecoveryFile(RecoveryPath()).Write(crashed);

    CRecoveryFile file(RecoveryPath());
    EXPECT_EQ(RecoverProjects(file, m_projects, [](const CRecoveryDlgRules&) { return false; }), 0);
    EXPECT_TRUE(QFileInfo(sOldFolder).isDir());
    EXPECT_TRUE(m_projects.GetProjects().empty());
    EXPECT_FALSE(QFileInfo::exists(RecoveryPath()));
    pOld->GetProjectFile().Clear();

    // Nothing to offer: the question is not asked.
    EXPECT_EQ(RecoverProjects(file, m_projects,
                              [](const CRecoveryDlgRules&) {
                                  ADD_FAILURE() << "asked without records";
                                  return true;
                              }),
              0);
    EXPECT_FALSE(CRecoveryDlgRules({}).IsRecoverEnabled());
}

TEST_F(Recovery, PlantedRecordsCannotTakeOrDeleteOtherFiles)
{
    // A saved project that planted records try to pass off as a working copy.
    CProjectContainer other;
    CProject* pVictim = other.AddProject();
    pVictim->SetName("Ценный");
    ASSERT_TRUE(pVictim->GetProjectFile().CreateNew("Ценный"));
    pVictim->GetProjectFile().SetPath(Path("Ценный.vxp"));
    ASSERT_TRUE(pVictim->SaveToFile(false));
    pVictim->GetProjectFile().Clear();
    other.RemoveProject(pVictim->GetProjectNumber());
    const QByteArray valuable = ReadBytes(Path("Ценный.vxp"));
    ASSERT_FALSE(valuable.isEmpty());

    CProjectContainer crashed;
    CProject* pOld = crashed.AddProject();
    pOld->SetName("Настоящий");
    ASSERT_TRUE(pOld->GetProjectFile().CreateNew("Настоящий"));
    CRecoveryFile(RecoveryPath()).Write(crashed);
    ASSERT_TRUE(QFile::link(Path("Ценный.vxp"), StatePath("ссылка.tmp")));
    QFile recovery(RecoveryPath());
    ASSERT_TRUE(recovery.open(QIODevice::Append));
    const QString sVictim = Path("Ценный.vxp");
    for (const QString& sCopy :
         {sVictim, Path("Ценный.tmp/../Ценный.vxp"), StatePath("ссылка.tmp"),
          StatePath("../voltrix/Ценный.tmp"), Path("чужая.tmp"), QString("Ценный.tmp")})
        recovery.write(CRecoveryInfo("Подмена", sVictim, Base() + "Подмена", sCopy).ToRecord());
    recovery.close();

    CRecoveryFile file(RecoveryPath());
    std::vector<QString> offered;
    RecoverProjects(file, m_projects, [&](const CRecoveryDlgRules& rules) {
        for (std::size_t i = 0; i < rules.GetRowCount(); ++i)
            offered.push_back(rules.GetName(i));
        return true;
    });
    EXPECT_EQ(offered, std::vector<QString>{"Настоящий"});
    for (const auto& p : m_projects.GetProjects())
        p->GetProjectFile().Clear();
    EXPECT_EQ(ReadBytes(Path("Ценный.vxp")), valuable);

    // The copy beside a project and one in the private folder are what the library makes.
    EXPECT_TRUE(CRecoveryFile::IsTrusted(CRecoveryInfo("", sVictim, "", Path("Ценный.tmp"))));
    EXPECT_TRUE(CRecoveryFile::IsTrusted(CRecoveryInfo("", "", "", StatePath("Новый.tmp"))));
    pOld->GetProjectFile().Clear();
}

TEST_F(Recovery, TheFileIsReplacedWholeAndNeverThroughALink)
{
    CProject* pFirst = m_projects.AddProject();
    pFirst->SetName("Первый");
    ASSERT_TRUE(pFirst->GetProjectFile().CreateNew("Первый"));
    WriteBytes(Path("цель"), "keep");
    ASSERT_TRUE(QFile::link(Path("цель"), RecoveryPath()));
    CRecoveryFile file(RecoveryPath());
    ASSERT_TRUE(file.Write(m_projects));
    EXPECT_EQ(ReadBytes(Path("цель")), "keep");
    EXPECT_FALSE(QFileInfo(RecoveryPath()).isSymLink());
    EXPECT_EQ(QFile::permissions(RecoveryPath()) & 0x0077, 0);
    const QByteArray good = ReadBytes(RecoveryPath());
    ASSERT_EQ(good.size(), 1048);

    // Records are never read through a link.
    ASSERT_TRUE(QFile::link(RecoveryPath(), Path("ссылка.tmp")));
    EXPECT_FALSE(CRecoveryFile(Path("ссылка.tmp")).OpenForReading());

    // A write that fails half-way (here: the file size limit) keeps the last good records.
    CProject* pSecond = m_projects.AddProject();
    pSecond->SetName("Второй");
    ASSERT_TRUE(pSecond->GetProjectFile().CreateNew("Второй"));
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 1048;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool bWritten = file.Write(m_projects);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(bWritten);
    EXPECT_EQ(ReadBytes(RecoveryPath()), good);
    EXPECT_EQ(QDir(m_dir.path()).entryList({"vxrecovery.tmp.*"}, QDir::Files), QStringList());
}
