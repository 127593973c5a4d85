#include "main/project/tests/sheetfixture.h"

#include "main/project/documentkinds.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectmanagerstate.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"
#include "platform/draxon/userfolder.h"

#include <QFileInfo>

// A placement scheme of three drawn sheets in a project with its files on disk; the tests add
// the scheme's specification when they need one.
class PlacementSheets : public CStandProjectTest
{
protected:
    void SetUp() override
    {
        CStandProjectTest::SetUp();
        CreateProjectFile();
        m_pScheme = static_cast<CDocumentE7*>(m_pProject->GetDocuments().CreateDocument(4));
        for (const char* pszName : {"Шкаф", "Дверь", "Панель"}) {
            CSheetE7* pSheet = static_cast<CSheetE7*>(m_pScheme->AddSheet(pszName));
            ASSERT_TRUE(pSheet->CreateSheet());
            pSheet->SaveSheet();
            ASSERT_TRUE(pSheet->CloseSheet());
            m_sheets.push_back(pSheet);
        }
    }

    // A specification made for the document, its table drawn by the host into its sheet file.
    CDocumentSP* AddSpecification(std::uint32_t nLayoutDocument)
    {
        CDocContainer& docs = m_pProject->GetDocuments();
        auto* pSpec = static_cast<CDocumentSP*>(docs.AppendDocument(std::make_unique<CDocumentSP>(
            &docs, docs.NewDocumentID(), "Спецификация", nLayoutDocument)));
        CSheetSP& sheet = pSpec->GetSheet();
        sheet.SetID(docs.NewDocumentID());
        Draxon::IDocument* pTable = Host().AddDocument(Draxon::EDocKind::Specification, false);
        pTable->SetTableCell(0, 0, "Поз.");
        PutSheetFile(*m_pProject, sheet, QByteArray());
        pTable->SaveAs(sheet.GetFilePath());
        pTable->Close();
        return pSpec;
    }

    // Saves the project and drops every working file, as after reopening it.
    void SaveAndClearWorkingFiles()
    {
        ASSERT_TRUE(m_pProject->SaveToFile(false));
        for (CSheetE7* pSheet : m_sheets)
            pSheet->RemoveSheetFile();
        if (m_pSpec)
            m_pSpec->RemoveSheetFile();
    }

    static bool HasFile(const CSheetBase& sheet)
    {
        return !sheet.GetFilePath().isEmpty() && QFileInfo::exists(sheet.GetFilePath());
    }

    CDocumentE7* m_pScheme = nullptr;
    std::vector<CSheetE7*> m_sheets;
    CSheetSP* m_pSpec = nullptr;
};

TEST_F(PlacementSheets, AnOpenSheetHasItsSiblingsAndSpecificationUnpackedAndLinked)
{
    m_pSpec = &AddSpecification(m_pScheme->GetID())->GetSheet();
    // A specification of another scheme is not this one's.
    AddSpecification(m_pScheme->GetID() + 1000);
    ASSERT_NO_FATAL_FAILURE(SaveAndClearWorkingFiles());
    CSheetE7& second = *m_sheets[1];
    EXPECT_EQ(second.FindSpecSheet(), m_pSpec);

    ASSERT_TRUE(second.OpenSheet());
    for (const CSheetBase* pSheet :
         {static_cast<CSheetBase*>(m_sheets[0]), static_cast<CSheetBase*>(m_sheets[2]),
          static_cast<CSheetBase*>(m_pSpec)})
        EXPECT_TRUE(HasFile(*pSheet)) << pSheet->GetName().toStdString();
    Draxon::IDocument* pDrawing = second.GetHostDocument();
    ASSERT_EQ(dr2dSpecDescriptionCount(pDrawing), 1);
    EXPECT_EQ(dr2dActiveSpecDescription(pDrawing), 0);
    EXPECT_EQ(dr2dSpecDescription(pDrawing, 0),
              (Draxon::CSpecDescription{Draxon::UserSysFolder() + "graphic.lxq", 1,
                                        m_pSpec->GetFilePath()}));

    ASSERT_TRUE(second.CloseSheet());
    for (const CSheetBase* pSheet :
         {static_cast<CSheetBase*>(m_sheets[0]), static_cast<CSheetBase*>(m_sheets[2]),
          static_cast<CSheetBase*>(m_pSpec)})
        EXPECT_FALSE(HasFile(*pSheet)) << pSheet->GetName().toStdString();
}

TEST_F(PlacementSheets, WithoutASpecificationTheDrawingIsLinkedToNothing)
{
    ASSERT_NO_FATAL_FAILURE(SaveAndClearWorkingFiles());
    CSheetE7& first = *m_sheets[0];
    EXPECT_EQ(first.FindSpecSheet(), nullptr);
    ASSERT_TRUE(first.OpenSheet());
    ASSERT_EQ(dr2dSpecDescriptionCount(first.GetHostDocument()), 1);
    EXPECT_EQ(dr2dSpecDescription(first.GetHostDocument(), 0).sLinkedDocument, QString());
    EXPECT_TRUE(HasFile(*m_sheets[1]) && HasFile(*m_sheets[2]));
    ASSERT_TRUE(first.CloseSheet());
    EXPECT_FALSE(HasFile(*m_sheets[1]) || HasFile(*m_sheets[2]));
}

