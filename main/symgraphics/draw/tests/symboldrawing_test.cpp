#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/host/tests/hostfixture.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "main/symgraphics/objectparsere3.h"
#include "main/symgraphics/primitives.h"

using namespace Draxon;

namespace {

class SymbolDrawingTest : public CHostAccessTest
{
protected:
    void SetUp() override
    {
        CHostAccessTest::SetUp();
        ResetTestLibrary();
    }

    static CTextFieldValuePoint Value(const QString& sText, bool bVisible, CDPoint at)
    {
        CTextFieldValuePoint v(sText, bVisible);
        v.SetPosition(at);
        return v;
    }

    // A symbol: a segment, a circle, the placeholder text of field "F" and the field itself.
    static CObjectParserE3 Symbol()
    {
        CObjectParserE3 parser;
        auto seg = std::make_unique<CLineSegObject>();
        seg->m_points = {CDPoint(0, 0), CDPoint(10, 0)};
        parser.AddObject(std::move(seg));
        auto circle = std::make_unique<CCircleObject>();
        circle->SetParameters(CDPoint(5, 5), 2, 1);
        parser.AddObject(std::move(circle));
        auto text = std::make_unique<CTextObject>();
        text->SetAnchor(CDPoint(0, 8));
        for (CTextPlacement& p : text->m_placements)
            p.position = CDPoint(0, 8);
        parser.SetFieldValue("F", "Адресная ссылка");
        parser.SetFieldValue(*text, "F");
        parser.AddObject(std::move(text));
        return parser;
    }

    static std::int32_t AttributeKey3(std::uint32_t nObject, std::uint32_t* pValue = nullptr)
    {
        std::int32_t k2 = 0, k3 = 0;
        const std::uint32_t nValue = GetLibraryAttribute(nObject, &k2, &k3);
        if (pValue)
            *pValue = nValue;
        return k2 == kGraphicsAttributeKey ? k3 : -1;
    }
};

} // namespace

TEST_F(SymbolDrawingTest, TextValueIsDrawnWithItsStyleOrNotAtAll)
{
    IDocument* pDoc = NewSheet();
    EXPECT_EQ(DrawTextFieldValue(pDoc, Value("", true, CDPoint(1, 1))), 0u);
    EXPECT_EQ(DrawTextFieldValue(pDoc, Value("A", false, CDPoint(1, 1))), 0u);
    EXPECT_EQ(pDoc->ObjectCount(), 0u);

    CTextFieldValuePoint value = Value("-K1", true, CDPoint(3, 4));
    CFontSettings font;
    font.m_sFontName = "Arial";
    font.m_dHeight = 5;
    font.m_bBold = true;
    value.SetStyle(font);
    const std::uint32_t nPlain = DrawTextFieldValue(pDoc, value, 90, 0);
    const CObjectData& d = HostDrawingObject(nPlain)->Data();
    EXPECT_EQ(d.eType, EObjType::Text);
    EXPECT_EQ(d.sText, "-K1");
    EXPECT_EQ(d.points[0], QPointF(3, 4));
    EXPECT_EQ(d.dAngle, 90);
    EXPECT_EQ(d.dHeight, 5);
    EXPECT_EQ(d.sFont, "Arial");
    EXPECT_TRUE(d.bBold);
    EXPECT_EQ(d.nAlign, 0);
    const std::uint32_t nRight = DrawTextFieldValue(pDoc, value, 0, 2);
    EXPECT_EQ(HostDrawingObject(nRight)->Data().nAlign, 2);

    // Into a macro object.
    IDrawingObject* pMacro = Add(pDoc, EObjType::Macro, {{10, 10}});
    const std::uint32_t nInside = DrawTextFieldValue(pDoc, value, 0, 1, pMacro->Reference());
    EXPECT_EQ(HostDrawingObject(nInside)->Parent(), pMacro);
}

