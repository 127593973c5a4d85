#include "main/lines/crossrefugobase.h"

#include "main/entry/host/tests/hosttesting.h"
#include "main/lines/cablemarkspecsymb.h"
#include "main/lines/cordmarkspecsymb.h"
#include "main/lines/lcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/linebase.h"
#include "main/lines/linecontainer.h"
#include "main/lines/lwire.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/nets/tracesurface.h"
#include "main/nets/tracesurfacecontainer.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "main/project/sheete4.h"
#include "main/settings/gdsettings.h"
#include "main/symbols/crossrefugocontainer.h"
#include "platform/draxon/idocument.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

// The symbols round points to two decimals: they compare within the rounding's noise. (The same
// comparison as the other tests of this program: gtest's comparison is instantiated once.)
static bool operator==(const CDPoint& a, const CDPoint& b)
{
    return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9;
}
static void PrintTo(const CDPoint& p, std::ostream* pOut)
{
    *pOut << '(' << p.x << ", " << p.y << ')';
}

namespace {

using Segment = std::pair<QPointF, QPointF>;

// Symbols on the lines of two sheets of one document, drawn into a real host document that
// is the first sheet's.
class SymbolsOnLinesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHost();
        VXWin::CMessageBoxService::Clear();
        VXWin::CDialogService::Clear();
        m_pDoc = TestHost().AddDocument(Draxon::EDocKind::Sheet);
        // An A3 sheet: its frame has zones.
        m_pDoc->SetSheetSize(QSizeF(420, 297));
        CDocumentBase* pDocument = m_project.GetDocuments().CreateDocument(0);
        m_pSheet = dynamic_cast<CGraphSheet*>(pDocument->AddSheet("Здесь"));
        m_pOther = dynamic_cast<CGraphSheet*>(pDocument->AddSheet("Там"));
        // A new document takes the project's settings.
        pDocument->GetSettings()->CopyFromProject(m_project.GetSettings().m_values);
        // Symbols find their host objects through the active sheet's attribute index.
        ASSERT_TRUE(m_pSheet->GetStorage().Attach(m_pDoc, true));
        CProjectContainer::Instance().SetActiveSheet(m_pSheet);
    }
    void TearDown() override
    {
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        VXWin::CMessageBoxService::Clear();
        VXWin::CDialogService::Clear();
        CloseTestHostDocuments();
    }

    CCrossRefUGOContainer& C() { return m_project.GetCrossRefContainer(); }
    std::uint32_t NewID() { return m_project.GetNewID(CProject::kCrossRefKind); }
    CLineBase* Line(CDPoint a, CDPoint b, std::int32_t nKind = CLineBase::kSimple,
                    CGraphSheet* pSheet = nullptr)
    {
        return m_project.GetLContainer().CreateLine(nKind, m_project.GetNewID(1),
                                                    pSheet ? pSheet : m_pSheet, a, b);
    }
    template <class T, class... Args>
    T* Add(Args&&... args)
    {
        return static_cast<T*>(C().AddSymbol(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    CCrossRefUGO* Break(CLineBase* pLine, std::uint32_t nLineEnd, std::int32_t nKind)
    {
        auto* pSymbol = Add<CCrossRefUGO>(NewID(), pLine->GetSheet(), nKind);
        pSymbol->SetLine(pLine);
        pSymbol->SetLineEnd(nLineEnd);
        return pSymbol;
    }
    CPU* Node(CLineBase* pLine, const QString& sMarking)
    {
        CPU* pNode = m_project.GetPUContainer().AddPU();
        pNode->SetValue(CPU::kMarking, sMarking);
        pLine->AddWire()->m_pPU = pNode;
        return pNode;
    }
    // A connection point on the group line that carries the mark at its anchor.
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
    // A group line drawn by command: joined to the lines at its ends.
    CLineBase* Drawn(CDPoint a, CDPoint b)
    {
        std::vector<CDPoint> points = {a, b};
        return m_project.GetLineContainers().AddLine(1, m_pDoc, m_pSheet, CLineBase::kGroup, points,
                                                     1, nullptr, true, false, true, false, nullptr);
    }
    void SetDocumentSetting(std::int32_t nID, std::int32_t nValue)
    {
        CGDSettings* pSettings = m_pSheet->GetDocument()->GetSettings();
        ASSERT_TRUE(pSettings);
        const int nSlot = pSettings->FindIntSlot(nID);
        ASSERT_GE(nSlot, 0) << nID;
        pSettings->SetIntValue(nSlot, nValue);
    }

    Draxon::IDrawingObject* Macro(const CMacroObject& symbol)
    {
        const std::uint32_t nReference = symbol.GetReference();
        return nReference ? m_pDoc->Object(nReference) : nullptr;
    }
    // The drawing objects of the type in the macro object, its groups included.
    static std::vector<Draxon::IDrawingObject*> Parts(Draxon::IDrawingObject* pObject,
                                                      Draxon::EObjType eType)
    {
        std::vector<Draxon::IDrawingObject*> found;
        if (!pObject)
            return found;
        for (Draxon::IDrawingObject* pChild : pObject->Children()) {
            if (pChild->Type() == eType)
                found.push_back(pChild);
            if (pChild->Type() == Draxon::EObjType::Group)
                for (Draxon::IDrawingObject* p : Parts(pChild, eType))
                    found.push_back(p);
        }
        return found;
    }
    static std::vector<Segment> Segments(Draxon::IDrawingObject* pObject, std::int32_t nStyle = 0)
    {
        std::vector<Segment> segments;
        for (Draxon::IDrawingObject* p : Parts(pObject, Draxon::EObjType::Segment))
            if (nStyle == 0 || p->Data().style.nLineStyle == nStyle)
                segments.emplace_back(p->Data().points[0], p->Data().points[1]);
        return segments;
    }
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const auto& box : VXWin::CMessageBoxService::Shown())
            texts << box.sText;
        return texts;
    }
    CTraceSurface* AddHop(std::uint32_t nID, const QString& sName)
    {
        CTraceSurfaceContainer& hops = m_project.GetTraceSurfaceContainer();
        return hops.Add(CTraceSurface(nID, &hops, nullptr, nullptr, sName, 0, false, 0.f, 0, 0));
    }

    CProject m_project;
    Draxon::IDocument* m_pDoc = nullptr;
    CGraphSheet* m_pSheet = nullptr;
    CGraphSheet* m_pOther = nullptr;
};

