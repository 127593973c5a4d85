#include "libs/dataexch/datafileinmem.h"

#include "libs/dataexch/exchdatamanager.h"
#include "libs/dataexch/tests/exchpeer.h"
#include "libs/dataexch/tests/exchsamples.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace VX_DataExch;

namespace {

QByteArray bytesOf(CExchDataBase& record)
{
    QByteArray bytes;
    EXPECT_TRUE(CExchDataManager::ToBytes(record, bytes));
    return bytes;
}

using VXWin::CMessageBoxService;

// The texts of the boxes shown since the last call.
QStringList shownBoxes()
{
    QStringList texts;
    for (const VXWin::SMessageBox& box : CMessageBoxService::Shown())
        texts << box.sCaption + QStringLiteral(": ") + box.sText;
    CMessageBoxService::Clear();
    return texts;
}

const unsigned char* const kUntouched = reinterpret_cast<const unsigned char*>(&kUntouched);

} // namespace

TEST(DataFileInMem, WrittenBytesAreReadByAnotherObject)
{
    CDataFileInMem writer(QStringLiteral("VX2PLM"));
    ASSERT_EQ(writer.SetData("payload", 7), 0);

    CDataFileInMem reader(QStringLiteral("VX2PLM"));
    const unsigned char* pData = nullptr;
    ASSERT_EQ(reader.GetData(&pData), 7u);
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(pData), 7), QByteArray("payload"));
    // The length word stands just before the payload.
    EXPECT_EQ(std::memcmp(pData - 4, "\x07\x00\x00\x00", 4), 0);
    EXPECT_EQ(reader.Release(), 0);
    EXPECT_EQ(reader.Release(), 0); // empty again
}

TEST(DataFileInMem, EmptyPayloadIsAFourByteMappingHoldingZero)
{
    CDataFileInMem writer(QStringLiteral("PLM2VX"));
    ASSERT_EQ(writer.SetData(nullptr, 0), 0);
    CDataFileInMem reader(QStringLiteral("PLM2VX"));
    const unsigned char* pData = nullptr;
    EXPECT_EQ(reader.GetData(&pData), 0u);
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(std::memcmp(pData - 4, "\0\0\0\0", 4), 0);
}

TEST(DataFileInMem, UnknownNameGivesMinusOneAndLeavesThePointer)
{
    CDataFileInMem reader(QStringLiteral("nobody created this"));
    const unsigned char* pData = kUntouched;
    CMessageBoxService::Clear();
    EXPECT_EQ(std::int32_t(reader.GetData(&pData)), -1);
    EXPECT_EQ(pData, kUntouched);
    EXPECT_TRUE(shownBoxes().isEmpty());
}

TEST(DataFileInMem, MappingLivesUntilTheWriterLetsGo)
{
    auto pWriter = std::make_unique<CDataFileInMem>(QStringLiteral("VX2PLM"));
    ASSERT_EQ(pWriter->SetData("abc", 3), 0);
    CDataFileInMem reader(QStringLiteral("VX2PLM"));
    const unsigned char* pData = nullptr;
    ASSERT_EQ(reader.GetData(&pData), 3u);
    reader.Release();

    // Storing again replaces the bytes.
    ASSERT_EQ(pWriter->SetData("de", 2), 0);
    ASSERT_EQ(reader.GetData(&pData), 2u);
    EXPECT_EQ(std::memcmp(pData, "de", 2), 0);
    reader.Release();

    pWriter.reset();
    EXPECT_EQ(std::int32_t(reader.GetData(&pData)), -1);
}

TEST(DataFileInMem, AMappingHeldElsewhereKeepsItsSize)
{
    CDataFileInMem first(QStringLiteral("PLM2VX"));
    ASSERT_EQ(first.SetData("0123456789", 10), 0);

    CDataFileInMem second(QStringLiteral("PLM2VX"));
    const QByteArray longer(11, 'x');
    CMessageBoxService::Clear();
    EXPECT_EQ(second.SetData(longer.constData(), 11), -2);
    EXPECT_EQ(shownBoxes(), QStringList(QStringLiteral(
                                "VX Error: Невозможно отобразить файл на память!\n SetData. "
                                "Ошибка 22.")));
    EXPECT_EQ(second.SetData("short", 5), 0);
    EXPECT_TRUE(shownBoxes().isEmpty());

    CDataFileInMem reader(QStringLiteral("PLM2VX"));
    const unsigned char* pData = nullptr;
    ASSERT_EQ(reader.GetData(&pData), 5u);
    EXPECT_EQ(std::memcmp(pData, "short", 5), 0);
}

