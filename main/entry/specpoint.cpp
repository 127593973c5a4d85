#include "main/entry/specpoint.h"

#include "main/entry/projectmanagerwindow.h"
#include "main/entry/vxapp.h"
#include "main/items/coaxial.h"
#include "main/items/coaxialcontainer.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/project/project.h"
#include "main/symbols/crossrefugocontainer.h"
#include "main/symbols/groupcabel.h"
#include "main/symbols/holders/tfholderdb.h"
#include "main/symbols/planka.h"
#include "main/symbols/ugobase.h"
#include "main/symbols/ugobasecontainer.h"
#include "main/symbols/ugocontainer.h"
#include "main/symbols/ugoonsheet.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampcontainer.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The collector's list of the description's mechanical points (its points of kind 4).
constexpr std::int32_t kMechanicalPointMode = 4;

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
    if (nType == 0) {
        if (nKind == std::uint32_t(CGroupCabel::kKindIndex)) {
            const auto* pMark = dynamic_cast<const CGroupCabel*>(pSymbol);
            return pMark ? Answer(pMark->GetStartPoint(), nIndex, pX, pY) : -4;
        }
        return Answer(pSymbol->GetBasePoint(), nIndex, pX, pY);
    }
    const auto& clamps = pSymbol->GetClampPoints();
    if (nIndex >= clamps.size())
        return -1;
    const auto nClamp = std::int32_t(clamps[nIndex].id);
    if (nType == 1)
        return Answer(pSymbol->GetClampPoint(nClamp), nIndex, pX, pY);
    // Type 5: the description's mechanical point of the clamp's number; a symbol drawn without
    // a description has none to give.
    const auto* pDrawn = dynamic_cast<const CUGOImplementation*>(pSymbol);
    CDPoint point;
    if (pDrawn && pDrawn->GetDescription())
        if (const auto pPoints = pSymbol->CreatePointCollector();
            pPoints && pPoints->GetPoint(kMechanicalPointMode, std::uint32_t(nClamp), point))
            return Answer(point, nIndex, pX, pY);
    return std::int32_t(nIndex);
}

// The special points of type 2: a circuit symbol's insertion point, a cross reference's first
// hot point and a grouping mark's handle.
std::int32_t SpecialPoint(CProject& project, std::uint32_t nKind, std::uint32_t nId,
                          std::uint32_t nIndex, double* pX, double* pY)
{
    if (nKind == std::uint32_t(CCrossRefUGOBase::kKindIndex)) {
        CCrossRefUGOBase* pMark = project.GetCrossRefContainer().FindByID(nId);
        if (!pMark)
            return -2;
        CDPoint point;
        QString sText;
        if (!pMark->GetHotPoint(0, point, sText, nullptr))
            return -3;
        return Answer(pMark->ToSheet(point), nIndex, pX, pY);
    }
    if (!project.GetUGOContainer().FindContainer(std::int32_t(nKind)))
        return -2;
    CUGOBase* pSymbol = project.GetUGOContainer().FindSymbol(std::int32_t(nKind), nId);
    if (nKind == std::uint32_t(CGroupCabel::kKindIndex)) {
        const auto* pMark = dynamic_cast<const CGroupCabel*>(pSymbol);
        return pMark ? Answer(pMark->GetHandlePoint(), nIndex, pX, pY) : -3;
    }
    if (!pSymbol)
        return -3;
    const auto* pDrawn = dynamic_cast<const CUGOImplementation*>(pSymbol);
    return pDrawn ? Answer(pDrawn->GetInsertionPoint(), nIndex, pX, pY) : -4;
}

// Type 4: a grouping mark's second point, an earthing bar's end.
std::int32_t SecondPoint(CProject& project, std::uint32_t nKind, std::uint32_t nId,
                         std::uint32_t nIndex, double* pX, double* pY)
{
    if (!project.GetUGOContainer().FindContainer(std::int32_t(nKind)))
        return -2;
    CUGOBase* pSymbol = project.GetUGOContainer().FindSymbol(std::int32_t(nKind), nId);
    if (!pSymbol)
        return -3;
    if (const auto* pMark = dynamic_cast<const CGroupCabel*>(pSymbol))
        return Answer(pMark->GetEndPoint(), nIndex, pX, pY);
    if (const auto* pBar = dynamic_cast<const CPlanka*>(pSymbol))
        return Answer(pBar->ToSheet(pBar->GetEndPoint()), nIndex, pX, pY);
    return -4;
}

// The object of a kind outside the symbol registry: cross references, clamp symbols and
// coaxial marks; null when the kind has none of that identifier.
const CMacroObject* OtherObject(CProject& project, std::uint32_t nKind, std::uint32_t nId)
{
    switch (nKind) {
    case CCrossRefUGOBase::kKindIndex:
        return project.GetCrossRefContainer().FindByID(nId);
    case CUGOClamp::kKindIndex:
        return project.GetUGOClampContainer().FindUGOClamp(nId);
    case CCoaxial::kKindIndex:
        return project.GetCoaxialContainer().FindByNumber(nId);
    default:
        return nullptr;
    }
}

