#include "main/entry/host/tests/hosttesting.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/bobushkacontainer.h"
#include "main/items/coaxialcontainer.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/project/tests/projectfileroundtrip.h"
#include "main/symbols/plankacontainer.h"
#include "platform/draxon/idocument.h"

#include <gtest/gtest.h>

namespace {

TEST(EarthingProject, BarsBossesAndCoaxialMarksSurviveSavingAndReopening)
{
    CProject project;
    auto* pSheet = dynamic_cast<CGraphSheet*>(
        project.GetDocuments().CreateDocument(1)->AddSheet(QStringLiteral("Лист 1")));
    ASSERT_NE(pSheet, nullptr);
    CPlankaContainer& bars = project.GetPlankaContainer();
    CPlanka* pBar = bars.Add(CPlanka(3, pSheet, CDPoint(100, 50), CDPoint(120, 50), &bars));
    bool bChanged = false;
    pBar->UpdateConnectionPoints(bChanged);
    CBobushkaContainer& bosses = project.GetBobushkaContainer();
    bosses.Add(CBobushka(4, pSheet, CDPoint(60, 60), &bosses));
    // A mark enters the model through its record, as it does on opening.
    omemstream marks;
    WriteValue(marks, std::uint32_t(1));
    CCoaxial(6, pSheet, CDPoint(10.004, 20.006), &project.GetCoaxialContainer()).Save(marks);
    const QByteArray markBytes = marks.bytes();
    imemstream in(markBytes.constData(), std::size_t(markBytes.size()));
    CProjectLoadStruct ls(in, CProject::kFormatVersion, &project);
    project.GetCoaxialContainer().Load(ls);

    // Saved into a project file, the sheet's drawing beside the model, and opened again.
    ResetTestHost();
    const CProjectFileFolders dir;
    CProject reopened;
    WriteAndReopen(project, dir.filePath("Щит.vxp"), reopened, [&] {
        TestHost()
            .AddDocument(Draxon::EDocKind::Sheet)
            ->SaveAs(project.GetProjectFile().GetSheetFilePath(*pSheet));
    });
    reopened.GetProjectFile().Clear();
    CloseTestHostDocuments();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(reopened.GetLoadMessages().isEmpty());

    CUGOBase* pBarRead = reopened.GetUGOContainer().FindSymbol(CPlanka::kKindIndex, 3);
    ASSERT_NE(pBarRead, nullptr);
    EXPECT_EQ(pBarRead->GetSymbolType(), CUGOBase::kEarthingBar);
    EXPECT_EQ(static_cast<CPlanka*>(pBarRead)->GetConnectionPoints().size(), 3u);
    CUGOBase* pBossRead = reopened.GetUGOContainer().FindSymbol(CBobushka::kKindIndex, 4);
    ASSERT_NE(pBossRead, nullptr);
    ASSERT_NE(pBossRead->GetSheet(), nullptr);
    EXPECT_EQ(pBossRead->GetSheet()->GetID(), pSheet->GetID());
    EXPECT_TRUE(pBossRead->GetClampPoint(10001).Coincides(CDPoint(60, 60)));
    const CMacroObject* pMark = reopened.GetMacroObject(6, CCoaxial::kKindIndex);
    ASSERT_NE(pMark, nullptr);
    EXPECT_DOUBLE_EQ(static_cast<const CCoaxial*>(pMark)->GetBasePoint().y, 20.01);

    omemstream first;
    project.Save(first);
    omemstream again;
    reopened.Save(again);
    EXPECT_EQ(again.bytes(), first.bytes());
}

} // namespace
