#include "main/entry/streams/streamvalues.h"
#include "main/symgraphics/objectparsere3.h"
#include "main/symgraphics/objectparsere7.h"
#include "main/symgraphics/tests/symtesting.h"

#include <gtest/gtest.h>

#include <random>

namespace {

QByteArray Saved(const CObjectParser& parser)
{
    omemstream out;
    parser.Save(out);
    return out.bytes();
}

template <typename T>
void FillEveryKind(T& parser)
{
    for (std::uint32_t nKind : kAllKinds)
        parser.AddObject(FilledObject(nKind));
}

void FillFields(CObjectParserDB& parser)
{
    parser.SetFieldValue("N1", "Номер зажима");
    parser.SetFieldValue("N2", "Номер зажима");
    parser.SetFieldValue("BCO", "БЦО аппарата");
    parser.GetTextFieldText("N1", 1, "1");
    parser.GetTextFieldText("N2", 2, "2");
    parser.TextFields()[0].sKind = "Номер зажима";
    parser.TextFields()[1].sKind = "Номер зажима";
    parser.TextFields()[1].placements[3].position = CDPoint(5, 6);
    if (parser.Objects().empty())
        parser.AddObject(std::make_unique<CPointObject>());
    parser.MarkHidden(*parser.Objects().front());
}

CObjectParserE7 FilledView()
{
    CObjectParserE7 view(3);
    FillEveryKind(view);
    FillFields(view);
    view.m_nFlags = std::int32_t(CObjectParserE7::kGeneratedBit | 5);
    view.m_base1 = CDPoint(1, 2);
    view.m_nBase1Set = 1;
    view.m_base2 = CDPoint(3, 4);
    view.m_nSetting = 9;
    view.m_names = {"Поз", "Обозначение"};
    view.m_pZone = std::make_unique<CPolylineObject>();
    view.m_pZone->m_points = {CDPoint(0, 0), CDPoint(9, 0), CDPoint(9, 9)};
    view.m_pZone->SetClosed(true);
    return view;
}

} // namespace

TEST(ParsersTest, FrameOfAnEmptyAndAOneSegmentParserIsExact)
{
    EXPECT_EQ(Saved(CObjectParser()).toHex(), QByteArray("05000000"
                                                         "00000000"));
    CObjectParser parser;
    auto seg = std::make_unique<CLineSegObject>();
    seg->m_nFlag = 1;
    parser.AddObject(std::move(seg));
    CBytes b;
    b.U32(5).U32(1).U32(1).U8(1).U32(1).I32(1).U32(0).U8(0);
    b.U32(2).F64(0).F64(0).F64(0).F64(0).U32(0);
    EXPECT_EQ(Saved(parser).toHex(), b.Bytes().toHex());
    // A DB parser follows with its three empty lists, an E3 parser with its ties.
    EXPECT_EQ(Saved(CObjectParserE3()).toHex(), QByteArray("05000000"
                                                           "00000000"
                                                           "00000000"
                                                           "00000000"
                                                           "00000000"
                                                           "00000000"));
}

TEST(ParsersTest, EveryParserRoundTripsWithAllItsData)
{
    CObjectParser plain;
    FillEveryKind(plain);
    CObjectParserE3 e3;
    FillEveryKind(e3);
    FillFields(e3);
    e3.SetTie("N1", 1, "");
    const CObjectParserE7 e7 = FilledView();

    auto check = [](const CObjectParser& original, CObjectParser&& fresh) {
        const QByteArray bytes = Saved(original);
        imemstream in(bytes);
        ASSERT_TRUE(ReadGraphicObject(fresh, in));
        EXPECT_TRUE(in.eof());
        EXPECT_EQ(Saved(fresh), bytes);
        EXPECT_TRUE(fresh.IsEqual(original));
        EXPECT_EQ(fresh.Objects().size(), kAllKinds.size());
        EXPECT_EQ(fresh.Texts().size(), 1u);
        EXPECT_EQ(fresh.Others().size(), kAllKinds.size() - 1);
    };
    check(plain, CObjectParser());
    check(e3, CObjectParserE3());
    check(e7, CObjectParserE7());

    // Copies are deep and equal.
    CObjectParserE7 copy(e7);
    EXPECT_TRUE(copy.IsEqual(e7));
    EXPECT_EQ(Saved(copy), Saved(e7));
    copy.m_pZone->m_points[0].x = 1;
    EXPECT_FALSE(copy.IsEqual(e7));
}

