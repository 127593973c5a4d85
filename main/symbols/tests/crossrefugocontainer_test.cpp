#include "main/symbols/crossrefugocontainer.h"

#include "main/entry/host/tests/hosttesting.h"
#include "main/entry/streams/streamvalues.h"
#include "main/lines/cablemarkspecsymb.h"
#include "main/lines/cordmarkspecsymb.h"
#include "main/lines/lcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/linebase.h"
#include "main/lines/linecontainer.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<CLineBase*>;

class CrossRefContainerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHost();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        CDocumentBase* pDocument = m_project.GetDocuments().CreateDocument(0);
        m_pSheet = dynamic_cast<CGraphSheet*>(pDocument->AddSheet("Лист 1"));
        m_pOther = dynamic_cast<CGraphSheet*>(pDocument->AddSheet("Лист 2"));
        // Symbols find their host objects through the active sheet's attribute index.
        ASSERT_TRUE(m_pSheet->GetStorage().Attach(m_pDoc, true));
        CProjectContainer::Instance().SetActiveSheet(m_pSheet);
    }
    void TearDown() override
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        CloseTestHostDocuments();
    }

    CCrossRefUGOContainer& C() { return m_project.GetCrossRefContainer(); }

    // A line drawn by command: connected into the network, its node calculated.
    CLineBase* Add(CDPoint a, CDPoint b, std::int32_t nKind = CLineBase::kSimple)
    {
        std::vector<CDPoint> points = {a, b};
        return m_project.GetLineContainers().AddLine(1, m_pDoc, m_pSheet, nKind, points, 1, nullptr,
                                                     true, false, true, false, nullptr);
    }
    // A line alone: no wires, no connection points.
    CLineBase* Bare(CDPoint a, CDPoint b, std::int32_t nKind = CLineBase::kSimple,
                    CGraphSheet* pSheet = nullptr)
    {
        return m_project.GetLContainer().CreateLine(nKind, m_project.GetNewID(1),
                                                    pSheet ? pSheet : m_pSheet, a, b);
    }

    template <class T>
    T* AddOnLine(CLineBase* pLine, std::uint32_t nLineEnd, std::int32_t nKind)
    {
        auto pSymbol = std::make_unique<T>(m_project.GetNewID(CProject::kCrossRefKind),
                                           pLine->GetSheet(), nKind);
        pSymbol->SetLine(pLine);
        pSymbol->SetLineEnd(nLineEnd);
        return static_cast<T*>(C().AddSymbol(std::move(pSymbol)));
    }
    CCrossRefUGOSpecSymb* Special(CLineBase* pLine, std::uint32_t nLineEnd, std::int32_t nKind)
    {
        return AddOnLine<CCrossRefUGOSpecSymb>(pLine, nLineEnd, nKind);
    }
    CCrossRefUGO* Break(CLineBase* pLine, std::uint32_t nLineEnd)
    {
        return AddOnLine<CCrossRefUGO>(pLine, nLineEnd, CCrossRefUGO::kOtherView);
    }
    template <class T>
    T* Mark(CGraphSheet* pSheet, CDPoint anchor, std::uint32_t nID = 0)
    {
        auto pMark =
            std::make_unique<T>(nID ? nID : m_project.GetNewID(CProject::kCrossRefKind), pSheet);
        pMark->SetAttachPoint(anchor);
        return static_cast<T*>(C().AddSymbol(std::move(pMark)));
    }
    // A connection point on a group line that links the mark at its anchor.
    CConPoint* LinkAtAnchor(CLineBase* pLine, CSpecSymbWithPoint* pMark)
    {
        auto pGraphic = std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex,
                                                        m_project.GetNewID(CPContainer::kPointKind),
                                                        pMark->GetSheet());
        pGraphic->SetPosition(*pMark->GetAttachPoint());
        CPContainer& points = m_project.GetPContainer();
        return static_cast<CConPoint*>(points.ReindexConnection(
            points.CreatePointAtSpecSymbol(std::move(pGraphic), pLine, pMark)));
    }
    // A host macro object bound to the symbol on the active sheet.
    std::uint32_t Draw(CCrossRefUGOBase* pSymbol)
    {
        Draxon::CObjectData macro;
        macro.eType = Draxon::EObjType::Macro;
        macro.points = {QPointF(0, 0)};
        Draxon::IDrawingObject* pMacro = m_pDoc->AddObject(macro);
        pMacro->Update();
        pSymbol->BindHostObject(pMacro->Reference());
        return pMacro->Reference();
    }

    static CPU* Node(const CLineBase* pLine)
    {
        return pLine->GetLastWire() ? pLine->GetLastWire()->m_pPU : nullptr;
    }
    static QByteArray Record(std::uint32_t nPending, std::uint32_t nCount,
                             std::initializer_list<std::int32_t> kinds = {})
    {
        omemstream out;
        WriteValue(out, nPending);
        WriteValue(out, nCount);
        for (const std::int32_t nKind : kinds)
            WriteValue(out, nKind);
        return out.bytes();
    }

    CProject m_project;
    Draxon::IDocument* m_pDoc = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    CGraphSheet* m_pOther = nullptr;
};

} // namespace