QPointF P(double x, double y)
{
    return QPointF(x, y);
}

} // namespace

TEST_F(SymbolsOnLinesTest, GroundAndChassisDrawTheirStrokesByOrientation)
{
    CLineBase* pLine = Line(CDPoint(10, 20), CDPoint(10, 50));
    auto* pGround = Add<CCrossRefUGOSpecSymb>(NewID(), m_pSheet, CCrossRefUGOSpecSymb::kGround);
    pGround->SetLine(pLine);
    // The placement stands at the symbol's point; the strokes are drawn from the attach point.
    pGround->SetPoint(CDPoint(10, 20));
    ASSERT_EQ(pGround->GetOrientation(), 3) << "new symbols point down";
    const std::uint32_t nReference = pGround->Draw(m_pDoc, true);
    ASSERT_NE(nReference, 0u);
    EXPECT_EQ(pGround->GetReference(), nReference) << "bound to the symbol";
    EXPECT_EQ(Segments(Macro(*pGround)), (std::vector<Segment>{{P(0, 0), P(0, -5)},
                                                               {P(-2.5, -5), P(2.5, -5)},
                                                               {P(-1.5, -6), P(1.5, -6)},
                                                               {P(-0.5, -7), P(0.5, -7)}}));

    CLineBase* pFrame = Line(CDPoint(40, 20), CDPoint(70, 20));
    auto* pChassis = Add<CCrossRefUGOSpecSymb>(NewID(), m_pSheet, CCrossRefUGOSpecSymb::kChassis);
    pChassis->SetLine(pFrame);
    pChassis->SetLineEnd(0);
    pChassis->SetOrientation(0);
    pChassis->SetPoint(CDPoint(70, 20));
    pChassis->Draw(m_pDoc, true);
    EXPECT_EQ(Segments(Macro(*pChassis), 1), (std::vector<Segment>{{P(0, 0), P(4, 0)}}));
    EXPECT_EQ(Segments(Macro(*pChassis), 7), (std::vector<Segment>{{P(4, 2), P(4, -2)}}))
        << "the bar in line style 7";

    QString sCaption;
    CDPoint handle;
    QString sText;
    std::int32_t nCursor = 0;
    ASSERT_TRUE(pChassis->GetHotPoint(1, handle, sText, &nCursor));
    EXPECT_EQ(handle, CDPoint(4, 0));
    EXPECT_EQ(nCursor, CCrossRefUGOBase::kRotateCursor);
    ASSERT_TRUE(pChassis->GetHotPointCaption(1, sCaption));
    EXPECT_EQ(sCaption, QStringLiteral("Повернуть"));
    ASSERT_TRUE(pChassis->GetHotPoint(0, handle, sText, nullptr));
    EXPECT_EQ(sText, QStringLiteral("0"));
    EXPECT_FALSE(pChassis->GetHotPoint(2, handle, sText, nullptr));
    EXPECT_FALSE(pChassis->GetHotPointCaption(2, sCaption));
}

// The rotation handle snaps to the nearest quarter; ties go to the earlier one and a full turn
// is the first.
TEST_F(SymbolsOnLinesTest, TheRotationHandleSnapsToQuartersAndRedrawsOnlyOnAChange)
{
    CLineBase* pLine = Line(CDPoint(0, 0), CDPoint(0, 30));
    auto* pGround = Add<CCrossRefUGOSpecSymb>(NewID(), m_pSheet, CCrossRefUGOSpecSymb::kGround);
    pGround->SetLine(pLine);
    pGround->Draw(m_pDoc, true);
    const auto at = [](double dDegrees) {
        const double a = dDegrees * std::numbers::pi / 180.0;
        return CDPoint(10 * std::cos(a), 10 * std::sin(a));
    };
    const struct
    {
        double dDegrees;
        std::int32_t nFrom;
        std::int32_t nTo;
    } cases[] = {{45, 3, 0}, {350, 1, 0}, {135, 3, 1}, {100, 0, 1}, {225, 0, 2}, {300, 0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dDegrees);
        pGround->SetOrientation(c.nFrom);
        EXPECT_TRUE(pGround->MoveHotPoint(m_pDoc, 1, at(c.dDegrees)));
        EXPECT_EQ(pGround->GetOrientation(), c.nTo);
    }
    // Orientation 3 now; the stem points down and the symbol was drawn anew.
    ASSERT_EQ(Segments(Macro(*pGround)).front(), Segment(P(0, 0), P(0, -5)));
    const std::uint32_t nStem = Parts(Macro(*pGround), Draxon::EObjType::Segment)[0]->Reference();
    EXPECT_TRUE(pGround->MoveHotPoint(m_pDoc, 1, at(280)));
    EXPECT_EQ(pGround->GetOrientation(), 3);
    EXPECT_EQ(Parts(Macro(*pGround), Draxon::EObjType::Segment)[0]->Reference(), nStem)
        << "the same quarter draws nothing";
    EXPECT_TRUE(pGround->MoveHotPoint(m_pDoc, 0, at(10))) << "the centre does not move";
    EXPECT_FALSE(pGround->MoveHotPoint(m_pDoc, 2, at(10)));
    // Without a host object nothing is drawn.
    CCrossRefUGOSpecSymb loose(NewID(), m_pSheet, CCrossRefUGOSpecSymb::kGround);
    EXPECT_EQ(loose.Rebuild(m_pDoc), 0u);
}

