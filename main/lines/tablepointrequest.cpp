#include "main/lines/tablepointrequest.h"

#include "main/entry/host/cda.h"
#include "main/entry/pendingwork.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/linebase.h"
#include "main/nets/conpoint.h"
#include "main/project/project.h"
#include "main/symbols/ugoe4.h"
#include "platform/win/windowmessages.h"

#include <algorithm>
#include <typeinfo>

bool TakesTablePoint(const CLCPUGOSimple& symbol)
{
    const CConPoint* pPoint = symbol.m_pOwner;
    const CUGOBase* pSymbol = pPoint ? pPoint->GetSymbol() : nullptr;
    if (!pSymbol || typeid(*pSymbol) != typeid(CUGOE4) || symbol.GetTablePoint() ||
        pPoint->IsClampNumberRepeated())
        return false;
    const std::vector<CLineBase*>& lines = pPoint->GetLines();
    return std::any_of(lines.begin(), lines.end(),
                       [](const CLineBase* p) { return p->GetLineKind() == CLineBase::kGroup; });
}

bool PostTablePointRequest(const CProject& project, const CLCPUGOSimple& symbol)
{
    const VXWin::HWnd hMain = GetDraxonMainWindow();
    if (!hMain)
        return false;
    return VXWin::PostMessage(
        hMain, VXWin::RegisterWindowMessage(QStringLiteral("WM_CREATE_MCTABLEPOINT")),
        CPendingWork::Instance().Put(CTablePointRequest{project.GetGUID(), symbol.GetID()}), 0);
}
