#include "main/lines/pcontainer.h"

#include "main/lines/conpointat.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/lccrossref.h"
#include "main/lines/lcspecsymb.h"
#include "main/lines/linebase.h"
#include "main/lines/specsymbwithpoint.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/pu.h"
#include "main/project/graphsheet.h"
#include "main/symbols/ugobase.h"
#include "platform/core/littleendian.h"

#include <zlib.h>

#include <algorithm>

namespace {

CDPoint Rounded(const CDPoint& point)
{
    CDPoint p = point;
    p.Round(0);
    return p;
}

// Keys may collide: an entry is only taken when its rounded coordinates are the point's.
bool IsAt(const CPContainer::CIndexEntry& e, const CDPoint& point)
{
    if (!e.pCoordinates)
        return false;
    const CDPoint p = Rounded(*e.pCoordinates);
    return p.x == point.x && p.y == point.y;
}

bool OnSheet(const CSheetBase* pSheet, const CSheetBase* pQuery)
{
    return pSheet && pQuery && (pSheet == pQuery || pSheet->IsSameSheet(*pQuery));
}

bool OnSheetID(const CPContainer::CIndexEntry& e, std::uint32_t nSheetID)
{
    const CSheetBase* pSheet =
        e.pPoint ? static_cast<const CSheetBase*>(e.pPoint->GetSheet(0)) : nullptr;
    if (!pSheet && e.pConnection)
        pSheet = e.pConnection->GetSheet(0);
    return pSheet && pSheet->GetID() == nSheetID;
}

} // namespace

CPContainer::~CPContainer()
{
    // The items go before the indexes that point into them.
    m_first.clear();
    m_second.clear();
    m_items.clear();
}

std::uint32_t CPContainer::KeyOf(const CDPoint& point)
{
    unsigned char bytes[16];
    VXBytes::storeLE(point.x, bytes);
    VXBytes::storeLE(point.y, bytes + 8);
    return std::uint32_t(crc32(crc32(0L, Z_NULL, 0), bytes, sizeof bytes));
}

CPContainer::Items::iterator CPContainer::Erase(Items::iterator it)
{
    RemoveFromPointIndex(it->get());
    return CPointBaseContainer::Erase(it);
}

CLineConnection* CPContainer::CreateConnectionOfType(std::uint32_t nType)
{
    std::unique_ptr<CLineConnection> pEnd;
    switch (nType) {
    case CLineConnection::kSpecSymb:
        pEnd = std::make_unique<CLCSpecSymb>(this);
        break;
    case CLineConnection::kCrossRef:
        pEnd = std::make_unique<CLCCrossRef>(this);
        break;
    case CLineConnection::kConPoint:
        pEnd = std::make_unique<CConPoint>(this);
        break;
    default:
        return nullptr;
    }
    AddToPointIndex(pEnd.get());
    return ReindexConnection(std::move(pEnd));
}

CLineConnection* CPContainer::ReindexConnection(std::unique_ptr<CLineConnection> pEnd)
{
    IndexByClampSymbol(pEnd.get());
    IndexBySpecSymbol(pEnd.get());
    IndexBySymbol(pEnd.get());
    return AppendConnection(std::move(pEnd));
}

CLineConnection* CPContainer::CreateSpecSymbolConnection(CCrossRefUGOSpecSymb* pSymbol)
{
    auto pEnd = std::make_unique<CLCSpecSymb>(pSymbol, this);
    AddToPointIndex(pEnd.get());
    return ReindexConnection(std::move(pEnd));
}

CLineConnection* CPContainer::CreateCrossRefConnection(CCrossRefUGO* pFirst, CCrossRefUGO* pSecond)
{
    auto pEnd = std::make_unique<CLCCrossRef>(pFirst, pSecond, this);
    for (CCrossRefUGO* pSymbol : {pFirst, pSecond})
        if (pSymbol)
            pSymbol->SetConnection(pEnd.get());
    AddToPointIndex(pEnd.get());
    return ReindexConnection(std::move(pEnd));
}

std::unique_ptr<CConPoint> CPContainer::CreatePoint(std::unique_ptr<CLCPUGOSimple> pGraphic)
{
    auto pPoint = std::make_unique<CConPoint>(this, std::move(pGraphic));
    AddToPointIndex(pPoint.get());
    return pPoint;
}

