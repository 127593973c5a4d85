#include "main/compdb/ui/catalogmodel.h"

#include "main/compdb/selmtrapparrules.h"

namespace {

constexpr int kNodeRole = Qt::UserRole + 1;
constexpr int kImageRole = Qt::UserRole + 2;
constexpr int kSelectedImageRole = Qt::UserRole + 3;

} // namespace

CCatalogModel::CCatalogModel(QObject* pParent) : QStandardItemModel(pParent) {}

void CCatalogModel::SetFetcher(std::function<void(const QModelIndex&)> fetcher)
{
    m_fetcher = std::move(fetcher);
}

void CCatalogModel::Clear()
{
    removeRows(0, rowCount());
}

void CCatalogModel::SetNode(QStandardItem* pItem, SCatalogNode* pNode, int nImage,
                            int nSelectedImage)
{
    pItem->setData(QVariant::fromValue(reinterpret_cast<quintptr>(pNode)), kNodeRole);
    pItem->setData(nImage, kImageRole);
    pItem->setData(nSelectedImage, kSelectedImageRole);
    pItem->setEditable(false);
}

QStandardItem* CCatalogModel::Placeholder(const QString& sText, const QIcon& icon) const
{
    auto* pItem = new QStandardItem(icon, sText);
    pItem->setEditable(false);
    return pItem;
}

SCatalogNode* CCatalogModel::NodeOf(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    return reinterpret_cast<SCatalogNode*>(index.data(kNodeRole).value<quintptr>());
}

int CCatalogModel::ImageOf(const QModelIndex& index) const
{
    const QVariant image = index.data(kImageRole);
    return image.isValid() ? image.toInt() : -1;
}

bool CCatalogModel::canFetchMore(const QModelIndex& parent) const
{
    const SCatalogNode* pNode = NodeOf(parent);
    return pNode && !pNode->isTable && !pNode->loaded && m_fetcher;
}

void CCatalogModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent))
        m_fetcher(parent);
}
