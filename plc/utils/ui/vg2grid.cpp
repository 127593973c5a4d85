#include "plc/utils/ui/vg2grid.h"

#include "plc/utils/ui/inplacecleveredit.h"

#include "platform/win/registry.h"
#include "platform/win/windowmessages.h"

#include <QKeyEvent>

namespace {

// The PLC process's profile: its GUI key, then the profile name "PLC".
const QString kProfileKey = QStringLiteral("Software\\Norvel\\Voltrix\\23.0\\PLC\\GUI\\PLC");
const QString kSection = QStringLiteral("Grids");

constexpr GridColour kFixedBack = 0xC8D0D4;
constexpr GridColour kFocusBack = 0xFFFFFF;
constexpr GridColour kReadOnlyBack = 0xCDC7D6;
constexpr GridColour kCellBack = 0xDFDFDF;
constexpr GridColour kBlack = 0x000000;

QString Entry(int nId)
{
    return QStringLiteral("grid-%1").arg(nId);
}

} // namespace

Cvg2Grid::Cvg2Grid(QWidget* pParent)
    : CGridCtrl(pParent), m_pParallel(static_cast<CGridParallelCellInterface*>(this)),
      m_pClever(static_cast<CGridCleverCellInterface*>(this))
{
}

Cvg2Grid::~Cvg2Grid()
{
    OnDestroy();
}

void Cvg2Grid::Init(CGridUserDataInterface* pData, int nRows, int nCols, int nFixedRows,
                    int nFixedCols, const char** titles, CGridAutoInsertInterface* pAutoInsert)
{
    SetVirtualMode(true);
    SetUserDataInterface(pData);
    EnableSelection(true);
    SetListMode(true);
    SetGridLines(3);
    if (pAutoInsert)
        SetAutoInsert(true, pAutoInsert);
    if (titles) {
        for (int i = 0; i < nCols; ++i)
            m_titles.push_back(QString::fromUtf8(titles[i]));
    }
    SetColumnCount(nCols);
    SetRowCount(nRows);
    SetFixedColumnCount(nFixedCols);
    SetFixedRowCount(nFixedRows);
    if (nFixedRows >= 1) {
        int nHeight = 0;
        for (int nCol = 0; nCol < nCols; ++nCol) {
            GV_ITEM item;
            item.col = nCol;
            item.mask = GVIF_TEXT;
            GetItem(&item);
            nHeight = std::max(nHeight, GetTextHeight(item.strText));
        }
        SetRowHeight(0, nHeight);
    }
    AutoSizeColumns();
    SetFocusCell(0, 0);
    RestoreSettings();
}

void Cvg2Grid::CellSelect(int nRow1, int nCol1, int nRow2, int nCol2, bool bForceRepaint)
{
    SetSelectedRange(nRow1, nCol1, nRow2, nCol2, bForceRepaint);
}

void Cvg2Grid::CellSelect(int nRow, int nCol, bool bForceRepaint)
{
    SelectCells(CCellID{nRow, nCol}, bForceRepaint);
}

void Cvg2Grid::CellSelect(int nRow, bool bForceRepaint)
{
    SelectRows(CCellID{nRow, 0}, bForceRepaint);
}

void Cvg2Grid::CellSelect(const CCellID& cell, bool bForceRepaint)
{
    SelectCells(cell, bForceRepaint);
}

void Cvg2Grid::CellSelect(bool bForceRepaint)
{
    SelectAllCells(bForceRepaint);
}

void Cvg2Grid::StoreSettings()
{
    QByteArray value;
    Vg2GridBytes::AppendInt32(value, static_cast<std::int32_t>(GetVersion()));
    GetSettings().Save(value);
    Vg2GridBytes::AppendInt32(value, m_nSavedSortAscending);
    Vg2GridBytes::AppendInt32(value, m_nSavedSortColumn);
    if (auto key = VXWin::CRegKey::Create(VXWin::ERegHive::CurrentUser, kProfileKey))
        if (auto section = key->CreateSubKey(kSection))
            section->WriteBinary(Entry(GetDlgCtrlID()), value);
}

void Cvg2Grid::RestoreSettings()
{
    const auto section =
        VXWin::CRegKey::Open(VXWin::ERegHive::CurrentUser, kProfileKey + u'\\' + kSection);
    if (!section)
        return;
    const auto value = section->ReadBinary(Entry(GetDlgCtrlID()));
    if (!value)
        return;
    // Read whole before anything is applied: a value that is short, too long, malformed or made
    // for other columns leaves the grid as Init made it.
    qsizetype nPos = 0;
    const auto nVersion = Vg2GridBytes::ReadInt32(*value, nPos);
    if (!nVersion || static_cast<std::uint32_t>(*nVersion) != GetVersion())
        return;
    const auto settings = CGridSettings::Load(*value, nPos);
    const auto nAscending = Vg2GridBytes::ReadInt32(*value, nPos);
    const auto nColumn = Vg2GridBytes::ReadInt32(*value, nPos);
    if (!settings || !nAscending || !nColumn || nPos != value->size())
        return;
    if (!ApplySettings(*settings))
        return;
    m_nSavedSortAscending = *nAscending;
    m_nSavedSortColumn = *nColumn;
}