std::unique_ptr<CConPoint> CPContainer::CreatePointOnLine(std::unique_ptr<CLCPUGOSimple> pGraphic,
                                                          CLineBase* pLine)
{
    auto pPoint = CreatePoint(std::move(pGraphic));
    pPoint->AddLine(pLine);
    pPoint->MarkLinesForRedraw();
    return pPoint;
}

std::unique_ptr<CConPoint>
CPContainer::CreatePointAtSymbolClamp(std::unique_ptr<CLCPUGOSimple> pGraphic, CLineBase* pLine,
                                      CUGOBase* pSymbol, std::int32_t nClamp)
{
    auto pPoint = CreatePoint(std::move(pGraphic));
    pPoint->AddLine(pLine);
    if (pLine && pLine->GetLineKind() == CLineBase::kPlugIn) {
        auto pPlugIn = std::make_unique<CPlugInConnection>(pLine);
        pPlugIn->AddClamp(pSymbol, nClamp);
        pPoint->SetPlugInConnection(std::move(pPlugIn));
    } else {
        pPoint->SetSymbol(pSymbol, nClamp);
        if (pLine && pSymbol && pSymbol->GetSymbolType() == CConPoint::kGroundSymbol)
            pLine->m_bRefresh = true;
    }
    pPoint->MarkLinesForRedraw();
    return pPoint;
}

std::unique_ptr<CConPoint>
CPContainer::CreatePointAtSpecSymbol(std::unique_ptr<CLCPUGOSimple> pGraphic, CLineBase* pLine,
                                     CSpecSymbWithPoint* pSymbol)
{
    auto pPoint = CreatePoint(std::move(pGraphic));
    pPoint->AddLine(pLine);
    pPoint->SetSpecialSymbol(pSymbol);
    if (pLine)
        pLine->m_bRefresh = true;
    return pPoint;
}

std::unique_ptr<CConPoint>
CPContainer::CreatePointAtClampSymbol(std::unique_ptr<CLCPUGOSimple> pGraphic, CLineBase* pLine,
                                      CUGOClamp* pClamp)
{
    auto pPoint = CreatePoint(std::move(pGraphic));
    pPoint->AddLine(pLine);
    pPoint->SetClampObject(pClamp);
    if (pLine)
        pLine->m_bRefresh = true;
    return pPoint;
}

void CPContainer::RemoveSheetConnections(const CSheetBase* pSheet)
{
    const auto onSheet = [pSheet](const CMacroObject* pObject) {
        return pObject && OnSheet(pObject->GetSheet(), pSheet);
    };
    for (auto it = m_items.begin(); it != m_items.end();) {
        CLineConnection* pEnd = it->get();
        bool bErase = false;
        if (auto* pRef = dynamic_cast<CLCCrossRef*>(pEnd)) {
            bErase = onSheet(pRef->GetFirstSymbol()) || onSheet(pRef->GetSecondSymbol());
            if (bErase)
                for (CCrossRefUGO* pSymbol : {pRef->GetFirstSymbol(), pRef->GetSecondSymbol()})
                    if (pSymbol && pSymbol->GetLine())
                        pSymbol->GetLine()->MarkNodesChanged(true);
        } else if (auto* pSpec = dynamic_cast<CLCSpecSymb*>(pEnd)) {
            bErase = onSheet(pSpec->GetSymbol());
            if (bErase) {
                std::vector<CLineBase*> lines;
                pSpec->CollectLines(lines, nullptr, false);
                for (CLineBase* pLine : lines)
                    if (onSheet(pLine))
                        pLine->MarkNodesChanged(true);
            }
        } else if (auto* pPoint = dynamic_cast<CConPoint*>(pEnd)) {
            bErase = onSheet(pPoint->GetGraphic());
        }
        it = bErase ? Erase(it) : std::next(it);
    }
}