TEST_F(SymbolsOnLinesTest, ALineBreakTellsWhereItsPartnerIs)
{
    CLineBase* pHere = Line(CDPoint(100, 100), CDPoint(150, 100));
    CLineBase* pThere = Line(CDPoint(60, 80), CDPoint(60, 120), CLineBase::kSimple, m_pOther);
    Node(pHere, QStringLiteral("A7"));
    Node(pHere, QStringLiteral("A2"));
    Node(pThere, QStringLiteral("B1"));
    CCrossRefUGO* pFirst = Break(pHere, 0, CCrossRefUGO::kOtherView);
    CCrossRefUGO* pSecond = Break(pThere, 1, CCrossRefUGO::kOtherView);
    m_project.GetPContainer().CreateCrossRefConnection(pFirst, pSecond);
    ASSERT_EQ(pFirst->GetPartner(), pSecond);
    ASSERT_EQ(pSecond->GetPartner(), pFirst);

    // The first symbol shows where the second stands: its markings, sheet and zone.
    pSecond->UpdateZoneText(m_pDoc);
    ASSERT_FALSE(pSecond->GetZoneText().isEmpty());
    m_pOther->SetNumberText(QStringLiteral("2"));
    const QString sSheet = QStringLiteral("2");
    EXPECT_EQ(pSecond->GetText(pFirst),
              QStringLiteral("   B1(%1,%2)").arg(sSheet, pSecond->GetZoneText()));
    EXPECT_EQ(pFirst->GetNetMarkings(pSecond), QStringLiteral("A7,A2")) << "in wire order";
    // Without zone, without sheet number, without anything.
    SetDocumentSetting(108, 0);
    EXPECT_EQ(pSecond->GetText(pFirst), QStringLiteral("   B1(%1)").arg(sSheet));
    SetDocumentSetting(107, 0);
    EXPECT_EQ(pSecond->GetText(pFirst), QStringLiteral("   B1"));
    SetDocumentSetting(106, 0);
    SetDocumentSetting(109, 0);
    EXPECT_EQ(pSecond->GetText(pFirst), QStringLiteral("   "));
    // A group line reads the second set of options, still on.
    CLineBase* pGroup = Line(CDPoint(0, 0), CDPoint(0, 40), CLineBase::kGroup);
    pGroup->SetStyle(7);
    CCrossRefUGO* pOnGroup = Break(pGroup, 1, CCrossRefUGO::kOtherView);
    const CCrossRefUGO::TextFlags flags = pOnGroup->GetTextFlags();
    EXPECT_TRUE(flags.bNetMarking && flags.bSheet && flags.bZone && flags.bDocument);
    // Document designations name the document only where they differ.
    CCrossRefUGO::TextFlags onlyDocument;
    onlyDocument.bNetMarking = onlyDocument.bSheet = onlyDocument.bZone = false;
    EXPECT_EQ(pSecond->BuildText(pFirst, &onlyDocument, "ЩУ1", "ЩУ2"), QStringLiteral("   (ЩУ1)"));
    EXPECT_EQ(pSecond->BuildText(pFirst, &onlyDocument, "ЩУ1", "ЩУ1"), QStringLiteral("   "));
    EXPECT_EQ(pSecond->BuildText(pFirst, &onlyDocument, "ЩУ1", ""), QStringLiteral("   "));

    // Drawn, the symbol shows its partner's text; a lone symbol shows a blank.
    pFirst->Draw(m_pDoc, true);
    const auto texts = Parts(Macro(*pFirst), Draxon::EObjType::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.front()->Data().sText, pSecond->GetText(pFirst));
    CCrossRefUGO* pLone =
        Break(Line(CDPoint(200, 0), CDPoint(240, 0)), 0, CCrossRefUGO::kOtherView);
    pLone->Draw(m_pDoc, true);
    ASSERT_EQ(Parts(Macro(*pLone), Draxon::EObjType::Text).size(), 1u);
    EXPECT_EQ(Parts(Macro(*pLone), Draxon::EObjType::Text).front()->Data().sText, " ");
}

