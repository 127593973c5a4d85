#include "main/controls/virtualgridctrl.h"

#include "main/controls/celleditorevents.h"
#include "main/controls/columnwidths.h"

#include "libs/shared/profile.h"
#include "libs/shared/ui/controlid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace {

constexpr int kKindText = 1;
constexpr int kKindTextToo = 7;
constexpr int kKindOptions = 3;
constexpr int kKindCheck = 256;
constexpr int kKindButton = 512;
constexpr int kKindRadio = 768;
constexpr int kKindTier = 1024;

} // namespace

// Asks the data source for every cell it shows; nothing is stored.
class CVirtualGridCtrl::CModel : public QAbstractTableModel
{
public:
    explicit CModel(CVirtualGridCtrl& grid) : m_grid(grid) {}

    void Reset()
    {
        beginResetModel();
        endResetModel();
    }
    void CellChanged(int nRow, int nColumn)
    {
        emit dataChanged(index(nRow, nColumn), index(nRow, nColumn));
    }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : m_grid.m_nRows;
    }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : m_grid.GetColumnCount();
    }
    QVariant headerData(int nSection, Qt::Orientation orientation, int nRole) const override
    {
        if (orientation != Qt::Horizontal || nRole != Qt::DisplayRole ||
            nSection >= m_grid.GetColumnCount())
            return {};
        return m_grid.m_titles[static_cast<std::size_t>(nSection)];
    }
    QVariant data(const QModelIndex& index, int nRole) const override
    {
        const int nKind = m_grid.GetColumnKind(index.column());
        const bool bBool = nKind == kKindCheck || nKind == kKindRadio;
        if (nRole == Qt::DisplayRole && !bBool)
            return m_grid.GetCellText(index.row(), index.column());
        if (nRole == Qt::CheckStateRole && bBool)
            return m_grid.IsCellTrue(index.row(), index.column()) ? Qt::Checked : Qt::Unchecked;
        if (nRole == Qt::DecorationRole && nKind == kKindTier)
            return TierIcon(m_grid.GetRowTier(index.row()));
        return {};
    }

private:
    CVirtualGridCtrl& m_grid;
};

// Draws the jumper lines and the "..." buttons over the cells.
class CVirtualGridDelegate : public QStyledItemDelegate
{
public:
    explicit CVirtualGridDelegate(CVirtualGridCtrl* pGrid)
        : QStyledItemDelegate(pGrid), m_pGrid(pGrid)
    {
    }

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        if (m_pGrid->GetColumnKind(index.column()) == kKindRadio)
            PaintRadio(pPainter, option, index);
        else
            QStyledItemDelegate::paint(pPainter, option, index);
        const QRect& rect = option.rect;
        const int nJumper = m_pGrid->GetJumperState(index.row(), index.column());
        if (nJumper != 0) {
            const int x = rect.left() + 4;
            const int nTop = nJumper == 2 ? rect.center().y() : rect.top();
            const int nBottom = nJumper == 1 ? rect.center().y() : rect.bottom();
            pPainter->drawLine(x, nTop, x, nBottom);
            if (nJumper != 3)
                pPainter->drawLine(x, rect.center().y(), x + 6, rect.center().y());
        }
        if (m_pGrid->GetColumnKind(index.column()) == kKindButton) {
            QStyleOptionButton button;
            button.rect = m_pGrid->ButtonRect(rect);
            button.text = QStringLiteral("...");
            button.state = QStyle::State_Enabled | QStyle::State_Raised;
            m_pGrid->style()->drawControl(QStyle::CE_PushButton, &button, pPainter, m_pGrid);
        }
    }

private:
    // The cell with a round mark in place of the check box.
    void PaintRadio(QPainter* pPainter, const QStyleOptionViewItem& option,
                    const QModelIndex& index) const
    {
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        QStyle* pStyle = m_pGrid->style();
        QStyleOptionButton radio;
        radio.rect = pStyle->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &cell, m_pGrid);
        radio.state = QStyle::State_Enabled |
                      (cell.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        pStyle->drawControl(QStyle::CE_ItemViewItem, &cell, pPainter, m_pGrid);
        pStyle->drawPrimitive(QStyle::PE_IndicatorRadioButton, &radio, pPainter, m_pGrid);
    }

    CVirtualGridCtrl* m_pGrid;
};

CVirtualGridCtrl::CVirtualGridCtrl(QWidget* pParent)
    : QTableView(pParent), m_pModel(std::make_unique<CModel>(*this))
{
    setModel(m_pModel.get());
    setItemDelegate(new CVirtualGridDelegate(this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize() + 5);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            &CVirtualGridCtrl::headerClicked);
}

CVirtualGridCtrl::~CVirtualGridCtrl()
{
    if (!m_sStateProfile.isEmpty())
        SaveState(m_sStateProfile);
    setModel(nullptr);
}