bool CPContainer::AreOnSameSymbol(const CDPoint& first, const CDPoint& second,
                                  const CSheetBase* pSheet) const
{
    const auto pointAt = [this, pSheet](const CDPoint& at, const CUGOBase* pSymbol) -> CConPoint* {
        for (const auto& pItem : m_items) {
            auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
            if (!pPoint || !pPoint->GetSymbol() || !OnSheet(pPoint->GetSheet(0), pSheet))
                continue;
            const CDPoint d = pPoint->GetPoint(0) - at;
            if (d.x * d.x + d.y * d.y <= VXGeometry::COINCIDENCE_SQUARED &&
                (!pSymbol || pPoint->GetSymbol() == pSymbol))
                return pPoint;
        }
        return nullptr;
    };
    const CConPoint* pFirst = pointAt(first, nullptr);
    return pFirst && pointAt(second, pFirst->GetSymbol());
}

bool CPContainer::HasPUPointOutside(const CPU* pPU, const std::set<std::uint32_t>& ids) const
{
    if (!pPU)
        return false;
    for (const auto& pItem : m_items)
        if (const auto* pPoint = dynamic_cast<const CConPoint*>(pItem.get());
            pPoint && pPoint->HasClampPUs() && pPoint->CarriesPU(pPU->GetID()) &&
            !ids.contains(pPoint->GetObjectID(0)))
            return true;
    return false;
}

CLineConnection* CPContainer::AppendConnection(std::unique_ptr<CLineConnection> pEnd)
{
    m_items.push_back(std::move(pEnd));
    return m_items.back().get();
}

bool CPContainer::AddToPointIndex(CLineConnection* pEnd)
{
    if (!pEnd->GetPointRef(0))
        return false;
    auto* pPoint = dynamic_cast<CConPoint*>(pEnd);
    for (int nEnd = 0; nEnd < 2; ++nEnd) {
        const CDPoint* pAt = pEnd->GetPointRef(nEnd);
        if (!pAt)
            continue;
        const std::uint32_t nKey = KeyOf(Rounded(*pAt));
        (nEnd == 0 ? m_first : m_second).emplace(nKey, CIndexEntry{nKey, pEnd, pPoint, pAt});
    }
    return true;
}

bool CPContainer::RemoveFromPointIndex(CLineConnection* pEnd)
{
    auto* pPoint = dynamic_cast<CConPoint*>(pEnd);
    for (int nEnd = 0; nEnd < 2; ++nEnd) {
        const CDPoint* pAt = pEnd->GetPointRef(nEnd);
        if (!pAt)
            continue;
        Index& index = nEnd == 0 ? m_first : m_second;
        const std::uint32_t nKey = KeyOf(Rounded(*pAt));
        auto [it, last] = index.equal_range(nKey);
        while (it != last) {
            const CIndexEntry& e = it->second;
            if (e.nKey == nKey && e.pConnection == pEnd && e.pPoint == pPoint &&
                e.pCoordinates == pAt)
                it = index.erase(it);
            else
                ++it;
        }
    }
    return true;
}

bool CPContainer::FindAtPoint(CPointQuery& query)
{
    const CDPoint at = *query.pPoint;
    const std::uint32_t nKey = KeyOf(at);

    auto [it, last] = m_first.equal_range(nKey);
    for (; it != last; ++it) {
        // Most entries under a key are the same position on other sheets: the sheet goes first.
        const CIndexEntry& e = it->second;
        if (e.pPoint) {
            if (!OnSheet(e.pPoint->GetSheet(0), query.pSheet) || !IsAt(e, at))
                continue;
            query.pFoundPoint = e.pPoint;
            if (!query.bCollectAll)
                return true;
            query.foundEnds.push_back(e.pConnection);
        } else if (OnSheet(e.pConnection->GetSheet(0), query.pSheet) && IsAt(e, at)) {
            query.foundEnds.push_back(e.pConnection);
        }
    }
    if (!query.bCollectAll && !query.foundEnds.empty())
        return true;

    auto [it2, last2] = m_second.equal_range(nKey);
    while (it2 != last2) {
        const CIndexEntry& e = it2->second;
        if (!dynamic_cast<CLCCrossRef*>(e.pConnection)) {
            it2 = m_second.erase(it2);
            continue;
        }
        if (IsAt(e, at) && OnSheet(e.pConnection->GetSheet(1), query.pSheet)) {
            if (!query.bCollectAll)
                return true;
            query.foundEnds.push_back(e.pConnection);
        }
        ++it2;
    }

    std::sort(query.foundEnds.begin(), query.foundEnds.end());
    query.foundEnds.erase(std::unique(query.foundEnds.begin(), query.foundEnds.end()),
                          query.foundEnds.end());

    if (query.bCollectAll) {
        for (CLineConnection* pEnd : query.foundEnds) {
            if (query.bSkipCrossRefs && typeid(*pEnd) == typeid(CLCCrossRef))
                continue;
            std::vector<CLineBase*> lines;
            pEnd->CollectLines(lines, query.pExcluded, query.bReport);
            if (query.bFindGroupLine) {
                const auto itGroup = std::find_if(lines.begin(), lines.end(), [](CLineBase* p) {
                    return p->GetLineKind() == CLineBase::kGroup;
                });
                if (itGroup != lines.end())
                    query.pFoundGroupLine = *itGroup;
            }
            query.foundLines.insert(query.foundLines.end(), lines.begin(), lines.end());
        }
    }
    if (query.bSkipSuppressed)
        std::erase_if(query.foundLines, [](const CLineBase* p) { return p->m_bSuppressed; });
    else if (query.bSkipEditing)
        std::erase_if(query.foundLines, [](const CLineBase* p) { return p->m_bEditing; });
    return !query.foundEnds.empty();
}

