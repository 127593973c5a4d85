// Start-up and shut-down of the application object, against the real host in this process.

#include "main/entry/fileassociation.h"
#include "main/entry/librarymessages.h"
#include "main/entry/namedevents.h"
#include "main/entry/tests/framefixture.h"
#include "main/entry/vxapp.h"
#include "main/symbols/ugodesign.h"
#include "platform/draxon/userfolder.h"
#include "platform/win/batchmode.h"
#include "platform/win/clipboard.h"
#include "platform/win/process.h"
#include "platform/win/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

void WriteFile(const QString& sPath, const QByteArray& data)
{
    QFile file(sPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

QString ReadFile(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class VXAppTest : public CFrameTest
{
protected:
    // A library in a folder of its own, with or without its attribute library.
    std::unique_ptr<CVXApp> NewApp(bool bWithAttributes, const QString& sName = "lib")
    {
        const QString sFolder = m_dir.filePath(sName);
        QDir().mkpath(sFolder);
        if (bWithAttributes)
            WriteFile(sFolder + QStringLiteral("/VX.nxq"), "attributes");
        WriteFile(sFolder + QStringLiteral("/vx.lxq"), "styles");
        return std::make_unique<CVXApp>(sFolder + QStringLiteral("/libVX.so"));
    }
    void TearDown() override
    {
        QDir(Draxon::UserSysFolder()).removeRecursively();
        CFrameTest::TearDown();
    }
};

} // namespace

TEST_F(VXAppTest, StartUpCreatesEventsAndWritesRegistryAndAssociation)
{
    ASSERT_TRUE(RegisterLibraryMessages());
    auto pApp = NewApp(true);
    ASSERT_TRUE(pApp->InitInstance());

    struct SEvent
    {
        const char* szName;
        bool bManual;
    };
    for (const SEvent& e :
         {SEvent{"VXRotateEvent", true}, SEvent{"VXFlipEvent", true},
          SEvent{"VXInsertingUGOEvent", false}, SEvent{"VXEditingUGOEvent", false}}) {
        auto pEvent = VXWin::CNamedEvent::Open(QLatin1String(e.szName));
        ASSERT_TRUE(pEvent) << e.szName;
        EXPECT_EQ(pEvent->IsManualReset(), e.bManual) << e.szName;
        EXPECT_EQ(pEvent->Wait(0), VXWin::EWaitResult::Timeout) << e.szName;
    }

    const auto key = VXWin::CRegKey::Open(VXWin::ERegHive::CurrentUser,
                                          QStringLiteral("Software\\Norvel\\Voltrix\\23.0\\VX"));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->ReadString(QStringLiteral("Путь к файлу библиотеки")).value_or(QString()),
              pApp->ModulePath());

    // A batch run or a test leaves the user's desktop alone.
    const SFileAssociation vxp{QStringLiteral(".vxp"), QStringLiteral("Draxon.VXPFile")};
    EXPECT_FALSE(QFileInfo::exists(MimePackagePath(vxp)));
    EXPECT_FALSE(QFileInfo::exists(DesktopEntryPath(vxp)));

    EXPECT_EQ(pApp->m_sAttributeLibraryPath, pApp->LibraryFolder() + QStringLiteral("VX.nxq"));
    // A fragment copied in the library's format comes back from the clipboard.
    const QByteArray fragment("\x01\x00fragment\xFF", 11);
    ASSERT_TRUE(VXWin::CClipboard::SetData({{pApp->m_nClipboardFormat, fragment}}));
    EXPECT_TRUE(VXWin::CClipboard::IsFormatAvailable(pApp->m_nClipboardFormat));
    EXPECT_EQ(VXWin::CClipboard::Data(pApp->m_nClipboardFormat), fragment);
    VXWin::CClipboard::Clear();
    EXPECT_EQ(pApp->m_nUnitFlags[0], 1);
    EXPECT_EQ(pApp->m_nUnitFlags[1], 7);
    EXPECT_EQ(pApp->m_nUnitFlags[2], 1);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
    for (const SLibraryMessage& message : LibraryMessages())
        EXPECT_EQ(*message.pnNumber, VXWin::RegisterWindowMessage(QLatin1String(message.szName)))
            << message.szName;

    SetCurrentDesignSymbol(std::make_unique<CUGODesign>(CUGOE3Description(), 0, nullptr, true,
                                                        CUGODesign::kClampStage));
    pApp->ExitInstance();
    EXPECT_FALSE(VXWin::CNamedEvent::Open(QStringLiteral("VXRotateEvent")));
    EXPECT_EQ(GetCurrentDesignSymbol(), nullptr) << "the shut-down deletes the design symbol";
}

TEST_F(VXAppTest, ProjectFilesOpenInTheHostProgramOnlyWhenItIsFound)
{
    const SFileAssociation vxp{QStringLiteral(".vxp"),
                               QStringLiteral("Draxon.VXPFile"),
                               {},
                               QStringLiteral("application/x-voltrix-project")};
    const QString sHost = QCoreApplication::applicationDirPath() + QStringLiteral("/draxon");
    ASSERT_TRUE(QFileInfo(sHost).isExecutable()) << "the host program is built beside the tests";
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(m_dir.filePath(QStringLiteral("empty"))));
    const bool bBatch = VXWin::IsBatchMode();
    VXWin::SetBatchMode(false);

    // No host program beside the library nor on the search path: nothing is written.
    auto pAlone = NewApp(true, QStringLiteral("alone"));
    ASSERT_TRUE(pAlone->InitInstance());
    pAlone->ExitInstance();
    EXPECT_FALSE(QFileInfo::exists(MimePackagePath(vxp)));
    EXPECT_FALSE(QFileInfo::exists(DesktopEntryPath(vxp)));

    // The host program beside the library, in a folder whose name needs quoting.
    const QString sFolder = m_dir.filePath(QStringLiteral("Проекты \"VX\" $1"));
    QDir().mkpath(sFolder);
    ASSERT_TRUE(QFile::link(sHost, sFolder + QStringLiteral("/draxon")));
    WriteFile(sFolder + QStringLiteral("/vx.svg"), "<svg/>");
    auto pApp = NewApp(true, QFileInfo(sFolder).fileName());
    ASSERT_TRUE(pApp->InitInstance());
    pApp->ExitInstance();
    VXWin::SetBatchMode(bBatch);
    qputenv("PATH", path);

    const QString sMime = ReadFile(MimePackagePath(vxp));
    EXPECT_TRUE(sMime.contains(QStringLiteral("pattern=\"*.vxp\""))) << sMime.toStdString();
    EXPECT_TRUE(sMime.contains(QStringLiteral("Файл проекта Voltrix")));
    EXPECT_TRUE(sMime.contains(QStringLiteral("<icon name=\"application-x-voltrix-project\"/>")));
    EXPECT_EQ(ReadFile(MimeIconPath(vxp)), QStringLiteral("<svg/>"));
    const QString sQuoted = QStringLiteral("\"") + m_dir.path() + QStringLiteral("/") +
                            QStringLiteral("Проекты \\\\\"VX\\\\\" \\\\$1/");
    const QString sEntry = ReadFile(DesktopEntryPath(vxp));
    EXPECT_TRUE(sEntry.contains(QStringLiteral("Exec=") + sQuoted +
                                QStringLiteral("draxon\" --library ") + sQuoted +
                                QStringLiteral("libVX.so\" %f\n")))
        << sEntry.toStdString();
    EXPECT_TRUE(sEntry.contains(QStringLiteral("MimeType=application/x-voltrix-project;")));
    EXPECT_TRUE(sEntry.contains(QStringLiteral("Icon=") + MimeIconPath(vxp) + '\n'));
}

