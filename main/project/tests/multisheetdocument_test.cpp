#include "main/project/documentkinds.h"
#include "main/project/documenttypes.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/tests/sheetstreams.h"
#include "platform/core/vxerror.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace {

using sheetstreams::CSheetRecord;

std::vector<std::uint32_t> IdsOf(const CDocumentBase& doc)
{
    std::vector<CSheetBase*> sheets;
    doc.GetSheets(sheets);
    std::vector<std::uint32_t> ids;
    for (const CSheetBase* pSheet : sheets)
        ids.push_back(pSheet->GetID());
    return ids;
}

QByteArray SavedDocuments(CProject& project)
{
    omemstream out;
    project.GetDocuments().Save(out);
    return out.bytes();
}

} // namespace

TEST(MultiSheetDocument, SheetsTakeProjectWideIdsInTheOrderAdded)
{
    CProject project;
    CDocContainer& docs = project.GetDocuments();
    CDocumentBase* pCircuit = docs.CreateDocument(0);
    CDocumentBase* pLayout = docs.CreateDocument(4);
    ASSERT_TRUE(pCircuit && pLayout);
    EXPECT_EQ(pCircuit->GetSheetCount(), 0);

    CSheetBase* pFirst = pCircuit->AddSheet("Лист 1");
    CSheetBase* pOther = pLayout->AddSheet("Лист 1");
    CSheetBase* pSecond = pCircuit->AddSheet("Лист 2");
    ASSERT_TRUE(pFirst && pOther && pSecond);
    // One source for the sheets of every document: no id is handed out twice.
    EXPECT_EQ(pFirst->GetID(), 1u);
    EXPECT_EQ(pOther->GetID(), 2u);
    EXPECT_EQ(pSecond->GetID(), 3u);
    EXPECT_EQ(project.GetIDCounter(CProject::kSheetKind), 4u);
    EXPECT_EQ(IdsOf(*pCircuit), (std::vector<std::uint32_t>{1, 3}));
    EXPECT_EQ(pCircuit->GetSheetCount(), 2);
    EXPECT_EQ(pFirst->GetDocument(), pCircuit);
    EXPECT_EQ(pFirst->GetProject(), &project);
    EXPECT_FALSE(pFirst->IsOpen());
    EXPECT_EQ(docs.FindSheet(3), pSecond);
    EXPECT_EQ(project.FindSheet(2), pOther);
    EXPECT_EQ(pCircuit->FindSheet(2), nullptr);

    // A document made after them draws from the documents' own counter.
    const std::uint32_t nDocCounter = project.GetIDCounter(10);
    EXPECT_EQ(docs.CreateDocument(1)->GetID(), nDocCounter);
}

