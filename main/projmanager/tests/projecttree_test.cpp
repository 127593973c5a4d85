#include "main/items/tests/testapparatus.h"
#include "main/project/documentkinds.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheetbase.h"
#include "main/projmanager/projecttree.h"

#include <gtest/gtest.h>

#include <QBrush>

using namespace PMTree;

namespace {

// A project of documents and apparatus in its own container; no files needed for the tree.
class ProjectTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pProject = m_projects.AddProject();
        m_pProject->SetName("Стенд");
    }

    QStringList Children(const QStandardItem* pItem) const
    {
        QStringList texts;
        for (int i = 0; i < pItem->rowCount(); ++i)
            texts << pItem->child(i)->text();
        return texts;
    }
    QStandardItem* Item(int nKind, std::uint32_t nID) const
    {
        return m_tree.FindItem(m_pProject, nID, nKind, 0, 0, {});
    }

    CProjectContainer m_projects;
    CProjectTree m_tree{m_projects};
    CProject* m_pProject = nullptr;
};

} // namespace

TEST_F(ProjectTree, EveryDocumentTypeGetsItsImageAndOnlyDiagramsShowSheets)
{
    CDocContainer& docs = m_pProject->GetDocuments();
    for (int nType = 0; nType < 32; ++nType) {
        std::unique_ptr<CDocumentBase> pDoc = NewDocumentOfType(&docs, nType);
        if (!pDoc)
            continue;
        pDoc->SetName(QStringLiteral("Д%1").arg(nType));
        CDocumentBase* pAdded = docs.AppendDocument(std::move(pDoc));
        pAdded->AddSheet("Лист");
    }
    m_tree.Refresh();
    for (const auto& pDoc : docs.GetDocuments()) {
        const QStandardItem* pItem = Item(kDocument, pDoc->GetID());
        ASSERT_NE(pItem, nullptr) << pDoc->GetType();
        EXPECT_EQ(CProjectTree::Image(pItem), DocumentImage(pDoc->GetType())) << pDoc->GetType();
        std::vector<CSheetBase*> sheets;
        pDoc->GetSheets(sheets);
        const int nShown = HidesSheets(pDoc->GetType()) ? 0 : int(sheets.size());
        EXPECT_EQ(pItem->rowCount(), nShown) << pDoc->GetType();
    }
    EXPECT_EQ(DocumentImage(12), 11);
    EXPECT_EQ(DocumentImage(14), 2);
    EXPECT_EQ(DocumentImage(27), 5);
}

TEST_F(ProjectTree, RefreshRemovesDeletedAndRenamesChangedItems)
{
    CDocContainer& docs = m_pProject->GetDocuments();
    CDocumentBase* pFirst = docs.CreateDocument(0);
    CDocumentBase* pSecond = docs.CreateDocument(1);
    CSheetBase* pSheet = pFirst->AddSheet("Э3.1");
    pFirst->AddSheet("Э3.2");
    m_tree.Refresh();
    QStandardItem* pSheetItem = Item(kSheet, pSheet->GetID());
    ASSERT_NE(pSheetItem, nullptr);
    const std::uint32_t nFirst = pFirst->GetID();

    pSheet->SetName("Новое имя");
    ASSERT_TRUE(docs.RemoveDocument(pSecond->GetID()));
    m_pProject->SetName("Стенд 2");
    m_tree.Refresh();
    EXPECT_EQ(Item(kSheet, pSheet->GetID()), pSheetItem) << "the item stays, its text changes";
    EXPECT_EQ(pSheetItem->text(), "Новое имя");
    const QStandardItem* pFolder = Item(kDocFolder, 0);
    ASSERT_EQ(pFolder, nullptr) << "folders are found by their text";
    pFolder = m_tree.FindItem(m_pProject, 0, kDocFolder, 0, 0, "Документы");
    ASSERT_NE(pFolder, nullptr);
    EXPECT_EQ(Children(pFolder), QStringList{pFirst->GetName()});
    EXPECT_EQ(m_tree.Model().item(0)->text(), "Стенд 2");

    ASSERT_TRUE(docs.RemoveDocument(nFirst));
    m_tree.Refresh();
    EXPECT_EQ(Item(kDocument, nFirst), nullptr);
    EXPECT_EQ(Item(kSheet, pSheetItem ? 1u : 0u), nullptr);
    EXPECT_EQ(pFolder->rowCount(), 0);

    m_projects.RemoveProject(m_pProject->GetProjectNumber());
    m_tree.Refresh();
    EXPECT_EQ(m_tree.Model().rowCount(), 0);
}

