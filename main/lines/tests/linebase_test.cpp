#include "main/lines/linebase.h"

#include "main/entry/streams/streamvalues.h"
#include "main/items/cable.h"
#include "main/items/cablecontainer.h"
#include "main/lines/groupline.h"
#include "main/lines/lcontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"

#include <gtest/gtest.h>

namespace {

class LineBaseTest : public ::testing::Test
{
protected:
    LineBaseTest()
    {
        m_pSheet = dynamic_cast<CGraphSheet*>(
            m_project.GetDocuments().CreateDocument(0)->AddSheet("Лист 1"));
    }

    std::unique_ptr<CSimpleLine> NewLine(const CDPoint& start, const CDPoint& end)
    {
        return std::make_unique<CSimpleLine>(1, 5, m_pSheet, start, end,
                                             &m_project.GetLContainer());
    }

    // Saves the line and reads it back at the version, the kind tag skipped.
    std::unique_ptr<CSimpleLine> SaveAndLoad(const CSimpleLine& line)
    {
        omemstream out;
        line.Save(out);
        const QByteArray bytes = out.bytes().mid(4);
        auto pLine = NewLine(CDPoint(), CDPoint());
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
        return pLine->Load(ls) ? std::move(pLine) : nullptr;
    }

    CProject m_project;
    CGraphSheet* m_pSheet = nullptr;
};

TEST_F(LineBaseTest, EndsMoveOnlyBeyondTheCoincidenceToleranceAndAreRounded)
{
    auto pLine = NewLine(CDPoint(1.004, 2.006), CDPoint(10, 0));
    EXPECT_DOUBLE_EQ(pLine->GetStart().x, 1.0);
    EXPECT_DOUBLE_EQ(pLine->GetStart().y, 2.01);

    pLine->SetStart(CDPoint(1.0001, 2.01));
    EXPECT_DOUBLE_EQ(pLine->GetStart().x, 1.0);
    pLine->SetStart(CDPoint(1.013, 2.01));
    EXPECT_DOUBLE_EQ(pLine->GetStart().x, 1.01);
    EXPECT_FALSE(pLine->EndsUnchanged());

    // Committed ends are compared in either orientation.
    pLine->CommitEnds(CDPoint(10, 0), CDPoint(1.01, 2.01));
    EXPECT_TRUE(pLine->EndsUnchanged());
    pLine->SetEnd(CDPoint(10.01, 0));
    EXPECT_FALSE(pLine->EndsUnchanged());
}

TEST_F(LineBaseTest, MovingAnEndKeepsAConnectionPointFoundAtItsOwnPosition)
{
    CPContainer& points = m_project.GetPContainer();
    auto pGraphic = std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, 9, m_pSheet);
    pGraphic->SetPosition(CDPoint(1, 1));
    auto pOwned = std::make_unique<CConPoint>(&points, std::move(pGraphic));
    CConPoint* pPoint = pOwned.get();
    points.AddToPointIndex(pPoint);
    points.AppendConnection(std::move(pOwned));

    auto pLine = NewLine(CDPoint(1, 1), CDPoint(10, 0));
    pPoint->AddLine(pLine.get());
    // The line leaves the point: the index is re-keyed at the old end, the point stays there.
    pLine->SetStart(CDPoint(3, 3));
    EXPECT_EQ(points.FirstIndex().size(), 1u);
    EXPECT_EQ(pLine->FindPointAt(m_pSheet, CDPoint(1, 1)), pPoint);
    EXPECT_EQ(pLine->FindPointAt(m_pSheet, CDPoint(3, 3)), nullptr);
}

