// The host side of the PLC channel against the real PLC process "zev", started from beside the
// test program as a host starts it.

#include "libs/base/cooperation.h"

#include "libs/base/vg2archive.h"
#include "libs/base/voltrixstream.h"
#include "libs/base/vxremote.h"
#include "libs/base/zevremote.h"
#include "testing/recordinghost.h"

#include "platform/core/cp1251.h"
#include "platform/core/littleendian.h"
#include "platform/win/messagebox.h"
#include "platform/win/namedmutex.h"
#include "platform/win/registry.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

using VXWin::HWnd;

namespace {

const QString kPlcKey = QStringLiteral("Software\\Norvel\\Voltrix\\23.0\\PLC");

// Expected bytes, built by hand.
class CBytes
{
public:
    CBytes& U8(unsigned char nValue)
    {
        m_bytes.append(static_cast<char>(nValue));
        return *this;
    }
    CBytes& U32(std::uint32_t nValue)
    {
        for (int i = 0; i < 4; ++i)
            U8(static_cast<unsigned char>(nValue >> (8 * i)));
        return *this;
    }
    CBytes& U64(std::uint64_t nValue)
    {
        for (int i = 0; i < 8; ++i)
            U8(static_cast<unsigned char>(nValue >> (8 * i)));
        return *this;
    }
    CBytes& Str(const QString& sText)
    {
        m_bytes.append(VXText::toCp1251(sText));
        return U8(0);
    }
    CBytes& Raw(const QByteArray& bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

QByteArray Block(qsizetype nSize)
{
    return QByteArray(reinterpret_cast<const char*>(CCooperation::GetMem()), nSize);
}

HWnd BlockWindow()
{
    return VXBytes::loadLE<std::uint64_t>(CCooperation::GetMem());
}

pid_t ProcessOf(HWnd hWnd)
{
    return static_cast<pid_t>(hWnd >> 32);
}

// An archive of common PLC data as a host keeps it: no position code, one short text (its
// record id and text), no functional purpose, no symbol.
QByteArray SampleArchive()
{
    CRecordingHost writer;
    writer.OpenCommonDataForWrite();
    CVoltrixStream stream;
    stream.Open(&writer, false);
    Cvg2Archive archive;
    std::uint32_t nVersion = 10;
    EXPECT_TRUE(archive.Open(&stream, &nVersion));
    std::uint32_t nNone = 0;
    std::uint32_t nOne = 1;
    QString sId = QStringLiteral("48");
    QString sText = QStringLiteral("Контроллер ПЛК");
    archive.Serialize(nNone);
    archive.Serialize(nOne);
    archive.Serialize(sId);
    archive.Serialize(sText);
    archive.Serialize(nNone);
    archive.Serialize(nNone);
    EXPECT_TRUE(archive.Close());
    return writer.m_data;
}

std::vector<std::uint32_t> Commands(const CRecordingHost& host)
{
    std::vector<std::uint32_t> commands;
    for (const auto& call : host.m_calls)
        commands.push_back(call.nCommand);
    return commands;
}

class CooperationTest : public ::testing::Test
{
protected:
    void SetUp() override { VXWin::CMessageBoxService::Clear(); }
    void TearDown() override
    {
        for (pid_t nPid : m_pids)
            ::kill(nPid, SIGKILL);
        CCooperation::Finish();
    }

    // Starts a PLC process (design module unless bEditor) and keeps its listener window.
    bool Start(bool bEditor = false)
    {
        const bool bStarted = bEditor ? CCooperation::vg2edRun(&m_host) != nullptr
                                      : (m_pZev = CCooperation::vg2Run(&m_host)) != nullptr;
        if (bStarted) {
            m_hPeer = BlockWindow();
            m_nHostId = VXBytes::loadLE<std::uint32_t>(CCooperation::GetMem() + 8);
            m_pids.push_back(ProcessOf(m_hPeer));
        }
        return bStarted;
    }

    static void Configure(const QString& sName, const QString& sValue)
    {
        auto key = VXWin::CRegKey::Create(VXWin::ERegHive::CurrentUser, kPlcKey);
        ASSERT_TRUE(key);
        ASSERT_TRUE(key->WriteString(sName, sValue));
    }

    // The resource library lies in the program's folder.
    static void CopyResources(const QString& sFolder)
    {
        ASSERT_TRUE(
            QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/libvg2res.so"),
                        sFolder + QStringLiteral("/libvg2res.so")));
    }

    CRecordingHost m_host;
    IZEV2* m_pZev = nullptr;
    HWnd m_hPeer = 0;
    std::uint32_t m_nHostId = 0; // under which the PLC process calls this host
    std::vector<pid_t> m_pids;
};

} // namespace

TEST_F(CooperationTest, HandshakeHandsOverTheWindowsTheIdentifierAndTheMode)
{
    // A program name of another kind than a string is ignored.
    auto key = VXWin::CRegKey::Create(VXWin::ERegHive::CurrentUser, kPlcKey);
    ASSERT_TRUE(key && key->WriteDword(QStringLiteral("AppName"), 5));
    ASSERT_TRUE(CCooperation::Init());
    EXPECT_EQ(CCooperation::GetAppName(), QStringLiteral("zev"));
    EXPECT_EQ(CCooperation::GetAppPath(),
              QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/vg2res/contents.txt")));

    ASSERT_TRUE(Start());
    EXPECT_NE(ProcessOf(m_hPeer), ::getpid());
    EXPECT_EQ(Block(16).mid(8).toHex(), QByteArray(CBytes().U32(1).U32(1)).toHex());

    const HWnd hFrame = m_pZev->GetFrameWindow();
    EXPECT_EQ(ProcessOf(hFrame), ProcessOf(m_hPeer));
    EXPECT_NE(hFrame, m_hPeer);
    EXPECT_EQ(Block(8).toHex(), QByteArray(CBytes().U64(hFrame)).toHex());

    // A second start gets the next identifier, an editor start its own mode.
    const HWnd hFirst = m_hPeer;
    ASSERT_TRUE(Start());
    EXPECT_EQ(Block(16).mid(8).toHex(), QByteArray(CBytes().U32(2).U32(1)).toHex());
    EXPECT_NE(ProcessOf(m_hPeer), ProcessOf(hFirst));
    ASSERT_TRUE(Start(true));
    EXPECT_EQ(Block(16).mid(8).toHex(), QByteArray(CBytes().U32(3).U32(2)).toHex());
    IZEVERemote editor(m_hPeer);
    EXPECT_EQ(ProcessOf(editor.GetFrameWindow()), ProcessOf(m_hPeer));
    m_host.m_data = SampleArchive();
    EXPECT_TRUE(editor.Reload());
    EXPECT_EQ(Block(1).toHex(), QByteArray("01"));
    EXPECT_EQ(Commands(m_host), (std::vector<std::uint32_t>{1020, 1001, 1003, 1004}));
}

TEST_F(CooperationTest, ModuleLoadsAndSavesThroughCallsBackIntoTheWaitingHost)
{
    ASSERT_TRUE(CCooperation::Init());
    ASSERT_TRUE(Start());
    const QByteArray archive = SampleArchive();
    m_host.m_data = archive;

    ASSERT_TRUE(m_pZev->Load());
    EXPECT_EQ(Block(1).toHex(), QByteArray("01"));
    // The common data, then the host's model list (here empty).
    ASSERT_EQ(Commands(m_host), (std::vector<std::uint32_t>{1020, 1001, 1003, 1004}));
    // The PLC side asks for one archive block.
    EXPECT_EQ(m_host.m_nReadSize, 8192u);

    m_host.m_calls.clear();
    m_host.m_data.clear();
    ASSERT_TRUE(m_pZev->Save());
    ASSERT_EQ(Commands(m_host), (std::vector<std::uint32_t>{1021, 1002, 1003}));
    EXPECT_EQ(
        m_host.m_calls[1].request.left(4 + archive.size()).toHex(),
        QByteArray(CBytes().U32(static_cast<std::uint32_t>(archive.size())).Raw(archive)).toHex());
    EXPECT_EQ(m_host.m_data, archive);

    // A host that refuses to open its data fails the load; what was loaded stays.
    m_host.m_bAnswer = false;
    EXPECT_FALSE(m_pZev->Load());
    EXPECT_EQ(Block(1).toHex(), QByteArray("00"));
    m_host.m_bAnswer = true;
    m_host.m_data.clear();
    ASSERT_TRUE(m_pZev->Save());
    EXPECT_EQ(m_host.m_data, archive);
    ASSERT_TRUE(m_pZev->Reset());
    ASSERT_TRUE(m_pZev->Save());
    EXPECT_EQ(m_host.m_data.size(), 281 + 4 * 4); // the header and four empty lists
}

TEST_F(CooperationTest, EveryHostOperationTravelsWithItsExactBytes)
{
    ASSERT_TRUE(CCooperation::Init());
    ASSERT_TRUE(Start());
    // Asked of the PLC process, which serves it with its proxy of this host: the request that
    // reaches this host was packed there, the reply left in the block was packed there too.
    IVXRemote relay(m_hPeer, m_nHostId);
    // A read's request is its size; the serving side clears the result and the count before the
    // host writes its data behind them.
    const QByteArray kClearedForRead(5, '\0');
    using tagModel = IVX::tagModel;
    using tagDevice = IVX::tagDevice;
    struct SCase
    {
        const char* pName;
        std::uint32_t nCommand;
        std::function<void(CRecordingHost&)> answer;
        std::function<void(IVX2&)> call; // makes the call and checks what it returned
        QByteArray request;
        QByteArray reply;
    };
    const std::vector<SCase> cases{
        {"ReadData", 1001, [](CRecordingHost& h) { h.m_data = "abcdef"; },
         [](IVX2& vx) {
             char buffer[16] = {};
             unsigned int nRead = 0;
             EXPECT_TRUE(vx.ReadData(buffer, 16, &nRead));
             EXPECT_EQ(nRead, 6u);
             EXPECT_EQ(QByteArray(buffer, 6), QByteArray("abcdef"));
         },
         kClearedForRead, CBytes().U8(1).U32(6).Raw("abcdef")},
        {"ReadData at the end", 1001, [](CRecordingHost& h) { h.m_nPos = h.m_data.size(); },
         [](IVX2& vx) {
             char buffer[4] = {'k', 'e', 'p', 't'};
             unsigned int nRead = 99;
             EXPECT_FALSE(vx.ReadData(buffer, 4, &nRead));
             EXPECT_EQ(nRead, 0u);
             EXPECT_EQ(QByteArray(buffer, 4), QByteArray("kept"));
         },
         kClearedForRead, CBytes().U8(0).U32(0)},
        {"WriteData",
         1002,
         {},
         [](IVX2& vx) { EXPECT_TRUE(vx.WriteData("xyz", 3)); },
         CBytes().U32(3).Raw("xyz"),
         CBytes().U8(1)},
        {"CloseData", 1003, {}, [](IVX2& vx) { vx.CloseData(); }, {}, {}},
        {"OpenCommonDataForWrite",
         1021,
         {},
         [](IVX2& vx) { EXPECT_TRUE(vx.OpenCommonDataForWrite()); },
         {},
         CBytes().U8(1)},
        {"OpenCommonDataForRead refused",
         1020,
         [](CRecordingHost& h) { h.m_bAnswer = false; },
         [](IVX2& vx) { EXPECT_FALSE(vx.OpenCommonDataForRead()); },
         {},
         CBytes().U8(0)},
        {"GetModelList",
         1004,
         [](CRecordingHost& h) {
             h.m_models = {{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), 1, 2}};
         },
         [](IVX2& vx) {
             std::list<tagModel> models;
             EXPECT_TRUE(vx.GetModelList(models));
             EXPECT_EQ(models, (std::list<tagModel>{{QStringLiteral("A"), QStringLiteral("B"),
                                                     QStringLiteral("C"), 1, 2}}));
         },
         {},
         CBytes().U8(1).U32(1).Str("A").Str("B").Str("C").U32(1).U32(2)},
        {"AddModel", 1005, [](CRecordingHost& h) { h.m_sAnswer = QStringLiteral("Ок"); },
         [](IVX2& vx) {
             EXPECT_EQ(vx.AddModel({QStringLiteral("М1"), QString(), QStringLiteral("z"), 3, 4}),
                       QStringLiteral("Ок"));
         },
         CBytes().Str(QStringLiteral("М1")).Str("").Str("z").U32(3).U32(4),
         CBytes().Str(QStringLiteral("Ок"))},
        {"OpenModelForRead",
         1006,
         {},
         [](IVX2& vx) { EXPECT_TRUE(vx.OpenModelForRead(QStringLiteral("Модель"))); },
         CBytes().Str(QStringLiteral("Модель")),
         CBytes().U8(1)},
        {"OpenModelForWrite",
         1007,
         {},
         [](IVX2& vx) {
             EXPECT_TRUE(vx.OpenModelForWrite({QStringLiteral("a"), "b", "c", 5, 6}));
         },
         CBytes().Str("a").Str("b").Str("c").U32(5).U32(6),
         CBytes().U8(1)},
        {"DeleteRecord",
         1008,
         {},
         [](IVX2& vx) { EXPECT_TRUE(vx.DeleteRecord(QStringLiteral("id"))); },
         CBytes().Str("id"),
         CBytes().U8(1)},
        {"GetCatalogList",
         1022,
         [](CRecordingHost& h) {
             h.m_catalogs = {{QStringLiteral("K"), 9}};
         },
         [](IVX2& vx) {
             std::list<IVX::tagNamedValue> catalogs;
             EXPECT_TRUE(vx.GetCatalogList(catalogs));
             EXPECT_EQ(catalogs, (std::list<IVX::tagNamedValue>{{QStringLiteral("K"), 9}}));
         },
         {},
         CBytes().U8(1).U32(1).U32(9).Str("K")},
        {"PutCatalog", 1023, [](CRecordingHost& h) { h.m_nAnswer = 77; },
         [](IVX2& vx) {
             IVX::tagNamedValue catalog{QStringLiteral("N"), 0};
             EXPECT_EQ(vx.PutCatalog(catalog), 77u);
         },
         CBytes().U32(0).Str("N"), CBytes().U32(77)},
        {"Request1024",
         1024,
         {},
         [](IVX2& vx) { EXPECT_TRUE(vx.Request1024(5)); },
         CBytes().U32(5),
         CBytes().U8(1)},
        {"GetDeviceList refused empties the list",
         1009,
         [](CRecordingHost& h) {
             h.m_bAnswer = false;
             h.m_devices = {{1, "a", "b", "c", "d"}};
         },
         [](IVX2& vx) {
             std::list<tagDevice> devices{{7, "old", "", "", ""}};
             EXPECT_FALSE(vx.GetDeviceList(devices));
             EXPECT_TRUE(devices.empty());
         },
         {},
         CBytes().U8(0).U32(0)},
        {"Request1010 gives the device back", 1010,
         [](CRecordingHost& h) {
             h.m_nAnswer = 123;
             h.m_device = {2, "w", "x", "y", "z"};
         },
         [](IVX2& vx) {
             tagDevice device{1, "a", "b", "c", "d"};
             EXPECT_EQ(vx.Request1010(device), 123u);
             EXPECT_EQ(device, (tagDevice{2, "w", "x", "y", "z"}));
         },
         CBytes().U32(1).Str("a").Str("b").Str("c").Str("d"),
         CBytes().U32(123).U32(2).Str("w").Str("x").Str("y").Str("z")},
        {"Request1011",
         1011,
         {},
         [](IVX2& vx) {
             tagDevice device{4, "p", "", "", "s"};
             EXPECT_TRUE(vx.Request1011(device));
         },
         CBytes().U32(4).Str("p").Str("").Str("").Str("s"),
         CBytes().U8(1)},
        {"Request1012",
         1012,
         {},
         [](IVX2& vx) { EXPECT_TRUE(vx.Request1012(0x01020304)); },
         CBytes().U32(0x01020304),
         CBytes().U8(1)},
        {"SelectSymbol",
         1013,
         [](CRecordingHost& h) { h.m_sAnswer = QStringLiteral("S1"); },
         [](IVX2& vx) { EXPECT_EQ(vx.SelectSymbol(), QStringLiteral("S1")); },
         {},
         CBytes().Str("S1")},
        {"InsertSymbol", 1014, [](CRecordingHost& h) { h.m_sAnswer = QStringLiteral("r"); },
         [](IVX2& vx) { EXPECT_EQ(vx.InsertSymbol("a", "bc"), QStringLiteral("r")); },
         CBytes().Str("a").Str("bc"), CBytes().Str("r")},
        {"GetSymbolName", 1015, [](CRecordingHost& h) { h.m_sAnswer = QStringLiteral("Реле"); },
         [](IVX2& vx) { EXPECT_EQ(vx.GetSymbolName("7"), QStringLiteral("Реле")); },
         CBytes().Str("7"), CBytes().Str(QStringLiteral("Реле"))},
        {"GetRecordName", 1016, [](CRecordingHost& h) { h.m_sAnswer = QString(); },
         [](IVX2& vx) { EXPECT_TRUE(vx.GetRecordName("8").isEmpty()); }, CBytes().Str("8"),
         CBytes().Str("")},
        {"GetAccessoryList", 1017,
         [](CRecordingHost& h) {
             h.m_accessories = {{"1", "2", "3", "4"}};
         },
         [](IVX2& vx) {
             std::list<IVX::tagAccessory> list;
             EXPECT_TRUE(vx.GetAccessoryList("id", list));
             EXPECT_EQ(list, (std::list<IVX::tagAccessory>{{"1", "2", "3", "4"}}));
         },
         CBytes().Str("id"), CBytes().U8(1).U32(1).Str("1").Str("2").Str("3").Str("4")},
        {"ReadTransferFile", 1018,
         [](CRecordingHost& h) {
             h.m_modifications = {{"E", 4, 5, 6}};
         },
         [](IVX2& vx) {
             std::list<_MODIF_NUM_LIST> list{{"D", 1, 2, 3}};
             EXPECT_TRUE(vx.ReadTransferFile(2, "/p", list));
             EXPECT_EQ(list, (std::list<_MODIF_NUM_LIST>{{"E", 4, 5, 6}}));
         },
         CBytes().U32(2).Str("/p").U32(1).Str("D").U32(1).U32(2).U32(3),
         CBytes().U8(1).U32(1).Str("E").U32(4).U32(5).U32(6)},
        {"GetMainWindow",
         1019,
         [](CRecordingHost& h) { h.m_hMainWindow = 0x0000123400005678; },
         [](IVX2& vx) { EXPECT_EQ(vx.GetMainWindow(), 0x0000123400005678u); },
         {},
         CBytes().U64(0x0000123400005678)},
        {"Request1025", 1025, [](CRecordingHost& h) { h.m_sAnswer = QStringLiteral("b"); },
         [](IVX2& vx) { EXPECT_EQ(vx.Request1025("a"), QStringLiteral("b")); }, CBytes().Str("a"),
         CBytes().Str("b")},
        {"Request1026", 1026, [](CRecordingHost& h) { h.m_sAnswer = QStringLiteral("d"); },
         [](IVX2& vx) { EXPECT_EQ(vx.Request1026("c"), QStringLiteral("d")); }, CBytes().Str("c"),
         CBytes().Str("d")},
        {"Request1027 gives the buffer back", 1027,
         [](CRecordingHost& h) {
             h.m_nAnswer = 9;
             h.m_buffer1027 = "WXYZ";
         },
         [](IVX2& vx) {
             char buffer[4] = {'a', 'b', 'c', 'd'};
             EXPECT_EQ(vx.Request1027("t", buffer, 4), 9u);
             EXPECT_EQ(QByteArray(buffer, 4), QByteArray("WXYZ"));
         },
         CBytes().Str("t").U32(4).Raw("abcd"), CBytes().U32(9).Raw("WXYZ")},
        {"GetSetting", 1028, [](CRecordingHost& h) { h.m_nAnswer = 42; },
         [](IVX2& vx) { EXPECT_EQ(vx.GetSetting(3), 42u); }, CBytes().U32(3), CBytes().U32(42)},
        {"WriteSetting",
         1029,
         {},
         [](IVX2& vx) { EXPECT_TRUE(vx.WriteSetting(3, 4)); },
         CBytes().U32(3).U32(4),
         CBytes().U8(1)},
        {"Request1030", 1030, [](CRecordingHost& h) { h.m_nAnswer = 8; },
         [](IVX2& vx) { EXPECT_EQ(vx.Request1030(7), 8u); }, CBytes().U32(7), CBytes().U32(8)},
        {"Request1031",
         1031,
         {},
         [](IVX2& vx) { EXPECT_TRUE(vx.Request1031(1, 2)); },
         CBytes().U32(1).U32(2),
         CBytes().U8(1)},
        {"GetBoxList: the list before the result", 1032,
         [](CRecordingHost& h) {
             h.m_boxes = {{"S", {"p", "q"}}};
         },
         [](IVX2& vx) {
             std::list<IVX::tagEBox> boxes{{"B", {"x"}}};
             EXPECT_TRUE(vx.GetBoxList(boxes));
             EXPECT_EQ(boxes, (std::list<IVX::tagEBox>{{"S", {"p", "q"}}}));
         },
         CBytes().U32(1).Str("B").U32(1).Str("x"),
         CBytes().U32(1).Str("S").U32(2).Str("p").Str("q").U8(1)},
        {"GetBoxList empty: the result at offset 4", 1032,
         [](CRecordingHost& h) { h.m_boxes.clear(); },
         [](IVX2& vx) {
             std::list<IVX::tagEBox> boxes;
             EXPECT_TRUE(vx.GetBoxList(boxes));
             EXPECT_TRUE(boxes.empty());
         },
         CBytes().U32(0), CBytes().U32(0).U8(1)},
        {"Request1033",
         1033,
         [](CRecordingHost& h) { h.m_nAnswer = 17; },
         [](IVX2& vx) { EXPECT_EQ(vx.Request1033(), 17u); },
         {},
         CBytes().U32(17)},
    };
    // Only the low 16 bits of an identifier travel.
    IVXRemote wide(m_hPeer, m_nHostId + 0x10000);
    m_host.m_nAnswer = 5;
    EXPECT_EQ(wide.GetSetting(1), 5u);

    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pName);
        m_host = CRecordingHost();
        if (c.answer)
            c.answer(m_host);
        c.call(relay);
        ASSERT_EQ(Commands(m_host), std::vector<std::uint32_t>{c.nCommand});
        EXPECT_EQ(m_host.m_calls[0].request.left(c.request.size()).toHex(), c.request.toHex());
        if (!c.reply.isEmpty()) {
            EXPECT_EQ(Block(c.reply.size()).toHex(), c.reply.toHex());
        }
    }
}

