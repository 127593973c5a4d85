// Common catalogue data: position splits, defaults, and the transfer through the host.
#include "archivebytes.h"

#include "plc/data/commalldata.h"
#include "plc/data/datasettingconfig.h"
#include "testing/recordinghost.h"

using namespace ArchiveBytes;

namespace {

class CommonData : public CcommAllData
{
public:
    CommonData()
    {
        AddStrKPOS(QStringLiteral(" K "), QStringLiteral("реле"), QStringLiteral("DI"));
        AddStrKPOS(QStringLiteral("KM"), QStringLiteral("контактор"), QStringLiteral("DO"));
        AddStrShortText(QStringLiteral(" пуск "));
        AddStrFuncSetting(QStringLiteral("защита"));
        m_listKPOS.back().m_sGOIdDef = QStringLiteral("12");
        m_listKPOS.back().m_sKTADefId = QStringLiteral("A7");
        auto pGO = std::make_unique<CGOElementPRP>();
        pGO->SetID(12);
        pGO->AddLineAbsFix(0, 0, 5, 0, 0);
        m_listGO.push_back(std::move(pGO));
    }
};

CDataSettingConfig upperCase()
{
    CDataSettingConfig settings;
    settings.m_bUpperCase = true;
    return settings;
}

using CommAllDataTest = ArchiveTest;

} // namespace

TEST(CommAllData, PositionSplits)
{
    const CommonData data;
    const CDataSettingConfig upper = upperCase();
    CDataSettingConfig asTyped;
    asTyped.m_bUpperCase = false;
    const struct
    {
        QString sPos;
        const CDataSettingConfig* pSettings;
        bool bFound;
        QString sKPOS;
        QString sEnding;
    } cases[] = {
        {"KM12", nullptr, true, "KM", "12"},    {"K5", nullptr, true, "K", "5"},
        {"X1", nullptr, false, "", "X1"},       {"km12", &upper, true, "KM", "12"},
        {"km12", &asTyped, false, "", "km12"},  {"U1-KM12", nullptr, true, "KM", "-KM12"},
        {"-KM12", nullptr, false, "", "-KM12"},
    };
    for (const auto& c : cases) {
        QString sKPOS = "old", sEnding = "old";
        EXPECT_EQ(data.POSSplitKPOSandOKPOS(c.sPos, sKPOS, sEnding, c.pSettings), c.bFound)
            << c.sPos.toStdString();
        EXPECT_EQ(sKPOS, c.sKPOS) << c.sPos.toStdString();
        EXPECT_EQ(sEnding, c.sEnding) << c.sPos.toStdString();
    }

    QString sNode, sPos;
    data.FullPosSplitNameUzlAndPOS("KM12", sNode, sPos, nullptr);
    EXPECT_EQ(sNode, "");
    EXPECT_EQ(sPos, "KM12");
    data.FullPosSplitNameUzlAndPOS("  u1-km-12 ", sNode, sPos, &upper);
    EXPECT_EQ(sNode, "U1");
    EXPECT_EQ(sPos, "KM-12");
    data.FullPosSplitNameUzlAndPOS("-KM1", sNode, sPos, nullptr);
    EXPECT_EQ(sNode, "");
    EXPECT_EQ(sPos, "-KM1");
}

TEST(CommAllData, DefaultsCodesAndSymbols)
{
    CommonData data;
    EXPECT_EQ(data.m_listKPOS.front().m_sKPOS, "K");
    EXPECT_EQ(data.m_listShortText.front().m_sText, "пуск");
    EXPECT_TRUE(data.IsThisKPOS("KM", nullptr));
    EXPECT_FALSE(data.IsThisKPOS("km", nullptr));

    QString sKTM = "-", sKTA = "-", sGO = "-";
    EXPECT_TRUE(data.GetDefaultParam("KM3", sKTM, sKTA, sGO, nullptr));
    EXPECT_EQ(sKTM, "DO");
    EXPECT_EQ(sKTA, "A7");
    EXPECT_EQ(sGO, "12");
    sKTM = "-";
    EXPECT_FALSE(data.GetDefaultParam("Z3", sKTM, sKTA, sGO, nullptr));
    EXPECT_EQ(sKTM, "-");

    ASSERT_NE(data.GetPtrGoById(12), nullptr);
    EXPECT_EQ(data.GetPtrGoById(13), nullptr);
    CcommAllData copy = data;
    copy.m_listGO.front().SetID(99);
    EXPECT_EQ(data.m_listGO.front().GetID(), 12);
}

TEST_F(CommAllDataTest, BytesAreFourListsInOrder)
{
    CcommAllData data;
    auto pText = std::make_unique<CcommDataText>();
    pText->m_sId = "1";
    pText->m_sText = "T";
    data.m_listFuncSetting.push_back(std::move(pText));
    EXPECT_EQ(bytesOf(data), u32(0) + u32(0) + u32(1) + str("1") + str("T") + u32(0));

    CcommDataKPOS kpos;
    kpos.m_nOutsideContacts = -2;
    EXPECT_EQ(bytesOf(kpos), QByteArray().append(str("").repeated(8)) + i32(-2));
    CcommDataMUST must;
    must.m_sName3 = "c";
    EXPECT_EQ(bytesOf(must), str("") + str("") + str("c"));
}

TEST(CommAllData, SaveAndLoadThroughTheHost)
{
    CRecordingHost host;
    CommonData data;
    // More than one block of the archive, so that a transfer can fail inside the data.
    for (int i = 0; i < 100; ++i) {
        data.m_listShortText.push_back(std::make_unique<CcommDataText>());
        data.m_listShortText.back().m_sText = QString(30, QLatin1Char('a' + i % 26));
    }
    ASSERT_TRUE(data.Save(&host));
    EXPECT_EQ(host.m_calls.front().nCommand, 1021u); // slot 3 first
    const QByteArray written = host.m_data;
    ASSERT_FALSE(written.isEmpty());

    host.m_nPos = 0;
    CcommAllData loaded;
    ASSERT_TRUE(loaded.Load(&host));
    EXPECT_EQ(loaded.m_listKPOS.size(), 2u);
    EXPECT_EQ(loaded.m_listShortText.size(), 101u);
    ASSERT_GT(written.size(), 8192);
    ASSERT_NE(loaded.GetPtrGoById(12), nullptr);
    EXPECT_EQ(loaded.GetPtrGoById(12)->GetListLine().size(), 1u);
    EXPECT_GE(host.m_nCloseCount, 2);

    // The host refuses (slot 4): nothing is read and the data stay.
    host.m_bAnswer = false;
    host.m_nPos = 0;
    EXPECT_FALSE(loaded.Load(&host));
    EXPECT_EQ(loaded.m_listKPOS.size(), 2u);
    host.m_bAnswer = true;

    // An unreadable header keeps the data as well.
    host.m_data = QByteArray("XYZ");
    host.m_nPos = 0;
    EXPECT_FALSE(loaded.Load(&host));
    EXPECT_EQ(loaded.m_listKPOS.size(), 2u);

    // A stream that fails inside the data empties them.
    host.m_data = written;
    host.m_nPos = 0;
    host.m_onCall = [&host](std::uint32_t) {
        if (host.m_nPos > 0)
            host.m_bFailTransfer = true;
    };
    EXPECT_FALSE(loaded.Load(&host));
    EXPECT_TRUE(loaded.m_listKPOS.empty());
    EXPECT_TRUE(loaded.m_listGO.empty());
}