TEST_F(LineBaseTest, EndTolerancesByKind)
{
    const std::pair<std::int32_t, double> cases[] = {{0, -1.0},   {1, 2.0002}, {2, 0.0002},
                                                     {3, 0.0002}, {4, 3.0002}, {5, 0.0002},
                                                     {6, 0.0002}, {7, -1.0}};
    for (const auto& [nKind, dTolerance] : cases)
        EXPECT_EQ(CLineBase::EndTolerance(nKind), dTolerance) << nKind;

    auto pLine = NewLine(CDPoint(0, 0), CDPoint(10, 0));
    EXPECT_FALSE(pLine->IsFarFromEnd(CDPoint(0, 2.0002), true));
    EXPECT_TRUE(pLine->IsFarFromEnd(CDPoint(0, 2.0003), true));
    EXPECT_FALSE(pLine->IsFarFromEnd(CDPoint(12.0002, 0), false));
    EXPECT_TRUE(pLine->IsFarFromEnd(CDPoint(0, 0), false));
}

TEST_F(LineBaseTest, NearPointIsStrictlyWithinTheToleranceAndMovesOntoTheSegment)
{
    auto pLine = NewLine(CDPoint(0, 0), CDPoint(10, 0));
    CDPoint atTolerance(5, 1);
    EXPECT_FALSE(pLine->IsNearPoint(1.0, atTolerance));
    EXPECT_EQ(atTolerance.y, 1.0);

    CDPoint inside(5.004, 0.5);
    EXPECT_TRUE(pLine->IsNearPoint(1.0, inside));
    EXPECT_DOUBLE_EQ(inside.x, 5.0);
    EXPECT_EQ(inside.y, 0.0);

    // Beyond an end the nearest segment point is the end itself.
    CDPoint beyond(10.5, 0.2);
    EXPECT_TRUE(pLine->IsNearPoint(1.0, beyond));
    EXPECT_EQ(beyond.x, 10.0);

    CDPoint far(30, 0);
    EXPECT_FALSE(pLine->IsNearPoint(1.0, far));
}

TEST_F(LineBaseTest, AddWireNeverRepeatsANumberOfALoadedLine)
{
    auto pLine = NewLine(CDPoint(0, 0), CDPoint(10, 0));
    CPU* pPU = m_project.GetPUContainer().AddPU();
    EXPECT_EQ(pLine->AddWire()->m_nNumber, 1u);
    EXPECT_EQ(pLine->AddWire()->m_nNumber, 2u);
    pLine->AddWire()->m_nNumber = 7;
    for (const auto& pWire : pLine->GetWires())
        pWire->MarkPUChange(pPU, false);

    auto pLoaded = SaveAndLoad(*pLine);
    ASSERT_TRUE(pLoaded);
    ASSERT_EQ(pLoaded->GetWires().size(), 3u);
    EXPECT_EQ(pLoaded->FindWire(7)->m_pPU, pPU);
    EXPECT_EQ(pLoaded->AddWire()->m_nNumber, 8u);
    EXPECT_EQ(pLoaded->FindWire(3), nullptr);
}

TEST_F(LineBaseTest, ALineWhoseWireNamesAMissingNodeIsDropped)
{
    auto pLine = NewLine(CDPoint(0, 0), CDPoint(10, 0));
    CPU missing(nullptr, 4711);
    pLine->AddWire()->MarkPUChange(&missing, false);
    EXPECT_EQ(SaveAndLoad(*pLine), nullptr);
}

TEST_F(LineBaseTest, ALoadedCableNameFindsTheFirstCableOfThatNumber)
{
    CCableContainer& cables = m_project.GetCableContainer();
    for (std::uint32_t nID : {4u, 6u, 8u})
        cables.Add(CCable(nID, nullptr, &cables))->SetNumber(nID == 8 ? "W3" : "W2");
    struct Case
    {
        std::uint32_t nCableID;
        const char* pszName;
        std::uint32_t nResolved;
    };
    for (const Case& c :
         {Case{0, "W2", 4}, Case{0, "W3", 8}, Case{0, "w2", 0}, Case{0, "", 0}, Case{6, "W3", 6}}) {
        auto pLine = NewLine(CDPoint(0, 0), CDPoint(10, 0));
        pLine->SetCableID(c.nCableID);
        pLine->m_strCableName = QString::fromUtf8(c.pszName);
        pLine->ResolveLineReferences(cables);
        EXPECT_EQ(pLine->GetCableID(), c.nResolved) << c.pszName;
    }
}

