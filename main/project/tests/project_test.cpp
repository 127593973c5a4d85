#include "main/project/project.h"

#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

TEST(Project, EveryKindStartsAtOneExceptCrossReferences)
{
    CProject project;
    for (int nKind = 0; nKind < CProject::kIDKinds; ++nKind) {
        SCOPED_TRACE(nKind);
        const std::uint32_t nFirst = nKind == 13 ? 0x4FFFFFFFu : 1u;
        EXPECT_EQ(project.GetNewID(nKind), nFirst);
        EXPECT_EQ(project.GetNewID(nKind), nFirst + 1);
    }
    // Kinds count apart.
    EXPECT_EQ(project.GetNewID(11), 3u);
    EXPECT_EQ(project.GetIDCounter(22), 3u);
}

TEST(Project, AnExhaustedCounterIssuesNothingMore)
{
    CProject project;
    project.SetIDCounter(22, 0xFFFFFFFEu);
    EXPECT_EQ(project.GetNewID(22), 0xFFFFFFFEu);
    for (int nTry = 0; nTry < 2; ++nTry) {
        try {
            project.GetNewID(22);
            ADD_FAILURE() << "an exhausted counter issued an identifier";
        } catch (const CVXError& e) {
            EXPECT_TRUE(e.Message().startsWith("CProject::GetNewID: исчерпан диапазон"));
        }
    }
    EXPECT_EQ(project.GetIDCounter(22), 0xFFFFFFFFu);
    EXPECT_EQ(project.GetNewID(23), 1u);
}

TEST(Project, KindsOutsideTheTableAreRefused)
{
    CProject project;
    for (int nKind : {-1, CProject::kIDKinds, 1000}) {
        SCOPED_TRACE(nKind);
        EXPECT_THROW(project.GetNewID(nKind), CVXError);
        EXPECT_THROW(project.SetIDCounter(nKind, 5), CVXError);
    }
}

TEST(Project, NewProjectDefaults)
{
    CProject first;
    CProject second;
    EXPECT_EQ(second.GetProjectNumber(), first.GetProjectNumber() + 1);
    EXPECT_NE(first.GetGUID(), second.GetGUID());
    EXPECT_FALSE(first.GetGUID().isNull());
    EXPECT_EQ(first.GetPLCArchiveVersion(), 10u);
    EXPECT_EQ(first.GetStreamFlavour(), 3);
    EXPECT_EQ(first.GetConnectionTableOption(), 0);
    EXPECT_FALSE(first.IsOpenedFromFile());
    EXPECT_TRUE(first.IsKeptOpen());
    EXPECT_TRUE(first.GetDesignation().isEmpty());
    EXPECT_LE(std::abs(first.GetDevelopmentDate().secsTo(QDateTime::currentDateTimeUtc())), 60);
    EXPECT_EQ(first.GetDocuments().GetProject(), &first);
    EXPECT_EQ(first.GetProjectFile().GetProject(), &first);
}

TEST(Project, SheetIdentifiersComeFromTheCounterBelowAThousand)
{
    CProject project;
    EXPECT_TRUE(project.CanIssueSheetID());
    EXPECT_EQ(project.GetDocuments().NewDocumentID(), 1u);
    project.SetIDCounter(CProject::kSheetKind, 1000);
    EXPECT_FALSE(project.CanIssueSheetID());
}

TEST(Project, MacroObjectKeys)
{
    CProject project;
    VXWin::CMessageBoxService::Clear();
    for (const std::uint32_t nKey :
         {1u, 3u, 5u, 7u, 13u, 18u, 20u, 21u, 26u, 31u, 32u, 34u, 36u, 37u, 38u, 39u, 40u, 41u})
        EXPECT_EQ(project.GetMacroObject(1, nKey), nullptr) << nKey;
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty()) << "known keys ask nothing";

    EXPECT_EQ(project.GetMacroObject(1, 2), nullptr);
    const auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].sText, "CProject::GetMacroObject: неизвестный ключ.");
    EXPECT_EQ(shown[0].sCaption, "Ошибка");
    EXPECT_EQ(shown[0].eIcon, VXWin::EMsgIcon::Warning);
    VXWin::CMessageBoxService::Clear();
}

TEST(Project, NetFormingStateErrorsAndStripsToDeleteAreEachProjectsOwn)
{
    CProject first;
    CProject second;
    EXPECT_TRUE(first.GetErrorDescription().IsEmpty());
    EXPECT_EQ(first.GetPURefreshState().GetMode(), 0);
    EXPECT_EQ(first.GetPURefreshState().GetProject(), &first);
    EXPECT_TRUE(first.TerminalsToDelete().empty());
    first.GetErrorDescription().AddError(1, {"1"});
    first.GetPURefreshState().ResetPURefreshState(2);
    first.TerminalsToDelete().push_back(7);
    EXPECT_EQ(first.GetErrorDescription().GetCount(), 1);
    EXPECT_TRUE(second.GetErrorDescription().IsEmpty());
    EXPECT_EQ(second.GetPURefreshState().GetMode(), 0);
    EXPECT_TRUE(second.TerminalsToDelete().empty());
}
