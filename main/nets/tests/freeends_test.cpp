// Free ends of a node: the clamps of circuit symbols and terminal clamps the node reaches that no
// wire reaches yet, with a symbol drawn on a sheet of the real host.

#include "main/enclosures/tests/testsurface.h"
#include "main/items/adcontainer.h"
#include "main/items/apparatus.h"
#include "main/items/appcontainer.h"
#include "main/items/ugoinappdescription.h"
#include "main/lines/lcontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pluginconnection.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/symbols/tests/hostedsymbolfixture.h"
#include "main/symbols/ue3dcontainer.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminalcontainer.h"

namespace {

using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;

// Symbol 1 shows apparatus 9: clamp 1 is its clamp 13, clamp 2 its clamps 14 and 23 (of a
// contact part). A strip X1 holds clamps 1 and 2.
class FreeEndsTest : public HostedSymbolFixture
{
protected:
    void SetUp() override
    {
        HostedSymbolFixture::SetUp();
        m_project.GetUE3DContainer().Add(m_description);
        CAppDescription description;
        description.SetGUID(QUuid::createUuid());
        CPartDescription& plain = description.AddPart();
        plain.SetGUID(QUuid::createUuid());
        for (const char* pszName : {"13", "14"})
            plain.m_Clamps.emplace_back().InitNew(QString::fromLatin1(pszName));
        CPartDescription& contact = description.AddPart();
        contact.SetGUID(QUuid::createUuid());
        contact.m_nType = 1;
        contact.m_Clamps.emplace_back().InitNew(QStringLiteral("23"));
        CUGOInAppDescription& image = description.AddImage(0);
        image.SetID(QUuid::createUuid());
        image.m_ClampReferences = {{1, "13", plain.GetClampGUID("13")},
                                   {2, "14", plain.GetClampGUID("14")},
                                   {2, "23", contact.GetClampGUID("23")}};
        m_plain = plain.GetGUID();
        CAppDescription* pStored = m_project.GetADContainer().Add(description);
        CAppContainer& apparatus = m_project.GetAppContainer();
        m_pApparatus = apparatus.Add(CApparatus(9, pStored, &apparatus));
        m_pPlain = m_pApparatus->FindPartByGUID(m_plain);

        CUGOE3Container& symbols = m_project.GetUGOE3Container();
        m_pSymbol = symbols.Add(CUGOE3(1, m_pSheet, CDPoint(0, 0), &symbols));
        m_pSymbol->SetDescription(m_project.GetUE3DContainer().Find(kSymbolGuid));
        m_pSymbol->SetApparatus(m_pApparatus, &pStored->GetCircuitImages().front(), false);
        m_pSymbol->Draw(m_pDoc, true);

        m_pSurface = AddTestSurface(m_project.GetEComponents(), 7, QStringLiteral("П"));
        m_pNode = m_project.GetPUContainer().AddPU();
        m_pOther = m_project.GetPUContainer().AddPU();
        CTerminalContainer& strips = m_project.GetTerminalContainer();
        CTerminal* pStrip = strips.Add(
            std::make_unique<CTerminal>(&strips, 30, m_pSurface, false, QStringLiteral("X1")));
        m_pT1 = AddClamp(pStrip, 100, 1);
        m_pT2 = AddClamp(pStrip, 101, 2);
    }

    CClamp* AddClamp(CTerminal* pStrip, std::uint32_t nID, std::int32_t nNumber)
    {
        CClampContainer& clamps = m_project.GetClampContainer();
        CClamp clamp(&clamps, nID);
        clamp.SetNumber(nNumber);
        clamp.SetName(QString::number(nNumber));
        clamp.SetTerminal(pStrip);
        return clamps.Append(clamp);
    }

    // A line ending at the symbol's clamp from the left; the point the symbol joins it at.
    CConPoint* LineToClamp(std::int32_t nClamp, std::uint32_t nLineID)
    {
        const CDPoint at = m_pSymbol->GetClampPoint(nClamp);
        CLContainer& lines = m_project.GetLContainer();
        lines.AddLine(std::make_unique<CSimpleLine>(CLineBase::kLineKindIndex, nLineID, m_pSheet,
                                                    at - CDPoint(20, 0), at, &lines));
        m_pSymbol->ConnectClampsToLines(m_pDoc);
        return m_project.GetPContainer().FindConPointOfObject(m_pSymbol, nClamp);
    }

    CRCContainer& Wires() { return m_project.GetRCContainer(); }
    void AddAT(const CCOA& a, const CCOT& t, CPU* pNode)
    {
        CRealConnectionAT c(&Wires(), 0);
        c.SetEnds(a, t);
        c.SetPU(pNode);
        Wires().AddAT(c);
    }
    static QStringList Names(const std::vector<CCOA>& ends)
    {
        QStringList names;
        for (const CCOA& e : ends)
            names.append(e.GetClampName());
        return names;
    }