TEST_F(CrossRefContainerTest, TheRecordTravelsEmptyAndAShortOneFailsTheLoadByName)
{
    omemstream out;
    C().Save(out);
    EXPECT_EQ(out.bytes().toHex(), "0000000000000000") << "no pending cross reference, no symbols";
    {
        CProject loaded;
        imemstream in(out.bytes());
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &loaded);
        EXPECT_TRUE(loaded.GetCrossRefContainer().Load(ls));
        EXPECT_EQ(loaded.GetCrossRefContainer().GetCount(), 0u);
        EXPECT_FALSE(loaded.GetCrossRefContainer().GetPendingCrossRef());
    }

    // A symbol whose record is missing names its kind; nothing half-read stays.
    const struct
    {
        std::int32_t nKind;
        const char* pszName;
    } kinds[] = {{1, "«Заземление» (вид 1)"},
                 {2, "«Соединение с корпусом» (вид 2)"},
                 {4, "«Обрыв линии связи» (вид 4)"},
                 {5, "«Маркировка жгута» (вид 5)"},
                 {6, "«Маркировка кабеля» (вид 6)"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.nKind);
        CProject loaded;
        imemstream in(Record(0, 1, {k.nKind}));
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &loaded);
        try {
            loaded.GetCrossRefContainer().Load(ls);
            ADD_FAILURE() << "a missing symbol record was read";
        } catch (const CVXError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(k.pszName))) << e.what();
            EXPECT_TRUE(e.Message().contains("обрывается")) << e.what();
        }
        EXPECT_EQ(loaded.GetCrossRefContainer().GetCount(), 0u);
    }
    for (const QByteArray& cut : {Record(0, 0).left(6), Record(0, 2, {1}).left(10)}) {
        CProject loaded;
        imemstream in(cut);
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &loaded);
        try {
            loaded.GetCrossRefContainer().Load(ls);
            ADD_FAILURE() << "a cut record was read";
        } catch (const CVXError& e) {
            EXPECT_TRUE(e.Message().contains("обрывается")) << e.what();
        }
    }
}