TEST_F(CooperationTest, CommandsWithoutARegistrationOrFromAStrangerAreRefused)
{
    ASSERT_TRUE(CCooperation::Init());
    ASSERT_TRUE(Start());
    const QByteArray pattern(64, '\x5A');
    struct SCase
    {
        const char* pName;
        std::uint32_t nCommand;
    };
    const std::vector<SCase> cases{
        {"below the ranges", 999},
        {"above the ranges", 4000},
        {"host identifier not registered", 1005 | (5u << 16)},
        {"editor command to a design process", 3001},
        {"unknown design command", 2005},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pName);
        ASSERT_TRUE(CCooperation::LockMem(0));
        std::memcpy(CCooperation::GetMem(), pattern.constData(), pattern.size());
        EXPECT_EQ(CCooperation::Call(m_hPeer, c.nCommand), 0);
        EXPECT_EQ(Block(pattern.size()), pattern); // nothing was written
        CCooperation::UnlockMem(0);
    }
    EXPECT_TRUE(m_host.m_calls.empty());

    // Only the process that started the PLC process is served.
    QObject stranger;
    const HWnd hStranger = VXWin::CreateWindowHandle(
        &stranger, [](const VXWin::SMessage&, const VXWin::FnPrevious&) { return 0; });
    const std::uint32_t nMessage = VXWin::RegisterWindowMessage(QStringLiteral("MSG_VG2_COMMAND"));
    ASSERT_TRUE(CCooperation::LockMem(0));
    EXPECT_EQ(VXWin::SendMessage(m_hPeer, nMessage, hStranger, 2001), 0);
    EXPECT_EQ(VXWin::SendMessage(m_hPeer, nMessage, CCooperation::GetListenerWindow(), 2001), 1);
    CCooperation::UnlockMem(0);
}