TEST_F(SymbolsOnLinesTest, AGroupLineBreakListsTheNodesThatPassItInMarkingOrder)
{
    CLineBase* pHere = Line(CDPoint(0, 0), CDPoint(0, 40), CLineBase::kGroup);
    CLineBase* pThere = Line(CDPoint(50, 0), CDPoint(50, 40), CLineBase::kGroup, m_pOther);
    // Simple lines enter each harness; the nodes both sides share pass the break.
    const auto enter = [this](CLineBase* pGroup, CDPoint at, std::initializer_list<CPU*> nodes) {
        for (CPU* pNode : nodes) {
            CLineBase* pSimple =
                Line(at, at + CDPoint(-20, 0), CLineBase::kSimple, pGroup->GetSheet());
            pSimple->AddWire()->m_pPU = pNode;
            // On a circuit sheet a simple line enters a harness under a group number.
            static_cast<CSimpleLine*>(pSimple)->m_StartGroupText.SetText("1");
        }
        m_project.GetPContainer().AddPointAt(m_pDoc, pGroup->GetSheet(), at, false, false);
    };
    CPUContainer& nodes = m_project.GetPUContainer();
    CPU* pA10 = nodes.AddPU();
    CPU* pA9 = nodes.AddPU();
    CPU* pBlank = nodes.AddPU();
    CPU* pOnlyHere = nodes.AddPU();
    pA10->SetValue(CPU::kMarking, "A10");
    pA9->SetValue(CPU::kMarking, "A9");
    pOnlyHere->SetValue(CPU::kMarking, "C1");
    enter(pHere, CDPoint(0, 40), {pBlank, pA9, pOnlyHere, pA10});
    enter(pThere, CDPoint(50, 40), {pA10, pBlank, pA9});
    CCrossRefUGO* pFirst = Break(pHere, 1, CCrossRefUGO::kOtherView);
    CCrossRefUGO* pSecond = Break(pThere, 1, CCrossRefUGO::kOtherView);
    m_project.GetPContainer().CreateCrossRefConnection(pFirst, pSecond);
    // Plain text order; a node without a marking goes last.
    EXPECT_EQ(pFirst->GetNetMarkings(pSecond), QStringLiteral("A10,A9,"));
}

// The text stands beside the stem and reads upright: at 180 degrees it is turned over and the
// offset across the line is mirrored before the turn, so it stays above the line.
TEST_F(SymbolsOnLinesTest, TheTextStaysAboveTheLineWhicheverWayTheLineRuns)
{
    CLineBase* pLine = Line(CDPoint(0, 0), CDPoint(50, 0));
    CCrossRefUGO* pAtStart = Break(pLine, 1, CCrossRefUGO::kSameView);
    CCrossRefUGO* pAtEnd = Break(pLine, 0, CCrossRefUGO::kSameView);
    EXPECT_EQ(pAtStart->GetLineAngle(), 180.0);
    EXPECT_EQ(pAtEnd->GetLineAngle(), 0.0);
    EXPECT_EQ(pAtStart->ComputeTextPoint(), CDPoint(-1.08, 1.0));
    EXPECT_EQ(pAtEnd->ComputeTextPoint(), CDPoint(51.08, 1.0));

    pAtStart->Draw(m_pDoc, true);
    pAtEnd->Draw(m_pDoc, true);
    const Draxon::CObjectData turned = Parts(Macro(*pAtStart), Draxon::EObjType::Text)[0]->Data();
    EXPECT_EQ(turned.dAngle, 0.0);
    EXPECT_EQ(turned.nAlign, 0);
    const Draxon::CObjectData straight = Parts(Macro(*pAtEnd), Draxon::EObjType::Text)[0]->Data();
    EXPECT_EQ(straight.dAngle, 0.0);
    EXPECT_EQ(straight.nAlign, 2);
    // Kind 3 draws the stem and both barbs.
    EXPECT_EQ(Segments(Macro(*pAtStart)),
              (std::vector<Segment>{
                  {P(0, 0), P(-7, 0)}, {P(-7, 0), P(-2.08, -0.87)}, {P(-7, 0), P(-2.08, 0.87)}}));
    pAtEnd->SetSymbolKind(CCrossRefUGO::kOtherView);
    pAtEnd->Rebuild(m_pDoc);
    EXPECT_EQ(Segments(Macro(*pAtEnd)), (std::vector<Segment>{{P(50, 0), P(57, 0)}}))
        << "kind 4: the stem alone";
    EXPECT_EQ(Parts(Macro(*pAtEnd), Draxon::EObjType::Text).size(), 1u) << "drawn anew, once";

    // Dragging the text moves its offset; the offset is kept in the line's frame.
    CDPoint hot;
    QString sText;
    ASSERT_TRUE(pAtStart->GetHotPoint(0, hot, sText, nullptr));
    EXPECT_EQ(hot, CDPoint(-1.08, 1.0));
    EXPECT_TRUE(pAtStart->MoveHotPoint(m_pDoc, 0, CDPoint(-10, 3)));
    EXPECT_NEAR(pAtStart->GetTextOffset().x, 10.0, 1e-9);
    EXPECT_NEAR(pAtStart->GetTextOffset().y, 3.0, 1e-9);
    EXPECT_EQ(pAtStart->ComputeTextPoint(), CDPoint(-10, 3));
    EXPECT_EQ(Parts(Macro(*pAtStart), Draxon::EObjType::Text).size(), 1u);
    EXPECT_EQ(Parts(Macro(*pAtStart), Draxon::EObjType::Text)[0]->Data().points[0], P(-10, 3));
    QString sCaption;
    EXPECT_TRUE(pAtStart->GetHotPointCaption(0, sCaption));
    EXPECT_EQ(sCaption, QStringLiteral("Переместить текст"));
    EXPECT_FALSE(pAtStart->GetHotPoint(1, hot, sText, nullptr));

    // On a bus the text clears half the bus width.
    m_project.GetSettings().m_values.SetStringValue(5, QStringLiteral("4"));
    CCrossRefUGO* pOnBus =
        Break(Line(CDPoint(0, 20), CDPoint(40, 20), CLineBase::kBus), 0, CCrossRefUGO::kOtherView);
    pOnBus->ResetTextOffset();
    EXPECT_NEAR(pOnBus->GetTextOffset().x, 1.07596, 1e-5);
    EXPECT_NEAR(pOnBus->GetTextOffset().y, 3.0, 1e-12);
    pAtStart->ResetTextOffset();
    EXPECT_NEAR(pAtStart->GetTextOffset().y, 1.0, 1e-12);
}

