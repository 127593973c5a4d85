#include "main/entry/streams/streamvalues.h"
#include "main/settings/gdsettings.h"
#include "main/settings/newprojectsettings.h"
#include "main/settings/regappsettings.h"
#include "main/settings/settingstable.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t kIDs[] = {3, 4, 5};

CFontSettings oddFont()
{
    CFontSettings font;
    font.m_sFontName = "Шрифт";
    font.m_bBold = true;
    font.m_bItalic = false;
    font.m_dLineStep = 6.5;
    font.m_dHeight = 1.75;
    font.m_dNarrowing = 0.5;
    font.m_nColor = -2;
    font.m_bUseDefaults = false;
    return font;
}

} // namespace

TEST(SavableSettings, SettersMarkChangesAsTheirKindRequires)
{
    CSavableSettings settings;
    settings.SetLists(kIDs, kIDs, kIDs, kIDs);
    settings.SetIntValue(1, 0);
    settings.SetBinaryValue(2, QUuid());
    EXPECT_FALSE(settings.IsModified()) << "equal integer and 16-byte values change nothing";
    settings.SetIntValue(1, 5);
    EXPECT_TRUE(settings.IsModified());
    settings.Save();
    EXPECT_FALSE(settings.IsModified());
    settings.SetStringValue(0, "");
    EXPECT_TRUE(settings.IsModified()) << "texts always count as changed";
    settings.Save();
    settings.SetFontValue(0, CFontSettings());
    EXPECT_TRUE(settings.IsModified());
}

TEST(SavableSettings, AssignmentCopiesTheListsButNotTheSymbols)
{
    CSavableSettings source;
    source.SetLists(kIDs, {}, {}, {});
    source.SetIntValue(2, 9);
    source.SymbolBefore(0) = "!";
    CSavableSettings target;
    target.SymbolAfter(5) = "]";
    target = source;
    EXPECT_EQ(target.GetIntCount(), 3);
    EXPECT_EQ(target.GetIntValue(2), 9);
    EXPECT_EQ(target.GetIntID(0), 3);
    EXPECT_EQ(target.SymbolBefore(0), "=");
    EXPECT_EQ(target.SymbolAfter(5), "]");
    EXPECT_TRUE(target.IsModified());
    EXPECT_TRUE(target.IsLoaded());

    CSavableSettings empty;
    target = empty;
    EXPECT_EQ(target.GetIntCount(), 0);
    EXPECT_TRUE(target.IsModified() && target.IsLoaded());
}

TEST(FontSettings, StreamFormAndOlderVersions)
{
    const CFontSettings font = oddFont();
    omemstream out;
    font.Write(out);
    // Name and NUL, three flags, three doubles, colour, use defaults.
    EXPECT_EQ(out.size(), 6 + 3 + 24 + 4 + 1u);

    imemstream in(out.bytes());
    CFontSettings read;
    read.Read(in, 313);
    EXPECT_FALSE(read.m_bApplyToExisting);
    read.m_bApplyToExisting = true;
    EXPECT_EQ(read, font);
    EXPECT_EQ(in.remaining(), 0u);

    // Before 162 the record ends with the colour.
    imemstream old(out.bytes().chopped(1));
    CFontSettings readOld;
    readOld.Read(old, 161);
    EXPECT_TRUE(readOld.m_bUseDefaults);
    EXPECT_EQ(readOld.m_nColor, -2);
    EXPECT_FALSE(old.fail());
    EXPECT_EQ(old.remaining(), 0u);
}

class RegistrySettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        m_app.SetRegistryKey(QStringLiteral("Test\\%1").arg(QString::fromLatin1(pInfo->name())));
        CRegAppSettings::SetCurrent(&m_app);
    }
    void TearDown() override { CRegAppSettings::SetCurrent(nullptr); }

    CRegAppSettings m_app{QStringLiteral("VX")};
};

TEST_F(RegistrySettings, NewProjectSettingsLoadTheTableDefaults)
{
    CNewProjectSettings settings;
    EXPECT_FALSE(settings.IsLoaded());
    settings.Load();
    EXPECT_TRUE(settings.IsLoaded());
    ASSERT_EQ(settings.GetIntCount(), 96);
    ASSERT_EQ(settings.GetStringCount(), 36);
    // Slot 14 is row 16, slot 95 row 114; string slot 6 is row 6 and slot 7 row 8.
    EXPECT_EQ(settings.GetIntID(14), 16);
    EXPECT_EQ(settings.GetIntValue(0), 1);
    EXPECT_EQ(settings.GetIntValue(58), 1000000) << "slot 58 is row 71";
    EXPECT_EQ(settings.GetStringValue(6), "");
    EXPECT_EQ(settings.GetStringValue(7), "0 0 0.00 1 1 0 Тип кабеля (входной)");
    EXPECT_EQ(settings.GetStringValue(35), "0 22 0.00 1 1 0 Контакт (копия)");
    EXPECT_EQ(settings.GetFontValue(27), CFontSettings());
    EXPECT_EQ(settings.SymbolBefore(2), "+");
    EXPECT_EQ(settings.SymbolBefore(4), ":");
}

