// Wiring the ends of a net inside an enclosure: the order of preference, the loop guard and the
// ends that stay unwired.

#include "main/enclosures/ebox.h"
#include "main/items/cable.h"
#include "main/nets/pu.h"
#include "main/nets/rcrouting.h"
#include "main/nets/tests/boxsurfaces.h"
#include "main/nets/tests/tracefixture.h"

#include <set>

namespace {

// Enclosure "Ш": surface 7 holds A1, A2 and strip X1 (T1..T3); surface 8 holds A3 and strip
// X2 (T4). Enclosure "Ш2": surface 9 holds A4.
class BoxWiringTest : public TraceFixture
{
protected:
    BoxWiringTest()
    {
        m_pS8 =
            AddBoxSurface(m_project.GetEComponents(), QStringLiteral("Ш"), 8, QStringLiteral("8"));
        m_pS9 =
            AddBoxSurface(m_project.GetEComponents(), QStringLiteral("Ш2"), 9, QStringLiteral("9"));
        m_pA4 = &AddApparatus(m_project, 4, QStringLiteral("A4"));
        PlaceApparatus(m_pA1, m_pSurface);
        PlaceApparatus(m_pA2, m_pSurface);
        PlaceApparatus(m_pA3, m_pS8);
        PlaceApparatus(m_pA4, m_pS9);
        m_pStrip->SetSurface(m_pSurface);
        CTerminalContainer& strips = m_project.GetTerminalContainer();
        CTerminal* pX2 = strips.Add(
            std::make_unique<CTerminal>(&strips, 31, m_pS8, false, QStringLiteral("X2")));
        m_pT4 = AddClamp(pX2, 103, 1);
        for (CClamp* p : {m_pT1, m_pT2, m_pT3, m_pT4})
            p->SetPU(m_pNode);
        m_pNode->SetFunctionalCircuit(QStringLiteral("Силовая"));
    }

    const CEBox& Box() { return *m_project.GetEComponents().GetBoxByName(QStringLiteral("Ш")); }
    std::vector<CCOA> AllApparatus()
    {
        return {A(m_pA1, "1"), A(m_pA2, "1"), A(m_pA3, "1"), A(m_pA4, "1")};
    }
    std::vector<CCOT> AllTerminals() { return {T(m_pT1, 0), T(m_pT4, 0)}; }
    QStringList NodeWires()
    {
        std::vector<CRealConnectionBase*> list;
        Wires().CollectPUConnections(*m_pNode, list);
        QStringList texts;
        for (const CRealConnectionBase* p : list)
            texts << p->GetEnd1Text(true, true) + QStringLiteral("-") + p->GetEnd2Text(true, true);
        return texts;
    }
    static QString Text(const CCOA& a) { return a.GetText(true, true); }
    static QString Text(const CCOT& t) { return t.GetText(true, true); }

