// Connection points where lines meet symbol clamps, clamp symbols and special symbols: made,
// and the lines cut at them.

#include "main/lines/pcontainer.h"

#include "main/lines/conpointat.h"
#include "main/items/ugoinappdescription.h"
#include "main/lines/lcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/linebase.h"
#include "main/lines/lwire.h"
#include "main/lines/macroobject.h"
#include "main/lines/mctablepoint.h"
#include "main/lines/specsymbwithpoint.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/dpointid.h"
#include "main/nets/pu.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe4.h"
#include "main/terminals/ugoclamp.h"

#include <algorithm>
#include <optional>

namespace {

// What the project refreshes after a point was added by the user.
constexpr int kRefreshMode = 2;
constexpr std::uint32_t kRefreshFlags = 639;

// The clamps a symbol's description knows: a circuit symbol's own, a connection-diagram
// symbol's part's; other symbols have none.
const CUGOInAppDescription* ClampDescriptionOf(const CUGOBase* pSymbol)
{
    if (const auto* pCircuit = dynamic_cast<const CUGOE3*>(pSymbol))
        return pCircuit->GetImage();
    if (const auto* pWiring = dynamic_cast<const CUGOE4*>(pSymbol))
        return pWiring->FindDescriptionPart(false);
    return nullptr;
}

bool HasContact(const CUGOInAppDescription& description, std::int32_t nClamp)
{
    return std::any_of(description.m_ClampReferences.begin(),
                       description.m_ClampReferences.end(),
                       [nClamp](const auto& clamp) { return clamp.nNumber == nClamp; });
}

bool WireCarries(const CLineBase& line, std::uint32_t nPU)
{
    return std::any_of(line.GetWires().begin(), line.GetWires().end(), [nPU](const auto& pWire) {
        return pWire->m_pPU && pWire->m_pPU->GetID() == nPU;
    });
}

std::unique_ptr<CLCPUGOSimple> NewPointSymbol(CPContainer& points, CGraphSheet* pSheet,
                                              const CDPoint& at)
{
    const std::int32_t nKind = points.GetIDKind();
    return std::make_unique<CLCPUGOSimple>(nKind, points.GetOwner()->GetNewID(nKind), pSheet, at);
}

// Enters the new point into the indexes and the list, and its dot into the document.
CConPoint* Register(CPContainer& points, Draxon::IDocument* pDocument,
                    std::unique_ptr<CConPoint> pNew)
{
    auto* pPoint = static_cast<CConPoint*>(points.ReindexConnection(std::move(pNew)));
    pPoint->GetGraphic()->Refresh(pDocument);
    return pPoint;
}

} // namespace

CConPoint* CPContainer::AddPointAtSymbolClamp(Draxon::IDocument* pDocument, CUGOBase* pSymbol,
                                              const CDPointID& clamp)
{
    const CUGOInAppDescription* pDescription = ClampDescriptionOf(pSymbol);
    const auto nClamp = std::int32_t(clamp.id);
    if (!pDescription || !HasContact(*pDescription, nClamp))
        return nullptr;
    CConPoint* pPoint = FindConPointAt(*this, pSymbol->GetSheet(), clamp.point);
    if (!pPoint)
        pPoint = Register(*this, pDocument,
                          CreatePoint(NewPointSymbol(*this, pSymbol->GetSheet(), clamp.point)));
    pPoint->SetSymbol(pSymbol, nClamp);
    return pPoint;
}

bool CPContainer::AddPointOnLine(Draxon::IDocument* pDocument, CLineBase* pLine,
                                 const CDPoint& point)
{
    if (FindConPointAt(*this, pLine->GetSheet(), point))
        return false;
    Register(*this, pDocument,
             CreatePointOnLine(NewPointSymbol(*this, pLine->GetSheet(), point), pLine));
    return true;
}

bool CPContainer::ConnectLineToSpecSymbol(Draxon::IDocument* pDocument, CLineBase* pLine,
                                          CSpecSymbWithPoint* pSymbol)
{
    CConPoint* pPoint = nullptr;
    if (!CanLinkSpecSymbol(pLine, pSymbol, pPoint))
        return false;
    if (pPoint) {
        pPoint->LinkObject(pDocument, pSymbol);
        return false;
    }
    const CDPoint at = *pSymbol->GetAttachPoint();
    Register(*this, pDocument,
             CreatePointAtSpecSymbol(NewPointSymbol(*this, pLine->GetSheet(), at), pLine, pSymbol));
    CLContainer* pLines = GetLineContainer();
    if (CLineBase* pCut = pLines->SplitLineAt(pDocument, pLine, at, false))
        pLines->ConnectLine(pDocument, pCut, true);
    return true;
}

