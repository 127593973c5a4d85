// Wires across surfaces and enclosures: adjacency, names wired to the outside, wires to other
// surfaces, the entry end of an enclosure and the end a new wire joins.

#include "main/enclosures/ebox.h"
#include "main/nets/tests/boxsurfaces.h"
#include "main/nets/tests/tracefixture.h"

namespace {

// Enclosure "Ш" holds surfaces 7 (A1) and 8 (A2 and the strip); enclosure "Ш2" holds 9 (A3)
// and 10 (A4).
class BoxesTest : public TraceFixture
{
protected:
    BoxesTest()
    {
        m_pS7 = m_pSurface;
        m_pS8 = Surface(QStringLiteral("Ш"), 8);
        m_pS9 = Surface(QStringLiteral("Ш2"), 9);
        m_pS10 = Surface(QStringLiteral("Ш2"), 10);
        m_pA4 = &AddApparatus(m_project, 4, QStringLiteral("A4"));
        Place(m_pA1, m_pS7);
        Place(m_pA2, m_pS8);
        Place(m_pA3, m_pS9);
        Place(m_pA4, m_pS10);
        m_pStrip->SetSurface(m_pS8);
    }

    CESurface* Surface(const QString& sBox, std::uint32_t nID)
    {
        return AddBoxSurface(m_project.GetEComponents(), sBox, nID, QString::number(nID));
    }
    static void Place(CApparatus* pApparatus, CESurface* pSurface)
    {
        PlaceApparatus(pApparatus, pSurface);
    }
    static QString Full(CApparatus* p) { return p->GetFullBCO().GetFullText(); }
    static QString Indexed(CApparatus* p) { return p->GetFullBCO().GetIndexedText(); }
    static std::vector<std::uint32_t> IDs(const std::vector<CESurface*>& surfaces)
    {
        std::vector<std::uint32_t> ids;
        for (const CESurface* p : surfaces)
            ids.push_back(p->GetID());
        return ids;
    }
    const CEBox& Box(const char* pszName)
    {
        return *m_project.GetEComponents().GetBoxByName(QString::fromUtf8(pszName));
    }

