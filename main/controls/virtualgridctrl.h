#pragma once

// A grid in virtual mode: the rows are not stored; a data-source callback gives each cell's
// text. Columns have editor kinds: 0 read-only text, 1 and 7 text, 3 text with a list of
// options, 256 check box, 768 radio item ("Yes" is on), 512 text with a "..." button, 1024 the
// icon of a tier. Values set here are kept as changed cells over the source.

#include <QTableView>

#include <functional>
#include <map>
#include <span>
#include <vector>

class CVirtualGridCtrl : public QTableView
{
    Q_OBJECT
public:
    using FnCellText = std::function<QString(int nRow, int nColumn)>;

    // The common set-up: several rows may be selected, whole rows, a header, no row header,
    // read-only cells unless a kind says otherwise, editing on the first click.
    explicit CVirtualGridCtrl(QWidget* pParent = nullptr);
    ~CVirtualGridCtrl() override;

    int InsertColumn(int nColumn, const QString& sTitle, int nWidth = -1);
    int GetColumnCount() const;
    void SetColumnKind(int nColumn, int nKind);
    int GetColumnKind(int nColumn) const;
    void SetOptions(QStringList options) { m_options = std::move(options); }
    void SetTierCount(int nTiers) { m_nTiers = nTiers; }
    int GetTierCount() const { return m_nTiers; }
    // Icons of the tiers; a tier-icon cell shows the one its text numbers from 1.
    void SetTierIcons(std::vector<QIcon> icons);

    void SetVirtualMode(FnCellText fnCellText, int nRows);
    void SetVirtualRowCount(int nRows);
    int GetVirtualRowCount() const { return m_nRows; }
    QString GetCellText(int nRow, int nColumn) const;
    // Whether a cell holds a true value: a value set here, else its text "Yes".
    bool IsCellTrue(int nRow, int nColumn) const;
    // Sets a cell's value and marks it changed.
    void SetCellBool(int nRow, int nColumn, bool bValue);
    bool IsCellChanged(int nRow, int nColumn) const;

    // Jumper state of a cell: 0 none, 1 end, 2 start, 3 middle.
    void SetJumperState(int nRow, int nColumn, int nState);
    int GetJumperState(int nRow, int nColumn) const;
    void MergeCells(int nRow, int nColumn, int nRowSpan, int nColumnSpan);

    std::vector<int> SaveSelection() const;
    void RestoreSelection(const std::vector<int>& rows);
    // Widths in per cent of the room for columns; the others share the rest.
    void SetColumnWidthsPercent(std::span<const int> percents);

signals:
    // An edit begins: *pResult 0 refuses it (starts at 1).
    void editBegin(int nRow, int nColumn, int* pResult);
    // An edit ends with its text: *pResult 0 refuses, -1 cancels (starts at 1).
    void editEnd(int nRow, int nColumn, const QString& sText, int* pResult);
    void buttonClicked(int nRow, int nColumn);
    void headerClicked(int nColumn);
    void rightClicked(int nRow, int nColumn);
    // -106: a cell's value was committed.
    void valueCommitted(int nRow, int nColumn);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    class CModel;
    friend class CVirtualGridDelegate;

    using CellKey = std::pair<int, int>;
    bool OpenEditor(int nRow, int nColumn);
    void FinishEdit(bool bCommit);
    QRect ButtonRect(const QRect& cell) const;

    std::unique_ptr<CModel> m_pModel;
    std::vector<QString> m_titles;
    std::vector<int> m_kinds;
    QStringList m_options;
    int m_nTiers = 1;
    std::vector<QIcon> m_tierIcons;
    FnCellText m_fnCellText;
    int m_nRows = 0;
    std::map<CellKey, bool> m_values;
    std::map<CellKey, int> m_jumpers;
    QWidget* m_pEditor = nullptr;
    CellKey m_editCell{-1, -1};
};
