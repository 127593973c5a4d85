#include "main/nets/tests/netsfixture.h"
#include "platform/core/vxerror.h"

namespace {

using NodeContainerTest = NetsFixture;

TEST_F(NodeContainerTest, IndexFindsNodesAndNeverTheTemplate)
{
    CPUContainer& nodes = m_project.GetPUContainer();
    EXPECT_EQ(nodes.FindPU(0), nullptr);
    CPU* p1 = nodes.AddPU();
    CPU* p2 = nodes.AddPU();
    EXPECT_NE(p1->GetID(), p2->GetID());
    EXPECT_EQ(nodes.FindPU(p2->GetID()), p2);
    const std::uint32_t nFirst = p1->GetID();
    nodes.DeletePU(nFirst);
    EXPECT_EQ(nodes.FindPU(nFirst), nullptr);
    EXPECT_EQ(nodes.FindPU(p2->GetID()), p2);
    nodes.DeletePU(12345); // unknown: nothing happens
    EXPECT_EQ(nodes.GetCount(), 1u);
}

TEST_F(NodeContainerTest, DuplicateIdsFindTheLaterAndDeleteTheFirst)
{
    omemstream out;
    WriteValue(out, std::uint32_t(2));
    for (const char* psz : {"first", "second"}) {
        CPU node(nullptr, 9);
        node.SetValue(CPU::kMarking, psz);
        node.Save(out);
    }
    CPU(nullptr, 0).Save(out);
    CPUContainer& nodes = m_project.GetPUContainer();
    LoadWith(m_project, out.bytes(), 313,
             [&](CProjectLoadStruct& ls) { EXPECT_TRUE(nodes.Load(ls)); });
    ASSERT_NE(nodes.FindPU(9), nullptr);
    EXPECT_EQ(nodes.FindPU(9)->GetMarkingString(), "second");
    nodes.DeletePU(9);
    ASSERT_EQ(nodes.GetCount(), 1u);
    EXPECT_EQ(nodes.FindPU(9)->GetMarkingString(), "second");
}

TEST_F(NodeContainerTest, SectionAtVersionGates)
{
    // Version 116: the old short form; 141: the template behind a presence value.
    omemstream old;
    WriteValue(old, std::uint32_t(1));
    WriteValue(old, std::uint32_t(4));
    WriteString(old, QString("15"));
    WriteString(old, QString("Ш"));
    WriteString(old, QString("доп"));
    WriteValue(old, std::uint32_t(0));
    CPUContainer& nodes = m_project.GetPUContainer();
    LoadWith(m_project, old.bytes(), 116,
             [&](CProjectLoadStruct& ls) { EXPECT_TRUE(nodes.Load(ls)); });
    CPU* p = nodes.FindPU(4);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetMarkingString(), "15");
    EXPECT_EQ(p->GetBusName(), "Ш");
    EXPECT_EQ(p->GetAuxiliaryValue(), "доп");
    EXPECT_EQ(p->GetShowFlag(CPU::kMarking), 0u);

    CProject other;
    omemstream absent;
    WriteValue(absent, std::uint32_t(0));
    WriteValue(absent, std::uint32_t(0));
    LoadWith(other, absent.bytes(), 141,
             [&](CProjectLoadStruct& ls) { EXPECT_TRUE(other.GetPUContainer().Load(ls)); });
    EXPECT_EQ(other.GetPUContainer().GetTemplate().GetFunctionalCircuit(), "");
}

TEST_F(NodeContainerTest, SaveAndLoadKeepNodesAndTemplate)
{
    CPUContainer& nodes = m_project.GetPUContainer();
    nodes.AddPU()->SetValue(CPU::kMarking, "1");
    nodes.AddPU()->SetFunctionalCircuit("Силовая");
    nodes.GetTemplate().SetPrefix(CPU::kMarking, "N");
    CFunctionalCircuit gone;
    gone.m_sName = "Удалена";
    m_project.GetSettings().m_circuits.push_back(gone);
    nodes.GetTemplate().SetFunctionalCircuit("Удалена");
    omemstream out;
    nodes.Save(out);
    CProject loaded;
    CFunctionalCircuit circuit;
    circuit.m_sName = "Силовая";
    loaded.GetSettings().m_circuits.push_back(circuit);
    LoadWith(loaded, out.bytes(), 313,
             [&](CProjectLoadStruct& ls) { EXPECT_TRUE(loaded.GetPUContainer().Load(ls)); });
    CPUContainer& back = loaded.GetPUContainer();
    ASSERT_EQ(back.GetCount(), 2u);
    EXPECT_EQ(back.GetAllPUs()[0]->GetMarkingString(), "1");
    EXPECT_EQ(back.GetAllPUs()[1]->GetFunctionalCircuit(), "Силовая");
    EXPECT_EQ(back.GetTemplate().GetPrefix(CPU::kMarking), "N");
    // A circuit that the list no longer has becomes the blank one.
    EXPECT_EQ(back.GetTemplate().GetFunctionalCircuit(), " ");
}

TEST_F(NodeContainerTest, DamagedCountIsRefused)
{
    omemstream out;
    WriteValue(out, std::uint32_t(1000000));
    imemstream in(out.bytes());
    CProjectLoadStruct ls(in, 313, &m_project);
    EXPECT_THROW(m_project.GetPUContainer().Load(ls), CVXError);
    EXPECT_EQ(m_project.GetPUContainer().GetCount(), 0u);
}

