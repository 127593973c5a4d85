#include "main/entry/streams/streamvalues.h"
#include "main/items/oicontainer.h"
#include "main/project/projectcontainer.h"
#include "main/project/recoveryfile.h"
#include "main/projmanager/projectcommands.h"
#include "main/settings/settingstable.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Projects saved as real files in a folder of the test's own; working copies there too.
class ProjectCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_sOldTemp = qgetenv("TMPDIR");
        QDir().mkpath(m_dir.filePath("tmp"));
        qputenv("TMPDIR", QFile::encodeName(m_dir.filePath("tmp")));
        WriteStringSetting(7, m_dir.filePath("tmp"));
        VXWin::CMessageBoxService::Clear();
        PMProject::SetFileDialog([this](const PMProject::SFileRequest&, bool&) {
            ++m_nAsked;
            return m_sAnswer;
        });
    }
    void TearDown() override
    {
        PMProject::SetFileDialog(nullptr);
        while (!m_projects.GetProjects().empty()) {
            CProject* pProject = m_projects.GetProjects().front().get();
            pProject->GetProjectFile().Clear();
            m_projects.RemoveProject(pProject->GetProjectNumber());
        }
        // A project left listed would be offered for recovery to the next window.
        CRecoveryFile::Instance().Delete();
        qputenv("TMPDIR", m_sOldTemp);
        VXWin::CMessageBoxService::Clear();
    }
    // A saved project file "name.vxp".
    QString Saved(const QString& sName)
    {
        CProject* pProject = PMProject::NewProject(m_projects, sName);
        EXPECT_NE(pProject, nullptr);
        m_sAnswer = m_dir.filePath(sName + ".vxp");
        PMProject::SaveProject(*pProject, 0);
        return m_sAnswer;
    }
    static void Write(const QString& sPath)
    {
        QFile file(sPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString LastBox() const
    {
        const auto shown = VXWin::CMessageBoxService::Shown();
        return shown.empty() ? QString() : shown.back().sText;
    }

    QTemporaryDir m_dir;
    QByteArray m_sOldTemp;
    // The save-path checks look at the library's open projects.
    CProjectContainer& m_projects = CProjectContainer::Instance();
    QString m_sAnswer;
    int m_nAsked = 0;
};

} // namespace

TEST_F(ProjectCommands, NewProjectIsSavedUnderTheChosenNameAndOpensAgain)
{
    const QString sPath = Saved("Стенд");
    EXPECT_EQ(m_nAsked, 1);
    ASSERT_TRUE(QFile::exists(sPath));
    CProject* pFirst = m_projects.GetProjects().front().get();
    EXPECT_TRUE(pFirst->IsOpenedFromFile());
    // Nothing changed: a second save asks nothing and writes nothing.
    const QDateTime written = QFileInfo(sPath).lastModified();
    PMProject::SaveProject(*pFirst, 0);
    EXPECT_EQ(m_nAsked, 1);
    EXPECT_EQ(QFileInfo(sPath).lastModified(), written);

    EXPECT_EQ(PMProject::OpenProject(m_projects, sPath, 0), nullptr);
    EXPECT_EQ(LastBox(), "Файл проекта " + sPath + " уже открыт");
    EXPECT_EQ(m_projects.GetProjects().size(), 1u);

    ASSERT_TRUE(PMProject::CloseProject(m_projects, *pFirst).bClosed);
    EXPECT_TRUE(m_projects.GetProjects().empty());
    CProject* pOpened = PMProject::OpenProject(m_projects, sPath, 0);
    ASSERT_NE(pOpened, nullptr);
    EXPECT_EQ(pOpened->GetName(), "Стенд");
}

TEST_F(ProjectCommands, AProjectLockedByAnotherProcessIsNotOpened)
{
    const QString sPath = Saved("Пульт");
    ASSERT_TRUE(PMProject::CloseProject(m_projects, *m_projects.GetProjects().front()).bClosed);
    const QString sWorkingCopy = CProjectFile::WorkingCopyBeside(sPath);
    Write(sWorkingCopy);
    // Another instance holds the working copy's lock until its input ends.
    QProcess holder;
    holder.start("flock", {"-x", sWorkingCopy, "-c", "echo locked; cat"});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    EXPECT_EQ(PMProject::OpenProject(m_projects, sPath, 0), nullptr);
    EXPECT_EQ(LastBox(), "Файл проекта " + sPath + " уже открыт");
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_NE(PMProject::OpenProject(m_projects, sPath, 0), nullptr);
}