int CVirtualGridCtrl::InsertColumn(int nColumn, const QString& sTitle, int nWidth)
{
    nColumn = std::clamp(nColumn, 0, GetColumnCount());
    m_titles.insert(m_titles.begin() + nColumn, sTitle);
    m_kinds.insert(m_kinds.begin() + nColumn, 0);
    m_pModel->Reset();
    if (nWidth >= 0)
        horizontalHeader()->resizeSection(nColumn, nWidth);
    return nColumn;
}

int CVirtualGridCtrl::GetColumnCount() const
{
    return static_cast<int>(m_titles.size());
}

void CVirtualGridCtrl::SetColumnKind(int nColumn, int nKind)
{
    if (nColumn >= 0 && nColumn < GetColumnCount())
        m_kinds[static_cast<std::size_t>(nColumn)] = nKind;
}

int CVirtualGridCtrl::GetColumnKind(int nColumn) const
{
    if (nColumn < 0 || nColumn >= GetColumnCount())
        return 0;
    return m_kinds[static_cast<std::size_t>(nColumn)];
}

void CVirtualGridCtrl::SetTierCount(int nTiers)
{
    m_nTiers = std::max(1, nTiers);
    viewport()->update();
}

QIcon CVirtualGridCtrl::TierIcon(int nTier)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.setBrush(QColor(255, 255, 200));
    painter.drawRect(0, 0, 15, 15);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::number(nTier));
    return QIcon(pixmap);
}

void CVirtualGridCtrl::SetVirtualMode(FnCellText fnCellText, int nRows)
{
    m_fnCellText = std::move(fnCellText);
    SetVirtualRowCount(nRows);
}

void CVirtualGridCtrl::SetVirtualRowCount(int nRows)
{
    FinishEdit(false);
    m_nRows = std::max(0, nRows);
    m_values.clear();
    m_rowData.clear();
    m_pModel->Reset();
}

QString CVirtualGridCtrl::GetCellText(int nRow, int nColumn) const
{
    if (!m_fnCellText || nRow < 0 || nRow >= m_nRows || nColumn < 0 || nColumn >= GetColumnCount())
        return {};
    return m_fnCellText(nRow, nColumn);
}

bool CVirtualGridCtrl::IsCellTrue(int nRow, int nColumn) const
{
    const auto found = m_values.find({nRow, nColumn});
    if (found != m_values.end())
        return found->second;
    return GetCellText(nRow, nColumn) == QLatin1String("Yes");
}

void CVirtualGridCtrl::SetCellBool(int nRow, int nColumn, bool bValue)
{
    if (nRow < 0 || nRow >= m_nRows || nColumn < 0 || nColumn >= GetColumnCount())
        return;
    m_values[{nRow, nColumn}] = bValue;
    m_pModel->CellChanged(nRow, nColumn);
}

bool CVirtualGridCtrl::IsCellChanged(int nRow, int nColumn) const
{
    return m_values.contains({nRow, nColumn});
}

void CVirtualGridCtrl::SetRowData(int nRow, std::uintptr_t nData)
{
    if (nRow >= 0 && nRow < m_nRows)
        m_rowData[nRow] = nData;
}

std::uintptr_t CVirtualGridCtrl::GetRowData(int nRow) const
{
    const auto found = m_rowData.find(nRow);
    return found == m_rowData.end() ? 0 : found->second;
}

namespace {

// One entry per grid, told apart by the grid's control id: the widths in column order.
QString StateEntry(const QWidget& grid)
{
    return QStringLiteral("Grid-%1").arg(VX_Shared::ControlId(&grid));
}

} // namespace

void CVirtualGridCtrl::LoadState(const QString& sProfile)
{
    m_sStateProfile = sProfile;
    VX_Shared::IProfile* pProfile = VX_Shared::Profile();
    if (!pProfile)
        return;
    const QStringList widths =
        pProfile->GetProfileString(sProfile, StateEntry(*this), {}).split(u',', Qt::SkipEmptyParts);
    // Widths saved for another set of columns do not fit these.
    if (widths.size() != GetColumnCount())
        return;
    std::vector<int> values;
    for (const QString& sWidth : widths) {
        bool bOk = false;
        const int nWidth = sWidth.toInt(&bOk);
        if (!bOk || nWidth < 0)
            return;
        values.push_back(nWidth);
    }
    for (std::size_t i = 0; i < values.size(); ++i)
        horizontalHeader()->resizeSection(static_cast<int>(i), values[i]);
}

void CVirtualGridCtrl::SaveState(const QString& sProfile) const
{
    VX_Shared::IProfile* pProfile = VX_Shared::Profile();
    if (!pProfile)
        return;
    QStringList widths;
    for (int i = 0; i < GetColumnCount(); ++i)
        widths << QString::number(horizontalHeader()->sectionSize(i));
    pProfile->WriteProfileString(sProfile, StateEntry(*this), widths.join(u','));
}

void CVirtualGridCtrl::SetJumperState(int nRow, int nColumn, int nState)
{
    if (nState == 0)
        m_jumpers.erase({nRow, nColumn});
    else
        m_jumpers[{nRow, nColumn}] = nState;
    viewport()->update();
}

