#include "libs/base/voltrixstream.h"

#include "testing/recordinghost.h"
#include "libs/base/vg2archive.h"
#include "libs/base/vg2error.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::uint32_t> Commands(const CRecordingHost& host)
{
    std::vector<std::uint32_t> commands;
    for (const auto& call : host.m_calls)
        commands.push_back(call.nCommand);
    return commands;
}

} // namespace

TEST(VoltrixStreamTest, ArchiveRoundTripThroughTheHost)
{
    CRecordingHost host;
    {
        ASSERT_TRUE(host.OpenCommonDataForWrite());
        CVoltrixStream stream;
        ASSERT_TRUE(stream.Open(&host, false));
        EXPECT_FALSE(stream.IsLoading());
        Cvg2Archive archive;
        std::uint32_t nVersion = 10;
        ASSERT_TRUE(archive.Open(&stream, &nVersion));
        QString sName = QStringLiteral("Контроллер");
        std::uint32_t nCount = 12345;
        ASSERT_TRUE(archive.Serialize(sName));
        ASSERT_TRUE(archive.Serialize(nCount));
        ASSERT_TRUE(archive.Close());
        EXPECT_FALSE(stream.IsOpened());
    }
    // The archive wrote its last block before the stream ended the transfer, once.
    EXPECT_EQ(Commands(host), (std::vector<std::uint32_t>{1021, 1002, 1003}));

    host.m_calls.clear();
    ASSERT_TRUE(host.OpenCommonDataForRead());
    CVoltrixStream stream;
    ASSERT_TRUE(stream.Open(&host, true));
    Cvg2Archive archive;
    std::uint32_t nVersion = 0;
    ASSERT_TRUE(archive.Open(&stream, &nVersion));
    QString sName;
    std::uint32_t nCount = 0;
    ASSERT_TRUE(archive.Serialize(sName));
    ASSERT_TRUE(archive.Serialize(nCount));
    EXPECT_EQ(nVersion, 10u);
    EXPECT_EQ(sName, QStringLiteral("Контроллер"));
    EXPECT_EQ(nCount, 12345u);
}

TEST(VoltrixStreamTest, CloseEndsTheTransferOnceAndAnUnopenedStreamCallsNothing)
{
    CRecordingHost host;
    {
        CVoltrixStream never;
        EXPECT_FALSE(never.IsOpened());
        EXPECT_TRUE(never.IsLoading());
        EXPECT_EQ(never.GetName(), QStringLiteral("Поток Voltrix"));
    }
    EXPECT_TRUE(host.m_calls.empty());
    {
        CVoltrixStream stream;
        stream.Open(&host, true);
        stream.Close();
        stream.Close();
    }
    EXPECT_EQ(host.m_nCloseCount, 1);
    {
        CVoltrixStream stream;
        stream.Open(&host, true);
    }
    EXPECT_EQ(host.m_nCloseCount, 2); // the destructor ends a transfer left open
}

TEST(VoltrixStreamTest, AFailedTransferSetsTheStreamError)
{
    CRecordingHost host;
    host.m_bFailTransfer = true;
    for (bool bLoading : {true, false}) {
        SCOPED_TRACE(bLoading ? "read" : "write");
        vg2Error::SetError(0);
        CVoltrixStream stream;
        stream.Open(&host, bLoading);
        char buffer[4] = {};
        unsigned int nRead = 0;
        const bool bOk = bLoading ? stream.Read(buffer, 4, &nRead) : stream.Write(buffer, 4);
        EXPECT_FALSE(bOk);
        EXPECT_EQ(vg2Error::GetErrorCode(), vg2Error::FileAccess);
        EXPECT_EQ(vg2Error::GetErrorMsg(),
                  QStringLiteral("Произошла ошибка при работе с файлом Поток Voltrix"));
    }
}
