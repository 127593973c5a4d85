#include "main/project/sheetwork.h"

#include "main/entry/pendingwork.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheetbase.h"

std::uint64_t PutSheetWork(const CSheetBase* pSheet)
{
    const CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
    if (!pProject)
        return 0;
    return CPendingWork::Instance().Put(CSheetWork{pProject->GetGUID(), pSheet->GetID()});
}

CSheetBase* TakeSheetWork(std::uint64_t nId)
{
    const std::optional<CSheetWork> work = CPendingWork::Instance().Take<CSheetWork>(nId);
    CProject* pProject =
        work ? CProjectContainer::Instance().FindProject(work->projectGUID) : nullptr;
    return pProject ? pProject->FindSheet(work->nSheetID) : nullptr;
}
