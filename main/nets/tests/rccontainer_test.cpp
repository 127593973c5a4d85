#include "main/nets/tests/netsfixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <random>

namespace {

class WireTest : public NetsFixture
{
protected:
    WireTest()
    {
        m_pNode = m_project.GetPUContainer().AddPU();
        m_pNode->SetValue(CPU::kMarking, "1");
        m_pNode->SetFunctionalCircuit("Силовая");
        m_pT1->SetPU(m_pNode);
    }

    CRCContainer& Wires() { return m_project.GetRCContainer(); }
    std::size_t CableCount() { return m_project.GetCableContainer().GetCount(); }

    CPU* m_pNode = nullptr;
};

TEST_F(WireTest, NewWireGetsACableAndItsFirstCore)
{
    CRealConnectionAA* p = Wires().AddAA(MakeAA("1", "2", m_pNode));
    ASSERT_NE(p, nullptr);
    CCable* pCable = p->GetCable();
    ASSERT_NE(pCable, nullptr);
    EXPECT_EQ(p->GetCoreID(), 11);
    EXPECT_EQ(pCable->GetUsedCores(), std::vector<std::int32_t>({11}));
    EXPECT_TRUE(p->HasCore());
    EXPECT_EQ(p->GetCoreName(), "1");
    EXPECT_EQ(p->GetCoreNumberText(), "1");
    EXPECT_EQ(p->GetCableName(), "КВВГ 4х1,5");
    p->SetCoreID(21);
    EXPECT_EQ(p->GetCoreNumberText(), "3"); // first core of the first sub-group
    p->SetLength(250.0);
    EXPECT_EQ(p->GetLength(), 250.0);
    EXPECT_EQ(pCable->GetLength(), 250.0f);

    CRealConnectionAA manual = MakeAA("2", "1", m_pNode);
    manual.SetManual(true);
    EXPECT_EQ(Wires().AddAA(manual)->GetCableID(), 0);
}

TEST_F(WireTest, SingleWireTypeHasNoCore)
{
    CCable* pCable = Wires().CreateCable(kWireGUID);
    CRealConnectionAT* p = Wires().AddAT(MakeAT(m_pT2, 0));
    p->SetCable(std::int32_t(pCable->GetID()));
    EXPECT_EQ(p->GetCableName(), "");
    EXPECT_EQ(p->GetCoreName(), "ПуГВ 1х1,5");
    EXPECT_EQ(p->GetCoreNumberText(), "");
    EXPECT_FALSE(p->HasCore());
    EXPECT_EQ(p->GetLength(), 100.0);
}

TEST_F(WireTest, ReassignmentFromAWorkingCopyDoesNotGrowTheCoreList)
{
    Wires().AddAA(MakeAA("1", "2", m_pNode));
    Wires().AddAT(MakeAT(m_pT2, 1, m_pNode));
    const std::size_t nCables = CableCount();
    for (int i = 0; i < 20; ++i) {
        CRCContainer copy(Wires());
        Wires().Assign(copy);
    }
    EXPECT_EQ(CableCount(), nCables);
    for (CRealConnectionBase* p : {static_cast<CRealConnectionBase*>(&Wires().GetAA().front()),
                                   static_cast<CRealConnectionBase*>(&Wires().GetAT().front())})
        EXPECT_EQ(p->GetCable()->GetUsedCores(), std::vector<std::int32_t>({11}));
}

TEST_F(WireTest, ReleasingACoreGivesItBackAndDropsOnlyAnEmptyCable)
{
    // The last used core: the cable leaves the project.
    CRealConnectionAA* pLast = Wires().AddAA(MakeAA("1", "2", m_pNode));
    const std::uint32_t nLastCable = std::uint32_t(pLast->GetCableID());
    ASSERT_NE(m_project.GetCableContainer().Find(nLastCable), nullptr);
    Wires().ReleaseCableCore(*pLast);
    EXPECT_EQ(m_project.GetCableContainer().Find(nLastCable), nullptr);
    EXPECT_EQ(pLast->GetCableID(), 0);
    EXPECT_EQ(pLast->GetCoreID(), 0);

    // A cable that no longer exists: the wire forgets it and its core, no cable is touched.
    const std::size_t nCables = CableCount();
    pLast->SetCable(999);
    pLast->SetCoreID(7);
    Wires().ReleaseCableCore(*pLast);
    EXPECT_EQ(pLast->GetCableID(), 0);
    EXPECT_EQ(pLast->GetCoreID(), 0);
    EXPECT_EQ(CableCount(), nCables);

    // A wire without a cable keeps its core as it is.
    pLast->SetCoreID(5);
    Wires().ReleaseCableCore(*pLast);
    EXPECT_EQ(pLast->GetCoreID(), 5);
}

namespace {

// The apparatus wire brings the circuit's cable; the terminal wire takes a core of it, and once
// the first wire is gone its core is the cable's last one.
class ATReleaseTest : public WireTest
{
protected:
    void SetUp() override
    {
        CRealConnectionAA* pFirst = Wires().AddAA(MakeAA("1", "2", m_pNode));
        ASSERT_NE(pFirst, nullptr);
        m_pWire = Wires().AddAT(MakeAT(m_pT2, 1, m_pNode));
        ASSERT_NE(m_pWire, nullptr);
        ASSERT_TRUE(Wires().RemoveWire(*pFirst));
        ASSERT_NE(m_pWire->GetCable(), nullptr);
        ASSERT_FALSE(m_pWire->GetCable()->GetUsedCores().empty());
        m_nCable = std::uint32_t(m_pWire->GetCableID());
    }
    CCable* Cable() { return m_project.GetCableContainer().Find(m_nCable); }

