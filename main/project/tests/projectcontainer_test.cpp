#include "main/entry/host/cda.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/host/tests/hosttesting.h"
#include "main/entry/streams/streamvalues.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheetbase.h"
#include "main/project/tests/modelstreams.h"
#include "platform/core/vxerror.h"

#include <gtest/gtest.h>

TEST(ProjectContainer, ProjectsAreFoundByNumberGUIDAndPath)
{
    CProjectContainer container;
    CProject* pFirst = container.AddProject();
    CProject* pSecond = container.AddProject();
    EXPECT_EQ(pSecond->GetProjectNumber(), pFirst->GetProjectNumber() + 1);
    pFirst->GetProjectFile().SetPath("/p/Один.vxp");
    pSecond->GetProjectFile().SetPath("/p/Два.vxp");
    pSecond->SetGUID(pFirst->GetGUID());

    EXPECT_EQ(container.FindProjectByNumber(pSecond->GetProjectNumber()), pSecond);
    EXPECT_EQ(container.FindProjectByNumber(-5), nullptr);
    EXPECT_EQ(container.FindProject(pFirst->GetGUID()), pFirst) << "the earlier project wins";
    EXPECT_EQ(container.FindProject(QUuid::createUuid()), nullptr);
    EXPECT_EQ(container.FindProjectByPath("/p/Два.vxp"), pSecond);
    EXPECT_EQ(container.FindProjectByPath("/p/два.vxp"), nullptr);
    EXPECT_TRUE(container.IsPathFree(pSecond, "/p/Два.vxp"));
    EXPECT_FALSE(container.IsPathFree(pFirst, "/p/Два.vxp"));
    EXPECT_TRUE(container.IsPathFree(pFirst, "/p/Три.vxp"));
}

TEST(ProjectContainer, FreeProjectNames)
{
    CProjectContainer container;
    EXPECT_EQ(container.GetFreeProjectName(), "Проект");
    container.AddProject()->GetProjectFile().SetPath("/a/Проект.vxp");
    container.AddProject()->GetProjectFile().SetPath("/b/Проект1.vxp");
    container.AddProject()->GetProjectFile().SetPath("/b/проект2.vxp");
    EXPECT_EQ(container.GetFreeProjectName(), "Проект2");
}

TEST(ProjectContainer, RemovingAProjectClearsItsCurrentSheet)
{
    CProjectContainer container;
    CProject* pKept = container.AddProject();
    CProject* pRemoved = container.AddProject();
    CSheetBase keptSheet(pKept, 1);
    CSheetBase removedSheet(pRemoved, 1);

    container.SetActiveSheet(&keptSheet);
    container.RemoveProject(pRemoved->GetProjectNumber() + 100);
    EXPECT_EQ(container.GetProjects().size(), 2u);

    container.RemoveProject(pRemoved->GetProjectNumber());
    EXPECT_EQ(container.GetActiveSheet(), &keptSheet) << "another project's sheet stays current";
    EXPECT_EQ(container.GetActiveProject(), pKept);

    pRemoved = container.AddProject();
    CSheetBase sheet(pRemoved, 3);
    container.SetActiveSheet(&sheet);
    EXPECT_EQ(container.GetActiveProject(), pRemoved);
    container.RemoveProject(pRemoved->GetProjectNumber());
    EXPECT_EQ(container.GetActiveSheet(), nullptr);
    EXPECT_EQ(container.GetActiveProject(), nullptr);
    EXPECT_EQ(container.GetProjects().size(), 1u);
}

TEST(ProjectContainer, LoadProjectKeepsOnlyAProjectThatLoaded)
{
    CProject source;
    source.SetDesignation("X");
    omemstream out;
    WriteString(out, "Загружен");
    source.Save(out);
    CProjectContainer container;
    CProject* pOther = container.AddProject();

    imemstream in(out.bytes());
    int nResult = -1;
    CProject* pLoaded = container.LoadProject(in, false, &nResult);
    ASSERT_NE(pLoaded, nullptr);
    EXPECT_EQ(nResult, CProject::kLoadOk);
    EXPECT_EQ(pLoaded->GetName(), "Загружен");
    EXPECT_EQ(container.FindProject(source.GetGUID()), pLoaded);

    // A stream cut inside its PLC archive's header reads everything else but fails.
    imemstream cut(out.bytes().chopped(modelstreams::NewPLCBlockSize() - 100));
    EXPECT_EQ(container.LoadProject(cut, false, &nResult), nullptr);
    EXPECT_EQ(nResult, CProject::kLoadPLCFailed);
    imemstream empty{QByteArray()};
    EXPECT_THROW(container.LoadProject(empty, false), CVXError);
    ASSERT_EQ(container.GetProjects().size(), 2u);
    EXPECT_EQ(container.GetProjects().front().get(), pOther);
}