TEST(ParsersTest, AnUnknownCodeEndsTheReadAndKeepsWhatCameBefore)
{
    CBytes b;
    b.U32(5).U32(3);
    b.U32(5).U8(0).U32(0).I32(1).U32(0).U8(0).U32(1).F64(1).F64(1).U32(0); // a point
    b.U32(6).U8(0).U32(0).I32(1).U32(0).U8(0).U32(1).F64(1).F64(1).U32(0); // code 6
    b.U32(5).U8(0).U32(0).I32(1).U32(0).U8(0).U32(1).F64(2).F64(2).U32(0);
    CObjectParser parser;
    imemstream in(b.Bytes());
    EXPECT_FALSE(ReadGraphicObject(parser, in));
    ASSERT_EQ(parser.Objects().size(), 1u);
    EXPECT_EQ(parser.Objects()[0]->m_points[0].x, 1);
}

TEST(ParsersTest, AStreamCutAtEveryByteAnswersFalseAndKeepsWholePrimitivesOnly)
{
    const CObjectParserE7 original = FilledView();
    const QByteArray bytes = Saved(original);
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        CObjectParserE7 parser;
        imemstream in(bytes.left(n));
        ASSERT_FALSE(ReadGraphicObject(parser, in)) << n;
        for (const auto& p : parser.Objects()) {
            // Every primitive kept is whole: it equals the one written.
            const COneTypeObject* pOriginal = original.FindObject(p->m_nId);
            ASSERT_NE(pOriginal, nullptr);
            EXPECT_TRUE(p->IsEqual(*pOriginal)) << n;
        }
    }
}

TEST(ParsersTest, NewerVersionsAndOversizedCountsAreRefused)
{
    CObjectParser parser;
    imemstream newer(CBytes().U32(6).U32(0).Bytes());
    EXPECT_FALSE(ReadGraphicObject(parser, newer));
    imemstream zero(CBytes().U32(0).U32(0).Bytes());
    EXPECT_FALSE(ReadGraphicObject(parser, zero));
    imemstream huge(CBytes().U32(5).U32(0xFFFFFFFF).Bytes());
    EXPECT_FALSE(ReadGraphicObject(parser, huge));
    CObjectParserDB db;
    imemstream fields(CBytes().U32(5).U32(0).U32(0).U32(0x7FFFFFFF).Bytes());
    EXPECT_FALSE(ReadGraphicObject(db, fields));
    EXPECT_TRUE(db.TextFields().empty());
}

TEST(ParsersTest, ViewsBeforeVersionFiveCarryNoFlagWord)
{
    CObjectParserE7 view(2);
    view.m_nFlags = -1;
    view.m_nSetting = 4;
    QByteArray bytes = Saved(view);
    // Version 4: drop the flag word that follows the view index.
    bytes[0] = 4;
    const qsizetype nFlagsAt = 8 + 12 + 4;
    bytes.remove(nFlagsAt, 4);
    CObjectParserE7 old;
    imemstream in(bytes);
    ASSERT_TRUE(ReadGraphicObject(old, in));
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(old.m_nView, 2u);
    EXPECT_EQ(old.m_nFlags, 0);
    EXPECT_EQ(old.m_nSetting, 4u);
}

TEST(ParsersTest, FuzzedStreamsNeverOverReadOrCrash)
{
    const QByteArray original = Saved(FilledView());
    std::mt19937 random(20240517);
    for (int i = 0; i < 3000; ++i) {
        QByteArray bytes = original;
        const int nFlips = 1 + int(random() % 8);
        for (int k = 0; k < nFlips; ++k)
            bytes[qsizetype(random() % bytes.size())] = char(random() & 0xFF);
        if (random() % 4 == 0)
            bytes.truncate(qsizetype(random() % bytes.size()));
        CObjectParserE7 parser;
        imemstream in(bytes);
        const bool bRead = ReadGraphicObject(parser, in);
        EXPECT_LE(in.tellg(), std::size_t(bytes.size()));
        if (bRead) {
            // What was read writes itself again and reads back the same.
            const QByteArray again = Saved(parser);
            CObjectParserE7 second;
            imemstream in2(again);
            EXPECT_TRUE(ReadGraphicObject(second, in2));
            EXPECT_EQ(Saved(second), again);
        }
    }
}