TEST_F(SymbolDrawingTest, TextInGroupIsRedrawnOnlyWhenChanged)
{
    IDocument* pDoc = NewSheet();
    CTextFieldValuePoint value = Value("A", true, CDPoint(1, 1));
    const std::uint32_t nOld = DrawTextFieldValue(pDoc, value);
    value.ClearChanged();
    EXPECT_EQ(DrawTextFieldInGroup(pDoc, nOld, value, 0, 1), 0u);
    EXPECT_TRUE(HostDrawingObject(nOld)->Exists());
    value.SetText("B");
    const std::uint32_t nNew = DrawTextFieldInGroup(pDoc, nOld, value, 0, 1);
    EXPECT_NE(nNew, 0u);
    EXPECT_EQ(HostDrawingObject(nOld), nullptr);
    EXPECT_EQ(HostDrawingObject(nNew)->Data().sText, "B");
    // A changed value that is now empty removes the old text and draws none.
    value.SetText("");
    EXPECT_EQ(DrawTextFieldInGroup(pDoc, nNew, value, 0, 1), 0u);
    EXPECT_EQ(pDoc->ObjectCount(), 0u);
    DeleteDrawingObject(0);
}

TEST_F(SymbolDrawingTest, ParserIsDrawnAsItsRequestSwitchesSay)
{
    IDocument* pDoc = NewSheet();
    CObjectParserE3 parser = Symbol();
    CTextFieldValueDB address("F", "-K1:2", CTextFieldValueDB::KIND_ADDRESS_REFERENCE, true, true,
                              true);
    CTextFieldValueDB wire("F", "ПВ1", CTextFieldValueDB::KIND_WIRE_TYPE, true, true, true);
    CTextFieldValueMap values{{"F", &address}, {"F", &wire}};

    CPointPairRecord request;
    InitPointPairRecord(request);
    request.nObjectId = 42;
    request.bMakeGroup = request.bAddToGroup = true;
    request.nOrientation = 2; // 90 degrees
    request.basePoint = CDPoint(100, 100);
    request.pValues = &values;
    DrawParser(parser, pDoc, request);
    ASSERT_NE(request.nGroup, 0u);
    ASSERT_EQ(pDoc->ObjectCount(), 1u); // the group alone at the top
    const auto children = HostDrawingObject(request.nGroup)->Children();
    ASSERT_EQ(children.size(), 3u); // segment, circle, field; the placeholder is not drawn
    const CObjectData& seg = children[0]->Data();
    EXPECT_EQ(seg.eType, EObjType::Segment);
    EXPECT_NEAR(seg.points[1].x(), 100, 1e-9);
    EXPECT_NEAR(seg.points[1].y(), 110, 1e-9);
    EXPECT_EQ(children[1]->Data().eType, EObjType::Circle);
    EXPECT_EQ(children[2]->Data().sText, "-K1:2, ПВ1");
    EXPECT_FALSE(address.IsChanged());
    EXPECT_FALSE(wire.IsChanged());
    std::uint32_t nNumber = 0;
    EXPECT_EQ(AttributeKey3(children[0]->Reference(), &nNumber), 42);
    EXPECT_EQ(nNumber, parser.Objects()[0]->m_nId);
    EXPECT_EQ(parser.Objects()[0]->m_nReference, children[0]->Reference());

    // Texts only, not tagged (identifier 0), into the existing group.
    CPointPairRecord texts;
    texts.bDrawGraphics = false;
    texts.bAddToGroup = true;
    texts.nGroup = request.nGroup;
    texts.pValues = &values;
    wire.SetVisible(false);
    DrawParser(parser, pDoc, texts);
    const auto after = HostDrawingObject(request.nGroup)->Children();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[3]->Data().sText, "-K1:2");
    EXPECT_EQ(AttributeKey3(after[3]->Reference()), -1);

    // A macro object of the request's type, tagged even with identifier 0, highlighted.
    CPointPairRecord macro;
    macro.bMakeMacro = true;
    macro.nMacroType = 12;
    macro.bTagAlways = true;
    macro.bDrawTexts = false;
    macro.bHighlight = true;
    DrawParser(parser, pDoc, macro);
    IDrawingObject* pMacro = HostDrawingObject(macro.nMacro);
    ASSERT_NE(pMacro, nullptr);
    EXPECT_EQ(pMacro->Data().sText, "1");
    EXPECT_EQ(pMacro->Data().props[0], 12);
    ASSERT_EQ(pMacro->Children().size(), 2u);
    EXPECT_EQ(AttributeKey3(pMacro->Children()[0]->Reference()), 0);
    EXPECT_TRUE(pDoc->IsHighlighted(pMacro->Children()[1]->Reference()));
}