TEST_F(CrossRefContainerTest, GroundAndChassisSymbolsAnswerForTheirNets)
{
    CLineBase* pA = Add(CDPoint(0, 0), CDPoint(0, 20));
    CLineBase* pC = Add(CDPoint(0, 20), CDPoint(-10, 20));
    CLineBase* pB = Add(CDPoint(20, 0), CDPoint(20, 20));
    CLineBase* pD = Add(CDPoint(40, 0), CDPoint(40, 20));
    ASSERT_TRUE(Node(pA) && Node(pB) && Node(pD));
    ASSERT_EQ(Node(pA)->GetID(), Node(pC)->GetID()) << "the lines join at their common end";
    CCrossRefUGOSpecSymb* pGround = Special(pA, 1, CCrossRefUGOSpecSymb::kGround);
    CCrossRefUGOSpecSymb* pChassis = Special(pB, 1, CCrossRefUGOSpecSymb::kChassis);
    EXPECT_EQ(pGround->GetAttachPoint()->y, 0.0) << "at its line's start";

    EXPECT_EQ(C().FindSymbolKindFor(pA), 1);
    EXPECT_EQ(C().FindSymbolKindFor(pC), 1) << "through the node, not the line";
    EXPECT_EQ(C().FindSymbolKindFor(pB), 2);
    EXPECT_EQ(C().FindSymbolKindFor(pD), 0);
    EXPECT_EQ(C().FindSymbolKindFor(nullptr), 0);

    EXPECT_TRUE(C().HasKindOnNet(Node(pC), 1));
    EXPECT_FALSE(C().HasKindOnNet(Node(pC), 2));
    EXPECT_FALSE(C().HasKindOnNet(nullptr, 1));
    std::set<std::int32_t> kinds = {7};
    std::uint32_t nChassis = 99;
    EXPECT_EQ(C().CollectKindsOnNets(Node(pA), Node(pB), kinds, &nChassis), 2u);
    EXPECT_EQ(kinds, (std::set<std::int32_t>{1, 2}));
    EXPECT_EQ(nChassis, pChassis->GetID());
    EXPECT_EQ(C().CollectKindsOnNets(nullptr, Node(pA), kinds, &nChassis), 1u);
    EXPECT_EQ(nChassis, 0u);

    EXPECT_EQ(C().FindOtherLineOfNetWithSymbol(pC), pA);
    EXPECT_EQ(C().FindOtherLineOfNetWithSymbol(pA), nullptr) << "the symbol's own line";
    EXPECT_EQ(C().FindOtherLineOfNetWithSymbol(pD), nullptr);

    EXPECT_TRUE(C().FindAtPoint(CDPoint(0, 0.00019), m_pSheet));
    EXPECT_FALSE(C().FindAtPoint(CDPoint(0, 0.00021), m_pSheet));
    EXPECT_FALSE(C().FindAtPoint(CDPoint(0, 0), m_pOther));
    EXPECT_TRUE(C().HasCrossRefOrSpecSymbolAtPoint(CDPoint(20, 0), m_pSheet));
    EXPECT_EQ(C().FindSymbolAtPoint(m_pSheet, CDPoint(20, 0)), pChassis);
    EXPECT_EQ(C().HasSymbolAt(CDPoint(20, 0), pB, true), true);
    EXPECT_EQ(C().HasSymbolAt(CDPoint(20, 0), pB, false), false) << "not a line break";

    // Another ground symbol elsewhere joins the ground net; the chassis symbol does not.
    Special(pD, 0, CCrossRefUGOSpecSymb::kGround);
    EXPECT_EQ(C().GetLinesOfSameSpecKind(pA), Lines{pD});
    EXPECT_EQ(C().GetLinesOfSameSpecKind(pC), Lines{}) << "no symbol on the line itself";
    EXPECT_EQ(C().GetLinesLinkedAt(pA, 1), Lines{pD});
    EXPECT_EQ(C().GetLinesLinkedAt(pA, 0), Lines{}) << "the symbol is at the other end";

    // A net with both kinds answers with the first symbol in the list.
    Special(pA, 0, CCrossRefUGOSpecSymb::kChassis);
    EXPECT_EQ(C().FindSymbolKindFor(pC), 1);
    C().DeleteSpecSymbol(m_pDoc, pGround->GetID(), false);
    EXPECT_EQ(C().FindSymbolKindFor(pC), 2);
}

