#pragma once

// The item of a row of the connection-table tree grid: the row's texts, how each column is
// edited, its check mark, colours and image, and how it sorts against another row.

#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <vector>

namespace CTGrid {

// How a cell is edited in place; no kind: not at all.
enum ECellEditKind : int
{
    kEditNone = 0,
    kEditText = 1,
    kEditList = 3,
};

class CCTItemInfo
{
public:
    // A row whose item is not checkable shows no check mark and cannot be marked.
    explicit CCTItemInfo(bool bCheckable = true);
    virtual ~CCTItemInfo();

    // Column 0.
    const QString& GetItemText() const { return m_sText; }
    void SetItemText(const QString& sText) { m_sText = sText; }
    // Sub-item n is column n + 1; empty when none.
    QString GetCellText(int nSubItem) const;
    void SetCellText(int nSubItem, const QString& sText);
    // The text of a column (0: the item text).
    QString GetColumnText(int nColumn) const;

    void SetCellEditKind(int nKind, int nColumn);
    int GetCellEditKind(int nColumn) const;
    // Removes the column's edit kind and its choices; true when there was one.
    bool ClearCellEditKind(int nColumn);
    void SetCellChoices(int nColumn, QStringList choices);
    QStringList GetCellChoices(int nColumn) const;
    void SetCellFlags(int nColumn, std::uint32_t nFlags);
    std::uint32_t GetCellFlags(int nColumn) const;

    bool IsCheckable() const { return m_bCheckable; }
    bool IsMarked() const { return m_bMarked; }
    int GetValue() const { return m_nValue; }
    void SetValue(int nValue) { m_nValue = nValue; }
    // -1: the grid's image for the row's expansion state.
    int GetImage() const { return m_nImage; }
    void SetImage(int nImage) { m_nImage = nImage; }

    // Invalid colours: the grid's own.
    QColor GetTextColor() const { return m_textColor; }
    void SetTextColor(const QColor& color) { m_textColor = color; }
    // Sets a column's text and its colour.
    void SetSubItemTextColor(int nColumn, const QString& sText, const QColor& color);
    QColor GetSubItemTextColor(int nColumn) const;

    // Negative, zero or positive as this row sorts before, with or after other by a column:
    // the natural order of the column's texts.
    virtual int Compare(const CCTItemInfo& other, int nColumn) const;
    // What FindChildRow looks up; fixed while the row is in a grid.
    virtual std::int32_t GetRowId() const { return 0; }
    virtual int GetRowType() const { return 0; }

private:
    friend class CCTGridCtrl;

    QString m_sText;
    std::vector<QString> m_subTexts;
    std::map<int, int> m_editKinds;
    std::map<int, QStringList> m_choices;
    std::map<int, std::uint32_t> m_cellFlags;
    std::map<int, QColor> m_cellColors;
    QColor m_textColor;
    bool m_bCheckable;
    bool m_bMarked = false;
    int m_nValue = 0;
    int m_nImage = -1;
};

} // namespace CTGrid
