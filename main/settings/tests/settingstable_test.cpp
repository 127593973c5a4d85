#include "main/settings/settingstable.h"
#include "main/settings/tests/appsettingsfixture.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

using VXWin::CRegKey;
using VXWin::ERegHive;

namespace {

class SettingsTable : public CAppSettingsTest
{
};

} // namespace

TEST_F(SettingsTable, NothingStoredGivesTheTableDefaults)
{
    struct
    {
        int nIndex;
        std::int32_t nDefault;
    } const intCases[] = {{0, 1}, {15, 10}, {33, 20}, {71, 1000000}, {75, 13}, {114, 1}};
    for (const auto& c : intCases) {
        SCOPED_TRACE(c.nIndex);
        EXPECT_EQ(GetSetting(c.nIndex), c.nDefault);
    }
    EXPECT_EQ(GetStringSetting(7), "SYSTMPDIR");
    EXPECT_EQ(GetStringSetting(21), "Установить по месту");
    EXPECT_EQ(GetStringSetting(1), "");
    EXPECT_EQ(GetDesignationPrefix(0), "=");
    EXPECT_EQ(GetDesignationPrefix(1), "#");
    EXPECT_EQ(GetDesignationPrefix(2), "+");
    EXPECT_EQ(GetDesignationSuffix(2), "");
    EXPECT_TRUE(GetBinarySetting(0).isNull());
    // Reads create the section keys but store nothing.
    EXPECT_EQ(SectionKey("Сохранение")->ValueType("Интервал автосохранения"),
              VXWin::ERegType::None);
}

TEST_F(SettingsTable, IntegerSettingsAreStoredAsDwordsUnderTheirSection)
{
    WriteSetting(15, 3);
    EXPECT_EQ(GetSetting(15), 3);
    EXPECT_EQ(SectionKey("Сохранение")->ValueType("Интервал автосохранения"),
              VXWin::ERegType::Dword);
    // Nested sections are nested keys.
    WriteSetting(76, 750);
    EXPECT_EQ(SectionKey("Клеммники\\Таблица\\Заголовок")->ReadDword("Высота"), 750u);
    WriteSetting(99, -5);
    EXPECT_EQ(GetSetting(99), -5);
}

TEST_F(SettingsTable, AValueOfAnotherKindGivesTheDefault)
{
    SectionKey("Сохранение").reset();
    std::optional<CRegKey> key = CRegKey::Create(
        ERegHive::CurrentUser, QStringLiteral("software\\%1\\VX\\Сохранение").arg(m_sKeyPath));
    ASSERT_TRUE(key);
    key->WriteString("Интервал автосохранения", "25");
    key->WriteQword("Разрешить автосохранение", 0);
    EXPECT_EQ(GetSetting(15), 10);
    EXPECT_EQ(GetSetting(14), 1);
}

TEST_F(SettingsTable, StringSeparatorAndBinarySettingsRoundTrip)
{
    WriteStringSetting(7, "/tmp/vx");
    WriteDesignationPrefix(1, "##");
    WriteDesignationSuffix(0, ")");
    const QUuid guid("{01234567-89ab-cdef-0123-456789abcdef}");
    WriteBinarySetting(0, guid);
    EXPECT_EQ(GetStringSetting(7), "/tmp/vx");
    EXPECT_EQ(GetDesignationPrefix(1), "##");
    EXPECT_EQ(GetDesignationSuffix(0), ")");
    EXPECT_EQ(GetBinarySetting(0), guid);
    // The GUID is stored as its 16 bytes in memory order.
    const std::optional<QByteArray> raw =
        SectionKey("Клеммники")->ReadBinary("Тип перемычки(GUID)");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->toHex(), "67452301ab89efcd0123456789abcdef");
    // A block of another size reads as absent.
    SectionKey("Клеммники")->WriteBinary("Тип перемычки(GUID)", QByteArray(8, '\x7f'));
    EXPECT_TRUE(GetBinarySetting(0).isNull());
}

TEST_F(SettingsTable, TextStylesHaveDefaultsAndRoundTrip)
{
    CTextStyle style;
    style.m_sFontName = "x";
    style.m_bItalic = false;
    GetTextStyle(5, style);
    EXPECT_EQ(style, CTextStyle());

    CTextStyle written;
    written.m_sFontName = "Arial";
    written.m_bBold = true;
    written.m_bItalic = false;
    written.m_bUnderline = true;
    written.m_dLineStep = 7.25;
    written.m_dHeight = 2.5;
    written.m_dNarrowing = 0.8;
    written.m_nColor = 0x00FF8040;
    written.m_bUseDefaults = false;
    WriteTextStyle(27, written);
    CTextStyle read;
    GetTextStyle(27, read);
    EXPECT_EQ(read, written);
    // Other kinds keep their defaults.
    GetTextStyle(26, read);
    EXPECT_EQ(read, CTextStyle());

    const std::optional<CRegKey> key =
        SectionKey("Шрифт текстовых полей\\УГО клеммника: Номер яруса");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->ValueType("Выстоа шрифта"), VXWin::ERegType::Binary);
    EXPECT_EQ(key->ReadBinary("Цвет")->toHex(), "4080ff00");
}

