#include "platform/core/vxerror.h"
#include "platform/draxon/tests/hostfixture.h"

#include <functional>

using namespace Draxon;

namespace {

struct CBoxCase
{
    const char* szName;
    CObjectData data;
    QRectF expected;
};

CObjectData Data(EObjType eType, std::vector<QPointF> points, double dRadius = 0, double dAngle = 0)
{
    CObjectData d;
    d.eType = eType;
    d.points = std::move(points);
    d.dRadius = dRadius;
    d.dAngle = dAngle;
    return d;
}

void ExpectRect(const QRectF& actual, const QRectF& expected)
{
    EXPECT_NEAR(actual.left(), expected.left(), 1e-9);
    EXPECT_NEAR(actual.top(), expected.top(), 1e-9);
    EXPECT_NEAR(actual.right(), expected.right(), 1e-9);
    EXPECT_NEAR(actual.bottom(), expected.bottom(), 1e-9);
}

} // namespace

using DocumentTest = CHostTest;

TEST_F(DocumentTest, BoundingBoxesFollowTheGeometryOfEachType)
{
    IDocument* pDoc = NewSheet();
    const CBoxCase cases[] = {
        {"segment", Data(EObjType::Segment, {{10, 20}, {4, 30}}),
         QRectF(QPointF(4, 20), QPointF(10, 30))},
        {"circle", Data(EObjType::Circle, {{5, 5}}, 2), QRectF(3, 3, 4, 4)},
        // Quarter arc from 0 to 90 degrees: the box spans centre to the two ends.
        {"quarter arc", Data(EObjType::Arc, {{0, 0}, {10, 0}, {0, 10}}), QRectF(0, 0, 10, 10)},
        // Arc from 90 to 0 degrees the long way round passes 180 and 270.
        {"long arc", Data(EObjType::Arc, {{0, 0}, {0, 10}, {10, 0}}), QRectF(-10, -10, 20, 20)},
        {"polyline", Data(EObjType::Polyline, {{1, 1}, {5, -2}, {3, 7}}),
         QRectF(QPointF(1, -2), QPointF(5, 7))},
        {"point", Data(EObjType::Point, {{2, 3}}), QRectF(2, 3, 0, 0)},
    };
    for (const CBoxCase& c : cases) {
        SCOPED_TRACE(c.szName);
        IDrawingObject* pObject = pDoc->AddObject(c.data);
        ExpectRect(pObject->BoundingBox(), c.expected);
    }
}

TEST_F(DocumentTest, MacroChildrenArePlacedByTheMacroAndMoveWithIt)
{
    IDocument* pDoc = NewSheet();
    IDrawingObject* pMacro = pDoc->AddObject(Data(EObjType::Macro, {{100, 50}}, 0, 90));
    IDrawingObject* pLine = pDoc->AddObject(Data(EObjType::Segment, {{0, 0}, {10, 0}}), pMacro);
    // Rotated by 90 degrees: the segment points up from the insertion point.
    ExpectRect(pLine->BoundingBox(), QRectF(QPointF(100, 50), QPointF(100, 60)));
    ExpectRect(pMacro->BoundingBox(), QRectF(QPointF(100, 50), QPointF(100, 60)));

    CObjectData moved = pMacro->Data();
    moved.points[0] += QPointF(5, -5);
    pMacro->SetData(moved);
    ExpectRect(pLine->BoundingBox(), QRectF(QPointF(105, 45), QPointF(105, 55)));
    EXPECT_EQ(pMacro->Children().size(), 1u);
    EXPECT_EQ(pLine->Parent(), pMacro);
    // Only top-level objects are listed.
    EXPECT_EQ(pDoc->Objects().size(), 1u);
}

