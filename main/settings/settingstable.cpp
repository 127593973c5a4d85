#include "main/settings/settingstable.h"

#include "main/entry/streams/streamvalues.h"
#include "main/settings/regappsettings.h"
#include "platform/core/littleendian.h"

#include <QStringList>

#include <array>
#include <iterator>

namespace {

const CIntSettingRow g_intSettings[] = {
    {u"УГО\\БЦО", u"Контроль буквенного кода", 1},
    {u"УГО\\БЦО", u"Видимость дополнительного поля 1", 0},
    {u"УГО\\БЦО", u"Видимость дополнительного поля 2", 0},
    {u"УГО\\БЦО", u"Видимость дополнительного поля 3", 0},
    {u"УГО\\БЦО", u"Видимость дополнительного поля 4", 0},
    {u"УГО\\БЦО", u"Видимость дополнительного поля 5", 0},
    {u"УГО\\БЦО", u"Видимость дополнительного поля 6", 0},
    {u"УГО\\БЦО", u"Латинские символы в буквенном коде позиционного обозначения", 1},
    {u"УГО\\БЦО", u"Наличие номера в позиционном обозначении", 1},
    {u"УГО\\БЦО", u"Отсутствие спецсимволов", 1},
    {u"УГО\\БЦО", u"Добавление порядкового номера", 0},
    {u"Диалог вставки УГО", u"Индекс угла поворота по умолчанию", 0},
    {u"Диалог вставки УГО", u"Оставить диалог активным", 0},
    {u"Соединители", u"Устанавливать точку связи при X-образном пересечении", 0},
    {u"Сохранение", u"Разрешить автосохранение", 1},
    {u"Сохранение", u"Интервал автосохранения", 10},
    {u"УГО", u"Отображать адресную ссылку", 0},
    {u"УГО", u"Отображать перекрестную ссылку", 0},
    {u"УГО", u"Отображать номер зажима", 1},
    {u"УГО", u"Отображать поля, заполняемые из БД", 0},
    {u"УГО", u"Отображать номер листа", 1},
    {u"УГО", u"Отображать номер зоны", 1},
    {u"УГО", u"Количество ссылок в строке", 0},
    {u"УГО", u"Тип ссылки (0 - базовый, 1 - зависимый, 2 - смешанный)", 2},
    {u"УГО", u"Отображать обозначение прибора", 1},
    {u"Клеммники", u"Видимость значений", 0},
    {u"Клеммники", u"Тип клеммы", 0},
    {u"Клеммники", u"Номер зажима соответствует маркировке линии связи", 0},
    {u"Соединители", u"Маркировка соответствует адресу канала", 1},
    {u"Перечень элементов", u"C графой \"Зона\"", 0},
    {u"Перечень элементов", u"Cуммировать", 0},
    {u"Перечень элементов", u"С графой \"Тип и тех. хар-ка\"", 0},
    {u"Перечень элементов", u"Не включать ГОСТ/ТУ", 0},
    {u"Перечень элементов", u"Ширина строки для переноса в графе \"Поз. обозначение\"", 20},
    {u"Перечень элементов", u"Ширина строки для переноса в графе \"Наименование\"", 50},
    {u"Перечень элементов", u"С оболочкой", 0},
    {u"Перечень элементов", u"С поверхностью", 0},
    {u"Перечень элементов", u"Аппараты без МУ", 1},
    {u"Перечень элементов", u"в начале перечня элементов", 1},
    {u"Перечень элементов", u"перед группой элементов", 1},
    {u"Перечень элементов", u"после группы элементов", 0},
    {u"Перечень элементов", u"после каждого элемента", 1},
    {u"Таблица соединений", u"Форма таблицы соединений", 1},
    {u"Ведомость покупных изделий", u"Ширина строки для переноса в графе \"Поставщик\"", 30},
    {u"Ведомость покупных изделий", u"Ширина строки для переноса в графе \"Наименование\"", 20},
    {u"Ведомость покупных изделий", u"в начале перечня элементов", 1},
    {u"Ведомость покупных изделий", u"после каждого элемента", 1},
    {u"Общие", u"Фиксация линии связи в точке подключения", 1},
    {u"Общие", u"Выборка аппаратов по УГО", 1},
    {u"УГО", u"Отображать тип провода", 1},
    {u"Клеммники", u"Устанавливать клемму на линии эл.связи,подключенной к шине", 0},
    {u"Редактор документации ПЛК", u"Количество УГО в строке", 10},
    {u"Редактор документации ПЛК", u"Автоматически добавлять аппарта из программы работы ПЛК", 1},
    {u"Редактор документации ПЛК", u"Создавать документы ПЛК", 0},
    {u"Редактор документации ПЛК", u"Включить таблицу аппаратов", 1},
    {u"Перечень элементов", u"перед оболочкой", 0},
    {u"Перечень элементов", u"после оболочки", 0},
    {u"Перечень элементов", u"перед поверхностью", 0},
    {u"Перечень элементов", u"после поверхности", 0},
    {u"Общие", u"Минимизировать менеджер проектов", 0},
    {u"Общие", u"Оптимизировать по количеству подключений на зажим аппарата", 0},
    {u"Общие", u"Восстановление модели при открытии листа", 1},
    {u"Общие", u"Отмена действий", 1},
    {u"Общие", u"Максимальное количество операций отмены", 10},
    {u"Общие", u"Включить сетку", 1},
    {u"Диалог вставки серии УГО", u"Индекс угла поворота по умолчанию", 0},
    {u"Диалог вставки серии УГО", u"Оставить диалог активным", 1},
    {u"Диалог вставки серии УГО", u"Условная вставка", 0},
    {u"УГО", u"Отображать обозначение документа", 1},
    {u"Клеммники", u"Отображать БЦО", 1},
    {u"Клеммники", u"Отображать номер клеммы", 1},
    {u"Клеммники", u"Количество клемм в клеммнике по умолчанию", 1000000},
    {u"Клеммники", u"Количество подключений на клемму", 2},
    {u"Клеммники", u"Номер первой клеммы", 1},
    {u"Клеммники", u"Типы подключений (левый, правый, смешанный)", 2},
    {u"Клеммники\\Таблица\\Заголовок", u"Количество колонок", 13},
    {u"Клеммники\\Таблица\\Заголовок", u"Высота", 500},
    {u"Клеммники\\Таблица\\Содержание", u"Высота", 500},
    {u"Клеммники\\Таблица\\Содержание", u"Однострочный текст", 1},
    {u"Клеммники\\Таблица\\Содержание", u"Вертикальное форматирование", 1},
    {u"Клеммники\\Таблица\\Содержание", u"Горизонтальное форматирование", 0},
    {u"Перечень элементов", u"Сопустствующие детали аппарата", 0},
    {u"Перечень элементов", u"БЦО сопутствующего элемента", 1},
    {u"Таблица соединений", u"Сортировка соединений", 1},
    {u"Перечень элементов", u"Отображать зажимы клеммников", 0},
    {u"Соединители\\Групповая линия", u"Отображать точку связи при T-образном пересечении ГрЛС", 1},
    {u"Соединители\\Линии связей", u"Угол отображения номера линии в группе", 0},
    {u"Перечень элементов", u"Отображать устройство", 1},
    {u"Перечень элементов", u"Отображать функциональную группу", 1},
    {u"Перечень элементов", u"Отображать конструктивное обозначение", 1},
    {u"Соединители\\Линии связей", u"Видимость номера линии в группе", 1},
    {u"Соединители\\Групповая линия\\Кабель", u"Видимость типа кабеля", 1},
    {u"Клеммники\\Таблица", u"Вид УГО многоярусного клеммника", 0},
    {u"Клеммники\\Таблица\\Перемычка", u"Вид перемычки клеммника", 0},
    {u"Клеммники", u"Видимость порядкового номера БЦО", 0},
    {u"Клеммники", u"Угол поворота клеммы по умолчанию", 0},
    {u"Общие", u"Фильтр перемычек по количеству полюсов", 0},
    {u"Общие", u"Затягивать ЛС", 1},
    {u"Общие", u"Контроль объединения ПУ", 0},
    {u"Общие", u"Значение фильтра перемычек по количеству полюсов", 0},
    {u"Общие", u"Значение имени фильтра", 0},
    {u"Перечень элементов", u"С номером листа в графе \"Зона\"", 1},
    {u"Клеммники", u"Исключение клеммы из ПУ", 1},
    {u"УГО\\БЦО", u"Видимость БЦО", 1},
    {u"Соединители\\Линии связей", u"Маркировка вместо номера группы", 0},
    {u"Общие", u"Фильтровать дерево в диалоге Выбор типа изделия", 1},
    {u"Отображать на символе обрыва линии связи обозначение", u"Потенциального узла", 1},
    {u"Отображать на символе обрыва линии связи обозначение", u"Номера листа", 1},
    {u"Отображать на символе обрыва линии связи обозначение", u"Зоны листа", 1},
    {u"Отображать на символе обрыва линии связи обозначение", u"Документа", 1},
    {u"Отображать на символе обрыва групповой линии связи обозначение", u"Потенциального узла", 1},
    {u"Отображать на символе обрыва групповой линии связи обозначение", u"Номера листа", 1},
    {u"Отображать на символе обрыва групповой линии связи обозначение", u"Зоны листа", 1},
    {u"Отображать на символе обрыва групповой линии связи обозначение", u"Документа", 1},
    {u"Клеммники", u"Маркировка клеммы соответствует позиции", 1},
};

const CStringSettingRow g_stringSettings[] = {
    {u"Соединители", u"Область подключения к линии связи", u"3"},
    {u"УГО\\БЦО", u"Устройство", u""},
    {u"УГО\\БЦО", u"Функциональная группа", u""},
    {u"УГО\\БЦО", u"Конструктивное обозначение", u""},
    {u"Клеммники", u"Имя перемычки выбранного типа", u""},
    {u"Соединители", u"Ширина электрической шины", u"3"},
    {u"Соединители", u"Функциональные цепи", u""},
    {u"Сохранение", u"Каталог временных файлов", u"SYSTMPDIR"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 1", u"0 0 0.00 1 1 0 Тип кабеля (входной)"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 2", u"0 1 0.00 1 1 0 Тип провода (входной)"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 3", u"1 2 0.00 1 1 0 Адрес входа"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 4", u"0 3 0.00 1 1 0 Перемычка"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 5", u"0 4 0.00 1 1 0 Тип перемычки"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 6", u"0 5 0.00 1 1 0 № п/п"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 7", u"0 6 0.00 1 1 0 Тип клеммы"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 8", u"1 7 0.00 1 1 0 Потенциальный узел"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 9", u"0 8 0.00 1 1 0 Цепь"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 10", u"0 9 0.00 1 1 0 Функциональная цепь"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 11", u"1 10 0.00 1 1 0 Адрес выхода"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 12", u"0 11 0.00 1 1 0 Тип провода (выходной)"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 13", u"0 12 0.00 1 1 0 Тип кабеля (выходной)"},
    {u"Перечень элементов", u"Без места установки", u"Установить по месту"},
    {u"Соединители\\Групповая линия\\Кабель", u"Начинать обозначение с символа", u"1"},
    {u"Соединители\\Групповая линия\\Жгут\\Внутренний", u"Начинать обозначение с символа", u"W"},
    {u"Соединители\\Групповая линия\\Жгут\\Внешний", u"Начинать обозначение с символа", u"W"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 14", u"0 13 0.00 1 1 0 Номер яруса"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 15", u"0 14 0.00 1 1 0 № п/п (копия)"},
    {u"Соединители\\Групповая линия\\Кабель", u"Радиус символа", u"6"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 16", u"0 15 0.00 1 1 0 Примечание"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 17", u"0 16 0.00 1 1 0 УГО перемычки"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 18", u"0 17 0.00 1 1 0 Номер жгута (вход)"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 19", u"0 18 0.00 1 1 0 Номер кабеля (вход)"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 20", u"0 19 0.00 1 1 0 Номер кабеля (выход)"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 21", u"0 20 0.00 1 1 0 Номер жгута (выход)"},
    {u"Клеммники", u"Начинать маркировку клемм с номера", u"1"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 22", u"1 21 0.00 1 1 0 Контакт"},
    {u"Клеммники\\Таблица\\Заголовок", u"Колонка 23", u"0 22 0.00 1 1 0 Контакт (копия)"},
};

static_assert(std::size(g_intSettings) == kIntSettingCount);
static_assert(std::size(g_stringSettings) == kStringSettingCount);

const QString kDesignationSection = QStringLiteral("УГО\\БЦО");

const std::array<const char16_t*, kSeparatorCount> g_prefixKeys = {
    u"Устройство символ до", u"Функциональная группа символ до",
    u"Конструктивное обозначение символ до"};
const std::array<const char16_t*, kSeparatorCount> g_prefixDefaults = {u"=", u"#", u"+"};
const std::array<const char16_t*, kSeparatorCount> g_suffixKeys = {
    u"Устройство символ после", u"Функциональная группа символ после",
    u"Конструктивное обозначение символ после"};

const std::array<const char16_t*, kTextStyleCount> g_textStyleNames = {
    u"УГО: БЦО аппарата",
    u"УГО: БЦО составной части",
    u"УГО: Обозначение прибора",
    u"УГО: Номер монтажной единицы",
    u"УГО: Номер зажима",
    u"УГО: Адресная ссылка",
    u"УГО: Адрес канала",
    u"УГО: Перекрестная ссылка",
    u"УГО: Надпись",
    u"УГО: Текстовые поля БД",
    u"УГО: Текстовые поля пользователя",
    u"УГО: Прочие текстовые поля",
    u"Маркировка линий связи",
    u"Имя шины",
    u"Номер линии в группе",
    u"Обозначение кабеля",
    u"Клеммник",
    u"Клемма",
    u"Символ обрыва",
    u"УГО клеммника: Обозначение прибора",
    u"УГО клеммника: Номер монтажной единицы",
    u"УГО клеммника: БЦО",
    u"УГО клеммника: Заголовок таблицы",
    u"УГО клеммника: Строки таблицы",
    u"Обозначение внутреннего жгута",
    u"Обозначение внешнего жгута",
    u"Тип кабеля",
    u"УГО клеммника: Номер яруса",
};

// A row number outside a table names no setting: it reads as empty and is never written.
const CIntSettingRow g_noIntSetting{u"", u"", 0};
const CStringSettingRow g_noStringSetting{u"", u"", u""};

bool isRow(int nIndex, int nCount)
{
    return nIndex >= 0 && nIndex < nCount;
}

QString text(const char16_t* psz)
{
    return QString::fromUtf16(psz);
}

QString textStyleSection(int nKind)
{
    return QStringLiteral("Шрифт текстовых полей\\") + text(g_textStyleNames[std::size_t(nKind)]);
}

// A raw value shorter than its field counts as missing.
template <class T>
T readRaw(const QString& sSection, const QString& sName, T defaultValue)
{
    const std::optional<QByteArray> data =
        CRegAppSettings::Current().GetProfileBinary(sSection, sName);
    if (!data || std::size_t(data->size()) < sizeof(T))
        return defaultValue;
    return VXBytes::loadLE<T>(reinterpret_cast<const unsigned char*>(data->constData()));
}

template <class T>
void writeRaw(const QString& sSection, const QString& sName, T value)
{
    unsigned char bytes[sizeof(T)];
    VXBytes::storeLE(value, bytes);
    CRegAppSettings::Current().WriteProfileBinary(
        sSection, sName, QByteArray(reinterpret_cast<const char*>(bytes), sizeof(T)));
}

} // namespace

const CIntSettingRow& IntSettingRow(int nIndex)
{
    return isRow(nIndex, kIntSettingCount) ? g_intSettings[nIndex] : g_noIntSetting;
}

const CStringSettingRow& StringSettingRow(int nIndex)
{
    return isRow(nIndex, kStringSettingCount) ? g_stringSettings[nIndex] : g_noStringSetting;
}

std::int32_t GetSetting(int nIndex)
{
    if (!isRow(nIndex, kIntSettingCount))
        return 0;
    const CIntSettingRow& row = g_intSettings[nIndex];
    return CRegAppSettings::Current().GetProfileInt(text(row.m_pszSection), text(row.m_pszKey),
                                                    row.m_nDefault);
}

int WriteSetting(int nIndex, std::int32_t nValue)
{
    if (!isRow(nIndex, kIntSettingCount))
        return 0;
    const CIntSettingRow& row = g_intSettings[nIndex];
    CRegAppSettings::Current().WriteProfileInt(text(row.m_pszSection), text(row.m_pszKey), nValue);
    return 0;
}

QString GetStringSetting(int nIndex)
{
    if (!isRow(nIndex, kStringSettingCount))
        return QString();
    const CStringSettingRow& row = g_stringSettings[nIndex];
    return CRegAppSettings::Current().GetProfileString(text(row.m_pszSection), text(row.m_pszKey),
                                                       text(row.m_pszDefault));
}

void WriteStringSetting(int nIndex, const QString& sValue)
{
    if (!isRow(nIndex, kStringSettingCount))
        return;
    const CStringSettingRow& row = g_stringSettings[nIndex];
    CRegAppSettings::Current().WriteProfileString(text(row.m_pszSection), text(row.m_pszKey),
                                                  sValue);
}

QString GetDesignationPrefix(int nIndex)
{
    if (!isRow(nIndex, kSeparatorCount))
        return QString();
    return CRegAppSettings::Current().GetProfileString(kDesignationSection,
                                                       text(g_prefixKeys[std::size_t(nIndex)]),
                                                       text(g_prefixDefaults[std::size_t(nIndex)]));
}

void WriteDesignationPrefix(int nIndex, const QString& sValue)
{
    if (!isRow(nIndex, kSeparatorCount))
        return;
    CRegAppSettings::Current().WriteProfileString(kDesignationSection,
                                                  text(g_prefixKeys[std::size_t(nIndex)]), sValue);
}

QString GetDesignationSuffix(int nIndex)
{
    if (!isRow(nIndex, kSeparatorCount))
        return QString();
    return CRegAppSettings::Current().GetProfileString(
        kDesignationSection, text(g_suffixKeys[std::size_t(nIndex)]), QString());
}

void WriteDesignationSuffix(int nIndex, const QString& sValue)
{
    if (!isRow(nIndex, kSeparatorCount))
        return;
    CRegAppSettings::Current().WriteProfileString(kDesignationSection,
                                                  text(g_suffixKeys[std::size_t(nIndex)]), sValue);
}

QUuid GetBinarySetting(int nIndex)
{
    if (nIndex != 0)
        return QUuid();
    const std::optional<QByteArray> data = CRegAppSettings::Current().GetProfileBinary(
        QStringLiteral("Клеммники"), QStringLiteral("Тип перемычки(GUID)"));
    QUuid guid;
    if (data && data->size() == 16) {
        imemstream in(*data);
        ReadValue(in, guid);
    }
    return guid;
}

void WriteBinarySetting(int nIndex, const QUuid& value)
{
    if (nIndex != 0)
        return;
    omemstream out;
    WriteValue(out, value);
    CRegAppSettings::Current().WriteProfileBinary(
        QStringLiteral("Клеммники"), QStringLiteral("Тип перемычки(GUID)"), out.bytes());
}

void GetTextStyle(int nKind, CTextStyle& style)
{
    if (!isRow(nKind, kTextStyleCount)) {
        style = CTextStyle();
        return;
    }
    CRegAppSettings& app = CRegAppSettings::Current();
    const QString sSection = textStyleSection(nKind);
    const CTextStyle defaults;
    style.m_sFontName =
        app.GetProfileString(sSection, QStringLiteral("Имя шрифта"), defaults.m_sFontName);
    style.m_bBold = app.GetProfileInt(sSection, QStringLiteral("Полужирный"), 0) != 0;
    style.m_bItalic = app.GetProfileInt(sSection, QStringLiteral("Курсив"), 1) != 0;
    style.m_bUnderline = app.GetProfileInt(sSection, QStringLiteral("Подчеркнутый"), 0) != 0;
    style.m_dLineStep = readRaw(sSection, QStringLiteral("Шаг строк"), defaults.m_dLineStep);
    style.m_dHeight = readRaw(sSection, QStringLiteral("Выстоа шрифта"), defaults.m_dHeight);
    style.m_dNarrowing = readRaw(sSection, QStringLiteral("Сужение"), defaults.m_dNarrowing);
    style.m_nColor = readRaw(sSection, QStringLiteral("Цвет"), defaults.m_nColor);
    style.m_bUseDefaults =
        app.GetProfileInt(sSection, QStringLiteral("Использовать значения по умолчанию"), 1) != 0;
}

void WriteTextStyle(int nKind, const CTextStyle& style)
{
    if (!isRow(nKind, kTextStyleCount))
        return;
    CRegAppSettings& app = CRegAppSettings::Current();
    const QString sSection = textStyleSection(nKind);
    app.WriteProfileString(sSection, QStringLiteral("Имя шрифта"), style.m_sFontName);
    app.WriteProfileInt(sSection, QStringLiteral("Полужирный"), style.m_bBold);
    app.WriteProfileInt(sSection, QStringLiteral("Курсив"), style.m_bItalic);
    app.WriteProfileInt(sSection, QStringLiteral("Подчеркнутый"), style.m_bUnderline);
    writeRaw(sSection, QStringLiteral("Шаг строк"), style.m_dLineStep);
    writeRaw(sSection, QStringLiteral("Выстоа шрифта"), style.m_dHeight);
    writeRaw(sSection, QStringLiteral("Сужение"), style.m_dNarrowing);
    writeRaw(sSection, QStringLiteral("Цвет"), style.m_nColor);
    app.WriteProfileInt(sSection, QStringLiteral("Использовать значения по умолчанию"),
                        style.m_bUseDefaults);
}

QString FindTerminalTableColumn(int nColumn)
{
    for (int nRow = 0; nRow < kStringSettingCount; ++nRow) {
        if (!text(g_stringSettings[nRow].m_pszKey).contains(QStringLiteral("Колонка")))
            continue;
        const QString sValue = GetStringSetting(nRow);
        // Six fields, then the caption, which may hold blanks of its own.
        const QStringList fields = sValue.split(' ');
        if (fields.size() < 7)
            continue;
        bool bOk = false;
        if (fields[1].toInt(&bOk) == nColumn && bOk)
            return sValue;
    }
    return QString();
}
