// Re-routing wires through a surface: transit clamps on existing and new strips, the cable and
// core of each half, restored wires and their messages, and the hand-over of a clamp.

#include "main/enclosures/ebox.h"
#include "main/items/cable.h"
#include "main/nets/pu.h"
#include "main/nets/rcrouting.h"
#include "main/nets/tests/boxsurfaces.h"
#include "main/nets/tests/tracecheck.h"
#include "main/nets/tests/tracefixture.h"
#include "platform/win/batchmode.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

#include <set>

namespace {

// Enclosure "Ш": surface 7 holds A1, A2 and strip X1 (T1..T3); surface 8 holds A3 and strip
// X2 (T4); surface 10 is empty and takes strips; surface 11 takes none and holds A4.
class TransitTest : public TraceFixture
{
protected:
    TransitTest()
    {
        VXWin::SetBatchMode(true);
        VXWin::CMessageBoxService::Clear();
        VXWin::CDialogService::Clear();
        m_pS8 = Surface(8);
        m_pS10 = Surface(10);
        m_pS11 = Surface(11);
        m_pS11->m_bTerminals = false;
        m_pA4 = &AddApparatus(m_project, 4, QStringLiteral("A4"));
        PlaceApparatus(m_pA1, m_pSurface);
        PlaceApparatus(m_pA2, m_pSurface);
        PlaceApparatus(m_pA3, m_pS8);
        PlaceApparatus(m_pA4, m_pS11);
        m_pStrip->SetSurface(m_pSurface);
        m_pX2 = Strip(31, m_pS8, "X2");
        m_pT4 = AddClamp(m_pX2, 103, 1);
        for (CClamp* p : {m_pT1, m_pT2, m_pT3, m_pT4})
            p->SetPU(m_pNode);
        m_pNode->SetFunctionalCircuit(QStringLiteral("Силовая"));
    }
    ~TransitTest() override
    {
        VXWin::CMessageBoxService::Clear();
        VXWin::CDialogService::Clear();
    }

    CESurface* Surface(std::uint32_t nID)
    {
        return AddBoxSurface(m_project.GetEComponents(), QStringLiteral("Ш"), nID,
                             QString::number(nID));
    }
    CTerminal* Strip(std::uint32_t nID, CESurface* pSurface, const char* pszName)
    {
        CTerminalContainer& strips = m_project.GetTerminalContainer();
        CTerminal* pStrip = strips.Add(
            std::make_unique<CTerminal>(&strips, nID, pSurface, false, QString::fromUtf8(pszName)));
        pStrip->SetClampLimit(CClampContainer::kUnlimited);
        pStrip->SetConnections(2);
        return pStrip;
    }
    std::vector<CRealConnectionBase*> NodeWires()
    {
        std::vector<CRealConnectionBase*> list;
        Wires().CollectPUConnections(*m_pNode, list);
        return list;
    }
    QStringList NodeWireTexts()
    {
        QStringList texts;
        for (const CRealConnectionBase* p : NodeWires())
            texts << p->GetEnd1Text(true, true) + QStringLiteral("-") + p->GetEnd2Text(true, true);
        return texts;
    }
    CRealConnectionBase* WireBetween(const QString& s1, const QString& s2)
    {
        for (CRealConnectionBase* p : NodeWires())
            if (p->GetEnd1Text(true, true) == s1 && p->GetEnd2Text(true, true) == s2)
                return p;
        return nullptr;
    }
    bool TraceComplete() { return IsTraceComplete(Wires(), *m_pNode); }
    static QString Text(const CCOA& a) { return a.GetText(true, true); }
    static QString Text(const CCOT& t) { return t.GetText(true, true); }
    static QStringList BoxTexts()
    {
        QStringList texts;
        for (const VXWin::SMessageBox& box : VXWin::CMessageBoxService::Shown())
            texts << box.sText;
        return texts;
    }