TEST_F(DocumentTest, ViewScaleAndOriginApplyToItsObjects)
{
    IDocument* pDoc = NewSheet();
    const int nView = pDoc->AddView(CViewData{0, "Вид 1", {50, 50}, 2, 0});
    pDoc->SetActiveView(nView);
    IDrawingObject* pSegment = pDoc->AddObject(Data(EObjType::Segment, {{0, 0}, {10, 5}}));
    EXPECT_EQ(pSegment->Data().nView, nView);
    EXPECT_DOUBLE_EQ(pDoc->ViewScale(nView), 2);
    ExpectRect(pSegment->BoundingBox(), QRectF(QPointF(50, 50), QPointF(70, 60)));
    EXPECT_EQ(pDoc->Objects(nView).size(), 1u);
    EXPECT_TRUE(pDoc->Objects(0).empty());
}

TEST_F(DocumentTest, InvalidGeometryIsRefusedAndNothingIsAdded)
{
    IDocument* pDoc = NewSheet();
    const CObjectData bad[] = {
        Data(EObjType::Segment, {{0, 0}}),
        Data(EObjType::Circle, {{0, 0}}, 0),
        Data(EObjType::Arc, {{0, 0}, {10, 0}, {0, 5}}),
        Data(EObjType::Polyline, {{0, 0}}),
        Data(EObjType::Hatch, {{0, 0}, {1, 1}}),
        Data(EObjType::Hatch, {{0, 0}}, 0), // a circle boundary needs a radius
        Data(EObjType::Point, {{std::nan(""), 0}}),
        Data(static_cast<EObjType>(99), {{0, 0}}),
    };
    for (const CObjectData& d : bad) {
        SCOPED_TRACE(static_cast<int>(d.eType));
        try {
            pDoc->AddObject(d);
            ADD_FAILURE() << "accepted";
        } catch (const CVXError& e) {
            EXPECT_EQ(e.Code(), errHostArgument);
        }
    }
    EXPECT_EQ(pDoc->ObjectCount(), 0u);
    IDrawingObject* pSegment = pDoc->AddObject(Data(EObjType::Segment, {{0, 0}, {1, 1}}));
    EXPECT_THROW(pDoc->AddObject(Data(EObjType::Point, {{0, 0}}), pSegment), CVXError);

    // Groups nest only as deep as a document file can hold them.
    IDrawingObject* pGroup = pDoc->AddObject(Data(EObjType::Group, {{0, 0}}));
    for (int i = 1; i < kMaxObjectNesting; ++i)
        pGroup = pDoc->AddObject(Data(EObjType::Group, {{0, 0}}), pGroup);
    EXPECT_THROW(pDoc->AddObject(Data(EObjType::Group, {{0, 0}}), pGroup), CVXError);
}

TEST_F(DocumentTest, DeletedObjectIsGoneWithItsChildrenAttributesAndStorage)
{
    IDocument* pDoc = NewSheet();
    IDrawingObject* pMacro = pDoc->AddObject(Data(EObjType::Macro, {{0, 0}}));
    IDrawingObject* pChild = pDoc->AddObject(Data(EObjType::Point, {{1, 1}}), pMacro);
    const std::uint32_t nMacro = pMacro->Reference();
    const std::uint32_t nChild = pChild->Reference();
    pDoc->Storages().Add(nMacro)->AddPart("P");
    pDoc->Select(pMacro, true);
    pDoc->SetModified(false);

    EXPECT_TRUE(pMacro->Delete());
    EXPECT_FALSE(pMacro->Exists());
    EXPECT_FALSE(pChild->Exists());
    EXPECT_FALSE(pMacro->Delete());
    EXPECT_EQ(App().ObjectByReference(nMacro), nullptr);
    EXPECT_EQ(App().ObjectByReference(nChild), nullptr);
    EXPECT_EQ(pDoc->Storages().ItemForObject(nMacro), nullptr);
    EXPECT_TRUE(pDoc->Selection().empty());
    EXPECT_EQ(pDoc->ObjectCount(), 0u);
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_THROW(pMacro->SetData(pMacro->Data()), CVXError);
}

