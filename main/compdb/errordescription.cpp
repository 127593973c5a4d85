#include "main/compdb/errordescription.h"

#include <array>

namespace {

const std::array<const char*, 11> kTemplates = {
    "",
    "При создании трассы прохождения потенциального узла % было превышено допустимое "
    "количество подключений на зажим аппарата %",
    "При изменении трассы прохождения потенциального узла % было превышено допустимое "
    "количество подключений на зажим аппарата %",
    "Нарушение математической модели проекта. Возникла внутренняя ошибка при подключении "
    "потенциального узла % к зажиму аппарата %",
    "Нарушение математической модели проекта. Возникла внутренняя ошибка при создании трассы "
    "прохождения потенциального узла % при поиске зажима аппарата для подключения зажима %",
    "При создании трассы прохождения потенциального узла % на поверхности \"%\" оболочки \"%\" "
    "была установлена опция \"Связь с поверхностью другой оболочки\"",
    "Нарушение математической модели проекта. Выявлена зацикленность трассы прохождения "
    "потенциального узла %",
    "Из-за возникновения зацикленности в потенциальном узле % ( трасса % ) соединение % было "
    "отменено",
    "Превышено допустимое количество подключений на следующих зажимах: \n% \nСохранить "
    "трассировку потенциального узла с превышением количества подключений?",
    "Превышено допустимое количество подключений на следующих зажимах: \n% \nПродолжить "
    "формирование документа?",
    "Объединяются два потенциальных узла с разной маркировкой: \n'%'  и  '%' \nПродолжить "
    "объединение?",
};

} // namespace

QString CErrorDescription::FormatError(std::int32_t nNumber, const QStringList& texts)
{
    if (nNumber < 1 || nNumber >= std::int32_t(kTemplates.size()))
        return {};
    QString sText = QString::fromUtf8(kTemplates[size_t(nNumber)]);
    // Each text takes the first "%" left, so a "%" inside an inserted text is taken next.
    for (const QString& sPart : texts) {
        const qsizetype nAt = sText.indexOf(u'%');
        if (nAt < 0)
            continue;
        sText.replace(nAt, 1, sPart);
    }
    return sText;
}

void CErrorDescription::AddError(std::int32_t nNumber, const QStringList& texts)
{
    m_entries.push_back({nNumber, FormatError(nNumber, texts)});
}

void CErrorDescription::AddText(std::int32_t nCode, const QString& sText)
{
    m_entries.push_back({nCode, sText});
}

bool CErrorDescription::Contains(std::int32_t nCode, const QString& sText) const
{
    for (const SEntry& entry : m_entries)
        if (entry.nCode == nCode && entry.sText == sText)
            return true;
    return false;
}

bool CErrorDescription::GetAt(qsizetype nIndex, std::int32_t& nCode, QString& sText) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return false;
    nCode = m_entries[size_t(nIndex)].nCode;
    sText = m_entries[size_t(nIndex)].sText;
    return true;
}

QString CErrorDescription::GetText(bool bWithCodes) const
{
    QString sText;
    for (const SEntry& entry : m_entries) {
        if (&entry != &m_entries.front())
            sText += QStringLiteral("\n\n");
        sText += entry.sText;
        if (bWithCodes)
            sText += QString::asprintf(" (#%.4d)", int(entry.nCode));
    }
    return sText;
}
