#include "libs/report/tableheader.h"

#include "libs/report/reportform.h"

namespace VX_Report {

namespace {

// Removes the references to one header row or column from every cell; a cell left without
// references of that kind is removed.
template <class Refs>
void removeFromItems(CHeaderItems& items, std::size_t nIndex, Refs CHeaderItem::*refs)
{
    const auto nID = static_cast<std::int32_t>(nIndex);
    for (std::size_t i = 0; i < items.GetCount();) {
        CHeaderItem* item = items.GetAt(i);
        if (!item) {
            ++i;
            continue;
        }
        (item->*refs).RemoveIndex(nID);
        if ((item->*refs).IsEmpty())
            items.TListPtr::DelAt(i);
        else
            ++i;
    }
}

template <class T, class Array>
bool loadArray(Array& array, const QDomNode& node)
{
    array.Clear();
    if (node.isNull())
        return false;
    for (const QDomElement& child : Xml::Children(node, T().GetNode())) {
        auto element = std::make_unique<T>();
        element->Load(child);
        array.Add(std::move(element));
    }
    return true;
}

template <class Array>
bool saveArray(Array& array, const QString& name, QDomNode node)
{
    QDomElement e = Xml::Append(node, name);
    if (e.isNull())
        return false;
    for (const auto& element : array)
        if (element)
            element->Save(e);
    return true;
}

} // namespace

bool CHeaderRow::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    m_nHeight = Xml::Int(node.toElement(), "height", 10);
    return true;
}

bool CHeaderRow::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "height", m_nHeight);
    return true;
}

bool CHeaderColumn::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    m_nWidth = Xml::Int(node.toElement(), "width", 50);
    return true;
}

bool CHeaderColumn::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "width", m_nWidth);
    return true;
}

bool CHeaderRows::Load(const QDomNode& node)
{
    return loadArray<CHeaderRow>(*this, node);
}

bool CHeaderRows::Save(QDomNode node)
{
    return saveArray(*this, GetNode(), node);
}

bool CHeaderRows::DelAt(std::size_t nIndex)
{
    if (!TArrayPtr::DelAt(nIndex))
        return false;
    if (auto* pHeader = dynamic_cast<CTableHeader*>(GetParent()))
        removeFromItems(pHeader->m_HeaderItems, nIndex, &CHeaderItem::m_ItemRows);
    return true;
}

bool CHeaderColumns::Load(const QDomNode& node)
{
    return loadArray<CHeaderColumn>(*this, node);
}

bool CHeaderColumns::Save(QDomNode node)
{
    return saveArray(*this, GetNode(), node);
}

std::size_t CHeaderColumns::Add(std::unique_ptr<CHeaderColumn> p)
{
    if (!p)
        return 0;
    p->SetParent(this);
    return TArrayPtr::Add(std::move(p));
}

bool CHeaderColumns::DelAt(std::size_t nIndex)
{
    if (!TArrayPtr::DelAt(nIndex))
        return false;
    auto* pHeader = dynamic_cast<CTableHeader*>(GetParent());
    if (!pHeader)
        return true;
    removeFromItems(pHeader->m_HeaderItems, nIndex, &CHeaderItem::m_ItemColumns);

    const CVXXML* pTable = pHeader->GetParent();
    const CVXXML* pSpecification = pTable ? pTable->GetParent() : nullptr;
    auto* pForm =
        dynamic_cast<CReportForm*>(pSpecification ? pSpecification->GetParent() : nullptr);
    if (!pForm)
        return true;
    // The data column that filled the column goes; those beyond it move left once.
    for (const auto& section : pForm->m_DataSections) {
        if (!section)
            continue;
        CDataColumns& columns = section->m_DataColumns;
        for (std::size_t i = 0; i < columns.GetCount(); ++i) {
            const CDataColumn* column = columns.GetAt(i);
            if (column && column->m_nColumn == nIndex) {
                columns.TListPtr::DelAt(i);
                break;
            }
        }
        for (const auto& column : columns)
            if (column && column->m_nColumn > nIndex)
                --column->m_nColumn;
    }
    return true;
}

std::int32_t CHeaderColumns::GetWidth() const
{
    std::int32_t nWidth = 0;
    for (const auto& column : *this)
        if (column)
            nWidth += column->m_nWidth;
    return nWidth;
}

CTableHeader::CTableHeader()
{
    m_HeaderRows.SetParent(this);
    m_HeaderColumns.SetParent(this);
}

bool CTableHeader::Load(const QDomNode& node)
{
    if (node.isNull())
        return false;
    m_nLnAfter = Xml::Int(node.toElement(), "lnafter", 0);
    const QDomElement rows = Xml::Child(node, m_HeaderRows.GetNode());
    if (rows.isNull())
        m_HeaderRows.Clear();
    else
        m_HeaderRows.Load(rows);
    const QDomElement columns = Xml::Child(node, m_HeaderColumns.GetNode());
    if (columns.isNull())
        m_HeaderColumns.Clear();
    else
        m_HeaderColumns.Load(columns);
    const QDomElement items = Xml::Child(node, m_HeaderItems.GetNode());
    if (items.isNull())
        m_HeaderItems.Clear();
    else
        m_HeaderItems.Load(items);
    return true;
}

bool CTableHeader::Save(QDomNode node)
{
    QDomElement e = Xml::Append(node, GetNode());
    if (e.isNull())
        return false;
    Xml::Set(e, "lnafter", m_nLnAfter);
    m_HeaderRows.Save(e);
    m_HeaderColumns.Save(e);
    m_HeaderItems.Save(e);
    return true;
}

void CTableHeader::Clear()
{
    m_HeaderRows.Clear();
    m_HeaderColumns.Clear();
    m_HeaderItems.Clear();
}

QString CTableHeader::GetColumnName(std::size_t nColumn) const
{
    const auto nID = static_cast<std::int32_t>(nColumn);
    for (const auto& item : m_HeaderItems) {
        if (!item || !item->m_ItemColumns.FindNew(nID) || item->m_ItemColumns.GetRealCount() != 1)
            continue;
        return item->m_strName.isEmpty() ? QStringLiteral("<Без заголовка>") : item->m_strName;
    }
    return {};
}

} // namespace VX_Report