TEST_F(DocumentTest, NearestObjectLiesWithinTheDistance)
{
    IDocument* pDoc = NewSheet();
    IDrawingObject* pNear = pDoc->AddObject(Data(EObjType::Circle, {{10, 0}}, 1));
    pDoc->AddObject(Data(EObjType::Circle, {{30, 0}}, 1));
    EXPECT_EQ(pDoc->NearestObject({0, 0}, 100), pNear);
    EXPECT_EQ(pDoc->NearestObject({0, 0}, 5), nullptr);
    EXPECT_EQ(pDoc->NearestObject({10, 0}, 0), pNear); // inside the box
}

TEST_F(DocumentTest, PointRequestsTakeScriptedAnswersAndCancel)
{
    IDocument* pDoc = NewSheet();
    App().QueuePointAnswer(QPointF(3, 4));
    App().QueuePointAnswer(std::nullopt);
    QPointF p;
    EXPECT_TRUE(pDoc->RequestPoint("Укажите точку", p));
    EXPECT_EQ(p, QPointF(3, 4));
    EXPECT_FALSE(pDoc->RequestPoint("Вторая точка", p));
    EXPECT_FALSE(pDoc->RequestPoint("Без ответа", p)); // nothing left: cancelled
    EXPECT_EQ(App().Prompts(), QStringList({"Укажите точку", "Вторая точка", "Без ответа"}));
    App().SetPointSource([](const QString&) { return std::optional<QPointF>(QPointF(7, 8)); });
    EXPECT_TRUE(pDoc->RequestPoint("Из окна", p));
    EXPECT_EQ(p, QPointF(7, 8));
}

TEST_F(DocumentTest, NonGraphicDocumentsHoldNoDrawingObjects)
{
    for (EDocKind eKind : {EDocKind::Specification, EDocKind::Part3D, EDocKind::Assembly3D}) {
        IDocument* pDoc = App().AddDocument(eKind);
        EXPECT_THROW(pDoc->AddObject(Data(EObjType::Point, {{0, 0}})), CVXError);
    }
    IDocument* pSpec = App().AddDocument(EDocKind::Specification);
    pSpec->SetTableCell(2, 1, "Реле");
    EXPECT_EQ(pSpec->TableRowCount(), 3);
    EXPECT_EQ(pSpec->TableCell(2, 1), "Реле");
    EXPECT_EQ(pSpec->TableCell(0, 0), "");
    EXPECT_THROW(pSpec->SetTableCell(-1, 0, "x"), CVXError);
    EXPECT_THROW(NewSheet()->SetTableCell(0, 0, "x"), CVXError);
}

TEST_F(DocumentTest, TheActiveDocumentStaysOpenWhileAPointIsAwaited)
{
    IDocument* pWaiting = NewSheet();
    IDocument* pOther = NewSheet();
    pWaiting->Activate();
    bool bWaitingClosed = true;
    bool bOtherClosed = false;
    bool bScratchClosed = false;
    App().SetPointSource([&](const QString&) {
        bWaitingClosed = pWaiting->Close();
        bOtherClosed = pOther->Close();
        // A hidden document made meanwhile is active, and still goes.
        bScratchClosed = App().AddDocument(EDocKind::Fragment, false)->Close();
        pWaiting->Activate();
        return std::optional<QPointF>(QPointF(1, 2));
    });
    QPointF p;
    EXPECT_TRUE(pWaiting->RequestPoint("Точка", p));
    App().SetPointSource(nullptr);
    EXPECT_FALSE(bWaitingClosed);
    EXPECT_TRUE(bOtherClosed);
    EXPECT_TRUE(bScratchClosed);
    ASSERT_TRUE(pWaiting->IsOpen());
    // The point came: now it closes.
    EXPECT_TRUE(pWaiting->Close());
}

