#include "libs/report/formcheck.h"

namespace VX_Report {

namespace {

class CChecker
{
public:
    CChecker(const CDataModel& model, QStringList& problems) : m_model(model), m_problems(problems)
    {
    }

    void Section(const CDataSection& section, std::size_t nSection)
    {
        m_where = QStringLiteral("Раздел %1 «%2»").arg(nSection + 1).arg(section.m_strName);
        std::size_t nView = 0;
        for (const auto& view : section.m_DataViews) {
            ++nView;
            if (!view)
                continue;
            if (!m_model.m_DataTypes.Find(view->m_nDataType))
                Report(QStringLiteral("вид данных %1: тип данных %2 отсутствует в модели данных")
                           .arg(nView)
                           .arg(view->m_nDataType));
            for (const auto& join : view->m_DataViewJoins)
                if (join && !m_model.m_DataConstraints.Find(join->m_nConstraintType))
                    Report(QStringLiteral("вид данных %1: связь %2 отсутствует в модели данных")
                               .arg(nView)
                               .arg(join->m_nConstraintType));
        }
        for (const auto& column : section.m_DataColumns)
            for (const auto& view : column->m_ColumnDataViews)
                if (view->m_nDataView >= 0 || view->m_nFieldType >= 0)
                    Field(section, view->m_nDataView, view->m_nFieldType, view->m_nFieldType2,
                          view->m_nFieldType3,
                          QStringLiteral("столбец %1").arg(column->m_nColumn + 1));
        for (const auto& group : section.m_DataGroups)
            for (const auto& view : group->m_GroupDataViews)
                Field(section, view->m_nDataView, view->m_nFieldType, view->m_nFieldType2,
                      view->m_nFieldType3,
                      QStringLiteral("группа в столбце %1").arg(group->m_nColumn + 1));
        std::size_t nFilter = 0;
        for (const auto& filter : section.m_DataFilters)
            Field(section, static_cast<std::int32_t>(filter->m_nDataView), filter->m_nFieldType,
                  filter->m_nFieldType2, filter->m_nFieldType3,
                  QStringLiteral("фильтр %1").arg(++nFilter));
    }

private:
    void Report(const QString& text) { m_problems.append(m_where + QStringLiteral(": ") + text); }

    void Field(const CDataSection& section, std::int32_t nView, std::int32_t nField,
               std::int32_t nField2, std::int32_t nField3, const QString& what)
    {
        const CDataView* view =
            nView < 0 ? nullptr : section.m_DataViews.GetAt(static_cast<std::size_t>(nView));
        if (!view) {
            Report(QStringLiteral("%1 ссылается на вид данных %2, которого нет в разделе")
                       .arg(what)
                       .arg(nView));
            return;
        }
        const CDataType* type = m_model.m_DataTypes.Find(view->m_nDataType);
        if (!type)
            return; // reported with the view
        const CDataField* field = FindInheritedField(m_model, *type, nField);
        if (!field) {
            Report(QStringLiteral("%1: поле %2 типа данных «%3» отсутствует в модели данных")
                       .arg(what)
                       .arg(nField)
                       .arg(type->m_strName));
            return;
        }
        if (nField2 < 0)
            return;
        const CDataField* sub = field->GetDataFields().Find(nField2);
        if (!sub || (nField3 >= 0 && !sub->GetDataFields().Find(nField3)))
            Report(QStringLiteral("%1: вложенное поле %2:%3 поля «%4» отсутствует в модели данных")
                       .arg(what)
                       .arg(nField2)
                       .arg(nField3)
                       .arg(field->m_strName));
    }

    const CDataModel& m_model;
    QStringList& m_problems;
    QString m_where;
};

} // namespace

QStringList CheckFormAgainstModel(const CReportForm& form, const CDataModel& model)
{
    QStringList problems;
    if (!model.m_ReportTypes.Find(form.m_nReportType))
        problems.append(
            QStringLiteral("Тип отчета %1 отсутствует в модели данных").arg(form.m_nReportType));
    CChecker checker(model, problems);
    std::size_t nSection = 0;
    for (const auto& section : form.m_DataSections)
        if (section)
            checker.Section(*section, nSection++);
    return problems;
}

} // namespace VX_Report
