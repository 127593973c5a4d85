// The accessories a specification object lists, from a real project model.

#include "main/items/cablecontainer.h"
#include "main/items/cdcontainer.h"
#include "main/items/fastenercontainer.h"
#include "main/items/fdcontainer.h"
#include "main/items/ldcontainer.h"
#include "main/items/lugcontainer.h"
#include "main/items/oicontainer.h"
#include "main/items/oidcontainer.h"
#include "main/items/tests/testapparatus.h"
#include "main/project/project.h"
#include "main/symbols/specrecords.h"
#include "main/terminals/terminalcontainer.h"

#include <gtest/gtest.h>

namespace {

const QUuid kCableType("{5bec0000-0000-4000-8000-000000000001}");
const QUuid kLugType("{5bec0000-0000-4000-8000-000000000002}");
const QUuid kScrewType("{5bec0000-0000-4000-8000-000000000003}");
const QUuid kBoxType("{5bec0000-0000-4000-8000-000000000004}");

template <class D>
D Described(const QUuid& guid, const char* pszGroup, const char* pszName, const char* pszGost,
            int nKind)
{
    D description;
    description.SetGUID(guid);
    description.m_strGroup = QString::fromUtf8(pszGroup);
    description.m_strName = QString::fromUtf8(pszName);
    description.m_strGost = QString::fromUtf8(pszGost);
    description.m_strDocumentName = QStringLiteral("ТУ 16-505");
    description.m_strDocumentForm = QStringLiteral("А4");
    description.m_nKind = nKind;
    return description;
}

class SpecRecords : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_project.GetCDContainer().Add(
            Described<CCableDescription>(kCableType, "Кабель", "КВВГ 4х1,5", "ГОСТ 1508", 6));
        m_project.GetLDContainer().Add(
            Described<CLugDescription>(kLugType, "Наконечник", "НШВИ 1,5", "", 4));
        m_project.GetFDContainer().Add(
            Described<CFastenerDescription>(kScrewType, "Винт", "М4", "ГОСТ 17473", 4));
        m_project.GetOIDContainer().Add(
            Described<COIDescription>(kBoxType, "Коробка", "КМ-1", "", 7));
        m_pApparatus = &AddTestApparatus(m_project, 1, "A1");
    }

    template <class C, class D>
    auto* Attach(C& container, D& descriptions, const QUuid& type, CCommonItemBase* pOwner)
    {
        auto* pItem = container.CreateItem(descriptions.Find(type));
        pItem->SetOwner(pOwner);
        return pItem;
    }
    CCable* AttachCable(double dLength)
    {
        CCable* pCable = Attach(m_project.GetCableContainer(), m_project.GetCDContainer(),
                                kCableType, m_pApparatus);
        pCable->SetLength(dLength);
        return pCable;
    }
    CLug* AttachLug(CCommonItemBase* pOwner)
    {
        return Attach(m_project.GetLugContainer(), m_project.GetLDContainer(), kLugType, pOwner);
    }

    CProject m_project;
    CApparatus* m_pApparatus = nullptr;
};

} // namespace

TEST_F(SpecRecords, SectionAndFullNameFollowTheDescription)
{
    const auto* pCable = m_project.GetCDContainer().Find(kCableType);
    const auto* pLug = m_project.GetLDContainer().Find(kLugType);
    EXPECT_EQ(SpecSection(pCable), 35);
    EXPECT_EQ(SpecSection(pLug), 25);
    EXPECT_EQ(SpecSection(nullptr), 30);
    EXPECT_EQ(SpecFullName(*pCable), "Кабель КВВГ 4х1,5 ГОСТ 1508");
    EXPECT_EQ(SpecFullName(*pLug), "Наконечник НШВИ 1,5") << "no document name in its place";
}

TEST_F(SpecRecords, CablesSumTheirLengthsAndLugsCountThemselves)
{
    for (const double dLength : {2.5, 3.0, 1.5})
        AttachCable(dLength);
    for (int i = 0; i < 4; ++i)
        AttachLug(m_pApparatus);
    const CAccessoryIndex index(m_project);
    std::vector<CCommonItemBase*> items;
    index.CollectAccessories(*m_pApparatus, items);
    ASSERT_EQ(items.size(), 7u);

    const std::vector<CSpecRecord> records = CollectSpecRecords(items, 30);
    ASSERT_EQ(records.size(), 2u);
    const CSpecRecord& cables = records[0];
    EXPECT_EQ(cables.key, kCableType);
    EXPECT_EQ(cables.nCountFlag, 0);
    EXPECT_EQ(cables.quantity.typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(cables.quantity.toDouble(), 7.0);
    EXPECT_EQ(cables.nSection, 35);
    EXPECT_EQ(cables.sFullName, "Кабель КВВГ 4х1,5 ГОСТ 1508");
    EXPECT_EQ(cables.sDocumentName, "ТУ 16-505");
    EXPECT_EQ(cables.sDocumentForm, "А4");
    const CSpecRecord& lugs = records[1];
    EXPECT_EQ(lugs.key, kLugType);
    EXPECT_EQ(lugs.nCountFlag, 1);
    EXPECT_EQ(lugs.nMergeCount, 4);
    EXPECT_TRUE(lugs.sNote.isEmpty());
}

TEST_F(SpecRecords, AttachedItemsAreFollowedDepthFirst)
{
    CLug* pLug = AttachLug(m_pApparatus);
    CFastener* pScrew =
        Attach(m_project.GetFastenerContainer(), m_project.GetFDContainer(), kScrewType, pLug);
    CCable* pCable = AttachCable(1.0);
    // Items of another object and loose items stay out.
    CApparatus& other = AddTestApparatus(m_project, 2, "A2");
    Attach(m_project.GetOIContainer(), m_project.GetOIDContainer(), kBoxType, &other);
    Attach(m_project.GetOIContainer(), m_project.GetOIDContainer(), kBoxType, nullptr);
    const CAccessoryIndex index(m_project);
    EXPECT_EQ(index.FindAccessories(*m_pApparatus), (std::vector<CCommonItemBase*>{pCable, pLug}));
    std::vector<CCommonItemBase*> items;
    index.CollectAccessories(*m_pApparatus, items);
    EXPECT_EQ(items, (std::vector<CCommonItemBase*>{pCable, pLug, pScrew}));
    const std::vector<CSpecRecord> records = CollectSpecRecords(items, 30);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].key, kScrewType);
    EXPECT_EQ(records[2].nMergeCount, 1);
}

TEST_F(SpecRecords, AStripListsTheOtherItemsAndFastenersOnIt)
{
    CTerminalContainer& strips = m_project.GetTerminalContainer();
    CTerminal* pStrip = strips.Add(std::make_unique<CTerminal>(&strips, 30, nullptr, false, "X1"));
    auto* pBox = Attach(m_project.GetOIContainer(), m_project.GetOIDContainer(), kBoxType, nullptr);
    pBox->SetTerminal(pStrip);
    auto* pScrew =
        Attach(m_project.GetFastenerContainer(), m_project.GetFDContainer(), kScrewType, nullptr);
    pScrew->SetTerminal(pStrip);
    AttachLug(nullptr)->SetTerminal(pStrip);
    const CAccessoryIndex index(m_project);
    EXPECT_EQ(index.FindStripAccessories(*pStrip), (std::vector<CCommonItemBase*>{pBox, pScrew}));
    const std::vector<CSpecRecord> records =
        CollectSpecRecords(index.FindStripAccessories(*pStrip), 30);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].nSection, 40);
    EXPECT_EQ(records[1].nSection, 25);
}