    CESurface* m_pS8 = nullptr;
    CESurface* m_pS10 = nullptr;
    CESurface* m_pS11 = nullptr;
    CApparatus* m_pA4 = nullptr;
    CTerminal* m_pX2 = nullptr;
    CClamp* m_pT4 = nullptr;
};

TEST_F(TransitTest, ANewXTStripTakesBothHalvesOnOneClamp)
{
    // The apparatus surfaces take no strips, so the halves stay as they are made.
    m_pSurface->m_bTerminals = false;
    m_pS8->m_bTerminals = false;
    CRealConnectionAA* pW = AddAA(A(m_pA1, "1"), A(m_pA3, "1"), m_pNode);
    const std::int32_t nCable = pW->GetCableID();
    ASSERT_NE(nCable, 0);
    const std::uint32_t nID = pW->GetID();
    RouteThroughSurface(Wires(), {nID}, *m_pS10, false, nullptr);

    EXPECT_EQ(Wires().FindConnection(nID), nullptr);
    const std::vector<CTerminal*> made =
        m_project.GetTerminalContainer().GetTerminalOnSurface(m_pS10);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.front()->GetDesignation(), QStringLiteral("XT1"));
    EXPECT_TRUE(made.front()->IsAutoCreated());
    const std::vector<CClamp*> clamps = made.front()->GetClampsOfPU(m_pNode);
    ASSERT_EQ(clamps.size(), 1u);
    const std::vector<CRealConnectionBase*> wires = NodeWires();
    ASSERT_EQ(wires.size(), 2u) << NodeWireTexts().join(", ").toStdString();
    // Apparatus end first, both at the one clamp; neither keeps W's cable (X is on another
    // surface than either replaced end), each has a core of its own, W's cable is given back.
    for (const CRealConnectionBase* p : wires) {
        const auto* pAT = dynamic_cast<const CRealConnectionAT*>(p);
        ASSERT_NE(pAT, nullptr);
        EXPECT_EQ(pAT->GetEnd2().GetClamp(), clamps.front());
        EXPECT_NE(p->GetCableID(), 0);
        EXPECT_NE(p->GetCableID(), nCable);
        EXPECT_TRUE(p->HasCore());
    }
    EXPECT_FALSE(Wires().IsCableUsed(nCable));
}

TEST_F(TransitTest, AHalfKeepsTheCableOnlyWhenItsTransitEndStandsWhereTheReplacedEndStood)
{
    m_pSurface->m_bTerminals = false;
    // The net is at T4 on surface 8 already.
    AddAT(A(m_pA3, "2"), T(m_pT4, 0), m_pNode);
    CRealConnectionAA* pW = AddAA(A(m_pA1, "1"), A(m_pA3, "1"), m_pNode);
    const std::int32_t nCable = pW->GetCableID();
    const std::int32_t nCore = pW->GetCoreID();
    const std::uint32_t nID = pW->GetID();
    RouteThroughSurface(Wires(), {nID}, *m_pS8, false, nullptr);

    // A1-T4 replaces A3 on surface 8 by T4 on surface 8: W's cable, another core.
    const CRealConnectionBase* pFirst = WireBetween(Text(A(m_pA1, "1")), Text(T(m_pT4, 0)));
    ASSERT_NE(pFirst, nullptr) << NodeWireTexts().join(", ").toStdString();
    EXPECT_EQ(pFirst->GetCableID(), nCable);
    EXPECT_NE(pFirst->GetCoreID(), nCore);
    EXPECT_TRUE(pFirst->HasCore());
    // A3-T4 replaces A1 on surface 7: a cable of its own.
    const CRealConnectionBase* pSecond = WireBetween(Text(A(m_pA3, "1")), Text(T(m_pT4, 0)));
    ASSERT_NE(pSecond, nullptr) << NodeWireTexts().join(", ").toStdString();
    EXPECT_NE(pSecond->GetCableID(), nCable);
    // No core of W's cable is held twice.
    std::set<std::int32_t> cores;
    int nOnCable = 0;
    for (const CRealConnectionBase* p : NodeWires())
        if (p->GetCableID() == nCable) {
            ++nOnCable;
            cores.insert(p->GetCoreID());
        }
    EXPECT_EQ(int(cores.size()), nOnCable);
    EXPECT_EQ(Wires().FindConnection(nID), nullptr);
}