TEST_F(SymbolsOnLinesTest, OpeningAPartnerSheetThatCannotOpenSaysSo)
{
    CLineBase* pHere = Line(CDPoint(0, 0), CDPoint(50, 0));
    CLineBase* pThere = Line(CDPoint(0, 0), CDPoint(0, 40), CLineBase::kSimple, m_pOther);
    CCrossRefUGO* pFirst = Break(pHere, 0, CCrossRefUGO::kOtherView);
    CCrossRefUGO* pSecond = Break(pThere, 1, CCrossRefUGO::kOtherView);
    m_project.GetPContainer().CreateCrossRefConnection(pFirst, pSecond);
    // The project has no file: the partner's sheet has no document to open.
    pFirst->OpenPartnerSheet(true);
    ASSERT_FALSE(VXWin::CMessageBoxService::Shown().empty());
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().back().sText,
              QStringLiteral("Невозможно открыть лист 'Там'"));
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().back().sCaption, QStringLiteral("Ошибка"));
    EXPECT_EQ(CProjectContainer::Instance().GetActiveSheet(), m_pSheet) << "nothing changed";
}

TEST_F(SymbolsOnLinesTest, ACableMarkIsAnOvalThatStretchesAndTurns)
{
    auto* pMark = Add<CCableMarkSpecSymb>(NewID(), m_pSheet, CDPoint(20, 30), 3, 6.0, true);
    ASSERT_NE(pMark->Draw(m_pDoc, true), 0u);
    Draxon::IDrawingObject* pMacro = Macro(*pMark);
    ASSERT_TRUE(pMacro);
    EXPECT_EQ(pMacro->Data().points[0], P(20, 30)) << "placed at the anchor";
    EXPECT_EQ(Parts(pMacro, Draxon::EObjType::Arc).size(), 2u);
    EXPECT_TRUE(Segments(pMacro).empty()) << "a circle of two half circles";
    const auto arcs = Parts(pMacro, Draxon::EObjType::Arc);
    EXPECT_EQ(arcs[0]->Data().points, (std::vector<QPointF>{P(0, 0), P(0, 6), P(0, -6)}));
    EXPECT_EQ(arcs[1]->Data().points, (std::vector<QPointF>{P(0, 0), P(0, -6), P(0, 6)}));
    EXPECT_TRUE(Parts(pMacro, Draxon::EObjType::Text).empty()) << "no cable yet";

    CDPoint hot;
    QString sText;
    std::int32_t nCursor = 0;
    ASSERT_TRUE(pMark->GetHotPoint(4, hot, sText, &nCursor));
    EXPECT_EQ(hot, CDPoint(6, 0));
    EXPECT_EQ(nCursor, 0) << "no cursor for the stretch";
    ASSERT_TRUE(pMark->GetHotPoint(1, hot, sText, &nCursor));
    EXPECT_EQ(hot, CDPoint(-4.24, -4.24));
    EXPECT_EQ(nCursor, CCrossRefUGOBase::kRotateCursor);

    // Stretched to 10: a stadium of straight length 8.
    EXPECT_TRUE(pMark->MoveHotPoint(m_pDoc, 4, CDPoint(10, 3)));
    EXPECT_EQ(pMark->GetStraightLength(), 8.0);
    EXPECT_EQ(Segments(Macro(*pMark)),
              (std::vector<Segment>{{P(-4, 6), P(4, 6)}, {P(-4, -6), P(4, -6)}}));
    EXPECT_EQ(pMark->GetHalfExtent(false), 10.0);
    EXPECT_EQ(pMark->GetHalfExtent(true), 6.0);
    // Turned a quarter: the handle at (0, -r) turned by -45 then by the angle.
    EXPECT_TRUE(pMark->MoveHotPoint(m_pDoc, 1, CDPoint(6, -6)));
    EXPECT_EQ(pMark->GetMarkAngle(), 90.0);
    EXPECT_EQ(pMark->GetHalfExtent(true), 10.0);
    EXPECT_EQ(pMark->GetHalfExtent(false), 6.0);
    EXPECT_EQ(Segments(Macro(*pMark)),
              (std::vector<Segment>{{P(-6, -4), P(-6, 4)}, {P(6, -4), P(6, 4)}}));
    ASSERT_TRUE(pMark->GetHotPoint(4, hot, sText, nullptr));
    EXPECT_EQ(hot, CDPoint(0, 10));
    // Pulled inside the radius: a circle again.
    EXPECT_TRUE(pMark->MoveHotPoint(m_pDoc, 4, CDPoint(0, 2)));
    EXPECT_EQ(pMark->GetStraightLength(), 0.0);
    EXPECT_TRUE(Segments(Macro(*pMark)).empty());
    EXPECT_FALSE(pMark->MoveHotPoint(m_pDoc, 5, CDPoint()));
    QString sCaption;
    EXPECT_TRUE(pMark->GetHotPointCaption(4, sCaption));
    EXPECT_EQ(sCaption, QStringLiteral("Деформировать символ"));
}

