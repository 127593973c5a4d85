#include "main/placement/creators/crosscreator.h"

#include "main/lines/lccrossref.h"
#include "main/placement/creators/tests/creatorfixture.h"

namespace {

const QString kOtherType =
    QStringLiteral("Нельзя делать ссылки на электрические линии разного типа!");
const QString kOtherWires = QStringLiteral(
    "Нельзя делать ссылки на электрические линии\n\r с разным количеством проводов!");
const QString kGroundAndFrame = QStringLiteral(
    "Нельзя одновременно включать символы заземления и корпуса\n\r в один потенциальный узел!");
const QString kMerged =
    QStringLiteral("Произошло объединение потенциальных узлов с разной маркировкой!");

class CrossCreatorTest : public CreatorFixture
{
protected:
    CCrossRefUGOContainer& Symbols() { return m_project.GetCrossRefContainer(); }
    CCrossRefUGO* Pending() { return Symbols().GetPendingCrossRef(); }
    CCrossRefUGOBase* Place(CDPoint point, bool bInteractive = true)
    {
        return m_creator.PlaceAt(point, bInteractive, false);
    }
    static CPU* Node(const CLineBase* pLine) { return LineNode(pLine); }
    // A line on the sheet outside the network: no wires.
    CLineBase* BareLine(CDPoint a, CDPoint b)
    {
        return m_project.GetLContainer().CreateLine(CLineBase::kSimple, m_project.GetNewID(1),
                                                    m_pSheet, a, b);
    }

    CCrossCreator m_creator;
};

} // namespace

TEST_F(CrossCreatorTest, OnlyAFreeLineEndTakesAHalf)
{
    Line(CDPoint(0, 0), CDPoint(40, 0));
    Line(CDPoint(40, 0), CDPoint(40, 30));
    EXPECT_EQ(Place(CDPoint(20, 0)), nullptr) << "the middle of a line";
    EXPECT_EQ(Place(CDPoint(40, 0)), nullptr) << "where two lines meet";
    EXPECT_EQ(Place(CDPoint(70, 70)), nullptr) << "nothing there";
    EXPECT_EQ(Symbols().GetCount(), 0u);
    EXPECT_FALSE(m_creator.Placed());

    // Within 0.5 of the end it snaps there and waits as the pending half.
    CCrossRefUGOBase* pHalf = Place(CDPoint(0, 0.3));
    ASSERT_NE(pHalf, nullptr);
    EXPECT_EQ(Pending(), pHalf);
    EXPECT_TRUE(pHalf->GetAttachPoint()->Coincides(CDPoint(0, 0)));
    EXPECT_EQ(pHalf->GetLineEnd(), 1u);
    EXPECT_TRUE(m_creator.Placed());
    EXPECT_NE(pHalf->GetReference(), 0u) << "the pending half is drawn";
    EXPECT_EQ(Place(CDPoint(0, 0)), nullptr) << "a break already stands there";
}

TEST_F(CrossCreatorTest, TwoHalvesOnOneSheetBecomeOnePairOfKind3AndOneNode)
{
    CLineBase* pFirst = Line(CDPoint(0, 0), CDPoint(40, 0));
    CLineBase* pSecond = Line(CDPoint(100, 0), CDPoint(140, 0));
    ASSERT_NE(Node(pFirst), Node(pSecond));
    CCrossRefUGOBase* pHalf = Place(CDPoint(40, 0));
    CCrossRefUGOBase* pOther = Place(CDPoint(100, 0));
    ASSERT_NE(pHalf, nullptr);
    ASSERT_NE(pOther, nullptr);
    EXPECT_EQ(Pending(), nullptr);
    auto* pPair = dynamic_cast<CLCCrossRef*>(pOther->GetConnection());
    ASSERT_NE(pPair, nullptr);
    EXPECT_EQ(pPair, pHalf->GetConnection());
    EXPECT_EQ(pHalf->GetSymbolKind(), CCrossRefUGO::kSameView);
    EXPECT_EQ(pOther->GetSymbolKind(), CCrossRefUGO::kSameView);
    EXPECT_EQ(pOther->GetLineEnd(), 1u);
    EXPECT_EQ(pHalf->GetLineEnd(), 0u);
    EXPECT_EQ(Node(pFirst), Node(pSecond)) << "the refresh made the two nodes one";
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join('|').toStdString();
}

TEST_F(CrossCreatorTest, HalvesOnTwoSheetsAreOfKind4)
{
    Draxon::IDocument* pOtherDoc = nullptr;
    CGraphSheet* pOther = NewSheet(0, QStringLiteral("Второй"), &pOtherDoc);
    ASSERT_NE(pOther, nullptr);
    Line(CDPoint(0, 0), CDPoint(40, 0));
    CLineBase* pThere = Line(CDPoint(0, 0), CDPoint(40, 0), CLineBase::kSimple, pOther, pOtherDoc);
    ASSERT_NE(pThere, nullptr);
    Host().SetActiveDocument(m_pDoc);
    CCrossRefUGOBase* pHalf = Place(CDPoint(40, 0));
    CProjectContainer::Instance().SetActiveSheet(pOther);
    Host().SetActiveDocument(pOtherDoc);
    CCrossRefUGOBase* pPartner = Place(CDPoint(40, 0));
    ASSERT_NE(pHalf, nullptr);
    ASSERT_NE(pPartner, nullptr);
    EXPECT_EQ(pHalf->GetSymbolKind(), CCrossRefUGO::kOtherView);
    EXPECT_EQ(pPartner->GetSymbolKind(), CCrossRefUGO::kOtherView);
    EXPECT_EQ(pPartner->GetSheet(), pOther);
}