TEST_F(SymbolDrawingTest, EveryKindIsDrawnAndTheDrawingReadsBackByKindOrder)
{
    IDocument* pDoc = NewSheet();
    Add(pDoc, EObjType::Text, {{0, 0}});
    Add(pDoc, EObjType::Point, {{1, 1}});
    Add(pDoc, EObjType::Polyline, {{0, 0}, {5, 0}, {5, 5}});
    Add(pDoc, EObjType::Segment, {{0, 0}, {2, 2}});
    Add(pDoc, EObjType::Arc, {{0, 0}, {3, 0}, {0, 3}});
    Add(pDoc, EObjType::Circle, {{4, 4}}, 2);
    Add(pDoc, EObjType::Hatch, {{0, 0}, {4, 0}, {4, 4}});

    CObjectParserE3 parser;
    EXPECT_EQ(ReadParserObjects(parser, pDoc), 1);
    std::vector<std::uint32_t> kinds;
    for (const auto& p : parser.Objects())
        kinds.push_back(p->GetType());
    EXPECT_EQ(kinds, (std::vector<std::uint32_t>{1, 2, 3, 4, 31, 7, 5}));
    EXPECT_EQ(parser.Objects()[1]->m_values[0], 2);
    EXPECT_NEAR(parser.Objects()[2]->m_values[2], 90, 1e-9);
    EXPECT_EQ(parser.Texts()[0]->FullText(), "A");

    // Drawn again, every kind gives host objects; the read-back drawing has as many.
    IDocument* pOther = NewSheet();
    DrawParserObjects(parser.Objects(), pOther);
    EXPECT_EQ(pOther->ObjectCount(), parser.Objects().size());
    for (std::uint32_t nKind : {GO_RECTANGLE, GO_ELLIPSE, GO_ELLIPSEARC, GO_REGULARPOLYGON,
                                GO_BEZIER, GO_NURBS, GO_LDIM, GO_CENTREMARKER}) {
        SCOPED_TRACE(nKind);
        auto p = CreateGraphicObject(nullptr, nKind);
        for (std::size_t i = 0; i < p->m_points.size(); ++i)
            p->m_points[i] = CDPoint(double(i), double(i * i));
        for (double& d : p->m_values)
            d = 6;
        if (p->m_points.empty())
            p->m_points = {CDPoint(0, 0), CDPoint(1, 2), CDPoint(3, 1)};
        std::vector<std::unique_ptr<COneTypeObject>> one;
        one.push_back(std::move(p));
        const std::size_t nBefore = pOther->ObjectCount();
        DrawParserObjects(one, pOther);
        EXPECT_GT(pOther->ObjectCount(), nBefore);
        EXPECT_NE(one[0]->m_nReference, 0u);
    }
}

