#include "main/entry/streams/streamvalues.h"
#include "main/items/bco.h"
#include "main/items/designationtext.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "main/settings/settingstable.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <algorithm>
#include <vector>

namespace {

// Device, functional group and constructive designation; then the code.
CBCO Designation(const QString& strDevice, const QString& strGroup, const QString& strPlace,
                 const QString& strCode)
{
    CBCO bco;
    const QString texts[] = {strDevice, strGroup, strPlace};
    for (int i = 0; i < 3; ++i)
        bco.SetField(i, {texts[i], true, i});
    bco.SetCodes(strCode, QString());
    bco.SetVisible(true);
    return bco;
}

QByteArray Saved(const CBCO& bco)
{
    omemstream out;
    bco.Save(out);
    return out.bytes();
}

// Reads a record as the given version would; true when it was taken.
bool LoadAs(CBCO& bco, const QByteArray& bytes, std::uint32_t nVersion,
            CProject* pProject = nullptr)
{
    imemstream in(bytes);
    CProjectLoadStruct ls(in, nVersion, pProject);
    return bco.Load(ls) && in.remaining() == 0;
}

// The record as an older version wrote it: the newest one cut by its gates.
QByteArray OldRecord(const CBCO& bco, bool bSecondCode, bool bOrdinalVisible, bool bAffixes)
{
    omemstream out;
    WriteValue(out, bco.IsVisible());
    for (int i = 0; i < CBCO::kFieldCount; ++i) {
        WriteValue(out, bco.GetField(i).m_bVisible);
        WriteValue(out, bco.GetField(i).m_nKind);
        WriteString(out, bco.GetField(i).m_strText);
    }
    WriteString(out, bco.GetCode());
    WriteValue(out, bco.GetOrdinalNumber());
    if (bSecondCode)
        WriteString(out, bco.GetSecondCode());
    if (bOrdinalVisible)
        WriteValue(out, bco.IsOrdinalNumberVisible());
    if (bAffixes)
        for (int k = 0; k < CBCO::kFieldCount; ++k) {
            WriteString(out, bco.GetPrefix(k));
            WriteString(out, bco.GetSuffix(k));
        }
    return out.bytes();
}

} // namespace

TEST(BCO, TextsOfANewAndAFilledDesignation)
{
    CBCO bco;
    EXPECT_EQ(bco.GetText(), "");
    EXPECT_EQ(bco.GetText(true), "");
    bco.SetCodes("K4", QString());
    EXPECT_EQ(bco.GetText(), "");
    EXPECT_EQ(bco.GetText(true), "K4");
    EXPECT_EQ(bco.GetFullText(), "K4");
    EXPECT_EQ(bco.GetIndexedText(), "K4.0");

    CBCO full = Designation("A12", "T8", "204", "K4");
    EXPECT_EQ(full.GetText(), "=A12#T8+204-K4");
    EXPECT_EQ(full.GetFullText(), "=A12#T8+204-K4");
    EXPECT_EQ(full.GetUpperFieldsText(), "=A12#T8+204");

    // Hidden fields still make the full and indexed texts; an empty field adds no prefix.
    full.SetField(1, {"T8", false, 1});
    full.SetField(4, {"", true, 4});
    full.SetField(5, {"5", true, 5});
    EXPECT_EQ(full.GetText(), "=A12+204-K4(5)");
    EXPECT_EQ(full.GetText(true), "=A12#T8+204-K4(5)");
    EXPECT_EQ(full.GetTextWithoutLastField(true), "=A12+204-K4");
    EXPECT_EQ(full.GetIndexedText(), "=A12#T8+204-K4.0(5)");

    // The separator stays before an empty code.
    EXPECT_EQ(Designation("A12", "", "", "").GetText(), "=A12-");
    EXPECT_EQ(Designation("", "", "", "K1").GetText(), "K1");
}

