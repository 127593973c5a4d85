#pragma once

// The catalogue tree's items: each points at its node and keeps the image it shows; a section
// not yet loaded can fetch its children, so that a view or a script opening it loads them.

#include <QStandardItemModel>

#include <functional>

struct SCatalogNode;

class CCatalogModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit CCatalogModel(QObject* pParent = nullptr);

    void SetFetcher(std::function<void(const QModelIndex&)> fetcher);
    void Clear();
    void SetNode(QStandardItem* pItem, SCatalogNode* pNode, int nImage, int nSelectedImage);
    // A child without a node, which only gives its parent an expand button.
    QStandardItem* Placeholder(const QString& sText, const QIcon& icon) const;
    SCatalogNode* NodeOf(const QModelIndex& index) const;
    // The item's normal image, -1 for none.
    int ImageOf(const QModelIndex& index) const;

    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    std::function<void(const QModelIndex&)> m_fetcher;
};
