#include "main/project/itemchangerecord.h"

#include "platform/core/cp1251.h"

#include <algorithm>
#include <array>

namespace {

struct SChangeLine
{
    std::uint32_t m_nBit;
    const char16_t* m_pszLine;
};

// From bit 0x4 on, in bit order; bits 0x1 and 0x2 are read together.
const std::array<SChangeLine, 16> kChangeLines = {{
    {0x4, u"\r\n - Изменены спецификационные данные аппарата. Возможно потребуется пересоздать "
          u"таблично-текстовые отчеты, в которых использовались устаревшие данные."},
    {0x8, u"\r\n - Изменены покупные характеристики аппарата. Возможно потребуется пересоздать  "
          u"Ведомость покупных изделий."},
    {0x10, u"\r\n - Произошли изменения в УГО. Необходимо выполнить проверку подключения "
           u"электрических линий связи к точкам подключения УГО."},
    {0x20, u"\r\n - Изменена графика общего вида аппарата. Проверьте схемы расположения на "
           u"предмет пересечения плоскостей габаритов аппаратов."},
    {0x40, u"\r\n - Изменены номера зажимов. Возможно потребуется пересоздать общие таблицы, "
           u"таблицы соединений и подключения."},
    {0x80, u"\r\n - Изменены данные о содержании драгоценных металлов. Возможно потребуется "
           u"пересоздать ведомость содержания драгоценных металлов."},
    {0x100, u"\r\n - Изменены габариты аппарата. Проверьте схемы расположения на предмет "
            u"пересечения плоскостей габаритов аппаратов."},
    {0x200, u"\r\n - В базе данных изменилась информация о жилах кабеля. Проверьте в сводной "
            u"таблице соединений распределение жил кабеля для тех номеров проводов, где они "
            u"использовались."},
    {0x400, u"\r\n - Изменена структура аппарата и, возможно, его БЦО. Потребуется пересоздать "
            u"таблично-текстовые отчеты, в которых был указан данный аппарат."},
    {0x800, u"\r\n - Изменено соответствие номеров зажимов аппарата точкам подключения УГО. "
            u"Возможно потребуется пересоздать таблицы общие, таблицы соединений и подключения."},
    {0x1000, u"\r\n - Изменены технические характеристики изделия."},
    {0x2000, u"\r\n - Изменены сопутствующие элементы изделия."},
    {0x4000, u"\r\n - Изменены размеры сечения оболочки жгута."},
    {0x8000, u"\r\n - Изменены ссылки на 3D модель изделия."},
    {0x10000, u"\r\n - Изменены данные о составе электроаппарата, указанные в поле “Состоит "
              u"из:”."},
    {0x20000, u"\r\n - Изменилось количество УГО аппарата."},
}};

QString text(const char16_t* psz)
{
    return QString::fromUtf16(psz);
}

QString kindHeading(int nKind)
{
    switch (nKind) {
    case ItemChangeRecord::kApparatus:
        return QStringLiteral("Аппараты:\r\n\r\n");
    case ItemChangeRecord::kCable:
        return QStringLiteral("Кабели:\r\n\r\n");
    case ItemChangeRecord::kHarnessSheath:
        return QStringLiteral("Оболочки жгутов:\r\n\r\n");
    case ItemChangeRecord::kOtherItem:
        return QStringLiteral("Прочие изделия:\r\n\r\n");
    default:
        return QStringLiteral("Неизвестные изделия:\r\n\r\n");
    }
}

} // namespace

QString ItemChangeRecord::GetChangesText() const
{
    QString s;
    if (m_nChanges & 0x1)
        s += m_nChanges & 0x2
                 ? QStringLiteral("\r\n - Для аппарата включена опция  «Применяемость».")
                 : QStringLiteral("\r\n - Для аппарата отключена опция «Применяемость».");
    for (const SChangeLine& line : kChangeLines)
        if (m_nChanges & line.m_nBit)
            s += text(line.m_pszLine);
    return s;
}

QString ItemChangeRecord::GetReasonsText() const
{
    QString s;
    if ((m_nChanges & 0x1) && (m_nChanges & 0x10))
        s += QStringLiteral("\r\nОтключите линии связей от УГО перечисленных аппаратов и выполните "
                            "команду повторно.");
    if (m_nChanges & 0x20)
        s += QStringLiteral("\r\nУдалите графику УГО Э7 перечисленных аппаратов и выполните "
                            "команду повторно.");
    return s;
}

QString ItemChangeRecord::GetText() const
{
    const QString sChanges =
        m_bUpdated ? QStringLiteral("\r\nИзменения: ") + GetChangesText() : QString();
    switch (m_nKind) {
    case kApparatus:
        return QStringLiteral("Тип аппарата : ") + m_sTypeName + QStringLiteral("\r\n") +
               QStringLiteral("БЦО аппаратов проекта: ") +
               m_designations.join(QStringLiteral(", ")) +
               (m_bUpdated ? sChanges : GetReasonsText());
    case kCable:
        return QStringLiteral("Тип кабеля: ") + m_sTypeName + sChanges;
    case kHarnessSheath:
        return QStringLiteral("Тип оболочки жгута: ") + m_sTypeName + sChanges;
    case kOtherItem:
        return QStringLiteral("Тип прочего изделия: ") + m_sTypeName + sChanges;
    default:
        return QStringLiteral("Тип неизвестного изделия: ") + m_sTypeName + QStringLiteral("\r\n");
    }
}

bool IsChangeRecordBefore(const ItemChangeRecord& a, const ItemChangeRecord& b)
{
    if (a.m_bUpdated != b.m_bUpdated)
        return a.m_bUpdated;
    if (a.m_nKind != b.m_nKind)
        return a.m_nKind < b.m_nKind;
    // Byte order of the stored single-byte names.
    return VXText::toCp1251(a.m_sTypeName) < VXText::toCp1251(b.m_sTypeName);
}

QString BuildUpdateReport(std::vector<ItemChangeRecord>& records)
{
    std::stable_sort(records.begin(), records.end(), IsChangeRecordBefore);
    QString sReport = QStringLiteral("Обновление из базы данных в проект завершено.");
    QString sLastOutcome;
    QString sLastKind;
    int nCounter = 0;
    for (const ItemChangeRecord& record : records) {
        const QString sOutcome =
            record.m_bUpdated ? QStringLiteral("Изменились следующие изделия:\r\n\r\n")
                              : QStringLiteral("Не удалось изменить следующие изделия:\r\n\r\n");
        if (sOutcome != sLastOutcome) {
            sReport += QStringLiteral("\r\n\r\n\r\n") + sOutcome;
            sLastOutcome = sOutcome;
        } else {
            sReport += QStringLiteral("\r\n\r\n");
        }
        // The kind heading and its numbering run on across the outcome headings.
        const QString sKind = kindHeading(record.m_nKind);
        if (sKind != sLastKind) {
            sReport += sKind;
            sLastKind = sKind;
            nCounter = 1;
        } else {
            ++nCounter;
        }
        sReport += QStringLiteral("%1) ").arg(nCounter) + record.GetText();
    }
    return sReport;
}
