// Plug-in lines plugged onto the clamps of relay symbols on a sheet of the real host: their
// records, their connection's record, their marking text and their display switch.

#include "main/lines/tests/relaysymbolfixture.h"

#include "main/lines/lcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/pcontainer.h"
#include "main/lines/plugindisplay.h"
#include "main/lines/pluginline.h"
#include "main/lines/simpleline.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idrawingobject.h"

#include <algorithm>
#include <set>

namespace {

class PlugInLineTest : public RelaySymbolFixture
{
protected:
    void SetUp() override
    {
        RelaySymbolFixture::SetUp();
        // A's clamp 2 and B's clamp 1 touch at (10, 0).
        m_pA = AddSymbol(10, CDPoint(0, 0));
        m_pB = AddSymbol(11, CDPoint(10, 0));
        m_pNode = m_project.GetPUContainer().AddPU();
        m_pNode->SetValue(CPU::kMarking, QStringLiteral("101"));
        m_sMarking = m_pNode->GetMarking();
        ASSERT_TRUE(m_sMarking.contains("101"));
    }

    CPlugInLine* AddPlugInLine(std::uint32_t nID, const CDPoint& at)
    {
        CLContainer& lines = m_project.GetLContainer();
        auto* pLine =
            static_cast<CPlugInLine*>(lines.CreateLine(CLineBase::kPlugIn, nID, m_pSheet, at, at));
        pLine->AddWire()->m_pPU = m_pNode;
        return pLine;
    }

    // The point of the line plugged onto A's clamp 2 and B's clamp 1.
    CConPoint* PlugIn(CPlugInLine* pLine)
    {
        CPContainer& points = m_project.GetPContainer();
        const std::int32_t nKind = points.GetIDKind();
        auto pPoint = points.CreatePointAtSymbolClamp(
            std::make_unique<CLCPUGOSimple>(nKind, m_project.GetNewID(nKind), m_pSheet,
                                            pLine->GetStart()),
            pLine, m_pA, 2);
        pPoint->GetPlugInConnection()->AddClamp(m_pB, 1);
        return static_cast<CConPoint*>(points.ReindexConnection(std::move(pPoint)));
    }

    static QByteArray PointsRecord(const CPContainer& points)
    {
        omemstream out;
        points.Save(out);
        return out.bytes();
    }

    // The container's points read back from a record into a fresh container of the project.
    std::unique_ptr<CPContainer> LoadPoints(const QByteArray& bytes, bool& bLoaded)
    {
        auto pPoints = std::make_unique<CPContainer>();
        pPoints->SetOwner(&m_project);
        imemstream in(bytes.constData(), std::size_t(bytes.size()));
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
        bLoaded = pPoints->Load(ls);
        EXPECT_EQ(in.remaining(), 0u) << "the stream read to its end";
        return pPoints;
    }

    std::vector<const Draxon::IDrawingObject*> Texts(std::uint32_t nMacro)
    {
        std::vector<const Draxon::IDrawingObject*> found;
        std::function<void(Draxon::IDrawingObject*)> walk = [&](Draxon::IDrawingObject* p) {
            for (Draxon::IDrawingObject* pChild : p->Children()) {
                if (pChild->Type() == Draxon::EObjType::Text)
                    found.push_back(pChild);
                walk(pChild);
            }
        };
        walk(m_pDoc->Object(nMacro));
        return found;
    }
    int Markers(std::uint32_t nMacro)
    {
        int n = 0;
        std::function<void(Draxon::IDrawingObject*)> walk = [&](Draxon::IDrawingObject* p) {
            for (Draxon::IDrawingObject* pChild : p->Children()) {
                n += pChild->Type() == Draxon::EObjType::Point;
                walk(pChild);
            }
        };
        walk(m_pDoc->Object(nMacro));
        return n;
    }

    CUGOE3* m_pA = nullptr;
    CUGOE3* m_pB = nullptr;
    CPU* m_pNode = nullptr;
    QString m_sMarking;
};

} // namespace