TEST(ParsersTest, ObjectsAreNumberedAndSortedIntoTheirLists)
{
    CObjectParser parser;
    parser.AddObject(std::make_unique<CTextObject>());
    auto flagged = std::make_unique<CPointObject>();
    flagged->m_nFlag = 1;
    parser.AddObject(std::move(flagged));
    auto numbered = std::make_unique<CPointObject>();
    numbered->m_nId = 10;
    parser.AddObject(std::move(numbered));
    parser.AddObject(CreateGraphicObject(&parser, GO_HATCH));
    EXPECT_EQ(parser.Texts().size(), 1u);
    EXPECT_EQ(parser.Others().size(), 3u);
    EXPECT_EQ(parser.Flagged().size(), 1u);
    EXPECT_EQ(parser.FindObject(2)->GetType(), GO_POINT);
    EXPECT_EQ(parser.FindObject(11)->GetType(), GO_HATCH);
    EXPECT_EQ(static_cast<CHatchObject*>(parser.FindObject(11))->GetParser(), &parser);
    EXPECT_EQ(parser.FindObject(5), nullptr);
    // A copy's hatch belongs to the copy.
    CObjectParser copy(parser);
    EXPECT_EQ(static_cast<CHatchObject*>(copy.FindObject(11))->GetParser(), &copy);
}

TEST(ParsersTest, DuplicatesGoAndTheFirstStays)
{
    CObjectParser parser;
    for (std::uint32_t nKind : {GO_POLYLINE, GO_POLYLINE, GO_CIRCLE, GO_POLYLINE})
        parser.AddObject(FilledObject(nKind));
    // A third polyline of other geometry is no duplicate.
    parser.Objects()[3]->m_points[0].x = 99;
    parser.RemoveDuplicateObjects();
    ASSERT_EQ(parser.Objects().size(), 3u);
    EXPECT_EQ(parser.Objects()[0]->m_nId, 1u);
    EXPECT_EQ(parser.Objects()[1]->GetType(), GO_CIRCLE);
    EXPECT_EQ(parser.Objects()[2]->m_points[0].x, 99);
}

TEST(ParsersTest, TextFieldLookupsByKindNameAndNumber)
{
    CObjectParserDB parser;
    FillFields(parser);
    // Number 0 is the first of its kind.
    ASSERT_NE(parser.FindTextField("Номер зажима", 0), nullptr);
    EXPECT_EQ(parser.FindTextField("Номер зажима", 0)->sName, "N1");
    EXPECT_EQ(parser.FindTextField("Номер зажима", 2)->sName, "N2");
    EXPECT_EQ(parser.FindTextField("Номер зажима", 3), nullptr);
    EXPECT_EQ(parser.FindTextField("Адресная ссылка", 0), nullptr);
    EXPECT_EQ(parser.GetFieldValue("BCO"), "БЦО аппарата");
    EXPECT_EQ(parser.GetFieldValue("bco"), "");
    EXPECT_EQ(parser.GetFieldNumber("N2"), 2u);
    EXPECT_EQ(parser.GetFieldNumber("X"), 0u);

    parser.SetFieldValue("BCO", "Метка");
    EXPECT_EQ(parser.GetFieldValue("BCO"), "Метка");
    parser.SetFieldValue("BCO", "");
    EXPECT_EQ(parser.Meanings().size(), 2u);

    EXPECT_EQ(parser.GetTextFieldText("N1", 1, "x"), "1");
    EXPECT_EQ(parser.GetTextFieldText("N1", 5, "x"), "x");
    EXPECT_EQ(parser.GetTextFieldText("N1", 5, "y"), "x");
    EXPECT_EQ(parser.GetTextFieldText("N1", 0, "d"), "d");
    EXPECT_EQ(parser.GetFieldNumber("N1"), 0u);

    CTextPointList points;
    parser.FillTextPoints(points, 3);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].first, "N2");
    EXPECT_EQ(points[0].second.x, 5);

    parser.RemoveTextFieldsOfNumber(2);
    EXPECT_TRUE(parser.TextFields().empty());

    EXPECT_EQ(parser.GetHiddenCount(), 1);
    parser.ClearHidden();
    EXPECT_EQ(parser.GetHiddenCount(), 0);
    EXPECT_FALSE(parser.Objects().front()->m_bHidden);
}