TEST(FileAssociation, ExecWordsAreQuotedOnlyWhenTheyNeedIt)
{
    const std::pair<QStringList, QString> cases[] = {
        {{"/opt/vx/draxon", "--library", "/opt/vx/libVX.so"},
         "/opt/vx/draxon --library /opt/vx/libVX.so %f"},
        {{"/opt/my vx/draxon", "100%"}, R"("/opt/my vx/draxon" 100%% %f)"},
        {{"/opt/draxon", "a\\b", "`x`", ""}, R"(/opt/draxon "a\\\\b" "\\`x\\`" "" %f)"},
        {{"/opt/draxon", "line\nbreak"}, ""},
    };
    for (const auto& [words, sExec] : cases)
        EXPECT_EQ(DesktopExecValue(words.front(), words.mid(1)), sExec)
            << words.join('|').toStdString();
}

TEST_F(VXAppTest, MissingAttributeLibraryIsShownAndRefused)
{
    auto pApp = NewApp(false);
    EXPECT_FALSE(pApp->InitInstance());
    const auto boxes = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].sText,
              QStringLiteral("Невозможно найти файл VX.nxq\nПродолжение работы невозможно."));
    EXPECT_EQ(boxes[0].sCaption, QStringLiteral("Voltrix"));
    EXPECT_EQ(boxes[0].eIcon, VXWin::EMsgIcon::Warning);
    // The rest of the start-up still ran.
    EXPECT_NE(pApp->m_nClipboardFormat, 0u);
    pApp->ExitInstance();
}