// The record is the kind tag 7, the base section every line writes, and the marking mode.
TEST_F(PlugInLineTest, TheRecordIsTheTagTheBaseSectionAndTheMarkingMode)
{
    CPlugInLine* pLine = AddPlugInLine(200, CDPoint(10, 0));
    pLine->m_nMarkingMode = 3;
    pLine->m_Text.SetText(QStringLiteral("101"));
    CLContainer& lines = m_project.GetLContainer();
    CSimpleLine simple(CLineBase::kLineKindIndex, 200, m_pSheet, CDPoint(10, 0), CDPoint(10, 0),
                       &lines);
    simple.AddWire()->m_pPU = m_pNode;
    simple.m_Text.SetText(QStringLiteral("101"));

    omemstream out;
    pLine->Save(out);
    omemstream simpleOut;
    simple.Save(simpleOut);
    const QByteArray bytes = out.bytes();
    const QByteArray base = simpleOut.bytes().mid(4, bytes.size() - 5);
    EXPECT_EQ(bytes.left(4), QByteArray("\x07\0\0\0", 4));
    EXPECT_EQ(bytes.mid(4, bytes.size() - 5), base);
    EXPECT_EQ(bytes.back(), '\x03');

    // Read back without its tag, as the container reads it, it writes the same record.
    CPlugInLine loaded(CLineBase::kLineKindIndex, 0, nullptr, CDPoint(), CDPoint(), &lines);
    imemstream in(bytes.constData() + 4, std::size_t(bytes.size() - 4));
    CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
    ASSERT_TRUE(loaded.Load(ls));
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(loaded.m_nMarkingMode, 3);
    omemstream again;
    loaded.Save(again);
    EXPECT_EQ(again.bytes(), bytes);
}

// The line container makes plug-in lines of kind 7 and reads them from the project's model.
TEST_F(PlugInLineTest, APlugInLineAndItsConnectionSurviveTheProjectModel)
{
    CPlugInLine* pLine = AddPlugInLine(200, CDPoint(10, 0));
    CConPoint* pPoint = PlugIn(pLine);
    const QByteArray record = PointsRecord(m_project.GetPContainer());

    // The point's record ends with the plug-in flag, the line's id and the connection.
    omemstream tail;
    for (std::uint32_t n : {1u, 200u, 2u, 10u, 5u, 2u, 11u, 5u, 1u})
        WriteValue(tail, n);
    EXPECT_TRUE(record.endsWith(tail.bytes()));

    bool bLoaded = false;
    std::unique_ptr<CPContainer> pPoints = LoadPoints(record, bLoaded);
    ASSERT_TRUE(bLoaded);
    ASSERT_EQ(pPoints->GetCount(), 1u);
    const auto* pLoaded = dynamic_cast<const CConPoint*>(pPoints->GetItems().front().get());
    ASSERT_TRUE(pLoaded);
    const CPlugInConnection* pPlugIn = pLoaded->GetPlugInConnection();
    ASSERT_TRUE(pPlugIn);
    ASSERT_EQ(pPlugIn->GetClampRefs().size(), 2u);
    EXPECT_EQ(pPlugIn->GetClampRefs()[0].pSymbol, m_pA);
    EXPECT_EQ(pPlugIn->GetClampRefs()[0].nClamp, 2);
    EXPECT_EQ(pPlugIn->GetClampRefs()[1].pSymbol, m_pB);
    EXPECT_EQ(pPlugIn->GetClampRefs()[1].nClamp, 1);
    EXPECT_EQ(pPlugIn->GetLine(), pLine);
    // The point is found under the last clamp's symbol.
    EXPECT_EQ(pPoints->FindConPointOfSymbolClamp(m_pB, 1), pLoaded);
    EXPECT_EQ(PointsRecord(*pPoints), record);
    EXPECT_EQ(PointsRecord(m_project.GetPContainer()), record);
    EXPECT_EQ(pPoint->GetPlugInConnection()->GetLine(), pLine);
}

// A connection naming a symbol the project no longer has is dropped whole; the point's record
// is read to its end, so the point after it loads as written.
TEST_F(PlugInLineTest, AConnectionWhoseSecondSymbolWasDeletedLoadsAsNone)
{
    CPlugInLine* pLine = AddPlugInLine(200, CDPoint(10, 0));
    PlugIn(pLine);
    CPlugInLine* pOther = AddPlugInLine(201, CDPoint(0, 0));
    CPContainer& points = m_project.GetPContainer();
    const std::int32_t nKind = points.GetIDKind();
    points.ReindexConnection(points.CreatePointAtSymbolClamp(
        std::make_unique<CLCPUGOSimple>(nKind, m_project.GetNewID(nKind), m_pSheet, CDPoint(0, 0)),
        pOther, m_pA, 1));
    // The record as the project wrote it before symbol B went: B's entry names id 99 instead.
    QByteArray record = PointsRecord(points);
    omemstream entryB;
    for (std::uint32_t n : {11u, 5u, 1u})
        WriteValue(entryB, n);
    const qsizetype nEntry = record.indexOf(entryB.bytes());
    ASSERT_GT(nEntry, 0);
    record[nEntry] = char(99);
    ASSERT_FALSE(m_project.GetUGOE3Container().Find(99));

    bool bLoaded = false;
    std::unique_ptr<CPContainer> pPoints = LoadPoints(record, bLoaded);
    ASSERT_TRUE(bLoaded);
    ASSERT_EQ(pPoints->GetCount(), 2u);
    const auto* pFirst = dynamic_cast<const CConPoint*>(pPoints->GetItems().front().get());
    const auto* pSecond = dynamic_cast<const CConPoint*>(pPoints->GetItems().back().get());
    ASSERT_TRUE(pFirst && pSecond);
    EXPECT_EQ(pFirst->GetPlugInConnection(), nullptr);
    ASSERT_TRUE(pSecond->GetPlugInConnection());
    ASSERT_EQ(pSecond->GetPlugInConnection()->GetClampRefs().size(), 1u);
    EXPECT_EQ(pSecond->GetPlugInConnection()->GetClampRefs()[0].pSymbol, m_pA);
    EXPECT_EQ(pSecond->GetPlugInConnection()->GetClampRefs()[0].nClamp, 1);
}

