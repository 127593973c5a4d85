// The user's edits of the selection: move, mirror, copy, cut and paste.

#include "platform/draxon/tests/hostfixture.h"

#include "platform/draxon/document.h"

#include <QLineF>

#include <cmath>

using namespace Draxon;

namespace {

class DocumentCommandsTest : public CHostTest
{
protected:
    void SetUp() override
    {
        CHostTest::SetUp();
        m_pDoc = static_cast<CDocument*>(NewSheet());
        // A turned and scaled view: offsets and axes are the sheet's all the same.
        m_nView = m_pDoc->AddView(CViewData{0, "Вид", {100, 20}, 2, 90});
        m_pDoc->SetActiveView(m_nView);
    }
    void TearDown() override
    {
        for (auto& [pSource, nCookie] : m_cookies)
            pSource->Unadvise(nCookie);
        CHostTest::TearDown();
    }
    void Listen(IConnectionPoints& source, const QUuid& iid, CRecordingSink& sink)
    {
        const std::uint32_t nCookie = source.Advise(iid, &sink);
        ASSERT_NE(nCookie, 0u);
        m_cookies.emplace_back(&source, nCookie);
    }
    // A macro object at the point, turned by the angle, holding a segment from its insertion
    // point along its x axis.
    IDrawingObject* AddMacro(const QPointF& at, double dAngle, IDrawingObject** ppInside = nullptr)
    {
        CObjectData macro = Make(EObjType::Macro, {at});
        macro.dAngle = dAngle;
        macro.sLibrary = "libProbe.so";
        macro.props = {8016, 1, 2, 3};
        IDrawingObject* pMacro = m_pDoc->AddObject(macro);
        IDrawingObject* pInside = m_pDoc->AddObject(Make(EObjType::Segment, {{0, 0}, {5, 0}}),
                                                    pMacro);
        if (ppInside)
            *ppInside = pInside;
        return pMacro;
    }
    // Where the object's points lie on the sheet.
    std::vector<QPointF> SheetPoints(IDrawingObject* pObject) const
    {
        std::vector<QPointF> points;
        for (QPointF p : pObject->Data().points) {
            for (IDrawingObject* pOwner = pObject->Parent(); pOwner; pOwner = pOwner->Parent()) {
                QTransform t;
                t.translate(pOwner->Data().points[0].x(), pOwner->Data().points[0].y());
                t.rotate(pOwner->Data().dAngle);
                p = t.map(p);
            }
            points.push_back(m_pDoc->ViewToSheet(pObject->Data().nView, p));
        }
        return points;
    }
    static void ExpectNear(const std::vector<QPointF>& actual, const std::vector<QPointF>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i].x(), expected[i].x(), 1e-9) << "point " << i;
            EXPECT_NEAR(actual[i].y(), expected[i].y(), 1e-9) << "point " << i;
        }
    }
    static std::vector<std::int32_t> Ids(const CRecordingSink& sink)
    {
        std::vector<std::int32_t> ids;
        for (const auto& e : sink.events)
            ids.push_back(e.nDispId);
        return ids;
    }

    CDocument* m_pDoc = nullptr;
    std::int32_t m_nView = 0;
    std::vector<std::pair<IConnectionPoints*, std::uint32_t>> m_cookies;
};

QPointF Reflect(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF d = (b - a) / QLineF(a, b).length();
    const QPointF v = p - a;
    const QPointF along = d * QPointF::dotProduct(v, d);
    return a + 2 * along - v;
}

} // namespace