TEST_F(RegistrySettings, SaveThenLoadGivesEqualValues)
{
    // A few slots of each kind, by their rows in the tables.
    constexpr std::int32_t intRows[] = {15, 71, 99};
    constexpr std::int32_t stringRows[] = {7, 36};
    constexpr std::int32_t binaryRows[] = {0};
    constexpr std::int32_t fontRows[] = {3, 27};
    CRegSavableSettings written;
    written.SetLists(intRows, stringRows, binaryRows, fontRows);
    written.SetIntValue(1, 12);
    written.SetIntValue(2, -3);
    written.SetStringValue(1, "1 22 9.00 1 1 0 Контакт");
    written.SetBinaryValue(0, QUuid::createUuid());
    written.SetFontValue(0, oddFont());
    written.SymbolBefore(1) = "№";
    written.SymbolAfter(2) = "*";
    written.SymbolBefore(4) = "не хранится";
    written.Save();
    EXPECT_FALSE(written.IsModified());
    EXPECT_EQ(GetSetting(71), 12);
    EXPECT_EQ(GetSetting(15), 0) << "every slot is written, changed or not";

    CRegSavableSettings read;
    read.SetLists(intRows, stringRows, binaryRows, fontRows);
    read.Load();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(read.GetIntValue(i), written.GetIntValue(i));
    EXPECT_EQ(read.GetStringValue(0), "");
    EXPECT_EQ(read.GetStringValue(1), "1 22 9.00 1 1 0 Контакт");
    EXPECT_EQ(read.GetBinaryValue(0), written.GetBinaryValue(0));
    CFontSettings expected = oddFont();
    expected.m_bApplyToExisting = read.GetFontValue(0).m_bApplyToExisting;
    EXPECT_EQ(read.GetFontValue(0), expected);
    EXPECT_EQ(read.GetFontValue(1), CFontSettings());
    EXPECT_EQ(read.SymbolBefore(1), "№");
    EXPECT_EQ(read.SymbolAfter(2), "*");
    EXPECT_EQ(read.SymbolBefore(4), ":") << "only the first three symbols are stored";
}

// Every slot of the new-project settings at once, as the settings dialog saves them.
TEST_F(RegistrySettings, NewProjectSettingsSaveAndLoadWhole)
{
    CNewProjectSettings written;
    for (int i = 0; i < written.GetIntCount(); ++i)
        written.SetIntValue(i, 1000 + i * 7);
    for (int i = 0; i < written.GetStringCount(); ++i)
        written.SetStringValue(i, QStringLiteral("%1 22 9.00 1 1 0 Контакт %1").arg(i));
    written.SetBinaryValue(0, QUuid::createUuid());
    for (int i = 0; i < written.GetFontCount(); ++i) {
        CFontSettings font = oddFont();
        font.m_dHeight = 1.0 + i * 0.25;
        written.SetFontValue(i, font);
    }
    written.Save();

    CNewProjectSettings read;
    read.Load();
    for (int i = 0; i < read.GetIntCount(); ++i)
        EXPECT_EQ(read.GetIntValue(i), written.GetIntValue(i)) << "int slot " << i;
    for (int i = 0; i < read.GetStringCount(); ++i)
        EXPECT_EQ(read.GetStringValue(i), written.GetStringValue(i)) << "string slot " << i;
    EXPECT_EQ(read.GetBinaryValue(0), written.GetBinaryValue(0));
    for (int i = 0; i < read.GetFontCount(); ++i) {
        CFontSettings expected = written.GetFontValue(i);
        expected.m_bApplyToExisting = read.GetFontValue(i).m_bApplyToExisting;
        EXPECT_EQ(read.GetFontValue(i), expected) << "font slot " << i;
    }
}

