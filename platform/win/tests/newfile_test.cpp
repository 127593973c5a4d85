#include "platform/win/newfile.h"

#include "testing/filesizelimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>

using namespace VXWin;

namespace {

QByteArray ReadFile(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& sPath, const QByteArray& data)
{
    QFile file(sPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(data), data.size());
}

mode_t ModeOf(const QString& sPath)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(sPath).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Writes a header, a body and the header again over its place, as the project file does.
bool WriteNew(CNewFile& file, const QString& sSource)
{
    return file.Open() && file.Write("head") && file.Write(QByteArray(70000, 'b')) &&
           file.CopyFrom(sSource) && file.WriteAt(0, "HEAD") && file.Commit();
}

} // namespace

class NewFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        WriteFile(Path("target"), "old contents");
        ::chmod(QFile::encodeName(Path("target")).constData(), 0640);
        WriteFile(Path("source"), QByteArray(150000, 's'));
    }
    void TearDown() override { CNewFile::ClearFault(); }

    QString Path(const QString& sName) const { return m_dir.filePath(sName); }
    QStringList Entries() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    QTemporaryDir m_dir;
};

TEST_F(NewFileTest, CommitReplacesTheTargetWholeWithItsPermissions)
{
    CNewFile file(Path("target"));
    ASSERT_TRUE(WriteNew(file, Path("source")));
    EXPECT_EQ(ReadFile(Path("target")), "HEAD" + QByteArray(70000, 'b') + QByteArray(150000, 's'));
    EXPECT_EQ(file.Size(), 4 + 70000 + 150000);
    EXPECT_EQ(ModeOf(Path("target")), 0640u);
    EXPECT_EQ(Entries(), (QStringList{"source", "target"}));

    // A target that does not exist yet is made.
    CNewFile fresh(Path("fresh"), Path("fresh.tmp"));
    ASSERT_TRUE(fresh.Open() && fresh.Write("new") && fresh.Commit());
    EXPECT_EQ(ReadFile(Path("fresh")), "new");
    EXPECT_FALSE(QFile::exists(Path("fresh.tmp")));
}

TEST_F(NewFileTest, EveryFailingStepKeepsTheTargetAndLeavesNothingBehind)
{
    const QStringList before = Entries();
    for (const EFileStep eStep : {EFileStep::Open, EFileStep::Write, EFileStep::Sync,
                                  EFileStep::Close, EFileStep::Rename}) {
        for (int nCall = 1;; ++nCall) {
            SCOPED_TRACE(testing::Message() << "step " << int(eStep) << ", call " << nCall);
            CNewFile::InjectFault(eStep, nCall);
            {
                CNewFile file(Path("target"));
                const bool bWritten = WriteNew(file, Path("source"));
                if (!CNewFile::FaultHappened()) {
                    EXPECT_TRUE(bWritten);
                    WriteFile(Path("target"), "old contents");
                    break;
                }
                EXPECT_FALSE(bWritten);
                EXPECT_EQ(file.Error(), EIO);
            }
            EXPECT_EQ(ReadFile(Path("target")), "old contents");
            EXPECT_EQ(Entries(), before);
        }
    }
}

TEST_F(NewFileTest, AFullDiskFailsTheWriteAndAKeptFileStays)
{
    {
        CNewFile file(Path("target"));
        const CFileSizeLimit limit(100);
        EXPECT_FALSE(file.Open() && file.Write(QByteArray(1000, 'x')) && file.Commit());
        EXPECT_EQ(file.Error(), EFBIG);
        // Nothing more is written after the first failure.
        EXPECT_FALSE(file.Write("y"));
        EXPECT_EQ(file.Error(), EFBIG);
    }
    EXPECT_EQ(ReadFile(Path("target")), "old contents");
    EXPECT_EQ(Entries(), (QStringList{"source", "target"}));

    // A complete file whose rename failed stays when the caller keeps it.
    CNewFile::InjectFault(EFileStep::Rename, 1);
    QString sNew;
    {
        CNewFile file(Path("target"), Path("target.new"));
        EXPECT_FALSE(file.Open() && file.Write("complete") && file.Commit());
        file.Keep();
        sNew = file.NewPath();
    }
    EXPECT_EQ(ReadFile(sNew), "complete");
    EXPECT_EQ(ReadFile(Path("target")), "old contents");
}

TEST_F(NewFileTest, APlantedLinkIsReplacedNotFollowed)
{
    WriteFile(Path("victim"), "not yours");
    ASSERT_TRUE(QFile::link(Path("victim"), Path("target.new")));
    CNewFile file(Path("target"), Path("target.new"));
    ASSERT_TRUE(file.Open() && file.Write("mine") && file.Commit());
    EXPECT_EQ(ReadFile(Path("victim")), "not yours");
    EXPECT_EQ(ReadFile(Path("target")), "mine");

    // Bytes are overwritten only where some were written.
    CNewFile other(Path("target"));
    ASSERT_TRUE(other.Open() && other.Write("abc"));
    EXPECT_FALSE(other.WriteAt(2, "xy"));
    EXPECT_EQ(other.Error(), EINVAL);
}
