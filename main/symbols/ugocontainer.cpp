#include "main/symbols/ugocontainer.h"

#include "main/entry/host/libraryattributes.h"
#include "main/project/sheete3.h"
#include "main/symbols/ugobase.h"
#include "main/symbols/ugobasecontainer.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"

#include <algorithm>
#include <array>

namespace {

// How near, in drawing units, the cursor must come to a symbol for its points to show.
constexpr double kHoverDistance = 25.0;
constexpr std::array<std::int32_t, 7> kSymbolKinds = {5, 7, 26, 32, 37, 38, 39};

// Outside circuit diagrams the markers check what is connected at each point.
bool ChecksConnections(const CGraphSheet* pSheet)
{
    return dynamic_cast<const CSheetE3*>(pSheet) == nullptr;
}

void MarkPoints(CUGOBase& symbol, Draxon::IDocument* pDocument, std::int32_t nMode,
                const CGraphSheet* pSheet, const CPU* pNet)
{
    if (const auto pCollector = symbol.CreatePointCollector())
        pCollector->DrawMarkers(pDocument, nMode, ChecksConnections(pSheet), pNet);
}

void ApplyPoints(CUGOBase& symbol, Draxon::IDocument* pDocument, std::int32_t nMode,
                 const CPU* pNet)
{
    if (const auto pCollector = symbol.CreatePointCollector())
        pCollector->EraseMarkers(pDocument, nMode, pNet);
}

} // namespace

CUGOBaseContainer* CUGOContainer::FindContainer(std::int32_t nKindCode) const
{
    const auto it = std::find_if(m_containers.begin(), m_containers.end(),
                                 [&](const CUGOBaseContainer* p) {
                                     return p->GetKindCode() == nKindCode;
                                 });
    return it == m_containers.end() ? nullptr : *it;
}

CUGOBase* CUGOContainer::FindSymbol(std::int32_t nKindCode, std::uint32_t nID) const
{
    CUGOBaseContainer* pContainer = FindContainer(nKindCode);
    return pContainer ? pContainer->FindSymbol(nID) : nullptr;
}

bool CUGOContainer::IsNearShown(Draxon::IDocument* pDocument, const CShown& previous,
                                const CDPoint& point)
{
    Draxon::CHostRect rect;
    if (previous.nReference == 0 || !pDocument->Object(previous.nReference) ||
        !pDocument->ObjectRectangle(previous.nReference, rect))
        return false;
    const CDPoint low(rect.lowerLeft.x(), rect.lowerLeft.y());
    const CDPoint high(rect.upperRight.x(), rect.upperRight.y());
    return low.x != high.x && low.y != high.y &&
           point.DistanceToRect(low, high) <= kHoverDistance;
}

void CUGOContainer::TrackHover(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                               const CDPoint& point, std::int32_t nMode, const CPU* pNet)
{
    if (!pDocument)
        return;
    Draxon::IDrawingObject* pNearest = pDocument->NearestObject(QPointF(point.x, point.y),
                                                                kHoverDistance);
    // Nothing changes while the cursor stays nearest the same object: the symbol shown, or
    // (with no id shown) the object last passed that carries no symbol kind, whose attribute
    // need not be read again.
    const std::uint32_t nReference = pNearest ? pNearest->Reference() : 0;
    if (nReference == m_nShownReference)
        return;
    const CShown previous{m_nShownKind, m_nShownID, m_nShownReference};
    m_nShownKind = 0;
    m_nShownID = 0;
    m_nShownReference = 0;

    if (nReference > 0) {
        std::int32_t nKind = 0;
        const std::uint32_t nID = GetLibraryAttribute(nReference, &nKind);
        const bool bSymbolKind =
            std::find(kSymbolKinds.begin(), kSymbolKinds.end(), nKind) != kSymbolKinds.end();
        if (CUGOBase* pSymbol = bSymbolKind ? FindSymbol(nKind, nID) : nullptr) {
            m_nShownReference = nReference;
            m_nShownID = nID;
            m_nShownKind = nKind;
            MarkPoints(*pSymbol, pDocument, nMode, pSheet, pNet);
        } else if (!bSymbolKind) {
            m_nShownReference = nReference;
        }
    }
    if (previous.nID == 0)
        return;
    if (m_nShownID == 0 && IsNearShown(pDocument, previous, point)) {
        m_nShownKind = previous.nKind;
        m_nShownID = previous.nID;
        m_nShownReference = previous.nReference;
        return;
    }
    if (CUGOBase* pPrevious = FindSymbol(previous.nKind, previous.nID))
        ApplyPoints(*pPrevious, pDocument, nMode, pNet);
}

bool CUGOContainer::ClearHover(Draxon::IDocument* pDocument, CGraphSheet* /*pSheet*/,
                               const CPU* pNet)
{
    CUGOBase* pShown = m_nShownID != 0 ? FindSymbol(m_nShownKind, m_nShownID) : nullptr;
    m_nShownKind = 0;
    m_nShownID = 0;
    m_nShownReference = 0;
    if (!pShown)
        return false;
    ApplyPoints(*pShown, pDocument, 0, pNet);
    return true;
}