TEST(GDSettings, ReadsEachStoredForm)
{
    CGDSettings written;
    for (int i = 0; i < CGDSettings::kIntCount; ++i)
        written.SetIntValue(i, 100 + i);
    written.SetStringValue(35, "последний");
    written.SetFontValue(27, oddFont());
    written.SymbolBefore(5) = "<";
    omemstream out;
    written.Write(out);

    struct
    {
        std::uint32_t nVersion;
        bool bValues;
        bool bSymbols;
    } const cases[] = {
        {215, true, false}, {295, true, false}, {296, true, true}, {313, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nVersion);
        imemstream in(out.bytes());
        CGDSettings read;
        read.Read(in, c.nVersion);
        EXPECT_TRUE(read.IsLoaded());
        EXPECT_EQ(read.GetIntValue(63), 163);
        EXPECT_EQ(read.GetStringValue(35), "последний");
        EXPECT_EQ(read.GetFontValue(27).m_sFontName, "Шрифт");
        EXPECT_EQ(read.SymbolBefore(5), c.bSymbols ? "<" : "(");
        // Without symbols the twelve texts are left: "=#+" ":<" and ")" with their NULs.
        EXPECT_EQ(in.remaining(), c.bSymbols ? 0u : 18u);
    }

    // Before 166 nothing was stored; up to 214 three bytes and the styles.
    imemstream none(QByteArray("\x05", 1));
    CGDSettings old;
    old.Read(none, 165);
    EXPECT_TRUE(old.IsLoaded());
    EXPECT_EQ(none.remaining(), 1u);

    omemstream older;
    for (const std::uint8_t nByte : {std::uint8_t(1), std::uint8_t(2), std::uint8_t(255)})
        WriteValue(older, nByte);
    for (int i = 0; i < CGDSettings::kFontCount; ++i)
        oddFont().Write(older);
    imemstream in200(older.bytes());
    old.Read(in200, 200);
    EXPECT_EQ(old.GetIntValue(14), 1);
    EXPECT_EQ(old.GetIntValue(16), 2);
    EXPECT_EQ(old.GetIntValue(17), 255);
    EXPECT_EQ(old.GetFontValue(0).m_dHeight, 1.75);
    EXPECT_EQ(in200.remaining(), 0u);
}

TEST(GDSettings, ALongerStoredListIsReadAndDropped)
{
    omemstream out;
    WriteValue(out, std::uint32_t(70));
    for (std::int32_t i = 0; i < 70; ++i)
        WriteValue(out, i);
    for (int nList = 0; nList < 3; ++nList)
        WriteValue(out, std::uint32_t(0));
    WriteString(out, "A");
    imemstream in(out.bytes());
    CGDSettings read;
    read.Read(in, 295);
    EXPECT_EQ(read.GetIntValue(63), 63);
    QString sNext;
    ReadString(in, sNext);
    EXPECT_EQ(sNext, "A");
}

TEST(GDSettings, CopyFromProjectKeepsItsOwnSlots)
{
    CSavableSettings project;
    std::vector<std::int32_t> ids(96);
    std::vector<std::int32_t> stringIDs(36);
    std::vector<std::int32_t> fontIDs(28);
    project.SetLists(ids, stringIDs, {}, fontIDs);
    for (int i = 0; i < 96; ++i)
        project.SetIntValue(i, 1000 + i);
    for (int i = 0; i < 36; ++i)
        project.SetStringValue(i, QString::number(i));
    project.SymbolAfter(3) = "@";

    CGDSettings doc;
    doc.SetIntValue(28, -1);
    doc.SetStringValue(6, "свой");
    doc.CopyFromProject(project);
    EXPECT_EQ(doc.GetIntValue(0), 1000);
    EXPECT_EQ(doc.GetIntValue(26), 1026);
    EXPECT_EQ(doc.GetIntValue(27), 1045);
    EXPECT_EQ(doc.GetIntValue(28), -1);
    EXPECT_EQ(doc.GetIntValue(29), 1052);
    EXPECT_EQ(doc.GetIntValue(45), 1072);
    EXPECT_EQ(doc.GetIntValue(51), 1082);
    EXPECT_EQ(doc.GetIntValue(63), 1095);
    EXPECT_EQ(doc.GetStringValue(0), "");
    EXPECT_EQ(doc.GetStringValue(6), "свой");
    EXPECT_EQ(doc.GetStringValue(20), "");
    EXPECT_EQ(doc.GetStringValue(35), "35");
    EXPECT_EQ(doc.SymbolAfter(3), "@");
    EXPECT_TRUE(doc.IsLoaded());
}

