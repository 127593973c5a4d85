#include "main/controls/bcgbasegrid.h"

#include <QStyledItemDelegate>

namespace {

constexpr int kKindCheck = 256;
constexpr int kKindButton = 512;

// The in-place editor takes the font of its item, so a bold value is edited in bold.
class CItemFontDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* pParent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* pEditor = QStyledItemDelegate::createEditor(pParent, option, index);
        const QVariant font = index.data(Qt::FontRole);
        if (pEditor && font.isValid())
            pEditor->setFont(font.value<QFont>());
        return pEditor;
    }
};

} // namespace

CBCGBGridItem::CBCGBGridItem(const QString& sText, int nKind) : QTableWidgetItem(sText)
{
    m_data[0] = nKind;
}

int CBCGBGridItem::GetKind() const
{
    return m_data.at(0);
}

CBoldGridItem::CBoldGridItem(const QString& sText, bool bBold) : CBCGBGridItem(sText)
{
    SetBold(bBold);
}

void CBoldGridItem::SetBold(bool bBold)
{
    QFont boldFont = font();
    boldFont.setBold(bBold);
    setFont(boldFont);
}

bool CBoldGridItem::IsBold() const
{
    return font().bold();
}

CBCGBCheckItem::CBCGBCheckItem(bool bChecked) : CBCGBGridItem({}, kKindCheck)
{
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    SetChecked(bChecked);
}

CBCGBBigButtonItem::CBCGBBigButtonItem(const QString& sLabel, const QString& sStoredText,
                                       bool bEnabled)
    : CBCGBGridItem(sLabel, kKindButton), m_sStoredText(sStoredText), m_bEnabled(bEnabled)
{
    setTextAlignment(Qt::AlignCenter);
    EnableButton(bEnabled);
}

void CBCGBBigButtonItem::EnableButton(bool bEnabled)
{
    m_bEnabled = bEnabled;
    setFlags(bEnabled ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
}

CBCGBaseGrid::CBCGBaseGrid(QWidget* pParent) : QTableWidget(pParent)
{
    setItemDelegate(new CItemFontDelegate(this));
    connect(this, &QTableWidget::itemClicked, this, [this](QTableWidgetItem* pItem) {
        const auto* pButton = dynamic_cast<const CBCGBBigButtonItem*>(pItem);
        if (pButton && pButton->IsButtonEnabled())
            emit buttonClicked(pItem->row(), pItem->column());
    });
}
