#include "main/items/container/tests/testitems.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QUuid kRelay("{6f1c2a10-0000-4000-8000-000000000001}");
const QUuid kLamp("{6f1c2a10-0000-4000-8000-000000000002}");

} // namespace

TEST(CommonItem, ItemsHoldOneUseOfTheirDescriptionEach)
{
    CTestProject project;
    CTestDescription* pRelay = project.m_descriptions.Add(CTestDescription(kRelay, "Реле"));
    CTestDescription* pLamp = project.m_descriptions.Add(CTestDescription(kLamp, "Лампа"));
    EXPECT_EQ(pRelay->GetUseCount(), 0);

    CTestItem* pFirst = project.m_items.CreateItem(pRelay);
    CTestItem* pSecond = project.m_items.CreateItem(pRelay);
    EXPECT_EQ(pFirst->GetDescription(), pRelay);
    EXPECT_EQ(pRelay->GetUseCount(), 2);

    pSecond->SetDescription(pLamp);
    EXPECT_EQ(pRelay->GetUseCount(), 1);
    EXPECT_EQ(pLamp->GetUseCount(), 1);

    // Setting the same description again keeps its use.
    pSecond->SetDescription(pLamp);
    EXPECT_EQ(pLamp->GetUseCount(), 1);

    // The last user gone, the description leaves the project.
    project.m_items.Erase(project.m_items.FindPos(pFirst->GetID()));
    EXPECT_EQ(project.m_descriptions.Find(kRelay), nullptr);
    pSecond->SetDescription(nullptr);
    EXPECT_EQ(project.m_descriptions.Find(kLamp), nullptr);
    EXPECT_TRUE(project.m_descriptions.IsEmpty());
}

TEST(CommonItem, ACopyTakesItsOwnUseAndStaysOutOfTheContainer)
{
    CTestProject project;
    CTestDescription* pRelay = project.m_descriptions.Add(CTestDescription(kRelay, "Реле"));
    CTestItem* pStored = project.m_items.CreateItem(pRelay);
    {
        const CTestItem copy(*pStored);
        EXPECT_EQ(pRelay->GetUseCount(), 2);
        EXPECT_EQ(copy.GetDescription(), pRelay);
        EXPECT_EQ(copy.GetContainer(), &project.m_items);
        EXPECT_EQ(copy.GetItemContainer(), nullptr);
        EXPECT_EQ(copy.GetKind(), CTestItems::kKind);
    }
    EXPECT_EQ(pRelay->GetUseCount(), 1);
    EXPECT_EQ(project.m_descriptions.Find(kRelay), pRelay);
}

TEST(CommonItem, DestroyingAnItemContainerGivesEveryUseBack)
{
    CTestProject project;
    CTestDescription* pRelay = project.m_descriptions.Add(CTestDescription(kRelay, "Реле"));
    project.m_descriptions.Add(CTestDescription(kLamp, "Лампа"));
    auto pItems = std::make_unique<CTestItems>();
    pItems->SetOwner(&project);
    pItems->CreateItem(pRelay);
    pItems->CreateItem(pRelay);
    EXPECT_EQ(pRelay->GetUseCount(), 2);
    pItems.reset();
    EXPECT_EQ(project.m_descriptions.Find(kRelay), nullptr);
    // A description nobody took up is not touched.
    EXPECT_NE(project.m_descriptions.Find(kLamp), nullptr);
}

TEST(CommonItem, LoadAppliesTheIdentifierThroughSetId)
{
    CTestProject project;
    CTestItem* pItem = project.m_items.CreateItem(nullptr);
    ASSERT_EQ(pItem->GetID(), 1u);
    imemstream in(QByteArray::fromHex("2a000000"
                                      "41"));
    CProjectLoadStruct ls(in, 313, &project);
    EXPECT_TRUE(pItem->CCommonItemBase::Load(ls));
    EXPECT_EQ(project.m_items.Find(42), pItem);
    EXPECT_EQ(project.m_items.Find(1), nullptr);

    // A short identifier leaves the item as it was.
    EXPECT_FALSE(pItem->CCommonItemBase::Load(ls));
    EXPECT_EQ(pItem->GetID(), 42u);
}
