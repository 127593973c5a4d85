// The address space: the syntax of its texts, the numbering, the look-ups both ways, the pairs
// of ranges, the archive form and the limits of 32-bit numbers.
#include "archivebytes.h"

#include "libs/base/vg2error.h"
#include "plc/data/zevdatalinadr.h"

using namespace ArchiveBytes;

namespace {

using ZevDataLinAdrTest = ArchiveTest;

const QString kDefaultRange = QStringLiteral("#H1 1|0-F");

QStringList addressesOf(const CzevDataLinAdr& space)
{
    QStringList addresses;
    for (int n = 0; n < space.GetAllNumber(); ++n)
        addresses << space.GetAdressForNumber(n);
    return addresses;
}

QStringList addressesOf(const QStringList& ranges)
{
    CzevDataLinAdr space;
    EXPECT_EQ(space.Init(ranges), RES_SYNT_OK) << ranges.join(' ').toStdString();
    return addressesOf(space);
}

std::unique_ptr<CzevDataLinAdrDiapSupPos> pair(const QString& sBeg1, const QString& sEnd1,
                                               const QString& sBeg2, const QString& sEnd2)
{
    auto pPair = std::make_unique<CzevDataLinAdrDiapSupPos>();
    pPair->m_sAddrBeg1 = sBeg1;
    pPair->m_sAddrEnd1 = sEnd1;
    pPair->m_sAddrBeg2 = sBeg2;
    pPair->m_sAddrEnd2 = sEnd2;
    return pPair;
}

} // namespace

TEST_F(ZevDataLinAdrTest, GroupSyntaxCodes)
{
    const struct
    {
        const char* pText;
        tagResSyntAddrStr nCode;
    } cases[] = {
        {"H1 1|0-F", RES_SYNT_OK},
        {"h1 1|0-f", RES_SYNT_OK},
        {"S1 1|A-Z", RES_SYNT_OK},
        {"O3 1|0-777", RES_SYNT_OK},
        {"D2 0|5-99", RES_SYNT_OK},
        {"H1 1|0-", RES_SYNT_SHORT},
        {"X1 1|0-F", RES_SYNT_KIND},
        {"H0 1|0-F", RES_SYNT_FORMAT},
        {"HG 1|0-F", RES_SYNT_FORMAT},
        {"H1 G|0-F", RES_SYNT_FORMAT},
        {"H1 1/0-F", RES_SYNT_FORMAT},
        {"H1 1|0--", RES_SYNT_SHORT},
        {"H1 1|--F-", RES_SYNT_SHORT},
        {"H1 1|F-0", RES_SYNT_BOUNDS},
        {"H1 1|0-10", RES_SYNT_BOUNDS},
        {"H1 1|0-G", RES_SYNT_BOUNDS},
        {"O1 1|0-8", RES_SYNT_BOUNDS},
        {"D2 1|0-9A", RES_SYNT_BOUNDS},
        {"D2 1|+1-9", RES_SYNT_BOUNDS},
        // A bound must fit 32 bits.
        {"DF 1|0-4294967295", RES_SYNT_OK},
        {"DF 1|0-4294967296", RES_SYNT_BOUNDS},
        {"S1 1|AB-Z", RES_SYNT_FORMAT},
        {"S1 1|\x01-Z", RES_SYNT_FORMAT},
        {"S1 1|Z-A", RES_SYNT_FORMAT},
    };
    for (const auto& item : cases) {
        const QString sText = QString::fromLatin1(item.pText);
        EXPECT_EQ(CzevDataLinAdrGrDig::CheckSyntGrDig(sText), item.nCode) << item.pText;
        CzevDataLinAdrGrDig group;
        EXPECT_EQ(group.Init(sText, false), item.nCode) << item.pText;
        EXPECT_EQ(group.GetInit(), item.nCode == RES_SYNT_OK) << item.pText;
    }
    EXPECT_EQ(CzevDataLinAdrDiap::CheckSyntAddrDiap("##"), RES_SYNT_EMPTY);
    EXPECT_EQ(CzevDataLinAdrDiap::CheckSyntAddrDiap("#H1 1|0-F#X1 1|0-F#H0"), RES_SYNT_KIND);
}