TEST_F(DocumentTest, ClosedDocumentLeavesTheCollectionAndRefusesWork)
{
    IDocument* pFirst = NewSheet();
    IDocument* pSecond = NewSheet();
    IDrawingObject* pPoint = pSecond->AddObject(Data(EObjType::Point, {{0, 0}}));
    const std::uint32_t nPoint = pPoint->Reference();
    EXPECT_EQ(App().ActiveDocument(), pSecond);
    EXPECT_TRUE(pSecond->Close());
    EXPECT_FALSE(pSecond->IsOpen());
    EXPECT_EQ(App().DocumentCount(), 1);
    EXPECT_EQ(App().ActiveDocument(), pFirst);
    EXPECT_EQ(App().ObjectByReference(nPoint), nullptr);
    EXPECT_THROW(pSecond->AddObject(Data(EObjType::Point, {{0, 0}})), CVXError);
    EXPECT_EQ(pSecond->FrameCount(), 0);
}

TEST_F(DocumentTest, LayoutSheetsStampsAndLayersRefuseWhatTheyCannotHold)
{
    IDocument* pDoc = NewSheet();
    ASSERT_EQ(pDoc->LayoutSheetCount(), 1);
    EXPECT_EQ(pDoc->LayoutFormat(0), CSheetFormat());
    EXPECT_EQ(pDoc->SheetSize(), QSizeF(297, 210));
    CStampItem zeroHeight;
    zeroHeight.dHeight = 0;
    const std::pair<const char*, std::function<void()>> refused[] = {
        {"format 7", [&] { pDoc->SetLayoutFormat(0, CSheetFormat{7}); }},
        {"user format without size", [&] { pDoc->AddLayoutSheet(CSheetFormat{kUserFormat}); }},
        {"multiplicity 0",
         [&] {
             pDoc->AddLayoutSheet(CSheetFormat{4, false, 0});
         }},
        {"layout sheet 1", [&] { pDoc->LayoutFormat(1); }},
        {"stamp of layout sheet 1", [&] { pDoc->SetStampText(1, 2, {}); }},
        {"zero text height", [&] { pDoc->SetStampText(0, 2, {{zeroHeight}}); }},
        {"zero height in the requirements",
         [&] {
             pDoc->SetRequirements({{0, {{zeroHeight}}}});
         }},
        {"requirements of a fragment",
         [&] { App().AddDocument(EDocKind::Fragment)->SetRequirements({}); }},
        {"unknown current layer", [&] { pDoc->SetCurrentLayer(5); }},
    };
    for (const auto& [szName, call] : refused) {
        SCOPED_TRACE(szName);
        EXPECT_THROW(call(), CVXError);
    }
    EXPECT_EQ(pDoc->LayoutSheetCount(), 1);
    EXPECT_TRUE(pDoc->StampText(0, 2).empty());
    EXPECT_TRUE(pDoc->Requirements().empty());
    EXPECT_EQ(pDoc->CurrentLayer(), 0);

    // Layout sheets lie side by side; the main stamp sits in each one's lower right corner.
    EXPECT_EQ(pDoc->AddLayoutSheet(CSheetFormat{4, true}), 1);
    EXPECT_EQ(pDoc->SheetSize(), QSizeF(297 + 210, 297));
    ASSERT_EQ(pDoc->StampBoxes(1).size(), 1u);
    EXPECT_EQ(pDoc->StampBoxes(1)[0], QRectF(QPointF(297 + 20, 5), QPointF(297 + 205, 60)));
    EXPECT_TRUE(pDoc->StampBoxes(2).empty());
    // Table documents have one layout sheet and no drawing to add one to.
    IDocument* pTable = App().AddDocument(EDocKind::Specification, false);
    EXPECT_THROW(pTable->AddLayoutSheet(CSheetFormat()), CVXError);
    EXPECT_TRUE(pTable->StampBoxes(0).empty());
}

