#pragma once

// Commands run on projects in the real host: every test ends without host documents, projects,
// queued answers or a running command.

#include "main/entry/commandswitch.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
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
    // A new sheet of the document type in the project, open in the host and active.
    static CGraphSheet* OpenSheet(CProject* pProject, int nDocumentType)
    {
        auto* pSheet = dynamic_cast<CGraphSheet*>(
            pProject->GetDocuments().CreateDocument(nDocumentType)->AddSheet("Лист"));
        if (!pSheet || !pSheet->CreateSheet())
            return nullptr;
        CProjectContainer::Instance().SetActiveSheet(pSheet);
        return pSheet;
    }
    static void RemoveProjects()
    {
        CProjectContainer& container = CProjectContainer::Instance();
        while (!container.GetProjects().empty())
            container.RemoveProject(container.GetProjects().front()->GetProjectNumber());
    }
};