TEST(BCO, CodeTextWithSecondCodeAndOrdinalNumber)
{
    CBCO bco = Designation("", "", "", "K4");
    bco.SetOrdinalNumberVisible(true);
    EXPECT_EQ(bco.GetCodeText(), "K4");
    EXPECT_EQ(bco.SetOrdinalNumber(3), 0);
    EXPECT_EQ(bco.GetCodeText(), "K4.3");
    bco.SetSecondCode("1");
    EXPECT_EQ(bco.GetCodeText(), "K4-1.3");
    EXPECT_EQ(bco.GetText(), "K4-1.3");
    EXPECT_EQ(bco.GetFullText(), "K4-1");
    EXPECT_EQ(bco.GetIndexedText(), "K4-1.3");
    EXPECT_EQ(bco.GetTextWithoutLastField(false), "K4");

    // The same second code rebuilds nothing: a text copied without update stays unseen.
    CBCO other;
    other.SetField(3, {"F", true, 3});
    bco.CopyLowerFieldTexts(other);
    bco.SetSecondCode("1");
    EXPECT_EQ(bco.GetIndexedText(), "K4-1.3");
    bco.SetSecondCode("2");
    EXPECT_EQ(bco.GetIndexedText(), "K4-2.3F");
}

TEST(BCO, KindsGivePrefixesAndPositionsGivePlaces)
{
    CBCO bco;
    // The address kind stands in the first upper position, the device kind in the last.
    bco.SetField(0, {"7", true, 5});
    bco.SetField(5, {"A1", true, 0});
    bco.SetCodes("K1", QString());
    bco.SetVisible(true);
    EXPECT_EQ(bco.GetText(), "(7)-K1=A1");
    // Only upper kinds in upper positions make the full text.
    EXPECT_EQ(bco.GetFullText(), "K1");
    EXPECT_FALSE(bco.SetField(1, {"X", true, 6}));
    EXPECT_FALSE(bco.SetField(1, {"X", true, -1}));
    EXPECT_EQ(bco.GetField(1).m_nKind, 1);
    bco.SetPrefixAndSuffix(5, "<", ">");
    EXPECT_EQ(bco.GetText(), "<7>-K1=A1");
}

TEST(BCO, SortOrderAndEquality)
{
    struct
    {
        CBCO a, b;
        bool bLess, bGreater;
    } const cases[] = {
        {Designation("", "", "", "K2"), Designation("", "", "", "K10"), true, false},
        {Designation("A1", "", "", "K9"), Designation("", "", "", "K1"), true, false},
        {Designation("", "", "", "K1"), Designation("", "", "", "K1"), false, false},
        {Designation("", "", "", "KM1"), Designation("", "", "", "K2"), false, true},
        // Cyrillic follows every Latin letter in the single-byte order.
        {Designation("", "", "", "Z1"), Designation("", "", "", "Б1"), true, false},
        {Designation("", "T1", "", "K1"), Designation("", "T2", "", "A1"), true, false},
        // Decided past the first four characters, and by a trailing zero character.
        {Designation("ABCD1", "", "", "K1"), Designation("ABCD", "", "", "K1"), false, true},
        {Designation("ABCDE", "", "", "K1"), Designation("ABCDF", "", "", "K1"), true, false},
        {Designation(QString::fromLatin1("A\0", 2), "", "", "K1"), Designation("A", "", "", "K1"),
         false, true},
        {Designation("", "", "", "ABCDE1"), Designation("", "", "", "ABCDF0"), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.a.GetFullText() + " / " + c.b.GetFullText()).toStdString());
        EXPECT_EQ(c.a.IsLess(c.b), c.bLess);
        EXPECT_EQ(c.b.IsLess(c.a), c.bGreater);
    }

    // Kinds count, not positions: the same device in another position sorts equal.
    CBCO moved;
    moved.SetField(2, {"A1", false, 0});
    moved.SetField(0, {"", false, 2});
    moved.SetCodes("K09", QString());
    const CBCO plain = Designation("A1", "", "", "K9");
    EXPECT_FALSE(moved.IsLess(plain));
    EXPECT_FALSE(plain.IsLess(moved));
    EXPECT_TRUE(moved.IsSameDesignation(plain));
    EXPECT_FALSE(moved.IsEqual(plain));

    CBCO copy = plain;
    EXPECT_TRUE(copy.IsEqual(plain));
    copy.SetPrefixAndSuffix(0, "==", "");
    EXPECT_FALSE(copy.IsEqual(plain));
    EXPECT_FALSE(copy.IsSameDesignation(plain));
    copy = plain;
    copy.SetOrdinalNumber(4);
    EXPECT_FALSE(copy.IsEqual(plain));
    EXPECT_TRUE(copy.IsSameDesignation(plain));

    std::vector<CBCO> list = {Designation("", "", "", "K10"), Designation("", "", "", "K2"),
                              Designation("B", "", "", "K3"), Designation("", "", "", "A5")};
    std::sort(list.begin(), list.end(), [](const CBCO& a, const CBCO& b) { return a.IsLess(b); });
    QStringList texts;
    for (const CBCO& bco : list)
        texts << bco.GetFullText();
    EXPECT_EQ(texts.join(' '), "=B-K3 A5 K2 K10");
}

