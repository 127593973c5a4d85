#include "main/compdb/errordescription.h"
#include "main/nets/tests/tracefixture.h"

#include <algorithm>

namespace {

// Clamps of the net wired to each other only: no schematic ends, so the rebuild checks, repairs
// and cleans up.
class TraceRebuildTest : public TraceFixture
{
protected:
    TraceRebuildTest()
    {
        for (CClamp* p : {m_pT1, m_pT2, m_pT3})
            p->SetPU(m_pNode);
    }
    int Rebuild(CPU& node) { return Wires().RebuildTrace({}, node, m_errors); }
    std::size_t WireCount(const CPU& node)
    {
        std::vector<CRealConnectionBase*> wires;
        Wires().CollectPUConnections(node, wires);
        return wires.size();
    }

    // The net in pieces, each a wire between two clamps placed by hand on the placed strip, on
    // the given side of both.
    std::vector<CClamp*> MakePieces(int nPieces, std::uint8_t nSide = 0)
    {
        PlaceAll();
        std::vector<CClamp*> clamps = {m_pT1, m_pT2, m_pT3};
        for (int i = 3; i < 2 * nPieces; ++i)
            clamps.push_back(AddClamp(m_pStrip, std::uint32_t(200 + i), 10 + i));
        for (CClamp* p : clamps) {
            p->SetPU(m_pNode);
            p->SetUserDefined(true);
        }
        for (int i = 0; i < nPieces; ++i)
            AddTT(T(clamps[2 * i], nSide), T(clamps[2 * i + 1], nSide), m_pNode);
        return clamps;
    }
    QStringList Messages() const
    {
        QStringList texts;
        for (int i = 0; i < m_errors.GetCount(); ++i) {
            std::int32_t nCode = 0;
            QString sText;
            m_errors.GetAt(i, nCode, sText);
            texts.append(sText);
        }
        return texts;
    }

    CErrorDescription m_errors;
};

TEST_F(TraceRebuildTest, TerminalWireBetweenClampsOfTwoNetsGoesWithAnyNetsRebuild)
{
    AddTT(T(m_pT1, 1), T(m_pT2, 0), m_pNode);
    AddTT(T(m_pT2, 1), T(m_pT3, 0), m_pNode);
    m_pT3->SetPU(m_pOther);
    EXPECT_EQ(Rebuild(*m_pOther), 0);
    EXPECT_EQ(WireCount(*m_pNode), 1u);
    EXPECT_FALSE(Wires().FindTTBetween(T(m_pT2, 1), T(m_pT3, 0), nullptr, false));
    // A wire whose clamp changes its net later is found by the next rebuild too.
    m_pT2->SetPU(m_pOther);
    Rebuild(*m_pOther);
    EXPECT_EQ(WireCount(*m_pNode), 0u);
}

TEST_F(TraceRebuildTest, ApparatusWiresTheSchematicNoLongerShowsGo)
{
    // No symbol shows the net at these apparatus clamps, and A3 is not even placed.
    PlaceAll();
    m_pA3->SetSurface(nullptr);
    AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pNode);
    AddAA(A(m_pA2, "1"), A(m_pA3, "1"), m_pNode);
    AddAT(A(m_pA2, "2"), T(m_pT2, 0), m_pOther);
    Rebuild(*m_pNode);
    EXPECT_FALSE(Wires().FindATBetween(A(m_pA1, "1"), T(m_pT1, 0), nullptr));
    EXPECT_FALSE(Wires().FindAABetween(A(m_pA2, "1"), A(m_pA3, "1"), nullptr, false));
    // Another net's wire at the net's clamp goes as well.
    EXPECT_EQ(WireCount(*m_pOther), 0u);
}

TEST_F(TraceRebuildTest, LoopEndsTheChecksWithMessage6)
{
    AddTT(T(m_pT1, 1), T(m_pT2, 0), m_pNode);
    AddTT(T(m_pT2, 1), T(m_pT3, 0), m_pNode);
    AddTT(T(m_pT3, 1), T(m_pT1, 0), m_pNode);
    EXPECT_GE(Rebuild(*m_pNode), 0);
    ASSERT_EQ(m_errors.GetCount(), 1);
    std::int32_t nCode = 0;
    QString sText;
    ASSERT_TRUE(m_errors.GetAt(0, nCode, sText));
    EXPECT_EQ(sText, CErrorDescription::FormatError(6, {m_pNode->GetFullMarking()}));
    EXPECT_EQ(WireCount(*m_pNode), 3u) << "a loop is reported, not broken";
}