TEST_F(CrossRefContainerTest, MarksStandOnTheGroupLineAtTheirAnchor)
{
    CLineBase* pGroup = Bare(CDPoint(0, 0), CDPoint(0, 30), CLineBase::kGroup);
    CLineBase* pOtherGroup = Bare(CDPoint(10, 0), CDPoint(10, 30), CLineBase::kGroup);
    ASSERT_TRUE(pGroup->GetWires().empty());
    // A cord mark that names the line by its identifier.
    auto* pCord = Mark<CCordMarkSpecSymb>(m_pSheet, CDPoint(0, 10), pGroup->GetID());
    auto* pLoose = Mark<CCableMarkSpecSymb>(m_pSheet, CDPoint(10, 10));
    pLoose->SetLine(pOtherGroup);
    CConPoint* pPoint = LinkAtAnchor(pGroup, pCord);

    EXPECT_TRUE(pCord->HasLine());
    EXPECT_EQ(pCord->GetLine(), pGroup);
    EXPECT_TRUE(pCord->IsOnLine(pGroup));
    EXPECT_FALSE(pCord->IsOnLine(pOtherGroup));
    EXPECT_FALSE(pLoose->HasLine()) << "no connection point at its anchor";
    EXPECT_EQ(pLoose->GetLine(), pOtherGroup);
    EXPECT_FALSE(pLoose->IsOnLine(pOtherGroup));

    EXPECT_EQ(C().FindSymbolKindFor(pGroup), 5) << "a line without wires, by identifier";
    EXPECT_EQ(C().FindSymbolKindFor(pOtherGroup), 0);
    EXPECT_TRUE(C().HasSymbolAt(CDPoint(0, 10), pGroup, true));
    EXPECT_FALSE(C().HasSymbolAt(CDPoint(0, 10), pGroup, false));
    EXPECT_EQ(C().FindSymbolOnLine(pGroup), nullptr) << "marks are not line ends";

    EXPECT_EQ(pCord->GetHopID(), -1) << "no hop assigned";
    pCord->SetHopID(3);
    C().ReplaceTraceSurfaceOfCordMarks(3, 7);
    C().ReplaceTraceSurfaceOfCordMarks(5, 9);
    EXPECT_EQ(pCord->GetTraceSurfaceID(), 7u);

    // A deleted mark is let go by its point, which keeps its line.
    const std::uint32_t nCord = pCord->GetID();
    EXPECT_TRUE(C().DeleteSpecSymbol(m_pDoc, nCord, true));
    EXPECT_FALSE(C().FindByID(nCord));
    EXPECT_FALSE(pPoint->GetSpecialSymbol());
    EXPECT_EQ(m_project.GetPContainer().GetSpecSymbolIndex().count(nCord), 0u);
    EXPECT_TRUE(pPoint->HasLine(pGroup));
}

TEST_F(CrossRefContainerTest, MarksGoWithTheirSheetAndTheirDuplicates)
{
    CLineBase* pGroup = Bare(CDPoint(0, 0), CDPoint(0, 30), CLineBase::kGroup);
    auto* pKept = Mark<CCableMarkSpecSymb>(m_pSheet, CDPoint(0, 10));
    auto* pDuplicate = Mark<CCableMarkSpecSymb>(m_pSheet, CDPoint(0, 10));
    auto* pRelinking = Mark<CCableMarkSpecSymb>(m_pSheet, CDPoint(0, 10));
    pRelinking->m_nRelink = 1;
    auto* pCordThere = Mark<CCordMarkSpecSymb>(m_pSheet, CDPoint(0, 10));
    auto* pNear = Mark<CCableMarkSpecSymb>(m_pSheet, CDPoint(0, 10.0001));
    auto* pElsewhere = Mark<CCableMarkSpecSymb>(m_pOther, CDPoint(0, 10));
    CConPoint* pPoint = LinkAtAnchor(pGroup, pDuplicate);
    const std::uint32_t nDuplicate = pDuplicate->GetID();
    const std::uint32_t nReference = Draw(pDuplicate);
    ASSERT_EQ(pDuplicate->GetReference(), nReference);

    C().RemoveDuplicateMarks(m_pDoc, pKept);
    EXPECT_FALSE(C().FindByID(nDuplicate));
    EXPECT_FALSE(m_pDoc->Object(nReference)) << "its drawing went with it";
    EXPECT_FALSE(pPoint->GetSpecialSymbol());
    for (const CCrossRefUGOBase* p :
         {static_cast<CCrossRefUGOBase*>(pKept), static_cast<CCrossRefUGOBase*>(pRelinking),
          static_cast<CCrossRefUGOBase*>(pCordThere), static_cast<CCrossRefUGOBase*>(pNear),
          static_cast<CCrossRefUGOBase*>(pElsewhere)})
        EXPECT_EQ(C().FindByID(p->GetID()), p);

    // The marks of a deleted sheet go; symbols of other kinds and other sheets stay.
    CCrossRefUGOSpecSymb* pGround = Special(pGroup, 1, CCrossRefUGOSpecSymb::kGround);
    LinkAtAnchor(pGroup, pKept);
    C().RemoveMarksOfSheet(m_pSheet);
    EXPECT_EQ(C().GetCount(), 2u);
    EXPECT_EQ(C().FindByID(pGround->GetID()), pGround);
    EXPECT_EQ(C().FindByID(pElsewhere->GetID()), pElsewhere);
    EXPECT_TRUE(m_project.GetPContainer().GetSpecSymbolIndex().empty());
}

