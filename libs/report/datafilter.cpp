#include "libs/report/datafilter.h"

#include "libs/report/datamodel.h"
#include "libs/report/datasection.h"

#include <set>

namespace VX_Report {

const CDataField* FindInheritedField(const CDataModel& model, const CDataType& type,
                                     std::int32_t nField)
{
    // A cycle of parent codes ends the search at the first type seen twice.
    std::set<DataType> seen;
    for (const CDataType* pType = &type; pType && seen.insert(pType->m_nType).second;) {
        if (const CDataField* pField = pType->m_DataFields.Find(nField))
            return pField;
        if (pType->m_nParent == pType->m_nType)
            break;
        pType = model.m_DataTypes.Find(pType->m_nParent);
    }
    return nullptr;
}

QString SubFieldText(const CDataField& field, std::int32_t nField2, std::int32_t nField3)
{
    QString text;
    if (nField2 < 0)
        return text;
    const CDataField* pSub = field.GetDataFields().Find(nField2);
    if (!pSub)
        return text;
    text += u':' + pSub->m_strName;
    if (nField3 >= 0)
        if (const CDataField* pSub2 = pSub->GetDataFields().Find(nField3))
            text += u':' + pSub2->m_strName;
    return text;
}

bool CDataFilter::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement e = node.toElement();
    // Absent, the index names no view.
    m_nDataView = static_cast<std::uint32_t>(Xml::Int(e, "dataview", -1));
    m_nFieldType = Xml::Int(e, "fieldtype", -1);
    m_nFieldType2 = Xml::Int(e, "fieldtype2", -1);
    m_nFieldType3 = Xml::Int(e, "fieldtype3", -1);
    m_strDescription = Xml::Text(e, "description");
    return true;
}

bool CDataFilter::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "dataview", static_cast<std::int32_t>(m_nDataView));
    if (m_nFieldType >= 0)
        Xml::Set(e, "fieldtype", m_nFieldType);
    if (m_nFieldType2 >= 0)
        Xml::Set(e, "fieldtype2", m_nFieldType2);
    if (m_nFieldType3 >= 0)
        Xml::Set(e, "fieldtype3", m_nFieldType3);
    if (!m_strDescription.isEmpty())
        Xml::Set(e, "description", m_strDescription);
    return true;
}

CDataView* CDataFilter::GetDataView() const
{
    const CVXXML* pList = GetParent();
    const auto* pSection = dynamic_cast<const CDataSection*>(pList ? pList->GetParent() : nullptr);
    if (!pSection)
        return nullptr;
    return pSection->m_DataViews.GetAt(m_nDataView);
}

QString CDataFilter::GetText(const CDataModel& model) const
{
    const CDataView* pView = GetDataView();
    if (!pView || pView->m_nDataType == -1)
        return {};
    const CDataType* pType = model.m_DataTypes.Find(pView->m_nDataType);
    if (!pType)
        return {};
    const CDataField* pField = FindInheritedField(model, *pType, m_nFieldType);
    if (!pField)
        return {};
    return pType->m_strName + u':' + pField->m_strName +
           SubFieldText(*pField, m_nFieldType2, m_nFieldType3);
}

bool CDataFilters::Load(const QDomNode& node)
{
    Clear();
    if (node.isNull())
        return false;
    for (const QDomElement& child : Xml::Children(node, QStringLiteral("datafilter"))) {
        auto filter = std::make_unique<CDataFilter>();
        filter->Load(child);
        Add(std::move(filter));
    }
    return true;
}

bool CDataFilters::Save(QDomNode node)
{
    return Xml::SaveList(*this, node);
}

std::size_t CDataFilters::Add(std::unique_ptr<CDataFilter> p)
{
    if (!p)
        return 0;
    p->SetParent(this);
    return TListPtr::Add(std::move(p));
}

} // namespace VX_Report