TEST(SavableSettings, SlotsOutsideTheirListsReadEmptyAndChangeNothing)
{
    CSavableSettings settings;
    settings.SetLists(kIDs, kIDs, kIDs, kIDs);
    settings.SetIntValue(0, 7);
    settings.SetStringValue(0, "значение");
    settings.SetBinaryValue(0, QUuid::createUuid());
    settings.SetFontValue(0, oddFont());
    settings.Save();
    const CSavableSettings before = settings;
    for (const int nSlot : {-1, 3, 1 << 30}) {
        SCOPED_TRACE(nSlot);
        EXPECT_EQ(settings.GetIntValue(nSlot), 0);
        EXPECT_EQ(settings.GetIntID(nSlot), 0);
        EXPECT_EQ(settings.GetStringID(nSlot), 0);
        EXPECT_EQ(settings.GetBinaryID(nSlot), 0);
        EXPECT_EQ(settings.GetFontID(nSlot), 0);
        EXPECT_TRUE(settings.GetStringValue(nSlot).isNull());
        EXPECT_TRUE(settings.GetBinaryValue(nSlot).isNull());
        EXPECT_EQ(settings.GetFontValue(nSlot), CFontSettings());
        settings.SetIntValue(nSlot, 5);
        settings.SetStringValue(nSlot, "x");
        settings.SetBinaryValue(nSlot, QUuid::createUuid());
        settings.SetFontValue(nSlot, oddFont());
        settings.FontValue(nSlot) = oddFont();
        EXPECT_EQ(settings.FontValue(nSlot), CFontSettings()) << "a write went nowhere";
        EXPECT_FALSE(settings.IsModified());
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(settings.GetIntValue(i), before.GetIntValue(i));
        EXPECT_EQ(settings.GetStringValue(i), before.GetStringValue(i));
        EXPECT_EQ(settings.GetBinaryValue(i), before.GetBinaryValue(i));
        EXPECT_EQ(settings.GetFontValue(i), before.GetFontValue(i));
    }
}

TEST(SavableSettings, SymbolsOutsideTheSixReadEmptyAndChangeNothing)
{
    CSavableSettings settings;
    const CSavableSettings& constSettings = settings;
    for (const int nIndex : {-1, 6}) {
        settings.SymbolBefore(nIndex) = "!";
        settings.SymbolAfter(nIndex) = "!";
        EXPECT_TRUE(constSettings.SymbolBefore(nIndex).isEmpty());
        EXPECT_TRUE(constSettings.SymbolAfter(nIndex).isEmpty());
        EXPECT_TRUE(settings.SymbolBefore(nIndex).isEmpty());
    }
    const char* const before[] = {"=", "#", "+", "", ":", "("};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(constSettings.SymbolBefore(i), before[i]);
    EXPECT_EQ(constSettings.SymbolAfter(5), ")");
}

TEST_F(RegistrySettings, RowsOutsideTheTablesReadEmptyAndAreNeverWritten)
{
    for (const int nRow : {-1, 115, 1000}) {
        SCOPED_TRACE(nRow);
        EXPECT_EQ(GetSetting(nRow), 0);
        EXPECT_EQ(QString::fromUtf16(IntSettingRow(nRow).m_pszKey), "");
        WriteSetting(nRow, 9);
        EXPECT_EQ(GetSetting(nRow), 0);
    }
    for (const int nRow : {-1, 37}) {
        EXPECT_TRUE(GetStringSetting(nRow).isEmpty());
        EXPECT_EQ(QString::fromUtf16(StringSettingRow(nRow).m_pszSection), "");
        WriteStringSetting(nRow, "x");
        EXPECT_TRUE(GetStringSetting(nRow).isEmpty());
    }
    for (const int nIndex : {-1, 3}) {
        WriteDesignationPrefix(nIndex, "x");
        WriteDesignationSuffix(nIndex, "x");
        EXPECT_TRUE(GetDesignationPrefix(nIndex).isEmpty());
        EXPECT_TRUE(GetDesignationSuffix(nIndex).isEmpty());
    }
    WriteBinarySetting(1, QUuid::createUuid());
    EXPECT_TRUE(GetBinarySetting(1).isNull());
    EXPECT_TRUE(GetBinarySetting(0).isNull()) << "row 1 must not land on row 0";
    for (const int nKind : {-1, 28}) {
        WriteTextStyle(nKind, oddFont());
        CTextStyle style = oddFont();
        GetTextStyle(nKind, style);
        EXPECT_EQ(style, CTextStyle());
    }
    // A registry object whose ids lie outside the tables loads and saves without touching them.
    CRegSavableSettings settings;
    constexpr std::int32_t kOutside[] = {200};
    settings.SetLists(kOutside, kOutside, kOutside, kOutside);
    settings.SetIntValue(0, 4);
    settings.Save();
    settings.Load();
    EXPECT_EQ(settings.GetIntValue(0), 0);
    EXPECT_EQ(settings.GetFontValue(0), CFontSettings());
}
