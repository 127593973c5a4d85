#include "main/entry/streams/streamvalues.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/holders/fieldstyle.h"
#include "main/symbols/holders/tfholdere7.h"
#include "main/symbols/holders/tfholderonsheet.h"
#include "main/symgraphics/objectparsere3.h"
#include "main/tables/clampfieldkinds.h"
#include "platform/core/vxerror.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Document settings that show the kinds of values, by their number.
constexpr std::int32_t kShowAddressReferences = 16;
constexpr std::int32_t kShowClampNumbers = 18;
constexpr std::int32_t kShowDatabaseFields = 19;
constexpr std::int32_t kShowWireTypes = 49;

// A symbol on a real sheet of a real project, with a description of its own: the holder reads
// the sheet's document settings and the description's text fields, and the symbol gives every
// changed value the document font of its field.
class SymbolOnSheet : public ITextFieldOwner
{
public:
    SymbolOnSheet()
    {
        m_pDocument = m_project.GetDocuments().CreateDocument(0);
        m_pSheet = dynamic_cast<CGraphSheet*>(m_pDocument->AddSheet("Лист 1"));
        m_holder.SetOwner(this);
    }

    void SetDisplay(std::int32_t nID, std::int32_t nValue)
    {
        CGDSettings& settings = *m_pDocument->GetSettings();
        settings.SetIntValue(settings.FindIntSlot(nID), nValue);
    }
    CFontSettings& Font(int nRecord) { return m_pDocument->GetSettings()->FontValue(nRecord); }

    // A text field of the description: a text primitive showing the name, with its meaning.
    void AddField(const QString& sName, const QString& sMeaning, double dHeight = 2.5)
    {
        CTextObject text;
        text.m_lines = {{CTextItem{sName, sName, 0}}};
        text.m_font.m_sFontName = "ISOCPEUR";
        text.m_font.m_dHeight = dHeight;
        auto pText = std::make_unique<CTextObject>(text);
        m_parser.SetFieldValue(sName, sMeaning);
        m_parser.SetFieldValue(*pText, sName);
        m_parser.AddObject(std::move(pText));
    }

    CGraphSheet* GetTextFieldSheet() const override { return m_pSheet; }
    const CObjectParserDB* GetTextFieldParser() const override { return &m_parser; }
    void OnTextFieldChanged(const QString&, const QString&, bool) override {}
    void ApplyFieldStyle(CTextFieldValueDB& value, bool bOnlyIfChanged) override
    {
        ApplyDocumentFieldStyle(value, bOnlyIfChanged, m_parser, m_pDocument->GetSettings(),
                                [this](const QString& s) { return m_attributes.contains(s); });
    }
    std::uint32_t GetTextFieldOwnerID() const override { return 0; }
    std::uint32_t GetTextFieldReference() const override { return 0; }
    CDPoint GetTextFieldBasePoint() const override { return CDPoint(); }

    CProject m_project;
    CDocumentBase* m_pDocument = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    CObjectParserE3 m_parser;
    QStringList m_attributes; // attributes of the symbol's apparatus
    CTFHolderOnSheet m_holder;
};

QByteArray Saved(const CTFHolderDB& holder)
{
    omemstream out;
    holder.Save(out);
    return out.bytes();
}

QStringList NamesInOrder(const CTFHolderDB& holder)
{
    QStringList names;
    for (const auto& entry : holder.GetValues())
        names.append(entry.first);
    return names;
}

} // namespace

TEST(TFHolderTest, SetValueTakesVisibilityAndFlagsFromTheDocument)
{
    struct Case
    {
        std::int32_t nKind;
        int nAddress, nClamps, nDatabase, nWire; // document settings
        bool bVisible, bAddressShown, bWireTypeShown;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 0, true, false, false},  {2, 0, 0, 0, 0, false, false, false},
        {2, 1, 1, 1, 1, true, false, false},  {4, 1, 0, 1, 1, false, false, false},
        {4, 0, 1, 0, 0, true, false, false},  {5, 0, 0, 0, 0, false, false, false},
        {5, 1, 0, 0, 0, true, true, false},   {5, 0, 0, 0, 1, true, false, true},
        {6, 1, 0, 0, 0, false, true, false},  {6, 0, 0, 0, 1, true, false, true},
        {0, 0, 0, 0, 0, true, false, false},  {3, 0, 0, 0, 0, true, false, false},
        {17, 1, 1, 1, 1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.nKind << " settings " << c.nAddress
                                        << c.nClamps << c.nDatabase << c.nWire);
        SymbolOnSheet symbol;
        symbol.SetDisplay(kShowAddressReferences, c.nAddress);
        symbol.SetDisplay(kShowClampNumbers, c.nClamps);
        symbol.SetDisplay(kShowDatabaseFields, c.nDatabase);
        symbol.SetDisplay(kShowWireTypes, c.nWire);
        const CTextFieldValueDB* pValue = symbol.m_holder.SetValue(c.nKind, "F", "x", false);
        EXPECT_EQ(pValue->GetKind(), c.nKind);
        EXPECT_EQ(pValue->IsVisible(), c.bVisible);
        EXPECT_EQ(pValue->IsAddressShown(), c.bAddressShown);
        EXPECT_EQ(pValue->IsWireTypeShown(), c.bWireTypeShown);
    }
}