TEST_F(CrossCreatorTest, APendingHalfIsDroppedWhenTheNextGoesOnAnotherKindOfDiagram)
{
    Draxon::IDocument* pWiringDoc = nullptr;
    CGraphSheet* pWiring = NewSheet(1, QStringLiteral("Монтаж"), &pWiringDoc);
    ASSERT_NE(pWiring, nullptr);
    Line(CDPoint(0, 0), CDPoint(40, 0));
    Line(CDPoint(0, 0), CDPoint(40, 0), CLineBase::kSimple, pWiring, pWiringDoc);
    CCrossRefUGOBase* pCircuitHalf = Place(CDPoint(0, 0));
    ASSERT_NE(pCircuitHalf, nullptr);
    const std::uint32_t nDropped = pCircuitHalf->GetID();
    CProjectContainer::Instance().SetActiveSheet(pWiring);
    Host().SetActiveDocument(pWiringDoc);
    CCrossRefUGOBase* pWiringHalf = Place(CDPoint(0, 0));
    ASSERT_NE(pWiringHalf, nullptr);
    EXPECT_EQ(Symbols().FindByID(nDropped), nullptr);
    EXPECT_EQ(Pending(), pWiringHalf) << "the new half waits instead, unpaired";
    EXPECT_EQ(pWiringHalf->GetConnection(), nullptr);
    EXPECT_EQ(Symbols().GetCount(), 1u);
}

TEST_F(CrossCreatorTest, PairsOfLinesThatMayNotBeJoinedAreRefusedAndTheFirstHalfWaits)
{
    struct SCase
    {
        const char* szName;
        std::int32_t nSecondKind; // 0: a line outside the network, without wires
        std::int32_t nFirstSymbol;
        std::int32_t nSecondSymbol;
        QString sMessage;
    };
    double y = 0;
    for (const SCase& c : {
             SCase{"simple and group line", CLineBase::kGroup, 0, 0, kOtherType},
             SCase{"one wire and none", 0, 0, 0, kOtherWires},
             SCase{"ground then frame", CLineBase::kSimple, 1, 2, kGroundAndFrame},
             SCase{"frame then ground", CLineBase::kSimple, 2, 1, kGroundAndFrame},
         }) {
        y += 20;
        CLineBase* pFirst = Line(CDPoint(0, y), CDPoint(40, y));
        CLineBase* pSecond = c.nSecondKind == 0
                                 ? BareLine(CDPoint(100, y), CDPoint(140, y))
                                 : Line(CDPoint(100, y), CDPoint(140, y), c.nSecondKind);
        ASSERT_TRUE(pFirst && pSecond) << c.szName;
        if (c.nFirstSymbol)
            SpecSymbol(pFirst, c.nFirstSymbol);
        if (c.nSecondSymbol)
            SpecSymbol(pSecond, c.nSecondSymbol);
        CCrossCreator creator;
        CCrossRefUGOBase* pHalf = creator.PlaceAt(pFirst->GetEnd(), true, false);
        ASSERT_NE(pHalf, nullptr) << c.szName;
        const std::size_t nSymbols = Symbols().GetCount();
        VXWin::CMessageBoxService::Clear();
        EXPECT_EQ(creator.PlaceAt(pSecond->GetEnd(), true, false), nullptr) << c.szName;
        EXPECT_EQ(Shown(), QStringList{c.sMessage}) << c.szName;
        EXPECT_EQ(Pending(), pHalf) << c.szName;
        EXPECT_EQ(Symbols().GetCount(), nSymbols) << c.szName;
        // Silent placement refuses without a word.
        VXWin::CMessageBoxService::Clear();
        EXPECT_EQ(creator.PlaceAt(pSecond->GetEnd(), false, false), nullptr) << c.szName;
        EXPECT_TRUE(Shown().isEmpty()) << c.szName;
        Symbols().DeleteSpecSymbol(m_pDoc, pHalf->GetID(), true);
        ASSERT_EQ(Pending(), nullptr);
    }
}

TEST_F(CrossCreatorTest, DifferentlyMarkedNodesAreWarnedOfAndPairedAllTheSame)
{
    CLineBase* pFirst = Line(CDPoint(0, 0), CDPoint(40, 0));
    CLineBase* pSecond = Line(CDPoint(100, 0), CDPoint(140, 0));
    Node(pFirst)->SetValue(CPU::kMarking, QStringLiteral("A1"));
    Node(pSecond)->SetValue(CPU::kMarking, QStringLiteral("B2"));
    ASSERT_NE(Node(pFirst)->GetFullMarking(), Node(pSecond)->GetFullMarking());
    ASSERT_NE(Place(CDPoint(40, 0), false), nullptr);
    // Even the silent placement tells of the merge.
    CCrossRefUGOBase* pOther = Place(CDPoint(100, 0), false);
    ASSERT_NE(pOther, nullptr);
    EXPECT_EQ(Shown(), QStringList{kMerged});
    EXPECT_NE(pOther->GetConnection(), nullptr);
    EXPECT_EQ(Pending(), nullptr);
}

