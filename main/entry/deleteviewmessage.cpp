#include "main/entry/deleteviewmessage.h"

#include "main/entry/pendingwork.h"
#include "main/items/ugoe7container.h"
#include "main/placement/editors/ugoe7editor.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"

std::int64_t HandleDeleteViewMessage(std::uint64_t nWorkKey)
{
    const auto work = CPendingWork::Instance().Take<CDeleteViewWork>(nWorkKey);
    if (CProject* pProject = CProjectContainer::Instance().GetActiveProject(); work && pProject)
        pProject->GetUGOE7Container().DeleteUGO(work->nViewID, true);
    return 1;
}