TEST_F(SymbolsOnLinesTest, ACableMarkPlacesItsTypeWhereTheHarnessLeavesAndFlipsItWhenMoved)
{
    auto* pMark = Add<CCableMarkSpecSymb>(NewID(), m_pSheet, CDPoint(0, 10), 3, 6.0, true);
    // Nothing to place without a group line at the anchor.
    pMark->PlaceTexts();
    EXPECT_EQ(pMark->GetTypeText().GetPosition(), CDPoint());
    CLineBase* pRight = Line(CDPoint(0, 10), CDPoint(30, 10), CLineBase::kGroup);
    LinkAtAnchor(pRight, pMark);
    pMark->PlaceTexts();
    EXPECT_EQ(pMark->GetDesignation().GetPosition(), CDPoint(0, -1.5));
    EXPECT_EQ(pMark->GetTypeText().GetPosition(), CDPoint(7.39, 1.3)) << "(7.5, 0) turned by 10";
    EXPECT_EQ(pMark->GetTypeAngle(), 0.0);
    EXPECT_EQ(pMark->GetTypeAlign(), 0);

    // Across the vertical axis a horizontal type text flips; across the horizontal one not.
    pMark->MoveHotPoint(m_pDoc, 2, CDPoint(-8, 2));
    EXPECT_EQ(pMark->GetTypeAlign(), 2);
    pMark->MoveHotPoint(m_pDoc, 2, CDPoint(-8, -2));
    EXPECT_EQ(pMark->GetTypeAlign(), 2);
    pMark->MoveHotPoint(m_pDoc, 2, CDPoint(8, -2));
    EXPECT_EQ(pMark->GetTypeAlign(), 0);
    EXPECT_EQ(pMark->GetTypeText().GetPosition(), CDPoint(8, -2));

    // With two group lines at the anchor, one leaving to the left places the texts as to the
    // right; one leaving at 45 degrees swings the text by 3 and keeps its angle and alignment.
    auto* pSecond = Add<CCableMarkSpecSymb>(NewID(), m_pSheet, CDPoint(100, 10), 3, 6.0, true);
    CConPoint* pPoint =
        LinkAtAnchor(Line(CDPoint(100, 10), CDPoint(70, 10), CLineBase::kGroup), pSecond);
    pSecond->PlaceTexts();
    EXPECT_EQ(pSecond->GetTypeAlign(), 2) << "alone to the left, the text ends at its point";
    EXPECT_EQ(pSecond->GetTypeText().GetPosition(), CDPoint(-7.39, 1.3));
    pPoint->AddLine(Line(CDPoint(100, 10), CDPoint(100, 40), CLineBase::kGroup));
    pSecond->PlaceTexts();
    EXPECT_EQ(pSecond->GetTypeAlign(), 0);
    EXPECT_EQ(pSecond->GetTypeText().GetPosition(), CDPoint(7.39, 1.3));
    // Upwards first among several: placed as downwards.
    auto* pThird = Add<CCableMarkSpecSymb>(NewID(), m_pSheet, CDPoint(150, 10), 3, 6.0, true);
    LinkAtAnchor(Line(CDPoint(150, 10), CDPoint(150, 40), CLineBase::kGroup), pThird)
        ->AddLine(Line(CDPoint(150, 10), CDPoint(180, 10), CLineBase::kGroup));
    pThird->PlaceTexts();
    EXPECT_EQ(pThird->GetTypeAngle(), 90.0);
    EXPECT_EQ(pThird->GetTypeAlign(), 2);
    EXPECT_EQ(pThird->GetTypeText().GetPosition(), CDPoint(-1.3, -7.39));

    auto* pSlant = Add<CCableMarkSpecSymb>(NewID(), m_pSheet, CDPoint(200, 10), 3, 6.0, true);
    LinkAtAnchor(Line(CDPoint(200, 10), CDPoint(230, 40), CLineBase::kGroup), pSlant);
    pSlant->PlaceTexts();
    EXPECT_EQ(pSlant->GetTypeText().GetPosition(), CDPoint(4.01, 4.46)) << "(4.24, 4.24) by 3";
    EXPECT_EQ(pSlant->GetTypeAlign(), 0);
}