// A clamp count beyond the bytes left is a damaged project, not a long read.
TEST_F(PlugInLineTest, AClampCountBeyondTheDataRefusesTheStream)
{
    PlugIn(AddPlugInLine(200, CDPoint(10, 0)));
    QByteArray record = PointsRecord(m_project.GetPContainer());
    // The count stands before the two entries of 12 bytes.
    const qsizetype nCount = record.size() - 28;
    ASSERT_EQ(record.mid(nCount, 4), QByteArray("\x02\0\0\0", 4));
    record[nCount] = '\x03';
    auto pPoints = std::make_unique<CPContainer>();
    pPoints->SetOwner(&m_project);
    imemstream in(record.constData(), std::size_t(record.size()));
    CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
    EXPECT_THROW(pPoints->Load(ls), CVXError);
}

// The text stands 2.5 above the start, or below it for angles in (112.5, 292.5], turned about
// the start by the text's angle.
TEST_F(PlugInLineTest, TheMarkingStandsBesideTheStartTurnedByItsAngle)
{
    struct SCase
    {
        double dAngle;
        CDPoint at;
    };
    for (const SCase& c : {SCase{0.0, CDPoint(10, 2.5)}, SCase{112.5, CDPoint(7.69, -0.96)},
                           SCase{180.0, CDPoint(10, 2.5)}, SCase{292.5, CDPoint(7.69, -0.96)}}) {
        CPlugInLine line(CLineBase::kLineKindIndex, 300, m_pSheet, CDPoint(10, 0), CDPoint(10, 0),
                         &m_project.GetLContainer());
        line.AddWire()->m_pPU = m_pNode;
        line.m_nMarkingMode = 2;
        line.m_Text.SetAngle(c.dAngle);
        line.UpdateTexts(m_pDoc, true, true, false);
        EXPECT_EQ(line.m_Text.GetText(), m_sMarking) << c.dAngle;
        EXPECT_TRUE(line.m_Text.IsVisible()) << c.dAngle;
        EXPECT_NEAR(line.m_Text.GetPosition().x, c.at.x, 1e-9) << c.dAngle;
        EXPECT_NEAR(line.m_Text.GetPosition().y, c.at.y, 1e-9) << c.dAngle;
        EXPECT_EQ(line.m_dTextAngle, c.dAngle);
    }
    // Marking mode 1 keeps the text hidden although the node has a marking.
    CPlugInLine hidden(CLineBase::kLineKindIndex, 301, m_pSheet, CDPoint(10, 0), CDPoint(10, 0),
                       &m_project.GetLContainer());
    hidden.AddWire()->m_pPU = m_pNode;
    hidden.m_nMarkingMode = 1;
    hidden.m_Text.SetVisible(true);
    hidden.UpdateTexts(m_pDoc, true, true, false);
    EXPECT_FALSE(hidden.m_Text.IsVisible());
}

// The text stands across the direction of the smallest-angled symbol it plugs into.
TEST_F(PlugInLineTest, TheTextAngleFollowsTheSymbolsOrientation)
{
    struct SCase
    {
        std::int32_t nA, nB;
        double dAngle;
    };
    for (const SCase& c : {SCase{2, 4, 0.0}, SCase{0, 4, 90.0}, SCase{6, 14, 0.0}}) {
        m_pA->SetOrientation(m_pDoc, c.nA);
        m_pB->SetOrientation(m_pDoc, c.nB);
        CPlugInConnection connection;
        connection.AddClamp(m_pA, 2);
        connection.AddClamp(m_pB, 1);
        EXPECT_EQ(connection.CalcTextAngle(), c.dAngle) << c.nA << ' ' << c.nB;
    }
    EXPECT_EQ(CPlugInConnection().CalcTextAngle(), 90.0);
}

