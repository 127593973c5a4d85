#include "main/entry/streams/streamvalues.h"
#include "main/items/textfields/textfieldvaluedb.h"
#include "main/items/textfields/textfieldvaluepoint.h"

#include <gtest/gtest.h>

#include <functional>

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