TEST(ParsersTest, OldKindNamesAreReadAsTheirCurrentNames)
{
    CObjectParserDB parser;
    parser.SetFieldValue("B", "БЦО");
    CObjectParserDB back;
    imemstream in(Saved(parser));
    ASSERT_TRUE(ReadGraphicObject(back, in));
    EXPECT_EQ(back.GetFieldValue("B"), "БЦО аппарата");
}

TEST(ParsersTest, TiesFollowTheirRules)
{
    CObjectParserE3 parser;
    parser.SetFieldValue("N1", kClampNumberPurpose);
    parser.SetFieldValue("L", "Метка");
    EXPECT_EQ(parser.SetTie("N1", 1, ""), "");
    EXPECT_EQ(parser.GetTieBCO("N1"), ""); // no BCO field yet
    parser.SetFieldValue("B1", kBCOPurpose);
    parser.SetFieldValue("B2", kBCOPurpose);
    EXPECT_EQ(parser.SetTie("N1", 2, "B1"), "N1"); // tied already: unchanged
    EXPECT_EQ(parser.GetTieNumber("N1"), 1u);
    EXPECT_EQ(parser.SetTie("L", 1, ""), "");
    EXPECT_EQ(parser.GetTieBCO("L"), ""); // not a clamp number
    EXPECT_EQ(parser.SetTie("N2", 3, ""), "");
    EXPECT_EQ(parser.GetTieBCO("N2"), ""); // N2 has no meaning: not a clamp number

    parser.SetDefaultBCOs();
    EXPECT_EQ(parser.GetTieBCO("N1"), "B2");
    EXPECT_EQ(parser.GetTieBCO("L"), "");
    EXPECT_TRUE(parser.SetTieBCO("N1", "B1"));
    parser.SetDefaultBCOs();
    EXPECT_EQ(parser.GetTieBCO("N1"), "B1"); // names an existing field: kept
    EXPECT_FALSE(parser.SetTieBCO("X", "B1"));

    EXPECT_EQ(parser.GetNamesTiedTo(1), (QStringList{"N1", "L"}));
    QStringList names;
    parser.GetNamesByPurpose(kBCOPurpose, names);
    EXPECT_EQ(names, (QStringList{"B1", "B2"}));

    EXPECT_EQ(parser.SetTie("N1", 0, ""), "");
    EXPECT_EQ(parser.GetTieNumber("N1"), 0u);
    EXPECT_EQ(parser.SetTie("Z", 0, ""), "");
    parser.RemoveTiesOfPoint(1);
    EXPECT_TRUE(parser.GetNamesTiedTo(1).isEmpty());
    EXPECT_EQ(parser.Ties().size(), 1u);
}

TEST(ParsersTest, SymbolTextsAndViewQueries)
{
    CObjectParserE3 e3;
    e3.AddObject(FilledObject(GO_TEXT));
    ASSERT_NE(e3.FindTextField(QStringLiteral("Реле")), nullptr);
    EXPECT_EQ(e3.FindTextField(QStringLiteral("реле")), nullptr);
    const std::uint32_t nText = e3.Texts()[0]->m_nId;
    CTextPlacement corrected{CDPoint(3, 3), 180, 2};
    e3.StoreCorrectedTexts({{nText, corrected}}, 5);
    EXPECT_EQ(e3.Texts()[0]->GetAngle(5), 180);
    EXPECT_EQ(e3.Texts()[0]->GetAlign(5), 2);

    CObjectParserE7 view = FilledView();
    EXPECT_TRUE(view.IsGenerated());
    EXPECT_FALSE(view.IsDrawn());
    EXPECT_EQ(view.GetViewKind(), 3u);
    EXPECT_TRUE(view.HideObject(2));
    EXPECT_FALSE(view.HideObject(999));
    QStringList skip;
    EXPECT_NE(view.FindNamedTextField("Обозначение", &skip), nullptr);
    EXPECT_EQ(skip, QStringList{"Обозначение"});
    EXPECT_EQ(view.FindNamedTextField("Обозначение", &skip), nullptr);
    EXPECT_FALSE(view.AddDesignationField("Обозначение")); // carried already
    EXPECT_TRUE(view.AddDesignationField("Поз. обозначение"));
    EXPECT_NE(view.FindNamedTextField("Поз. обозначение"), nullptr);
    const QRectF box = view.GetGraphicsBox();
    EXPECT_FALSE(box.isEmpty());
    view.RemoveZone();
    EXPECT_EQ(view.m_pZone, nullptr);
}