bool Cvg2Grid::GetItem(GV_ITEM* pItem) const
{
    if (!CGridCtrl::GetItem(pItem))
        return false;
    const int nRow = pItem->row;
    const int nCol = pItem->col;
    if (pItem->mask & GVIF_BKCLR) {
        const bool bFixed = nRow < GetFixedRowCount() || nCol < GetFixedColumnCount();
        if (pItem->crBkClr == GetDefaultBkColour(bFixed)) {
            const unsigned nState = bFixed ? 0 : GetItemState(nRow, nCol);
            pItem->crBkClr = bFixed                     ? kFixedBack
                             : (nState & GVIS_FOCUSED)  ? kFocusBack
                             : (nState & GVIS_READONLY) ? kReadOnlyBack
                                                        : kCellBack;
        }
    }
    if ((pItem->mask & GVIF_FGCLR) && pItem->crFgClr == GetDefaultFgColour())
        pItem->crFgClr = kBlack;
    if ((pItem->mask & GVIF_TEXT) && GetFixedRowCount() > 0 && nRow == 0 &&
        static_cast<std::size_t>(nCol) < m_titles.size())
        pItem->strText = m_titles[static_cast<std::size_t>(nCol)];
    return true;
}

QString Cvg2Grid::GetItemText(int nRow, int nCol) const
{
    if (IsParallel(nRow, nCol))
        return m_pParallel->GetParallelCellValue(this, nRow, nCol) ? QStringLiteral("|")
                                                                   : QString();
    return CGridCtrl::GetItemText(nRow, nCol);
}

unsigned Cvg2Grid::GetItemState(int nRow, int nCol) const
{
    const unsigned nState = CGridCtrl::GetItemState(nRow, nCol);
    return IsParallel(nRow, nCol) ? nState | GVIS_READONLY : nState;
}

unsigned Cvg2Grid::GetItemFormat(int nRow, int nCol) const
{
    return IsParallel(nRow, nCol) ? DT_CENTER | DT_VCENTER : CGridCtrl::GetItemFormat(nRow, nCol);
}

void Cvg2Grid::OnClick(int nRow, int nCol, const QPoint& point)
{
    if (nRow >= GetFixedRowCount() && nRow < GetRowCount() && IsParallel(nRow, nCol))
        ToggleParallel(nRow, nCol);
    else
        CGridCtrl::OnClick(nRow, nCol, point);
}

bool Cvg2Grid::OnEditCell(int nRow, int nCol, const QRect& rect, const QPoint& point, int nId,
                          int nFirstChar, const QString& sText)
{
    if (IsEditable() && m_pClever && m_pClever->IsCleverCell(this, nRow, nCol)) {
        SetInPlaceEditor(new CInPlaceCleverEdit(this, m_pClever, rect, 0, nId, nRow, nCol, sText,
                                                nFirstChar, GetItemBkColour(nRow, nCol),
                                                GetItemFgColour(nRow, nCol)));
        return true;
    }
    return CGridCtrl::OnEditCell(nRow, nCol, rect, point, nId, nFirstChar, sText);
}

void Cvg2Grid::OnGridNotify(int nCode, GV_ITEM& item, std::int64_t* pResult)
{
    if (nCode == GVN_TITLECHANGED)
        OnTitleChanged(item, pResult);
    else if (nCode == GVN_COLUMNCLICK)
        OnColumnClick(pResult);
    else
        CGridCtrl::OnGridNotify(nCode, item, pResult);
}

void Cvg2Grid::keyPressEvent(QKeyEvent* pEvent)
{
    const CCellID focus = GetFocusCell();
    if (pEvent->key() != Qt::Key_Space || !IsValid(focus)) {
        CGridCtrl::keyPressEvent(pEvent);
        return;
    }
    // Space on any other cell is ignored: it must not start an edit.
    if (IsParallel(focus.row, focus.col))
        ToggleParallel(focus.row, focus.col);
}

bool Cvg2Grid::IsParallel(int nRow, int nCol) const
{
    return m_pParallel && m_pParallel->IsParallelCell(this, nRow, nCol);
}

void Cvg2Grid::ToggleParallel(int nRow, int nCol)
{
    m_pParallel->SetParallelCellValue(this, nRow, nCol,
                                      !m_pParallel->GetParallelCellValue(this, nRow, nCol));
    RedrawCell(nRow, nCol);
}

void Cvg2Grid::OnTitleChanged(const GV_ITEM& item, std::int64_t* pResult)
{
    if (!(item.mask & GVIF_TEXT) || GetFixedRowCount() < 1 || item.row != 0 || item.col < 0 ||
        static_cast<std::size_t>(item.col) >= m_titles.size())
        return;
    m_titles[static_cast<std::size_t>(item.col)] = item.strText.trimmed();
    *pResult = 1;
}

void Cvg2Grid::OnColumnClick(std::int64_t* pResult)
{
    *pResult = 0;
    m_nSavedSortAscending = GetSortAscending() ? 1 : 0;
    m_nSavedSortColumn = GetSortColumn();
    if (const VXWin::HWnd hOwner = VXWin::WindowHandle(GetOwner()))
        VXWin::SendMessage(hOwner, kWmNotify, static_cast<std::uint32_t>(GetDlgCtrlID()),
                           kVg2GridColumnClicked);
}

void Cvg2Grid::OnDestroy()
{
    // Runs from the destructor, where a derived grid is already gone: its overrides cannot run.
    Cvg2Grid::StoreSettings();
}