TEST_F(LineBaseTest, ChangedNodesOfTheWires)
{
    auto pLine = NewLine(CDPoint(0, 0), CDPoint(10, 0));
    std::vector<CPU*> nodes;
    EXPECT_TRUE(pLine->CollectChangedNode(nodes));
    EXPECT_TRUE(nodes.empty());

    CPU* pA = m_project.GetPUContainer().AddPU();
    CPU* pB = m_project.GetPUContainer().AddPU();
    pLine->AddWire()->MarkPUChange(pA, false);
    pLine->AddWire()->MarkPUChange(pB, false);
    pA->SetNeedsRefresh(false);
    pB->SetNeedsRefresh(false);
    EXPECT_FALSE(pLine->CollectChangedNode(nodes));
    EXPECT_FALSE(pLine->HasChangedNode());

    pB->SetNeedsRefresh(true);
    EXPECT_TRUE(pLine->CollectChangedNode(nodes));
    EXPECT_TRUE(pLine->CollectChangedNode(nodes));
    EXPECT_EQ(nodes, std::vector<CPU*>{pB});
    EXPECT_TRUE(CLineBase::HasWireOfNode({pLine->GetWires()[0].get()}, pA->GetID()));
    EXPECT_FALSE(CLineBase::HasWireOfNode({pLine->GetWires()[0].get()}, pB->GetID()));
}

TEST(LineWire, MarkPUChangeMarksTheNodesLeftAndJoined)
{
    CPU a(nullptr, 1);
    CPU b(nullptr, 2);
    CPU sameAsB(nullptr, 2);
    CLWire wire(nullptr, 1);
    wire.MarkPUChange(nullptr, true);
    EXPECT_EQ(wire.m_pPU, nullptr);
    EXPECT_FALSE(wire.m_bChanged);

    wire.MarkPUChange(&a, false);
    EXPECT_TRUE(wire.m_bChanged);
    EXPECT_FALSE(a.NeedsRefresh());

    wire.MarkPUChange(&b, true);
    EXPECT_TRUE(a.NeedsRefresh());
    EXPECT_TRUE(b.NeedsRefresh());

    // A node with the same id only hands its flag on: the old node's.
    b.SetNeedsRefresh(false);
    wire.MarkPUChange(&sameAsB, true);
    EXPECT_FALSE(wire.m_bChanged);
    EXPECT_FALSE(sameAsB.NeedsRefresh());
    EXPECT_EQ(wire.m_pPU, &sameAsB);
}

TEST(LineWire, AssignTakesTheNumberAndTheNodesContentsButNotTheNode)
{
    CPU mine(nullptr, 1);
    CPU theirs(nullptr, 2);
    theirs.SetValue(CPU::kMarking, "L1");
    CLWire wire(nullptr, 1);
    CLWire other(nullptr, 4);
    wire.MarkPUChange(&mine, false);
    other.MarkPUChange(&theirs, false);
    wire.Assign(other);
    EXPECT_EQ(wire.m_nNumber, 4u);
    EXPECT_EQ(wire.m_pPU, &mine);
    EXPECT_EQ(mine.GetValue(CPU::kMarking), "L1");

    // Without a node on one side only the number is taken.
    CLWire bare(nullptr, 9);
    wire.Assign(bare);
    EXPECT_EQ(wire.m_nNumber, 9u);
    EXPECT_EQ(mine.GetValue(CPU::kMarking), "L1");
    bare.Assign(other);
    EXPECT_EQ(bare.m_pPU, nullptr);
}

TEST(LineWire, DiffersByNumberAndNodeId)
{
    CPU a(nullptr, 1);
    CPU sameAsA(nullptr, 1);
    CPU b(nullptr, 2);
    struct Case
    {
        std::uint32_t n1;
        CPU* p1;
        std::uint32_t n2;
        CPU* p2;
        bool bDiffers;
    };
    const Case cases[] = {{1, nullptr, 1, nullptr, false},
                          {1, nullptr, 2, nullptr, true},
                          {1, &a, 1, nullptr, true},
                          {1, &a, 1, &sameAsA, false},
                          {1, &a, 1, &b, true}};
    for (const Case& c : cases) {
        CLWire w1(nullptr, c.n1);
        CLWire w2(nullptr, c.n2);
        w1.m_pPU = c.p1;
        w2.m_pPU = c.p2;
        EXPECT_EQ(w1.Differs(w2), c.bDiffers);
    }
}