    CRealConnectionAT* m_pWire = nullptr;
    std::uint32_t m_nCable = 0;
};

} // namespace

TEST_F(ATReleaseTest, TheLastCoreTakesTheCableWithIt)
{
    const std::size_t nCables = CableCount();
    Wires().ReleaseCableCoreAT(*m_pWire);
    EXPECT_EQ(Cable(), nullptr);
    EXPECT_EQ(CableCount(), nCables - 1);
    EXPECT_EQ(m_pWire->GetCableID(), 0);
    EXPECT_EQ(m_pWire->GetCoreID(), 0);
}

TEST_F(ATReleaseTest, WithoutACoreTheCableKeepsEveryCore)
{
    const std::vector<std::int32_t> cores = Cable()->GetUsedCores();
    const std::size_t nCables = CableCount();
    m_pWire->SetCoreID(0);
    Wires().ReleaseCableCoreAT(*m_pWire);
    ASSERT_NE(Cable(), nullptr);
    EXPECT_EQ(Cable()->GetUsedCores(), cores);
    EXPECT_EQ(CableCount(), nCables);
    EXPECT_EQ(m_pWire->GetCableID(), 0);
}

TEST_F(ATReleaseTest, ACableThatIsGoneIsNotTouched)
{
    m_pWire->SetCable(999);
    m_pWire->SetCoreID(7);
    const std::size_t nCables = CableCount();
    Wires().ReleaseCableCoreAT(*m_pWire);
    EXPECT_EQ(CableCount(), nCables);
    EXPECT_EQ(m_pWire->GetCableID(), 0);
    EXPECT_EQ(m_pWire->GetCoreID(), 0);
}

TEST_F(WireTest, ChangingTheCableGivesBackTheOldCore)
{
    CRealConnectionAA* p = Wires().AddAA(MakeAA("1", "2", m_pNode));
    const std::uint32_t nOld = std::uint32_t(p->GetCableID());
    CCable* pOther = Wires().CreateCable(kCableGUID);
    p->SetCable(std::int32_t(pOther->GetID()));
    EXPECT_EQ(m_project.GetCableContainer().Find(nOld), nullptr); // no core left in use
    Wires().ApplyCircuitCable(p, nullptr,
                              m_project.GetSettings().FindPotentialNodeSettings("Силовая"));
    EXPECT_EQ(pOther->GetUsedCores(), std::vector<std::int32_t>({11}));
    const std::uint32_t nOther = pOther->GetID();
    p->ReleaseCable();
    EXPECT_EQ(m_project.GetCableContainer().Find(nOther), nullptr);
    EXPECT_EQ(p->GetCableID(), 0);
}

TEST_F(WireTest, AfterACableChangeTheWireHoldsOnlyACoreTheNewCableCounts)
{
    CRealConnectionAA* pOther = Wires().AddAA(MakeAA("2", "1", m_pNode)); // core 11 of its own
    struct
    {
        const char* pszWhat;
        QUuid type;
        bool bCoreTaken;
        std::int32_t nCore;
    } const cases[] = {
        {"multi-core cable with the core free", kCableGUID, false, 11},
        {"multi-core cable whose core another wire uses", kCableGUID, true, 0},
        {"single-wire type", kWireGUID, false, 0},
        {"no cable", QUuid(), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        CRealConnectionAA* p = Wires().AddAA(MakeAA("1", "2", m_pNode));
        p->SetLength(80.0);
        const std::uint32_t nOld = std::uint32_t(p->GetCableID());
        ASSERT_EQ(p->GetCoreID(), 11);
        CCable* pNew = c.type.isNull() ? nullptr : Wires().CreateCable(c.type);
        if (c.bCoreTaken)
            pNew->AddWire(11);
        const std::vector<std::int32_t> used = pNew ? pNew->GetUsedCores() : std::vector<int>();
        if (pNew)
            pNew->SetLength(500.0f);
        p->SetCable(pNew ? std::int32_t(pNew->GetID()) : 0);

        EXPECT_EQ(m_project.GetCableContainer().Find(nOld), nullptr); // its only core went back
        EXPECT_EQ(p->GetCableID(), pNew ? std::int32_t(pNew->GetID()) : 0);
        EXPECT_EQ(p->GetCoreID(), c.nCore);
        EXPECT_EQ(p->HasCore(), c.nCore != 0);
        EXPECT_EQ(p->GetLength(), c.nCore != 0 ? 500.0 : 80.0);
        if (pNew) {
            std::vector<std::int32_t> expected = used;
            if (c.nCore != 0)
                expected.push_back(c.nCore);
            EXPECT_EQ(pNew->GetUsedCores(), expected);
        }
        p->ReleaseCable();
    }
    EXPECT_EQ(pOther->GetCable()->GetUsedCores(), std::vector<std::int32_t>({11}));
}

TEST_F(WireTest, CopyGivesNewIdsAssignKeepsThemSelfLoopOnlyInACopy)
{
    CRealConnectionAA loop(&Wires(), 0);
    loop.SetEnds({&Part(m_pA1), "1"}, {&Part(m_pA1), "1"});
    EXPECT_EQ(Wires().AddAA(loop), nullptr);
    Wires().GetAA().push_back(loop); // as an older stream may hold it
    Wires().InvalidateLookups();
    Wires().AddTT(MakeTT(0, 1));
    Wires().AddUser(CRealConnectionUser(&Wires()));

    CRCContainer copy(Wires());
    EXPECT_NE(copy.GetTT().front().GetID(), Wires().GetTT().front().GetID());
    ASSERT_EQ(copy.GetAA().size(), 1u); // a working copy takes wires as they are
    const std::uint32_t nLoop = copy.GetAA().front().GetID();

    Wires().Assign(copy);
    EXPECT_TRUE(Wires().GetAA().empty()); // refused again by the project's container
    EXPECT_EQ(Wires().GetTT().front().GetID(), copy.GetTT().front().GetID());
    EXPECT_EQ(Wires().GetUser().front().GetID(), copy.GetUser().front().GetID());
    EXPECT_EQ(Wires().FindAA(nLoop), nullptr);
    EXPECT_EQ(Wires().FindTT(copy.GetTT().front().GetID()), &Wires().GetTT().front());
}

TEST_F(WireTest, LookupsByNodeAndClampFollowListOrder)
{
    // No symbol shows the apparatus, so its wire is given the node.
    CRealConnectionAA* pAA = Wires().AddAA(MakeAA("1", "2", m_pNode));
    CRealConnectionAT* pAT = Wires().AddAT(MakeAT(m_pT1, 0));
    CRealConnectionTT* pTT = Wires().AddTT(MakeTT(1, 0));
    std::vector<CRealConnectionBase*> list;
    EXPECT_EQ(Wires().CollectPUConnections(*m_pNode, list), 3);
    EXPECT_EQ(list, (std::vector<CRealConnectionBase*>{pAA, pAT, pTT}));
    list.clear();
    EXPECT_EQ(Wires().CollectConnectionsAtApparatusClamp(Part(m_pA1), "1", list), 2);
    EXPECT_EQ(list, (std::vector<CRealConnectionBase*>{pAA, pAT}));
    list.clear();
    EXPECT_EQ(Wires().CollectConnectionsAtTerminalClamp(*m_pT1, list), 2);
    EXPECT_EQ(list, (std::vector<CRealConnectionBase*>{pTT, pAT}));
    // Moving a wire's end moves it in the index.
    pAT->SetEnds({&Part(m_pA2), "2"}, {m_pT2, 0});
    list.clear();
    EXPECT_EQ(Wires().CollectConnectionsAtTerminalClamp(*m_pT1, list), 1);
    // A wire whose terminal clamp left the project has no node of its own.
    pAT->SetPU(nullptr);
    m_project.GetClampContainer().RemoveByID(101);
    EXPECT_EQ(pAT->GetPU(), nullptr);
}

TEST_F(WireTest, PeersOfAnApparatusClampComeWireByWireInListOrder)
{
    // A1:1 is end 2 of the first wire and end 1 of the second: list order, not end order.
    CRealConnectionAA reversed(&Wires(), 0);
    reversed.SetEnds({&Part(m_pA2), "3"}, {&Part(m_pA1), "1"});
    CRealConnectionAA* pFirst = Wires().AddAA(reversed);
    CRealConnectionAA* pSecond = Wires().AddAA(MakeAA("1", "2"));
    CRealConnectionAT* pAT = Wires().AddAT(MakeAT(m_pT1, 1));
    Wires().AddAA(MakeAA("2", "4")); // at another clamp
    ASSERT_TRUE(pFirst && pSecond && pAT);

    std::vector<CRealConnectionAA> copies;
    const auto peers = Wires().GetAAPeersOfApparatusClamp(Part(m_pA1), "1", &copies);
    ASSERT_EQ(peers.size(), 2u);
    EXPECT_TRUE(peers[0].Equals({&Part(m_pA2), "3"}));
    EXPECT_TRUE(peers[1].Equals({&Part(m_pA2), "2"}));
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].GetID(), pFirst->GetID());
    EXPECT_EQ(copies[1].GetID(), pSecond->GetID());
    EXPECT_TRUE(Wires().GetAAPeersOfApparatusClamp(Part(m_pA1), "9").empty());