    CESurface* m_pS7 = nullptr;
    CESurface* m_pS8 = nullptr;
    CESurface* m_pS9 = nullptr;
    CESurface* m_pS10 = nullptr;
    CApparatus* m_pA4 = nullptr;
};

TEST_F(BoxesTest, AdjacentSurfacesComeInWireOrderOnce)
{
    AddAA(A(m_pA1, "1"), A(m_pA2, "1"), m_pNode);
    AddAA(A(m_pA3, "1"), A(m_pA2, "2"), m_pNode);
    AddAT(A(m_pA1, "2"), T(m_pT1, 0), m_pNode);
    AddTT(T(m_pT1, 1), T(m_pT2, 0), m_pNode);
    // Another net's wire adds nothing.
    AddAA(A(m_pA2, "1"), A(m_pA4, "1"), m_pOther);

    struct Case
    {
        CESurface* pFrom;
        std::vector<std::uint32_t> adjacent;
    };
    for (const Case& c :
         {Case{m_pS7, {8}}, Case{m_pS8, {7, 9}}, Case{m_pS9, {8}}, Case{m_pS10, {}}})
        EXPECT_EQ(IDs(Wires().GetAdjacentSurfaces(*m_pNode, *c.pFrom)), c.adjacent)
            << c.pFrom->GetID();
}

TEST_F(BoxesTest, NamesWiredOutsideAnEnclosureOrASurface)
{
    // A1 (inside Ш) to A3 (outside) and A4 (outside) to A2 (inside): both inside ends named.
    AddAA(A(m_pA1, "1"), A(m_pA3, "1"), m_pNode);
    AddAA(A(m_pA4, "1"), A(m_pA2, "1"), m_pNode);
    // Two wires from the strip inside to A3 outside name the strip once; a wire inside names none.
    AddAT(A(m_pA3, "2"), T(m_pT1, 0), m_pNode);
    AddAT(A(m_pA3, "2"), T(m_pT2, 0), m_pNode);
    AddAA(A(m_pA1, "2"), A(m_pA2, "2"), m_pOther);
    EXPECT_EQ(Wires().GetNamesConnectedOutsideBox(Box("Ш")),
              QStringList({Full(m_pA1), Indexed(m_pA2), QStringLiteral("X1")}));
    EXPECT_EQ(Wires().GetNamesConnectedOutsideBox(Box("Ш2")),
              QStringList({Indexed(m_pA3), Full(m_pA4)}));
    // Surface 8: A2 is the second end of both its wires, the strip's wires leave it.
    EXPECT_EQ(Wires().GetNamesConnectedOutsideSurface(*m_pS8),
              QStringList({Indexed(m_pA2), QStringLiteral("X1")}));
    EXPECT_EQ(Wires().GetNamesConnectedOutsideSurface(*m_pS7), QStringList({Indexed(m_pA1)}));
}

TEST_F(BoxesTest, WiresToOtherSurfaces)
{
    CApparatus* pLoose = &AddApparatus(m_project, 5, QStringLiteral("A5"));
    AddAA(A(m_pA3, "1"), A(m_pA4, "1"), m_pNode);
    AddAA(A(pLoose, "1"), A(m_pA2, "2"), m_pNode);
    AddAT(A(m_pA2, "1"), T(m_pT1, 0), m_pNode);
    AddAT(A(m_pA1, "2"), T(m_pT2, 0), m_pNode);

    struct Case
    {
        CApparatus* pApparatus;
        bool bAA;
        bool bAT;
    };
    // A2's strip stands on its own surface; the unplaced apparatus is on no other surface.
    for (const Case& c : {Case{m_pA1, false, true}, Case{m_pA2, false, false},
                          Case{m_pA3, true, false}, Case{pLoose, false, false}}) {
        EXPECT_EQ(Wires().HasAAConnectionToOtherSurface(*c.pApparatus), c.bAA)
            << c.pApparatus->GetID();
        EXPECT_EQ(Wires().HasATConnectionToOtherSurface(*c.pApparatus), c.bAT)
            << c.pApparatus->GetID();
    }

    struct ClampCase
    {
        CApparatus* pApparatus;
        const char* pszClamp;
        bool bOff;
    };
    // Any wire to a terminal counts, even on the same surface.
    for (const ClampCase& c : {ClampCase{m_pA2, "1", true}, ClampCase{m_pA3, "1", true},
                               ClampCase{m_pA2, "2", false}, ClampCase{m_pA4, "2", false}})
        EXPECT_EQ(
            Wires().IsClampConnectedOffSurface(Part(c.pApparatus), QString::fromLatin1(c.pszClamp)),
            c.bOff)
            << c.pApparatus->GetID() << c.pszClamp;
}

TEST_F(BoxesTest, TheEntryEndIsMarkedAndFoundAgain)
{
    // The first net enters Ш through its terminal end on surface 8, which gets the mark.
    AddAT(A(m_pA3, "1"), T(m_pT1, 0), m_pNode);
    CCOA apparatusOut;
    CCOT terminalOut;
    Wires().ChooseBoxEntryEnd(Box("Ш"), *m_pNode, {}, {}, apparatusOut, terminalOut);
    EXPECT_EQ(terminalOut.GetClampID(), m_pT1->GetID());
    EXPECT_EQ(apparatusOut.GetPart(), nullptr);
    EXPECT_EQ(m_pS8->m_nEntryMark, 1);
    EXPECT_EQ(m_pS7->m_nEntryMark, 0);

    // The second has apparatus ends on 7 and 8 only: A1's comes first by text, A2's carries
    // the mark.
    AddAA(A(m_pA1, "1"), A(m_pA2, "1"), m_pOther);
    CCOA second;
    Wires().ChooseBoxEntryEnd(Box("Ш"), *m_pOther, {}, {}, second, terminalOut);
    EXPECT_EQ(second.GetPart(), &Part(m_pA2));
    EXPECT_EQ(m_pS7->m_nEntryMark, 0);
}

TEST_F(BoxesTest, EntryEndFromTheCandidates)
{
    CPU* pBare = m_project.GetPUContainer().AddPU();
    struct Case
    {
        const char* pszCase;
        std::vector<CCOA> apparatus;
        std::vector<CCOT> terminal;
        CPart* pApparatusOut;
        std::uint32_t nTerminalOut;
    };
    const CCOT kUntouched(m_pT3, 1);
    const std::vector<Case> cases = {
        {"terminal inside", {A(m_pA1, "1")}, {T(m_pT2, 0)}, nullptr, m_pT2->GetID()},
        {"apparatus inside", {A(m_pA1, "1")}, {}, &Part(m_pA1), m_pT3->GetID()},
        {"apparatus outside first",
         {A(m_pA3, "1"), A(m_pA2, "1")},
         {},
         &Part(m_pA2),
         m_pT3->GetID()},
        {"nothing inside", {A(m_pA4, "1")}, {}, nullptr, m_pT3->GetID()},
    };
    for (const Case& c : cases) {
        CCOA apparatusOut;
        CCOT terminalOut = kUntouched;
        Wires().ChooseBoxEntryEnd(Box("Ш"), *pBare, c.apparatus, c.terminal, apparatusOut,
                                  terminalOut);
        EXPECT_EQ(apparatusOut.GetPart(), c.pApparatusOut) << c.pszCase;
        EXPECT_EQ(terminalOut.GetClampID(), c.nTerminalOut) << c.pszCase;
    }
    EXPECT_EQ(m_pS8->m_nEntryMark, 1);
    EXPECT_EQ(m_pS9->m_nEntryMark, 0);
    EXPECT_EQ(m_pS10->m_nEntryMark, 0);
}

TEST_F(BoxesTest, JoinEndPrefersItsSurfaceThenItsEnclosureThenMarkedEntries)
{
    // The net's wires stand in Ш2 only; the end to join stands on 7.
    AddAA(A(m_pA3, "1"), A(m_pA4, "1"), m_pNode);
    const CCOA end = A(m_pA1, "2");
    struct Case
    {
        const char* pszCase;
        std::uint8_t nMark9;
        std::uint8_t nMark10;
        CApparatus* pExpected;
    };
    // Unmarked, the last surface of the last enclosure comes first; a marked surface that takes
    // strips comes before it.
    for (const Case& c : {Case{"none marked", 0, 0, m_pA4}, Case{"9 marked", 1, 0, m_pA3},
                          Case{"10 marked", 0, 1, m_pA4}}) {
        m_pS9->m_nEntryMark = c.nMark9;
        m_pS10->m_nEntryMark = c.nMark10;
        const auto* pFound =
            dynamic_cast<const CCOA*>(Wires().FindJoinEnd(m_pNode, &end, 0, nullptr));
        ASSERT_NE(pFound, nullptr) << c.pszCase;
        EXPECT_EQ(pFound->GetPart(), &Part(c.pExpected)) << c.pszCase;
    }

    // An end on its own surface wins; avoided ends are passed over.
    AddAA(A(m_pA1, "1"), A(m_pA3, "2"), m_pNode);
    const auto* pOwn = dynamic_cast<const CCOA*>(Wires().FindJoinEnd(m_pNode, &end, 0, nullptr));
    ASSERT_NE(pOwn, nullptr);
    EXPECT_EQ(pOwn->GetPart(), &Part(m_pA1));
    const CCOA avoided = A(m_pA1, "1");
    const std::vector<const CRealConnectionBase::CCOBase*> avoid = {&avoided};
    const auto* pElse = dynamic_cast<const CCOA*>(Wires().FindJoinEnd(m_pNode, &end, 0, &avoid));
    ASSERT_NE(pElse, nullptr);
    EXPECT_NE(pElse->GetPart(), &Part(m_pA1));

    EXPECT_EQ(Wires().FindJoinEnd(nullptr, &end, 0, nullptr), nullptr);
    EXPECT_EQ(Wires().FindJoinEnd(m_pOther, &end, 0, nullptr), nullptr);
    const CCOA unplaced = A(&AddApparatus(m_project, 6, QStringLiteral("A6")), "1");
    EXPECT_EQ(Wires().FindJoinEnd(m_pNode, &unplaced, 0, nullptr), nullptr);
}

} // namespace