TEST(TFHolderTest, AValueKeepsItsVisibilityWhileItsKindStays)
{
    SymbolOnSheet symbol;
    symbol.SetDisplay(kShowClampNumbers, 0);
    CTFHolderDB& holder = symbol.m_holder;
    EXPECT_FALSE(holder.SetValue(4, "N", "1", false)->IsVisible());
    symbol.SetDisplay(kShowClampNumbers, 1);
    const CTextFieldValueDB* pValue = holder.SetValue(4, "N", "2", false);
    EXPECT_FALSE(pValue->IsVisible());
    EXPECT_EQ(pValue->GetText(), "2");
    // A new kind takes the display of the settings now.
    symbol.SetDisplay(kShowClampNumbers, 0);
    EXPECT_TRUE(holder.SetValue(1, "N", "3", false)->IsVisible());
    EXPECT_EQ(holder.GetValues().size(), 1u);

    // Without an owner the library defaults decide: clamp numbers shown, database fields not.
    CTFHolderE7 alone;
    EXPECT_TRUE(alone.SetValue(4, "N", "1", false)->IsVisible());
    EXPECT_FALSE(alone.SetValue(2, "D", "1", false)->IsVisible());
}

TEST(TFHolderTest, WireTypesShareTheNameOfAnAddressReference)
{
    SymbolOnSheet symbol;
    symbol.SetDisplay(kShowAddressReferences, 1);
    CTFHolderDB& holder = symbol.m_holder;
    holder.SetValue(5, "A", "-K1:2", false);
    holder.SetValue(6, "A", "ПВ1", false);
    ASSERT_EQ(holder.GetValues().size(), 2u);
    holder.SetValue(6, "A", "ПВ3", false);
    EXPECT_EQ(holder.FindValueOfKind("A", 6)->GetText(), "ПВ3");
    EXPECT_EQ(holder.FindValueOfKind("A", 5)->GetText(), "-K1:2");
    holder.SetValue(5, "A", "-K2:1", false);
    EXPECT_EQ(holder.FindValueOfKind("A", 5)->GetText(), "-K2:1");
    EXPECT_EQ(holder.GetValues().size(), 2u);
    EXPECT_EQ(holder.FindValue("A")->GetKind(), 5);

    // A wire type met first takes the address reference's kind: kind 5 sets the first value.
    SymbolOnSheet other;
    other.m_holder.SetValue(6, "B", "ПВ1", false);
    other.m_holder.SetValue(5, "B", "-K1:1", false);
    EXPECT_EQ(other.m_holder.GetValues().size(), 1u);
    EXPECT_EQ(other.m_holder.FindValue("B")->GetKind(), 5);

    holder.SetVisibleByNameAndKind("A", false, 6);
    EXPECT_FALSE(holder.FindValueOfKind("A", 6)->IsVisible());
    EXPECT_TRUE(holder.FindValueOfKind("A", 5)->IsVisible());
    holder.SetVisibleByName("A", false);
    EXPECT_FALSE(holder.FindValueOfKind("A", 5)->IsVisible());
    EXPECT_EQ(holder.FindValueOfKind("A", 2), nullptr);
}