TEST_F(CooperationTest, ACallerHandleOfAnotherProcessIsRefused)
{
    ASSERT_TRUE(CCooperation::Init());
    ASSERT_TRUE(Start());
    // A third process of the same user names this host's listener as the caller.
    ASSERT_TRUE(CCooperation::LockMem(0));
    QProcess third;
    third.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vx_win_peer"),
                {QStringLiteral("send"), QString::number(m_hPeer),
                 QStringLiteral("MSG_VG2_COMMAND"),
                 QString::number(CCooperation::GetListenerWindow()), QStringLiteral("2001")});
    QDeadlineTimer deadline(20000);
    while (!third.canReadLine() && third.state() != QProcess::NotRunning && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(third.readLine().trimmed(), "0");
    CCooperation::UnlockMem(0);
    EXPECT_TRUE(m_host.m_calls.empty());
}

TEST_F(CooperationTest, PeerKilledMidCallEndsTheCallAndFreesTheChannel)
{
    ASSERT_TRUE(CCooperation::Init());
    ASSERT_TRUE(Start());
    m_host.m_data = SampleArchive();
    const pid_t nPid = ProcessOf(m_hPeer);
    // Killed while it waits for this host's answer to its call back.
    m_host.m_onCall = [nPid](std::uint32_t nCommand) {
        if (nCommand == 1001)
            ::kill(nPid, SIGKILL);
    };
    EXPECT_FALSE(m_pZev->Load());
    EXPECT_EQ(Commands(m_host), (std::vector<std::uint32_t>{1020, 1001}));

    // The channel is free for another thread (so for another process) at once.
    std::atomic<bool> bTaken = false;
    std::thread other([&] {
        auto pMutex = VXWin::CNamedMutex::Open(QStringLiteral("ZEV_MUTEX"));
        bTaken = pMutex && pMutex->Wait(0) == VXWin::EWaitResult::Signalled;
        if (bTaken)
            pMutex->Release();
    });
    other.join();
    EXPECT_TRUE(bTaken);
    EXPECT_EQ(m_pZev->GetFrameWindow(), 0u);
    EXPECT_FALSE(m_pZev->Reset());
}

