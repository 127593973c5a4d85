#include "main/entry/sharedroutines.h"
#include "main/entry/tests/entryfixture.h"
#include "main/entry/vxapp.h"
#include "main/project/documentkinds.h"
#include "main/project/tests/sheetfixture.h"

#include <typeinfo>

namespace {

// A class derived from a connection-diagram sheet is not one for the family test.
class CDerivedSheetE4 : public CSheetE4
{
public:
    using CSheetE4::CSheetE4;
};

} // namespace

TEST(SheetFamily, OnlyTheExactConnectionAndGeneralSchemeKinds)
{
    CProject project;
    struct
    {
        int nType;
        bool bFamily;
    } const cases[] = {{0, false}, {1, true}, {2, true}, {3, true}, {4, false}, {14, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nType);
        CDocumentBase* pDoc = project.GetDocuments().CreateDocument(c.nType);
        ASSERT_NE(pDoc, nullptr);
        EXPECT_EQ(IsSheetE4toE6(pDoc->AddSheet("Лист")), c.bFamily);
    }
    auto* pConnection = dynamic_cast<CDocumentE4*>(project.GetDocuments().CreateDocument(1));
    ASSERT_NE(pConnection, nullptr);
    const CDerivedSheetE4 derived(pConnection, 1, "Лист", false);
    EXPECT_FALSE(IsSheetE4toE6(&derived));
    EXPECT_FALSE(IsSheetE4toE6(nullptr));
}

class CheckProjectDocument : public CProjectFileTest
{
protected:
    void TearDown() override
    {
        CProjectContainer& container = CProjectContainer::Instance();
        while (CDA::GetDraxonApplication()->DocumentCount() > 0)
            CDA::GetDraxonApplication()->Document(0)->Close();
        container.SetActiveSheet(nullptr);
        while (!container.GetProjects().empty())
            container.RemoveProject(container.GetProjects().front()->GetProjectNumber());
        CProjectFileTest::TearDown();
    }
};

TEST_F(CheckProjectDocument, SwitchesTheActiveSheetBackToItsWorkingView)
{
    CProject* pProject = CProjectContainer::Instance().AddProject();
    ASSERT_TRUE(pProject->GetProjectFile().CreateNew("Стенд"));
    auto* pSheet =
        dynamic_cast<CGraphSheet*>(pProject->GetDocuments().CreateDocument(0)->AddSheet("Лист"));
    ASSERT_NE(pSheet, nullptr);
    ASSERT_TRUE(pSheet->CreateSheet());
    Draxon::IDocument* pDoc = pSheet->GetHostDocument();
    ASSERT_NE(pDoc, nullptr);
    pSheet->GetLayers().GetViewLayer(pDoc, CLayers::kInvisible); // records the working view
    const std::int32_t nWorking = pSheet->GetLayers().GetViewNumber();
    CProjectContainer::Instance().SetActiveSheet(pSheet);
    VXWin::CMessageBoxService::Clear();

    EXPECT_TRUE(CVXApp::Instance().CheckProjectDocument());
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty()) << "already in the working view";

    pDoc->SetActiveView(pDoc->AddView(Draxon::CViewData{0, "Вид 2", {0, 0}, 1, 0}));
    EXPECT_TRUE(CVXApp::Instance().CheckProjectDocument());
    EXPECT_EQ(pDoc->ActiveView(), nWorking);
    const auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].sCaption, "Переключение вида");
}