TEST_F(SymbolDrawingTest, ViewReadsTheSelectionNumbersAndMarksIt)
{
    IDocument* pDoc = NewSheet();
    IDrawingObject* pText = Add(pDoc, EObjType::Text, {{0, 0}});
    Add(pDoc, EObjType::Point, {{1, 1}});
    IDrawingObject* pSeg = Add(pDoc, EObjType::Segment, {{0, 0}, {2, 2}});
    pDoc->Select(pText, true);
    pDoc->Select(pSeg, true);
    CObjectParserE7 view(4);
    EXPECT_EQ(ReadParserObjects(view, pDoc), 1);
    ASSERT_EQ(view.Objects().size(), 2u);
    EXPECT_EQ(view.Objects()[0]->GetType(), GO_LINESEG);
    std::uint32_t nNumber = 0;
    EXPECT_EQ(AttributeKey3(pSeg->Reference(), &nNumber), 4);
    EXPECT_EQ(nNumber, 1u);
    EXPECT_EQ(AttributeKey3(pText->Reference(), &nNumber), 4);
    EXPECT_EQ(nNumber, 2u);

    HighlightObjects(view, pDoc, true, 4);
    EXPECT_EQ(pDoc->HighlightedObjects().size(), 2u);
    HighlightObjects(view, pDoc, false, 4);
    EXPECT_TRUE(pDoc->HighlightedObjects().empty());
}

TEST_F(SymbolDrawingTest, HiddenGraphicsAreHighlighted)
{
    IDocument* pDoc = NewSheet();
    CObjectParserE3 parser = Symbol();
    CPointPairRecord request;
    request.bDrawTexts = false;
    DrawParser(parser, pDoc, request);
    COneTypeObject& circle = *parser.Objects()[1];
    const std::uint32_t nCircle = circle.m_nReference;
    MarkHidden(parser, pDoc, nCircle, circle);
    EXPECT_TRUE(pDoc->IsHighlighted(nCircle));
    EXPECT_EQ(parser.GetHiddenCount(), 1);
    HighlightHidden(parser, pDoc, false);
    EXPECT_FALSE(pDoc->IsHighlighted(nCircle));
    HighlightHidden(parser, pDoc, true);
    EXPECT_TRUE(pDoc->IsHighlighted(nCircle));
    UnmarkHidden(parser, pDoc, nCircle, circle);
    EXPECT_FALSE(pDoc->IsHighlighted(nCircle));
    EXPECT_EQ(parser.GetHiddenCount(), 0);
    MarkHidden(parser, pDoc, nCircle, circle);
    ClearHidden(parser, pDoc);
    EXPECT_FALSE(pDoc->IsHighlighted(nCircle));
    EXPECT_FALSE(circle.m_bHidden);

    // A hidden primitive is left out of the next drawing.
    parser.MarkHidden(circle);
    IDocument* pOther = NewSheet();
    DrawParser(parser, pOther, request);
    EXPECT_EQ(pOther->ObjectCount(), 1u);
}

TEST_F(SymbolDrawingTest, ZoneIsDrawnAndLosesItsAttributeWhenRemoved)
{
    IDocument* pDoc = NewSheet();
    CObjectParserE7 view(7);
    view.m_pZone = std::make_unique<CPolylineObject>();
    view.m_pZone->m_points = {CDPoint(0, 0), CDPoint(5, 0), CDPoint(5, 5)};
    CPointPairRecord request;
    const std::uint32_t nZone = DrawOutline(view, pDoc, request);
    ASSERT_NE(nZone, 0u);
    EXPECT_TRUE(HostDrawingObject(nZone)->Data().bClosed);
    SetLibraryAttribute(nZone, kGraphicsAttributeKey, 7, 0, false);
    RemoveZone(view);
    EXPECT_EQ(view.m_pZone, nullptr);
    EXPECT_EQ(AttributeKey3(nZone), -1);
}

TEST_F(SymbolDrawingTest, TextLineSnapshotKeepsFontsAndStyleBits)
{
    CStampItem bold;
    bold.sText = "Лист";
    bold.bBold = true;
    bold.bItalic = false;
    CStampItem empty;
    empty.sText = "";
    const CTextLineStruct line = ReadTextLine({bold, empty});
    ASSERT_EQ(line.items.size(), 1u);
    EXPECT_EQ(line.items[0].nStyle, CTextLineItem::STYLE_BOLD);
    EXPECT_EQ(line.items[0].sFont, "GOST Type A");
}