bool IsOtherKind(std::uint32_t nKind)
{
    return OneOf(nKind, {CCrossRefUGOBase::kKindIndex, CUGOClamp::kKindIndex, CCoaxial::kKindIndex});
}

// Type 0 of those objects: where a cross reference attaches, a clamp symbol's connection point,
// a coaxial mark's point.
std::int32_t OtherBasePoint(CProject& project, std::uint32_t nKind, std::uint32_t nId,
                            std::uint32_t nIndex, double* pX, double* pY)
{
    const CMacroObject* pObject = OtherObject(project, nKind, nId);
    if (const auto* pMark = dynamic_cast<const CCrossRefUGOBase*>(pObject)) {
        const CDPoint* pPoint = pMark->GetAttachPoint();
        return pPoint ? Answer(*pPoint, nIndex, pX, pY) : -2;
    }
    if (const auto* pClamp = dynamic_cast<const CUGOClamp*>(pObject))
        return Answer(pClamp->GetConnectionPoint(), nIndex, pX, pY);
    if (const auto* pCoaxial = dynamic_cast<const CCoaxial*>(pObject))
        return Answer(pCoaxial->GetBasePoint(), nIndex, pX, pY);
    return -2;
}

// Type 3: a text field of a symbol drawn on a sheet. Its fields go in name order; an empty or
// unknown name takes the field at the index, an index past the last field the first field that
// shows the name.
std::int32_t TextFieldPoint(CProject& project, std::uint32_t nKind, std::uint32_t nId,
                            const QString& sName, std::uint32_t nIndex, double* pX, double* pY)
{
    const bool bOther = IsOtherKind(nKind);
    if (!bOther && !project.GetUGOContainer().FindContainer(std::int32_t(nKind)))
        return -2;
    const CMacroObject* pObject =
        bOther ? OtherObject(project, nKind, nId)
               : project.GetUGOContainer().FindSymbol(std::int32_t(nKind), nId);
    if (!pObject)
        return -3;
    const auto* pSymbol = dynamic_cast<const CUGOOnSheet*>(pObject);
    if (!pSymbol || !pSymbol->GetSheet())
        return -4;
    CTextPointList fields = pSymbol->NamedTextPoints();
    std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) {
        return CCp1251NameLess()(a.first, b.first);
    });
    const auto at = [&](const CDPoint& offset) {
        return Answer(pSymbol->ToSheet(pSymbol->ToLocal(pSymbol->GetBasePoint()) + offset), nIndex,
                      pX, pY);
    };
    const auto named = std::find_if(fields.begin(), fields.end(),
                                    [&](const auto& field) { return field.first == sName; });
    if (sName.isEmpty() || named == fields.end()) {
        if (nIndex < fields.size())
            return at(fields[nIndex].second);
        if (!sName.isEmpty())
            for (const auto& [sField, offset] : fields) {
                const auto& values = pSymbol->GetHolder().GetValues();
                const auto value = values.find(sField);
                if (value != values.end() && value->second.GetText() == sName)
                    return at(offset);
            }
        return -5;
    }
    return at(named->second);
}

} // namespace

std::int32_t FindSpecPoint(std::uint32_t nKind, std::uint32_t nId, std::int32_t nType,
                           const QString& sName, std::uint32_t nIndex, double* pX, double* pY)
{
    const IProjectManagerWindow* pManager = CVXApp::Instance().ProjectManager();
    if (!pManager || !pManager->GetSelectedProject())
        return -1;
    return FindProjectSpecPoint(*pManager->GetSelectedProject(), nKind, nId, nType, sName, nIndex,
                                pX, pY);
}

std::int32_t FindProjectSpecPoint(CProject& project, std::uint32_t nKind, std::uint32_t nId,
                                  std::int32_t nType, const QString& sName, std::uint32_t nIndex,
                                  double* pX, double* pY)
{
    if (!HasPoint(nType, nKind))
        return -5;
    if (nType == 1 && nKind == 1) {
        if (nIndex > 1)
            return -3;
        const CLineBase* pLine = project.GetLContainer().FindLine(nId);
        if (!pLine)
            return -2;
        return Answer(nIndex == 0 ? pLine->GetStart() : pLine->GetEnd(), nIndex, pX, pY);
    }
    switch (nType) {
    case 0:
        if (IsOtherKind(nKind))
            return OtherBasePoint(project, nKind, nId, nIndex, pX, pY);
        return SymbolPoint(project, nKind, nId, nType, nIndex, pX, pY);
    case 1:
    case 5:
        return SymbolPoint(project, nKind, nId, nType, nIndex, pX, pY);
    case 2:
        if (!OneOf(nKind, {5, 13, 39}))
            return -3;
        return SpecialPoint(project, nKind, nId, nIndex, pX, pY);
    case 3:
        return TextFieldPoint(project, nKind, nId, sName, nIndex, pX, pY);
    default:
        return SecondPoint(project, nKind, nId, nIndex, pX, pY);
    }
}
