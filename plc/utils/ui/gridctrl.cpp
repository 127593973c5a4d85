#include "plc/utils/ui/gridctrl.h"

#include "plc/utils/ui/inplaceedit.h"

#include "platform/win/ui/dialogservice.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

constexpr int kCellMargin = 2;

Qt::Alignment ToAlignment(unsigned nFormat)
{
    Qt::Alignment alignment = (nFormat & DT_CENTER)  ? Qt::AlignHCenter
                              : (nFormat & DT_RIGHT) ? Qt::AlignRight
                                                     : Qt::AlignLeft;
    return alignment | Qt::AlignVCenter;
}

} // namespace

// Asks the grid's item operations for every cell it shows; nothing is stored.
class CGridCtrl::CModel : public QAbstractTableModel
{
public:
    explicit CModel(CGridCtrl& grid) : m_grid(grid) {}

    void Reset()
    {
        beginResetModel();
        endResetModel();
    }
    void CellChanged(int nRow, int nCol) { emit dataChanged(index(nRow, nCol), index(nRow, nCol)); }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : m_grid.m_nRows;
    }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : m_grid.m_nCols;
    }
    QVariant data(const QModelIndex& index, int nRole) const override
    {
        GV_ITEM item;
        item.row = index.row();
        item.col = index.column();
        switch (nRole) {
        case Qt::DisplayRole:
            item.mask = GVIF_TEXT;
            return m_grid.GetItem(&item) ? QVariant(item.strText) : QVariant();
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(ToAlignment(m_grid.GetItemFormat(item.row, item.col)));
        case Qt::BackgroundRole:
        case Qt::ForegroundRole: {
            item.mask = nRole == Qt::BackgroundRole ? GVIF_BKCLR : GVIF_FGCLR;
            if (!m_grid.GetItem(&item))
                return {};
            const GridColour colour = nRole == Qt::BackgroundRole ? item.crBkClr : item.crFgClr;
            return colour == kClrDefault ? QVariant() : QVariant(GridColourToQColor(colour));
        }
        default:
            return {};
        }
    }

private:
    CGridCtrl& m_grid;
};

