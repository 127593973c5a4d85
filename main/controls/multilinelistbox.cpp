#include "main/controls/multilinelistbox.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kExtraHeight = 3;

int WrappedHeight(const QFontMetrics& metrics, int nWidth, const QString& sText)
{
    return metrics.boundingRect(QRect(0, 0, std::max(1, nWidth), 1 << 20), Qt::TextWordWrap, sText)
               .height() +
           kExtraHeight;
}

// Draws an entry over its whole rectangle with word breaks.
class CMultiLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int nWidth = option.widget
                               ? static_cast<const QListWidget*>(option.widget)->viewport()->width()
                               : option.rect.width();
        return QSize(nWidth, WrappedHeight(option.fontMetrics, nWidth, index.data().toString()));
    }

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const bool bSelected = option.state & QStyle::State_Selected;
        pPainter->fillRect(option.rect,
                           option.palette.color(bSelected ? QPalette::Highlight : QPalette::Base));
        pPainter->setPen(
            option.palette.color(bSelected ? QPalette::HighlightedText : QPalette::Text));
        pPainter->drawText(option.rect, Qt::TextWordWrap, index.data().toString());
    }
};

} // namespace

CMultiLineListBox::CMultiLineListBox(QWidget* pParent) : QListWidget(pParent)
{
    setItemDelegate(new CMultiLineDelegate(this));
    setWordWrap(true);
    setResizeMode(QListView::Adjust);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int CMultiLineListBox::AddEntry(const QString& sText, std::intptr_t nData)
{
    auto* pItem = new QListWidgetItem(sText, this);
    pItem->setData(Qt::UserRole, QVariant::fromValue(nData));
    return row(pItem);
}

std::intptr_t CMultiLineListBox::GetEntryData(int nIndex) const
{
    const QListWidgetItem* pItem = item(nIndex);
    return pItem ? pItem->data(Qt::UserRole).value<std::intptr_t>() : 0;
}

int CMultiLineListBox::EntryHeight(int nIndex) const
{
    const QListWidgetItem* pItem = item(nIndex);
    return pItem ? WrappedHeight(fontMetrics(), viewport()->width(), pItem->text()) : 0;
}

void CMultiLineListBox::resizeEvent(QResizeEvent* pEvent)
{
    QListWidget::resizeEvent(pEvent);
    // Heights follow the width.
    doItemsLayout();
}