TEST_F(CooperationTest, AHungHolderOfTheChannelTimesTheCallOut)
{
    ASSERT_TRUE(CCooperation::Init());
    ASSERT_TRUE(Start());
    IVXRemote relay(m_hPeer, m_nHostId);
    IVXRemote unknown(m_hPeer, 99);
    IVX::tagNamedValue catalog{QStringLiteral("N"), 0};
    // Not served: all bits set.
    EXPECT_EQ(unknown.PutCatalog(catalog), 0xFFFFFFFFu);
    EXPECT_EQ(unknown.Request1033(), 0xFFFFFFFFu);

    // Another process took the channel and hangs: the calls give up after the wait.
    QProcess holder;
    holder.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vx_win_peer"),
                 {QStringLiteral("mutex-hold"), QStringLiteral("ZEV_MUTEX")});
    ASSERT_TRUE(holder.waitForReadyRead(20000));
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("owned"));
    EXPECT_EQ(relay.PutCatalog(catalog), 0u);
    EXPECT_FALSE(m_pZev->Save());
    EXPECT_TRUE(m_host.m_calls.empty());

    // It dies still holding the channel: the next call takes it over.
    holder.kill();
    holder.waitForFinished();
    m_host.m_nAnswer = 3;
    EXPECT_EQ(relay.PutCatalog(catalog), 3u);
}

