#include "main/project/documentkinds.h"
#include "main/project/project.h"
#include "main/project/tests/sheetstreams.h"
#include "platform/core/vxerror.h"

#include <gtest/gtest.h>

using sheetstreams::CSheetRecord;

TEST(MultiSheetDocument, EveryFormatReadsTheSheetFieldsItStored)
{
    CSheetRecord first;
    first.nID = 11;
    first.sName = "Первый";
    first.sNumber = "1";
    first.pending = {{7, 5, 0}, {8, 3, 1}};
    first.formats = {{0, 297, 420, 0}, {420, 297, 840, 0}};
    first.numbers = {"1", "2"};
    first.nFormatCount = 2;
    first.nSettingsChanged = 1;
    first.nMergeLines = 1;
    CSheetRecord second;
    second.nID = 12;
    second.sName = "Второй";

    const std::uint32_t versions[] = {110, 120, 121, 168, 169, 187, 210, 211, 239, 240,
                                      243, 244, 266, 267, 273, 274, 277, 278, 313};
    for (const std::uint32_t v : versions) {
        SCOPED_TRACE(v);
        omemstream out;
        WriteValue(out, std::uint32_t(3));
        sheetstreams::WriteDocument(out, v, 0, 30, "Схема", {first, second}, 9);
        sheetstreams::WriteDocument(out, v, 1, 31, "Соединения", {}, 9);
        // A surface marking, whose sheets are not read yet, keeps the same order.
        sheetstreams::WriteDocument(out, v, 5, 32, "Разметка", {}, 8);
        CProject project;
        imemstream in(out.bytes());
        CProjectLoadStruct ls(in, v, &project);
        project.GetDocuments().Load(ls);
        EXPECT_EQ(in.remaining(), 0u);
        const auto& docs = project.GetDocuments().GetDocuments();
        ASSERT_EQ(docs.size(), 3u);
        CDocumentBase& circuit = *docs.front();
        EXPECT_EQ(circuit.GetName(), "Схема");
        ASSERT_EQ(circuit.GetSheetCount(), 2);
        ASSERT_NE(circuit.FindSheet(12), nullptr);
        // Formats up to 210 keep the settings behind the sheets.
        if (v >= 166 && v <= 210) {
            EXPECT_EQ(circuit.GetSettings()->GetIntValue(14), 9);
            EXPECT_EQ(docs.back()->GetSettings()->GetIntValue(14), 8);
        }
        const auto& sheet = *static_cast<CSheetE3*>(circuit.FindSheet(11));
        EXPECT_EQ(sheet.GetName(), "Первый");
        EXPECT_EQ(sheet.GetFormatName(), "A3");
        EXPECT_EQ(sheet.GetCreated(), v >= 267 ? first.nCreated : 2000);
        EXPECT_EQ(sheet.GetPendingDeletes().size(), 2u);
        EXPECT_EQ(sheet.GetFormats().size(), v >= 240 ? 2u : 0u);
        EXPECT_EQ(sheet.GetSheetNumbers().size(), v >= 244 ? 2u : 0u);
        EXPECT_EQ(sheet.GetFormatCount(), v >= 244 ? 2 : 1);
        EXPECT_EQ(sheet.IsSettingsChanged(), v >= 278);
        EXPECT_EQ(sheet.IsMergeLinesPending(), v >= 274);
        EXPECT_FALSE(sheet.IsOpen());
    }
}

TEST(MultiSheetDocument, ADamagedSheetListAddsNoDocument)
{
    CSheetRecord sheet;
    sheet.nID = 3;
    sheet.sName = "Лист";
    sheet.pending = {{1, 5, 0}};
    sheet.formats = {{0, 1, 2, 3}};
    sheet.numbers = {"1"};
    omemstream out;
    WriteValue(out, std::uint32_t(2));
    sheetstreams::WriteDocument(out, 313, 4, 1, "Расположение", {});
    sheetstreams::WriteDocument(out, 313, 0, 2, "Схема", {sheet, sheet});
    const QByteArray whole = out.bytes();

    // Every cut, and a sheet count far beyond what the stream holds.
    std::vector<QByteArray> damaged;
    for (qsizetype n = 4; n < whole.size(); n += 3)
        damaged.push_back(whole.left(n));
    omemstream inflated;
    WriteValue(inflated, std::uint32_t(1));
    WriteValue(inflated, std::int32_t(0));
    modelstreams::WriteDocumentBase(inflated, 313, 2, "Схема");
    WriteValue(inflated, std::uint32_t(100'000'000));
    sheetstreams::WriteSheet(inflated, 313, sheet, true);
    damaged.push_back(inflated.bytes());
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        CProject project;
        project.GetDocuments().CreateDocument(5);
        imemstream in(bytes);
        CProjectLoadStruct ls(in, 313, &project);
        EXPECT_THROW(project.GetDocuments().Load(ls), CVXError);
        EXPECT_EQ(project.GetDocuments().GetCount(), 1u);
        EXPECT_EQ(project.GetDocuments().FindSheet(3), nullptr);
    }
}
