#pragma once

// Commands run on projects in the real host: every test ends without host documents, projects,
// queued answers or a running command.

#include "main/entry/commandswitch.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/tests/sheetfixture.h"
#include "platform/draxon/application.h"

class CProjectCommandTest : public CProjectFileTest
{
protected:
    void TearDown() override
    {
        Draxon::CApplication::Instance().CloseAllDocuments();
        CProjectContainer::Instance().SetActiveSheet(nullptr);
        RemoveProjects();
        g_nRunningCommand = 0;
        g_bRestartPending = false;
        g_bStopOnRepost = false;
        CProjectFileTest::TearDown();
    }
    static void RemoveProjects()
    {
        CProjectContainer& container = CProjectContainer::Instance();
        while (!container.GetProjects().empty())
            container.RemoveProject(container.GetProjects().front()->GetProjectNumber());
    }
};
