// Removing wires: by id, node, apparatus clamp, terminal clamp and side; release of cores; the
// transit pieces left behind a removed apparatus clamp.

#include "main/nets/tests/tracefixture.h"

#include <functional>
#include <map>

namespace {

class DeletionTest : public TraceFixture
{
protected:
    DeletionTest()
    {
        m_pNode->SetFunctionalCircuit(QStringLiteral("Силовая"));
        m_pT1->SetPU(m_pNode);
        m_pT2->SetPU(m_pNode);
    }

    // Wires named by a tag: node (N), other node (O) or none (-).
    void AddWires()
    {
        m_ids.clear();
        const auto keep = [&](const char* pszTag, const CRealConnectionBase* p) {
            m_ids[p->GetID()] = QString::fromLatin1(pszTag);
        };
        keep("aaN1", AddAA(A(m_pA1, "1"), A(m_pA2, "1"), m_pNode));
        keep("aaN2", AddAA(A(m_pA3, "1"), A(m_pA1, "1"), m_pNode));
        keep("aaO", AddAA(A(m_pA1, "1"), A(m_pA2, "1"), m_pOther));
        keep("aa-", AddAA(A(m_pA2, "2"), A(m_pA3, "2"), nullptr));
        keep("atN1", AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode));
        keep("atN2", AddAT(A(m_pA1, "1"), T(m_pT2, 1), m_pNode));
        keep("atO", AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pOther));
        keep("ttN", AddTT(T(m_pT2, 1), T(m_pT1, 0), m_pNode));
        keep("ttO", AddTT(T(m_pT1, 1), T(m_pT3, 0), m_pOther));
    }
    std::uint32_t ID(const char* pszTag) const
    {
        for (const auto& [nID, sTag] : m_ids)
            if (sTag == QLatin1String(pszTag))
                return nID;
        return 0;
    }
    QStringList Left()
    {
        std::vector<CRealConnectionBase*> all;
        Wires().CollectAllConnections(all);
        QStringList tags;
        for (const CRealConnectionBase* p : all)
            tags.append(m_ids[p->GetID()]);
        tags.sort();
        return tags;
    }
    static QStringList Without(QStringList tags, const QStringList& gone)
    {
        for (const QString& s : gone)
            tags.removeOne(s);
        tags.sort();
        return tags;
    }

    std::map<std::uint32_t, QString> m_ids;
};

TEST_F(DeletionTest, EachRemovalTakesItsSelection)
{
    const QStringList all = {"aa-", "aaN1", "aaN2", "aaO", "atN1", "atN2", "atO", "ttN", "ttO"};
    CRCContainer& w = Wires();
    struct Case
    {
        const char* pszName;
        std::function<void()> remove;
        QStringList gone;
    };
    const std::vector<Case> cases = {
        {"unknown id", [&] { EXPECT_FALSE(w.DeleteConnection(999999)); }, {}},
        {"id of an AT", [&] { EXPECT_TRUE(w.DeleteConnection(ID("atN2"))); }, {"atN2"}},
        {"node AA, also without node", [&] { w.DeleteNodeAA(*m_pNode); }, {"aaN1", "aaN2", "aa-"}},
        {"node AT", [&] { w.DeleteNodeAT(*m_pNode, true); }, {"atN1", "atN2"}},
        {"node TT", [&] { w.DeleteNodeTT(*m_pOther, false); }, {"ttO"}},
        {"first node AA at a clamp",
         [&] { w.DeleteNodeAAAtApparatusClamp(*m_pA1, "1", *m_pNode); },
         {"aaN1"}},
        {"first node AT at a clamp",
         [&] { w.DeleteNodeATAtApparatusClamp(*m_pA1, "1", *m_pNode); },
         {"atN1"}},
        {"all node AT at a clamp",
         [&] { w.DeleteAllNodeATAtApparatusClamp(*m_pA1, "1", *m_pNode); },
         {"atN1", "atN2"}},
        {"AT to a clamp side, any node",
         [&] { w.DeleteATConnections(*m_pA1, "1", *m_pT1, 0); },
         {"atN1", "atO"}},
        {"first AT at a clamp id", [&] { w.DeleteATAtClampId(m_pT1->GetID()); }, {"atN1"}},
        {"node TT between clamps, either order",
         [&] { w.DeleteNodeTTBetweenClamps(*m_pNode, *m_pT1, *m_pT2); },
         {"ttN"}},
        {"TT of the clamp's node", [&] { w.DeleteTTAtClamp(*m_pT1); }, {"ttN"}},
        {"TT between clamp sides",
         [&] { w.DeleteTTBetweenClampSides(*m_pT1, 0, *m_pT2, 1); },
         {"ttN"}},
        {"TT between other sides", [&] { w.DeleteTTBetweenClampSides(*m_pT1, 1, *m_pT2, 1); }, {}},
        {"AT and TT at a clamp side",
         [&] { w.DeleteConnectionsAtClampSide(*m_pT1, 0); },
         {"atN1", "atO", "ttN"}},
        {"wires at an apparatus clamp, any node",
         [&] { w.DeleteWiresAtApparatusClamp(*m_pA1, "1"); },
         {"aaN1", "aaN2", "aaO", "atN1", "atN2", "atO"}},
    };
    for (const Case& c : cases) {
        w.Clear();
        AddWires();
        c.remove();
        EXPECT_EQ(Left(), Without(all, c.gone)) << c.pszName;
    }
}