TEST_F(CrossRefContainerTest, DeletedSymbolsLeaveNoPendingPointerAndTheirDrawing)
{
    CLineBase* pA = Bare(CDPoint(0, 0), CDPoint(20, 0));
    CLineBase* pB = Bare(CDPoint(0, 10), CDPoint(20, 10));
    CLineBase* pFar = Bare(CDPoint(0, 0), CDPoint(20, 0), CLineBase::kSimple, m_pOther);
    CCrossRefUGO* pPending = Break(pA, 1);
    CCrossRefUGO* pOther = Break(pA, 0);
    CCrossRefUGO* pOnB = Break(pB, 1);
    CCrossRefUGO* pOnFar = Break(pFar, 1);
    C().SetPendingCrossRef(pPending);
    EXPECT_EQ(m_project.GetMacroObject(std::int32_t(pOnB->GetID()), 13), pOnB);

    // Deleting another symbol leaves the pending one; an absent one is no failure.
    EXPECT_TRUE(C().DeleteSpecSymbol(m_pDoc, pOther->GetID(), false));
    EXPECT_EQ(C().GetPendingCrossRef(), pPending);
    EXPECT_TRUE(C().DeleteSpecSymbol(m_pDoc, 12345, false));

    // On the active sheet the drawing goes now, on another when that sheet next opens.
    const std::uint32_t nReference = Draw(pPending);
    EXPECT_TRUE(C().DeleteSpecSymbol(m_pDoc, pPending->GetID(), false));
    EXPECT_FALSE(C().GetPendingCrossRef());
    EXPECT_FALSE(m_pDoc->Object(nReference));
    const std::int32_t nFar = std::int32_t(pOnFar->GetID());
    EXPECT_TRUE(C().DeleteSpecSymbol(m_pDoc, pOnFar->GetID(), false));
    EXPECT_EQ(m_pOther->GetPendingDeletes().back().m_nObjectID, nFar);
    EXPECT_EQ(m_pOther->GetPendingDeletes().back().m_nKind, 13);

    // Symbols of one line go together.
    Break(pA, 1);
    Special(pA, 0, CCrossRefUGOSpecSymb::kGround);
    C().SetPendingCrossRef(pOnB);
    EXPECT_TRUE(C().DeleteSymbolsOfLine(m_pDoc, pA));
    EXPECT_FALSE(C().DeleteSymbolsOfLine(m_pDoc, pA));
    EXPECT_EQ(C().GetCount(), 1u);
    EXPECT_EQ(C().GetPendingCrossRef(), pOnB);
    // Those of a line on a sheet not open leave their drawing to be deleted when it opens.
    const std::int32_t nAlsoFar = std::int32_t(Break(pFar, 0)->GetID());
    EXPECT_TRUE(C().DeleteSymbolsOfLine(m_pDoc, pFar));
    EXPECT_EQ(m_pOther->GetPendingDeletes().back().m_nObjectID, nAlsoFar);

    // A removed symbol is handed over whole; it is pending no more.
    std::unique_ptr<CCrossRefUGOBase> pTaken = C().RemoveSymbol(pOnB->GetID(), false);
    EXPECT_EQ(pTaken.get(), pOnB);
    EXPECT_FALSE(C().GetPendingCrossRef());
    EXPECT_FALSE(C().FindByID(pOnB->GetID()));
    EXPECT_FALSE(C().RemoveSymbol(pOnB->GetID(), false));

    C().SetPendingCrossRef(static_cast<CCrossRefUGO*>(C().AddSymbol(std::move(pTaken))));
    C().Clear();
    EXPECT_EQ(C().GetCount(), 0u);
    EXPECT_FALSE(C().GetPendingCrossRef());
}