// The display switch hides the marker and the text of every plug-in line of the active sheet,
// and shows them again.
TEST_F(PlugInLineTest, TheSwitchHidesAndShowsThePlugInLinesOfTheActiveSheet)
{
    CPlugInLine* pLine = AddPlugInLine(200, CDPoint(10, 0));
    pLine->m_nMarkingMode = 2;
    PlugIn(pLine);
    const std::uint32_t nMacro = pLine->Draw(m_pDoc, true);
    ASSERT_NE(nMacro, 0u);
    CLContainer& lines = m_project.GetLContainer();
    RedrawPlugInLines(lines);
    EXPECT_EQ(Markers(nMacro), 1);
    ASSERT_EQ(Texts(nMacro).size(), 1u);
    EXPECT_EQ(Texts(nMacro).front()->Data().sText, m_sMarking);

    PlugInDisplayOf(lines).bShown = false;
    RedrawPlugInLines(lines);
    EXPECT_EQ(Markers(nMacro), 0);
    EXPECT_TRUE(Texts(nMacro).empty());
    // A node change meanwhile draws no text either.
    pLine->UpdateTexts(m_pDoc, false, false, true);
    EXPECT_TRUE(Texts(nMacro).empty());

    PlugInDisplayOf(lines).bShown = true;
    RedrawPlugInLines(lines);
    EXPECT_EQ(Markers(nMacro), 1);
    ASSERT_EQ(Texts(nMacro).size(), 1u);
    EXPECT_EQ(Texts(nMacro).front()->Data().sText, m_sMarking);
}

// Saved with its project and reopened, the plug-in line keeps its kind and marking mode, and its
// point keeps the connection to the reopened symbols.
TEST_F(PlugInLineTest, APlugInLineSurvivesSavingAndReopeningItsProject)
{
    CPlugInLine* pLine = AddPlugInLine(200, CDPoint(10, 0));
    pLine->m_nMarkingMode = 2;
    PlugIn(pLine);
    omemstream model;
    WriteString(model, QStringLiteral("Щит"));
    m_project.Save(model);

    CProject reopened;
    imemstream in(model.bytes());
    ASSERT_EQ(reopened.Load(in, false), CProject::kLoadOk);
    const auto* pLoaded = dynamic_cast<const CPlugInLine*>(reopened.GetLContainer().FindLine(200));
    ASSERT_NE(pLoaded, nullptr) << reopened.GetLoadMessages().join('\n').toStdString();
    EXPECT_EQ(pLoaded->m_nMarkingMode, 2);
    EXPECT_EQ(pLoaded->GetLineKind(), CLineBase::kPlugIn);
    CUGOE3* pA = reopened.GetUGOE3Container().Find(10);
    CUGOE3* pB = reopened.GetUGOE3Container().Find(11);
    ASSERT_TRUE(pA && pB);
    const CConPoint* pPoint = reopened.GetPContainer().FindConPointOfSymbolClamp(pB, 1);
    ASSERT_NE(pPoint, nullptr);
    const CPlugInConnection* pPlugIn = pPoint->GetPlugInConnection();
    ASSERT_NE(pPlugIn, nullptr);
    ASSERT_EQ(pPlugIn->GetClampRefs().size(), 2u);
    EXPECT_EQ(pPlugIn->GetClampRefs()[0].pSymbol, pA);
    EXPECT_EQ(pPlugIn->GetClampRefs()[1].pSymbol, pB);
    EXPECT_EQ(pPlugIn->GetLine(), pLoaded);
}

