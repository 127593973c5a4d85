#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminalcontainer.h"

#include <gtest/gtest.h>

namespace {

const QUuid kType("{c1a50000-0000-4000-8000-000000000001}");
const QUuid kOtherType("{c1a50000-0000-4000-8000-000000000002}");
const QUuid kCable("{c1a50000-0000-4000-8000-000000000003}");
const QUuid kItem("{c1a50000-0000-4000-8000-000000000004}");

constexpr std::int32_t kMarkByPositionSetting = 114;
constexpr std::int32_t kMarkByWireSetting = 27;

class ClampTest : public ::testing::Test
{
protected:
    ClampTest()
    {
        CTerminalContainer& strips = m_project.GetTerminalContainer();
        m_pStrip = strips.Add(std::make_unique<CTerminal>(&strips, 30));
        m_pNode = m_project.GetPUContainer().AddPU();
        m_pNode->SetValue(CPU::kMarking, "101");
        m_pType = AddDescription(m_project.GetADContainer(), kType);
        m_pOtherType = AddDescription(m_project.GetADContainer(), kOtherType);
        m_pCable = AddDescription(m_project.GetCDContainer(), kCable);
        m_pItem = AddDescription(m_project.GetOIDContainer(), kItem);
    }

    // A description the project holds for its own sake (one use), so that uses are countable.
    template <class C>
    static typename C::Item* AddDescription(C& container, const QUuid& guid)
    {
        typename C::Item description;
        description.SetGUID(guid);
        description.m_strName = guid.toString();
        description.AddRef();
        return container.Add(description);
    }

    CClamp NewClamp(std::uint32_t nID = 0) { return CClamp(&m_project.GetClampContainer(), nID); }

    void SetProjectSetting(std::int32_t nID, std::int32_t nValue)
    {
        CPS::CSettings& values = m_project.GetSettings().m_values;
        ASSERT_GE(values.FindIntSlot(nID), 0);
        values.SetIntValue(values.FindIntSlot(nID), nValue);
    }

    CProject m_project;
    CTerminal* m_pStrip = nullptr;
    CPU* m_pNode = nullptr;
    CAppDescription* m_pType = nullptr;
    CAppDescription* m_pOtherType = nullptr;
    CCommonItemDescription* m_pCable = nullptr;
    CCommonItemDescription* m_pItem = nullptr;
};

} // namespace

TEST_F(ClampTest, DisplayNameFollowsTheStripOrTheProject)
{
    struct Case
    {
        const char* pszWhat;
        bool bStrip;
        bool bByPosition;
        bool bByWire;
        bool bNode;
        const char* pszMark;
        QString sExpected;
    };
    const QString sNodeMarking = m_pNode->GetMarking();
    ASSERT_FALSE(sNodeMarking.isEmpty());
    const Case cases[] = {
        {"strip by position", true, true, true, true, "M", "7"},
        {"strip by name", true, false, false, true, "M", "N7"},
        {"strip by wire, own mark", true, false, true, true, "M", "M"},
        {"strip by wire, node", true, false, true, true, "", sNodeMarking},
        {"strip by wire, nothing", true, false, true, false, "", ""},
        {"project by position", false, true, false, true, "M", "7"},
        {"project by name", false, false, false, true, "M", "N7"},
        {"project by wire, own mark", false, false, true, true, "M", "M"},
        {"project by wire, node", false, false, true, true, "", sNodeMarking},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        m_pStrip->SetMarkByPosition(c.bByPosition);
        m_pStrip->SetMarkByWire(c.bByWire);
        SetProjectSetting(kMarkByPositionSetting, c.bStrip ? 1 - c.bByPosition : c.bByPosition);
        SetProjectSetting(kMarkByWireSetting, c.bStrip ? 1 - c.bByWire : c.bByWire);
        CClamp clamp = NewClamp(1);
        clamp.SetNumber(7);
        clamp.SetName("N7");
        clamp.SetMark(QString::fromLatin1(c.pszMark));
        clamp.SetTerminal(c.bStrip ? m_pStrip : nullptr);
        clamp.SetPU(c.bNode ? m_pNode : nullptr);
        EXPECT_EQ(clamp.GetDisplayName(), c.sExpected);
    }
}

TEST_F(ClampTest, ANewProjectShowsStriplessClampsByNumber)
{
    CClamp clamp = NewClamp(1);
    clamp.SetNumber(3);
    clamp.SetName("A");
    EXPECT_EQ(clamp.GetDisplayName(), "3");
    EXPECT_EQ(clamp.GetStripMark(false, true), ":3");
}