TEST_F(ZevDataLinAdrTest, DefaultRangeBothWays)
{
    CzevDataLinAdr space(QStringList{kDefaultRange});
    ASSERT_TRUE(space.GetInit());
    EXPECT_EQ(space.GetAllNumber(), 16);
    EXPECT_EQ(space.GetAdressForNumber(10), "A");
    EXPECT_EQ(space.GetNumberForAdress(" A\t"), 10);
    EXPECT_EQ(space.GetNumberForAdress("a"), -1);
    EXPECT_EQ(space.GetAdressForNumber(16), "");
    EXPECT_EQ(space.GetAdressForNumber(-1), "");
    QStringList forms;
    space.GetArrStrFormatDiap(forms);
    EXPECT_EQ(forms, QStringList{kDefaultRange});

    for (const QString& sVariant : {QStringLiteral("H1 1|0-F"), QStringLiteral("##H1 1|0-F#")}) {
        CzevDataLinAdr variant;
        ASSERT_EQ(variant.Init({sVariant}), RES_SYNT_OK);
        EXPECT_EQ(addressesOf(variant), addressesOf(space));
        variant.GetArrStrFormatDiap(forms);
        EXPECT_EQ(forms, QStringList{kDefaultRange});
    }
}

TEST_F(ZevDataLinAdrTest, LowerCaseKindKeepsItsTextForm)
{
    CzevDataLinAdrGrDig group;
    ASSERT_EQ(group.Init("h1 1|0-f", false), RES_SYNT_OK);
    EXPECT_EQ(group.m_chKind, 'H');
    EXPECT_EQ(group.GetGrStrForm(), "h1 1|0-f");
    EXPECT_EQ(group.GetCountAddrGrDig(), 16u);
}

TEST_F(ZevDataLinAdrTest, EnumerationOfKindsStepsWidthsAndGroups)
{
    EXPECT_EQ(addressesOf({"#D1 1|0-1#S1 1|A-C"}),
              (QStringList{"0A", "0B", "0C", "1A", "1B", "1C"}));
    EXPECT_EQ(addressesOf({"#D3_1|8-10"}), (QStringList{"__8", "__9", "_10"}));
    EXPECT_EQ(addressesOf({"#O2 1|6-10"}), (QStringList{" 6", " 7", "10"}));
    // A step that does not divide the span stops at the last value not above the bound.
    EXPECT_EQ(addressesOf({"#D2 3|0-10"}), (QStringList{" 0", " 3", " 6", " 9"}));
    // Step 0: the first value alone.
    EXPECT_EQ(addressesOf({"#D2 0|5-99#S1 1|X-Y"}), (QStringList{" 5X", " 5Y"}));
    EXPECT_EQ(addressesOf({"#S1 1|Ю-Я"}), (QStringList{"Ю", "Я"}));
    EXPECT_EQ(addressesOf(QStringList{}), QStringList{});
}

TEST_F(ZevDataLinAdrTest, RangesNumberOnAndARepeatedTextAnswersItsLaterNumber)
{
    CzevDataLinAdr space({"#H1 1|0-3", "#H1 1|2-5"});
    EXPECT_EQ(addressesOf(space), (QStringList{"0", "1", "2", "3", "2", "3", "4", "5"}));
    EXPECT_EQ(space.GetNumberForAdress("2"), 4);
    EXPECT_EQ(space.GetNumberForAdress("1"), 1);

    CzevDataLinAdrDiap* pSecond = space.GetLinAdrDiapByAddrID(6);
    ASSERT_EQ(pSecond, &space.m_listDiap.back());
    EXPECT_EQ(pSecond->GetCurAddrStr(), "5");
    EXPECT_EQ(space.GetLinAdrDiapByAddr(" 5 "), pSecond);
    EXPECT_EQ(space.GetLinAdrDiapByAddrID(-1), nullptr);
    EXPECT_EQ(space.GetLinAdrDiapByAddr("Z"), nullptr);
}

TEST_F(ZevDataLinAdrTest, SyntaxFaultLeavesTheAddressSpaceAsItWas)
{
    CzevDataLinAdr space({kDefaultRange});
    EXPECT_EQ(space.Init({"#D1 1|0-9", "#H1 1|0-"}), RES_SYNT_SHORT);
    EXPECT_EQ(space.GetAllNumber(), 16);
    EXPECT_EQ(space.GetAdressForNumber(15), "F");
}