TEST_F(NodeContainerTest, MarkingNumbers)
{
    CPUContainer& nodes = m_project.GetPUContainer();
    struct Case
    {
        const char* psz;
        int nValue;
    } cases[] = {{"42", 42}, {"1234567", 0}, {"123456", 0}, {"77ab", 77}, {"007", 7}, {"x9", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.psz);
        CPU* q = nodes.AddPU();
        q->SetValue(CPU::kMarking, c.psz);
        EXPECT_EQ(nodes.GetMaxMarkingNumberAll(), c.nValue);
        nodes.DeletePU(q->GetID());
    }
    CPU* pPlain = nodes.AddPU();
    pPlain->SetValue(CPU::kMarking, "50");
    CPU* pPrefixed = nodes.AddPU();
    pPrefixed->SetValue(CPU::kMarking, "90");
    pPrefixed->SetPrefix(CPU::kMarking, "L");
    EXPECT_EQ(nodes.GetMaxMarkingNumber(nodes.GetTemplate()), 50);
    EXPECT_EQ(nodes.GetMaxMarkingNumberAll(), 90);
    EXPECT_EQ(nodes.CountMarkedPUs(), 2);
    EXPECT_FALSE(nodes.HasPUWithSameMarking(*pPlain));
    nodes.AddPU()->SetValue(CPU::kMarking, "50");
    EXPECT_TRUE(nodes.HasPUWithSameMarking(*pPlain));
}

TEST_F(NodeContainerTest, TableOrderOfNodes)
{
    CPUContainer& nodes = m_project.GetPUContainer();
    CFunctionalCircuit y;
    y.m_sName = "Y";
    m_project.GetSettings().m_circuits.push_front(y); // Y before Силовая
    CPU x(&nodes, 1);
    x.SetFunctionalCircuit("Силовая");
    CPU yy(&nodes, 2);
    yy.SetFunctionalCircuit("Y");
    EXPECT_FALSE(nodes.ComparePUs(yy, x));
    EXPECT_TRUE(nodes.ComparePUs(x, yy));

    struct Case
    {
        const char* pszA;
        const char* pszB;
        CPU::EAttribute attr;
        bool bLess;
    } cases[] = {{"9", "10", CPU::kDevice, true},  {"10", "9", CPU::kDevice, false},
                 {"12", "A1", CPU::kDevice, true}, {"A1", "12", CPU::kDevice, false},
                 {"", "5", CPU::kMarking, true},   {"5", "", CPU::kMarking, false},
                 {"B", "A", CPU::kMarking, false}, {"L1", "L1", CPU::kPhase, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszA) + " " + c.pszB);
        CPU a(&nodes, 3);
        CPU b(&nodes, 4);
        a.SetValue(c.attr, c.pszA);
        b.SetValue(c.attr, c.pszB);
        EXPECT_EQ(nodes.ComparePUs(a, b), c.bLess);
    }
}

TEST_F(NodeContainerTest, RefreshFlags)
{
    CPUContainer& nodes = m_project.GetPUContainer();
    nodes.AddPU();
    nodes.AddPU()->SetNeedsRefresh(true);
    std::vector<CPU*> list;
    EXPECT_EQ(nodes.CollectPUsByRefreshFlag(list, true), 1);
    nodes.SetRefreshFlagOfAll(true);
    EXPECT_EQ(nodes.CollectPUsByRefreshFlag(list, true), 2);
    EXPECT_EQ(list.size(), 3u);
}

TEST_F(NodeContainerTest, RenamedCircuitsReachTheNodesAndTheirWires)
{
    m_project.CircuitNames() = QStringList{" ", "Старая", "Цепь А", "Цепь Б"};
    m_project.NewCircuitNames() = QStringList{" ", "Силовая", "Цепь Б", "Цепь А"};
    struct
    {
        const char* pszBefore;
        const char* pszAfter;
    } const cases[] = {
        {"Старая", "Силовая"},  // renamed to a circuit of the list
        {"Силовая", "Силовая"}, // in the list: kept
        {"Цепь А", ""},         // renamed once, to a name the list lacks: cleared
        {"Чужая", "Чужая"},     // neither in the list nor renamed: left as it is
    };
    // A circuit that the list no longer holds, as an edit of the circuits leaves it on a node.
    std::list<CFunctionalCircuit>& circuits = m_project.GetSettings().m_circuits;
    const auto setCircuit = [&](CPU& node, const QString& sName) {
        const bool bListed = m_project.GetSettings().FindPotentialNodeSettings(sName);
        if (!bListed)
            circuits.push_back(CFunctionalCircuit{sName});
        node.SetFunctionalCircuit(sName);
        if (!bListed)
            circuits.pop_back();
    };
    std::vector<CPU*> made;
    for (const auto& c : cases) {
        CPU* pNode = m_project.GetPUContainer().AddPU();
        pNode->SetValue(CPU::kMarking, "1");
        setCircuit(*pNode, QString::fromUtf8(c.pszBefore));
        made.push_back(pNode);
    }
    CRealConnectionAA wire(&m_project.GetRCContainer(), 0);
    wire.SetEnds({&Part(m_pA1), "1"}, {&Part(m_pA2), "2"});
    wire.SetPU(made.front());
    CRealConnectionAA* pWire = m_project.GetRCContainer().AddAA(wire);
    ASSERT_EQ(pWire->GetCableID(), 0); // "Старая" names no cable

    m_project.GetPUContainer().ApplyFunctionalCircuitSettings(true);
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(cases[i].pszBefore);
        EXPECT_EQ(made[i]->GetFunctionalCircuit(), QString::fromUtf8(cases[i].pszAfter));
    }
    // The renamed node's wire now carries the cable of its new circuit.
    EXPECT_EQ(pWire->GetCableDescriptionGuid(), kCableGUID);
    EXPECT_EQ(pWire->GetCoreID(), 11);
}

} // namespace
