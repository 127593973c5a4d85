#include "main/symgraphics/pointpairrecord.h"
#include "main/symgraphics/textfields.h"
#include "main/symgraphics/textlinestruct.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<CTextObject> Text(std::vector<QString> fields, CDPoint anchor)
{
    auto p = std::make_unique<CTextObject>();
    p->SetAnchor(anchor);
    CTextLine line;
    for (const QString& s : fields)
        line.push_back({s, s, 0});
    p->m_lines = {line};
    return p;
}

} // namespace

TEST(TextFieldsTest, RepeatedFieldsAreFoundIgnoringCaseCyrillicIncluded)
{
    CObjectParser parser;
    parser.AddObject(Text({"Обозначение"}, CDPoint(1, 1)));
    parser.AddObject(Text({"ОБОЗНАЧЕНИЕ"}, CDPoint(2, 2)));
    parser.AddObject(Text({"Метка", "Метка"}, CDPoint(3, 3)));
    parser.AddObject(Text({"Тип"}, CDPoint(4, 4)));
    QString sNames;
    std::vector<CDPoint> points;
    EXPECT_EQ(FindRepeatedTextFields(parser, sNames, points, {}), -1);
    EXPECT_EQ(sNames, "Метка\nОбозначение");
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[2].x, 1);
    EXPECT_EQ(points[3].x, 2);

    EXPECT_EQ(FindRepeatedTextFields(parser, sNames, points, {"метка", "Обозначение"}), 0);
    EXPECT_TRUE(sNames.isEmpty());
    EXPECT_TRUE(points.empty());
}

TEST(TextFieldsTest, AddressReferenceAndWireTypesAreJoined)
{
    CTextFieldValueDB address("F", "-K1:2", CTextFieldValueDB::KIND_ADDRESS_REFERENCE, true, true,
                              true);
    CTextFieldValueDB wire1("F", "ПВ1", CTextFieldValueDB::KIND_WIRE_TYPE, true, true, true);
    CTextFieldValueDB wire2("F", "ПВ3", CTextFieldValueDB::KIND_WIRE_TYPE, true, true, true);
    CTextFieldValueDB other("G", "XT1", CTextFieldValueDB::KIND_ORDINARY, true, false, false);
    CTextFieldValueMap values{{"F", &wire1}, {"F", &address}, {"F", &wire2}, {"G", &other}};
    EXPECT_EQ(ComposeFieldText(values, "F"), "-K1:2, ПВ1, ПВ3");
    EXPECT_EQ(ComposeFieldText(values, "G"), "XT1");
    EXPECT_EQ(ComposeFieldText(values, "H"), "");

    wire1 = CTextFieldValueDB("F", "ПВ1", CTextFieldValueDB::KIND_WIRE_TYPE, true, true, false);
    wire2.SetVisible(false);
    EXPECT_EQ(ComposeFieldText(values, "F"), "-K1:2");
    address = CTextFieldValueDB("F", "-K1:2", CTextFieldValueDB::KIND_ADDRESS_REFERENCE, true,
                                false, true);
    wire2.SetVisible(true);
    EXPECT_EQ(ComposeFieldText(values, "F"), "ПВ3");
    other.SetVisible(false);
    EXPECT_EQ(ComposeFieldText(values, "G"), "");
}

TEST(TextFieldsTest, NewRequestDrawsGraphicsAndTextsOnly)
{
    CPointPairRecord request;
    request.bMakeGroup = request.bDrawMarkers = true;
    request.nObjectId = 7;
    request.nOrientation = 3;
    InitPointPairRecord(request);
    EXPECT_TRUE(request.bDrawGraphics && request.bDrawTexts);
    EXPECT_FALSE(request.bMakeMacro || request.bMakeGroup || request.bAddToGroup ||
                 request.bTagAlways || request.bDrawMarkers || request.bNew || request.bUpdate ||
                 request.bHighlight);
    EXPECT_EQ(request.nObjectId, 0u);
    EXPECT_EQ(request.nOrientation, 0);
}

TEST(TextFieldsTest, TextLineSnapshotDropsEmptyItemsOfTypeZero)
{
    CTextLineStruct line;
    line.AddItem({"", 0});
    line.AddItem({"", 2});
    line.AddItem({"Текст", 0, 0, "Arial", 3.5, 1, 0, CTextLineItem::STYLE_BOLD});
    ASSERT_EQ(line.items.size(), 2u);
    EXPECT_TRUE(line.items[1].IsBold());
    EXPECT_FALSE(line.items[1].IsItalic());
    EXPECT_EQ(line.Text(), "Текст");
}