TEST_F(ClampTest, StripMarkIsTheStripsClampMark)
{
    m_pStrip->SetDesignation("XT1");
    m_pStrip->SetClampMarkDesignation("=A1");
    m_pStrip->UpdateFullMark();
    CClamp clamp = NewClamp(1);
    clamp.SetTerminal(m_pStrip);
    clamp.SetNumber(4);
    m_pStrip->SetMarkByPosition(true);
    EXPECT_EQ(clamp.GetStripMark(false, false), m_pStrip->GetClampMark(true));
    EXPECT_EQ(clamp.GetStripMark(true, false), m_pStrip->GetClampMark(false));
    EXPECT_EQ(clamp.GetStripMark(true, true), m_pStrip->GetClampMark(false) + ":4");
    EXPECT_NE(m_pStrip->GetClampMark(true), m_pStrip->GetClampMark(false));
}

TEST_F(ClampTest, InsertNumberShiftsTheClampsAtAndAfterIt)
{
    std::vector<CClamp> clamps;
    for (std::int32_t n = 1; n <= 5; ++n) {
        clamps.push_back(NewClamp(std::uint32_t(n)));
        clamps.back().SetNumber(n);
    }
    std::vector<CClamp*> list;
    for (CClamp& clamp : clamps)
        list.push_back(&clamp);
    clamps[4].InsertNumber(std::move(list), 3);
    std::vector<std::int32_t> numbers;
    for (const CClamp& clamp : clamps)
        numbers.push_back(clamp.GetNumber());
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2, 4, 5, 3}));

    clamps[0].SetGroup(9);
    clamps[2].SetGroup(9);
    clamps[4].SetGroup(9);
    EXPECT_EQ(clamps[0].CountSameGroup({&clamps[0], &clamps[1], &clamps[2]}), 2);
    EXPECT_TRUE(clamps[1].IsInList({&clamps[0], &clamps[1]}));
    EXPECT_FALSE(clamps[3].IsInList({&clamps[0], &clamps[1]}));
}

// However a clamp is made, it holds exactly one use of its type, and gives it back once.
TEST_F(ClampTest, EveryClampHoldsOneUseOfItsType)
{
    ASSERT_EQ(m_pType->GetUseCount(), 1);
    {
        CClamp clamp = NewClamp(1);
        clamp.SetDescription(m_pType);
        EXPECT_EQ(m_pType->GetUseCount(), 2);
        {
            const CClamp copy(clamp);
            EXPECT_EQ(copy.GetDescription(), m_pType);
            EXPECT_EQ(m_pType->GetUseCount(), 3);
        }
        EXPECT_EQ(m_pType->GetUseCount(), 2);

        // Taking another clamp's attributes gives the previous type back.
        CClamp other = NewClamp(2);
        other.SetDescription(m_pOtherType);
        EXPECT_EQ(m_pOtherType->GetUseCount(), 2);
        other.CopyAttributes(clamp);
        EXPECT_EQ(other.GetDescription(), m_pType);
        EXPECT_EQ(m_pOtherType->GetUseCount(), 1);
        EXPECT_EQ(m_pType->GetUseCount(), 3);
        other.CopyAttributes(clamp);
        EXPECT_EQ(m_pType->GetUseCount(), 3) << "the same type again";

        // Setting the type it has changes nothing; clearing the clamp gives it back.
        other.SetDescription(m_pType);
        EXPECT_EQ(m_pType->GetUseCount(), 3);
        other.Init();
        EXPECT_EQ(other.GetDescription(), nullptr);
        EXPECT_EQ(m_pType->GetUseCount(), 2);
    }
    EXPECT_EQ(m_pType->GetUseCount(), 1);
    EXPECT_EQ(m_pOtherType->GetUseCount(), 1);

    // Swapped types stay held once each, and are given back once each.
    {
        CClamp a = NewClamp(4);
        CClamp b = NewClamp(5);
        a.SetDescription(m_pType);
        b.SetDescription(m_pOtherType);
        a.SwapDescription(b);
        EXPECT_EQ(a.GetDescription(), m_pOtherType);
        EXPECT_EQ(b.GetDescription(), m_pType);
        EXPECT_EQ(m_pType->GetUseCount(), 2);
        EXPECT_EQ(m_pOtherType->GetUseCount(), 2);
    }
    EXPECT_EQ(m_pType->GetUseCount(), 1);
    EXPECT_EQ(m_pOtherType->GetUseCount(), 1);

    // The last use given back takes the type out of the project.
    CClamp last = NewClamp(3);
    last.SetDescription(m_pOtherType);
    m_pOtherType->ReleaseRef();
    last.SetDescription(nullptr);
    EXPECT_EQ(m_project.GetADContainer().Find(kOtherType), nullptr);
}

