#include "platform/core/privatefolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t ModeOf(const QString& sPath)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(sPath).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Points one XDG variable at a folder of the test and restores it afterwards.
class CScopedVariable
{
public:
    CScopedVariable(const char* pName, const QByteArray& value)
        : m_pName(pName), m_bHad(qEnvironmentVariableIsSet(pName)), m_old(qgetenv(pName))
    {
        if (value.isNull())
            qunsetenv(pName);
        else
            qputenv(pName, value);
    }
    ~CScopedVariable()
    {
        if (m_bHad)
            qputenv(m_pName, m_old);
        else
            qunsetenv(m_pName);
    }

private:
    const char* m_pName;
    bool m_bHad;
    QByteArray m_old;
};

} // namespace

TEST(PrivateFolder, StateAndRuntimeFoldersAreMadeForThisUserOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const CScopedVariable state("XDG_STATE_HOME", QFile::encodeName(dir.filePath("state")));
    const CScopedVariable runtime("XDG_RUNTIME_DIR", QByteArray());
    const QString sState = VXFiles::StateFolder();
    EXPECT_EQ(sState, dir.filePath("state/voltrix"));
    EXPECT_EQ(ModeOf(sState), mode_t(0700));
    // Without a runtime folder the sockets share the state folder.
    EXPECT_EQ(VXFiles::RuntimeFolder(), sState);

    QDir().mkpath(dir.filePath("run"));
    const CScopedVariable runtimeSet("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath("run")));
    EXPECT_EQ(VXFiles::RuntimeFolder(), dir.filePath("run/voltrix"));
    EXPECT_EQ(ModeOf(dir.filePath("run/voltrix")), mode_t(0700));
}

TEST(PrivateFolder, FoldersOthersCouldReachOrSwapAreRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sOpen = dir.filePath("open");
    const QString sReadable = dir.filePath("readable");
    const QString sLink = dir.filePath("link");
    const QString sFile = dir.filePath("file");
    ASSERT_TRUE(QDir().mkdir(sOpen));
    ASSERT_EQ(::chmod(QFile::encodeName(sOpen).constData(), 0777), 0);
    ASSERT_TRUE(QDir().mkdir(sReadable));
    ASSERT_EQ(::chmod(QFile::encodeName(sReadable).constData(), 0755), 0);
    ASSERT_TRUE(QFile::link(sReadable, sLink));
    QFile file(sFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_FALSE(VXFiles::MakePrivateFolder(sOpen)); // others may have planted entries
    EXPECT_EQ(ModeOf(sOpen), mode_t(0777));
    EXPECT_FALSE(VXFiles::MakePrivateFolder(sLink));
    EXPECT_FALSE(VXFiles::MakePrivateFolder(sFile));
    EXPECT_TRUE(VXFiles::MakePrivateFolder(sReadable)); // closed, as nobody could plant there
    EXPECT_EQ(ModeOf(sReadable), mode_t(0700));

    // A state folder planted as a link is never used.
    QDir().mkpath(dir.filePath("state"));
    ASSERT_TRUE(QFile::link(sReadable, dir.filePath("state/voltrix")));
    const CScopedVariable state("XDG_STATE_HOME", QFile::encodeName(dir.filePath("state")));
    EXPECT_EQ(VXFiles::StateFolder(), QString());
}

TEST(PrivateFolder, AFolderOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sForeign = dir.filePath("foreign");
    ASSERT_TRUE(QDir().mkdir(sForeign));
    ASSERT_EQ(::chmod(QFile::encodeName(sForeign).constData(), 0700), 0);
    ASSERT_EQ(::chown(QFile::encodeName(sForeign).constData(), 65534, 65534), 0);
    EXPECT_FALSE(VXFiles::MakePrivateFolder(sForeign));
}

TEST(PrivateFolder, OnlyCleanPathsDirectlyInsideCount)
{
    const struct
    {
        const char* pPath;
        bool bInside;
    } cases[] = {
        {"/s/voltrix/a.tmp", true}, {"/s/voltrix/sub/a.tmp", false}, {"/s/voltrix", false},
        {"/s/voltrix/", false},     {"/s/voltrix/../a.tmp", false},  {"/s/voltrix/./a.tmp", false},
        {"/s/voltrixa.tmp", false}, {"/s/voltrix2/a.tmp", false},    {"s/voltrix/a.tmp", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VXFiles::IsDirectlyInside(QString::fromLatin1(c.pPath), "/s/voltrix"), c.bInside)
            << c.pPath;
    EXPECT_FALSE(VXFiles::IsDirectlyInside("/s/voltrix/a.tmp", QString()));
}