TEST_F(ZevDataLinAdrTest, GroupsNearTheTopOf32BitsWrapInsteadOfRunningOn)
{
    CzevDataLinAdrGrDig group;
    ASSERT_EQ(group.Init("DA 4|4294967290-4294967295", false), RES_SYNT_OK);
    EXPECT_EQ(group.GetCountAddrGrDig(), 2u);
    EXPECT_FALSE(group.CalcNext());
    EXPECT_EQ(group.GetCurAddrStr(), "4294967294");
    EXPECT_TRUE(group.CalcNext());
    EXPECT_EQ(group.GetCurAddrStr(), "4294967290");

    EXPECT_EQ(addressesOf({"#DA 1|4294967294-4294967295"}),
              (QStringList{"4294967294", "4294967295"}));

    CzevDataLinAdrGrDig whole;
    ASSERT_EQ(whole.Init("H8 1|0-FFFFFFFF", false), RES_SYNT_OK);
    EXPECT_EQ(whole.GetCountAddrGrDig(), std::uint64_t(1) << 32);
}

TEST_F(ZevDataLinAdrTest, AddressSpacesBeyondThe32BitNumbersAreRefused)
{
    CzevDataLinAdr space({kDefaultRange});
    EXPECT_EQ(space.Init({"#H8 1|0-FFFFFFFF"}), RES_SYNT_BOUNDS);
    // The product of the groups' counts passes 64 bits.
    EXPECT_EQ(space.Init({"#H8 1|0-FFFFFFFF#H8 1|0-FFFFFFFF#H8 1|0-FFFFFFFF"}), RES_SYNT_BOUNDS);
    // Two ranges of 2^30 addresses each.
    EXPECT_EQ(space.Init({"#H8 1|0-3FFFFFFF", "#H8 1|0-3FFFFFFF"}), RES_SYNT_BOUNDS);
    EXPECT_EQ(space.GetAllNumber(), 16);

    CzevDataLinAdrDiap range;
    ASSERT_EQ(range.Init("#H8 1|0-FFFFFFFF#H8 1|0-FFFFFFFF#H8 1|0-FFFFFFFF", false), RES_SYNT_OK);
    EXPECT_EQ(range.GetCountAddrDiap(), std::numeric_limits<std::uint64_t>::max());

    vg2Error::SetError(0);
    CzevDataLinAdr loaded({kDefaultRange});
    EXPECT_FALSE(load(
        u32(1) + u32(1) + str("H8 1|0-FFFFFFFF") + u32(0),
        [&loaded](Cvg2Archive& ar) { return loaded.Serialize(ar); }, 10, "huge.vg2"));
    EXPECT_EQ(vg2Error::GetErrorCode(), vg2Error::Project);
    EXPECT_TRUE(vg2Error::GetErrorMsg().endsWith("huge.vg2"));
    EXPECT_FALSE(loaded.GetInit());
    EXPECT_EQ(loaded.GetAllNumber(), 0);
}

TEST_F(ZevDataLinAdrTest, PairsMapBothDirections)
{
    CzevDataLinAdr space({"#S1 1|A-D", "#D1 1|0-3"});
    auto pPair = pair("B", "D", "1", "3");
    EXPECT_TRUE(space.UpdateMapDiap(pPair.get(), false));
    EXPECT_EQ(pPair->GetAddr2(QStringLiteral("C")), "2");
    EXPECT_EQ(pPair->GetAddr2(2), 6);
    EXPECT_EQ(pPair->GetAddr1(QStringLiteral("2")), "");
    EXPECT_TRUE(space.UpdateMapDiap(pPair.get(), true));
    EXPECT_EQ(pPair->GetAddr1(QStringLiteral("3")), "D");
    EXPECT_EQ(pPair->GetAddr1(5), 1);
    EXPECT_EQ(pPair->GetAddr1(4), -1);
    EXPECT_TRUE(pPair->m_bInit);

    auto pUneven = pair("A", "D", "1", "3");
    EXPECT_FALSE(space.UpdateMapDiap(pUneven.get(), false));
    auto pUnknown = pair("A", "B", "7", "8");
    EXPECT_FALSE(space.UpdateMapDiap(pUnknown.get(), false));
    auto pBackwards = pair("D", "C", "3", "2");
    EXPECT_FALSE(space.UpdateMapDiap(pBackwards.get(), false));
    EXPECT_TRUE(pBackwards->m_mapNum1to2.isEmpty());

    pPair->ClearMapDiap(false);
    EXPECT_FALSE(pPair->m_bInit);
    EXPECT_EQ(pPair->GetAddr2(1), -1);
    EXPECT_EQ(pPair->GetAddr1(5), 1);
}