TEST_F(TransitTest, ATerminalWireThroughASurfaceWithoutStripsIsRestoredAndReported)
{
    // The net's only end on surface 11 is an apparatus clamp.
    AddAA(A(m_pA4, "1"), A(m_pA1, "2"), m_pNode);
    CRealConnectionTT* pW = AddTT(T(m_pT1, 0), T(m_pT4, 0), m_pNode);
    const std::uint32_t nID = pW->GetID();
    const std::int32_t nCable = pW->GetCableID();
    // W holds the cable's second core, not the one the adder hands out first.
    pW->GetCable()->RemoveWire(pW->GetCoreID());
    pW->SetCoreID(12);
    pW->GetCable()->AddWire(12);
    const std::int32_t nCore = pW->GetCoreID();
    // The information box, then no repair of the gap.
    VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::Ok);
    VXWin::CMessageBoxService::QueueAnswer(VXWin::EMsgResult::No);
    RouteThroughSurface(Wires(), {nID}, *m_pS11, true, nullptr);

    const CRealConnectionBase* pBack = Wires().FindConnection(nID);
    ASSERT_NE(pBack, nullptr) << NodeWireTexts().join(", ").toStdString() << " / "
                              << BoxTexts().join(" | ").toStdString();
    EXPECT_EQ(pBack->GetCableID(), nCable);
    EXPECT_EQ(pBack->GetCoreID(), nCore);
    EXPECT_EQ(NodeWires().size(), 2u);
    const QString sFailure =
        QStringLiteral("%1 - %2 (%3)")
            .arg(Text(T(m_pT1, 0)), Text(T(m_pT4, 0)), m_pNode->GetFullMarking());
    EXPECT_TRUE(BoxTexts().contains(
        QStringLiteral("Не удалось изменить трассу для следующих соединений:\n") + sFailure +
        QStringLiteral("\nВозможно у аппаратов нет ресурса подключения на зажимах.")))
        << BoxTexts().join(" | ").toStdString();
    ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 2u);
    EXPECT_EQ(VXWin::CMessageBoxService::Shown()[1].sCaption, QStringLiteral("Вопрос"));
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown()[1].sText.startsWith(
        QStringLiteral("Выявлен разрыв трассы потенциального узла")));
}

TEST_F(TransitTest, SeveralStripsOfTheCircuitAskAndAutoTakesTheFirst)
{
    m_pSurface->m_bTerminals = false;
    m_pS8->m_bTerminals = false;
    CTerminal* pFirst = Strip(40, m_pS10, "XA");
    CTerminal* pSecond = Strip(41, m_pS10, "XB");
    for (CTerminal* p : {pFirst, pSecond})
        p->SetFZ(QStringLiteral("Силовая"));
    VXWin::CDialogService::QueueAnswer(
        {QStringLiteral("Выбор транзитного клеммника"), {}, {QStringLiteral("Авто")}});
    CRealConnectionAA* pW = AddAA(A(m_pA1, "1"), A(m_pA3, "1"), m_pNode);
    RouteThroughSurface(Wires(), {pW->GetID()}, *m_pS10, false, nullptr);

    const std::vector<VXWin::SDialogRun> runs = VXWin::CDialogService::Shown();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs.front().sCaption, QStringLiteral("Выбор транзитного клеммника"));
    EXPECT_TRUE(runs.front().bAnswered);
    EXPECT_FALSE(runs.front().bAccepted);
    EXPECT_EQ(pFirst->GetClampsOfPU(m_pNode).size(), 1u);
    EXPECT_TRUE(pSecond->GetClampsOfPU(m_pNode).empty());
    EXPECT_EQ(NodeWires().size(), 2u);
}

TEST_F(TransitTest, HalvesThatStillCrossSurfacesPassTransitClampsThere)
{
    // Surfaces 7 and 8 take strips: each half from an apparatus there to the transit clamp on
    // surface 10 is led through a clamp on the apparatus's own surface.
    CRealConnectionAA* pW = AddAA(A(m_pA1, "1"), A(m_pA3, "1"), m_pNode);
    RouteThroughSurface(Wires(), {pW->GetID()}, *m_pS10, false, nullptr);

    for (const CRealConnectionBase* p : NodeWires()) {
        if (const auto* pAT = dynamic_cast<const CRealConnectionAT*>(p)) {
            EXPECT_EQ(pAT->GetEnd1().GetSurface(), pAT->GetEnd2().GetSurface())
                << NodeWireTexts().join(", ").toStdString();
        }
    }
    EXPECT_EQ(NodeWires().size(), 4u) << NodeWireTexts().join(", ").toStdString();
    EXPECT_TRUE(TraceComplete());
}

TEST_F(TransitTest, AWireThroughASurfaceWithoutStripsMeetsTheNetsApparatusClampThere)
{
    m_pSurface->m_bTerminals = false;
    m_pS8->m_bTerminals = false;
    // The net is at A4:1 on surface 11 already.
    AddAA(A(m_pA4, "1"), A(m_pA2, "1"), m_pNode);
    CRealConnectionAA* pW = AddAA(A(m_pA1, "1"), A(m_pA3, "1"), m_pNode);
    const std::int32_t nCable = pW->GetCableID();
    const std::uint32_t nID = pW->GetID();
    RouteThroughSurface(Wires(), {nID}, *m_pS11, false, nullptr);

    EXPECT_EQ(Wires().FindConnection(nID), nullptr);
    // A4 stands neither where A3 nor where A1 stood: no half keeps W's cable.
    for (const auto& [pFrom, pTo] : {std::pair{m_pA1, m_pA4}, std::pair{m_pA4, m_pA3}}) {
        const CRealConnectionBase* pHalf = WireBetween(Text(A(pFrom, "1")), Text(A(pTo, "1")));
        ASSERT_NE(pHalf, nullptr) << NodeWireTexts().join(", ").toStdString();
        EXPECT_NE(dynamic_cast<const CRealConnectionAA*>(pHalf), nullptr);
        EXPECT_NE(pHalf->GetCableID(), nCable);
    }
    EXPECT_EQ(NodeWires().size(), 3u) << NodeWireTexts().join(", ").toStdString();
    EXPECT_TRUE(m_project.GetTerminalContainer().GetTerminalOnSurface(m_pS11).empty());
}

