#include "libs/report/columndataview.h"

#include "libs/report/datafilter.h"
#include "libs/report/datamodel.h"
#include "libs/report/datasection.h"

namespace VX_Report {

QString BlanksToAt(const QString& text)
{
    return QString(text).replace(u' ', u'@');
}

QString AtToBlanks(const QString& text)
{
    return QString(text).replace(u'@', u' ');
}

bool CColumnDataView::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    const QDomElement e = node.toElement();
    m_strPrefix = AtToBlanks(Xml::Text(e, "prefix"));
    m_strPostfix = AtToBlanks(Xml::Text(e, "postfix"));
    m_nDataView = Xml::Int(e, "dataview", -1);
    m_nFieldType = Xml::Int(e, "fieldtype", -1);
    m_nFieldType2 = Xml::Int(e, "fieldtype2", -1);
    m_nFieldType3 = Xml::Int(e, "fieldtype3", -1);
    m_strSpecify = Xml::Text(e, "specify");
    m_strDescription = Xml::Text(e, "description");
    m_nSumField = Xml::Flag(e, "sumfield", false) ? 1 : 0;
    return true;
}

bool CColumnDataView::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    if (!m_strPrefix.isEmpty())
        Xml::Set(e, "prefix", BlanksToAt(m_strPrefix));
    if (!m_strPostfix.isEmpty())
        Xml::Set(e, "postfix", BlanksToAt(m_strPostfix));
    if (m_nDataView >= 0)
        Xml::Set(e, "dataview", m_nDataView);
    if (m_nFieldType >= 0)
        Xml::Set(e, "fieldtype", m_nFieldType);
    if (m_nFieldType2 >= 0)
        Xml::Set(e, "fieldtype2", m_nFieldType2);
    if (m_nFieldType3 >= 0)
        Xml::Set(e, "fieldtype3", m_nFieldType3);
    if (!m_strSpecify.isEmpty())
        Xml::Set(e, "specify", m_strSpecify);
    if (!m_strDescription.isEmpty())
        Xml::Set(e, "description", m_strDescription);
    Xml::SetFlag(e, "sumfield", m_nSumField != 0);
    return true;
}

bool CColumnDataView::IsEqual(const CColumnDataView& other) const
{
    return m_nDataView == other.m_nDataView && m_nFieldType == other.m_nFieldType &&
           m_nFieldType2 == other.m_nFieldType2 && m_nFieldType3 == other.m_nFieldType3;
}

CDataView* CColumnDataView::GetDataView() const
{
    if (m_nDataView < 0)
        return nullptr;
    const CVXXML* pList = GetParent();
    const CVXXML* pOwner = pList ? pList->GetParent() : nullptr;
    const CVXXML* pOwnerList = pOwner ? pOwner->GetParent() : nullptr;
    const auto* pSection =
        dynamic_cast<const CDataSection*>(pOwnerList ? pOwnerList->GetParent() : nullptr);
    if (!pSection)
        return nullptr;
    return pSection->m_DataViews.GetAt(static_cast<std::size_t>(m_nDataView));
}

QString CColumnDataView::GetText(const CDataModel& model, bool bUserData) const
{
    const CDataView* pView = GetDataView();
    if (!pView || pView->m_nDataType == -1)
        return {};
    const CDataType* pType = model.m_DataTypes.Find(pView->m_nDataType);
    if (!pType)
        return {};
    if (bUserData)
        return QStringLiteral("Пользовательские данные(") + pType->m_strName + u')';
    QString text = m_strPrefix;
    if (const CDataField* pField = FindInheritedField(model, *pType, m_nFieldType)) {
        text += pType->m_strName;
        if (!m_strSpecify.isEmpty())
            text += QStringLiteral(" (") + m_strSpecify + u')';
        text += u':' + pField->m_strName;
        text += SubFieldText(*pField, m_nFieldType2, m_nFieldType3);
    }
    return text + m_strPostfix;
}

bool CColumnDataViews::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    for (const QDomElement& child : Xml::Children(node, QStringLiteral("columndataview"))) {
        auto view = std::make_unique<CColumnDataView>();
        view->Load(child);
        Add(std::move(view));
    }
    return true;
}

bool CColumnDataViews::Save(QDomNode node)
{
    return Xml::SaveList(*this, node);
}

std::size_t CColumnDataViews::Add(std::unique_ptr<CColumnDataView> p)
{
    if (!p)
        return 0;
    p->SetParent(this);
    return TListPtr::Add(std::move(p));
}

CColumnDataView* CColumnDataViews::GetSum()
{
    for (CColumnDataView* view = GetFirst(); view; view = GetNext())
        if (view->m_nSumField)
            return view;
    return nullptr;
}

bool CGroupDataViews::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    for (const QDomElement& child : Xml::Children(node, QStringLiteral("groupdataview"))) {
        auto view = std::make_unique<CGroupDataView>();
        view->Load(child);
        Add(std::move(view));
    }
    return true;
}

bool CGroupDataViews::Save(QDomNode node)
{
    return Xml::SaveList(*this, node);
}

std::size_t CGroupDataViews::Add(std::unique_ptr<CGroupDataView> p)
{
    if (!p)
        return 0;
    p->SetParent(this);
    return TListPtr::Add(std::move(p));
}

} // namespace VX_Report