TEST_F(SymbolsOnLinesTest, ACordMarkMovesItsShelfAndMirrorsItsText)
{
    auto* pMark = Add<CCordMarkSpecSymb>(NewID(), m_pSheet, CDPoint(10, 10), 3);
    pMark->ResetShelf();
    EXPECT_EQ(pMark->GetShelf(), CDPoint(5.0, 8.66));
    EXPECT_EQ(pMark->GetText().GetPosition(), CDPoint(5.0, 9.66));
    ASSERT_NE(pMark->Draw(m_pDoc, true), 0u);
    // No hop: the leader and a bare shelf.
    EXPECT_EQ(Segments(Macro(*pMark)),
              (std::vector<Segment>{{P(5, 8.66), P(9, 8.66)}, {P(0, 0), P(5, 8.66)}}));

    // Across the anchor: the text goes with the shelf and flips its alignment.
    EXPECT_TRUE(pMark->MoveHotPoint(m_pDoc, 2, CDPoint(-5, 8.66)));
    EXPECT_EQ(pMark->GetShelf(), CDPoint(-5, 8.66));
    EXPECT_EQ(pMark->GetText().GetPosition(), CDPoint(-5, 9.66));
    EXPECT_EQ(pMark->GetTextAlign(), 2);
    EXPECT_EQ(Segments(Macro(*pMark)),
              (std::vector<Segment>{{P(-5, 8.66), P(-9, 8.66)}, {P(0, 0), P(-5, 8.66)}}))
        << "the bare shelf runs to the left";
    // On the same side the text keeps its offset and alignment.
    pMark->MoveHotPoint(m_pDoc, 2, CDPoint(-8, 4));
    EXPECT_EQ(pMark->GetText().GetPosition(), CDPoint(-8, 5));
    EXPECT_EQ(pMark->GetTextAlign(), 2);
    // A vertical text is mirrored about the shelf and moved by its height instead.
    pMark->MoveHotPoint(m_pDoc, 0, CDPoint(-9, 6));
    ASSERT_TRUE(pMark->MoveHotPoint(m_pDoc, 1, CDPoint(-9, 20)));
    ASSERT_EQ(pMark->GetTextAngle(), 270.0) << "alignment 2 reads the handle turned over";
    ASSERT_TRUE(pMark->MoveHotPoint(m_pDoc, 1, CDPoint(-9, -20)));
    ASSERT_EQ(pMark->GetTextAngle(), 90.0);
    const double h = pMark->GetText().GetStyle().m_dHeight;
    pMark->MoveHotPoint(m_pDoc, 2, CDPoint(8, 4));
    EXPECT_DOUBLE_EQ(pMark->GetText().GetPosition().x, 8 + 1 + h);
    EXPECT_EQ(pMark->GetText().GetPosition().y, 6.0);
    EXPECT_EQ(pMark->GetTextAlign(), 2) << "kept";
    QString sCaption;
    EXPECT_TRUE(pMark->GetHotPointCaption(2, sCaption));
    EXPECT_EQ(sCaption, QStringLiteral("Переместить полку"));
    EXPECT_FALSE(pMark->MoveHotPoint(m_pDoc, 3, CDPoint()));
}

// Names come from the nodes of the harness's wires: none warns, one is taken, several are
// offered in the selection dialog.
TEST_F(SymbolsOnLinesTest, ACordMarkTakesTheHopOfItsHarness)
{
    ASSERT_TRUE(dynamic_cast<CSheetE3*>(m_pSheet)) << "a circuit sheet keeps the group's wires";
    CLineBase* pGroup = Line(CDPoint(0, 0), CDPoint(0, 40), CLineBase::kGroup);
    auto* pMark = Add<CCordMarkSpecSymb>(NewID(), m_pSheet, CDPoint(0, 20), 3);
    pMark->ResetShelf();
    // Without a group line at the anchor nothing happens.
    pMark->AssignHop(m_pDoc);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
    LinkAtAnchor(pGroup, pMark);
    pMark->Draw(m_pDoc, true);

    pMark->AssignHop(m_pDoc);
    EXPECT_EQ(BoxTexts(), QStringList{"Групповая линия связи не содержит подключений к аппаратам "
                                      "поверхности."});
    EXPECT_EQ(pMark->GetHopID(), -1);

    AddHop(41, "Ж1");
    AddHop(42, "Ж2");
    CPU* pNode = Node(pGroup, "N1");
    pNode->TraceSurfaces() = {41, 404};
    pMark->AssignHop(m_pDoc);
    EXPECT_EQ(pMark->GetHopID(), 41);
    EXPECT_EQ(pMark->GetText().GetText(), "Ж1");
    EXPECT_EQ(pNode->TraceSurfaces(), std::vector<std::uint32_t>{41}) << "the lost hop goes";
    const auto texts = Parts(Macro(*pMark), Draxon::EObjType::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->Data().sText, "Ж1");
    // The shelf under the text has the text's measured length.
    ASSERT_GT(pMark->GetTextLength(), 0.0);
    EXPECT_EQ(Segments(Macro(*pMark)).size(), 2u) << "the leader and the text's shelf";
    CDPoint hot;
    QString sText;
    ASSERT_TRUE(pMark->GetHotPoint(1, hot, sText, nullptr));
    EXPECT_NEAR(hot.x, 5.0 + pMark->GetTextLength(), 0.01);

    // Several: the dialog offers them; cancelled, nothing changes.
    Node(pGroup, "N2")->TraceSurfaces() = {42};
    VXWin::CDialogService::QueueAnswer({"Выбор кабелей (жгутов)", {}, {"cancel"}});
    pMark->AssignHop(m_pDoc);
    EXPECT_EQ(pMark->GetHopID(), 41);
    VXWin::CDialogService::QueueAnswer({"Выбор кабелей (жгутов)", {{"markings", "Ж2"}}, {"ok"}});
    pMark->AssignHop(m_pDoc);
    EXPECT_EQ(VXWin::CDialogService::PendingAnswers(), 0u);
    EXPECT_EQ(pMark->GetHopID(), 42);
    EXPECT_EQ(pMark->GetText().GetText(), "Ж2");
    EXPECT_EQ(Parts(Macro(*pMark), Draxon::EObjType::Text)[0]->Data().sText, "Ж2");
}

