#include "main/project/itemchangerecord.h"

#include <gtest/gtest.h>

namespace {

ItemChangeRecord record(bool bUpdated, int nKind, const QString& sType, std::uint32_t nChanges = 0,
                        QStringList designations = {})
{
    ItemChangeRecord r;
    r.m_bUpdated = bUpdated;
    r.m_nKind = nKind;
    r.m_sTypeName = sType;
    r.m_nChanges = nChanges;
    r.m_designations = std::move(designations);
    return r;
}

} // namespace

TEST(UpdateReport, WithoutRecordsOnlyTheFirstSentence)
{
    std::vector<ItemChangeRecord> records;
    EXPECT_EQ(BuildUpdateReport(records), "Обновление из базы данных в проект завершено.");
}

TEST(UpdateReport, UpdatedItemsComeFirstGroupedByKind)
{
    std::vector<ItemChangeRecord> records = {
        record(false, 1, "АП50", 0x20, {"QF1", "QF2"}),
        record(true, 2, "КВВГ 4х1", 0x200),
        record(true, 2, "ВВГ 3х2.5", 0x1000),
    };
    EXPECT_EQ(BuildUpdateReport(records),
              "Обновление из базы данных в проект завершено."
              "\r\n\r\n\r\nИзменились следующие изделия:\r\n\r\nКабели:\r\n\r\n"
              "1) Тип кабеля: ВВГ 3х2.5\r\nИзменения: \r\n - Изменены технические характеристики "
              "изделия."
              "\r\n\r\n2) Тип кабеля: КВВГ 4х1\r\nИзменения: \r\n - В базе данных изменилась "
              "информация о жилах кабеля. Проверьте в сводной таблице соединений распределение "
              "жил кабеля для тех номеров проводов, где они использовались."
              "\r\n\r\n\r\nНе удалось изменить следующие изделия:\r\n\r\nАппараты:\r\n\r\n"
              "1) Тип аппарата : АП50\r\nБЦО аппаратов проекта: QF1, QF2"
              "\r\nУдалите графику УГО Э7 перечисленных аппаратов и выполните команду повторно.");
}

TEST(UpdateReport, NumberingRunsOnWhenTheKindStaysAcrossOutcomes)
{
    std::vector<ItemChangeRecord> records = {record(false, 6, "Б"), record(true, 6, "А"),
                                             record(true, 9, "?")};
    EXPECT_EQ(BuildUpdateReport(records),
              "Обновление из базы данных в проект завершено."
              "\r\n\r\n\r\nИзменились следующие изделия:\r\n\r\nПрочие изделия:\r\n\r\n"
              "1) Тип прочего изделия: А\r\nИзменения: "
              "\r\n\r\nНеизвестные изделия:\r\n\r\n1) Тип неизвестного изделия: ?\r\n"
              "\r\n\r\n\r\nНе удалось изменить следующие изделия:\r\n\r\n"
              "Прочие изделия:\r\n\r\n1) Тип прочего изделия: Б");
    // The kind heading is not repeated when the outcome changes within one kind.
    records = {record(false, 6, "Б"), record(true, 6, "А")};
    EXPECT_TRUE(BuildUpdateReport(records).endsWith(
        "Не удалось изменить следующие изделия:\r\n\r\n2) Тип прочего изделия: Б"));
}

TEST(UpdateReport, ChangeAndReasonLines)
{
    struct SCase
    {
        std::uint32_t nBits;
        const char* pszChanges;
        const char* pszReasons;
    };
    const SCase cases[] = {
        {0x1 | 0x2, "\r\n - Для аппарата включена опция  «Применяемость».", ""},
        {0x1, "\r\n - Для аппарата отключена опция «Применяемость».", ""},
        {0x8000 | 0x20000,
         "\r\n - Изменены ссылки на 3D модель изделия.\r\n - Изменилось количество УГО аппарата.",
         ""},
        {0x1 | 0x10 | 0x20, nullptr,
         "\r\nОтключите линии связей от УГО перечисленных аппаратов и выполните команду повторно."
         "\r\nУдалите графику УГО Э7 перечисленных аппаратов и выполните команду повторно."},
        {0x10, nullptr, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nBits);
        const ItemChangeRecord r = record(true, 1, "Т", c.nBits);
        if (c.pszChanges) {
            EXPECT_EQ(r.GetChangesText(), c.pszChanges);
        }
        EXPECT_EQ(r.GetReasonsText(), c.pszReasons);
    }
    // No designations: the next part follows directly.
    EXPECT_EQ(record(false, 1, "Т", 0x20).GetText(),
              "Тип аппарата : Т\r\nБЦО аппаратов проекта: \r\nУдалите графику УГО Э7 "
              "перечисленных аппаратов и выполните команду повторно.");
}
