#pragma once

// The page "Проекционные виды и зоны" of a surface's property sheet: the six projection views of
// the surface, one row each, and for the selected row its installation zone, picked on the
// layout sheet or removed. A pick closes the sheet with its code; the sheet runs the pick and
// opens again.

#include <QWidget>

class CECompPropertySheet;
class CESurface;
class CESurfView;
class QPushButton;
class QTreeWidget;

class CECompPage31Dlg : public QWidget
{
public:
    // The sheet's code for the pick of an installation zone.
    static constexpr int kPickInstallationZone = 8036;

    CECompPage31Dlg(CECompPropertySheet& sheet, QWidget* pParent);

    // Builds the rows from the surface (none: a surface not made yet) with no row selected.
    void Fill(CESurface* pSurface);
    // -1 when no row is selected.
    int GetSelectedRow() const noexcept { return m_nRow; }
    CESurfView* GetSelectedView() const noexcept { return m_pView; }

    // The projection names, in slot order.
    static QString ProjectionName(int nSlot);

private:
    void OnSelectRow(int nRow);
    void OnPickZone();
    void OnRemoveZone();
    void UpdateEnables();

    CECompPropertySheet& m_sheet;
    CESurface* m_pSurface = nullptr;
    CESurfView* m_pView = nullptr;
    int m_nRow = -1;
    QTreeWidget* m_pViews;
    QPushButton* m_pPickZone;
    QPushButton* m_pRemoveZone;
};