TEST_F(ClampTest, CopyAttributesKeepsNumberNameStripAndIdentity)
{
    CClamp source = NewClamp(1);
    source.SetKind(1);
    source.SetGroup(4);
    source.SetItemJumper(m_pItem, true);
    source.SetPU(m_pNode);
    source.SetCircuit("Ц");
    source.SetNote("П");
    source.SetJumperSymbol("J");
    source.SetNumber(11);
    source.SetName("S");
    source.SetTerminal(m_pStrip);

    CClamp target = NewClamp(2);
    target.SetNumber(3);
    target.SetName("T");
    target.SetUserDefined(true);
    target.CopyAttributes(source);
    EXPECT_EQ(target.GetID(), 2u);
    EXPECT_EQ(target.GetNumber(), 3);
    EXPECT_EQ(target.GetName(), "T");
    EXPECT_EQ(target.GetTerminal(), nullptr);
    EXPECT_EQ(target.GetKind(), 1);
    EXPECT_EQ(target.GetGroup(), 4u);
    EXPECT_EQ(target.GetJumperType(), 2);
    EXPECT_EQ(target.GetJumperDescription(), m_pItem);
    EXPECT_EQ(target.GetPU(), m_pNode);
    EXPECT_EQ(target.GetCircuit(), "Ц");
    EXPECT_EQ(target.GetNote(), "П");
    EXPECT_EQ(target.GetJumperSymbol(), "J");
    EXPECT_FALSE(target.IsUserDefined());

    // A jumper type without its description is no jumper.
    CClamp broken = NewClamp(3);
    broken.SetCableJumper(nullptr, true);
    target.CopyAttributes(broken);
    EXPECT_EQ(target.GetJumperType(), 0);
    EXPECT_EQ(target.GetJumperDescription(), nullptr);

    // Assign takes the identity and a table row of its own.
    source.CreateTableRow();
    CClamp assigned = NewClamp(5);
    assigned.Assign(source);
    EXPECT_EQ(assigned.GetID(), 1u);
    EXPECT_EQ(assigned.GetNumber(), 11);
    EXPECT_EQ(assigned.GetName(), "S");
    EXPECT_EQ(assigned.GetTerminal(), m_pStrip);
    ASSERT_NE(assigned.GetTableRow(), nullptr);
    EXPECT_NE(assigned.GetTableRow(), source.GetTableRow());
    EXPECT_EQ(assigned.GetTableRow()->size(), 24u);
}

TEST_F(ClampTest, JumpersAreKeptUnlessForced)
{
    CClamp clamp = NewClamp(1);
    clamp.SetCableJumper(m_pCable, false);
    EXPECT_EQ(clamp.GetJumperType(), 1);
    clamp.SetCableJumper(nullptr, false);
    EXPECT_EQ(clamp.GetJumperDescription(), m_pCable);
    clamp.SetItemJumper(m_pItem, false);
    EXPECT_EQ(clamp.GetJumperType(), 2);
    clamp.SetItemJumper(m_pCable, true);
    EXPECT_EQ(clamp.GetJumperDescription(), m_pCable);

    // A GUID the project holds: a cable first, else an other item; a zero GUID does nothing.
    clamp.SetJumperByGUID(kCable, true);
    EXPECT_EQ(clamp.GetJumperType(), 1);
    clamp.SetJumperByGUID(kItem, true);
    EXPECT_EQ(clamp.GetJumperType(), 2);
    EXPECT_EQ(clamp.GetJumperDescription(), m_pItem);
    clamp.SetJumperByGUID(QUuid(), true);
    EXPECT_EQ(clamp.GetJumperDescription(), m_pItem);
}

TEST_F(ClampTest, NodeSettingsGiveTheCircuitsClampType)
{
    CFunctionalCircuit circuit;
    circuit.m_sName = "Силовая";
    circuit.m_terminalGUID = kType;
    m_project.GetSettings().m_circuits.push_back(circuit);
    CClamp clamp = NewClamp(1);
    clamp.ApplyNodeSettings(m_pNode);
    EXPECT_EQ(clamp.GetDescription(), nullptr) << "the node has no circuit";
    m_pNode->SetFunctionalCircuit("Силовая");
    clamp.ApplyNodeSettings(m_pNode);
    EXPECT_EQ(clamp.GetDescription(), m_pType);
    EXPECT_EQ(m_pType->GetUseCount(), 2);
}