TEST_F(CrossRefContainerTest, LineBreaksKeepTheirLineEnds)
{
    CLineBase* pA = Bare(CDPoint(0, 0), CDPoint(20, 0));
    CLineBase* pB = Bare(CDPoint(0, 50), CDPoint(20, 50));
    CCrossRefUGO* pFirst = Break(pA, 1);
    CCrossRefUGO* pSecond = Break(pB, 0);
    m_project.GetPContainer().CreateCrossRefConnection(pFirst, pSecond);

    EXPECT_EQ(C().FindCrossRef(1, pA), pFirst);
    EXPECT_EQ(C().FindCrossRef(0, pA), nullptr);
    EXPECT_EQ(C().FindSymbolOnLine(pB), pSecond);
    EXPECT_TRUE(C().HasSymbolAt(CDPoint(20, 50), pB, false));
    EXPECT_FALSE(C().HasSymbolAt(CDPoint(0, 50), pB, false)) << "the other end";
    EXPECT_EQ(C().GetLinesLinkedAt(pA, 1), (Lines{pA, pB})) << "the line and its partner's";
    EXPECT_EQ(C().GetLinesLinkedAt(pA, 0), Lines{});

    // A merge that keeps the line break at an end of the merged line moves it onto the target.
    CLineBase* pTarget = Bare(CDPoint(-20, 50), CDPoint(0, 50));
    bool bMoved = false;
    EXPECT_TRUE(C().CanMergeLines(pTarget, pB, CDPoint(-20, 50), CDPoint(20, 50), CDPoint(0, 50),
                                  CDPoint(20, 50), bMoved));
    EXPECT_TRUE(bMoved);
    EXPECT_EQ(pSecond->GetLine(), pTarget);
    EXPECT_EQ(pSecond->GetLineEnd(), 0u);
    // One that would bury it inside the merged line is refused and moves nothing.
    bMoved = false;
    EXPECT_FALSE(C().CanMergeLines(pB, pA, CDPoint(-20, 0), CDPoint(40, 0), CDPoint(0, 0),
                                   CDPoint(20, 0), bMoved));
    EXPECT_FALSE(bMoved);
    EXPECT_EQ(pFirst->GetLine(), pA);
}

TEST_F(CrossRefContainerTest, LinesJoinAtALineBreakOnlyWhereTheRulesAllow)
{
    CLineBase* pA = Bare(CDPoint(0, 0), CDPoint(20, 0));
    CLineBase* pStarting = Bare(CDPoint(20, 0), CDPoint(20, 20));
    CLineBase* pPassing = Bare(CDPoint(20, -10), CDPoint(20, 10));
    EXPECT_TRUE(C().CanJoinLinesAt(pA, pStarting, CDPoint(20, 0))) << "no line break there";

    Break(pA, 0);
    EXPECT_FALSE(C().CanJoinLinesAt(pA, pStarting, CDPoint(20, 0)));
    auto pGraphic = std::make_unique<CLCPUGOSimple>(CLCPUGOSimple::kKindIndex, 500, m_pSheet);
    pGraphic->SetPosition(CDPoint(20, 0));
    CPContainer& points = m_project.GetPContainer();
    points.ReindexConnection(points.CreatePoint(std::move(pGraphic)));
    EXPECT_TRUE(C().CanJoinLinesAt(pA, pStarting, CDPoint(20, 0))) << "a connection point there";

    // A line running on through the line break: the project setting decides.
    EXPECT_FALSE(C().CanJoinLinesAt(pA, pPassing, CDPoint(20, 0)));
    auto& values = m_project.GetSettings().m_values;
    for (int i = 0; i < values.GetIntCount(); ++i)
        if (values.GetIntID(i) == 13)
            values.SetIntValue(i, 1);
    EXPECT_TRUE(C().CanJoinLinesAt(pA, pPassing, CDPoint(20, 0)));
}