TEST_F(VXAppTest, HostLibraryFilesAreCopiedOncePerUser)
{
    auto pApp = NewApp(true);
    pApp->SetRegistryKey(QLatin1String(kVXRegistryKey));
    pApp->WriteProfileInt(QStringLiteral("Общие"), QStringLiteral("Копирование файлов"), 0);
    ASSERT_TRUE(pApp->InitInstance());
    const QString sTarget = Draxon::UserSysFolder() + QStringLiteral("vx.nxq");
    EXPECT_EQ(ReadFile(sTarget), QStringLiteral("attributes"));
    EXPECT_EQ(ReadFile(Draxon::UserSysFolder() + QStringLiteral("vx.lxq")),
              QStringLiteral("styles"));

    // Once done, a later start copies nothing, even a missing file.
    QFile::remove(sTarget);
    pApp->CopyHostLibraryFiles();
    EXPECT_FALSE(QFileInfo::exists(sTarget));

    // A newer file in the host's folder is kept; an older one is replaced.
    pApp->WriteProfileInt(QStringLiteral("Общие"), QStringLiteral("Копирование файлов"), 0);
    QFile target(sTarget);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write("newer");
    target.flush();
    target.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime);
    target.close();
    const QString sStyles = Draxon::UserSysFolder() + QStringLiteral("vx.lxq");
    QFile styles(sStyles);
    ASSERT_TRUE(styles.open(QIODevice::WriteOnly));
    styles.write("older");
    styles.flush();
    styles.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
    styles.close();
    pApp->CopyHostLibraryFiles();
    EXPECT_EQ(ReadFile(sTarget), QStringLiteral("newer"));
    EXPECT_EQ(ReadFile(sStyles), QStringLiteral("styles"));
    EXPECT_EQ(pApp->GetProfileInt(QStringLiteral("Общие"), QStringLiteral("Копирование файлов"), 0),
              1);
    pApp->ExitInstance();
}

TEST(WorkFolder, Kinds)
{
    EXPECT_EQ(GetWorkFolder(0), QDir::tempPath() + '/');
    EXPECT_EQ(GetWorkFolder(1),
              QFileInfo(QCoreApplication::applicationDirPath()).absolutePath() + '/');
    EXPECT_EQ(GetWorkFolder(2), QFileInfo(CVXApp::ModuleFileName()).absolutePath() + '/');
    for (const int nKind : {3, 5, -1})
        EXPECT_EQ(GetWorkFolder(nKind), QString()) << nKind;
}

TEST(WorkFolder, FolderAboveTheProgramFolder)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("D:\\A\\B\\host.exe"), QStringLiteral("D:\\A\\")},
        {QStringLiteral("C:\\Prog\\Bin\\host.exe"), QStringLiteral("C:\\Prog\\")},
        {QStringLiteral("/opt/draxon/bin/draxon"), QStringLiteral("/opt/draxon/")},
        {QStringLiteral("/draxon"), QString()},
        {QStringLiteral("draxon"), QString()},
    };
    for (const auto& [sProgram, sFolder] : cases)
        EXPECT_EQ(FolderAbove(sProgram), sFolder) << sProgram.toStdString();
}

TEST_F(VXAppTest, SymbolHelpOpensTheTopicInTheLibrarysHelpFile)
{
    auto pApp = NewApp(true);
    ASSERT_TRUE(pApp->InitInstance());
    const bool bBatch = VXWin::IsBatchMode();
    VXWin::SetBatchMode(true); // record the opening instead of starting a viewer
    VXWin::CProcess::ClearOpenedDocuments();
    pApp->ShowSymbolHelpTopic(QStringLiteral("::/ugo.htm"));
    const QStringList opened = VXWin::CProcess::OpenedDocuments();
    VXWin::SetBatchMode(bBatch);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("lib/symbase.chm::/ugo.htm")))
        << opened[0].toStdString();
    pApp->ExitInstance();
}