TEST(ParsersTest, ComposedViewSetsTheImagesSideBySide)
{
    const auto xy = [](const CDPoint& p) { return std::pair(p.x, p.y); };
    // A clamp image: a 4 x 10 rectangle whose corner stands at (5, 5), a hidden line inside and
    // a text with its field.
    CObjectParserE7 clamp(1);
    auto pRect = std::make_unique<CRectangleObject>();
    pRect->SetParameters(CDPoint(5, 5), 10, 4, 0, 0);
    clamp.AddObject(std::move(pRect));
    auto pLine = std::make_unique<CLineSegObject>();
    pLine->m_points = {CDPoint(6, 6), CDPoint(8, 6)};
    clamp.AddObject(std::move(pLine));
    clamp.MarkHidden(*clamp.Objects().back());
    auto pText = std::make_unique<CTextObject>();
    CTextObject& text = *pText;
    text.SetAnchor(CDPoint(7, 3));
    text.m_placements[0].position = CDPoint(7, 3);
    text.m_lines = {{CTextItem{"1", "Номер"}}};
    clamp.AddObject(std::move(pText));
    clamp.SetFieldValue(text, "Номер");
    clamp.m_names = {"Номер"};
    EXPECT_EQ(clamp.GetGraphicsBox(), QRectF(5, 5, 4, 10)) << "a rectangle spans its size";

    const CObjectParserE7 textOnly = [] {
        CObjectParserE7 view(1);
        view.AddObject(std::make_unique<CTextObject>());
        return view;
    }();
    CObjectParserE7 row(9);
    ASSERT_TRUE(CObjectParserE7::LoadFromApparatus(
        row, {{&clamp, 1}, {nullptr, 2}, {&textOnly, 3}, {&clamp, 4}}, 2, 7));
    EXPECT_EQ(row.GetViewKind(), 2u);
    EXPECT_EQ(row.m_nFlags, 7);
    EXPECT_EQ(row.GetGraphicsBox(), QRectF(0, -5, 8, 10));
    ASSERT_EQ(row.Objects().size(), 6u);
    ASSERT_EQ(row.Texts().size(), 2u);
    EXPECT_EQ(xy(row.Texts()[1]->GetAnchor()), xy(CDPoint(6, -7)));
    EXPECT_EQ(xy(row.Texts()[1]->m_placements[0].position), xy(CDPoint(6, -7)));
    // Every primitive has its own number; the hidden lines stay hidden.
    std::vector<std::uint32_t> ids;
    for (const auto& p : row.Objects())
        ids.push_back(p->m_nId);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(row.Hidden(), (std::vector<std::uint32_t>{2, 5}));
    // The text fields are tied to the clamps that carry them, at their new places.
    ASSERT_EQ(row.TextFields().size(), 2u);
    EXPECT_EQ(row.TextFields()[0].nNumber, 1u);
    EXPECT_EQ(row.TextFields()[1].nNumber, 4u);
    EXPECT_EQ(xy(row.TextFields()[1].placements[0].position), xy(CDPoint(6, -7)));
    EXPECT_EQ(row.GetFieldValue("Номер"), clamp.GetFieldValue("Номер"));
    EXPECT_EQ(row.m_names, QStringList{"Номер"});

    // Without an image that has graphics nothing is composed.
    EXPECT_FALSE(CObjectParserE7::LoadFromApparatus(row, {{&textOnly, 1}, {nullptr, 2}}, 1, 0));
    EXPECT_TRUE(row.Objects().empty());
    EXPECT_TRUE(row.TextFields().empty());
}