int CVirtualGridCtrl::GetJumperState(int nRow, int nColumn) const
{
    const auto found = m_jumpers.find({nRow, nColumn});
    return found == m_jumpers.end() ? 0 : found->second;
}

void CVirtualGridCtrl::MergeCells(int nRow, int nColumn, int nRowSpan, int nColumnSpan)
{
    setSpan(nRow, nColumn, nRowSpan, nColumnSpan);
}

std::vector<int> CVirtualGridCtrl::SaveSelection() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CVirtualGridCtrl::RestoreSelection(const std::vector<int>& rows)
{
    QItemSelection selection;
    for (int nRow : rows) {
        if (nRow >= 0 && nRow < m_nRows)
            selection.select(m_pModel->index(nRow, 0),
                             m_pModel->index(nRow, std::max(0, GetColumnCount() - 1)));
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void CVirtualGridCtrl::SetColumnWidthsPercent(std::span<const int> percents)
{
    ::SetColumnWidthsPercent(*this, *horizontalHeader(), percents);
}

QRect CVirtualGridCtrl::ButtonRect(const QRect& cell) const
{
    const int nWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return QRect(cell.right() - nWidth + 1, cell.top(), nWidth, cell.height());
}

void CVirtualGridCtrl::mousePressEvent(QMouseEvent* pEvent)
{
    const QPoint pos = pEvent->position().toPoint();
    const QModelIndex index = indexAt(pos);
    QTableView::mousePressEvent(pEvent);
    if (!index.isValid())
        return;
    const int nRow = index.row();
    const int nColumn = index.column();
    if (pEvent->button() == Qt::RightButton) {
        emit rightClicked(nRow, nColumn);
        return;
    }
    if (pEvent->button() != Qt::LeftButton)
        return;
    switch (GetColumnKind(nColumn)) {
    case kKindCheck:
    case kKindRadio:
        // A radio cell is a mark of its own too: the parent keeps any rule between rows.
        SetCellBool(nRow, nColumn, !IsCellTrue(nRow, nColumn));
        emit valueCommitted(nRow, nColumn);
        break;
    case kKindButton:
        if (ButtonRect(visualRect(index)).contains(pos))
            emit buttonClicked(nRow, nColumn);
        else
            OpenEditor(nRow, nColumn);
        break;
    default:
        OpenEditor(nRow, nColumn);
    }
}

bool CVirtualGridCtrl::OpenEditor(int nRow, int nColumn)
{
    const int nKind = GetColumnKind(nColumn);
    if (nKind != kKindText && nKind != kKindTextToo && nKind != kKindOptions &&
        nKind != kKindButton)
        return false;
    FinishEdit(true);
    int nAllow = 1;
    emit editBegin(nRow, nColumn, &nAllow);
    if (!nAllow)
        return false;
    const QString sText = GetCellText(nRow, nColumn);
    if (nKind == kKindOptions) {
        auto* pCombo = new QComboBox(viewport());
        pCombo->setObjectName(QStringLiteral("virtualCellCombo"));
        pCombo->setEditable(true);
        pCombo->addItems(m_options);
        pCombo->setEditText(sText);
        m_pEditor = pCombo;
    } else {
        auto* pEdit = new QLineEdit(sText, viewport());
        pEdit->setObjectName(QStringLiteral("virtualCellEdit"));
        m_pEditor = pEdit;
    }
    m_editCell = {nRow, nColumn};
    QRect rect = visualRect(m_pModel->index(nRow, nColumn));
    if (nKind == kKindButton)
        rect.setRight(ButtonRect(rect).left() - 1);
    m_pEditor->setGeometry(rect);
    m_pEditor->installEventFilter(this);
    m_pEditor->show();
    m_pEditor->setFocus();
    return true;
}

void CVirtualGridCtrl::FinishEdit(bool bCommit)
{
    QWidget* pEditor = std::exchange(m_pEditor, nullptr);
    if (!pEditor)
        return;
    pEditor->removeEventFilter(this);
    pEditor->hide();
    // Deleted later: this may run inside the editor's own key handler.
    pEditor->setParent(nullptr);
    pEditor->deleteLater();
    if (!bCommit)
        return;
    QString sText;
    if (auto* pEdit = qobject_cast<QLineEdit*>(pEditor))
        sText = pEdit->text();
    else if (auto* pCombo = qobject_cast<QComboBox*>(pEditor))
        sText = pCombo->currentText();
    int nResult = 1;
    emit editEnd(m_editCell.first, m_editCell.second, sText, &nResult);
    if (nResult == 1)
        emit valueCommitted(m_editCell.first, m_editCell.second);
    m_pModel->CellChanged(m_editCell.first, m_editCell.second);
    setFocus();
}

bool CVirtualGridCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pEditor &&
        FilterCellEditorEvent(m_pEditor, pEvent, [this](bool bCommit) { FinishEdit(bCommit); }))
        return true;
    return QTableView::eventFilter(pWatched, pEvent);
}
