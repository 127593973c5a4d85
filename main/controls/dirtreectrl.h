#pragma once

// A folder tree: the file-system root "/" and the home folder, their folders filled as they
// are expanded. It keeps the path of the selected folder and makes subfolders.

#include <QTreeWidget>

class CDirTreeCtrl : public QTreeWidget
{
    Q_OBJECT
public:
    explicit CDirTreeCtrl(QWidget* pParent = nullptr);

    // The full path of an item; empty for none.
    QString GetItemPath(const QTreeWidgetItem* pItem) const;
    const QString& GetSelectedPath() const { return m_sSelectedPath; }
    // Expands the tree down to an existing folder and selects it; nullptr when it is none.
    QTreeWidgetItem* SelectPath(const QString& sPath);
    // Makes a folder sName inside the item's folder, selects it and starts editing its name.
    // nullptr for a name that would leave the folder (empty, ".", "..", "/" or NUL in it) or
    // when the folder cannot be made. An edited name renames the folder under the same rule.
    QTreeWidgetItem* CreateSubfolder(QTreeWidgetItem* pItem, const QString& sName);
    static bool IsExistingFolder(const QString& sPath);
    // Whether a name makes a folder directly inside its parent.
    static bool IsPlainFolderName(const QString& sName);

private:
    QTreeWidgetItem* AddFolderItem(QTreeWidgetItem* pParent, const QString& sName,
                                   const QString& sPath);
    void Fill(QTreeWidgetItem* pItem);
    void RenameFolder(QTreeWidgetItem* pItem);

    QString m_sSelectedPath;
};