TEST_F(DocumentCommandsTest, MoveShiftsTheSelectionOnTheSheetOnceWithItsContents)
{
    CRecordingSink sink;
    Listen(*m_pDoc->ObjectEvents(0), kObject2DEventIid, sink);
    IDrawingObject* pSegment = m_pDoc->AddObject(Make(EObjType::Segment, {{0, 0}, {10, 0}}));
    IDrawingObject* pInside = nullptr;
    IDrawingObject* pMacro = AddMacro({5, 5}, 30, &pInside);
    IDrawingObject* pStill = m_pDoc->AddObject(Make(EObjType::Point, {{1, 1}}));
    m_pDoc->Select(pSegment, true);
    m_pDoc->Select(pMacro, true);
    m_pDoc->Select(pInside, true); // moves with its macro object, not twice
    const std::vector<QPointF> segment = SheetPoints(pSegment);
    const std::vector<QPointF> inside = SheetPoints(pInside);
    const CObjectData still = pStill->Data();

    EXPECT_EQ(m_pDoc->MoveSelected({3, -4}), 2u);
    const auto shifted = [](std::vector<QPointF> points) {
        for (QPointF& p : points)
            p += QPointF(3, -4);
        return points;
    };
    ExpectNear(SheetPoints(pSegment), shifted(segment));
    ExpectNear(SheetPoints(pInside), shifted(inside));
    EXPECT_DOUBLE_EQ(pMacro->Data().dAngle, 30);
    EXPECT_EQ(pStill->Data(), still);
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_EQ(Ids(sink), (std::vector<std::int32_t>{16, 4, 18, 17}));
    EXPECT_EQ(sink.events[1].args[0].toUInt(), pSegment->Reference());

    // A listener that takes the operation over: nothing moves.
    sink.events.clear();
    sink.bAnswer = false;
    EXPECT_EQ(m_pDoc->MoveSelected({100, 100}), 0u);
    ExpectNear(SheetPoints(pSegment), shifted(segment));
    EXPECT_EQ(Ids(sink), (std::vector<std::int32_t>{16, 4, 17}));

    m_pDoc->ClearSelection();
    sink.events.clear();
    EXPECT_EQ(m_pDoc->MoveSelected({1, 1}), 0u);
    EXPECT_TRUE(sink.events.empty()) << "nothing selected: no operation";
}

TEST_F(DocumentCommandsTest, MirrorReflectsGeometryAboutAnyAxisWithTheContentsOfMacroObjects)
{
    const struct
    {
        QPointF from, to;
    } axes[] = {{{10, 0}, {10, 1}}, {{0, 0}, {1, 1}}, {{-3, 2}, {5, 2}}};
    for (const auto& axis : axes) {
        SCOPED_TRACE(QStringLiteral("axis (%1, %2)-(%3, %4)")
                         .arg(axis.from.x())
                         .arg(axis.from.y())
                         .arg(axis.to.x())
                         .arg(axis.to.y())
                         .toStdString());
        m_pDoc->ClearSelection();
        IDrawingObject* pSegment = m_pDoc->AddObject(Make(EObjType::Segment, {{0, 0}, {4, 2}}));
        IDrawingObject* pInside = nullptr;
        IDrawingObject* pMacro = AddMacro({2, 1}, 30, &pInside);
        IDrawingObject* pArc = m_pDoc->AddObject(Make(EObjType::Arc, {{0, 0}, {1, 0}, {0, 1}}));
        for (IDrawingObject* p : {pSegment, pMacro, pArc})
            m_pDoc->Select(p, true);
        const auto reflected = [&](std::vector<QPointF> points) {
            for (QPointF& p : points)
                p = Reflect(p, axis.from, axis.to);
            return points;
        };
        const std::vector<QPointF> segment = reflected(SheetPoints(pSegment));
        const std::vector<QPointF> inside = reflected(SheetPoints(pInside));
        std::vector<QPointF> arc = reflected(SheetPoints(pArc));
        std::swap(arc[1], arc[2]); // counter-clockwise again

        EXPECT_EQ(m_pDoc->MirrorSelected(axis.from, axis.to), 3u);
        ExpectNear(SheetPoints(pSegment), segment);
        ExpectNear(SheetPoints(pInside), inside);
        ExpectNear(SheetPoints(pArc), arc);
        EXPECT_EQ(pMacro->Data().props, (std::array<std::int32_t, 4>{8016, 1, 2, 3}));
    }
}

TEST_F(DocumentCommandsTest, MirroredTextRunsTheOtherWayFromItsAnchorAndTwiceIsTheSame)
{
    m_pDoc->SetActiveView(0);
    CObjectData text = Make(EObjType::Text, {{2, 3}}, 0, "Т", 3.5);
    text.nAlign = 0;
    IDrawingObject* pText = m_pDoc->AddObject(text);
    m_pDoc->Select(pText, true);

    ASSERT_EQ(m_pDoc->MirrorSelected({10, 0}, {10, 5}), 1u);
    EXPECT_EQ(pText->Data().points[0], QPointF(18, 3));
    EXPECT_NEAR(std::remainder(pText->Data().dAngle, 360.0), 0, 1e-9) << "not upside down";
    EXPECT_EQ(pText->Data().nAlign, 2);

    ASSERT_EQ(m_pDoc->MirrorSelected({10, 0}, {10, 5}), 1u);
    EXPECT_NEAR(pText->Data().points[0].x(), 2, 1e-9);
    EXPECT_EQ(pText->Data().nAlign, 0);

    EXPECT_THROW(m_pDoc->MirrorSelected({1, 1}, {1, 1}), CVXError);
}

