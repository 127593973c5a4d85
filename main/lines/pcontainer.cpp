#include "main/lines/pcontainer.h"

#include "main/lines/lccrossref.h"
#include "main/lines/lcspecsymb.h"
#include "main/lines/linebase.h"
#include "main/nets/conpoint.h"
#include "main/project/graphsheet.h"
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
    return pSheet && pQuery && pSheet->IsSameSheet(*pQuery);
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
    return AppendConnection(std::move(pEnd));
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
        const CIndexEntry& e = it->second;
        if (!IsAt(e, at))
            continue;
        if (e.pPoint && OnSheet(e.pPoint->GetSheet(0), query.pSheet)) {
            query.pFoundPoint = e.pPoint;
            if (!query.bCollectAll)
                return true;
            query.foundEnds.push_back(e.pConnection);
        } else if (!e.pPoint && OnSheet(e.pConnection->GetSheet(0), query.pSheet)) {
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