// A stored clamp that changes its node or strip is found under the new one, no longer under the
// old; a copy outside the container changes nothing there.
TEST_F(ClampTest, StoredClampsAreFoundUnderTheirNewNodeAndStrip)
{
    CClampContainer& clamps = m_project.GetClampContainer();
    CTerminalContainer& strips = m_project.GetTerminalContainer();
    CTerminal* pOtherStrip = strips.Add(std::make_unique<CTerminal>(&strips, 31));
    CPU* pOtherNode = m_project.GetPUContainer().AddPU();
    CClamp made = NewClamp(1);
    made.SetPU(m_pNode);
    made.SetTerminal(m_pStrip);
    CClamp* pClamp = clamps.Append(made);
    ASSERT_EQ(clamps.GetClampsOfPU(m_pNode), CClampContainer::ClampList{pClamp});

    pClamp->SetPU(pOtherNode);
    EXPECT_TRUE(clamps.GetClampsOfPU(m_pNode).empty());
    EXPECT_EQ(clamps.GetClampsOfPU(pOtherNode), CClampContainer::ClampList{pClamp});
    pClamp->SetTerminal(pOtherStrip);
    EXPECT_TRUE(clamps.GetClampsOfOwner(m_pStrip->GetID(), false).empty());
    EXPECT_EQ(clamps.GetClampsOfOwner(pOtherStrip->GetID(), false),
              CClampContainer::ClampList{pClamp});

    made.SetPU(nullptr);
    made.SetTerminal(nullptr);
    EXPECT_EQ(clamps.GetClampsOfPU(pOtherNode), CClampContainer::ClampList{pClamp});
    EXPECT_EQ(clamps.GetClampsOfOwner(pOtherStrip->GetID(), false),
              CClampContainer::ClampList{pClamp});
}

TEST_F(ClampTest, TableRowTextsPerStripFlag)
{
    CClampContainer& clamps = m_project.GetClampContainer();
    CClamp made = NewClamp(1);
    made.SetTerminal(m_pStrip);
    made.SetGroup(4);
    made.SetNumber(6);
    made.SetName("N6");
    made.SetMark("M6");
    made.SetTier(2);
    made.SetCircuit("Ц");
    made.SetNote("П");
    made.SetJumperSymbol("J");
    made.SetDescription(m_pType);
    made.SetItemJumper(nullptr, true);
    CClamp* pClamp = clamps.Append(made);

    // Another strip's table does not touch the clamp.
    CTerminalContainer& strips = m_project.GetTerminalContainer();
    const CTerminal* pOtherStrip = strips.Add(std::make_unique<CTerminal>(&strips, 31));
    pClamp->FillTableRow(pOtherStrip, true);
    EXPECT_EQ(pClamp->GetTableRow(), nullptr);

    m_pStrip->SetMarkByPosition(false);
    m_pStrip->SetMarkByWire(false);
    pClamp->FillTableRow(m_pStrip, true);
    ASSERT_NE(pClamp->GetTableRow(), nullptr);
    const CClamp::TableRow& row = *pClamp->GetTableRow();
    ASSERT_EQ(row.size(), 24u);
    EXPECT_EQ(row.at(3), "") << "alone in its group";
    EXPECT_EQ(row.at(4), "");
    EXPECT_EQ(pClamp->GetJumperType(), 0) << "a jumper type without description is dropped";
    EXPECT_EQ(row.at(5), "6");
    EXPECT_EQ(row.at(6), m_pType->GetName());
    EXPECT_EQ(row.at(7), "") << "no node";
    EXPECT_EQ(row.at(8), "Ц");
    EXPECT_EQ(row.at(13), "2");
    EXPECT_EQ(row.at(14), "6");
    EXPECT_EQ(row.at(15), "П");
    EXPECT_EQ(row.at(16), "J");
    EXPECT_EQ(row.at(21), "N6");
    EXPECT_EQ(row.at(22), "N6");
    EXPECT_EQ(row.at(23), "");

    // A second clamp of the group in the strip shows the jumper; the node shows unless hidden.
    CClamp second = NewClamp(2);
    second.SetTerminal(m_pStrip);
    second.SetGroup(4);
    clamps.Append(second);
    pClamp->SetPU(m_pNode);
    pClamp->SetShowNode(false);
    pClamp->SetItemJumper(m_pItem, true);
    m_pStrip->SetMarkByWire(true);
    pClamp->FillTableRow(m_pStrip, true);
    EXPECT_EQ(pClamp->GetTableRow()->at(3), "4");
    EXPECT_EQ(pClamp->GetTableRow()->at(4), m_pItem->GetName());
    EXPECT_EQ(pClamp->GetTableRow()->at(7), "");
    EXPECT_EQ(pClamp->GetTableRow()->at(14), m_pNode->GetMarking());
    EXPECT_EQ(pClamp->GetTableRow()->at(21), m_pNode->GetMarking());
    pClamp->FillTableRow(m_pStrip, false);
    EXPECT_EQ(pClamp->GetTableRow()->at(7), m_pNode->GetFullMarking());
    m_pStrip->SetMarkByPosition(true);
    pClamp->FillTableRow(m_pStrip, false);
    EXPECT_EQ(pClamp->GetTableRow()->at(22), "6");
}
