#include "main/project/doccontainer.h"
#include "main/project/documentbase.h"
#include "main/project/project.h"
#include "main/projmanager/filtertreectrl.h"

#include <gtest/gtest.h>

namespace {

using CItem = CFilterTreeCtrl::CItem;

// A project with a layout diagram and two circuit diagrams, named out of alphabetical order.
class FilterTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const auto& [nType, szName] :
             {std::pair{0, "Схема Б"}, std::pair{4, "Расположение"}, std::pair{0, "Схема А"}})
            m_project.GetDocuments().CreateDocument(nType)->SetName(QString::fromUtf8(szName));
    }
    void Param(std::initializer_list<int> keys, const QString& sName = {},
               std::uint64_t nSection = 0, std::uint64_t nTag = 0)
    {
        auto pParam = std::make_unique<CFilterTreeCtrl::CFilterParam>();
        for (const int nKey : keys)
            pParam->SetKey(nKey, true, nTag);
        pParam->m_sName = sName;
        pParam->m_nSection = nSection;
        m_tree.AddParam(std::move(pParam));
    }
    QStandardItem* Top(int nRow) { return m_tree.Model().item(nRow); }
    static bool On(const QStandardItem* pItem) { return CFilterTreeCtrl::Item(pItem)->bOn; }
    static QStringList Texts(const QStandardItem* pParent)
    {
        QStringList texts;
        for (int i = 0; i < pParent->rowCount(); ++i)
            texts << pParent->child(i)->text();
        return texts;
    }

    CProject m_project;
    CFilterTreeCtrl m_tree{&m_project};
};

} // namespace

TEST_F(FilterTree, NothingToOfferWithoutParametersOrProject)
{
    m_tree.Fill();
    EXPECT_EQ(m_tree.Model().rowCount(), 0);
    Param({0, 2});
    m_tree.SetProject(nullptr);
    m_tree.Fill();
    EXPECT_EQ(m_tree.Model().rowCount(), 0);
    EXPECT_TRUE(m_tree.GetCheckedItems().empty());
}

TEST_F(FilterTree, TheWholeProjectOrAChoiceOfDocumentsOneOfTheTwo)
{
    Param({0, 2});
    m_tree.Fill();
    ASSERT_EQ(m_tree.Model().rowCount(), 2);
    EXPECT_EQ(Top(0)->text(), "Весь проект");
    EXPECT_TRUE(On(Top(0)));
    EXPECT_EQ(Top(0)->data(Qt::CheckStateRole), Qt::Checked);
    QStandardItem* pGroup = Top(1);
    EXPECT_EQ(pGroup->text(), "Выбрать документ");
    EXPECT_FALSE(On(pGroup));
    EXPECT_EQ(Texts(pGroup), QStringList({"Расположение", "Схема А", "Схема Б"}));

    int nChanges = 0;
    m_tree.m_onCheckChanged = [&] { ++nChanges; };
    // A document ticked: its group comes on, the whole project goes off.
    EXPECT_TRUE(m_tree.OnUserToggle(pGroup->child(2)));
    EXPECT_TRUE(On(pGroup));
    EXPECT_FALSE(On(Top(0)));
    EXPECT_TRUE(m_tree.OnUserToggle(pGroup->child(0)));
    const std::vector<const CItem*> checked = m_tree.GetCheckedItems();
    ASSERT_EQ(checked.size(), 3u);
    EXPECT_EQ(checked[0]->nType, CFilterTreeCtrl::kGroupItem);
    EXPECT_EQ(static_cast<CDocumentBase*>(checked[1]->pObject)->GetName(), "Расположение");
    EXPECT_EQ(static_cast<CDocumentBase*>(checked[2]->pObject)->GetName(), "Схема Б");
    // A selected radio item is left as it is, and nothing is reported.
    EXPECT_FALSE(m_tree.OnUserToggle(pGroup));
    EXPECT_EQ(nChanges, 2);
    // The whole project again: the group and every document go off.
    EXPECT_TRUE(m_tree.OnUserToggle(Top(0)));
    EXPECT_FALSE(On(pGroup));
    for (int i = 0; i < pGroup->rowCount(); ++i)
        EXPECT_FALSE(On(pGroup->child(i)));
    EXPECT_EQ(m_tree.GetCheckedItems().size(), 1u);
}

