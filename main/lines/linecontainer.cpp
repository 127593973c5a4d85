#include "main/lines/linecontainer.h"

#include "main/lines/linebase.h"
#include "main/lines/linebasecontainer.h"
#include "main/lines/macroobject.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/project.h"
#include "main/project/sheete4.h"
#include "main/settings/simpleprogress.h"

#include <typeinfo>

namespace {

constexpr int kAddLineRefreshMode = 2;
// Lines, their drawing, dots, cable marks, net data, clamp symbols, empty strips, node texts.
constexpr std::uint32_t kAddLineRefreshFlags = 0xB7F;
// Lines, their drawing and dots.
constexpr std::uint32_t kWiringRefreshFlags = 0x7;

} // namespace

CLineBaseContainer* CLineContainer::Find(std::uint32_t nKind) const
{
    for (CLineBaseContainer* pContainer : m_containers)
        if (pContainer->GetIDKind() == nKind)
            return pContainer;
    return nullptr;
}

CLineBase* CLineContainer::AddLine(std::uint32_t nContainerKind, Draxon::IDocument* pDocument,
                                   CGraphSheet* pSheet, std::int32_t nLineKind,
                                   std::vector<CDPoint>& points, std::int32_t nStyle,
                                   CSimpleProgress* pProgress, bool bConnect, bool bSkipRoute,
                                   bool bRefresh, bool bConnectMode, const CLineBase* pTemplate)
{
    CLineBaseContainer* pContainer = Find(nContainerKind);
    if (points.size() < 2 || !pContainer)
        return nullptr;
    const QString sCaption = QStringLiteral("Построение ЛС");
    if (pProgress) {
        pProgress->SetText(sCaption, QStringLiteral("Идет расчет данных. Пожалуйста, подождите."));
        pProgress->SetPos(100);
    }
    if (!bSkipRoute && nLineKind != CLineBase::kPlugIn)
        points = pContainer->RouteLine(pSheet, nLineKind, points.front(), points.back());
    if (pProgress) {
        pProgress->SetText(sCaption,
                           QStringLiteral("Идет построение графики. Пожалуйста, подождите."));
        pProgress->SetPos(100);
    }
    SetDrawingOn(false);
    CLineBase* pLine = pContainer->CreateLinesFromPairs(pDocument, pSheet, points, nLineKind,
                                                        nStyle, bConnect, bConnectMode, pTemplate);
    SetDrawingOn(true);
    if (pProgress)
        pProgress->SetPos(200);
    if (!bRefresh)
        return pLine;
    // The project's refresh after the edit: nodes, their drawing and dots, and on other sheets
    // than a wiring diagram the data of the changed nets too. On a wiring diagram nodes not
    // flagged before stay unflagged (looked up again by id).
    if (!pSheet || typeid(*pSheet) != typeid(CSheetE4)) {
        m_pProject->Refresh(pDocument, pSheet, kAddLineRefreshMode, kAddLineRefreshFlags);
        return pLine;
    }
    std::vector<std::uint32_t> unchanged;
    CPUContainer& nodes = m_pProject->GetPUContainer();
    std::vector<CPU*> list;
    nodes.CollectPUsByRefreshFlag(list, false);
    for (const CPU* pPU : list)
        unchanged.push_back(pPU->GetID());
    m_pProject->Refresh(pDocument, pSheet, kAddLineRefreshMode, kWiringRefreshFlags);
    for (std::uint32_t nID : unchanged)
        if (CPU* pPU = nodes.FindPU(nID))
            pPU->SetNeedsRefresh(false);
    return pLine;
}

bool CLineContainer::HasLineNear(const CSheetBase* pSheet, std::uint32_t nExceptKind,
                                 double dDistance, CDPoint& point) const
{
    for (CLineBaseContainer* pContainer : m_containers)
        if (pContainer->GetIDKind() != nExceptKind &&
            pContainer->HasLineNear(pSheet, dDistance, point))
            return true;
    return false;
}

bool CLineContainer::HasObjectAt(const CSheetBase* pSheet, CDPoint& point,
                                 std::uint32_t nExceptKind) const
{
    if (HasLineNear(pSheet, nExceptKind, 0.5, point))
        return true;
    auto* pGraphSheet = dynamic_cast<CGraphSheet*>(const_cast<CSheetBase*>(pSheet));
    if (!pGraphSheet || !m_pProject)
        return false;
    for (CUGOBaseContainer* pSymbols : m_pProject->GetUGOContainer().GetContainers())
        if (std::uint32_t(pSymbols->GetKindCode()) != nExceptKind &&
            pSymbols->SnapToSymbols(pGraphSheet, 0.5, point))
            return true;
    return false;
}