CGridCtrl::CGridCtrl(QWidget* pParent)
    : QTableView(pParent), m_pModel(std::make_unique<CModel>(*this))
{
    setModel(m_pModel.get());
    // Fixed rows and columns are cells of the grid, so the view's own headers stay hidden.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

CGridCtrl::~CGridCtrl()
{
    setModel(nullptr);
}

void CGridCtrl::SetVirtualMode(bool bVirtual)
{
    m_bVirtual = bVirtual;
    Reset();
}

void CGridCtrl::SetUserDataInterface(CGridUserDataInterface* pData)
{
    m_pData = pData;
    Reset();
}

void CGridCtrl::EnableSelection(bool bEnable)
{
    m_bSelection = bEnable;
    setSelectionMode(bEnable ? QAbstractItemView::ExtendedSelection
                             : QAbstractItemView::NoSelection);
}

void CGridCtrl::SetListMode(bool bList)
{
    m_bListMode = bList;
    setSelectionBehavior(bList ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void CGridCtrl::SetGridLines(int nLines)
{
    m_nGridLines = nLines;
    setShowGrid(nLines != 0);
}

void CGridCtrl::SetAutoInsert(bool bOn, CGridAutoInsertInterface* pAutoInsert)
{
    m_bAutoInsert = bOn;
    m_pAutoInsert = pAutoInsert;
}

void CGridCtrl::SetRowCount(int nRows)
{
    m_nRows = std::max(0, nRows);
    Reset();
}

void CGridCtrl::SetColumnCount(int nCols)
{
    m_nCols = std::max(0, nCols);
    Reset();
}

void CGridCtrl::SetFixedRowCount(int nFixedRows)
{
    m_nFixedRows = std::max(0, nFixedRows);
    viewport()->update();
}

void CGridCtrl::SetFixedColumnCount(int nFixedCols)
{
    m_nFixedCols = std::max(0, nFixedCols);
    viewport()->update();
}

void CGridCtrl::SetRowHeight(int nRow, int nHeight)
{
    setRowHeight(nRow, nHeight);
}

int CGridCtrl::GetRowHeight(int nRow) const
{
    return rowHeight(nRow);
}

void CGridCtrl::SetColumnWidth(int nCol, int nWidth)
{
    setColumnWidth(nCol, nWidth);
}

int CGridCtrl::GetColumnWidth(int nCol) const
{
    return columnWidth(nCol);
}

void CGridCtrl::AutoSizeColumns()
{
    resizeColumnsToContents();
}

int CGridCtrl::GetTextHeight(const QString& sText) const
{
    return fontMetrics().size(Qt::TextSingleLine, sText).height() + 2 * kCellMargin;
}

bool CGridCtrl::IsValid(int nRow, int nCol) const
{
    return nRow >= 0 && nRow < m_nRows && nCol >= 0 && nCol < m_nCols;
}

void CGridCtrl::SetFocusCell(int nRow, int nCol)
{
    if (IsValid(nRow, nCol))
        selectionModel()->setCurrentIndex(m_pModel->index(nRow, nCol),
                                          QItemSelectionModel::NoUpdate);
}

CCellID CGridCtrl::GetFocusCell() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? CCellID{current.row(), current.column()} : CCellID{};
}

void CGridCtrl::RedrawCell(int nRow, int nCol)
{
    if (IsValid(nRow, nCol))
        m_pModel->CellChanged(nRow, nCol);
}

QWidget* CGridCtrl::GetOwner() const
{
    return m_pOwner ? m_pOwner.data() : parentWidget();
}

void CGridCtrl::SetDlgCtrlID(int nId)
{
    setProperty(VXWin::kControlIdProperty, nId);
}

int CGridCtrl::GetDlgCtrlID() const
{
    const QVariant id = property(VXWin::kControlIdProperty);
    return id.isValid() ? id.toInt() : 0;
}

CGridSettings CGridCtrl::GetSettings() const
{
    CGridSettings settings;
    for (int i = 0; i < m_nCols; ++i)
        settings.m_widths.push_back(columnWidth(i));
    return settings;
}

bool CGridCtrl::ApplySettings(const CGridSettings& settings)
{
    if (settings.m_widths.size() != static_cast<std::size_t>(m_nCols))
        return false;
    for (int i = 0; i < m_nCols; ++i)
        setColumnWidth(i, settings.m_widths[static_cast<std::size_t>(i)]);
    return true;
}

GridColour CGridCtrl::GetDefaultBkColour(bool /*bFixed*/) const
{
    // Fixed and ordinary cells both take the style's colours unless the grid says otherwise.
    return kClrDefault;
}

GridColour CGridCtrl::GetItemBkColour(int nRow, int nCol) const
{
    GV_ITEM item;
    item.row = nRow;
    item.col = nCol;
    item.mask = GVIF_BKCLR;
    return GetItem(&item) ? item.crBkClr : kClrDefault;
}

GridColour CGridCtrl::GetItemFgColour(int nRow, int nCol) const
{
    GV_ITEM item;
    item.row = nRow;
    item.col = nCol;
    item.mask = GVIF_FGCLR;
    return GetItem(&item) ? item.crFgClr : kClrDefault;
}

GV_ITEM CGridCtrl::QueryData(int nRow, int nCol, unsigned nMask) const
{
    GV_ITEM item;
    item.row = nRow;
    item.col = nCol;
    item.mask = nMask;
    if (m_bVirtual && m_pData)
        m_pData->GetDispInfo(this, item);
    return item;
}

bool CGridCtrl::GetItem(GV_ITEM* pItem) const
{
    if (!pItem || !IsValid(pItem->row, pItem->col))
        return false;
    const int nRow = pItem->row;
    const int nCol = pItem->col;
    if (pItem->mask & GVIF_TEXT)
        pItem->strText = GetItemText(nRow, nCol);
    if (pItem->mask & GVIF_STATE)
        pItem->nState = GetItemState(nRow, nCol);
    if (pItem->mask & GVIF_FORMAT)
        pItem->nFormat = GetItemFormat(nRow, nCol);
    if (pItem->mask & (GVIF_BKCLR | GVIF_FGCLR)) {
        const GV_ITEM colours = QueryData(nRow, nCol, GVIF_BKCLR | GVIF_FGCLR);
        pItem->crBkClr = colours.crBkClr;
        pItem->crFgClr = colours.crFgClr;
    }
    return true;
}

QString CGridCtrl::GetItemText(int nRow, int nCol) const
{
    return IsValid(nRow, nCol) ? QueryData(nRow, nCol, GVIF_TEXT).strText : QString();
}

unsigned CGridCtrl::GetItemState(int nRow, int nCol) const
{
    if (!IsValid(nRow, nCol))
        return 0;
    unsigned nState = QueryData(nRow, nCol, GVIF_STATE).nState;
    if (GetFocusCell() == CCellID{nRow, nCol})
        nState |= GVIS_FOCUSED;
    if (selectionModel()->isSelected(m_pModel->index(nRow, nCol)))
        nState |= GVIS_SELECTED;
    return nState;
}

unsigned CGridCtrl::GetItemFormat(int nRow, int nCol) const
{
    return IsValid(nRow, nCol) ? QueryData(nRow, nCol, GVIF_FORMAT).nFormat : DT_LEFT | DT_VCENTER;
}

bool CGridCtrl::EditCell(int nRow, int nCol, int nFirstChar)
{
    if (!IsValid(nRow, nCol))
        return false;
    const bool bFixed = nRow < m_nFixedRows || nCol < m_nFixedCols;
    if (!bFixed && (GetItemState(nRow, nCol) & GVIS_READONLY))
        return false;
    if (m_pEditor)
        m_pEditor->EndEdit(true);
    // The editor starts from the text shown, which for a title row is the title.
    GV_ITEM item;
    item.row = nRow;
    item.col = nCol;
    item.mask = GVIF_TEXT;
    GetItem(&item);
    const QRect rect = visualRect(m_pModel->index(nRow, nCol));
    return OnEditCell(nRow, nCol, rect, rect.center(), IDC_INPLACE_CONTROL, nFirstChar,
                      item.strText);
}

bool CGridCtrl::OnEditCell(int nRow, int nCol, const QRect& rect, const QPoint& /*point*/, int nId,
                           int nFirstChar, const QString& sText)
{
    if (!m_bEditable)
        return false;
    m_pEditor = new CInPlaceEdit(this, rect, 0, nId, nRow, nCol, sText, nFirstChar,
                                 GetItemBkColour(nRow, nCol), GetItemFgColour(nRow, nCol));
    return true;
}

CInPlaceEdit* CGridCtrl::GetInPlaceEditor() const
{
    return m_pEditor;
}

void CGridCtrl::SetInPlaceEditor(CInPlaceEdit* pEditor)
{
    m_pEditor = pEditor;
}

void CGridCtrl::EndInPlaceEdit(int nRow, int nCol, const QString& sText, bool bCommit)
{
    setFocus();
    if (!bCommit)
        return;
    if (nRow < m_nFixedRows) {
        GV_ITEM item;
        item.row = nRow;
        item.col = nCol;
        item.mask = GVIF_TEXT;
        item.strText = sText;
        std::int64_t nResult = 0;
        OnGridNotify(GVN_TITLECHANGED, item, &nResult);
    } else {
        emit cellEdited(nRow, nCol, sText);
    }
    RedrawCell(nRow, nCol);
}

void CGridCtrl::OnClick(int nRow, int nCol, const QPoint& /*point*/)
{
    if (nRow < m_nFixedRows && IsValid(nRow, nCol))
        ColumnClick(nCol);
}

void CGridCtrl::ColumnClick(int nCol)
{
    m_bSortAscending = nCol == m_nSortColumn ? !m_bSortAscending : true;
    m_nSortColumn = nCol;
    GV_ITEM item;
    item.row = 0;
    item.col = nCol;
    std::int64_t nResult = 0;
    OnGridNotify(GVN_COLUMNCLICK, item, &nResult);
}

void CGridCtrl::OnGridNotify(int /*nCode*/, GV_ITEM& /*item*/, std::int64_t* /*pResult*/) {}

void CGridCtrl::SetSelectedRange(int nRow1, int nCol1, int nRow2, int nCol2, bool bForceRepaint)
{
    if (!m_bSelection || !IsValid(nRow1, nCol1) || !IsValid(nRow2, nCol2))
        return;
    const QItemSelection range(m_pModel->index(std::min(nRow1, nRow2), std::min(nCol1, nCol2)),
                               m_pModel->index(std::max(nRow1, nRow2), std::max(nCol1, nCol2)));
    selectionModel()->select(range, QItemSelectionModel::ClearAndSelect);
    if (bForceRepaint)
        viewport()->repaint();
}

void CGridCtrl::SelectCells(const CCellID& cell, bool bForceRepaint)
{
    SetSelectedRange(cell.row, cell.col, cell.row, cell.col, bForceRepaint);
}

void CGridCtrl::SelectRows(const CCellID& cell, bool bForceRepaint)
{
    SetSelectedRange(cell.row, m_nFixedCols, cell.row, m_nCols - 1, bForceRepaint);
}

void CGridCtrl::SelectAllCells(bool bForceRepaint)
{
    SetSelectedRange(m_nFixedRows, m_nFixedCols, m_nRows - 1, m_nCols - 1, bForceRepaint);
}

void CGridCtrl::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QTableView::mouseReleaseEvent(pEvent);
    const QPoint point = pEvent->position().toPoint();
    const QModelIndex index = indexAt(point);
    if (pEvent->button() == Qt::LeftButton && index.isValid())
        OnClick(index.row(), index.column(), point);
}

void CGridCtrl::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    const QModelIndex index = indexAt(pEvent->position().toPoint());
    if (pEvent->button() == Qt::LeftButton && index.isValid())
        EditCell(index.row(), index.column(), 0);
    else
        QTableView::mouseDoubleClickEvent(pEvent);
}

void CGridCtrl::keyPressEvent(QKeyEvent* pEvent)
{
    const CCellID focus = GetFocusCell();
    const QString sText = pEvent->text();
    const bool bPrintable = sText.size() == 1 && sText.at(0).isPrint();
    if (IsValid(focus) && focus.row >= m_nFixedRows && focus.col >= m_nFixedCols &&
        (pEvent->key() == Qt::Key_F2 || bPrintable)) {
        EditCell(focus.row, focus.col, bPrintable ? sText.at(0).unicode() : 0);
        return;
    }
    QTableView::keyPressEvent(pEvent);
}

void CGridCtrl::Reset()
{
    m_pModel->Reset();
}