TEST_F(CrossCreatorTest, GroupLinesPairAndTheSecondTakesTheFirstsWires)
{
    CLineBase* pFirst = Line(CDPoint(0, 0), CDPoint(40, 0), CLineBase::kGroup);
    CLineBase* pSecond = Line(CDPoint(100, 0), CDPoint(140, 0), CLineBase::kGroup);
    CPU* pNode = m_project.GetPUContainer().AddPU();
    pFirst->AddWire()->m_pPU = pNode;
    // Placed silently, as the line hot points place: no refresh follows.
    ASSERT_NE(Place(CDPoint(40, 0), false), nullptr);
    ASSERT_NE(Place(CDPoint(100, 0), false), nullptr);
    ASSERT_EQ(pSecond->GetWires().size(), 1u);
    EXPECT_EQ(pSecond->GetWires().front()->m_pPU, pNode);
}

TEST_F(CrossCreatorTest, TheCommandsLoopPlacesHalvesUntilEscape)
{
    Line(CDPoint(0, 0), CDPoint(40, 0));
    Line(CDPoint(100, 0), CDPoint(140, 0));
    Queue({QPointF(40, 0), QPointF(70, 70), QPointF(100, 0), std::nullopt});
    CCrossCreator creator;
    CCrossRefUGOBase* pLast = creator.Run(QStringLiteral("Укажите точку вставки обрыва линии "
                                                         "заземления"));
    ASSERT_NE(pLast, nullptr);
    EXPECT_TRUE(pLast->GetAttachPoint()->Coincides(CDPoint(100, 0)));
    EXPECT_EQ(Symbols().GetCount(), 2u);
    EXPECT_NE(pLast->GetConnection(), nullptr);
    EXPECT_TRUE(creator.Placed());
    EXPECT_FALSE(HasPhantom());
    EXPECT_TRUE(EventSinks().empty());
}

TEST_F(CrossCreatorTest, PasteLinksBothHalvesAtOnce)
{
    CLineBase* pFirst = Line(CDPoint(0, 0), CDPoint(40, 0));
    CLineBase* pSecond = Line(CDPoint(100, 0), CDPoint(140, 0));
    CLineBase* pGroup = Line(CDPoint(0, 50), CDPoint(40, 50), CLineBase::kGroup);
    CCrossCreator creator;
    EXPECT_FALSE(creator.PastePair(m_pDoc, m_pSheet, m_pSheet, pFirst, false, pGroup, true))
        << "lines of two kinds";
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_FALSE(creator.Placed());

    // While the paste inserts its objects the pair keeps kind 4 and nothing is refreshed.
    m_project.SetPasteInProgress(true);
    ASSERT_TRUE(creator.PastePair(m_pDoc, m_pSheet, m_pSheet, pFirst, false, pSecond, true));
    m_project.SetPasteInProgress(false);
    EXPECT_TRUE(creator.Placed());
    ASSERT_EQ(Symbols().GetCount(), 2u);
    const CCrossRefUGOBase& first = *Symbols().GetSymbols().front();
    const CCrossRefUGOBase& second = *Symbols().GetSymbols().back();
    EXPECT_TRUE(first.GetAttachPoint()->Coincides(CDPoint(40, 0)));
    EXPECT_TRUE(second.GetAttachPoint()->Coincides(CDPoint(100, 0)));
    EXPECT_NE(first.GetConnection(), nullptr);
    EXPECT_EQ(first.GetConnection(), second.GetConnection());
    EXPECT_EQ(first.GetSymbolKind(), CCrossRefUGO::kOtherView);
    EXPECT_EQ(second.GetSymbolKind(), CCrossRefUGO::kOtherView);
    EXPECT_EQ(Symbols().GetPendingCrossRef(), nullptr);
    EXPECT_FALSE(creator.PastePair(m_pDoc, m_pSheet, m_pSheet, pFirst, false, pSecond, true))
        << "a break already stands there";

    // Outside a paste the kinds follow the views and the nodes become one.
    CLineBase* pThird = Line(CDPoint(0, 100), CDPoint(40, 100));
    CLineBase* pFourth = Line(CDPoint(100, 100), CDPoint(140, 100));
    ASSERT_NE(Node(pThird), Node(pFourth));
    ASSERT_TRUE(creator.PastePair(m_pDoc, m_pSheet, m_pSheet, pThird, true, pFourth, false));
    EXPECT_EQ(Symbols().GetSymbols().back()->GetSymbolKind(), CCrossRefUGO::kSameView);
    EXPECT_EQ(Node(pThird), Node(pFourth));
}