TEST_F(CooperationTest, AProgramThatNeverAnswersGivesNoModule)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile script(dir.filePath(QStringLiteral("silent")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexec sleep 7 >/dev/null 2>&1\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    CopyResources(dir.path());
    Configure(QStringLiteral("AppPath"), dir.path());
    Configure(QStringLiteral("AppName"), QStringLiteral("silent"));
    ASSERT_TRUE(CCooperation::Init());
    EXPECT_EQ(CCooperation::vg2Run(&m_host), nullptr);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
}

TEST_F(CooperationTest, OnlyAnExistingRegularProgramFileIsStartedWithoutAShell)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sMarker = dir.filePath(QStringLiteral("marker"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    CopyResources(dir.path());
    Configure(QStringLiteral("AppPath"), dir.path());
    ASSERT_TRUE(CCooperation::Init());
    for (const QString& sName : {QStringLiteral("missing"), QStringLiteral("folder"),
                                 QStringLiteral("x; touch ") + sMarker}) {
        SCOPED_TRACE(sName.toStdString());
        Configure(QStringLiteral("AppName"), sName);
        CCooperation::Finish();
        ASSERT_TRUE(CCooperation::Init());
        EXPECT_EQ(CCooperation::vg2Run(&m_host), nullptr);
    }
    EXPECT_FALSE(QFile::exists(sMarker));
}

TEST_F(CooperationTest, MissingResourceLibraryFailsInitWithItsMessage)
{
    Configure(QStringLiteral("ResModName"), QStringLiteral("libnothere.so"));
    EXPECT_FALSE(CCooperation::Init());
    const auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].sText, QStringLiteral("Ошибка загрузки библиотеки ресурсов\n") +
                                  QCoreApplication::applicationDirPath() +
                                  QStringLiteral("/libnothere.so"));
    EXPECT_EQ(shown[0].eIcon, VXWin::EMsgIcon::Error);
}

