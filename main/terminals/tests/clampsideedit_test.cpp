// What the user leaves at one side of a clamp in the strip's connection editor becomes the wires
// of that side: kept ends stay, dropped ones go, new peers and symbols are wired, and the net's
// hops follow. Symbols are drawn on a sheet of the real host.

#include "main/nets/tests/boxsurfaces.h"
#include "main/nets/tests/symbolwirefixture.h"
#include "main/nets/tracesurface.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampsideedit.h"
#include "main/terminals/terminal.h"

#include <algorithm>

namespace {

// Strip X1 (T1, T2) and apparatus 9 and 10 stand on surface 7; strip X2 (P, R, Q, S) on surface
// 8 and strip X4 (F) on surface 9, all of enclosure "Ш". Every clamp carries the net.
class ClampSideEditTest : public SymbolWireFixture
{
protected:
    void SetUp() override
    {
        SymbolWireFixture::SetUp();
        m_pS8 =
            AddBoxSurface(m_project.GetEComponents(), QStringLiteral("Ш"), 8, QStringLiteral("8"));
        m_pS9 =
            AddBoxSurface(m_project.GetEComponents(), QStringLiteral("Ш"), 9, QStringLiteral("9"));
        m_pSymbol2 = AddShownSymbol(2, 10, CDPoint(0, 40), &m_pApparatus2);
        PlaceApparatus(m_pApparatus, m_pSurface);
        PlaceApparatus(m_pApparatus2, m_pSurface);
        m_pPlain2 = m_pApparatus2->FindPartByGUID(m_plain);
        CTerminalContainer& strips = m_project.GetTerminalContainer();
        CTerminal* pX2 = strips.Add(
            std::make_unique<CTerminal>(&strips, 31, m_pS8, false, QStringLiteral("X2")));
        CTerminal* pX4 = strips.Add(
            std::make_unique<CTerminal>(&strips, 33, m_pS9, false, QStringLiteral("X4")));
        m_pP = AddClamp(pX2, 200, 1);
        m_pR = AddClamp(pX2, 201, 2);
        m_pQ = AddClamp(pX2, 202, 3);
        m_pS = AddClamp(pX2, 203, 4);
        m_pF = AddClamp(pX4, 300, 1);
        for (CClamp* p : {m_pT1, m_pT2, m_pP, m_pR, m_pQ, m_pS, m_pF}) {
            p->SetKind(0);
            p->SetPU(m_pNode);
        }
    }
    std::uint32_t TT(const CCOT& a, const CCOT& b, CPU* pNode)
    {
        CRealConnectionTT c(&Wires(), 0);
        c.SetEnds(a, b);
        c.SetPU(pNode);
        return Wires().AddTT(c)->GetID();
    }
    std::uint32_t AT(const CCOA& a, const CCOT& t)
    {
        CRealConnectionAT c(&Wires(), 0);
        c.SetEnds(a, t);
        c.SetPU(m_pNode);
        return Wires().AddAT(c)->GetID();
    }
    static CPUNetwork::CSymbolClamp Entry(CUGOE3* pSymbol, std::int32_t nClamp)
    {
        CPUNetwork::CSymbolClamp entry;
        entry.pSymbol = pSymbol;
        entry.nClamp = nClamp;
        entry.nSymbolID = pSymbol->GetID();
        return entry;
    }
    static QString Text(const CCOT& t)
    {
        return QStringLiteral("%1/%2").arg(t.GetClampID()).arg(t.GetSide());
    }
    // The net's wires as "apparatus.clamp-clamp/side" and "clamp/side-clamp/side", sorted.
    QStringList NodeWires()
    {
        std::vector<CRealConnectionBase*> list;
        Wires().CollectPUConnections(*m_pNode, list);
        QStringList texts;
        for (const CRealConnectionBase* p : list) {
            if (const auto* pAT = dynamic_cast<const CRealConnectionAT*>(p)) {
                texts << QStringLiteral("%1.%2-%3")
                             .arg(pAT->GetEnd1().GetPart()->GetApparatus()->GetID())
                             .arg(pAT->GetEnd1().GetClampName(), Text(pAT->GetEnd2()));
            } else if (const auto* pTT = dynamic_cast<const CRealConnectionTT*>(p)) {
                QString a = Text(pTT->GetEnd1());
                QString b = Text(pTT->GetEnd2());
                if (b < a)
                    std::swap(a, b);
                texts << a + QStringLiteral("-") + b;
            }
        }
        texts.sort();
        return texts;
    }