TEST_F(PlacementSheets, AnExistingDescriptionKeepsItsStyleAndTakesTheNewLink)
{
    CSheetE7& first = *m_sheets[0];
    ASSERT_TRUE(first.OpenSheet());
    dr2dSetSpecLinkedDocument(first.GetHostDocument(), 0, "/elsewhere/old.dxd");
    dr2dAddSpecDescription(first.GetHostDocument(), {"/own/styles.lxq", 4, "/elsewhere/other.dxd"});
    first.SaveSheet();
    ASSERT_TRUE(first.CloseSheet());
    m_pSpec = &AddSpecification(m_pScheme->GetID())->GetSheet();
    ASSERT_NO_FATAL_FAILURE(SaveAndClearWorkingFiles());

    ASSERT_TRUE(first.OpenSheet());
    Draxon::IDocument* pDrawing = first.GetHostDocument();
    ASSERT_EQ(dr2dSpecDescriptionCount(pDrawing), 2);
    EXPECT_EQ(dr2dSpecDescription(pDrawing, 1),
              (Draxon::CSpecDescription{"/own/styles.lxq", 4, m_pSpec->GetFilePath()}));
    EXPECT_EQ(dr2dSpecDescription(pDrawing, 0).sLinkedDocument, "/elsewhere/old.dxd");
    ASSERT_TRUE(first.CloseSheet());
}

TEST_F(PlacementSheets, ClosingLeavesTheFileOfASiblingThatIsOpenOrChanged)
{
    ASSERT_NO_FATAL_FAILURE(SaveAndClearWorkingFiles());
    CSheetE7& first = *m_sheets[0];
    CSheetE7& second = *m_sheets[1];
    ASSERT_TRUE(first.OpenSheet());
    ASSERT_TRUE(second.OpenSheet());
    ASSERT_TRUE(second.CloseSheet());
    EXPECT_TRUE(HasFile(first)) << "the open sheet's drawing stays";
    EXPECT_FALSE(HasFile(*m_sheets[2]));
    // Saved changes the project file does not hold yet stay too.
    first.GetHostDocument()->AddObject(Circle(5));
    first.SaveSheet();
    ASSERT_TRUE(first.CloseSheet());
    ASSERT_TRUE(second.OpenSheet());
    ASSERT_TRUE(second.CloseSheet());
    EXPECT_TRUE(HasFile(first));
}

TEST_F(PlacementSheets, HiddenOpeningLinksNothing)
{
    ASSERT_NO_FATAL_FAILURE(SaveAndClearWorkingFiles());
    CProjectManagerState& state = CProjectManagerState::Instance();
    state.m_bExists = true;
    state.m_nHiddenMode = 1;
    CSheetE7& first = *m_sheets[0];
    ASSERT_TRUE(first.OpenSheet());
    state = CProjectManagerState();
    ASSERT_TRUE(first.OpenSheet());
    EXPECT_EQ(dr2dSpecDescriptionCount(first.GetHostDocument()), 1)
        << "the drawing saved while hidden had no description";
    ASSERT_TRUE(first.CloseSheet());
}

TEST_F(PlacementSheets, SheetsAndSpecificationComeBackFromTheProjectFile)
{
    m_pSpec = &AddSpecification(m_pScheme->GetID())->GetSheet();
    ASSERT_TRUE(m_pProject->SaveToFile(false));
    Reopen();

    const auto& docs = m_pReopened->GetDocuments().GetDocuments();
    ASSERT_EQ(docs.size(), 2u);
    const auto* pScheme = dynamic_cast<const CDocumentE7*>(docs.front().get());
    const auto* pSpec = dynamic_cast<const CDocumentSP*>(docs.back().get());
    ASSERT_TRUE(pScheme && pSpec);
    EXPECT_EQ(pSpec->GetLayoutDocumentID(), pScheme->GetID());
    EXPECT_EQ(pSpec->GetSheet().GetID(), m_pSpec->GetID());
    std::vector<CSheetBase*> sheets;
    pScheme->GetSheets(sheets);
    ASSERT_EQ(sheets.size(), 3u);
    auto* pSecond = dynamic_cast<CSheetE7*>(sheets[1]);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->GetName(), "Дверь");
    EXPECT_EQ(pSecond->FindSpecSheet(), &pSpec->GetSheet());
    ASSERT_TRUE(pSpec->GetSheet().ExtractSheet());
    Draxon::IDocument* pTable = Host().OpenDocument(pSpec->GetSheet().GetFilePath(), false);
    EXPECT_EQ(pTable->TableCell(0, 0), "Поз.");
}