TEST_F(DocumentTest, TheGridSwitchWorksOnDrawingsOnly)
{
    IDocument* pTable = App().AddDocument(EDocKind::Specification, false);
    EXPECT_TRUE(pTable->IsActive());
    EXPECT_FALSE(App().IsCommandEnabled(35746));
    EXPECT_FALSE(App().RunHostCommand(35746));
    IDocument* pDoc = NewSheet();
    EXPECT_FALSE(pTable->IsActive());
    pTable->Activate();
    EXPECT_TRUE(pTable->IsActive());
    pDoc->Activate();
    ASSERT_TRUE(App().IsCommandEnabled(35746));
    const bool bOn = App().IsCommandOn(35746);
    EXPECT_TRUE(App().RunHostCommand(35746));
    EXPECT_NE(App().IsCommandOn(35746), bOn);
    EXPECT_FALSE(App().IsCommandEnabled(1));
}

TEST_F(DocumentTest, HighlightFollowsTheObjectAndIsNotSaved)
{
    IDocument* pDoc = NewSheet();
    IDrawingObject* pA = pDoc->AddObject(Make(EObjType::Point, {{0, 0}}));
    IDrawingObject* pB = pDoc->AddObject(Make(EObjType::Segment, {{0, 0}, {1, 1}}));
    pDoc->Highlight(pA, true);
    pDoc->Highlight(pB, true);
    pDoc->Highlight(pB, false);
    EXPECT_TRUE(pDoc->IsHighlighted(pA->Reference()));
    EXPECT_FALSE(pDoc->IsHighlighted(pB->Reference()));
    EXPECT_EQ(pDoc->HighlightedObjects(), std::vector<IDrawingObject*>{pA});
    pA->Delete();
    EXPECT_TRUE(pDoc->HighlightedObjects().empty());

    IDocument* pOther = NewSheet();
    IDrawingObject* pForeign = pOther->AddObject(Make(EObjType::Point, {{0, 0}}));
    EXPECT_THROW(pDoc->Highlight(pForeign, true), CVXError);

    pDoc->Highlight(pB, true);
    const QString sPath = TempPath("highlight.dxd");
    pDoc->SaveAs(sPath);
    pDoc->Close();
    IDocument* pReopened = App().OpenDocument(sPath);
    EXPECT_TRUE(pReopened->HighlightedObjects().empty());
}

TEST_F(DocumentTest, ViewsAreToldWhichPartOfTheSheetChanged)
{
    std::vector<std::optional<QRectF>> reports;
    CApplication::Instance().SetRedrawObserver(
        [&](const CDocument&, const std::optional<QRectF>& area) { reports.push_back(area); });
    IDocument* pDoc = NewSheet();
    // Each reported area holds the box it reports, with some room for the line.
    auto holds = [](const std::optional<QRectF>& area, const QRectF& box) {
        return area && area->left() <= box.left() && area->right() >= box.right() &&
               area->top() <= box.top() && area->bottom() >= box.bottom() &&
               area->width() < box.width() + 2;
    };
    auto covers = [&](const QRectF& box) { return !reports.empty() && holds(reports.back(), box); };
    IDrawingObject* pSegment = pDoc->AddObject(Make(EObjType::Segment, {{10, 10}, {30, 10}}));
    EXPECT_TRUE(covers(QRectF(10, 10, 20, 0)));
    pDoc->Select(pSegment, true);
    EXPECT_TRUE(covers(QRectF(10, 10, 20, 0)));
    reports.clear();
    pDoc->Select(pSegment, true); // no change, nothing to draw
    EXPECT_TRUE(reports.empty());

    CObjectData moved = pSegment->Data();
    moved.points = {{50, 50}, {60, 50}};
    pSegment->SetData(moved);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(holds(reports[0], QRectF(10, 10, 20, 0)));
    EXPECT_TRUE(covers(QRectF(50, 50, 10, 0)));
    pDoc->ClearSelection();
    EXPECT_TRUE(covers(QRectF(50, 50, 10, 0)));
    pSegment->Delete();
    EXPECT_TRUE(covers(QRectF(50, 50, 10, 0)));

    pDoc->SetSheetSize(QSizeF(420, 297));
    ASSERT_FALSE(reports.empty());
    EXPECT_FALSE(reports.back().has_value());
    CApplication::Instance().SetRedrawObserver(nullptr);
}