TEST_F(ProjectCommands, NewerFormatIsRefusedAndLeavesNoProject)
{
    const QString sPath = Saved("Новый");
    ASSERT_TRUE(PMProject::CloseProject(m_projects, *m_projects.GetProjects().front()).bClosed);
    QFile file(sPath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray data = file.readAll();
    // The format version follows the signature and the header size.
    data[8] = char(0xFF);
    data[9] = char(0x7F);
    file.seek(0);
    file.write(data);
    file.close();
    EXPECT_EQ(PMProject::OpenProject(m_projects, sPath, 0), nullptr);
    EXPECT_TRUE(m_projects.GetProjects().empty());
    EXPECT_EQ(LastBox(),
              "Невозможно открыть проект, так как он создан в более поздней версии Voltrix.");
}

TEST_F(ProjectCommands, SameGuidsAreMadeUnique)
{
    CProject* pFirst = m_projects.AddProject();
    CProject* pSecond = m_projects.AddProject();
    pSecond->SetGUID(pFirst->GetGUID());
    PMProject::MakeGuidUnique(m_projects, *pSecond);
    EXPECT_NE(pSecond->GetGUID(), pFirst->GetGUID());
}

TEST_F(ProjectCommands, SavePathRefusesAnotherProjectsFileAndReentry)
{
    const QString sPath = Saved("Общий");
    CProject* pOther = PMProject::NewProject(m_projects, "Другой");
    ASSERT_NE(pOther, nullptr);
    int nCalls = 0;
    PMProject::SetFileDialog([&](const PMProject::SFileRequest&, bool&) {
        // First the other project's file (refused), then a request while this one shows.
        if (++nCalls == 1)
            return sPath;
        EXPECT_TRUE(PMProject::AskProjectSavePath(*pOther).isEmpty());
        return m_dir.filePath("Другой.vxp");
    });
    EXPECT_EQ(PMProject::AskProjectSavePath(*pOther), m_dir.filePath("Другой.vxp"));
    EXPECT_EQ(nCalls, 2);
    const auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().sText, "Файл с таким именем уже используется и не может быть изменен");
}

TEST_F(ProjectCommands, OpeningTellsTheRecordsTheLoadDropped)
{
    const QUuid boxType("{d0000000-0000-4000-8000-000000000005}");
    CProject* pProject = PMProject::NewProject(m_projects, "Шкаф");
    ASSERT_NE(pProject, nullptr);
    COIDescription box;
    box.SetGUID(boxType);
    box.m_strName = QStringLiteral("Коробка");
    pProject->GetOIDContainer().Add(box);
    pProject->GetOIContainer().CreateItem(pProject->GetOIDContainer().Find(boxType));
    m_sAnswer = m_dir.filePath("Шкаф.vxp");
    PMProject::SaveProject(*pProject, 0);
    ASSERT_TRUE(PMProject::CloseProject(m_projects, *pProject).bClosed);

    // The stored description goes by another GUID: the box's record cannot be resolved.
    QFile file(m_sAnswer);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray data = file.readAll();
    omemstream key;
    WriteValue(key, boxType);
    const qsizetype nAt = data.indexOf(key.bytes());
    ASSERT_GT(nAt, 0);
    data[nAt] = char(0x77);
    file.seek(0);
    file.write(data);
    file.close();

    VXWin::CMessageBoxService::Clear();
    CProject* pOpened = PMProject::OpenProject(m_projects, m_sAnswer, 0);
    ASSERT_NE(pOpened, nullptr);
    EXPECT_EQ(pOpened->GetOIContainer().GetCount(), 0u);
    ASSERT_FALSE(pOpened->GetLoadMessages().isEmpty());
    const auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().sText, pOpened->GetLoadMessages().join('\n'));
    EXPECT_EQ(shown.front().sCaption, "Сообщение");
}

TEST_F(ProjectCommands, ANewProjectTakesTheDefaultCircuitsLineByLine)
{
    const QString sOld = GetStringSetting(6);
    WriteStringSetting(6, QStringLiteral("Силовая\n\nУправление\n"));
    CProject* pProject = PMProject::NewProject(m_projects, "Цепи");
    WriteStringSetting(6, sOld);
    ASSERT_NE(pProject, nullptr);
    EXPECT_EQ(pProject->CircuitNames(), QStringList({"Силовая", "Управление"}));
}