TEST_F(ZevDataLinAdrTest, ArchiveFormWithPairsFromVersionTen)
{
    CzevDataLinAdr space({"#S1 1|A-D", "D1 1|0-3#h1 1|0-1"});
    space.m_listSupPos.push_back(pair("A", "B", "00", "01"));
    const QByteArray ranges =
        u32(2) + u32(1) + str("S1 1|A-D") + u32(2) + str("D1 1|0-3") + str("h1 1|0-1");
    const QByteArray pairs = u32(1) + str("A") + str("B") + str("00") + str("01");
    EXPECT_EQ(bytesOf(space), ranges + pairs);

    CzevDataLinAdr version10;
    version10.m_listSupPos.push_back(pair("x", "x", "x", "x"));
    ASSERT_TRUE(read(version10, ranges + pairs));
    EXPECT_EQ(addressesOf(version10), addressesOf(space));
    ASSERT_EQ(version10.m_listSupPos.size(), 1u);
    EXPECT_EQ(version10.m_listSupPos.front().GetAddr2(QStringLiteral("B")), "01");
    EXPECT_EQ(version10.m_listSupPos.front().GetAddr1(5), 1);

    CzevDataLinAdr version9;
    version9.m_listSupPos.push_back(pair("x", "x", "x", "x"));
    ASSERT_TRUE(read(version9, ranges, 9));
    EXPECT_EQ(version9.GetAllNumber(), 12);
    ASSERT_EQ(version9.m_listSupPos.size(), 1u);
    EXPECT_EQ(version9.m_listSupPos.front().m_sAddrBeg1, "x");

    CzevDataLinAdr badGroup;
    vg2Error::SetError(0);
    EXPECT_FALSE(read(badGroup, u32(1) + u32(1) + str("Q1 1|0-1") + u32(0)));
    EXPECT_FALSE(badGroup.GetInit());
    EXPECT_EQ(vg2Error::GetErrorCode(), vg2Error::Project);
}

TEST_F(ZevDataLinAdrTest, AClearedAddressSpaceCannotBeSaved)
{
    CzevDataLinAdr space({kDefaultRange});
    space.m_listSupPos.push_back(pair("0", "1", "2", "3"));
    space.Clear();
    EXPECT_FALSE(space.GetInit());
    EXPECT_EQ(space.GetNumberForAdress("0"), -1);
    EXPECT_EQ(space.m_listSupPos.size(), 1u);
    bool bSaved = true;
    EXPECT_EQ(save([&space](Cvg2Archive& ar) { return space.Serialize(ar); }, &bSaved),
              QByteArray());
    EXPECT_FALSE(bSaved);

    CzevDataLinAdrGrDig group;
    bSaved = true;
    save([&group](Cvg2Archive& ar) { return group.Serialize(ar); }, &bSaved);
    EXPECT_FALSE(bSaved);
}

TEST_F(ZevDataLinAdrTest, CopiesTakeRangesAndPairsOfAnInitialisedSource)
{
    CzevDataLinAdr source({"#S1 1|A-D", "#D1 1|0-3"});
    source.m_listSupPos.push_back(pair("A", "B", "0", "1"));
    source.UpdateMapDiap(&source.m_listSupPos.front(), false);
    source.GetLinAdrDiapByAddrID(7);

    CzevDataLinAdr copy(source);
    EXPECT_EQ(addressesOf(copy), addressesOf(source));
    EXPECT_EQ(copy.GetNumberForAdress("C"), 2);
    EXPECT_EQ(copy.m_listSupPos.front().GetAddr2(QStringLiteral("B")), "1");
    EXPECT_EQ(copy.m_listDiap.back().GetCurAddrStr(), "0");
    EXPECT_NE(&copy.m_listDiap.front(), &source.m_listDiap.front());

    CzevDataLinAdr target({kDefaultRange});
    target.m_listSupPos.push_back(pair("own", "own", "own", "own"));
    CzevDataLinAdr cleared;
    target = cleared;
    EXPECT_FALSE(target.GetInit());
    EXPECT_EQ(target.m_listSupPos.front().m_sAddrBeg1, "own");

    auto& alias = source;
    source = alias;
    EXPECT_EQ(source.GetAllNumber(), 8);
    EXPECT_EQ(source.m_listSupPos.size(), 1u);

    QStringList forms;
    source.GetArrStrFormatDiap(forms);
    EXPECT_EQ(addressesOf(forms), addressesOf(source));
}