TEST(TFHolderTest, SetValueWithVisibilitySetsWhatItIsGiven)
{
    SymbolOnSheet symbol;
    symbol.SetDisplay(kShowClampNumbers, 0);
    CTFHolderDB& holder = symbol.m_holder;
    const CTextFieldValueDB* pValue = holder.SetValueWithVisibility("N", "1", 4, true);
    EXPECT_TRUE(pValue->IsVisible());
    EXPECT_FALSE(pValue->IsAddressShown());
    pValue = holder.SetValueWithVisibility("N", "2", 3, false);
    EXPECT_EQ(pValue->GetKind(), 3);
    EXPECT_FALSE(pValue->IsVisible());
    EXPECT_EQ(pValue->GetText(), "2");
    holder.SetValueWithVisibility("N", "ПВ", 6, true);
    EXPECT_EQ(holder.GetValues().size(), 2u);
}

TEST(TFHolderTest, ChangedValuesAreSearchedPastAddressReferencesOnly)
{
    SymbolOnSheet symbol;
    CTFHolderDB& holder = symbol.m_holder;
    holder.SetValue(5, "A", "-K1", false);
    holder.SetValue(6, "A", "ПВ1", false);
    holder.SetValue(3, "P", "x", false);
    holder.SetValueWithVisibility("P", "y", 6, true);
    for (const auto& entry : holder.GetValues())
        const_cast<CTextFieldValueDB&>(entry.second).ClearChanged();
    EXPECT_FALSE(holder.HasChangedValue("A"));
    holder.FindValueOfKind("A", 6)->MarkChanged();
    EXPECT_TRUE(holder.HasChangedValue("A"));
    // The search stops at an ordinary value: a changed wire type behind it goes unseen.
    holder.FindValueOfKind("P", 6)->MarkChanged();
    EXPECT_FALSE(holder.HasChangedValue("P"));
    EXPECT_FALSE(holder.HasChangedValue("missing"));
    CTextFieldDef field;
    field.sName = "A";
    EXPECT_TRUE(holder.TextFieldNeedsRedraw(field));
}

TEST(TFHolderTest, DescriptionFillsSpecialFieldsOnCompletionAndAfterALoad)
{
    SymbolOnSheet symbol;
    symbol.AddField("N1", "Номер зажима");
    symbol.AddField("ADR", "Адресная ссылка");
    symbol.AddField("LBL", "Надпись");
    symbol.AddField("XREF", "Перекрестная ссылка");
    symbol.AddField("BCO", "БЦО аппарата");
    symbol.AddField("TYPE", "Тип");
    CTFHolderDB& holder = symbol.m_holder;
    holder.SetValue(4, "N1", "12", false);
    holder.SetValue(3, "BCO", "-K1", false);
    holder.CompleteFromDescription();
    const std::pair<const char*, std::int32_t> kinds[] = {{"N1", 4},   {"ADR", 5}, {"LBL", 0},
                                                          {"XREF", 1}, {"BCO", 3}, {"TYPE", 3}};
    for (const auto& [pszName, nKind] : kinds)
        EXPECT_EQ(holder.FindValue(pszName)->GetKind(), nKind) << pszName;
    EXPECT_EQ(holder.FindValue("N1")->GetText(), ""); // special fields are emptied
    EXPECT_EQ(holder.FindValue("BCO")->GetText(), "-K1");

    // A load fills the missing fields: every special kind with kind 1.
    omemstream out;
    WriteValue(out, std::uint32_t(1));
    CTextFieldValueDB("BCO", "-K2", 3, true, false, false).Save(out);
    imemstream in(out.bytes());
    holder.Load(in, 310);
    EXPECT_TRUE(in.eof());
    const std::pair<const char*, std::int32_t> loaded[] = {{"N1", 1},   {"ADR", 1}, {"LBL", 1},
                                                           {"XREF", 1}, {"BCO", 3}, {"TYPE", 3}};
    for (const auto& [pszName, nKind] : loaded)
        EXPECT_EQ(holder.FindValue(pszName)->GetKind(), nKind) << pszName;
    EXPECT_EQ(holder.FindValue("BCO")->GetText(), "-K2");
}

TEST(TFHolderTest, ReconcileDropsUnknownFieldsAndAddsMissingSpecialOnes)
{
    SymbolOnSheet symbol;
    symbol.AddField("N1", "Номер зажима");
    symbol.AddField("TYPE", "Тип");
    CTFHolderDB& holder = symbol.m_holder;
    holder.SetValue(3, "OLD", "x", false);
    holder.SetValue(3, "TYPE", "АП50", false);
    holder.ReconcileWithDescription();
    EXPECT_EQ(NamesInOrder(holder), QStringList({"N1", "TYPE"}));
    EXPECT_EQ(holder.FindValue("N1")->GetKind(), 4);
    EXPECT_EQ(holder.FindValue("TYPE")->GetText(), "АП50");
}

