#pragma once

// Cells of a table header: each carries a caption with its text format and covers the header
// rows and columns that its row and column references name (first reference: the top-left
// corner; last reference: the bottom-right corner).

#include "libs/report/listptr.h"
#include "libs/report/textformat.h"

namespace VX_Report {

// A reference from a cell to one header row or column; the index is all it holds.
class VX_REPORT_EXPORT CItemRef : public CVXXML
{
public:
    explicit CItemRef(std::int32_t nID = 0) : m_nID(nID) {}
    CItemRef(const CItemRef& other) : CVXXML(), m_nID(other.m_nID) {}
    CItemRef& operator=(const CItemRef&) = default;

    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    std::int32_t m_nID;
};

class VX_REPORT_EXPORT CItemRow : public CItemRef
{
public:
    using CItemRef::CItemRef;
    QString GetNode() const override { return QStringLiteral("itemrow"); }
};

class VX_REPORT_EXPORT CItemColumn : public CItemRef
{
public:
    using CItemRef::CItemRef;
    QString GetNode() const override { return QStringLiteral("itemcolumn"); }
};

// Reference list of a cell.
template <class T>
class TItemRefs : public CVXXML, public TListPtr<T>
{
public:
    bool Load(const QDomNode& node) override
    {
        this->Clear();
        if (node.isNull())
            return false;
        for (const QDomElement& child : Xml::Children(node, T().GetNode())) {
            auto ref = std::make_unique<T>();
            ref->Load(child);
            this->Add(std::move(ref));
        }
        return true;
    }
    bool Save(QDomNode node) override
    {
        QDomElement e = Xml::Append(node, GetNode());
        if (e.isNull())
            return false;
        for (T* ref = this->GetFirst(); ref; ref = this->GetNext())
            ref->Save(e);
        return true;
    }

    T* GetLast() { return this->GetCount() ? this->GetAt(this->GetCount() - 1) : nullptr; }
    const T* GetLast() const
    {
        return this->GetCount() ? this->GetAt(this->GetCount() - 1) : nullptr;
    }
    // The first reference if its index is nID; no other reference is looked at.
    T* Find(std::int32_t nID) const
    {
        T* pFirst = this->GetAt(0);
        return pFirst && pFirst->m_nID == nID ? pFirst : nullptr;
    }
    // The first reference in list order whose index is nID.
    T* FindNew(std::int32_t nID) const
    {
        for (const auto& ref : *this)
            if (ref && ref->m_nID == nID)
                return ref.get();
        return nullptr;
    }
    // Removes every reference to nID and lowers the references beyond it by one.
    void RemoveIndex(std::int32_t nID)
    {
        for (std::size_t i = this->GetCount(); i-- > 0;) {
            T* ref = this->GetAt(i);
            if (ref && ref->m_nID == nID)
                this->DelAt(i);
            else if (ref && ref->m_nID > nID)
                --ref->m_nID;
        }
    }
};

class VX_REPORT_EXPORT CItemRows : public TItemRefs<CItemRow>
{
public:
    QString GetNode() const override { return QStringLiteral("itemrows"); }
};

class VX_REPORT_EXPORT CItemColumns : public TItemRefs<CItemColumn>
{
public:
    QString GetNode() const override { return QStringLiteral("itemcolumns"); }
    // Number of distinct column indices among the references.
    std::size_t GetRealCount() const;
};

class VX_REPORT_EXPORT CHeaderItem : public CVXXML
{
public:
    explicit CHeaderItem(const QString& name = {}) : m_strName(name) {}
    CHeaderItem(const CHeaderItem&) = delete;
    CHeaderItem& operator=(const CHeaderItem&) = delete;

    QString GetNode() const override { return QStringLiteral("headeritem"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    QString m_strName;
    CTextFormat m_TextFormat;
    CItemRows m_ItemRows;
    CItemColumns m_ItemColumns;
};

class VX_REPORT_EXPORT CHeaderItems : public CVXXML, public TListPtr<CHeaderItem>
{
public:
    QString GetNode() const override { return QStringLiteral("headeritems"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    // The first cell whose top-left position is (nRow, nColumn).
    CHeaderItem* Find(std::int32_t nRow, std::int32_t nColumn) const;
    // Whether more than one cell of the list covers the cell's top-left position.
    bool IsMerged(const CHeaderItem& item) const;
};

} // namespace VX_Report