TEST_F(CrossRefContainerTest, SymbolsArePlacedOnGroupLinesClearOfLineBreaks)
{
    Bare(CDPoint(30, 0), CDPoint(50, 0), CLineBase::kGroup);
    CLineBase* pDown = Bare(CDPoint(50, 0), CDPoint(50, 20), CLineBase::kGroup);
    CDPoint at(50, 0);
    EXPECT_TRUE(C().CanPlaceAt(m_pSheet, at, -1)) << "two group lines meet";
    CDPoint nowhere(80, 80);
    EXPECT_FALSE(C().CanPlaceAt(m_pSheet, nowhere, -1));

    // On a single line the point snaps to the line's end.
    CDPoint nearEnd(50, 19.99995);
    EXPECT_TRUE(C().CanPlaceAt(m_pSheet, nearEnd, -1));
    EXPECT_EQ(nearEnd.y, 20.0);

    // A symbol there refuses another, unless it is the one being moved.
    auto* pThere = Mark<CCableMarkSpecSymb>(m_pSheet, CDPoint(50, 0));
    EXPECT_FALSE(C().CanPlaceAt(m_pSheet, at, -1));
    EXPECT_TRUE(C().CanPlaceAt(m_pSheet, at, std::int32_t(pThere->GetID())));
    C().DeleteSpecSymbol(m_pDoc, pThere->GetID(), false);
    EXPECT_TRUE(C().CanPlaceAt(m_pSheet, at, -1));
    Break(pDown, 1);
    EXPECT_FALSE(C().CanPlaceAt(m_pSheet, at, -1)) << "a line break at the group line's end";

    CDPoint onSimple(100, 0);
    Bare(CDPoint(90, 0), CDPoint(110, 0), CLineBase::kGroup);
    Bare(CDPoint(100, -10), CDPoint(100, 10));
    EXPECT_FALSE(C().CanPlaceAt(m_pSheet, onSimple, -1)) << "a simple line among them";
}

TEST_F(CrossRefContainerTest, SegmentsMayNotRunOverALineBreak)
{
    CLineBase* pLine = Bare(CDPoint(0, 0), CDPoint(20, 0));
    Break(pLine, 0);
    const auto can = [this](CDPoint a, CDPoint b) {
        return C().CanDrawSegment(m_pSheet, b, std::vector<CDPoint>{a});
    };
    EXPECT_FALSE(can(CDPoint(10, 0), CDPoint(30, 0))) << "over the break at (20, 0)";
    EXPECT_TRUE(can(CDPoint(25, 0), CDPoint(30, 0)));
    EXPECT_TRUE(can(CDPoint(0, 0), CDPoint(20, 0))) << "the line itself";
    EXPECT_TRUE(can(CDPoint(20, -5), CDPoint(20, 5))) << "across, not along";
    EXPECT_FALSE(can(CDPoint(10, 0), CDPoint(20, 0)));
    pLine->m_bEditing = true;
    EXPECT_TRUE(can(CDPoint(10, 0), CDPoint(20, 0))) << "ending at the break of an edited line";
    EXPECT_FALSE(can(CDPoint(10, 0), CDPoint(30, 0)));
    EXPECT_TRUE(C().CanDrawSegment(m_pSheet, CDPoint(30, 0), {}));
}