TEST(DataFileInMem, LengthWordIsCheckedAgainstTheMappingOfAnotherProcess)
{
    struct SCase
    {
        int nSize;
        std::uint32_t nWord;
        std::int32_t nExpected;
    };
    const SCase cases[] = {
        {64, 60, 60},                     // fills the mapping exactly
        {64, 0, 0},                       //
        {64, 61, -3},                     // one byte past the end
        {64, 0xFFFFFFFF, -3}, {2, 0, -2}, // not even a length word
    };
    for (const SCase& c : cases) {
        CExchPeer peer({QStringLiteral("raw"), QStringLiteral("VX2PLM"), QString::number(c.nSize),
                        QString::number(c.nWord)});
        ASSERT_TRUE(peer.Started());
        ASSERT_EQ(peer.Line(), "ready");
        CDataFileInMem reader(QStringLiteral("VX2PLM"));
        const unsigned char* pData = kUntouched;
        CMessageBoxService::Clear();
        const auto nResult = std::int32_t(reader.GetData(&pData));
        EXPECT_EQ(nResult, c.nExpected) << c.nSize << " " << c.nWord;
        EXPECT_EQ(pData == kUntouched, c.nExpected < 0);
        // Only a view that does not fit is reported to the user.
        const QStringList expectedBoxes =
            c.nExpected == -3
                ? QStringList(QStringLiteral("VX Error: Невозможно отобразить файл на память!\n "
                                             "GetData. Ошибка 22."))
                : QStringList();
        EXPECT_EQ(shownBoxes(), expectedBoxes);
        reader.Release();
        EXPECT_EQ(peer.Finish(), 0);
    }
}

TEST(DataFileInMem, RecordStoredByAnotherProcessArrivesByteForByte)
{
    CExchPeer peer({QStringLiteral("store"), QStringLiteral("VX2PLM")});
    ASSERT_TRUE(peer.Started());
    ASSERT_EQ(peer.Line(), "stored 0");

    CDataFileInMem reader(QStringLiteral("VX2PLM"));
    CExchDataModel model;
    ASSERT_EQ(CExchDataManager::GetExchangeData(model, reader), 0);
    CExchDataModel expected = ExchSamples::sampleModel();
    EXPECT_EQ(bytesOf(model), bytesOf(expected));
    reader.Release();
    EXPECT_EQ(peer.Finish(), 0);
}

TEST(DataFileInMem, RecordRoundTripsThroughAnotherProcess)
{
    CDataFileInMem request(QStringLiteral("PLM2VX"));
    CExchDataModel sent = ExchSamples::sampleModel();
    sent.lstCables[0].dLength = 12.75;
    ASSERT_EQ(CExchDataManager::SetExchangeData(sent, request), 0);

    CExchPeer peer({QStringLiteral("echo"), QStringLiteral("PLM2VX"), QStringLiteral("VX2PLM")});
    ASSERT_TRUE(peer.Started());
    ASSERT_EQ(peer.Line(), "loaded 0");
    ASSERT_EQ(peer.Line(), "stored 0");

    CDataFileInMem answer(QStringLiteral("VX2PLM"));
    CExchDataModel received;
    ASSERT_EQ(CExchDataManager::GetExchangeData(received, answer), 0);
    EXPECT_EQ(received.lstCables[0].dLength, 12.75);
    EXPECT_EQ(bytesOf(received), bytesOf(sent));
    EXPECT_EQ(peer.Finish(), 0);
}

TEST(DataFileInMem, TruncatedRecordIsRefusedByTheReadingProcess)
{
    CExchDataModel sent = ExchSamples::sampleModel();
    const QByteArray bytes = bytesOf(sent);
    CDataFileInMem request(QStringLiteral("PLM2VX"));
    ASSERT_EQ(request.SetData(bytes.constData(), std::uint32_t(bytes.size() - 1)), 0);

    CExchPeer peer({QStringLiteral("echo"), QStringLiteral("PLM2VX"), QStringLiteral("VX2PLM")});
    ASSERT_TRUE(peer.Started());
    EXPECT_EQ(peer.Line(), "loaded -2");
    EXPECT_EQ(peer.Line(), "stored 0"); // the untouched default model
    CDataFileInMem answer(QStringLiteral("VX2PLM"));
    CExchDataModel received = ExchSamples::sampleModel();
    ASSERT_EQ(CExchDataManager::GetExchangeData(received, answer), 0);
    EXPECT_TRUE(received.lstDocs.empty());
    EXPECT_EQ(peer.Finish(), 0);
}

TEST(ExchDataManager, ReadingAFileWithoutDataOrWithForeignBytes)
{
    CExchDataProject project;
    project.sName = QStringLiteral("kept");
    CDataFileInMem file(QStringLiteral("PLM2VX"));
    QString sError;
    EXPECT_EQ(CExchDataManager::GetExchangeData(project, file, &sError), -1);
    EXPECT_FALSE(sError.isEmpty());

    CDataFileInMem writer(QStringLiteral("PLM2VX"));
    ASSERT_EQ(writer.SetData("not an archive", 14), 0);
    EXPECT_EQ(CExchDataManager::GetExchangeData(project, file, &sError), -2);
    EXPECT_EQ(project.sName, QStringLiteral("kept"));
}

TEST(ExchDataManager, StoringIntoAMappingHeldTooSmallFails)
{
    CDataFileInMem holder(QStringLiteral("VX2PLM"));
    ASSERT_EQ(holder.SetData("x", 1), 0);
    CDataFileInMem writer(QStringLiteral("VX2PLM"));
    CExchDataProject project;
    QString sError;
    EXPECT_EQ(CExchDataManager::SetExchangeData(project, writer, &sError), -2);
    EXPECT_FALSE(sError.isEmpty());
}