TEST(TFHolderTest, ClearDatabaseFieldsEmptiesEveryNameThatOnceHeldOne)
{
    SymbolOnSheet symbol;
    CTFHolderDB& holder = symbol.m_holder;
    holder.SetValue(2, "TYPE", "АП50", false);
    holder.SetValue(3, "BCO", "-K1", false);
    holder.ClearDatabaseFields();
    EXPECT_EQ(holder.FindValue("TYPE")->GetKind(), 3);
    EXPECT_EQ(holder.FindValue("TYPE")->GetText(), "");
    EXPECT_EQ(holder.FindValue("BCO")->GetText(), "-K1");
    holder.SetValue(3, "TYPE", "typed", false);
    holder.ClearDatabaseFields();
    EXPECT_EQ(holder.FindValue("TYPE")->GetText(), "");
    EXPECT_EQ(holder.GetKindSnapshot().size(), 4u);

    // Assignment copies both maps and keeps the owner.
    SymbolOnSheet other;
    other.m_holder = symbol.m_holder;
    EXPECT_EQ(other.m_holder.GetOwner(), &other);
    EXPECT_EQ(other.m_holder.GetKindSnapshot().size(), 4u);
    EXPECT_EQ(Saved(other.m_holder), Saved(holder));
}

TEST(TFHolderTest, ValuesAreSavedInTheByteOrderOfTheirNames)
{
    SymbolOnSheet symbol;
    CTFHolderDB& holder = symbol.m_holder;
    // UTF-16 order would be A, Я, я, ё, №; the code page puts ё (B8) and № (B9) before Я (DF).
    for (const char* pszName : {"я", "№", "Я", "ё", "A"})
        holder.SetValue(3, pszName, "", false);
    EXPECT_EQ(NamesInOrder(holder), QStringList({"A", "ё", "№", "Я", "я"}));

    SymbolOnSheet two;
    two.SetDisplay(kShowAddressReferences, 1);
    two.SetDisplay(kShowWireTypes, 0);
    CTextFieldValueDB* pValue = two.m_holder.SetValue(5, "Я", "AB", false);
    pValue->SetReferencedSymbol(7);
    pValue->SetReservedNumber(9);
    two.m_holder.SetValue(3, "A", "", false);
    QByteArray expected = QByteArray::fromHex("02000000");
    const QByteArray font = QByteArray("GOST Type A", 12) + QByteArray::fromHex("000100"
                                                                                "0000000000001440"
                                                                                "0000000000000c40"
                                                                                "000000000000f03f"
                                                                                "00000000"
                                                                                "01");
    expected += QByteArray::fromHex("000101") + font + "A" +
                QByteArray::fromHex("00"
                                    "03000000"
                                    "00000000"
                                    "00000000"
                                    "0000");
    expected += QByteArray::fromHex("41420001") + QByteArray::fromHex("01") + font +
                QByteArray::fromHex("df00"
                                    "05000000"
                                    "07000000"
                                    "09000000"
                                    "0100");
    EXPECT_EQ(Saved(two.m_holder).toHex().toStdString(), expected.toHex().toStdString());

    CTFHolderE7 back;
    imemstream in(expected);
    back.Load(in, 310);
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(Saved(back), expected);
    EXPECT_EQ(back.FindValue("Я")->GetReservedNumber(), 9);
}

TEST(TFHolderTest, ADamagedStreamLeavesTheHolderAsItWas)
{
    SymbolOnSheet symbol;
    CTFHolderDB& holder = symbol.m_holder;
    holder.SetValue(3, "KEEP", "1", false);
    const QByteArray before = Saved(holder);

    SymbolOnSheet source;
    source.m_holder.SetValue(3, "A", "x", false);
    source.m_holder.SetValue(3, "B", "y", false);
    const QByteArray good = Saved(source.m_holder);
    QByteArray bigCount = good;
    bigCount[0] = char(0x40);
    for (const QByteArray& bytes : {good.left(good.size() - 3), bigCount, good.left(2)}) {
        imemstream in(bytes);
        EXPECT_THROW(holder.Load(in, 310), CVXError);
        EXPECT_EQ(Saved(holder), before);
    }
}