bool CPContainer::ConnectLineToClampSymbol(Draxon::IDocument* pDocument, CLineBase* pLine,
                                           CUGOClamp* pClamp)
{
    CConPoint* pPoint = nullptr;
    if (!CanLinkClampSymbol(pLine, pClamp, pPoint))
        return false;
    if (pPoint) {
        pPoint->AttachToClampObject(pDocument, pClamp);
        return false;
    }
    const CDPoint at = pClamp->GetConnectionPoint();
    Register(*this, pDocument,
             CreatePointAtClampSymbol(NewPointSymbol(*this, pLine->GetSheet(), at), pLine, pClamp));
    CLContainer* pLines = GetLineContainer();
    if (CLineBase* pCut = pLines->SplitLineAt(pDocument, pLine, at, false))
        pLines->ConnectLine(pDocument, pCut, true);
    return true;
}

bool CPContainer::ConnectLineToSymbolClamp(Draxon::IDocument* pDocument, CLineBase* pLine,
                                           CUGOBase* pSymbol, const CDPointID& target)
{
    const auto nClamp = std::int32_t(target.id);
    if (pLine->GetLineKind() == CLineBase::kGroup)
        if (const auto* pCircuit = dynamic_cast<const CUGOE3*>(pSymbol);
            pCircuit && pCircuit->GetImage() && !HasContact(*pCircuit->GetImage(), nClamp))
            return false;
    CConPoint* pPoint = nullptr;
    if (!CanConnectLineAt(pLine, target.point, pPoint))
        return false;

    // The clamp moved away from its point: the point lets go of it, keeping what a repeated
    // clamp number gave it for the new point.
    std::vector<CConPoint::CClampPU> kept;
    // The table beside the point moves with the clamp, at the same offset.
    std::optional<CDPoint> tableOffset;
    if (CConPoint* pLeft = FindConPointOfObject(pSymbol, nClamp);
        pLeft && !pLeft->GetPoint(0).Coincides(target.point)) {
        if (pLeft->IsClampNumberRepeated())
            kept = pLeft->GetClampPUs();
        if (const CLCPUGOSimple* pGraphic = pLeft->GetGraphic();
            pGraphic && pGraphic->GetTablePoint()) {
            const CMCTablePoint& table = *pGraphic->GetTablePoint();
            tableOffset = table.ToSheet(table.GetOrigin()) - pGraphic->GetPosition();
            pLeft->DeletePUSymbol(pDocument);
        }
        const std::uint32_t nLineID = pLine->GetID();
        ReleasePointFromSymbolClamp(pDocument, pLeft, pSymbol, nClamp);
        // The release may merge lines away and delete points: both are looked up again.
        if (!GetLineContainer()->FindLine(nLineID))
            return false;
        pPoint = FindConPointAt(*this, pLine->GetSheet(), target.point);
    }

    bool bCreated = false;
    if (pPoint) {
        if (pLine->GetLineKind() == CLineBase::kPlugIn)
            pPoint->AddPlugInClamp(pDocument, pSymbol, nClamp);
        else
            pPoint->AttachToSymbol(pDocument, pSymbol, nClamp);
    } else {
        pPoint = Register(*this, pDocument,
                          CreatePointAtSymbolClamp(
                              NewPointSymbol(*this, pLine->GetSheet(), target.point), pLine,
                              pSymbol, nClamp));
        CLContainer* pLines = GetLineContainer();
        if (CLineBase* pCut = pLines->SplitLineAt(pDocument, pLine, target.point, false)) {
            pLine->CopyPropertiesFrom(*pCut);
            pLines->ConnectLine(pDocument, pLine, true);
        }
        bCreated = true;
    }

    if (!kept.empty() && !pPoint->GetLines().empty()) {
        const CLineBase& last = *pPoint->GetLines().back();
        for (const CConPoint::CClampPU& entry : kept)
            if (WireCarries(last, entry.nPU))
                pPoint->SetClampPU(entry);
    }
    if (CLCPUGOSimple* pGraphic = pPoint->GetGraphic(); tableOffset && pGraphic) {
        CProject* pProject = GetOwner();
        pGraphic->SetTablePoint(std::make_unique<CMCTablePoint>(
            CMCTablePoint::kKindIndex, pProject->GetNewID(CMCTablePoint::kKindIndex),
            pLine->GetSheet(), pGraphic, pGraphic->GetPosition() + *tableOffset,
            CMCTablePoint::kModeClampAtPoint));
        if (pDocument)
            pGraphic->GetTablePoint()->Draw(pDocument, true);
    }
    return bCreated;
}

void CPContainer::AddPointAt(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                             const CDPoint& point, bool bRefresh, bool bFlag)
{
    if (!FindConPointAt(*this, pSheet, point)) {
        if (!bRefresh) {
            GetLineContainer()->ConnectAtPoint(pDocument, pSheet, point, bFlag);
            return;
        }
        SetDrawingOn(false);
        GetLineContainer()->ConnectAtPoint(pDocument, pSheet, point, bFlag);
        SetDrawingOn(true);
    }
    if (bRefresh)
        GetOwner()->Refresh(pDocument, pSheet, kRefreshMode, kRefreshFlags);
}