TEST(BCO, CodeNumbers)
{
    struct
    {
        const char* pszCode;
        const char* pszIncremented;
        const char* pszLetters;
        std::int32_t nNumber;
    } const cases[] = {
        {"K9", "K10", "K", 9},
        {"K", "K1", "K", 0},
        {"K09", "K10", "K", 9},
        {"", "1", "", 0},
        {"12", "13", "", 12},
        {"A1-K2", "A1-K3", "A1-K", 2},
        {"K2147483647", "K-2147483648", "K", 2147483647},
        {"K99999999999", "K-2147483648", "K", 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCode);
        CBCO bco;
        bco.SetCodes(c.pszCode, QString());
        EXPECT_EQ(bco.GetLetters(), c.pszLetters);
        EXPECT_EQ(bco.GetNumber(), c.nNumber);
        bco.IncrementNumber();
        EXPECT_EQ(bco.GetCode(), c.pszIncremented);
        EXPECT_EQ(bco.GetFullText(), c.pszIncremented);
    }
    CBCO bco;
    bco.SetCodes("A1-K2", QString());
    bco.SetCodeLettersAndNumber("KM", 5);
    EXPECT_EQ(bco.GetCode(), "KM5-K2");
    bco.SetCodeNumber(7);
    EXPECT_EQ(bco.GetCode(), "KM5-K7");
}

TEST(BCO, ClearAndPartialCopies)
{
    CBCO bco = Designation("A1", "G", "", "K4");
    bco.SetField(3, {"F", true, 3});
    bco.SetField(5, {"9", true, 5});
    bco.SetSecondCode("2");
    bco.SetOrdinalNumber(6);
    bco.SetVisible(false);
    bco.Clear();
    EXPECT_EQ(bco.GetCode(), "K4");
    EXPECT_EQ(bco.GetSecondCode(), "");
    EXPECT_EQ(bco.GetOrdinalNumber(), 0);
    EXPECT_TRUE(bco.IsVisible());
    EXPECT_EQ(bco.GetField(0), (CBCO::SField{"A1", true, 0}));
    EXPECT_EQ(bco.GetField(3), (CBCO::SField{"", false, 3}));
    EXPECT_EQ(bco.GetIndexedText(), "=A1#G-K4.0");

    CBCO numbered;
    numbered.SetOrdinalNumber(8);
    numbered.AssignKeepNumber(bco);
    EXPECT_EQ(numbered.GetOrdinalNumber(), 8);
    EXPECT_EQ(numbered.GetIndexedText(), "=A1#G-K4.8");

    CBCO upper;
    upper.SetField(0, {"B", false, 0});
    upper.SetCodes("X1", "3");
    bco.CopyUpperFields(upper);
    EXPECT_EQ(bco.GetField(0), (CBCO::SField{"B", true, 0}));
    EXPECT_EQ(bco.GetField(1).m_strText, "");
    EXPECT_EQ(bco.GetFullText(), "=B-X1-3");

    // Sorting sees texts copied without update at once.
    CBCO device = Designation("A", "", "", "X1");
    bco.CopyFieldTexts(CBCO());
    EXPECT_TRUE(device.IsLess(bco));
    bco.CopyFieldTexts(Designation("0", "", "", ""));
    EXPECT_TRUE(bco.IsLess(device));
    EXPECT_EQ(bco.GetFullText(), "=B-X1-3");
}