namespace {

TEST_F(BoxesTest, ClampWiredToTheNearestCandidate)
{
    // A5 and A6 stand beside A1 on surface 7; A6:1 has an apparatus wire and a terminal wire.
    CApparatus* pA5 = &AddApparatus(m_project, 5, QStringLiteral("A5"));
    CApparatus* pA6 = &AddApparatus(m_project, 6, QStringLiteral("A6"));
    Place(pA5, m_pS7);
    Place(pA6, m_pS7);
    struct Case
    {
        const char* pszCase;
        std::vector<CCOA> candidates;
        bool bWiredToA5;
        QStringList peers;
    };
    const QString sA5 = A(pA5, "1").GetText(true, true);
    const QString sA6 = A(pA6, "1").GetText(true, true);
    const std::vector<Case> cases = {
        {"fewer apparatus wires", {A(pA5, "1"), A(pA6, "1"), A(m_pA2, "2")}, false, {sA5}},
        {"a terminal wire is kept", {A(pA6, "1"), A(pA5, "1")}, false, {sA6}},
        {"reachable already", {A(pA5, "1"), A(pA6, "1")}, true, {sA5, sA6}},
        {"other surfaces only", {A(m_pA2, "2"), A(m_pA3, "1")}, false, {}},
    };
    for (const Case& c : cases) {
        Wires().Clear();
        AddAA(A(pA6, "1"), A(m_pA3, "1"), m_pNode);
        AddAT(A(pA6, "1"), T(m_pT1, 0), m_pNode);
        // A wire to an end that is no candidate goes.
        AddAA(A(m_pA1, "1"), A(m_pA2, "1"), m_pNode);
        if (c.bWiredToA5)
            AddAA(A(m_pA1, "1"), A(pA5, "1"), m_pNode);
        Wires().ConnectClampToNearestCandidate(Part(m_pA1), QStringLiteral("1"), c.candidates);
        EXPECT_EQ(Texts(Wires().GetAAPeersOfApparatusClamp(Part(m_pA1), QStringLiteral("1"))),
                  c.peers)
            << c.pszCase;
    }
}

} // namespace
