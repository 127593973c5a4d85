#include "main/project/documenttypes.h"

#include <array>

namespace {

struct CDocTypeRow
{
    const char16_t* m_pszName;
    const char16_t* m_pszCode;
};

const std::array<CDocTypeRow, VXDocType::kCount> g_types = {{
    {u"Схема электрическая принципиальная", u"Э3"},
    {u"Схема электрическая соединений", u"Э4"},
    {u"Схема электрическая подключения", u"Э5"},
    {u"Схема электрическая общая", u"Э6"},
    {u"Схема электрическая расположения", u"Э7"},
    {u"Разметка поверхностей", u"РП"},
    {u"Перечень элементов", u"ПЭ"},
    {u"Таблица соединений", u"ТЭ4"},
    {u"Таблица подключения", u"ТЭ5"},
    {u"Таблица общая", u"ТЭ6"},
    {u"Ведомость покупных изделий", u"ВП"},
    {u"Ведомость драгметаллов", u"ВСДМ"},
    {u"Прочие листы", u"ПЛ"},
    {u"Спецификация", u"СП"},
    {u"Тактовая циклограмма", u"ТЦ"},
    {u"Технологическая карта раскладки проводов", u"ТКРП"},
    {u"Таблица надписей", u"ТН"},
    {u"удален - Документ промежуточный после распределения памяти", u""},
    {u"Ведомость комплектующих ПЛК", u"ВКПЛК"},
    {u"удален - Распределение блоков в шкафах", u""},
    {u"Схема подключения модулей ПЛК", u"Э3"},
    {u"удален - Макет программы работы", u""},
    {u"Таблица распределения памяти ПЛК", u"ТРППЛК"},
    {u"удален - Таблица функциональных назначений аппаратов узла", u""},
    {u"удален - Документ программы работы", u""},
    {u"удален - Таблица прямых адресов", u""},
    {u"Программа работы ПЛК", u"ПРПЛК"},
    {u"удален - Список узлов проекта", u""},
    {u"Список ошибок в программе работы ПЛК", u"СОПЛК"},
    {u"Журнал учета изменений", u"ЖПЛК"},
    {u"Пользовательский стиль спецификации", u""},
    {u"", u""},
}};

} // namespace

namespace VXDocType {

QString DefaultName(int nType)
{
    if (nType < 0 || nType >= kCount)
        return QString();
    return QString::fromUtf16(g_types[std::size_t(nType)].m_pszName);
}

QString ShortCode(int nType)
{
    if (nType < 0 || nType >= kCount)
        return QString();
    return QString::fromUtf16(g_types[std::size_t(nType)].m_pszCode);
}

bool HasDocumentSettings(int nType)
{
    return nType >= 0 && nType <= 5;
}

bool IsMultiSheet(int nType)
{
    return (nType >= 0 && nType <= 5) || nType == 14 || nType == 20 || nType == 26;
}

} // namespace VXDocType