TEST(BCO, ListTextAndCodeValidityFollowTheProjectInHand)
{
    CBCO bco = Designation("A1", "G", "P", "K");
    CProjectContainer& projects = CProjectContainer::Instance();
    // No project in hand: the registry's setting, on by default.
    EXPECT_EQ(bco.GetListText(), "=A1#G+P-K");
    EXPECT_FALSE(bco.IsCodeValid());
    WriteSetting(8, 0);
    EXPECT_TRUE(bco.IsCodeValid());
    WriteSetting(8, 1);

    CProject project;
    projects.SetSelectedProjectSource([&project] { return &project; });
    auto& values = project.GetSettings().m_values;
    values.SetIntValue(75, 0);
    EXPECT_EQ(bco.GetListText(), "=A1+P-K");
    values.SetIntValue(8, 0);
    EXPECT_TRUE(bco.IsCodeValid());
    values.SetIntValue(8, 1);
    EXPECT_FALSE(bco.IsCodeValid());
    bco.SetCodeNumber(3);
    EXPECT_TRUE(bco.IsCodeValid());
    projects.SetSelectedProjectSource(nullptr);
    EXPECT_FALSE(CBCO().IsCodeValid());
}

TEST(BCO, StreamRecordAndItsGates)
{
    CBCO bco = Designation("A1", "", "", "K4");
    bco.SetField(5, {"Адрес", true, 5});
    bco.SetSecondCode("2");
    bco.SetOrdinalNumber(3);
    bco.SetOrdinalNumberVisible(true);
    bco.SetPrefixAndSuffix(3, "/", "\\");

    const QByteArray bytes = Saved(bco);
    // Visible, six fields (1 + 4 + text and NUL each), code, number, second code, flag, affixes.
    EXPECT_EQ(bytes.size(), 1 + (8 + 4 * 6 + 11) + 3 + 4 + 2 + 1 + (12 + 8));
    EXPECT_EQ(bytes.left(7), QByteArray::fromHex("010100000000") + "A");
    EXPECT_EQ(bytes.mid(bytes.indexOf("K4"), 12), QByteArray("K4\0\3\0\0\0"
                                                             "2\0\1=\0",
                                                             12));
    CBCO read;
    ASSERT_TRUE(LoadAs(read, bytes, 313));
    EXPECT_TRUE(read.IsEqual(bco));
    EXPECT_EQ(read.GetIndexedText(), bco.GetIndexedText());
    EXPECT_EQ(Saved(read), bytes);

    // 263 has no second code, 265 no ordinal visibility (the project's setting instead), 295 no
    // affixes: each keeps what the designation had.
    CProject project;
    project.GetSettings().m_values.SetIntValue(10, 1);
    CBCO old;
    ASSERT_TRUE(LoadAs(old, OldRecord(bco, false, false, false), 263, &project));
    EXPECT_EQ(old.GetSecondCode(), "");
    EXPECT_TRUE(old.IsOrdinalNumberVisible());
    EXPECT_EQ(old.GetPrefix(3), "");
    EXPECT_EQ(old.GetText(), "=A1-K4.3(Адрес)");
    project.GetSettings().m_values.SetIntValue(10, 0);
    ASSERT_TRUE(LoadAs(old, OldRecord(bco, true, false, false), 265, &project));
    EXPECT_FALSE(old.IsOrdinalNumberVisible());
    EXPECT_EQ(old.GetSecondCode(), "2");
    CBCO at295;
    ASSERT_TRUE(LoadAs(at295, OldRecord(bco, true, true, false), 295));
    EXPECT_TRUE(at295.IsOrdinalNumberVisible());
    EXPECT_EQ(at295.GetPrefix(3), "");
    EXPECT_EQ(at295.GetSuffix(5), ")");
    ASSERT_TRUE(LoadAs(at295, OldRecord(bco, true, true, true), 296));
    EXPECT_TRUE(at295.IsEqual(bco));
}