TEST_F(ProjectTree, ChildrenSortByKindThenNaturally)
{
    CDocumentBase* pDoc = m_pProject->GetDocuments().CreateDocument(0);
    for (const char* szName : {"Лист 10", "Лист 9", "Лист 1"})
        pDoc->AddSheet(QString::fromUtf8(szName));
    for (std::uint32_t nID : {5u, 3u, 4u})
        AddTestApparatus(*m_pProject, nID, QStringLiteral("A%1").arg(nID * 3 - 3));
    m_tree.Refresh();
    const QStandardItem* pDocItem = Item(kDocument, pDoc->GetID());
    EXPECT_EQ(Children(pDocItem), (QStringList{"Лист 1", "Лист 9", "Лист 10"}));
    const QStandardItem* pProjectItem = m_tree.Model().item(0);
    EXPECT_EQ(Children(pProjectItem), (QStringList{"Документы", "Комплектующие"}));
    EXPECT_EQ(Children(pProjectItem->child(1)), (QStringList{"A6", "A9", "A12"}));
    // Every visited item is black.
    EXPECT_EQ(pDocItem->data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
}

TEST_F(ProjectTree, FindGivesTheParentWhereAMissingItemGoes)
{
    CDocumentBase* pDoc = m_pProject->GetDocuments().CreateDocument(0);
    m_tree.Refresh();
    QStandardItem* pParent = nullptr;
    EXPECT_EQ(m_tree.FindItem(m_pProject, 999, kSheet, pDoc->GetID(), kDocument, {}, &pParent),
              nullptr);
    EXPECT_EQ(pParent, Item(kDocument, pDoc->GetID()));
    EXPECT_EQ(m_tree.FindItem(m_pProject, 998, kDocument, 0, kDocFolder, "Документы", &pParent),
              nullptr);
    EXPECT_EQ(pParent->text(), "Документы");
    EXPECT_EQ(m_tree.FindItem(m_pProject, 998, kSheet, 997, kDocument, {}, &pParent), nullptr);
    EXPECT_EQ(pParent, m_tree.Model().item(0)) << "no candidate: the project item";
    CProjectContainer others;
    EXPECT_EQ(m_tree.FindItem(others.AddProject(), 1, kDocument, 0, 0, {}, &pParent), nullptr);
}

TEST_F(ProjectTree, PathsAndExpansionState)
{
    CDocumentBase* pDoc = m_pProject->GetDocuments().CreateDocument(0);
    CSheetBase* pSheet = pDoc->AddSheet("Э3.1");
    m_tree.Refresh();
    const QStandardItem* pSheetItem = Item(kSheet, pSheet->GetID());
    const QString sDoc = pDoc->GetName();
    EXPECT_EQ(CProjectTree::PathOf(pSheetItem), "Стенд\\Документы\\" + sDoc + "\\Э3.1");
    EXPECT_EQ(CProjectTree::RelativePath(pSheetItem, pSheetItem->parent()), "\\" + sDoc + "\\Э3.1");
    EXPECT_EQ(m_tree.ProjectOf(pSheetItem), m_pProject);
    EXPECT_EQ(m_tree.SheetOf(pSheetItem), pSheet);

    std::set<const QStandardItem*> expanded{m_tree.Model().item(0), pSheetItem->parent()->parent()};
    const auto pSaved = m_tree.SaveExpandedState(
        m_tree.Model().item(0), [&](const QStandardItem* p) { return expanded.count(p) != 0; });
    ASSERT_NE(pSaved, nullptr);
    ASSERT_EQ(pSaved->m_children.size(), 1u);
    EXPECT_EQ(pSaved->m_children.begin()->m_nKind, kDocFolder);
    std::vector<QStandardItem*> restored;
    m_tree.RestoreExpandedState(m_tree.Model().item(0), *pSaved,
                                [&](QStandardItem* p) { restored.push_back(p); });
    EXPECT_EQ(restored.size(), 2u);
    EXPECT_EQ(m_tree.SaveExpandedState(pSheetItem, [](const QStandardItem*) { return true; }),
              nullptr);
}
