#include "main/items/bobushkacontainer.h"

#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointquery.h"
#include "main/nets/conpoint.h"
#include "main/placement/collectors/ugoopoints.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/sheetkinds.h"
#include "main/symbols/ugoboxes.h"
#include "platform/core/vxerror.h"

namespace {

// The point of a boss shows while the cursor is nearer than this to it.
constexpr double kMarkDistance = 25.0;

} // namespace

CBobushka* CBobushkaContainer::Create(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                      const CDPoint& point)
{
    CProject* pProject = GetOwner();
    CBobushka* pBoss =
        Add(CBobushka(pProject->GetNewID(CBobushka::kKindIndex), pSheet, point, this));
    if (!CanPlace(pSheet, point, *pBoss)) {
        Erase(std::prev(end()));
        return nullptr;
    }
    pBoss->Draw(pDocument, true);
    pProject->GetLContainer().ConnectAtPoint(pDocument, pSheet, point, false);
    return pBoss;
}

bool CBobushkaContainer::CanPlace(CGraphSheet* pSheet, const CDPoint& point,
                                  const CBobushka& /*boss*/)
{
    CProject* pProject = GetOwner();
    CDPoint at = point;
    CPointQuery query;
    InitPointQuery(query, pSheet, &at, false, nullptr, false, false, false, false, false);
    pProject->GetPContainer().FindAtPoint(query);
    const CConPoint* pFound = query.pFoundPoint;
    FreePointQuery(query);
    return !pFound || pFound->CanHoldSymbol();
}

bool CBobushkaContainer::LoadItem(CProjectLoadStruct& ls)
{
    // The boss is read whole before it is stored, so a damaged record leaves nothing behind.
    CBobushka boss(0, nullptr, this);
    if (!boss.Load(ls))
        return false;
    Add(boss);
    return true;
}

bool CBobushkaContainer::Load(CProjectLoadStruct& ls)
{
    // A record that cannot be read takes back what this section added.
    const std::size_t nBefore = GetCount();
    bool bRead = false;
    try {
        bRead = CCommonContainer::Load(ls);
    } catch (const CVXError&) {
        while (GetCount() > nBefore)
            Erase(std::prev(end()));
        throw;
    }
    if (!bRead)
        throw CVXError(
            1,
            QStringLiteral("Данные проекта повреждены: раздел %1.").arg(QLatin1String(GetName())));
    return true;
}

std::vector<CBobushka*> CBobushkaContainer::BossesOnSheet(const CSheetBase* pSheet)
{
    std::vector<CBobushka*> bosses;
    if (!pSheet)
        return bosses;
    for (CBobushka& boss : *this)
        if (boss.GetSheet() && boss.GetSheet()->IsSameSheet(*pSheet))
            bosses.push_back(&boss);
    return bosses;
}

bool CBobushkaContainer::SnapToSymbols(CGraphSheet* pSheet, double dTolerance, CDPoint& point)
{
    for (CBobushka* pBoss : BossesOnSheet(pSheet))
        if (pBoss->SnapToPoint(dTolerance, point))
            return true;
    return false;
}

bool CBobushkaContainer::ConnectLine(Draxon::IDocument* pDocument, CLineBase* pLine)
{
    CProject* pProject = GetOwner();
    if (!pLine || !pProject || !IsSheetE4toE6(pLine->GetSheet()))
        return false;
    bool bJoined = false;
    for (CBobushka* pBoss : BossesOnSheet(pLine->GetSheet()))
        bJoined |= ConnectLineToSymbol(pDocument, &pProject->GetPContainer(), pLine, pBoss);
    return bJoined;
}

void CBobushkaContainer::ClearPointMarks(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    if (!IsSheetE4toE6(pSheet))
        return;
    for (CBobushka* pBoss : BossesOnSheet(pSheet))
        CUGOOPoints(pBoss).EraseMarkers(pDocument, 0, nullptr);
}

void CBobushkaContainer::TrackCursor(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                     const CDPoint& point, std::int32_t nMode, const CPU* /*pNet*/)
{
    if (!IsSheetE4toE6(pSheet))
        return;
    for (CBobushka* pBoss : BossesOnSheet(pSheet)) {
        CUGOOPoints collector(pBoss);
        if (collector.DistanceToNearestPoint(nMode, point) < kMarkDistance)
            collector.DrawMarkers(pDocument, nMode, false, nullptr);
        else
            collector.EraseMarkers(pDocument, nMode, nullptr);
    }
}

std::vector<CUGOBase*> CBobushkaContainer::GetSymbolsInRect(CGraphSheet* pSheet,
                                                            const CDPoint& corner1,
                                                            const CDPoint& corner2)
{
    std::vector<CUGOBase*> bosses;
    for (CBobushka* pBoss : BossesOnSheet(pSheet))
        if (CrossesBox(*pBoss, corner1, corner2))
            bosses.push_back(pBoss);
    return bosses;
}

void CBobushkaContainer::RecalcBoundsOnSheet(Draxon::IDocument* pDocument, CGraphSheet* pSheet)
{
    for (CBobushka* pBoss : BossesOnSheet(pSheet))
        pBoss->RecalcBounds(pDocument, true);
}

void CBobushkaContainer::DeleteSheetSymbols(CGraphSheet* pSheet)
{
    if (!pSheet)
        return;
    CProject* pProject = GetOwner();
    for (iterator pos = begin(); pos != end();) {
        const iterator next = std::next(pos);
        if (pos->GetSheet() && pos->GetSheet()->IsSameSheet(*pSheet)) {
            if (pProject)
                for (CConPoint* pPoint : pProject->GetPContainer().GetPointsOfSymbol(&*pos))
                    pPoint->DetachFromSymbolAny(&*pos);
            Erase(pos);
        }
        pos = next;
    }
}