TEST_F(FilterTree, SectionsChooseApartAndCarryTheirNumbersAndTags)
{
    Param({0, 8}, "Первый", 0, 0);
    Param({8}, "Третий", 2, 5);
    m_tree.Fill();
    ASSERT_EQ(m_tree.Model().rowCount(), 2);
    QStandardItem* pFirst = Top(0);
    QStandardItem* pThird = Top(1);
    EXPECT_EQ(pFirst->text(), "Раздел Первый");
    EXPECT_EQ(pThird->text(), "Раздел Третий");
    // Key 8 offers the diagrams in the project's order.
    EXPECT_EQ(Texts(pThird), QStringList({"Схема Б", "Расположение", "Схема А"}));
    EXPECT_TRUE(On(pFirst->child(0)));
    EXPECT_TRUE(On(pThird->child(0)));
    m_tree.OnUserToggle(pFirst->child(2));
    EXPECT_TRUE(On(pThird->child(0)));
    EXPECT_FALSE(On(pFirst->child(0)));
    const std::vector<const CItem*> checked = m_tree.GetCheckedItems();
    ASSERT_EQ(checked.size(), 2u);
    EXPECT_EQ(checked[0]->nSection, 0u);
    EXPECT_EQ(checked[1]->nSection, 2u);
    EXPECT_EQ(checked[1]->nTag, 5u);
}

TEST_F(FilterTree, FromAndToGroupsShareOneParentAndAreBoxes)
{
    Param({14, 15});
    m_tree.Fill();
    ASSERT_EQ(m_tree.Model().rowCount(), 1);
    QStandardItem* pDocuments = Top(0);
    EXPECT_EQ(pDocuments->text(), "Документы");
    EXPECT_EQ(CFilterTreeCtrl::Item(pDocuments)->nType, CFilterTreeCtrl::kGroupDocumentItem);
    EXPECT_EQ(Texts(pDocuments),
              QStringList({"Выбрать документ (откуда)", "Выбрать документ (куда)"}));
    QStandardItem* pFrom = pDocuments->child(0);
    QStandardItem* pTo = pDocuments->child(1);
    EXPECT_TRUE(On(pDocuments));
    m_tree.OnUserToggle(pFrom->child(0));
    m_tree.OnUserToggle(pTo->child(1));
    EXPECT_TRUE(On(pFrom));
    EXPECT_TRUE(On(pTo));
    // A box turned off takes its members along, never the items above.
    m_tree.OnUserToggle(pFrom);
    EXPECT_FALSE(On(pFrom->child(0)));
    EXPECT_TRUE(On(pDocuments));
    EXPECT_TRUE(On(pTo->child(1)));

    // "(куда)" alone still stands under its own "Документы".
    m_tree.ClearParams();
    Param({15});
    m_tree.Fill();
    ASSERT_EQ(m_tree.Model().rowCount(), 1);
    EXPECT_EQ(Texts(Top(0)), QStringList({"Выбрать документ (куда)"}));
}

TEST_F(FilterTree, ALayoutDiagramWithTheDocumentsItIncludes)
{
    Param({7});
    m_tree.Fill();
    ASSERT_EQ(m_tree.Model().rowCount(), 1);
    QStandardItem* pLayout = Top(0);
    EXPECT_EQ(pLayout->text(), "Расположение (включая документы):");
    EXPECT_TRUE(On(pLayout));
    EXPECT_EQ(Texts(pLayout), QStringList({"Схема А", "Схема Б"}));
    EXPECT_EQ(CFilterTreeCtrl::Item(pLayout->child(0))->nCheckKind, CFilterTreeCtrl::kCheckBox);
    ASSERT_EQ(m_tree.ExpandedItems().size(), 1u);
    EXPECT_EQ(m_tree.ExpandedItems()[0], pLayout);
}