TEST(BCO, DamagedRecordsAreRefused)
{
    const CBCO bco = Designation("A1", "", "", "K4");
    QByteArray bytes = Saved(bco);
    // The kind of position 2 (after the flag, "A1" and an empty field) becomes 6, then
    // negative: never an index.
    constexpr qsizetype kKindAt = 1 + 8 + 6 + 1;
    for (const std::int32_t nKind : {6, -2147483647 - 1}) {
        QByteArray damaged = bytes;
        ASSERT_EQ(damaged.mid(kKindAt, 4), QByteArray("\2\0\0\0", 4));
        qToLittleEndian(nKind, damaged.data() + kKindAt);
        CBCO read = Designation("B", "", "", "X1");
        const CBCO before = read;
        imemstream in(damaged);
        CProjectLoadStruct ls(in, 313, nullptr);
        EXPECT_FALSE(read.Load(ls));
        // Read to its end all the same, and unchanged.
        EXPECT_EQ(in.remaining(), 0u);
        EXPECT_TRUE(read.IsEqual(before));
        EXPECT_EQ(read.GetFullText(), "=B-X1");
    }
    for (qsizetype n = 0; n < bytes.size(); n += 3) {
        CBCO read;
        EXPECT_FALSE(LoadAs(read, bytes.left(n), 313)) << n;
        EXPECT_TRUE(read.IsEqual(CBCO()));
    }
}

TEST(DesignationText, LettersAndNumbers)
{
    struct
    {
        const char* pszText;
        std::int32_t nTrailing;
        const char* pszLetters;
        std::int32_t nNumber;
        const char* pszCutLetters;
        std::int32_t nCutNumber;
    } const cases[] = {
        {"XT12", 12, "XT", 12, "XT", 12},
        {"12", 0, "", 12, "", 12},
        {"", 0, "", 0, "", 0},
        {"K", 0, "K", 0, "K", 0},
        {"K007", 7, "K", 7, "K", 7},
        {"X1.5", 5, "X1.", 5, "X", 1},
        {"12,3", 3, "12,", 3, "", 12},
        {".5", 5, ".", 5, ".", 5},
        {"A;B2", 2, "A;B", 2, "A", 0},
        {"Щ99999999999", 2147483647, "Щ", 2147483647, "Щ", 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(GetTrailingNumber(c.pszText), c.nTrailing);
        const SLettersAndNumber split = SplitLettersAndNumber(c.pszText);
        EXPECT_EQ(split.strLetters, c.pszLetters);
        EXPECT_EQ(split.nNumber, c.nNumber);
        const SLettersAndNumber cut = SplitLettersAndNumberAtSeparator(c.pszText);
        EXPECT_EQ(cut.strLetters, c.pszCutLetters);
        EXPECT_EQ(cut.nNumber, c.nCutNumber);
    }
    EXPECT_EQ(GetLetterPart("XT12"), "XT");
    EXPECT_EQ(GetLetterPart("12"), "");
}