TEST_F(SymbolsOnLinesTest, ACableMarkWithoutCablesOnItsHarnessWarns)
{
    CLineBase* pGroup = Line(CDPoint(0, 0), CDPoint(40, 0), CLineBase::kGroup);
    auto* pMark = Add<CCableMarkSpecSymb>(NewID(), m_pSheet, CDPoint(20, 0), 3, 6.0, true);
    pMark->AssignCable(m_pDoc);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty()) << "no group line at the anchor";
    LinkAtAnchor(pGroup, pMark);
    Node(pGroup, "N1");
    pMark->Draw(m_pDoc, true);
    pMark->AssignCable(m_pDoc);
    EXPECT_EQ(BoxTexts(), QStringList{"Не назначен тип кабеля."});
    EXPECT_EQ(pMark->GetCableID(), -1);
    EXPECT_TRUE(Parts(Macro(*pMark), Draxon::EObjType::Text).empty());
    EXPECT_EQ(Parts(Macro(*pMark), Draxon::EObjType::Arc).size(), 2u) << "the outline stays";
}

// A refresh of a connection-diagram sheet draws each of its marks anew, once; the marks of other
// sheets stay as they are.
TEST_F(SymbolsOnLinesTest, AConnectionSheetRefreshRedrawsItsMarksOnce)
{
    CDocumentBase* pDiagram = m_project.GetDocuments().CreateDocument(1);
    auto* pSheet = dynamic_cast<CSheetE4*>(pDiagram->AddSheet("Схема соединений"));
    ASSERT_TRUE(pSheet);
    m_pSheet->GetStorage().Detach();
    ASSERT_TRUE(pSheet->GetStorage().Attach(m_pDoc, true));
    CProjectContainer::Instance().SetActiveSheet(pSheet);
    auto* pCable = Add<CCableMarkSpecSymb>(NewID(), pSheet, CDPoint(20, 20), 3, 6.0, true);
    auto* pCord = Add<CCordMarkSpecSymb>(NewID(), pSheet, CDPoint(60, 20), 3);
    pCord->ResetShelf();
    auto* pElsewhere = Add<CCableMarkSpecSymb>(NewID(), m_pOther, CDPoint(20, 20), 3, 6.0, true);
    pCable->Draw(m_pDoc, true);
    pCord->Draw(m_pDoc, true);
    const auto firstPart = [this](const CMacroObject& mark) {
        return Macro(mark)->Children().front()->Reference();
    };
    // The host references a step uses up.
    const auto probe = [this] {
        Draxon::CObjectData point;
        point.eType = Draxon::EObjType::Point;
        point.points = {QPointF(0, 0)};
        return m_pDoc->AddObject(point)->Reference();
    };
    const auto used = [&probe](const std::function<void()>& step) {
        const std::uint32_t nFrom = probe();
        step();
        return probe() - nFrom - 1;
    };
    const std::uint32_t nOneRedraw =
        used([&] { pCable->Rebuild(m_pDoc); }) + used([&] { pCord->Rebuild(m_pDoc); });
    ASSERT_GT(nOneRedraw, 0u);
    const std::uint32_t nCableBefore = firstPart(*pCable);
    const std::uint32_t nCordBefore = firstPart(*pCord);
    for (int nRefresh = 1; nRefresh <= 2; ++nRefresh) {
        SCOPED_TRACE(nRefresh);
        EXPECT_EQ(used([&] { pSheet->RefreshSheet(m_pDoc); }), nOneRedraw)
            << "each mark drawn once";
    }
    EXPECT_NE(firstPart(*pCable), nCableBefore);
    EXPECT_NE(firstPart(*pCord), nCordBefore);
    EXPECT_EQ(pElsewhere->GetReference(), 0u) << "not drawn on this sheet";
}

// While its line is edited in the host, a mark follows its host object and is attached again at
// the new anchor.
TEST_F(SymbolsOnLinesTest, AMarkFollowsAnEditedLineAndIsRelinkedWhereItWasLeft)
{
    CLineBase* pGroup = Line(CDPoint(0, 0), CDPoint(0, 40), CLineBase::kGroup);
    auto* pMark = Add<CCordMarkSpecSymb>(NewID(), m_pSheet, CDPoint(0, 20), 3);
    pMark->ResetShelf();
    LinkAtAnchor(pGroup, pMark);
    const std::uint32_t nReference = pMark->Draw(m_pDoc, true);
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(nReference);
    Draxon::CObjectData data = pMacro->Data();
    data.points = {QPointF(0, 30.004)};
    pMacro->SetData(data);
    pMacro->Update();

    EXPECT_FALSE(pMark->FollowEditedLine(nReference)) << "the line is not being edited";
    EXPECT_EQ(*pMark->GetAttachPoint(), CDPoint(0, 20));
    for (CLineBase* pLine : m_project.GetPContainer().FindPointOfSpecSymbol(pMark)->GetLines())
        pLine->m_bEditing = true;
    ASSERT_TRUE(pMark->FollowEditedLine(nReference));
    EXPECT_EQ(*pMark->GetAttachPoint(), CDPoint(0, 30)) << "rounded";
    EXPECT_EQ(pMark->m_nRelink, 1);
    for (const auto& pEnd : m_project.GetPContainer().GetItems())
        if (auto* pPoint = dynamic_cast<CConPoint*>(pEnd.get()))
            for (CLineBase* pLine : pPoint->GetLines())
                pLine->m_bEditing = false;

    pMark->Relink(m_pDoc);
    const CConPoint* pNow = m_project.GetPContainer().FindPointOfSpecSymbol(pMark);
    ASSERT_TRUE(pNow);
    EXPECT_EQ(pNow->GetPoint(0), CDPoint(0, 30));
    EXPECT_TRUE(pMark->HasLine());
    EXPECT_EQ(pMark->GetLine()->GetLineKind(), CLineBase::kGroup);
    EXPECT_EQ(m_pDoc->Object(pMark->GetReference())->Data().points[0], QPointF(0, 30));
}