    CESurface* m_pS8 = nullptr;
    CESurface* m_pS9 = nullptr;
    CApparatus* m_pA4 = nullptr;
    CClamp* m_pT4 = nullptr;
};

TEST_F(BoxWiringTest, AnApparatusEndTakesTheApparatusOnItsSurfaceBeforeAClamp)
{
    WireEndsInBox(Wires(), Box(), *m_pNode, {A(m_pA1, "1")}, {}, AllApparatus(), AllTerminals());
    EXPECT_EQ(NodeWires(), QStringList({Text(A(m_pA1, "1")) + "-" + Text(A(m_pA2, "1"))}));
    // The wire got a core of the circuit's cable.
    std::vector<CRealConnectionBase*> list;
    Wires().CollectPUConnections(*m_pNode, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NE(list.front()->GetCableID(), 0);
    EXPECT_TRUE(list.front()->HasCore());
}

TEST_F(BoxWiringTest, PreferenceOrderPerEnd)
{
    struct Case
    {
        const char* pszWhat;
        std::vector<CCOA> candidates;
        std::vector<CCOT> terminals;
        QString sExpected;
    };
    const CCOA e = A(m_pA1, "1");
    const QString sE = Text(e) + "-";
    const std::vector<Case> cases = {
        // No apparatus beside it: the clamp on its surface before the one on surface 8.
        {"terminal same surface", {A(m_pA3, "1")}, AllTerminals(), sE + Text(T(m_pT1, 0))},
        // Only the far clamp: it before the apparatus on surface 8.
        {"terminal other surface", {A(m_pA3, "1")}, {T(m_pT4, 0)}, sE + Text(T(m_pT4, 0))},
        // The apparatus in the other enclosure is no candidate.
        {"apparatus other surface", {A(m_pA4, "1"), A(m_pA3, "1")}, {}, sE + Text(A(m_pA3, "1"))},
        // Itself is no candidate.
        {"nothing", {e, A(m_pA4, "1")}, {}, QString()},
    };
    for (const Case& c : cases) {
        Wires().DeleteNodeAA(*m_pNode);
        Wires().DeleteNodeAT(*m_pNode, true);
        WireEndsInBox(Wires(), Box(), *m_pNode, {e}, {}, c.candidates, c.terminals);
        EXPECT_EQ(NodeWires(), c.sExpected.isEmpty() ? QStringList() : QStringList({c.sExpected}))
            << c.pszWhat;
    }
    // The wire to surface 8 made the hop between 7 and 8.
    EXPECT_TRUE(m_pNode->HasTraceSurface(m_pSurface, m_pS8));
}

TEST_F(BoxWiringTest, ATrialWireThatClosesALoopLeavesNothingBehind)
{
    // A1:1 - T1 - A2:1 already: a wire A1:1 - A2:1 would close a loop.
    AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    AddAT(A(m_pA2, "1"), T(m_pT1, 1), m_pNode);
    WireEndsInBox(Wires(), Box(), *m_pNode, {A(m_pA1, "1")}, {}, AllApparatus(),
                  {T(m_pT1, 0), T(m_pT2, 0)});
    // The AA trial went again; T1 is wired already, so T2 took the wire.
    const QStringList wires = NodeWires();
    EXPECT_FALSE(wires.contains(Text(A(m_pA1, "1")) + "-" + Text(A(m_pA2, "1"))));
    EXPECT_TRUE(wires.contains(Text(A(m_pA1, "1")) + "-" + Text(T(m_pT2, 0))))
        << wires.join(", ").toStdString();
    EXPECT_EQ(wires.size(), 3);
    // Every wire holds a core of a cable; the undone wire's cable went with it.
    std::vector<CRealConnectionBase*> list;
    Wires().CollectPUConnections(*m_pNode, list);
    std::set<std::int32_t> cables;
    for (const CRealConnectionBase* p : list) {
        EXPECT_TRUE(p->HasCore());
        cables.insert(p->GetCableID());
    }
    std::int32_t nCables = 0;
    for (const CCable& cable : m_project.GetCableContainer()) {
        (void)cable;
        ++nCables;
    }
    EXPECT_EQ(nCables, std::int32_t(cables.size()));
}

TEST_F(BoxWiringTest, TerminalEnds)
{
    // Only candidates outside the enclosure: the end stays unwired.
    WireEndsInBox(Wires(), Box(), *m_pNode, {}, {T(m_pT1, 0)}, {A(m_pA4, "1")}, {});
    EXPECT_TRUE(NodeWires().isEmpty());

    // A clamp of the same strip is no candidate; the far strip is, before any apparatus.
    WireEndsInBox(Wires(), Box(), *m_pNode, {}, {T(m_pT1, 0)}, AllApparatus(),
                  {T(m_pT2, 0), T(m_pT4, 0)});
    EXPECT_EQ(NodeWires(), QStringList({Text(T(m_pT1, 0)) + "-" + Text(T(m_pT4, 0))}));

    // An existing wire is not made twice; it takes the end's and the candidate's sides.
    WireEndsInBox(Wires(), Box(), *m_pNode, {}, {T(m_pT1, 1)}, {}, {T(m_pT4, 1)});
    std::vector<CRealConnectionBase*> list;
    Wires().CollectPUTTConnections(*m_pNode, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front()->GetEnd1Text(true, true), Text(T(m_pT1, 1)));
    const auto* pTT = static_cast<const CRealConnectionTT*>(list.front());
    EXPECT_EQ(pTT->GetEnd1().GetSide(), 1);
    EXPECT_EQ(pTT->GetEnd2().GetSide(), 1);

    // With nothing on the surfaces, the apparatus on another surface of the enclosure.
    Wires().DeleteNodeTT(*m_pNode, true);
    WireEndsInBox(Wires(), Box(), *m_pNode, {}, {T(m_pT1, 0)}, {A(m_pA1, "2"), A(m_pA3, "1")}, {});
    EXPECT_EQ(NodeWires(), QStringList({Text(A(m_pA3, "1")) + "-" + Text(T(m_pT1, 0))}));
}

} // namespace
