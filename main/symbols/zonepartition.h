#pragma once

// The marking grid of a surface view: a rectangle divided by vertical and horizontal borders,
// either into zones with designations in margin strips along the top and left, or into labelled
// axis lines. It may carry placement axes whose origin its hot-point hints measure from.

#include "main/lines/macroobject.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class CFontSettings;
class CZPAxis;

class CZonePartition : public CMacroObject
{
public:
    static constexpr std::int32_t kKind = 20;
    static constexpr std::int32_t kAxesMode = 0;
    static constexpr std::int32_t kZonesMode = 1;
    // Stream versions from which the designation switches with the table, and the axes, are
    // stored.
    static constexpr std::uint32_t kLabelsVersion = 219;
    static constexpr std::uint32_t kAxesVersion = 220;

    // (column label, row label) of one zone or crossing.
    using CLabelPair = std::pair<QString, QString>;

    CZonePartition(std::uint32_t nID, CGraphSheet* pSheet);
    // A deep copy; copied axes belong to the copy.
    CZonePartition(const CZonePartition& other);
    CZonePartition& operator=(const CZonePartition&) = delete;
    ~CZonePartition() override;

    std::uint32_t Draw(Draxon::IDocument* pDocument, bool bBind) override;
    // Fills the existing host macro object anew; its reference.
    std::uint32_t Redraw(Draxon::IDocument* pDocument);
    std::uint32_t Rebuild(Draxon::IDocument* pDocument) override { return Redraw(pDocument); }
    // Both read the host object's placement (the reference -1 stands for the object's own).
    void SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference) override;
    void UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference) override;

    // 0 when refused, 1 otherwise.
    int AddColumnBorder(double x);
    int AddRowBorder(double y);
    // By 0-based index; an axes partition keeps at least one axis each way.
    int RemoveColumnBorder(int nIndex);
    int RemoveRowBorder(int nIndex);
    // 1-based; 0 below the first, the width (height) beyond the last.
    double GetColumnBorder(int n) const;
    double GetRowBorder(int n) const;
    int SetColumnBorder(int n, double x);
    int SetRowBorder(int n, double y);
    int GetColumnBorderCount() const { return int(m_columnBorders.size()); }
    int GetRowBorderCount() const { return int(m_rowBorders.size()); }

    // 1-based column a and pair b; empty outside the table.
    QString GetColumnLabel(int a, int b) const;
    QString GetRowLabel(int a, int b) const;
    void RebuildLabels();
    static QString FormatLabel(int nIndex, bool bLetters, int nStart, int nCount, bool bAscending);
    // The running number of a zone when only one direction is designated, else 0.
    int ZoneNumber(int a, int b) const;
    // Columns and rows of the designation table.
    int GetColumnCount() const;
    int GetRowCount() const;

    void Save(omemstream& out) const;
    bool Load(CProjectLoadStruct& ls);

    // Index 0 the origin, then the column borders, the row borders and the lower right corner.
    int GetHotPoint(int nIndex, double& x, double& y, QString& sText) const;
    int GetHotPointHint(int nIndex, QString& sText) const;
    int SetHotPoint(Draxon::IDocument* pDocument, int nIndex, const CDPoint& point);

    CZPAxis* GetAxis() const { return m_pAxis.get(); }
    void SetAxis(std::unique_ptr<CZPAxis> pAxis);
    std::unique_ptr<CZPAxis> TakeAxis();

    CDPoint m_Origin;
    std::int32_t m_nMode = kZonesMode;
    double m_dWidth = 100.0;
    double m_dHeight = 100.0;
    bool m_bShowPartition = true;
    bool m_bShowZoneLines = true;
    bool m_bShowZoneNames = true;
    bool m_bDesignateColumns = true;
    bool m_bColumnLetters = true;
    std::int32_t m_nColumnStart = 1;
    bool m_bColumnsLeftToRight = true;
    bool m_bDesignateRows = true;
    bool m_bRowLetters = false;
    std::int32_t m_nRowStart = 1;
    bool m_bRowsTopToBottom = true;

private:
    // Counts of the designation table for the border counts.
    int ColumnsFor(std::size_t nx, std::size_t ny) const;
    int RowsFor(std::size_t nx, std::size_t ny) const;
    void ResizeLabels();
    QString ColumnDesignation(int a) const;
    QString RowDesignation(int b) const;
    bool LetterLimitReached(bool bLetters, std::size_t nCount) const;

    // Fills the host group by the mode, texts scaled by the view that holds the group.
    void FillGroup(Draxon::IDocument* pDocument, std::uint32_t nGroup) const;
    void DrawZones(Draxon::IDocument* pDocument, std::uint32_t nGroup,
                   const CFontSettings& font) const;
    void DrawAxes(Draxon::IDocument* pDocument, std::uint32_t nGroup,
                  const CFontSettings& font) const;

    // In-place edits of the drawn grid when a border or edge moves.
    void ShiftColumnBorder(int i, double dNewX);
    void ShiftRowBorder(int j, double dNewY);
    void ShiftRightEdge(double dNewX);
    void ShiftBottomEdge(double dNewY);

    std::vector<double> m_columnBorders;
    std::vector<double> m_rowBorders;
    std::vector<std::vector<CLabelPair>> m_labels;
    std::unique_ptr<CZPAxis> m_pAxis;
};
