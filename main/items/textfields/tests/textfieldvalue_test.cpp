#include "main/entry/streams/streamvalues.h"
#include "main/items/textfields/textfieldvaluedb.h"
#include "main/items/textfields/textfieldvaluepoint.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

template <typename T>
T Cleared(T value)
{
    value.ClearChanged();
    return value;
}

template <typename T>
QByteArray Saved(const T& value)
{
    omemstream out;
    value.Save(out);
    return out.bytes();
}

} // namespace

TEST(TextFieldValueTest, SettersRaiseChangedOnlyOnARealChange)
{
    CFontSettings bigger;
    bigger.m_dHeight = 5;
    struct Case
    {
        const char* pszName;
        CTextFieldValue start;
        std::function<void(CTextFieldValue&)> edit;
        bool bChanged;
    };
    const Case cases[] = {
        {"same text", CTextFieldValue("A", true), [](auto& v) { v.SetText("A"); }, false},
        {"new text", CTextFieldValue("A", true), [](auto& v) { v.SetText("a"); }, true},
        {"same visibility", CTextFieldValue("A", true), [](auto& v) { v.SetVisible(true); }, false},
        {"hidden", CTextFieldValue("A", true), [](auto& v) { v.SetVisible(false); }, true},
        {"font of a shown text", CTextFieldValue("A", true), [&](auto& v) { v.SetStyle(bigger); },
         true},
        {"font of a hidden text", CTextFieldValue("A", false), [&](auto& v) { v.SetStyle(bigger); },
         false},
        {"font of an empty text", CTextFieldValue("", true), [&](auto& v) { v.SetStyle(bigger); },
         false},
        {"same font", CTextFieldValue("A", true), [](auto& v) { v.SetStyle(CFontSettings()); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CTextFieldValue v = Cleared(c.start);
        c.edit(v);
        EXPECT_EQ(v.IsChanged(), c.bChanged);
    }
    // A font change of a hidden value is still kept.
    CTextFieldValue hidden = Cleared(CTextFieldValue("A", false));
    hidden.SetStyle(bigger);
    EXPECT_EQ(hidden.GetStyle(), bigger);
    EXPECT_TRUE(CTextFieldValue().IsChanged());
}

TEST(TextFieldValueTest, PointValueMovesOnlyBeyondTheTolerance)
{
    CTextFieldValuePoint v = Cleared(CTextFieldValuePoint("X", true));
    EXPECT_DOUBLE_EQ(v.SetPosition(CDPoint(0.0001, 0.0001)), 2e-8);
    EXPECT_FALSE(v.IsChanged());
    v.SetPosition(CDPoint(0.0003, 0));
    EXPECT_TRUE(v.IsChanged());
    v.ClearChanged();
    v.SetDirectionPoint(CDPoint(5, 5));
    EXPECT_TRUE(v.IsChanged());
    EXPECT_EQ(v.GetDefaultDirectionPoint().x, 5.0003);

    // Assignment follows the setters and leaves the angle.
    CTextFieldValuePoint target = Cleared(CTextFieldValuePoint("X", true));
    target.SetAngle(90);
    CTextFieldValuePoint source("X", true);
    source.SetAngle(45);
    target = source;
    EXPECT_FALSE(target.IsChanged());
    EXPECT_EQ(target.GetAngle(), 90);
}

TEST(TextFieldValueTest, RecordsRoundTripAndOlderVersionsReadTheirFields)
{
    CTextFieldValueDB db("Адрес", "-K1:2", CTextFieldValueDB::KIND_ADDRESS_REFERENCE, true, false,
                         true);
    db.SetReferencedSymbol(77);
    CFontSettings font;
    font.m_sFontName = "Arial";
    font.m_bApplyToExisting = false;
    db.SetStyle(font);
    imemstream in(Saved(db));
    CTextFieldValueDB back;
    back.Load(in, 310);
    EXPECT_FALSE(in.fail());
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(Saved(back), Saved(db));
    EXPECT_EQ(back.GetReferencedSymbol(), 77);
    EXPECT_EQ(back.GetStyle(), font);

    // Before version 230: no display flags, the address reference follows the visibility.
    omemstream old;
    WriteString(old, "T");
    WriteValue(old, true);  // visible
    WriteValue(old, false); // changed
    font.Write(old);
    WriteString(old, "F");
    for (std::uint32_t n : {5u, 1u, 2u})
        WriteValue(old, n);
    imemstream oldIn(old.bytes());
    CTextFieldValueDB oldValue("", "", 0, false, false, true);
    oldValue.Load(oldIn, 200);
    EXPECT_TRUE(oldIn.eof());
    EXPECT_TRUE(oldValue.IsAddressShown());
    EXPECT_FALSE(oldValue.IsWireTypeShown());
    EXPECT_EQ(oldValue.GetKind(), 5);

    CTextFieldValuePoint point("P", true);
    point.SetPosition(CDPoint(1, 2));
    point.SetDirectionPoint(CDPoint(6, 2));
    point.SetAngle(30);
    point.SetRotationHandle(true);
    imemstream pointIn(Saved(point));
    CTextFieldValuePoint pointBack;
    pointBack.Load(pointIn, 309);
    EXPECT_TRUE(pointIn.eof());
    EXPECT_EQ(Saved(pointBack), Saved(point));
    // Before 309 the record ends after the moved flag.
    const QByteArray shortForm = Saved(point).left(Saved(point).size() - 1 - 16 - 8);
    imemstream shortIn(shortForm);
    CTextFieldValuePoint older;
    older.Load(shortIn, 308);
    EXPECT_TRUE(shortIn.eof());
    EXPECT_FALSE(shortIn.fail());
    EXPECT_EQ(older.GetPosition().y, 2);
    EXPECT_FALSE(older.HasRotationHandle());
}

namespace {

// The default font as the stream holds it, from version 162 (the last byte is use-defaults).
const QByteArray kDefaultFont =
    QByteArray("GOST Type A", 12) + QByteArray::fromHex("000100"
                                                        "0000000000001440"
                                                        "0000000000000c40"
                                                        "000000000000f03f"
                                                        "00000000"
                                                        "01");

template <typename T>
T Loaded(const QByteArray& bytes, std::uint32_t nVersion, bool* pbWhole = nullptr)
{
    T value;
    value.SetTextAndVisible("stale", true);
    imemstream in(bytes);
    value.Load(in, nVersion);
    if (pbWhole)
        *pbWhole = !in.fail() && in.eof();
    return value;
}

} // namespace

TEST(TextFieldValueTest, RecordsHaveTheirExactBytesAtEveryGate)
{
    CTextFieldValue plain("AB", true);
    EXPECT_EQ(Saved(plain).toHex().toStdString(),
              (QByteArray::fromHex("4142000101") + kDefaultFont).toHex().toStdString());

    // Font from 159, its use-defaults byte from 162.
    CFontSettings font;
    font.m_bUseDefaults = false;
    font.m_dHeight = 7;
    font.m_bApplyToExisting = false;
    CFontSettings withoutUseDefaults = font;
    withoutUseDefaults.m_bUseDefaults = true;
    const QByteArray fontBytes = [&] {
        omemstream out;
        font.Write(out);
        return out.bytes();
    }();
    const struct
    {
        std::uint32_t nVersion;
        QByteArray bytes;
        CFontSettings expected;
    } fontCases[] = {
        {158, QByteArray::fromHex("4142000001"), CFontSettings()},
        {159, QByteArray::fromHex("4142000001") + fontBytes.chopped(1), withoutUseDefaults},
        {161, QByteArray::fromHex("4142000001") + fontBytes.chopped(1), withoutUseDefaults},
        {162, QByteArray::fromHex("4142000001") + fontBytes, font},
    };
    for (const auto& c : fontCases) {
        SCOPED_TRACE(c.nVersion);
        bool bWhole = false;
        const auto value = Loaded<CTextFieldValue>(c.bytes, c.nVersion, &bWhole);
        EXPECT_TRUE(bWhole);
        EXPECT_EQ(value.GetText(), "AB");
        EXPECT_FALSE(value.IsVisible());
        EXPECT_TRUE(value.IsChanged());
        EXPECT_EQ(value.GetStyle(), c.expected);
    }

    // The value of a symbol: name, kind, the two numbers, then from 230 the display flags.
    CTextFieldValueDB db("Я", "", 6, true, false, true);
    db.SetReferencedSymbol(-2);
    db.SetReservedNumber(0x01020304);
    db.ClearChanged();
    const QByteArray dbHead = QByteArray::fromHex("000100") + kDefaultFont;
    const QByteArray dbTail = QByteArray::fromHex("df00"
                                                  "06000000"
                                                  "feffffff"
                                                  "04030201");
    EXPECT_EQ(Saved(db).toHex().toStdString(),
              (dbHead + dbTail + QByteArray::fromHex("0001")).toHex().toStdString());
    bool bWhole = false;
    const auto db230 = Loaded<CTextFieldValueDB>(Saved(db), 230, &bWhole);
    EXPECT_TRUE(bWhole);
    EXPECT_EQ(Saved(db230), Saved(db));
    EXPECT_EQ(db230.GetReferencedSymbol(), -2);
    const auto db229 = Loaded<CTextFieldValueDB>(dbHead + dbTail, 229, &bWhole);
    EXPECT_TRUE(bWhole);
    EXPECT_TRUE(db229.IsAddressShown()); // follows the visibility
    EXPECT_FALSE(db229.IsWireTypeShown());
    EXPECT_EQ(db229.GetReservedNumber(), 0x01020304);
    EXPECT_EQ(db229.GetFieldName(), "Я");

    // A value at a point: position and moved, then from 309 handle, direction and angle.
    CTextFieldValuePoint point("", true);
    point.SetPosition(CDPoint(1, -2));
    point.SetDirectionPoint(CDPoint(6, -2));
    point.SetRotationHandle(true);
    point.SetAngle(90);
    point.ClearChanged();
    const QByteArray pointHead = QByteArray::fromHex("000100") + kDefaultFont +
                                 QByteArray::fromHex("000000000000f03f"
                                                     "00000000000000c0"
                                                     "00");
    const QByteArray pointTail = QByteArray::fromHex("01"
                                                     "0000000000001840"
                                                     "00000000000000c0"
                                                     "0000000000805640");
    EXPECT_EQ(Saved(point).toHex().toStdString(), (pointHead + pointTail).toHex().toStdString());
    const auto point309 = Loaded<CTextFieldValuePoint>(pointHead + pointTail, 309, &bWhole);
    EXPECT_TRUE(bWhole);
    EXPECT_EQ(point309.GetAngle(), 90);
    EXPECT_EQ(point309.GetDirectionPoint().x, 6);
    EXPECT_FALSE(point309.IsChanged());
    const auto point308 = Loaded<CTextFieldValuePoint>(pointHead, 308, &bWhole);
    EXPECT_TRUE(bWhole);
    EXPECT_EQ(point308.GetPosition().y, -2);
    EXPECT_EQ(point308.GetDirectionPoint().x, 0);
    EXPECT_FALSE(point308.HasRotationHandle());
    EXPECT_EQ(point308.GetAngle(), 0);
}

TEST(TextFieldValueTest, ConstructionAndCopiesKeepEveryMember)
{
    const CTextFieldValueDB empty;
    EXPECT_EQ(empty.GetKind(), CTextFieldValueDB::KIND_ORDINARY);
    EXPECT_TRUE(empty.IsVisible());
    EXPECT_TRUE(empty.IsChanged());
    EXPECT_FALSE(empty.IsAddressShown());
    EXPECT_FALSE(empty.IsWireTypeShown());
    EXPECT_EQ(empty.GetReferencedSymbol(), 0);
    EXPECT_EQ(empty.GetReservedNumber(), 0);

    CTextFieldValueDB value("F", "x", 5, false, true, true);
    value.SetReservedNumber(3);
    value.ClearChanged();
    const CTextFieldValueDB copy(value);
    EXPECT_EQ(Saved(copy), Saved(value));
    EXPECT_FALSE(copy.IsChanged());

    const CTextFieldValuePoint fresh;
    EXPECT_TRUE(fresh.IsChanged());
    EXPECT_TRUE(fresh.IsMoved());
    EXPECT_FALSE(fresh.HasRotationHandle());

    // AssignFrom follows the setters: only what differs raises the flag.
    CTextFieldValue target = Cleared(CTextFieldValue("x", false));
    target.AssignFrom(CTextFieldValue("x", false));
    EXPECT_FALSE(target.IsChanged());
    target.AssignFrom(CTextFieldValue("y", false));
    EXPECT_TRUE(target.IsChanged());
    target.ClearChanged();
    target.MarkChanged();
    EXPECT_TRUE(target.IsChanged());
}

TEST(TextFieldValueTest, FuzzedRecordsNeverOverReadOrCrash)
{
    CTextFieldValueDB db("Поле", "текст", 5, true, true, false);
    CTextFieldValuePoint point("текст", true);
    point.SetPosition(CDPoint(3, 4));
    point.SetAngle(30);
    const QByteArray originals[] = {Saved(db), Saved(point)};
    std::mt19937 random(7120);
    for (int i = 0; i < 4000; ++i) {
        const bool bPoint = i % 2 == 1;
        QByteArray bytes = originals[bPoint];
        const int nFlips = 1 + int(random() % 8);
        for (int k = 0; k < nFlips; ++k)
            bytes[qsizetype(random() % bytes.size())] = char(random() & 0xFF);
        if (random() % 4 == 0)
            bytes.truncate(qsizetype(random() % bytes.size()));
        const std::uint32_t nVersion = 150 + random() % 170;
        imemstream in(bytes);
        QByteArray again;
        if (bPoint) {
            CTextFieldValuePoint value;
            value.Load(in, nVersion);
            again = Saved(value);
        } else {
            CTextFieldValueDB value;
            value.Load(in, nVersion);
            again = Saved(value);
        }
        EXPECT_LE(in.tellg(), std::size_t(bytes.size()));
        // Whatever was read saves in the current form and reads back to the same bytes.
        imemstream in2(again);
        if (bPoint) {
            CTextFieldValuePoint second;
            second.Load(in2, 310);
            EXPECT_EQ(Saved(second), again);
        } else {
            CTextFieldValueDB second;
            second.Load(in2, 310);
            EXPECT_EQ(Saved(second), again);
        }
        EXPECT_TRUE(in2.eof());
    }
}