    std::vector<CRealConnectionAT> atCopies;
    const auto terminals = Wires().GetTerminalEndsOfApparatusClamp(Part(m_pA1), "1", &atCopies);
    ASSERT_EQ(terminals.size(), 1u);
    EXPECT_TRUE(terminals[0].Equals({m_pT1, 1}));
    ASSERT_EQ(atCopies.size(), 1u);
    EXPECT_EQ(atCopies[0].GetID(), pAT->GetID());
    EXPECT_TRUE(Wires().GetTerminalEndsOfApparatusClamp(Part(m_pA2), "3").empty());
}

// Every answer of the lookups, for comparing the kept indexes with indexes built afresh.
struct CLookupAnswers
{
    std::vector<const void*> byID;
    std::vector<std::vector<CRealConnectionBase*>> byKey;

    bool operator==(const CLookupAnswers&) const = default;
};

TEST_F(WireTest, KeptIndexesAnswerAsIndexesBuiltAfresh)
{
    std::vector<CPU*> nodes{m_pNode, m_project.GetPUContainer().AddPU(), nullptr};
    const std::vector<CClamp*> clamps{m_pT1, m_pT2};
    const std::vector<CApparatus*> apparatus{m_pA1, m_pA2};
    const QStringList names{"1", "2"};
    std::mt19937 random(20);
    const auto pick = [&random](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const auto randomAA = [&] {
        CRealConnectionAA c(&Wires(), 0);
        c.SetEnds({&Part(apparatus[pick(2)]), names[pick(2)]},
                  {&Part(apparatus[pick(2)]), names[pick(2)]});
        c.SetPU(nodes[pick(3)]);
        return c;
    };
    const auto randomAT = [&] {
        CRealConnectionAT c(&Wires(), 0);
        c.SetEnds({&Part(apparatus[pick(2)]), names[pick(2)]},
                  {clamps[pick(2)], std::uint8_t(pick(2))});
        c.SetPU(nodes[pick(3)]);
        return c;
    };
    const auto randomTT = [&] {
        CRealConnectionTT c(&Wires(), 0);
        c.SetEnds({clamps[pick(2)], std::uint8_t(pick(2))},
                  {clamps[pick(2)], std::uint8_t(pick(2))});
        c.SetPU(nodes[pick(3)]);
        return c;
    };
    const auto answers = [&] {
        CLookupAnswers a;
        for (std::uint32_t nID = 0; nID < 60; ++nID)
            a.byID.insert(a.byID.end(), {Wires().FindAA(nID), Wires().FindAT(nID),
                                         Wires().FindTT(nID), Wires().FindUser(nID)});
        const auto collect = [&a](auto lookup) {
            std::vector<CRealConnectionBase*> list;
            lookup(list);
            a.byKey.push_back(list);
        };
        for (CPU* pNode : nodes)
            if (pNode)
                collect([&](auto& list) { Wires().CollectPUConnections(*pNode, list); });
        for (CApparatus* pApparatus : apparatus)
            for (const QString& sName : names)
                collect([&](auto& list) {
                    Wires().CollectConnectionsAtApparatusClamp(Part(pApparatus), sName, list);
                });
        for (CClamp* pClamp : clamps)
            collect([&](auto& list) { Wires().CollectConnectionsAtTerminalClamp(*pClamp, list); });
        return a;
    };
    const auto anyWire = [&]() -> CRealConnectionBase* {
        std::vector<CRealConnectionBase*> all;
        for (auto& c : Wires().GetAA())
            all.push_back(&c);
        for (auto& c : Wires().GetAT())
            all.push_back(&c);
        for (auto& c : Wires().GetTT())
            all.push_back(&c);
        return all.empty() ? nullptr : all[pick(all.size())];
    };

    for (int nStep = 0; nStep < 400; ++nStep) {
        SCOPED_TRACE(nStep);
        CRealConnectionBase* p = anyWire();
        switch (pick(8)) {
        case 0:
            Wires().AddAA(randomAA());
            break;
        case 1:
            Wires().AddAT(randomAT());
            break;
        case 2:
            Wires().AddTT(randomTT());
            break;
        case 3:
            Wires().AddUser(CRealConnectionUser(&Wires()))->SetID(std::uint32_t(pick(60)));
            break;
        case 4: // ids repeat: the first wire of a list with the id is the one found
            if (p)
                p->SetID(std::uint32_t(pick(60)));
            break;
        case 5:
            if (auto* pAA = dynamic_cast<CRealConnectionAA*>(p))
                *pAA = randomAA();
            else if (auto* pAT = dynamic_cast<CRealConnectionAT*>(p))
                pAT->SetEnds(randomAT().GetEnd1(), randomAT().GetEnd2());
            else if (auto* pTT = dynamic_cast<CRealConnectionTT*>(p))
                *pTT = randomTT();
            break;
        case 6:
            if (auto* pAT = dynamic_cast<CRealConnectionAT*>(p))
                pAT->SetPU(nodes[pick(3)]);
            else if (auto* pTT = dynamic_cast<CRealConnectionTT*>(p))
                pTT->SetPU(nodes[pick(3)]);
            break;
        default:
            break; // a lookup without a change
        }
        const CLookupAnswers kept = answers();
        Wires().InvalidateLookups();
        ASSERT_TRUE(kept == answers());
    }
    EXPECT_GT(Wires().GetAA().size() + Wires().GetAT().size() + Wires().GetTT().size(), 100u);
}

TEST_F(WireTest, SaveLoadThroughAFileDropsDuplicatesAndBrokenRecords)
{
    Wires().AddAA(MakeAA("1", "2", m_pNode));
    CRealConnectionAA back(&Wires(), 0);
    back.SetEnds({&Part(m_pA2), "2"}, {&Part(m_pA1), "1"});
    back.SetPU(m_pNode);
    CRealConnectionAA* pDuplicate = Wires().AddAA(back);
    const std::int32_t nDuplicateCable = pDuplicate->GetCableID();
    CRealConnectionAT* pAT = Wires().AddAT(MakeAT(m_pT2, 1, m_pNode));
    pAT->SetLug1(0);
    pAT->SetReversed(true);
    Wires().AddTT(MakeTT(0, 1, m_pNode));
    CRealConnectionUser user(&Wires());
    user.m_sFrom = "X5:1";
    user.SetSurfaces(m_project.GetEComponents().GetSurfaceByID(7), nullptr);
    Wires().AddUser(user);
    Wires().AddUser(user);
    omemstream out;
    Wires().Save(out);

    QTemporaryDir dir;
    const QString sPath = dir.filePath("wires.bin");
    {
        QFile file(sPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(out.bytes());
    }
    QFile file(sPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    // The terminal clamp of the TT wire is gone when the project is opened again.
    m_project.GetClampContainer().RemoveByID(101);
    Wires().GetAA().clear();
    Wires().GetAT().clear();
    Wires().GetTT().clear();
    Wires().GetUser().clear();
    Wires().InvalidateLookups();
    const QStringList messages = LoadWith(
        m_project, bytes, 313, [&](CProjectLoadStruct& ls) { EXPECT_TRUE(Wires().Load(ls)); });
    ASSERT_EQ(messages.size(), 2); // the AT and the TT at clamp 101
    ASSERT_EQ(Wires().GetAA().size(), 1u);
    EXPECT_EQ(m_project.GetCableContainer().Find(std::uint32_t(nDuplicateCable)), nullptr);
    EXPECT_EQ(Wires().GetAA().front().GetPU(), m_pNode);
    EXPECT_TRUE(Wires().GetAT().empty());
    EXPECT_TRUE(Wires().GetTT().empty());
    ASSERT_EQ(Wires().GetUser().size(), 2u);
    const CRealConnectionUser& first = Wires().GetUser().front();
    const CRealConnectionUser& second = Wires().GetUser().back();
    EXPECT_NE(first.GetID(), 0u);
    EXPECT_NE(first.GetID(), second.GetID());
    EXPECT_EQ(Wires().FindUser(second.GetID()), &second);
    EXPECT_EQ(first.m_sFrom, "X5:1");
    ASSERT_NE(first.GetFromSurface(), nullptr);
    EXPECT_EQ(first.GetFromSurface()->GetID(), 7);
}

TEST_F(WireTest, RecordsAtVersionGates)
{
    // An AA of version 172: no AT, TT or user counts, and the record starts with end 1.
    omemstream v172;
    WriteValue(v172, std::uint32_t(1));
    WriteValue(v172, std::int32_t(1));
    WriteString(v172, QString("2")); // before 227: no part GUID
    WriteValue(v172, std::int32_t(2));
    WriteString(v172, QString("1"));
    LoadWith(m_project, v172.bytes(), 172,
             [&](CProjectLoadStruct& ls) { EXPECT_TRUE(Wires().Load(ls)); });
    ASSERT_EQ(Wires().GetAA().size(), 1u);
    const CRealConnectionAA& old = Wires().GetAA().front();
    EXPECT_NE(old.GetID(), 0u); // a fresh id before 257
    EXPECT_EQ(old.GetEnd1().GetPart(), &Part(m_pA1));
    EXPECT_EQ(old.GetOwnLength(), 100.0f);

    // An AT of version 280 with a cable description: a new cable of it, with the wire's length.
    omemstream v280;
    for (std::uint32_t n : {0u, 1u, 0u, 0u})
        WriteValue(v280, n);
    WriteValue(v280, std::uint32_t(77)); // id
    WriteValue(v280, QUuid());           // first GUID
    WriteValue(v280, std::int32_t(5));   // cable id, replaced
    WriteValue(v280, kCableGUID);
    WriteValue(v280, std::int32_t(0)); // core
    WriteString(v280, QString());
    WriteValue(v280, std::uint8_t(0)); // manual
    WriteValue(v280, 320.0f);
    WriteValue(v280, std::uint8_t(1)); // reversed
    WriteValue(v280, std::int32_t(1));
    WriteValue(v280, Part(m_pA1).GetGUID());
    WriteString(v280, QString("1"));
    WriteValue(v280, std::int32_t(100));
    WriteValue(v280, std::uint8_t(1));
    WriteValue(v280, m_pNode->GetID());
    LoadWith(m_project, v280.bytes(), 280,
             [&](CProjectLoadStruct& ls) { EXPECT_TRUE(Wires().Load(ls)); });
    ASSERT_EQ(Wires().GetAT().size(), 1u);
    const CRealConnectionAT& at = Wires().GetAT().front();
    EXPECT_EQ(at.GetID(), 77u);
    ASSERT_NE(at.GetCable(), nullptr);
    EXPECT_EQ(at.GetCable()->GetLength(), 320.0f);
    EXPECT_EQ(at.GetCableDescriptionGuid(), kCableGUID);
    EXPECT_EQ(at.GetLug1(), 0);
    EXPECT_EQ(at.GetKind(), 0);
    EXPECT_TRUE(at.IsReversed());
    EXPECT_EQ(&at.GetFromEnd(), &at.GetEnd2());
    EXPECT_EQ(at.GetEnd1Text(true, true), "A1:1");
    EXPECT_EQ(GetConnectionText(at), "A1:1 - X1:1");
    EXPECT_EQ(at.GetPU(), m_pNode);

    // The current form writes exactly what it reads.
    omemstream saved;
    Wires().Save(saved);
    CProject copy;
    AddApparatus(copy, 1, "A1");
    AddApparatus(copy, 2, "A2");
    copy.GetClampContainer().Append(CClamp(&copy.GetClampContainer(), 100));
    ASSERT_EQ(copy.GetPUContainer().AddPU()->GetID(), m_pNode->GetID());
    LoadWith(copy, saved.bytes(), 313,
             [&](CProjectLoadStruct& ls) { EXPECT_TRUE(copy.GetRCContainer().Load(ls)); });
    omemstream again;
    copy.GetRCContainer().Save(again);
    EXPECT_EQ(QString(again.bytes().toHex()), QString(saved.bytes().toHex()));
}

// What the common part of a wire record holds at a format version.
struct CommonGate
{
    std::uint32_t nVersion;
    bool bID;
    bool bStoredCable; // the cable id kept as stored
    bool bNewCable;    // a new cable of the stored description
    bool bCore;
    bool bManual;
    bool bLength;
    bool bReversed;
    bool bLugs;
    bool bKind;
};

TEST_F(WireTest, CommonPartAtEveryVersionGate)
{
    const CommonGate gates[] = {
        // v    id     cable  new    core   manual length rev    lugs   kind
        {175, false, false, false, false, false, false, false, false, false},
        {176, false, false, false, false, false, false, false, false, false},
        {179, false, false, false, false, false, false, false, false, false},
        {180, false, false, false, false, false, false, false, false, false},
        {185, false, false, false, false, false, false, false, false, false},
        {186, false, false, false, false, true, false, false, false, false},
        {202, false, false, false, false, true, false, false, false, false},
        {203, false, false, true, false, true, false, false, false, false},
        {220, false, false, true, false, true, false, false, false, false},
        {221, false, false, true, false, true, true, false, false, false},
        {256, false, false, true, false, true, true, false, false, false},
        {257, true, false, true, false, true, true, false, false, false},
        {258, true, false, true, false, true, true, false, false, false},
        {259, true, false, true, false, true, true, true, false, false},
        {269, true, false, true, false, true, true, true, false, false},
        {270, true, false, true, true, true, true, true, false, false},
        {271, true, false, true, true, true, true, true, false, false},
        {280, true, false, true, true, true, true, true, false, false},
        {290, true, true, false, true, true, true, true, false, false},
        {304, true, true, false, true, true, true, true, false, false},
        {305, true, true, false, true, true, true, true, true, false},
        {306, true, true, false, true, true, true, true, true, true},
        {313, true, true, false, true, true, true, true, true, true},
    };
    for (const CommonGate& gate : gates) {
        SCOPED_TRACE(gate.nVersion);
        const std::uint32_t v = gate.nVersion;
        // The record as that version stored it.
        omemstream out;
        if (v >= 257)
            WriteValue(out, std::uint32_t(77));
        if (v < 180)
            WriteString(out, QString("старое"));
        if (v < 203)
            WriteValue(out, std::int32_t(9)); // a record number of the component database
        else if (v < 281)
            WriteValue(out, QUuid::createUuid());
        if (v >= 271)
            WriteValue(out, std::int32_t(5));
        if (v < 176)
            WriteString(out, QString("марка"));
        if (v < 203)
            WriteValue(out, std::int32_t(10));
        else if (v < 281)
            WriteValue(out, kCableGUID);
        if (v >= 270)
            WriteValue(out, std::int32_t(12));
        if (v < 281)
            WriteString(out, QString("текст"));
        if (v >= 186)
            WriteValue(out, std::uint8_t(1));
        if (v >= 221)
            WriteValue(out, 250.0f);
        if (v >= 259)
            WriteValue(out, std::uint8_t(1));
        if (v >= 305) {
            WriteValue(out, std::int32_t(4));
            WriteValue(out, std::int32_t(6));
        }
        if (v >= 306)
            WriteValue(out, std::int32_t(1));
        if (v == CProject::kFormatVersion) {
            CRealConnectionTT current(&Wires(), 77);
            current.SetCable(5);
            current.SetCoreID(12);
            current.SetManual(true);
            current.SetLength(250.0);
            current.SetReversed(true);
            current.SetLug1(4);
            current.SetLug2(6);
            current.SetKind(1);
            omemstream written;
            static_cast<const CRealConnectionBase&>(current).Save(written);
            ASSERT_EQ(written.bytes().toHex(), out.bytes().toHex());
        }

        const std::size_t nCables = CableCount();
        CRealConnectionTT loaded(&Wires(), 0);
        // A record without the manual flag or the kind clears them.
        loaded.SetManual(true);
        loaded.SetKind(1);
        LoadWith(m_project, out.bytes(), v, [&](CProjectLoadStruct& ls) {
            static_cast<CRealConnectionBase&>(loaded).Load(ls);
        });
        EXPECT_EQ(loaded.GetID(), gate.bID ? 77u : 0u);
        EXPECT_EQ(CableCount(), nCables + (gate.bNewCable ? 1 : 0));
        if (gate.bNewCable) {
            ASSERT_NE(loaded.GetCable(), nullptr);
            EXPECT_EQ(loaded.GetCableDescriptionGuid(), kCableGUID);
            EXPECT_EQ(loaded.GetCable()->GetLength(), gate.bLength ? 250.0f : 100.0f);
        } else {
            EXPECT_EQ(loaded.GetCableID(), gate.bStoredCable ? 5 : 0);
        }
        EXPECT_EQ(loaded.GetCoreID(), gate.bCore ? 12 : 0);
        EXPECT_EQ(loaded.IsManual(), gate.bManual);
        EXPECT_EQ(loaded.GetOwnLength(), gate.bLength ? 250.0f : 100.0f);
        EXPECT_EQ(loaded.IsReversed(), gate.bReversed);
        EXPECT_EQ(loaded.GetLug1(), gate.bLugs ? 4 : 0);
        EXPECT_EQ(loaded.GetLug2(), gate.bLugs ? 6 : 0);
        EXPECT_EQ(loaded.GetKind(), gate.bKind ? 1 : 0);
    }
}

struct UserGate
{
    std::uint32_t nVersion;
    bool bLength;
    bool bConnection;
    bool bSheath;
    bool bCableNumber;
    bool bLugs;
};

TEST_F(WireTest, UserRecordAtVersionGates)
{
    CRealConnectionUser saved(&Wires());
    saved.m_sFrom = "от";
    saved.m_sTo = "до";
    saved.m_sNumber = "W1";
    saved.m_sCableType = "КВВГ";
    saved.m_sNetName = "1";
    saved.m_sWireType = "ПуГВ";
    saved.m_fLength = 55.0f;
    saved.m_dConnectionLength = 3.0;
    saved.m_dSheathLength = 2.0;
    saved.m_sSheathType = "Оболочка";
    saved.m_sCableNumber = "К1";
    saved.m_sLugFrom = "НШВИ";
    saved.m_sLugTo = "НКИ";
    saved.SetSurfaces(m_project.GetEComponents().GetSurfaceByID(7),
                      m_project.GetEComponents().GetSurfaceByID(7));
    saved.SetCableTypeGuid(kCableGUID);
    omemstream out;
    saved.Save(out);
    const QByteArray full = out.bytes();
    const UserGate gates[] = {{230, false, false, false, false, false},
                              {253, true, true, false, false, false},
                              {281, true, true, true, true, false},
                              {313, true, true, true, true, true}};
    for (const UserGate& gate : gates) {
        SCOPED_TRACE(gate.nVersion);
        // Older records are the current one without the fields their version lacks.
        omemstream rec;
        rec.write(full.constData(), 8);
        imemstream in(full.mid(8));
        for (int i = 0; i < 8; ++i) {
            QString s;
            ReadString(in, s);
            WriteString(rec, s);
        }
        float fLength = 0;
        double dConnection = 0, dSheath = 0;
        QString sSheath, sCable, sLug1, sLug2;
        ReadValue(in, fLength);
        ReadValue(in, dConnection);
        ReadValue(in, dSheath);
        ReadString(in, sSheath);
        ReadString(in, sCable);
        ReadString(in, sLug1);
        ReadString(in, sLug2);
        if (gate.bLength)
            WriteValue(rec, fLength);
        if (gate.bConnection)
            WriteValue(rec, dConnection);
        if (gate.bSheath) {
            WriteValue(rec, dSheath);
            WriteString(rec, sSheath);
        }
        if (gate.bCableNumber)
            WriteString(rec, sCable);
        if (gate.bLugs) {
            WriteString(rec, sLug1);
            WriteString(rec, sLug2);
        }
        CRealConnectionUser loaded(&Wires(), 0);
        LoadWith(m_project, rec.bytes(), gate.nVersion,
                 [&](CProjectLoadStruct& ls) { EXPECT_TRUE(loaded.Load(ls)); });
        EXPECT_EQ(loaded.m_sFrom, "от");
        EXPECT_EQ(loaded.m_sWireType, "ПуГВ");
        EXPECT_EQ(loaded.m_fLength, gate.bLength ? 55.0f : 100.0f);
        EXPECT_EQ(loaded.m_dConnectionLength, gate.bConnection ? 3.0 : 0.0);
        EXPECT_EQ(loaded.m_sSheathType, gate.bSheath ? "Оболочка" : "");
        EXPECT_EQ(loaded.m_sCableNumber, gate.bCableNumber ? "К1" : "");
        EXPECT_EQ(loaded.m_sLugTo, gate.bLugs ? "НКИ" : "");
        EXPECT_EQ(loaded.GetToSurface(), m_project.GetEComponents().GetSurfaceByID(7));
        EXPECT_TRUE(loaded.GetCableTypeGuid().isNull());
    }
}

TEST_F(WireTest, UserEmptinessCopiesAndDescriptionUses)
{
    CRealConnectionUser row(&Wires());
    EXPECT_TRUE(row.IsEmpty());
    row.m_sCableNumber = "К1";
    row.m_sSheathType = "Оболочка";
    EXPECT_TRUE(row.IsEmpty());
    row.m_dConnectionLength = 1.0;
    EXPECT_FALSE(row.IsEmpty());

    CCableDescription* pCable = m_project.GetCDContainer().Find(kCableGUID);
    pCable->AddRef(); // the circuit's own use keeps it in the project
    const std::int32_t nUses = pCable->GetUseCount();
    row.SetCableTypeGuid(kCableGUID);
    EXPECT_EQ(pCable->GetUseCount(), nUses + 1);
    const CRealConnectionUser copy(row);
    EXPECT_TRUE(copy.GetCableTypeGuid().isNull());
    EXPECT_EQ(copy.GetID(), row.GetID());
    row.SetCableTypeGuid(kWireGUID);
    EXPECT_EQ(pCable->GetUseCount(), nUses);
}

} // namespace