TEST_F(DocumentCommandsTest, CopyAndPastePlaceShiftedDrawingsWithoutTheLibrarysBinding)
{
    IDrawingObject* pSegment = m_pDoc->AddObject(Make(EObjType::Segment, {{0, 0}, {10, 0}}));
    IDrawingObject* pInside = nullptr;
    IDrawingObject* pMacro = AddMacro({5, 5}, 30, &pInside);
    EXPECT_FALSE(App().IsCommandEnabled(kHostCommandCopy)) << "nothing selected";
    EXPECT_FALSE(App().IsCommandEnabled(kHostCommandPaste)) << "nothing copied";
    m_pDoc->Select(pSegment, true);
    m_pDoc->Select(pMacro, true);

    ASSERT_TRUE(App().RunHostCommand(kHostCommandCopy));
    EXPECT_EQ(m_pDoc->ObjectCount(), 2u);
    ASSERT_TRUE(CApplication::Instance().Paste({7, 1}));
    ASSERT_EQ(m_pDoc->ObjectCount(), 4u);
    const std::vector<IDrawingObject*> pasted = m_pDoc->Selection();
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(pasted[0]->Type(), EObjType::Segment);
    std::vector<QPointF> expected = SheetPoints(pSegment);
    for (QPointF& p : expected)
        p += QPointF(7, 1);
    ExpectNear(SheetPoints(pasted[0]), expected);
    ASSERT_EQ(pasted[1]->Children().size(), 1u);
    expected = SheetPoints(pInside);
    for (QPointF& p : expected)
        p += QPointF(7, 1);
    ExpectNear(SheetPoints(pasted[1]->Children()[0]), expected);
    EXPECT_EQ(pasted[1]->Data().sLibrary, "libProbe.so");
    EXPECT_EQ(pasted[1]->Data().props, (std::array<std::int32_t, 4>{})) << "bound to nothing";

    // Into a drawing without that view: into its active one, still shifted on the sheet.
    auto* pOther = static_cast<CDocument*>(NewSheet());
    ASSERT_TRUE(CApplication::Instance().Paste({0, 0}));
    ASSERT_EQ(pOther->ObjectCount(), 2u);
    EXPECT_EQ(pOther->Selection()[0]->Data().nView, 0);
}

TEST_F(DocumentCommandsTest, CutTakesTheSelectionAwayAndAListenerMayStopTheCommands)
{
    IDrawingObject* pSegment = m_pDoc->AddObject(Make(EObjType::Segment, {{0, 0}, {10, 0}}));
    IDrawingObject* pPoint = m_pDoc->AddObject(Make(EObjType::Point, {{3, 3}}));
    CRecordingSink commands;
    Listen(m_pDoc->DocumentEvents(), kDocumentEventIid, commands);
    m_pDoc->Select(pSegment, true);

    ASSERT_TRUE(App().RunHostCommand(kHostCommandCut));
    EXPECT_FALSE(pSegment->Exists());
    EXPECT_EQ(Ids(commands), (std::vector<std::int32_t>{9, 10}));
    EXPECT_EQ(commands.events[0].args[0].toInt(), kHostCommandCut);

    // A stopped copy leaves the clipboard as it was; a stopped paste adds nothing.
    commands.onEvent = [this](const QVariantList& a) {
        if (a[0].toInt() != kHostCommandCut)
            App().StopCommand();
    };
    m_pDoc->Select(pPoint, true);
    EXPECT_FALSE(App().RunHostCommand(kHostCommandCopy));
    EXPECT_FALSE(CApplication::Instance().Paste({1, 0}));
    EXPECT_EQ(m_pDoc->ObjectCount(), 1u);
    commands.onEvent = nullptr;
    ASSERT_TRUE(CApplication::Instance().Paste({1, 0}));
    ASSERT_EQ(m_pDoc->ObjectCount(), 2u);
    EXPECT_EQ(m_pDoc->Selection()[0]->Type(), EObjType::Segment) << "the cut one, not the point";
}