    CApparatus* m_pApparatus = nullptr;
    CPart* m_pPlain = nullptr;
    CUGOE3* m_pSymbol = nullptr;
    QUuid m_plain;
    CESurface* m_pSurface = nullptr;
    CPU* m_pNode = nullptr;
    CPU* m_pOther = nullptr;
    CClamp* m_pT1 = nullptr;
    CClamp* m_pT2 = nullptr;
};

TEST_F(FreeEndsTest, EndsOfASymbolClamp)
{
    // No point at the clamp yet: no ends.
    EXPECT_TRUE(Wires().GetSymbolClampEnds(m_pSymbol, 1, nullptr, false, true).empty());
    CConPoint* pPoint = LineToClamp(1, 100);
    ASSERT_TRUE(pPoint);
    EXPECT_EQ(Names(Wires().GetSymbolClampEnds(m_pSymbol, 1, nullptr, false, false)),
              QStringList({"13"}));
    // Placed only: the apparatus stands nowhere yet.
    EXPECT_TRUE(Wires().GetSymbolClampEnds(m_pSymbol, 1, nullptr, true, false).empty());

    pPoint->SetClampPU({9, m_plain, QStringLiteral("13"), m_pNode->GetID()});
    EXPECT_EQ(Names(Wires().GetSymbolClampEnds(m_pSymbol, 1, m_pNode, false, false)),
              QStringList({"13"}));
    EXPECT_TRUE(Wires().GetSymbolClampEnds(m_pSymbol, 1, m_pOther, false, true).empty());

    // A wire of any node at the clamp makes it no free end.
    AddAT({m_pPlain, QStringLiteral("13")}, {m_pT1, 0}, m_pOther);
    EXPECT_TRUE(Wires().GetSymbolClampEnds(m_pSymbol, 1, m_pNode, false, false).empty());
    EXPECT_EQ(Wires().GetSymbolClampEnds(m_pSymbol, 1, m_pNode, false, true).size(), 1u);

    // Without a node a plain clamp gives its last name.
    ASSERT_TRUE(LineToClamp(2, 101));
    EXPECT_EQ(Names(Wires().GetSymbolClampEnds(m_pSymbol, 2, nullptr, false, false)),
              QStringList({"23"}));
}

TEST_F(FreeEndsTest, ApparatusEndsOfANodeFromTheScheme)
{
    m_pApparatus->SetSurface(m_pSurface);
    CConPoint* pPoint = LineToClamp(1, 100);
    ASSERT_TRUE(pPoint);
    pPoint->SetClampPU({9, m_plain, QStringLiteral("13"), m_pNode->GetID()});
    std::vector<CCOA> ends;
    EXPECT_EQ(Wires().GetPUApparatusEndsFromScheme(ends, *m_pNode, false, false), 1);
    EXPECT_EQ(Names(ends), QStringList({"13"}));
    ends.clear();
    EXPECT_EQ(Wires().GetPUApparatusEndsFromScheme(ends, *m_pOther, true, false), 0);

    AddAT({m_pPlain, QStringLiteral("13")}, {m_pT1, 0}, m_pOther);
    EXPECT_EQ(Wires().GetPUApparatusEndsFromScheme(ends, *m_pNode, false, false), 0);
    EXPECT_EQ(Wires().GetPUApparatusEndsFromScheme(ends, *m_pNode, true, false), 1);
    // Twice the same end is one.
    EXPECT_EQ(Wires().GetPUApparatusEndsFromScheme(ends, *m_pNode, true, false), 0);
}

TEST_F(FreeEndsTest, PlugInPointsCountOnlyForTheirNodes)
{
    m_pApparatus->SetSurface(m_pSurface);
    CPContainer& points = m_project.GetPContainer();
    auto pGraphic = std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, 50, m_pSheet);
    pGraphic->SetPosition(CDPoint(40, 0));
    auto* pPoint =
        static_cast<CConPoint*>(points.ReindexConnection(points.CreatePoint(std::move(pGraphic))));
    auto pPlugIn = std::make_unique<CPlugInConnection>();
    pPlugIn->AddClamp(m_pSymbol, 2);
    pPoint->SetPlugInConnection(std::move(pPlugIn));

    // No line brings the node to the point.
    std::vector<CCOA> ends;
    EXPECT_EQ(Wires().GetPUApparatusEndsFromScheme(ends, *m_pNode, true, false), 0);

    CLContainer& lines = m_project.GetLContainer();
    auto* pLine = lines.AddLine(std::make_unique<CSimpleLine>(
        CLineBase::kLineKindIndex, 60, m_pSheet, CDPoint(40, 20), CDPoint(40, 0), &lines));
    pLine->AddWire()->MarkPUChange(m_pNode, false);
    ASSERT_TRUE(pPoint->AddLine(pLine));
    EXPECT_EQ(Wires().GetPUApparatusEndsFromScheme(ends, *m_pNode, false, false), 1);
    EXPECT_EQ(Names(ends), QStringList({"23"}));
    ends.clear();
    EXPECT_EQ(Wires().GetPUApparatusEndsFromScheme(ends, *m_pNode, false, true), 0);
}