void CPContainer::ReindexAtPoint(const CDPoint& point, std::uint32_t nSheetID)
{
    const std::uint32_t nKey = KeyOf(Rounded(point));
    std::vector<CLineConnection*> work;
    for (Index* pIndex : {&m_first, &m_second}) {
        auto [it, last] = pIndex->equal_range(nKey);
        while (it != last) {
            if (OnSheetID(it->second, nSheetID)) {
                CLineConnection* pEnd = it->second.pConnection;
                it = pIndex->erase(it);
                if (std::find(work.begin(), work.end(), pEnd) == work.end())
                    work.push_back(pEnd);
            } else {
                ++it;
            }
        }
    }
    // A cross reference re-enters with both ends: its other end leaves its own key first.
    for (CLineConnection* pEnd : work) {
        RemoveFromPointIndex(pEnd);
        AddToPointIndex(pEnd);
    }
}

void CPContainer::RebuildPointIndex()
{
    m_first.clear();
    m_second.clear();
    for (const auto& pItem : m_items)
        AddToPointIndex(pItem.get());
}

void CPContainer::RemoveLineFromPoints(std::uint32_t nLineID)
{
    for (const auto& pItem : m_items)
        if (auto* pPoint = dynamic_cast<CConPoint*>(pItem.get()))
            for (CLineBase* pLine : pPoint->GetLines())
                if (pLine->GetID() == nLineID) {
                    pPoint->RemoveLine(pLine);
                    break;
                }
}

void InitPointQuery(CPointQuery& query, CSheetBase* pSheet, CDPoint* pPoint, bool bCollectAll,
                    const CLineBase* pExcluded, bool bSkipSuppressed, bool bSkipEditing,
                    bool bFindGroupLine, bool bReport, bool bSkipCrossRefs)
{
    query = CPointQuery();
    query.pSheet = pSheet;
    query.pPoint = pPoint;
    query.bCollectAll = bCollectAll || bFindGroupLine;
    query.pExcluded = pExcluded;
    query.bSkipSuppressed = bSkipSuppressed;
    query.bSkipEditing = bSkipEditing;
    query.bFindGroupLine = bFindGroupLine;
    query.bReport = bReport;
    query.bSkipCrossRefs = bSkipCrossRefs;
}

void InitLinePointQuery(CPointQuery& query, CSheetBase* pSheet, bool bFlag, CDPoint* pPoint,
                        const CLineBase* pExcluded)
{
    InitPointQuery(query, pSheet, pPoint, bFlag, pExcluded, false, false, bFlag, false, false);
}

void FreePointQuery(CPointQuery& query)
{
    query.foundEnds.clear();
    query.foundLines.clear();
}

CConPoint* FindConPointAt(CPContainer& points, CSheetBase* pSheet, CDPoint at)
{
    CPointQuery query;
    InitPointQuery(query, pSheet, &at, false, nullptr, false, false, false, false, false);
    points.FindAtPoint(query);
    CConPoint* pPoint = query.pFoundPoint;
    FreePointQuery(query);
    return pPoint;
}
