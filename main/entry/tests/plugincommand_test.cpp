// Command 57 on a project sheet open in the real host: the plug-in lines of the active sheet
// are hidden and shown again.

#include "main/entry/commandhandlers.h"
#include "main/entry/commandswitch.h"
#include "main/entry/host/cda.h"
#include "main/entry/tests/commandfixture.h"
#include "main/lines/lcontainer.h"
#include "main/lines/plugindisplay.h"
#include "main/lines/pluginline.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "platform/draxon/idrawingobject.h"

#include <functional>

namespace {

class PlugInCommand : public CProjectCommandTest
{
protected:
    static int Markers(Draxon::IDrawingObject* pMacro)
    {
        int n = 0;
        std::function<void(Draxon::IDrawingObject*)> walk = [&](Draxon::IDrawingObject* p) {
            for (Draxon::IDrawingObject* pChild : p->Children()) {
                n += pChild->Type() == Draxon::EObjType::Point;
                walk(pChild);
            }
        };
        walk(pMacro);
        return n;
    }
};

} // namespace

TEST_F(PlugInCommand, HidesAndShowsThePlugInLinesOfTheActiveSheet)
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
    CProjectContainer::Instance().SetActiveSheet(pSheet);
    CLContainer& lines = pProject->GetLContainer();
    CLineBase* pLine =
        lines.CreateLine(CLineBase::kPlugIn, 100, pSheet, CDPoint(10, 10), CDPoint(10, 10));
    ASSERT_NE(pLine, nullptr);
    const std::uint32_t nMacro = pLine->Draw(pDoc, true);
    ASSERT_NE(pDoc->Object(nMacro), nullptr);
    EXPECT_EQ(Markers(pDoc->Object(nMacro)), 1);
    ASSERT_TRUE(PlugInConnectionsShown(&lines));

    g_bStopOnRepost = false;
    RunShowPlugInConnections();
    EXPECT_FALSE(PlugInConnectionsShown(&lines));
    EXPECT_EQ(Markers(pDoc->Object(nMacro)), 0);
    EXPECT_TRUE(g_bStopOnRepost) << "the command ends with stop";

    RunShowPlugInConnections();
    EXPECT_TRUE(PlugInConnectionsShown(&lines));
    EXPECT_EQ(Markers(pDoc->Object(nMacro)), 1);
}