TEST_F(LineBaseTest, WireRecordOfVersion215HasNoChangedByte)
{
    CPU* pPU = m_project.GetPUContainer().AddPU();
    for (const std::uint32_t v : {215u, 216u}) {
        omemstream out;
        WriteValue(out, std::uint32_t(3));
        WriteValue(out, pPU->GetID());
        if (v > 215)
            WriteValue(out, std::uint8_t(1));
        const QByteArray bytes = out.bytes();
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, v, &m_project);
        CLWire wire(nullptr, 0);
        ASSERT_TRUE(wire.Load(ls));
        EXPECT_EQ(in.remaining(), 0u);
        EXPECT_EQ(wire.m_nNumber, 3u);
        EXPECT_EQ(wire.m_pPU, pPU);
        EXPECT_EQ(wire.m_bChanged, v > 215);
    }
    omemstream out;
    CLWire wire(nullptr, 3);
    wire.m_pPU = pPU;
    wire.Save(out);
    omemstream expected;
    WriteValue(expected, std::uint32_t(3));
    WriteValue(expected, pPU->GetID());
    WriteValue(expected, std::uint8_t(0));
    EXPECT_EQ(out.bytes(), expected.bytes());
    EXPECT_EQ(out.bytes().size(), 9);
}

TEST_F(LineBaseTest, GroupLineKeepsItsKindDrawnSegmentAndOnlyWiresWithNodes)
{
    CPU* pA = m_project.GetPUContainer().AddPU();
    CPU* pB = m_project.GetPUContainer().AddPU();
    CGroupLine line(CLineBase::kLineKindIndex, 6, m_pSheet, CDPoint(0, 0), CDPoint(0, 50),
                    &m_project.GetLContainer());
    EXPECT_EQ(line.GetLineKind(), CLineBase::kGroup);
    line.AddWire()->MarkPUChange(pA, false);
    line.AddWire();
    line.AddWire()->MarkPUChange(pB, false);
    pA->SetNeedsRefresh(false);
    pB->SetNeedsRefresh(false);
    line.MarkNodesChanged(false);
    ASSERT_EQ(line.GetWires().size(), 2u);
    EXPECT_FALSE(pA->NeedsRefresh());
    line.MarkNodesChanged(true);
    EXPECT_TRUE(pA->NeedsRefresh());
    EXPECT_TRUE(pB->NeedsRefresh());
    line.CalcDrawnSegment(true);
    EXPECT_EQ(line.GetDrawnEnd().y, 50.0);

    auto pClone = line.Clone();
    EXPECT_FALSE(line.Differs(*pClone));
    EXPECT_EQ(pClone->GetLineKind(), CLineBase::kGroup);

    // The record: kind tag 3, the base, then the drawn segment. A group line without a host
    // style loads with style 7.
    omemstream out;
    line.Save(out);
    const QByteArray bytes = out.bytes();
    EXPECT_EQ(bytes.left(4), QByteArray("\x03\0\0\0", 4));
    const QByteArray record = bytes.mid(4);
    imemstream in(record.constData(), std::size_t(record.size()));
    CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
    CGroupLine loaded(CLineBase::kLineKindIndex, 0, nullptr, CDPoint(), CDPoint(),
                      &m_project.GetLContainer());
    ASSERT_TRUE(loaded.Load(ls));
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(loaded.GetLineStyle(), 7);
    loaded.SetStyle(1);
    EXPECT_FALSE(line.Differs(loaded));
    EXPECT_EQ(loaded.GetDrawnEnd().y, 50.0);
    omemstream again;
    loaded.SetStyle(line.GetLineStyle());
    loaded.Save(again);
    EXPECT_EQ(again.bytes(), bytes);
}

} // namespace
