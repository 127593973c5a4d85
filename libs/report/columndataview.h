#pragma once

// Column data views: the values that a data column (or a group caption) shows, each a field or
// sub-field of one of the section's data views, with a text before and after it.

#include "libs/report/dataview.h"

namespace VX_Report {

class CDataModel;

class VX_REPORT_EXPORT CColumnDataView : public CVXXML
{
public:
    QString GetNode() const override { return QStringLiteral("columndataview"); }
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    // Same data view and field numbers; texts and flags are not compared.
    virtual bool IsEqual(const CColumnDataView& other) const;
    // The section's data view that this view names; null for any broken link.
    CDataView* GetDataView() const;
    // The display text: prefix, "type (specify):field[:sub[:sub]]", postfix; with bUserData
    // "Пользовательские данные(type)".
    QString GetText(const CDataModel& model, bool bUserData) const;

    std::int32_t m_nDataView = -1;
    std::int32_t m_nFieldType = -1;
    std::int32_t m_nFieldType2 = -1;
    std::int32_t m_nFieldType3 = -1;
    QString m_strPrefix;
    QString m_strPostfix;
    QString m_strDescription;
    QString m_strSpecify;
    // Not stored: cleared when a group of the section shows the same value.
    bool m_bShow = true;
    std::int32_t m_nSumField = 0;
};

class VX_REPORT_EXPORT CColumnDataViews : public CVXXML, public TListPtr<CColumnDataView>
{
public:
    QString GetNode() const override { return QStringLiteral("columndataviews"); }
    // Appends the views read to those already held.
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    // A null view is ignored with result 0; otherwise its parent becomes this list.
    std::size_t Add(std::unique_ptr<CColumnDataView> p);
    // The first view with the sum flag.
    CColumnDataView* GetSum();
};

class VX_REPORT_EXPORT CGroupDataView : public CColumnDataView
{
public:
    QString GetNode() const override { return QStringLiteral("groupdataview"); }
};

class VX_REPORT_EXPORT CGroupDataViews : public CVXXML, public TListPtr<CGroupDataView>
{
public:
    QString GetNode() const override { return QStringLiteral("groupdataviews"); }
    // Appends the views read to those already held.
    bool Load(const QDomNode& node) override;
    bool Save(QDomNode node) override;

    // A null view is ignored with result 0; otherwise its parent becomes this list.
    std::size_t Add(std::unique_ptr<CGroupDataView> p);
};

// Prefix and postfix are stored with their blanks as "@".
QString BlanksToAt(const QString& text);
QString AtToBlanks(const QString& text);

} // namespace VX_Report