TEST_F(SettingsTable, ShortRawStyleValuesCountAsMissing)
{
    std::optional<CRegKey> key = CRegKey::Create(
        ERegHive::CurrentUser,
        QStringLiteral("software\\%1\\VX\\Шрифт текстовых полей\\Клемма").arg(m_sKeyPath));
    ASSERT_TRUE(key);
    key->WriteBinary("Шаг строк", QByteArray(4, '\x01'));
    key->WriteBinary("Цвет", QByteArray(3, '\x01'));
    key->WriteDword("Полужирный", 7);
    CTextStyle style;
    GetTextStyle(17, style);
    EXPECT_EQ(style.m_dLineStep, 5.0);
    EXPECT_EQ(style.m_nColor, 0);
    EXPECT_TRUE(style.m_bBold);
}

TEST_F(SettingsTable, TerminalTableColumnsAreFoundByTheirNumber)
{
    EXPECT_EQ(FindTerminalTableColumn(10), "1 10 0.00 1 1 0 Адрес выхода");
    EXPECT_EQ(FindTerminalTableColumn(0), "0 0 0.00 1 1 0 Тип кабеля (входной)");
    EXPECT_EQ(FindTerminalTableColumn(22), "0 22 0.00 1 1 0 Контакт (копия)");
    EXPECT_EQ(FindTerminalTableColumn(23), "");
    // The stored text counts, not the default; a text without seven fields is passed over.
    WriteStringSetting(18, "0 10 12.50 1 1 0 Выход");
    WriteStringSetting(8, "1 10");
    EXPECT_EQ(FindTerminalTableColumn(10), "0 10 12.50 1 1 0 Выход");
}

TEST_F(SettingsTable, ANullValueNameDeletesTheSection)
{
    m_app.WriteProfileString("Раздел", QStringLiteral("а"), QStringLiteral("1"));
    m_app.WriteProfileString("Раздел", QStringLiteral("б"), QStringLiteral("2"));
    EXPECT_TRUE(m_app.WriteProfileString("Раздел", QStringLiteral("а"), std::nullopt));
    EXPECT_EQ(m_app.GetProfileString("Раздел", "а", "нет"), "нет");
    EXPECT_EQ(m_app.GetProfileString("Раздел", "б", "нет"), "2");
    EXPECT_TRUE(m_app.WriteProfileString("Раздел", std::nullopt, std::nullopt));
    EXPECT_FALSE(SectionKey("Раздел"));
}

TEST(RegAppSettings, WithoutAKeyPathValuesGoToTheProfileFile)
{
    CRegAppSettings app(QStringLiteral("VXProfileTest"));
    QFile::remove(app.GetProfileFile());
    app.WriteProfileBinary("Раздел", "данные", QByteArray("\x01\xFF", 2));
    EXPECT_EQ(app.GetProfileString("Раздел", "данные"), "BAPP");
    EXPECT_EQ(app.GetProfileBinary("Раздел", "данные"), QByteArray("\x01\xFF", 2));
    EXPECT_FALSE(app.GetProfileBinary("Раздел", "нет"));
    app.WriteProfileInt("Раздел", "число", -42);
    EXPECT_EQ(app.GetProfileInt("Раздел", "число", 0), -42);
    EXPECT_EQ(app.GetProfileInt("Раздел", "нет", 9), 9);
    EXPECT_EQ(
        QSettings(app.GetProfileFile(), QSettings::IniFormat).value("Раздел/число").toString(),
        "-42");
    // Nothing went to the registry.
    EXPECT_FALSE(CRegKey::Open(ERegHive::CurrentUser, "software\\VXProfileTest"));
}

TEST(RegAppSettings, TheLibraryInstanceUsesTheLibraryKey)
{
    CRegAppSettings::SetCurrent(nullptr);
    WriteSetting(63, 4);
    const std::optional<CRegKey> key =
        CRegKey::Open(ERegHive::CurrentUser, "software\\Norvel\\Voltrix\\23.0\\VX\\Общие");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->ReadDword("Максимальное количество операций отмены"), 4u);
}

TEST(RegistryHelpers, UpdateCheckValuesRoundTrip)
{
    EXPECT_EQ(GetAutoUpdateKey(), "Software\\Norvel\\Voltrix\\23.0\\Автообновление");
    const QString sKey = GetAutoUpdateKey();
    EXPECT_EQ(ReadRegistryDword(sKey, "Период"), 0u);
    EXPECT_EQ(ReadRegistryString(sKey, "Адрес"), "");
    EXPECT_EQ(WriteRegistryDword(sKey, "Период", 7), 1);
    EXPECT_EQ(WriteRegistryQword(sKey, "Время", 0x1122334455667788ull), 1);
    EXPECT_EQ(WriteRegistryString(sKey, "Адрес", "http://example.invalid/"), 1);
    EXPECT_EQ(ReadRegistryDword(sKey, "Период"), 7u);
    EXPECT_EQ(ReadRegistryQword(sKey, "Время"), 0x1122334455667788ull);
    EXPECT_EQ(ReadRegistryString(sKey, "Адрес"), "http://example.invalid/");
    // A value of another kind reads as absent.
    EXPECT_EQ(ReadRegistryDword(sKey, "Адрес"), 0u);
}
