#include "main/entry/specpoint.h"

#include "main/entry/projectmanagerwindow.h"
#include "main/entry/vxapp.h"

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

} // namespace

std::int32_t FindSpecPoint(std::uint32_t nKind, std::uint32_t /*nId*/, std::int32_t nType,
                           const QString& /*sName*/, std::uint32_t nIndex, double* /*pX*/,
                           double* /*pY*/)
{
    const IProjectManagerWindow* pManager = CVXApp::Instance().ProjectManager();
    if (!pManager || !pManager->GetSelectedProject())
        return -1;
    if (!HasPoint(nType, nKind))
        return -5;
    if (nType == 1 && nKind == 1 && nIndex > 1)
        return -3;
    if (nType == 2 && !OneOf(nKind, {5, 13, 39}))
        return -3;
    // The project keeps no symbols, lines or cables yet: every object's container is missing.
    return -2;
}