    CESurface* m_pS8 = nullptr;
    CESurface* m_pS9 = nullptr;
    CUGOE3* m_pSymbol2 = nullptr;
    CApparatus* m_pApparatus2 = nullptr;
    CPart* m_pPlain2 = nullptr;
    CClamp* m_pP = nullptr;
    CClamp* m_pR = nullptr;
    CClamp* m_pQ = nullptr;
    CClamp* m_pS = nullptr;
    CClamp* m_pF = nullptr;
};

TEST_F(ClampSideEditTest, TheSideTakesWhatIsListedAndLosesTheRest)
{
    const CCOT side(m_pT1, CClamp::kInputSide);
    // Before: apparatus 9's clamp 13 and apparatus 10's clamp 14 at the side, and P and R.
    const std::uint32_t nKeptAT = AT({m_pPlain, QStringLiteral("13")}, side);
    AT({m_pPlain2, QStringLiteral("14")}, side);
    const std::uint32_t nKeptTT = TT(side, {m_pP, 1}, m_pNode);
    TT(side, {m_pR, 1}, m_pNode);
    // Q reaches this strip through T2 and leads on to S.
    TT({m_pQ, 0}, {m_pT2, 0}, m_pNode);
    const std::uint32_t nOnward = TT({m_pQ, 0}, {m_pS, 1}, m_pNode);
    // Apparatus 10's clamp 13 is wired to the far surface 9 and to T2 of this strip.
    AT({m_pPlain2, QStringLiteral("13")}, {m_pF, 1});
    AT({m_pPlain2, QStringLiteral("13")}, {m_pT2, 1});

    ApplyClampSideConnections(
        m_project.GetClampContainer(), *m_pT1, true, {Entry(m_pSymbol, 1), Entry(m_pSymbol2, 1)},
        {{m_pP, 1}, {m_pQ, 1}}, {{m_pP, 1}, {m_pR, 1}},
        {{m_pPlain, QStringLiteral("13")}, {m_pPlain2, QStringLiteral("14")}}, nullptr);

    EXPECT_EQ(NodeWires(), QStringList({
                               "10.13-100/1", // the listed symbol's clamp
                               "100/1-200/1", // P stays
                               "100/1-202/1", // Q is taken
                               "100/1-300/1", // the way to surface 9 starts at the side
                               "101/0-203/1", // S is reached through T2 now
                               "9.13-100/1",  // kept
                           }))
        << NodeWires().join(", ").toStdString();
    EXPECT_NE(Wires().FindAT(nKeptAT), nullptr) << "kept wires keep their identity";
    EXPECT_NE(Wires().FindTT(nKeptTT), nullptr);
    EXPECT_NE(Wires().FindTT(nOnward), nullptr);
    // The hop to surface 8 is open from both ends; surface 9 has its hop.
    EXPECT_TRUE(m_pNode->IsEndConnected(m_pSurface, m_pS8));
    EXPECT_TRUE(m_pNode->IsEndConnected(m_pS8, m_pSurface));
    EXPECT_TRUE(m_pNode->HasTraceSurface(m_pSurface, m_pS9));
}

TEST_F(ClampSideEditTest, ADroppedPeerTakesItsHopUnlessTheEditCameFromASecondClamp)
{
    for (const bool bSecond : {false, true}) {
        SCOPED_TRACE(bSecond);
        const CCOT side(m_pT1, CClamp::kOutputSide);
        TT(side, {m_pP, 1}, m_pNode);
        TT(side, {m_pR, 1}, m_pNode);
        m_pNode->GetOrAddTraceSurface(m_pSurface, m_pS8, QStringLiteral("Ж1"));
        // The second clamp's net has a hop open at surface 8.
        CClamp* pSecond = AddClamp(m_pQ->GetTerminal(), bSecond ? 400 : 401, 9);
        pSecond->SetKind(0);
        pSecond->SetPU(m_pOther);
        m_pOther->SetNeedsRefresh(false);
        m_pOther->GetOrAddTraceSurface(m_pSurface, m_pS8, QString());
        m_pOther->MarkHopEnd(*m_pS8, *m_pSurface);

        ApplyClampSideConnections(m_project.GetClampContainer(), *m_pT1, false, {}, {{m_pP, 1}},
                                  {{m_pP, 1}, {m_pR, 1}}, {}, bSecond ? pSecond : nullptr);

        EXPECT_EQ(NodeWires(), QStringList({"100/0-200/1"}));
        // Without a second clamp the marked hop goes; the wire to P gets a hop of its own.
        EXPECT_EQ(m_pNode->GetTraceSurfaceMark(m_pSurface, m_pS8, false) == QStringLiteral("Ж1"),
                  bSecond);
        EXPECT_TRUE(m_pNode->HasTraceSurface(m_pSurface, m_pS8));
        EXPECT_EQ(m_pOther->NeedsRefresh(), bSecond);
        EXPECT_EQ(m_pOther->IsEndConnected(m_pS8, m_pSurface), !bSecond);

        Wires().DeleteNodeTT(*m_pNode, true);
        m_pNode->RemoveAllTraceSurfaces();
        m_pOther->RemoveAllTraceSurfaces();
    }
}

TEST_F(ClampSideEditTest, APeerLosesItsOtherWiresOfTheNetAndOneOfAnotherEnclosureLinksBoth)
{
    const std::uint32_t nForeign = TT({m_pQ, 0}, {m_pS, 0}, m_pOther);
    TT({m_pQ, 0}, {m_pR, 1}, m_pNode);
    ApplyClampSideConnections(m_project.GetClampContainer(), *m_pT1, true, {}, {{m_pQ, 0}}, {}, {},
                              nullptr);
    EXPECT_EQ(NodeWires(), QStringList({"100/1-202/1"})) << NodeWires().join(", ").toStdString();
    EXPECT_NE(Wires().FindTT(nForeign), nullptr);

    // A peer in another enclosure: both surfaces are marked as linked to another enclosure.
    CESurface* pFar =
        AddBoxSurface(m_project.GetEComponents(), QStringLiteral("Ш2"), 20, QStringLiteral("20"));
    CTerminalContainer& strips = m_project.GetTerminalContainer();
    CClamp* pFarClamp = AddClamp(
        strips.Add(std::make_unique<CTerminal>(&strips, 34, pFar, false, QStringLiteral("X5"))),
        500, 1);
    pFarClamp->SetKind(0);
    pFarClamp->SetPU(m_pNode);
    m_pSurface->m_bExternalLink = false;
    pFar->m_bExternalLink = false;
    ApplyClampSideConnections(m_project.GetClampContainer(), *m_pT1, false, {}, {{pFarClamp, 1}},
                              {}, {}, nullptr);
    EXPECT_EQ(NodeWires(), QStringList({"100/0-500/1", "100/1-202/1"}));
    EXPECT_TRUE(m_pSurface->m_bExternalLink);
    EXPECT_TRUE(pFar->m_bExternalLink);

    // A clamp without a net takes no wires.
    m_pT2->SetPU(nullptr);
    ApplyClampSideConnections(m_project.GetClampContainer(), *m_pT2, true, {Entry(m_pSymbol, 1)},
                              {{m_pP, 1}}, {}, {}, nullptr);
    EXPECT_EQ(NodeWires(), QStringList({"100/0-500/1", "100/1-202/1"}));
}

} // namespace
