#include "main/project/documentkinds.h"
#include "main/project/project.h"

#include <gtest/gtest.h>

#include <typeinfo>

TEST(SchemeSheets, EachDocumentKindMakesItsOwnSheetKind)
{
    struct
    {
        int nType;
        const std::type_info& sheetType;
        int nAcceptedKind; // 0: none
    } const cases[] = {
        {0, typeid(CSheetE3), 1}, {1, typeid(CSheetE4), 2}, {2, typeid(CSheetE5), 2},
        {3, typeid(CSheetE6), 2}, {4, typeid(CSheetE7), 3}, {14, typeid(CSheetMP), 0},
    };
    CProject project;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nType);
        CDocumentBase* pDoc = project.GetDocuments().CreateDocument(c.nType);
        ASSERT_NE(pDoc, nullptr);
        CSheetBase* pSheet = pDoc->AddSheet("Лист");
        ASSERT_NE(pSheet, nullptr);
        EXPECT_EQ(typeid(*pSheet), c.sheetType);
        const auto* pGraph = dynamic_cast<const CGraphSheet*>(pSheet);
        ASSERT_NE(pGraph, nullptr);
        for (int nKind = -1; nKind <= 4; ++nKind)
            EXPECT_EQ(pGraph->AcceptsKind(nKind), nKind != 0 && nKind == c.nAcceptedKind) << nKind;
    }
    // Sheet kinds are told apart by their class: no scheme sheet passes for another.
    CSheetBase* pConnection = project.GetDocuments().CreateDocument(2)->AddSheet("Э5");
    EXPECT_EQ(dynamic_cast<CSheetE4*>(pConnection), nullptr);
    EXPECT_EQ(dynamic_cast<CSheetE6*>(pConnection), nullptr);
}

TEST(SchemeSheets, NewSheetsCarryTheirCreationTime)
{
    CProject project;
    const std::int64_t nBefore = QDateTime::currentSecsSinceEpoch();
    CSheetBase* pSheet = project.GetDocuments().CreateDocument(1)->AddSheet("Лист");
    EXPECT_GE(pSheet->GetCreated(), nBefore);
    EXPECT_LE(pSheet->GetCreated(), QDateTime::currentSecsSinceEpoch());
}

TEST(SchemeSheets, ACopyIsTheSameSheetButNeitherOpenNorExtracted)
{
    CProject project;
    auto* pDoc = static_cast<CDocumentE3*>(project.GetDocuments().CreateDocument(0));
    CSheetE3* pSheet = pDoc->AddSheet("Лист");
    pSheet->SetMergeLinesPending(true);
    pSheet->SetCreated(1234);
    pSheet->SetOpen(true);
    pSheet->SetExtracted(true);

    const CSheetE3 copy(*pSheet);
    EXPECT_TRUE(copy.IsSameSheet(*pSheet));
    EXPECT_EQ(copy.GetDocument(), pDoc);
    EXPECT_EQ(copy.GetCreated(), 1234);
    EXPECT_TRUE(copy.IsMergeLinesPending());
    EXPECT_FALSE(copy.IsOpen());
    EXPECT_FALSE(copy.IsExtracted());

    auto* pCyclogram = static_cast<CDocumentMP*>(project.GetDocuments().CreateDocument(14));
    CSheetMP* pTact = pCyclogram->AddSheet("Такты");
    pTact->SetOpen(true);
    const CSheetMP tactCopy(*pTact);
    EXPECT_TRUE(tactCopy.IsSameSheet(*pTact));
    EXPECT_EQ(tactCopy.GetCreated(), pTact->GetCreated());
    EXPECT_FALSE(tactCopy.IsOpen());
    EXPECT_FALSE(tactCopy.IsSameSheet(*pSheet));
}