namespace {

// Tests that drive the real host of this process; each starts and ends with no document open.
class ProjectContainerHost : public ::testing::Test
{
protected:
    void SetUp() override { CloseAll(); }
    void TearDown() override { CloseAll(); }

    static Draxon::IApplication& App() { return TestHost(); }
    static void CloseAll() { CloseTestHostDocuments(); }
    static std::uint32_t AddSegment(Draxon::IDocument* pDoc)
    {
        Draxon::CObjectData data;
        data.eType = Draxon::EObjType::Segment;
        data.points = {QPointF(0, 0), QPointF(10, 0)};
        return pDoc->AddObject(data)->Reference();
    }
};

} // namespace

TEST_F(ProjectContainerHost, ACachedSheetIsReturnedWithoutASearch)
{
    CProjectContainer container;
    CSheetBase sheet(container.AddProject(), 4);
    container.SetActiveSheet(&sheet);
    App().AddDocument(Draxon::EDocKind::Sheet);
    EXPECT_EQ(container.GetActiveSheet(true), &sheet);
    EXPECT_EQ(container.GetActiveSheet(), &sheet);
}

TEST_F(ProjectContainerHost, ASearchThatFindsNoSheetKeepsTheActiveDocument)
{
    CProjectContainer container;
    container.AddProject()->GetDocuments().CreateDocument(0);
    Draxon::IDocument* pBound = App().AddDocument(Draxon::EDocKind::Sheet);
    SetLibraryAttribute(pBound->Reference(), 9, 0, 12, false);
    EXPECT_EQ(GetDocumentLibraryID(pBound->Reference()), 12u);
    Draxon::IDocument* pActive = App().AddDocument(Draxon::EDocKind::Specification);
    EXPECT_EQ(GetDocumentLibraryID(pActive->Reference()), 0u);
    App().AddDocument(Draxon::EDocKind::Sheet);
    App().SetActiveDocument(pActive);

    EXPECT_EQ(container.GetActiveSheet(true), nullptr);
    EXPECT_EQ(App().ActiveDocument(), pActive);
    EXPECT_EQ(container.GetActiveProject(), nullptr);
}

TEST_F(ProjectContainerHost, CheckActiveDocument)
{
    CProjectContainer container;
    EXPECT_TRUE(container.CheckActiveDocument()) << "no document open";

    Draxon::IDocument* pDrawing = App().AddDocument(Draxon::EDocKind::Sheet);
    const std::uint32_t nObject = AddSegment(pDrawing);
    SetLibraryAttribute(pDrawing->Reference(), 9, 0, 5, false);
    SetLibraryAttribute(nObject, 5, 1, 77, false);

    // A current sheet without a host document of its own accepts the active document.
    CSheetBase sheet(container.AddProject(), 1);
    container.SetActiveSheet(&sheet);
    EXPECT_TRUE(container.CheckActiveDocument());
    EXPECT_EQ(GetLibraryAttribute(nObject), 77u);

    // An ordinary drawing while no project sheet is current loses every library attribute.
    container.SetActiveSheet(nullptr);
    EXPECT_FALSE(container.CheckActiveDocument());
    EXPECT_EQ(GetLibraryAttribute(pDrawing->Reference()), 0u);
    EXPECT_EQ(GetLibraryAttribute(nObject), 0u);

    // A specification loses the attributes of the document itself.
    Draxon::IDocument* pTable = App().AddDocument(Draxon::EDocKind::Specification);
    SetLibraryAttribute(pTable->Reference(), 9, 0, 6, false);
    EXPECT_FALSE(container.CheckActiveDocument());
    EXPECT_EQ(GetDocumentLibraryID(pTable->Reference()), 0u);
}