TEST(TFHolderTest, FuzzedStreamsNeverOverReadOrCrash)
{
    SymbolOnSheet source;
    source.AddField("N1", "Номер зажима");
    for (int i = 0; i < 5; ++i)
        source.m_holder.SetValue(i + 1, QStringLiteral("Поле %1").arg(i), "текст", false);
    const QByteArray original = Saved(source.m_holder);
    SymbolOnSheet symbol;
    symbol.AddField("N1", "Номер зажима");
    symbol.m_holder.SetValue(3, "KEEP", "1", false);
    symbol.m_holder.CompleteFromDescription();
    const QByteArray before = Saved(symbol.m_holder);
    std::mt19937 random(20261217);
    for (int i = 0; i < 3000; ++i) {
        QByteArray bytes = original;
        const int nFlips = 1 + int(random() % 8);
        for (int k = 0; k < nFlips; ++k)
            bytes[qsizetype(random() % bytes.size())] = char(random() & 0xFF);
        if (random() % 4 == 0)
            bytes.truncate(qsizetype(random() % bytes.size()));
        const std::uint32_t nVersion = random() % 2 ? 310 : 150 + random() % 160;
        imemstream reset(before);
        symbol.m_holder.Load(reset, 310);
        imemstream in(bytes);
        try {
            symbol.m_holder.Load(in, nVersion);
        } catch (const CVXError&) {
            EXPECT_EQ(Saved(symbol.m_holder), before);
            continue;
        }
        EXPECT_LE(in.tellg(), std::size_t(bytes.size()));
        // What was read writes itself again and reads back the same.
        const QByteArray again = Saved(symbol.m_holder);
        CTFHolderE7 second;
        imemstream in2(again);
        second.Load(in2, 310);
        EXPECT_EQ(Saved(second), again);
    }
}

TEST(TFHolderTest, ChangedValuesTakeTheDocumentFontOfTheirField)
{
    struct Case
    {
        const char* pszMeaning;
        bool bApparatusAttribute;
        int nRecord;
    };
    const Case cases[] = {
        {"Номер зажима", false, 4},
        {"Адрес канала", false, 6},
        {"Адресная ссылка", false, 5},
        {"БЦО аппарата", false, 0},
        {"БЦО составной части", false, 1},
        {"Надпись", false, 8},
        {"Перекрестная ссылка", false, 7},
        {"Тип", true, 9},
        {"Тип", false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszMeaning);
        SymbolOnSheet symbol;
        symbol.AddField("F", c.pszMeaning, 4.5);
        if (c.bApparatusAttribute)
            symbol.m_attributes.append(c.pszMeaning);
        for (int n = 0; n <= 10; ++n) {
            symbol.Font(n).m_dLineStep = 100 + n; // tells the records apart
            symbol.Font(n).m_bUseDefaults = false;
        }
        const CTextFieldValueDB* pValue = symbol.m_holder.SetValue(3, "F", "x", false);
        EXPECT_EQ(pValue->GetStyle().m_dLineStep, 100 + c.nRecord);
        EXPECT_EQ(FieldFontRecord(GetClampFieldType(c.pszMeaning), c.bApparatusAttribute),
                  c.nRecord);
    }

    // A record that uses defaults takes name, height, narrowing and colour from the field's
    // text; a record not marked changed is not applied when only changes are asked for.
    SymbolOnSheet symbol;
    symbol.AddField("N", "Номер зажима", 4.5);
    symbol.Font(4).m_dLineStep = 7;
    symbol.Font(4).m_dHeight = 2;
    symbol.Font(4).m_bUseDefaults = true;
    const CTextFieldValueDB* pValue = symbol.m_holder.SetValue(4, "N", "1", false);
    EXPECT_EQ(pValue->GetStyle().m_sFontName, "ISOCPEUR");
    EXPECT_EQ(pValue->GetStyle().m_dHeight, 4.5);
    EXPECT_EQ(pValue->GetStyle().m_dLineStep, 7);
    symbol.Font(4).m_dLineStep = 8;
    symbol.Font(4).m_bApplyToExisting = false;
    symbol.m_holder.SetValue(4, "N", "2", true);
    EXPECT_EQ(pValue->GetStyle().m_dLineStep, 7);
    symbol.Font(4).m_bApplyToExisting = true;
    symbol.m_holder.SetValue(4, "N", "3", true);
    EXPECT_EQ(pValue->GetStyle().m_dLineStep, 8);

    // The placement view's holder without an owner leaves the font alone.
    CTFHolderE7 alone;
    EXPECT_EQ(alone.SetValue(4, "N", "1", false)->GetStyle(), CFontSettings());
}