TEST_F(CooperationTest, OversizedCallsAreRefusedOnBothSides)
{
    ASSERT_TRUE(CCooperation::Init());
    ASSERT_TRUE(Start());
    IVXRemote relay(m_hPeer, m_nHostId);

    // A reply that does not fit the block is refused by the side that would write it.
    for (int i = 0; i < 3000; ++i)
        m_host.m_models.push_back({QStringLiteral("Модель %1").arg(i), "B", "C", 1, 2});
    std::list<IVX::tagModel> models{{"old", "", "", 0, 0}};
    EXPECT_FALSE(relay.GetModelList(models));
    EXPECT_TRUE(models.empty());
    EXPECT_EQ(Commands(m_host), (std::vector<std::uint32_t>{1004}));

    // A request that does not fit is never sent.
    m_host.m_calls.clear();
    const QByteArray big(CCooperation::kMappingSize, 'x');
    EXPECT_FALSE(relay.WriteData(big.constData(), static_cast<unsigned int>(big.size())));
    std::list<_MODIF_NUM_LIST> list(5000, _MODIF_NUM_LIST{"name", 1, 2, 3});
    EXPECT_FALSE(relay.ReadTransferFile(1, "/p", list));
    EXPECT_EQ(list.size(), 5000u);
    std::vector<char> buffer(CCooperation::kMappingSize);
    unsigned int nRead = 0;
    EXPECT_FALSE(relay.ReadData(buffer.data(), CCooperation::kMappingSize, &nRead));
    EXPECT_TRUE(m_host.m_calls.empty());

    // The channel still serves after the refusals.
    m_host.m_models.resize(1);
    EXPECT_TRUE(relay.GetModelList(models));
    EXPECT_EQ(models.size(), 1u);
}
