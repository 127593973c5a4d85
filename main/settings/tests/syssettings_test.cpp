#include "main/settings/settingstable.h"
#include "main/settings/syssettings.h"
#include "main/settings/tests/appsettingsfixture.h"

#include <QDir>

#include <gtest/gtest.h>


namespace {

class SysSettings : public CAppSettingsTest
{
};

struct SRow
{
    const char* szSection;
    const char* szKey;
    std::int32_t nDefault;
};

// Slot by slot: where each integer lives and what a fresh installation reads.
const SRow kRows[] = {
    {"Сохранение", "Разрешить автосохранение", 1},
    {"Сохранение", "Интервал автосохранения", 10},
    {"Общие", "Фиксация линии связи в точке подключения", 1},
    {"Общие", "Выборка аппаратов по УГО", 1},
    {"Общие", "Минимизировать менеджер проектов", 0},
    {"Общие", "Оптимизировать по количеству подключений на зажим аппарата", 0},
    {"Общие", "Восстановление модели при открытии листа", 1},
    {"Общие", "Отмена действий", 1},
    {"Общие", "Максимальное количество операций отмены", 10},
    {"Общие", "Включить сетку", 1},
    {"Редактор документации ПЛК", "Количество УГО в строке", 10},
    {"Редактор документации ПЛК", "Автоматически добавлять аппарта из программы работы ПЛК", 1},
    {"Редактор документации ПЛК", "Создавать документы ПЛК", 0},
    {"Общие", "Значение имени фильтра", 0},
    {"Общие", "Затягивать ЛС", 1},
    {"Общие", "Контроль объединения ПУ", 0},
    {"Общие", "Значение фильтра перемычек по количеству полюсов", 0},
    {"Общие", "Фильтровать дерево в диалоге Выбор типа изделия", 1},
};

} // namespace

TEST_F(SysSettings, AFreshRegistryReadsEveryDefault)
{
    const CSysSettings settings;
    EXPECT_TRUE(settings.IsLoaded());
    EXPECT_FALSE(settings.IsModified());
    ASSERT_EQ(settings.GetIntCount(), int(std::size(kRows)));
    ASSERT_EQ(settings.GetStringCount(), 1);
    EXPECT_EQ(settings.GetBinaryCount(), 0);
    EXPECT_EQ(settings.GetFontCount(), 0);
    for (int i = 0; i < settings.GetIntCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(settings.GetIntValue(i), kRows[i].nDefault);
        const CIntSettingRow& row = IntSettingRow(settings.GetIntID(i));
        EXPECT_EQ(QString::fromUtf16(row.m_pszSection), QString::fromUtf8(kRows[i].szSection));
        EXPECT_EQ(QString::fromUtf16(row.m_pszKey), QString::fromUtf8(kRows[i].szKey));
    }
    EXPECT_EQ(settings.GetStringID(0), 7);
    EXPECT_EQ(settings.GetStringValue(CSysSettings::kTempFolder), "SYSTMPDIR");
}

TEST_F(SysSettings, SlotsAreReadFromTheirExactRegistryValues)
{
    // Written by another program under the exact names, then read by a new object.
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        ASSERT_TRUE(SectionKey(QString::fromUtf8(kRows[i].szSection), true)
                        ->WriteDword(QString::fromUtf8(kRows[i].szKey), 100 + std::uint32_t(i)));
    SectionKey("Сохранение", true)
        ->WriteString("Каталог временных файлов", "/var/tmp/Временные файлы");
    const CSysSettings settings;
    for (int i = 0; i < settings.GetIntCount(); ++i)
        EXPECT_EQ(settings.GetIntValue(i), 100 + i) << kRows[i].szKey;
    EXPECT_EQ(settings.GetStringValue(0), "/var/tmp/Временные файлы");
}

TEST_F(SysSettings, ASavedChangeIsReadByTheNextObject)
{
    {
        CSysSettings settings;
        settings.SetIntValue(CSysSettings::kUndo, 0);
        settings.SetStringValue(CSysSettings::kTempFolder, "/tmp/Проекты");
        EXPECT_TRUE(settings.IsModified());
        settings.Save();
        EXPECT_FALSE(settings.IsModified());
    }
    const CSysSettings reread;
    EXPECT_EQ(reread.GetIntValue(CSysSettings::kUndo), 0);
    EXPECT_EQ(reread.GetIntValue(CSysSettings::kUndoSteps), 10);
    EXPECT_EQ(SectionKey("Общие")->ReadDword("Отмена действий"), 0u);
    EXPECT_EQ(SectionKey("Сохранение")->ReadString("Каталог временных файлов"), "/tmp/Проекты");
}

TEST_F(SysSettings, TwoObjectsAreIndependentUntilOneSaves)
{
    CSysSettings first;
    CSysSettings second;
    first.SetIntValue(CSysSettings::kGrid, 0);
    EXPECT_EQ(second.GetIntValue(CSysSettings::kGrid), 1);
    first.Save();
    EXPECT_EQ(second.GetIntValue(CSysSettings::kGrid), 1);
    second.Load();
    EXPECT_EQ(second.GetIntValue(CSysSettings::kGrid), 0);
}

TEST_F(SysSettings, TheTemporaryFolderIsTheSystemsUnlessAnAbsolutePathIsSet)
{
    const QString sSystem = QDir::tempPath() + '/';
    const struct
    {
        const char* szValue;
        QString sFolder;
    } cases[] = {
        {"SYSTMPDIR", sSystem},
        {"", sSystem},
        {"temp", sSystem},
        {"C:\\Temp", sSystem}, // no drive letters here
        {"/var/tmp/vx", "/var/tmp/vx/"},
        {"/var/tmp/Проекты/", "/var/tmp/Проекты/"},
    };
    CSysSettings settings;
    for (const auto& c : cases) {
        settings.SetStringValue(CSysSettings::kTempFolder, QString::fromUtf8(c.szValue));
        EXPECT_EQ(settings.GetTempFolder(), c.sFolder) << c.szValue;
    }
}