TEST_F(FreeEndsTest, TerminalEndsOfANodeFromItsClamps)
{
    for (CClamp* p : {m_pT1, m_pT2}) {
        p->SetPU(m_pNode);
        p->SetGroup(2);
    }
    std::vector<CCOT> ends;
    EXPECT_EQ(Wires().GetPUTerminalEndsFromClamps(ends, *m_pNode, false), 2);
    // T1's bridged neighbour gets a wire: T1 is no free end, T2 has its wire.
    AddAT({m_pPlain, QStringLiteral("13")}, {m_pT2, 0}, m_pNode);
    ends.clear();
    EXPECT_EQ(Wires().GetPUTerminalEndsFromClamps(ends, *m_pNode, false), 0);
    // All ends: T1 on side 1 and T2 once, though a wire runs between its two sides too.
    CRealConnectionTT tt(&Wires(), 0);
    tt.SetEnds({m_pT2, 0}, {m_pT2, 1});
    tt.SetPU(m_pNode);
    Wires().AddTT(tt);
    EXPECT_EQ(Wires().GetPUTerminalEndsFromClamps(ends, *m_pNode, true), 2);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].GetClamp(), m_pT1);
    EXPECT_EQ(ends[0].GetSide(), 1);
    EXPECT_EQ(ends[1].GetClamp(), m_pT2);
}

TEST_F(FreeEndsTest, FreeEndsForTheSelfTestAndTheirSurfaces)
{
    m_pT1->SetPU(m_pNode);
    std::vector<CCOA> apparatus;
    std::vector<CCOT> terminal;
    // One free end and no wire: nothing to report.
    EXPECT_FALSE(Wires().GetPUFreeEnds(apparatus, terminal, *m_pNode));
    EXPECT_TRUE(terminal.empty());
    // One free end and a wire of the node elsewhere.
    m_pT2->SetPU(m_pNode);
    AddAT({m_pPlain, QStringLiteral("14")}, {m_pT2, 1}, m_pNode);
    EXPECT_TRUE(Wires().GetPUFreeEnds(apparatus, terminal, *m_pNode));
    ASSERT_EQ(terminal.size(), 1u);
    EXPECT_EQ(terminal[0].GetClamp(), m_pT1);
    EXPECT_TRUE(apparatus.empty());
    EXPECT_EQ(Wires().GetPUFreeEndSurfaces(*m_pNode), std::vector<CESurface*>({m_pSurface}));
    EXPECT_FALSE(Wires().GetPUFreeEnds(apparatus, terminal, *m_pOther));
}

TEST_F(FreeEndsTest, SchemeEndsLackingAWireOfTheNode)
{
    m_pSurface->AddApparatus(m_pApparatus);
    CConPoint* pPoint = LineToClamp(1, 100);
    ASSERT_TRUE(pPoint);
    pPoint->SetClampPU({9, m_plain, QStringLiteral("13"), m_pNode->GetID()});
    const std::vector<CLineConnection*> points{pPoint};
    const auto collect = [&](std::vector<CSchemeApparatusEnd>& apparatus) {
        std::vector<CCOT> terminal;
        return Wires().CollectPUEndsFromScheme(points, *m_pNode, apparatus, terminal, nullptr);
    };
    std::vector<CSchemeApparatusEnd> apparatus;
    EXPECT_EQ(collect(apparatus), 1);
    ASSERT_EQ(apparatus.size(), 1u);
    EXPECT_EQ(apparatus[0].end.GetClampName(), "13");
    EXPECT_EQ(apparatus[0].nDescriptionFlag, m_pSymbol->IsSinglePotential() ? 1 : 0);

    // Another node's wire leaves the end to this node; this node's wire takes it.
    AddAT({m_pPlain, QStringLiteral("13")}, {m_pT1, 0}, m_pOther);
    apparatus.clear();
    EXPECT_EQ(collect(apparatus), 1);
    AddAT({m_pPlain, QStringLiteral("13")}, {m_pT2, 0}, m_pNode);
    apparatus.clear();

    // With nothing to wire, the node's reserve clamps join the group of its first clamp.
    m_pT1->SetPU(m_pNode);
    m_pT1->SetGroup(5);
    m_pT2->SetPU(m_pNode);
    m_pT2->SetKind(1);
    EXPECT_EQ(collect(apparatus), 0);
    EXPECT_EQ(m_pT2->GetKind(), 0);
    EXPECT_EQ(m_pT2->GetGroup(), 5u);
}

} // namespace
