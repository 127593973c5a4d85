#include "main/project/doccontainer.h"
#include "main/project/documenttypes.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/project/tests/modelstreams.h"
#include "platform/core/vxerror.h"

#include <gtest/gtest.h>

TEST(DocumentTypes, NamesAndCodes)
{
    struct
    {
        int nType;
        const char* pszName;
        const char* pszCode;
    } const cases[] = {
        {0, "Схема электрическая принципиальная", "Э3"},
        {7, "Таблица соединений", "ТЭ4"},
        {11, "Ведомость драгметаллов", "ВСДМ"},
        {17, "удален - Документ промежуточный после распределения памяти", ""},
        {20, "Схема подключения модулей ПЛК", "Э3"},
        {29, "Журнал учета изменений", "ЖПЛК"},
        {31, "", ""},
        {32, "", ""},
        {-1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nType);
        EXPECT_EQ(VXDocType::DefaultName(c.nType), QString::fromUtf8(c.pszName));
        EXPECT_EQ(VXDocType::ShortCode(c.nType), QString::fromUtf8(c.pszCode));
    }
}

TEST(DocContainer, NewDocumentsGetUniqueNamesAndDocumentIdentifiers)
{
    CProject project;
    CDocContainer& docs = project.GetDocuments();
    CDocumentBase* pFirst = docs.CreateDocument(0);
    CDocumentBase* pSecond = docs.CreateDocument(0);
    CDocumentBase* pThird = docs.CreateDocument(0);
    ASSERT_TRUE(pFirst && pSecond && pThird);
    EXPECT_EQ(pFirst->GetName(), "Схема электрическая принципиальная");
    EXPECT_EQ(pSecond->GetName(), "Схема электрическая принципиальная1");
    EXPECT_EQ(pThird->GetName(), "Схема электрическая принципиальная2");
    EXPECT_EQ(pFirst->GetID(), 1u);
    EXPECT_EQ(pThird->GetID(), 3u);
    EXPECT_EQ(project.GetIDCounter(10), 4u);
    EXPECT_EQ(pFirst->GetProject(), &project);
    EXPECT_EQ(docs.FindDocument(2), pSecond);
    EXPECT_EQ(docs.FindDocument(9), nullptr);
    EXPECT_EQ(docs.FindDocumentByName("Схема электрическая принципиальная1"), pSecond);
    EXPECT_EQ(docs.FindDocumentByName("схема электрическая принципиальная1"), nullptr);
    // Kinds that need a generator or a source are not made here.
    for (const int nType : {6, 7, 11, 13, 17, 18, 31, 40})
        EXPECT_EQ(docs.CreateDocument(nType), nullptr) << nType;
    EXPECT_EQ(docs.GetCount(), 3u);
}

TEST(DocContainer, AnExhaustedDocumentCounterAddsNothing)
{
    CProject project;
    project.SetIDCounter(10, 0xFFFFFFFFu);
    EXPECT_THROW(project.GetDocuments().CreateDocument(4), CVXError);
    EXPECT_EQ(project.GetDocuments().GetCount(), 0u);
}

TEST(DocContainer, SheetIdentifiersAreReusedOnlyFromTheThousandth)
{
    CProject project;
    CDocContainer& docs = project.GetDocuments();
    project.SetIDCounter(CProject::kSheetKind, 999);
    EXPECT_TRUE(project.CanIssueSheetID());
    EXPECT_EQ(docs.NewDocumentID(), 999u);
    EXPECT_FALSE(project.CanIssueSheetID());
    // No sheet uses 2, so it is the one handed out, and the counter stays.
    EXPECT_EQ(docs.NewDocumentID(), 2u);
    EXPECT_EQ(project.GetIDCounter(CProject::kSheetKind), 1000u);
}

TEST(DocContainer, RemoveDocument)
{
    CProject project;
    CDocContainer& docs = project.GetDocuments();
    docs.CreateDocument(1);
    const std::uint32_t nID = docs.CreateDocument(2)->GetID();
    EXPECT_FALSE(docs.RemoveDocument(99));
    EXPECT_EQ(docs.GetCount(), 2u);
    EXPECT_TRUE(docs.RemoveDocument(nID));
    EXPECT_EQ(docs.FindDocument(nID), nullptr);
    EXPECT_EQ(docs.GetCount(), 1u);
}

TEST(DocContainer, OnlyGraphicKindsHaveDocumentSettings)
{
    CProject project;
    project.GetSettings().m_values.SetIntValue(27, 5);
    CDocContainer& docs = project.GetDocuments();
    EXPECT_NE(docs.CreateDocument(4)->GetSettings(), nullptr);
    EXPECT_NE(docs.CreateDocument(5)->GetSettings(), nullptr);
    EXPECT_EQ(docs.CreateDocument(12)->GetSettings(), nullptr);
    EXPECT_EQ(docs.CreateDocument(14)->GetSettings(), nullptr);
}

TEST(DocContainer, LoadingDropsWireLayoutCardsAndCountsSheets)
{
    // Three documents: a layout, a wire-layout card (15) and a connection table (7).
    omemstream out;
    WriteValue(out, std::uint32_t(3));
    modelstreams::WriteLayoutDocument(out, 313, "Первый");
    QByteArray bytes = out.bytes();
    omemstream card;
    modelstreams::WriteLayoutDocument(card, 313, "Карта");
    QByteArray cardBytes = card.bytes();
    cardBytes[0] = 15;
    QByteArray tableBytes = cardBytes;
    tableBytes[0] = 7;
    bytes += cardBytes + tableBytes;

    CProject project;
    imemstream in(bytes);
    CProjectLoadStruct ls(in, 313, &project);
    CDocContainer& docs = project.GetDocuments();
    docs.Load(ls);
    EXPECT_EQ(in.remaining(), 0u);
    ASSERT_EQ(docs.GetCount(), 2u);
    EXPECT_EQ(docs.GetDocuments().front()->GetName(), "Первый");
    EXPECT_EQ(docs.GetDocuments().back()->GetType(), 7);
    EXPECT_EQ(docs.GetSheetCount(), 0u);
    EXPECT_EQ(docs.GetPreviousSheetCount(), 0u);
}

TEST(DocContainer, ADamagedListAddsNoDocument)
{
    omemstream out;
    WriteValue(out, std::uint32_t(2));
    modelstreams::WriteLayoutDocument(out, 313, "Первый");
    WriteValue(out, std::uint32_t(21)); // a retired kind
    CProject project;
    project.GetDocuments().CreateDocument(0);
    imemstream in(out.bytes());
    CProjectLoadStruct ls(in, 313, &project);
    EXPECT_THROW(project.GetDocuments().Load(ls), CVXError);
    EXPECT_EQ(project.GetDocuments().GetCount(), 1u);
}

TEST(DocContainer, ReportBlocksOfOlderModelsAreSkipped)
{
    omemstream out;
    WriteValue(out, std::uint32_t(2));
    WriteValue(out, std::uint32_t(5));
    WriteValue(out, std::uint32_t(6));
    CProject project;
    {
        imemstream in(out.bytes());
        CProjectLoadStruct ls(in, 289, &project);
        project.GetDocuments().LoadReportData(ls);
        EXPECT_EQ(in.remaining(), 0u);
    }
    // Later models hold a block per report-form document, which cannot be read here.
    imemstream in(out.bytes());
    CProjectLoadStruct ls(in, 290, &project);
    EXPECT_THROW(project.GetDocuments().LoadReportData(ls), CVXError);
}