TEST(MultiSheetDocument, FindingSheetsByNameAndByDocumentIdentity)
{
    CProject project;
    CDocumentBase* pDoc = project.GetDocuments().CreateDocument(1);
    EXPECT_EQ(pDoc->FindSheetByLibraryID(pDoc->GetID()), nullptr) << "no sheets yet";
    CSheetBase* pFirst = pDoc->AddSheet("Общий");
    CSheetBase* pTwin = pDoc->AddSheet("Общий");
    CSheetBase* pUpper = pDoc->AddSheet("ОБЩИЙ");
    ASSERT_NE(pFirst, pTwin);

    struct
    {
        const char* pszName;
        CSheetBase* pExpected;
    } const cases[] = {
        {"Общий", pFirst}, // the one added first
        {"ОБЩИЙ", pUpper}, // case counts
        {"общий", nullptr}, {"Общий ", nullptr}, {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(pDoc->FindSheetByName(QString::fromUtf8(c.pszName)), c.pExpected);
    }
    // Every sheet belongs to the document: its identity finds the first sheet, no other does.
    EXPECT_EQ(pDoc->FindSheetByLibraryID(pDoc->GetID()), pFirst);
    EXPECT_EQ(pDoc->FindSheetByLibraryID(pDoc->GetID() + 1), nullptr);
    EXPECT_EQ(pDoc->FindSheetByLibraryID(0), nullptr);
    // While a later sheet's drawing is open, the identity stands for that sheet.
    pUpper->SetOpen(true);
    EXPECT_EQ(pDoc->FindSheetByLibraryID(pDoc->GetID()), pUpper);
}

TEST(MultiSheetDocument, RemovingSheetsKeepsTheOthersInPlace)
{
    CProject project;
    CDocumentBase* pDoc = project.GetDocuments().CreateDocument(2);
    CSheetBase* pFirst = pDoc->AddSheet("1");
    CSheetBase* pMiddle = pDoc->AddSheet("2");
    CSheetBase* pLast = pDoc->AddSheet("3");
    CProjectContainer::Instance().SetActiveSheet(pMiddle);

    pDoc->RemoveSheet(99);
    EXPECT_EQ(pDoc->GetSheetCount(), 3);
    pDoc->RemoveSheet(pMiddle->GetID());
    EXPECT_EQ(IdsOf(*pDoc), (std::vector<std::uint32_t>{pFirst->GetID(), pLast->GetID()}));
    // The other sheets are the same objects, and the removed one is no longer current.
    EXPECT_EQ(pDoc->FindSheetByName("3"), pLast);
    EXPECT_EQ(CProjectContainer::Instance().GetActiveSheet(), nullptr);

    CProjectContainer::Instance().SetActiveSheet(pLast);
    pDoc->RemoveAllSheets();
    EXPECT_EQ(pDoc->GetSheetCount(), 0);
    EXPECT_EQ(CProjectContainer::Instance().GetActiveSheet(), nullptr);
    EXPECT_EQ(pDoc->AddSheet("4")->GetID(), 4u) << "ids below the thousandth are not reused";
}

TEST(MultiSheetDocument, FromTheThousandthSheetTheSmallestFreeIdIsReused)
{
    CProject project;
    CDocContainer& docs = project.GetDocuments();
    CDocumentBase* pCircuit = docs.CreateDocument(0);
    CDocumentBase* pScheme = docs.CreateDocument(3);
    project.SetIDCounter(CProject::kSheetKind, 2);
    CSheetBase* pTwo = pCircuit->AddSheet("2");
    CSheetBase* pThree = pScheme->AddSheet("3");
    EXPECT_EQ(pThree->GetID(), 3u);
    project.SetIDCounter(CProject::kSheetKind, 1000);

    // 2 and 3 are taken by sheets of two documents; 4 is the smallest free one.
    EXPECT_EQ(pCircuit->AddSheet("4")->GetID(), 4u);
    pScheme->RemoveSheet(pThree->GetID());
    EXPECT_EQ(pCircuit->AddSheet("3 again")->GetID(), 3u);
    pCircuit->RemoveSheet(pTwo->GetID());
    EXPECT_EQ(pScheme->AddSheet("2 again")->GetID(), 2u);
    EXPECT_EQ(project.GetIDCounter(CProject::kSheetKind), 1000u);
}

TEST(MultiSheetDocument, KindsFillTheirTitleTextsWhenMade)
{
    CProject project;
    project.SetDesignation("АБВГ.123");
    project.SetProductName("Шкаф управления");
    project.SetLeadDeveloper("Иванов");
    CDocContainer& docs = project.GetDocuments();

    struct
    {
        int nType;
        const char* pszDesignation;
    } const cases[] = {
        {0, "АБВГ.123 Э3"},
        {1, "АБВГ.123 Э4"},
        {2, "АБВГ.123 Э5"},
        {3, "АБВГ.123 Э6"},
        {4, "АБВГ.123 Э7"},
        // Numbered documents draw from one counter whatever their kind.
        {14, "АБВГ.123 Д1"},
        {5, "АБВГ.123 Д2"},
        {14, "АБВГ.123 Д3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nType);
        CDocumentBase* pDoc = docs.CreateDocument(c.nType);
        ASSERT_NE(pDoc, nullptr);
        EXPECT_EQ(pDoc->GetType(), c.nType);
        EXPECT_EQ(pDoc->GetText(CDocumentBase::kDesignation), QString::fromUtf8(c.pszDesignation));
        EXPECT_EQ(pDoc->GetText(CDocumentBase::kTypeTitle), VXDocType::DefaultName(c.nType));
        EXPECT_EQ(pDoc->GetText(CDocumentBase::kProductName), "Шкаф управления");
        EXPECT_EQ(pDoc->GetText(CDocumentBase::kDeveloper), "Иванов");
        for (const int nText : {4, 5, 6, 8, 9, 10, 11, 12, 13})
            EXPECT_TRUE(pDoc->GetText(nText).isEmpty()) << nText;
    }

    // A cyclogram read from a stream draws a number too; its stored designation stands.
    omemstream out;
    WriteValue(out, std::uint32_t(1));
    sheetstreams::WriteDocument(out, 313, 14, 40, "Циклограмма", {});
    imemstream in(out.bytes());
    CProjectLoadStruct ls(in, 313, &project);
    docs.Load(ls);
    EXPECT_EQ(docs.GetDocuments().back()->GetText(CDocumentBase::kDesignation), "т1");
    EXPECT_EQ(docs.CreateDocument(12)->GetText(CDocumentBase::kDesignation), "АБВГ.123 Д5");
    EXPECT_TRUE(docs.GetDocuments().back()->GetText(CDocumentBase::kTypeTitle).isEmpty());
}

TEST(MultiSheetDocument, SheetsComeBackInOrderThroughTheModelStream)
{
    CProject project;
    CDocContainer& docs = project.GetDocuments();
    CDocumentBase* pCircuit = docs.CreateDocument(0);
    docs.CreateDocument(12); // a document of another kind between them keeps its place
    CDocumentBase* pCyclogram = docs.CreateDocument(14);
    const char* const names[] = {"Ввод", "Управление", "Сигнализация"};
    for (int i = 0; i < 3; ++i) {
        CSheetBase* pSheet = pCircuit->AddSheet(names[i]);
        pSheet->SetNumberText(QString::number(i + 1));
        pSheet->SetFormatName(i == 1 ? "A4" : "A3");
        pSheet->SetCreated(1'600'000'000 + i);
    }
    static_cast<CSheetE3*>(pCircuit->FindSheetByName("Управление"))->SetMergeLinesPending(true);
    pCyclogram->AddSheet("Такты");
    const QByteArray bytes = SavedDocuments(project);
    EXPECT_EQ(docs.GetSheetCount(), 4u);

    CProject loaded;
    imemstream in(bytes);
    CProjectLoadStruct ls(in, CProject::kFormatVersion, &loaded);
    loaded.GetDocuments().Load(ls);
    EXPECT_EQ(in.remaining(), 0u);
    const auto& read = loaded.GetDocuments().GetDocuments();
    ASSERT_EQ(read.size(), 3u);
    const CDocumentBase& circuit = *read.front();
    EXPECT_EQ(IdsOf(circuit), IdsOf(*pCircuit));
    std::vector<CSheetBase*> sheets;
    circuit.GetSheets(sheets);
    ASSERT_EQ(sheets.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto* pSheet = dynamic_cast<const CSheetE3*>(sheets[std::size_t(i)]);
        ASSERT_NE(pSheet, nullptr);
        EXPECT_EQ(pSheet->GetName(), names[i]);
        EXPECT_EQ(pSheet->GetNumberText(), QString::number(i + 1));
        EXPECT_EQ(pSheet->GetFormatName(), i == 1 ? "A4" : "A3");
        EXPECT_EQ(pSheet->GetCreated(), 1'600'000'000 + i);
        EXPECT_EQ(pSheet->IsMergeLinesPending(), i == 1);
        EXPECT_EQ(pSheet->GetDocument(), &circuit);
        EXPECT_EQ(pSheet->GetProject(), &loaded);
    }
    EXPECT_NE(dynamic_cast<const CSheetMP*>(loaded.GetDocuments().FindSheet(4)), nullptr);
    EXPECT_EQ(loaded.GetDocuments().GetSheetCount(), 4u);
    EXPECT_EQ(SavedDocuments(loaded), bytes);
}

TEST(MultiSheetDocument, CodesOfLaterKindsAreRefusedInOlderFormats)
{
    struct
    {
        std::int32_t nType;
        std::uint32_t nVersion;
        bool bRead;
    } const cases[] = {
        {14, 186, false},
        {14, 187, true},
        {12, 147, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nVersion);
        omemstream out;
        WriteValue(out, std::uint32_t(1));
        sheetstreams::WriteDocument(out, c.nVersion, c.nType, 5, "Документ", {});
        CProject project;
        imemstream in(out.bytes());
        CProjectLoadStruct ls(in, c.nVersion, &project);
        if (c.bRead) {
            project.GetDocuments().Load(ls);
            ASSERT_EQ(project.GetDocuments().GetCount(), 1u);
            EXPECT_EQ(project.GetDocuments().GetDocuments().front()->GetType(), c.nType);
        } else {
            EXPECT_THROW(project.GetDocuments().Load(ls), CVXError);
            EXPECT_EQ(project.GetDocuments().GetCount(), 0u);
        }
    }
}