// While a plug-in line is placed, the symbols under the cursor show their hot points; where two
// symbols' clamps touch, each gets a hot-point object there, or the plug-in line already plugged
// in there shows its own. Off every symbol the last ones stay shown until the quench.
TEST_F(PlugInLineTest, HotPointsFollowTheCursorOverTheSymbolsAndGoWithTheQuench)
{
    CLContainer& lines = m_project.GetLContainer();
    const auto shown = [](CUGOE3* pSymbol) {
        const CMarkerList& markers = pSymbol->Markers();
        return markers.size() == 1 && markers.front().nKind == kMarkerPlain;
    };
    const auto exists = [this](std::uint32_t nReference) {
        return nReference != 0 && m_pDoc->Object(nReference) != nullptr;
    };
    EXPECT_EQ(lines.QuenchPlugInHotPoints(m_pDoc, m_pSheet, 0), 0) << "nothing shown yet";
    lines.ShowPlugInHotPoints(m_pDoc, m_pSheet, CDPoint(300, 300), 1, 1);
    EXPECT_TRUE(PlugInDisplayOf(lines).highlightedSymbols.empty());
    EXPECT_TRUE(PlugInDisplayOf(lines).hotPointRefs.empty());

    // Over A alone: A shows its clamps; moving within A changes nothing.
    lines.ShowPlugInHotPoints(m_pDoc, m_pSheet, CDPoint(0, 0), 1, 1);
    EXPECT_EQ(PlugInDisplayOf(lines).highlightedSymbols, (std::set<std::uint32_t>{10}));
    ASSERT_TRUE(shown(m_pA));
    EXPECT_TRUE(m_pB->Markers().empty());
    const std::uint32_t nMarkersOfA = m_pA->Markers().front().nReference;
    const std::size_t nObjects = m_pDoc->ObjectCount();
    lines.ShowPlugInHotPoints(m_pDoc, m_pSheet, CDPoint(0.5, 0), 1, 1);
    EXPECT_EQ(m_pDoc->ObjectCount(), nObjects);
    EXPECT_EQ(m_pA->Markers().front().nReference, nMarkersOfA);

    // Where A and B touch: both, with a hot-point object each at the touching clamps.
    lines.ShowPlugInHotPoints(m_pDoc, m_pSheet, CDPoint(10, 0), 1, 1);
    EXPECT_EQ(PlugInDisplayOf(lines).highlightedSymbols, (std::set<std::uint32_t>{10, 11}));
    EXPECT_TRUE(std::is_sorted(PlugInDisplayOf(lines).hotPointRefs.begin(),
                               PlugInDisplayOf(lines).hotPointRefs.end()));
    EXPECT_TRUE(shown(m_pA) && shown(m_pB));
    ASSERT_EQ(m_pA->AuxiliaryObjects().size(), 1u);
    ASSERT_EQ(m_pB->AuxiliaryObjects().size(), 1u);
    const std::uint32_t nHotOfA = m_pA->AuxiliaryObjects().front();
    ASSERT_TRUE(exists(nHotOfA));
    EXPECT_EQ(m_pDoc->Object(nHotOfA)->Data().points.front(), QPointF(10, 0));

    // Off every symbol the last ones stay shown.
    lines.ShowPlugInHotPoints(m_pDoc, m_pSheet, CDPoint(300, 300), 1, 1);
    EXPECT_EQ(PlugInDisplayOf(lines).highlightedSymbols, (std::set<std::uint32_t>{10, 11}));
    EXPECT_TRUE(shown(m_pA) && shown(m_pB));

    // The quench hides them with the hot-point objects; the set stays.
    EXPECT_EQ(lines.QuenchPlugInHotPoints(m_pDoc, m_pSheet, 0), 1);
    EXPECT_TRUE(m_pA->Markers().empty());
    EXPECT_TRUE(m_pB->Markers().empty());
    EXPECT_TRUE(m_pA->AuxiliaryObjects().empty());
    EXPECT_FALSE(exists(nHotOfA));
    EXPECT_FALSE(exists(nMarkersOfA));
    EXPECT_EQ(PlugInDisplayOf(lines).highlightedSymbols.size(), 2u);

    // With a plug-in line plugged in where they touch, the line shows its marker instead, and
    // the quench hides it too.
    CPlugInLine* pLine = AddPlugInLine(200, CDPoint(10, 0));
    PlugIn(pLine);
    lines.ShowPlugInHotPoints(m_pDoc, m_pSheet, CDPoint(0, 0), 1, 1);
    lines.ShowPlugInHotPoints(m_pDoc, m_pSheet, CDPoint(10, 0), 1, 1);
    EXPECT_TRUE(m_pA->AuxiliaryObjects().empty());
    EXPECT_TRUE(m_pB->AuxiliaryObjects().empty());
    ASSERT_EQ(pLine->Markers().size(), 1u);
    const std::uint32_t nLineMarker = pLine->Markers().front().nReference;
    ASSERT_TRUE(exists(nLineMarker));
    EXPECT_EQ(lines.QuenchPlugInHotPoints(m_pDoc, m_pSheet, 0), 1);
    EXPECT_TRUE(pLine->Markers().empty());
    EXPECT_FALSE(exists(nLineMarker));
    EXPECT_TRUE(m_pA->Markers().empty() && m_pB->Markers().empty());
}