TEST_F(DeletionTest, OnlyARemovalWithReleaseGivesTheCableBack)
{
    const auto cableOf = [&](const CRealConnectionBase* p) {
        EXPECT_NE(p->GetCable(), nullptr);
        return std::uint32_t(p->GetCableID());
    };
    const std::uint32_t n1 = cableOf(AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode));
    const std::uint32_t n2 = cableOf(AddAT(A(m_pA2, "1"), T(m_pT2, 0), m_pNode));
    const std::uint32_t n3 = cableOf(AddTT(T(m_pT1, 1), T(m_pT2, 1), m_pNode));
    CCableContainer& cables = m_project.GetCableContainer();

    // Taken out without release: the core stays in use, so the wire can be put back as it was.
    std::vector<CRealConnectionAT> taken;
    EXPECT_TRUE(Wires().ExtractATConnection(*m_pNode, *m_pA1, "1", *m_pT1, taken, false));
    EXPECT_FALSE(Wires().ExtractATConnection(*m_pNode, *m_pA1, "1", *m_pT1, taken, false));
    ASSERT_EQ(taken.size(), 1u);
    ASSERT_NE(cables.Find(n1), nullptr);
    EXPECT_TRUE(cables.Find(n1)->IsCoreUsed(taken.front().GetCoreID()));

    std::vector<CRealConnectionTT> tt;
    EXPECT_TRUE(Wires().ExtractTTConnection(*m_pNode, *m_pT1, *m_pT2, tt, true));
    EXPECT_EQ(cables.Find(n3), nullptr);

    Wires().DeleteNodeAT(*m_pNode, false);
    EXPECT_NE(cables.Find(n2), nullptr);
    EXPECT_TRUE(Wires().GetAT().empty());
}

TEST_F(DeletionTest, AnAutomaticTransitChainGoesWithTheApparatusClamp)
{
    // A1:1 -> T1 (transit) -> TT -> T2 (transit) -> A2:1, and A3:1 on T3 elsewhere.
    struct Case
    {
        CClamp* pManual;
        QStringList left;
    };
    for (const Case& c : {Case{nullptr, {"atFar", "other"}}, Case{m_pT2, {"atFar", "other", "tt"}},
                          Case{m_pT1, {"atFar", "other", "tt"}}}) {
        Wires().Clear();
        for (CClamp* p : {m_pT1, m_pT2})
            p->SetUserDefined(p == c.pManual);
        m_ids.clear();
        m_ids[AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode)->GetID()] = "atNear";
        m_ids[AddTT(T(m_pT1, 1), T(m_pT2, 0), m_pNode)->GetID()] = "tt";
        const std::uint32_t nFar = AddAT(A(m_pA2, "1"), T(m_pT2, 1), m_pNode)->GetID();
        m_ids[nFar] = "atFar";
        m_ids[AddAT(A(m_pA3, "1"), T(m_pT3, 0), m_pOther)->GetID()] = "other";

        Wires().DeleteConnectionsAtApparatusClamp(*m_pA1, "1");
        QStringList expected = c.left;
        // The far AT goes only with the TT whose far clamp is automatic.
        if (!c.pManual)
            expected.removeOne("atFar");
        expected.sort();
        EXPECT_EQ(Left(), expected) << (c.pManual ? c.pManual->GetID() : 0);
    }
}

} // namespace
