#include "archivefiles.h"

#include "libs/base/vg2error.h"

#include <QFileInfo>

namespace {

using FileStreamTest = ArchiveFiles;

} // namespace

TEST_F(FileStreamTest, ReadsAFileToItsEnd)
{
    const QString sPath = put(QByteArray("0123456789"));
    Cvg2FileStream stream;
    EXPECT_FALSE(stream.IsOpened());
    ASSERT_TRUE(stream.Open(sPath, true));
    EXPECT_TRUE(stream.IsOpened());
    EXPECT_TRUE(stream.IsLoading());
    EXPECT_EQ(stream.GetName(), QFileInfo(sPath).absoluteFilePath());
    EXPECT_EQ(stream.GetStreamLength(), 0);

    char buffer[8] = {};
    unsigned int nGot = 99;
    EXPECT_TRUE(stream.Read(buffer, 8, &nGot));
    EXPECT_EQ(nGot, 8u);
    EXPECT_EQ(QByteArray(buffer, 8), QByteArray("01234567"));
    EXPECT_TRUE(stream.Read(buffer, 8, &nGot));
    EXPECT_EQ(nGot, 2u);
    EXPECT_TRUE(stream.Read(buffer, 8, &nGot));
    EXPECT_EQ(nGot, 0u);
    EXPECT_TRUE(stream.Read(buffer, 8, nullptr));
    stream.Close();
    EXPECT_FALSE(stream.IsOpened());
}

TEST_F(FileStreamTest, WritingReplacesTheFile)
{
    const QString sPath = put(QByteArray("old contents that are longer"), QStringLiteral("w.vg2"));
    Cvg2FileStream stream;
    ASSERT_TRUE(stream.Open(sPath, false));
    EXPECT_FALSE(stream.IsLoading());
    EXPECT_TRUE(stream.Write("new", 3));
    stream.Close();
    EXPECT_EQ(get(sPath), QByteArray("new"));
}

TEST_F(FileStreamTest, FileThatCannotBeOpened)
{
    struct Case
    {
        QString sPath;
        bool bLoading;
    };
    const Case cases[] = {
        {path("missing.vg2"), true},
        {path("no/such/folder/out.vg2"), false},
        {path(QString()), false}, // the folder itself
    };
    for (const Case& c : cases) {
        vg2Error::SetError(0);
        Cvg2FileStream stream;
        EXPECT_FALSE(stream.Open(c.sPath, c.bLoading)) << qPrintable(c.sPath);
        EXPECT_FALSE(stream.IsOpened());
        EXPECT_EQ(vg2Error::GetErrorCode(), 1u);
        EXPECT_EQ(vg2Error::GetErrorMsg(),
                  QStringLiteral("Произошла ошибка при открытии файла ") + c.sPath);
    }
}

TEST_F(FileStreamTest, TransferAgainstTheDirectionFails)
{
    const QString sPath = put(QByteArray("abc"));
    char buffer[4];
    unsigned int nGot = 7;
    {
        Cvg2FileStream reader;
        ASSERT_TRUE(reader.Open(sPath, true));
        vg2Error::SetError(0);
        EXPECT_FALSE(reader.Write("x", 1));
        EXPECT_EQ(vg2Error::GetErrorCode(), 2u);
        EXPECT_EQ(vg2Error::GetErrorMsg(),
                  QStringLiteral("Произошла ошибка при работе с файлом ") + reader.GetName());
    }
    {
        Cvg2FileStream writer;
        ASSERT_TRUE(writer.Open(path("out.vg2"), false));
        vg2Error::SetError(0);
        EXPECT_FALSE(writer.Read(buffer, 4, &nGot));
        EXPECT_EQ(nGot, 0u);
        EXPECT_EQ(vg2Error::GetErrorCode(), 2u);
    }
    Cvg2FileStream closed;
    vg2Error::SetError(0);
    EXPECT_FALSE(closed.Read(buffer, 4, &nGot));
    EXPECT_FALSE(closed.Write("x", 1));
    EXPECT_EQ(vg2Error::GetErrorCode(), 2u);
}

TEST_F(FileStreamTest, ArchiveRoundTripThroughAFile)
{
    const QString sPath = path("project.vg2");
    {
        Cvg2FileStream stream;
        ASSERT_TRUE(stream.Open(sPath, false));
        Cvg2Archive archive;
        std::uint32_t nVersion = 10;
        ASSERT_TRUE(archive.Open(&stream, &nVersion));
        QString sName = QStringLiteral("Щит управления №1");
        std::int32_t nCount = 42;
        QUuid id = QUuid::createUuid();
        ASSERT_TRUE(archive.Serialize(sName) && archive.Serialize(nCount) && archive.Serialize(id));
        ASSERT_TRUE(archive.Close());
        ASSERT_FALSE(stream.IsOpened());

        Cvg2FileStream in;
        ASSERT_TRUE(in.Open(sPath, true));
        Cvg2Archive reader;
        std::uint32_t nRead = 0;
        ASSERT_TRUE(reader.Open(&in, &nRead));
        EXPECT_EQ(nRead, 10u);
        QString sName2;
        std::int32_t nCount2 = 0;
        QUuid id2;
        ASSERT_TRUE(reader.Serialize(sName2) && reader.Serialize(nCount2) && reader.Serialize(id2));
        EXPECT_EQ(sName2, QStringLiteral("Щит управления №1"));
        EXPECT_EQ(nCount2, 42);
        EXPECT_EQ(id2, id);
    }
    EXPECT_EQ(QFileInfo(sPath).size(), 281 + 4 + 17 * 4 + 4 + 16);
}
