#include "main/nets/tests/netsfixture.h"

#include <algorithm>

namespace {

using NodeTest = NetsFixture;

TEST(PU, MarkingsFollowSlotsShowFlagsAndEmptyValues)
{
    CPU node(nullptr, 1);
    EXPECT_EQ(node.GetMarking(), "");
    EXPECT_EQ(node.GetFullMarking(), "");
    node.SetValue(CPU::kMarking, "101");
    node.SetValue(CPU::kDevice, "A1");
    node.SetPrefix(CPU::kDevice, "=");
    node.SetValue(CPU::kFunctionalGroup, "B2");
    node.SetPrefix(CPU::kFunctionalGroup, "+");
    node.SetPrefix(CPU::kConstructive, "-"); // no value: prefix and suffix drop out
    node.SetSuffix(CPU::kConstructive, ".");
    node.SetAttributeName(1, "Функциональная группа");
    node.SetAttributeName(2, "Устройство");
    EXPECT_EQ(node.GetMarking(), "101");
    EXPECT_EQ(node.GetFullMarking(), "+B2=A1101");
    node.SetShowFlag(CPU::kDevice, 1);
    node.SetShowFlag(CPU::kFunctionalGroup, 1);
    EXPECT_EQ(node.GetMarking(), "+B2=A1101");
    node.SetAttributeName(2, "№ жгута");
    EXPECT_EQ(node.GetMarking(), "+B2101");
    EXPECT_EQ(node.GetFullMarking(), "+B2101");
    EXPECT_EQ(GetMarkingAttributeCode("№ кабеля"), 5);
    EXPECT_EQ(GetMarkingAttributeCode("Обозначение фазы"), 0);
}

TEST(PU, MarkingComparisonAndEmptiness)
{
    CPU a(nullptr, 1);
    CPU b(nullptr, 2);
    EXPECT_TRUE(a.DiffersInMarking(b)); // nothing set counts as different
    EXPECT_TRUE(a.IsMarkingEmpty());
    a.SetValue(CPU::kMarking, "5");
    b.SetValue(CPU::kMarking, "5");
    EXPECT_FALSE(a.DiffersInMarking(b));
    EXPECT_FALSE(a.IsMarkingEmpty());
    b.SetValue(CPU::kAuxiliary, "x");
    EXPECT_TRUE(a.DiffersInMarking(b));
    a.SetBusName("Ш1");
    a.ClearAttributes();
    EXPECT_TRUE(a.IsMarkingEmpty());
}

TEST(PU, AssignmentKeepsIdentityAndCopyKeepsEverything)
{
    CPU a(nullptr, 1);
    a.SetValue(CPU::kMarking, "7");
    a.SetBusName("Ш");
    a.TraceSurfaces() = {4, 5};
    a.SetNeedsRefresh(true);
    CPU b(nullptr, 2);
    b = a;
    EXPECT_EQ(b.GetID(), 2u);
    EXPECT_FALSE(b.NeedsRefresh());
    EXPECT_EQ(b.GetMarkingString(), "7");
    EXPECT_EQ(b.TraceSurfaces(), a.TraceSurfaces());
    const CPU c(a);
    EXPECT_EQ(c.GetID(), 1u);
    EXPECT_TRUE(c.NeedsRefresh());
    EXPECT_EQ(a.Clone()->GetID(), 1u);
}

TEST_F(NodeTest, SortsByCircuitListThenLengthThenBytes)
{
    CPUContainer& nodes = m_project.GetPUContainer();
    CFunctionalCircuit second;
    second.m_sName = "Y";
    m_project.GetSettings().m_circuits.push_front(second);
    std::vector<CPU*> list;
    for (const char* psz : {"10", "9", "101", "A"}) {
        CPU* p = nodes.AddPU();
        p->SetValue(CPU::kMarking, psz);
        list.push_back(p);
    }
    CPU* pBlank = nodes.AddPU();
    pBlank->SetValue(CPU::kMarking, "1");
    pBlank->SetFunctionalCircuit(" ");
    CPU* pY = nodes.AddPU();
    pY->SetFunctionalCircuit("Y");
    list.insert(list.begin(), pBlank);
    list.push_back(pY);
    std::stable_sort(list.begin(), list.end(), [](const CPU* a, const CPU* b) {
        return a->SortsBefore(*b) && !b->SortsBefore(*a);
    });
    QStringList order;
    for (const CPU* p : list)
        order << (p == pY ? "Y" : p->GetMarkingString());
    // A circuit listed first comes first; the blank circuit comes last.
    EXPECT_EQ(order, QStringList({"Y", "9", "A", "10", "101", "1"}));
}

TEST_F(NodeTest, FunctionalCircuitIsKeptOnlyWhenTheListNamesIt)
{
    CPU* p = m_project.GetPUContainer().AddPU();
    p->SetFunctionalCircuit("Силовая");
    EXPECT_EQ(p->GetFunctionalCircuit(), "Силовая");
    p->SetFunctionalCircuit("Нет такой");
    EXPECT_EQ(p->GetFunctionalCircuit(), "");
    p->SetFunctionalCircuit(" ");
    EXPECT_EQ(p->GetFunctionalCircuit(), " ");
}

CPU FullNode()
{
    CPU node(nullptr, 42);
    int n = 0;
    for (int i = 0; i < CPU::kAttributeCount; ++i) {
        const auto a = CPU::EAttribute(i);
        node.SetValue(a, QString("v%1").arg(i));
        node.SetPrefix(a, QString("p%1").arg(i));
        node.SetSuffix(a, QString("s%1").arg(i));
        node.SetShowFlag(a, std::uint32_t(++n % 2));
    }
    for (int nSlot = 1; nSlot <= CPU::kNameSlots; ++nSlot)
        node.SetAttributeName(nSlot, QString("имя%1").arg(nSlot));
    node.SetBusName("Шина");
    node.SetFunctionalCircuit("Силовая");
    node.TraceSurfaces() = {3, 9};
    return node;
}

struct NodeGate
{
    std::uint32_t nVersion;
    bool bDroppedValue; // a 4-byte value after the bus name
    bool bCircuit;
    bool bHops;
    bool bClearsRefresh;
    bool bSlots45;
    bool bSuffixes;
};

TEST_F(NodeTest, RecordAtEveryVersionGate)
{
    const CPU saved = FullNode();
    const NodeGate gates[] = {{313, false, true, true, true, true, true},
                              {288, false, true, true, true, true, true},
                              {287, false, true, true, true, true, false},
                              {286, false, true, true, true, false, false},
                              {255, false, true, true, true, false, false},
                              {183, false, true, false, true, false, false},
                              {182, false, true, false, false, false, false},
                              {147, false, true, false, false, false, false},
                              {146, false, false, false, false, false, false},
                              {123, false, false, false, false, false, false},
                              {122, true, false, false, false, false, false}};
    for (const NodeGate& gate : gates) {
        SCOPED_TRACE(gate.nVersion);
        // Write the record the way that version stored it.
        omemstream out;
        WriteString(out, saved.GetBusName());
        if (gate.bDroppedValue)
            WriteValue(out, std::uint32_t(0xDEADBEEF));
        for (int i = 0; i < CPU::kAttributeCount; ++i) {
            WriteString(out, saved.GetPrefix(CPU::EAttribute(i)));
            WriteString(out, saved.GetValue(CPU::EAttribute(i)));
        }
        for (int i = 0; i < CPU::kAttributeCount; ++i)
            WriteValue(out, saved.GetShowFlag(CPU::EAttribute(i)));
        for (int nSlot : {1, 2, 3, 6, 7})
            WriteString(out, saved.GetAttributeName(nSlot));
        if (gate.bCircuit)
            WriteString(out, saved.GetFunctionalCircuit());
        if (gate.nVersion >= 136) {
            WriteValue(out, std::uint32_t(gate.bHops ? 2 : 0));
            if (gate.bHops)
                for (std::uint32_t n : saved.TraceSurfaces())
                    WriteValue(out, n);
        }
        if (gate.bSlots45) {
            WriteString(out, saved.GetAttributeName(4));
            WriteString(out, saved.GetAttributeName(5));
        }
        if (gate.bSuffixes)
            for (int i = 0; i < CPU::kAttributeCount; ++i)
                WriteString(out, saved.GetSuffix(CPU::EAttribute(i)));
        if (gate.nVersion == 313) {
            omemstream current;
            saved.Save(current);
            // The current writer puts the id first.
            ASSERT_EQ(current.bytes().mid(4).toHex(), out.bytes().toHex());
        }
        CPU loaded(&m_project.GetPUContainer(), 1);
        loaded.SetNeedsRefresh(true);
        LoadWith(m_project, out.bytes(), gate.nVersion,
                 [&](CProjectLoadStruct& ls) { EXPECT_TRUE(loaded.Load(ls)); });
        EXPECT_EQ(loaded.NeedsRefresh(), !gate.bClearsRefresh);
        for (int i = 0; i < CPU::kAttributeCount; ++i) {
            const auto a = CPU::EAttribute(i);
            EXPECT_EQ(loaded.GetValue(a), saved.GetValue(a));
            EXPECT_EQ(loaded.GetPrefix(a), saved.GetPrefix(a));
            EXPECT_EQ(loaded.GetShowFlag(a), saved.GetShowFlag(a));
            EXPECT_EQ(loaded.GetSuffix(a), gate.bSuffixes ? saved.GetSuffix(a) : QString());
        }
        EXPECT_EQ(loaded.GetBusName(), "Шина");
        EXPECT_EQ(loaded.GetFunctionalCircuit(), gate.bCircuit ? "Силовая" : "");
        EXPECT_EQ(loaded.TraceSurfaces().size(), gate.bHops ? 2u : 0u);
        EXPECT_EQ(loaded.GetAttributeName(4), gate.bSlots45 ? "имя4" : "№ жгута");
        EXPECT_EQ(loaded.GetAttributeName(5), gate.bSlots45 ? "имя5" : "№ кабеля");
        EXPECT_EQ(loaded.GetAttributeName(7), "имя7");
    }
}

TEST_F(NodeTest, OldHopRecordsArePassedOverAndReported)
{
    // Version 200: hop records are whole; one names surface 7 (present) and 8 (gone).
    omemstream out;
    WriteString(out, QString());
    for (int i = 0; i < 12; ++i)
        WriteString(out, QString());
    for (int i = 0; i < 6; ++i)
        WriteValue(out, std::uint32_t(0));
    for (int i = 0; i < 5; ++i)
        WriteString(out, QString("n"));
    WriteString(out, QString());
    WriteValue(out, std::uint32_t(1));
    WriteValue(out, std::int32_t(7));
    WriteValue(out, std::int32_t(8));
    WriteString(out, QString("W1"));
    WriteValue(out, std::uint8_t(1));
    WriteValue(out, 2.5f);
    WriteValue(out, std::uint32_t(0));
    WriteValue(out, std::uint32_t(0));
    CPU loaded(&m_project.GetPUContainer(), 3);
    const QStringList messages = LoadWith(
        m_project, out.bytes(), 200, [&](CProjectLoadStruct& ls) { EXPECT_TRUE(loaded.Load(ls)); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("поверхность не найдена"));
    EXPECT_TRUE(loaded.TraceSurfaces().empty());
    EXPECT_EQ(loaded.GetAttributeName(1), "n");
}

TEST_F(NodeTest, AttributeFormRoundTripEmptiesTheBusName)
{
    const CPU saved = FullNode();
    omemstream out;
    saved.WriteAttributes(out);
    CPU loaded(nullptr, 5);
    loaded.SetBusName("старая");
    LoadWith(m_project, out.bytes(), 313,
             [&](CProjectLoadStruct& ls) { loaded.ReadAttributes(ls); });
    EXPECT_EQ(loaded.GetBusName(), "");
    EXPECT_EQ(loaded.GetFullMarking(), saved.GetFullMarking());
    EXPECT_EQ(loaded.GetAttributeName(5), "имя5");
    EXPECT_EQ(loaded.GetSuffix(CPU::kAuxiliary), "s5");
}

} // namespace
