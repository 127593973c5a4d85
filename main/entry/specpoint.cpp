#include "main/entry/specpoint.h"

#include "main/entry/projectmanagerwindow.h"
#include "main/entry/vxapp.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/project/project.h"
#include "main/symbols/ugobase.h"
#include "main/symbols/ugobasecontainer.h"
#include "main/symbols/ugocontainer.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool OneOf(std::uint32_t nKind, std::initializer_list<std::uint32_t> kinds)
{
    return std::find(kinds.begin(), kinds.end(), nKind) != kinds.end();
}

// Whether the type has a point for objects of the kind.
bool HasPoint(std::int32_t nType, std::uint32_t nKind)
{
    switch (nType) {
    case 0:
        return OneOf(nKind, {5, 7, 13, 18, 26, 32, 36, 37, 38, 39});
    case 1:
        return OneOf(nKind, {1, 5, 7, 26, 32, 37, 38, 39});
    case 2:
        return true; // kinds without a point answer -3
    case 3:
        return OneOf(nKind, {5, 7, 13, 18, 26, 32, 36, 37, 38, 39});
    case 4:
        return OneOf(nKind, {38, 39});
    case 5:
        return OneOf(nKind, {5, 7, 26, 32, 37, 38, 39});
    default:
        return false;
    }
}

std::int32_t Answer(const CDPoint& point, std::uint32_t nIndex, double* pX, double* pY)
{
    if (pX)
        *pX = point.x;
    if (pY)
        *pY = point.y;
    return std::int32_t(nIndex);
}

// The symbols of the project's symbol containers: base points and clamps in clamp order.
std::int32_t SymbolPoint(CProject& project, std::uint32_t nKind, std::uint32_t nId,
                         std::int32_t nType, std::uint32_t nIndex, double* pX, double* pY)
{
    if (!project.GetUGOContainer().FindContainer(std::int32_t(nKind)))
        return -2;
    CUGOBase* pSymbol = project.GetUGOContainer().FindSymbol(std::int32_t(nKind), nId);
    if (!pSymbol)
        return -3;
    if (nType == 0)
        return Answer(pSymbol->GetBasePoint(), nIndex, pX, pY);
    const auto& clamps = pSymbol->GetClampPoints();
    if (nIndex >= clamps.size())
        return -1;
    return Answer(pSymbol->GetClampPoint(std::int32_t(clamps[nIndex].id)), nIndex, pX, pY);
}

} // namespace

std::int32_t FindSpecPoint(std::uint32_t nKind, std::uint32_t nId, std::int32_t nType,
                           const QString& /*sName*/, std::uint32_t nIndex, double* pX, double* pY)
{
    const IProjectManagerWindow* pManager = CVXApp::Instance().ProjectManager();
    if (!pManager || !pManager->GetSelectedProject())
        return -1;
    if (!HasPoint(nType, nKind))
        return -5;
    CProject& project = *pManager->GetSelectedProject();
    if (nType == 1 && nKind == 1) {
        if (nIndex > 1)
            return -3;
        const CLineBase* pLine = project.GetLContainer().FindLine(nId);
        if (!pLine)
            return -2;
        return Answer(nIndex == 0 ? pLine->GetStart() : pLine->GetEnd(), nIndex, pX, pY);
    }
    if (nType == 2 && !OneOf(nKind, {5, 13, 39}))
        return -3;
    if ((nType == 0 || nType == 1) && OneOf(nKind, {5, 7, 26, 32, 37, 38}))
        return SymbolPoint(project, nKind, nId, nType, nIndex, pX, pY);
    if (nType == 1 && nKind == 39)
        return SymbolPoint(project, nKind, nId, nType, nIndex, pX, pY);
    // The text fields, special points and the points of cables, clamp symbols and grouping
    // symbols are not answered yet: their objects count as missing.
    return -2;
}
