#include "main/controls/dirtreectrl.h"

#include <QDir>
#include <QFileInfo>

namespace {
constexpr int kPathRole = Qt::UserRole + 1;
constexpr int kFilledRole = Qt::UserRole + 2;
} // namespace

CDirTreeCtrl::CDirTreeCtrl(QWidget* pParent) : QTreeWidget(pParent)
{
    setHeaderHidden(true);
    AddFolderItem(nullptr, QStringLiteral("/"), QStringLiteral("/"));
    AddFolderItem(nullptr, QDir::homePath(), QDir::homePath());
    connect(this, &QTreeWidget::itemExpanded, this, &CDirTreeCtrl::Fill);
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* pItem) { m_sSelectedPath = GetItemPath(pItem); });
    connect(this, &QTreeWidget::itemChanged, this, &CDirTreeCtrl::RenameFolder);
    expandItem(topLevelItem(0));
}

QTreeWidgetItem* CDirTreeCtrl::AddFolderItem(QTreeWidgetItem* pParent, const QString& sName,
                                             const QString& sPath)
{
    const QSignalBlocker blocker(this);
    auto* pItem = new QTreeWidgetItem(QStringList{sName});
    pItem->setData(0, kPathRole, sPath);
    pItem->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    if (pParent)
        pParent->addChild(pItem);
    else
        addTopLevelItem(pItem);
    return pItem;
}

void CDirTreeCtrl::Fill(QTreeWidgetItem* pItem)
{
    if (pItem->data(0, kFilledRole).toBool())
        return;
    pItem->setData(0, kFilledRole, true);
    const QDir dir(GetItemPath(pItem));
    const QStringList names =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& sName : names)
        AddFolderItem(pItem, sName, dir.filePath(sName));
    if (names.isEmpty())
        pItem->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

QString CDirTreeCtrl::GetItemPath(const QTreeWidgetItem* pItem) const
{
    return pItem ? pItem->data(0, kPathRole).toString() : QString();
}

QTreeWidgetItem* CDirTreeCtrl::SelectPath(const QString& sPath)
{
    if (!IsExistingFolder(sPath))
        return nullptr;
    const QString sTarget = QDir::cleanPath(QFileInfo(sPath).absoluteFilePath());
    QTreeWidgetItem* pItem = topLevelItem(0);
    while (GetItemPath(pItem) != sTarget) {
        Fill(pItem);
        expandItem(pItem);
        QTreeWidgetItem* pNext = nullptr;
        for (int i = 0; i < pItem->childCount() && !pNext; ++i) {
            const QString sChild = GetItemPath(pItem->child(i));
            if (sTarget == sChild || sTarget.startsWith(sChild + '/'))
                pNext = pItem->child(i);
        }
        if (!pNext)
            return nullptr;
        pItem = pNext;
    }
    setCurrentItem(pItem);
    scrollToItem(pItem);
    return pItem;
}

bool CDirTreeCtrl::IsPlainFolderName(const QString& sName)
{
    return !sName.isEmpty() && sName != QLatin1String(".") && sName != QLatin1String("..") &&
           !sName.contains('/') && !sName.contains(QChar(0));
}

QTreeWidgetItem* CDirTreeCtrl::CreateSubfolder(QTreeWidgetItem* pItem, const QString& sName)
{
    if (!pItem || !IsPlainFolderName(sName))
        return nullptr;
    Fill(pItem);
    QDir dir(GetItemPath(pItem));
    if (!dir.mkdir(sName))
        return nullptr;
    QTreeWidgetItem* pNew = AddFolderItem(pItem, sName, dir.filePath(sName));
    pNew->setFlags(pNew->flags() | Qt::ItemIsEditable);
    expandItem(pItem);
    setCurrentItem(pNew);
    editItem(pNew);
    return pNew;
}

void CDirTreeCtrl::RenameFolder(QTreeWidgetItem* pItem)
{
    const QString sOld = GetItemPath(pItem);
    const QString sName = pItem->text(0);
    const QFileInfo old(sOld);
    const QSignalBlocker blocker(this);
    if (sName == old.fileName())
        return;
    const QString sNew = old.dir().filePath(sName);
    if (!IsPlainFolderName(sName) || !QDir().rename(sOld, sNew)) {
        pItem->setText(0, old.fileName());
        return;
    }
    pItem->setData(0, kPathRole, sNew);
    if (currentItem() == pItem)
        m_sSelectedPath = sNew;
}

bool CDirTreeCtrl::IsExistingFolder(const QString& sPath)
{
    return !sPath.isEmpty() && QFileInfo(sPath).isDir();
}
