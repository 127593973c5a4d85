#include "main/controls/dirtreectrl.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

TEST(DirTreeCtrl, RootsAreTheFileSystemAndTheHomeFolder)
{
    CDirTreeCtrl tree;
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(tree.GetItemPath(tree.topLevelItem(0)), "/");
    EXPECT_EQ(tree.GetItemPath(tree.topLevelItem(1)), QDir::homePath());
    EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());
    EXPECT_TRUE(CDirTreeCtrl::IsExistingFolder("/"));
    EXPECT_FALSE(CDirTreeCtrl::IsExistingFolder(""));
}

TEST(DirTreeCtrl, MakesSubfoldersOnlyInsideTheChosenFolder)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    ASSERT_TRUE(QDir(temp.path()).mkdir("inner"));
    CDirTreeCtrl tree;
    tree.setObjectName("folderTree");
    QTreeWidgetItem* pItem = tree.SelectPath(temp.path() + "/inner");
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(tree.GetSelectedPath(), temp.path() + "/inner");
    EXPECT_EQ(tree.SelectPath(temp.path() + "/missing"), nullptr);

    for (const QString& sBad : {QString(""), QString("."), QString(".."), QString("../escape"),
                                QString("a/b"), QString("nul") + QChar(0) + "x"}) {
        EXPECT_EQ(tree.CreateSubfolder(pItem, sBad), nullptr) << sBad.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(temp.path() + "/escape"));
    EXPECT_EQ(QDir(temp.path() + "/inner").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 0);

    QTreeWidgetItem* pNew = tree.CreateSubfolder(pItem, "Новая папка");
    ASSERT_NE(pNew, nullptr);
    EXPECT_TRUE(CDirTreeCtrl::IsExistingFolder(temp.path() + "/inner/Новая папка"));
    EXPECT_EQ(tree.GetSelectedPath(), temp.path() + "/inner/Новая папка");
    EXPECT_EQ(tree.CreateSubfolder(pItem, "Новая папка"), nullptr) << "exists already";

    pNew->setText(0, "../out"); // an edited name obeys the same rule
    EXPECT_EQ(pNew->text(0), "Новая папка");
    pNew->setText(0, "Схемы");
    EXPECT_TRUE(CDirTreeCtrl::IsExistingFolder(temp.path() + "/inner/Схемы"));
    EXPECT_EQ(tree.GetSelectedPath(), temp.path() + "/inner/Схемы");
}

} // namespace