TEST_F(TransitTest, TwoWiresOfOneCallMeetOnTheStripMadeForTheFirst)
{
    m_pSurface->m_bTerminals = false;
    m_pS8->m_bTerminals = false;
    const std::uint32_t nFirst = AddAA(A(m_pA1, "1"), A(m_pA3, "1"), m_pNode)->GetID();
    const std::uint32_t nSecond = AddAA(A(m_pA2, "1"), A(m_pA1, "1"), m_pNode)->GetID();
    RouteThroughSurface(Wires(), {nFirst, nSecond}, *m_pS10, true, nullptr);

    EXPECT_EQ(Wires().FindConnection(nFirst), nullptr);
    EXPECT_EQ(Wires().FindConnection(nSecond), nullptr);
    const std::vector<CTerminal*> made =
        m_project.GetTerminalContainer().GetTerminalOnSurface(m_pS10);
    ASSERT_EQ(made.size(), 1u);
    for (const CRealConnectionBase* p : NodeWires()) {
        const auto* pAT = dynamic_cast<const CRealConnectionAT*>(p);
        ASSERT_NE(pAT, nullptr) << NodeWireTexts().join(", ").toStdString();
        EXPECT_EQ(pAT->GetEnd2().GetClamp()->GetTerminal(), made.front());
    }
    // Every wire found its way: no failure box, and the trace is complete, so no question.
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(" | ").toStdString();
    EXPECT_TRUE(TraceComplete());
}

TEST_F(TransitTest, AFreeClampOfTheTransitStripIsGivenToTheNet)
{
    m_pSurface->m_bTerminals = false;
    m_pS8->m_bTerminals = false;
    CTerminal* pStrip = Strip(42, m_pS10, "XF");
    pStrip->SetFZ(QStringLiteral("Силовая"));
    pStrip->SetClampLimit(1);
    CClamp* pFree = AddClamp(pStrip, 120, 1);
    pFree->SetKind(1);
    ASSERT_EQ(pFree->GetPU(), nullptr);
    CRealConnectionAA* pW = AddAA(A(m_pA1, "1"), A(m_pA3, "1"), m_pNode);
    RouteThroughSurface(Wires(), {pW->GetID()}, *m_pS10, false, nullptr);

    EXPECT_EQ(pFree->GetPU(), m_pNode);
    EXPECT_EQ(pFree->GetKind(), 0) << "no longer a reserve clamp";
    for (const CRealConnectionBase* p : NodeWires()) {
        const auto* pAT = dynamic_cast<const CRealConnectionAT*>(p);
        ASSERT_NE(pAT, nullptr) << NodeWireTexts().join(", ").toStdString();
        EXPECT_EQ(pAT->GetEnd2().GetClamp(), pFree);
    }
}

TEST_F(TransitTest, AHandedOverClampTakesTheOldNetsWiresToItsOtherClamp)
{
    // T1..T3 on surface 7 belong to the other net.
    for (CClamp* p : {m_pT1, m_pT2, m_pT3})
        p->SetPU(m_pOther);
    CRealConnectionAT* pWire = AddAT(A(m_pA1, "1"), T(m_pT1, 0), m_pOther);
    const std::uint32_t nID = pWire->GetID();
    HandOverClamp(Wires(), *m_pT1, *m_pNode);

    EXPECT_EQ(m_pT1->GetPU(), m_pNode);
    const CRealConnectionAT* pMoved = Wires().FindAT(nID);
    ASSERT_NE(pMoved, nullptr);
    EXPECT_NE(pMoved->GetEnd2().GetClamp(), m_pT1);
    EXPECT_EQ(pMoved->GetEnd2().GetClamp()->GetPU(), m_pOther);
    EXPECT_TRUE(pMoved->GetEnd2().GetClamp()->IsTraceMark());
}

} // namespace