TEST_F(TraceRebuildTest, GapWithoutPartnerGivesMessage4AndAFailure)
{
    // T3 is wired to nothing of the rest, and no clamp stands on a surface to find a partner on.
    AddTT(T(m_pT1, 1), T(m_pT2, 0), m_pNode);
    AddTT(T(m_pT3, 0), T(m_pT3, 1), m_pNode);
    EXPECT_LT(Rebuild(*m_pNode), 0);
    ASSERT_EQ(m_errors.GetCount(), 1);
    std::int32_t nCode = 0;
    QString sText;
    ASSERT_TRUE(m_errors.GetAt(0, nCode, sText));
    EXPECT_EQ(sText, CErrorDescription::FormatError(4, {m_pNode->GetMarkingString(), QString()}));
}

TEST_F(TraceRebuildTest, DeadEndTransitWiresGoAlongTheChainUpToAManualClamp)
{
    AddTT(T(m_pT1, 1), T(m_pT2, 0), m_pNode);
    AddTT(T(m_pT2, 1), T(m_pT3, 0), m_pNode);
    m_pT3->SetUserDefined(true);
    EXPECT_EQ(Rebuild(*m_pNode), 0);
    EXPECT_FALSE(Wires().FindTTBetween(T(m_pT1, 1), T(m_pT2, 0), nullptr, false));
    EXPECT_TRUE(Wires().FindTTBetween(T(m_pT2, 1), T(m_pT3, 0), nullptr, false));

    // Without the manual clamp the rest of the chain goes too (T1, no longer of the net, is no
    // end to wire).
    m_pT1->SetPU(nullptr);
    m_pT3->SetUserDefined(false);
    Rebuild(*m_pNode);
    EXPECT_EQ(WireCount(*m_pNode), 0u);
    EXPECT_TRUE(m_errors.IsEmpty());
}

// Every check closes one gap, and eleven checks close ten.
class TraceCheckBoundTest : public TraceRebuildTest, public ::testing::WithParamInterface<int>
{
protected:
    int Check()
    {
        CTracePath path;
        QString sClamp;
        return Wires().CheckTraceComplete(*m_pNode, nullptr, path, -1, nullptr, sClamp, nullptr, 0,
                                          nullptr, true);
    }
};

TEST_P(TraceCheckBoundTest, ElevenChecksCloseTenGaps)
{
    const int nPieces = GetParam();
    MakePieces(nPieces);
    Rebuild(*m_pNode);
    const bool bBounded = nPieces > 11;
    EXPECT_EQ(WireCount(*m_pNode), std::size_t(nPieces + std::min(nPieces - 1, 10)));
    EXPECT_EQ(Check() == 1, !bBounded);
    EXPECT_EQ(Messages().contains(CErrorDescription::FormatError(6, {m_pNode->GetFullMarking()})),
              bBounded)
        << Messages().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pieces, TraceCheckBoundTest, ::testing::Values(2, 11, 12));

TEST_F(TraceRebuildTest, AGapClosedOnlyBeyondTheClampLimitsGivesMessage2)
{
    // One connection per clamp side, outside wires on the left: a clamp's side 1, which a wire
    // from its own surface takes, is full on every clamp; the strip takes no more clamps.
    const std::vector<CClamp*> clamps = MakePieces(2, 1);
    m_pStrip->SetConnections(1);
    m_pStrip->SetConnectionMode(0);
    m_pStrip->SetClampLimit(std::int32_t(clamps.size()));
    EXPECT_LT(Rebuild(*m_pNode), 0);
    // The first piece's gap is closed to clamp 3 of the second piece all the same.
    EXPECT_EQ(Messages(), QStringList{CErrorDescription::FormatError(
                              2, {m_pNode->GetMarkingString(), QStringLiteral("X1:3")})});
    EXPECT_EQ(WireCount(*m_pNode), 3u);
}

} // namespace
