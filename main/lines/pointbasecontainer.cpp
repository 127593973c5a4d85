#include "main/lines/pointbasecontainer.h"

#include "main/entry/host/cda.h"
#include "main/entry/pendingwork.h"
#include "main/entry/streams/streamvalues.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/lccrossref.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/lcspecsymb.h"
#include "main/lines/linebase.h"
#include "main/lines/mctablepoint.h"
#include "main/lines/pcontainer.h"
#include "main/lines/specsymbwithpoint.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/pu.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/project/sheete4.h"
#include "main/project/sheete5.h"
#include "main/project/sheete6.h"
#include "main/symbols/ugobase.h"
#include "main/terminals/ugoclamp.h"
#include "platform/core/vxerror.h"
#include "platform/win/windowmessages.h"

#include <algorithm>
#include <utility>

namespace {

bool IsWithin(const CDPoint& a, const CDPoint& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy <= VXGeometry::COINCIDENCE_SQUARED;
}

bool SameSheet(const CSheetBase* pA, const CSheetBase* pB)
{
    return pA && pB && pA->IsSameSheet(*pB);
}

// Erases the entries under the symbol id whose point is the given one.
void EraseEntriesUnder(CPointBaseContainer::SymbolIndex& index, std::uint32_t nSymbolID,
                       const CConPoint* pPoint)
{
    auto [it, last] = index.equal_range(nSymbolID);
    while (it != last)
        it = it->second.pPoint == pPoint ? index.erase(it) : std::next(it);
}

void EraseKey(std::map<std::uint32_t, CConPoint*>& index, std::uint32_t nID,
              const CConPoint* pPoint)
{
    if (const auto it = index.find(nID); it != index.end() && it->second == pPoint)
        index.erase(it);
}

} // namespace

CPointBaseContainer::~CPointBaseContainer() = default;

std::size_t CPointBaseContainer::EraseIf(const std::function<bool(const CLineConnection&)>& pick)
{
    std::size_t nErased = 0;
    for (auto it = m_items.begin(); it != m_items.end();) {
        if (pick(**it)) {
            it = Erase(it);
            ++nErased;
        } else {
            ++it;
        }
    }
    return nErased;
}

CPointBaseContainer::Items::iterator CPointBaseContainer::Erase(Items::iterator it)
{
    // The point leaves the attachment indexes under the keys of its attachments.
    if (const auto* pPoint = dynamic_cast<const CConPoint*>(it->get())) {
        if (const CUGOClamp* pClamp = pPoint->GetClampObject())
            EraseKey(m_byClamp, pClamp->GetID(), pPoint);
        if (const CSpecSymbWithPoint* pSpec = pPoint->GetSpecialSymbol())
            EraseKey(m_bySpecSymbol, pSpec->GetID(), pPoint);
        if (const CUGOBase* pSymbol = pPoint->GetSymbol())
            EraseEntriesUnder(m_bySymbol, pSymbol->GetID(), pPoint);
        if (const CPlugInConnection* pPlugIn = pPoint->GetPlugInConnection())
            for (const CPlugInConnection::CClampRef& ref : pPlugIn->GetClampRefs())
                if (ref.pSymbol)
                    EraseEntriesUnder(m_bySymbol, ref.pSymbol->GetID(), pPoint);
        RemovePlugInReferencesOf(pPoint);
    }
    RemovePendingRedraw(it->get());
    return m_items.erase(it);
}

void CPointBaseContainer::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(m_items.size()));
    for (const auto& pItem : m_items)
        pItem->Save(out);
}

bool CPointBaseContainer::Load(CProjectLoadStruct& ls)
{
    std::uint32_t nCount = 0;
    ReadValue(ls.m_stream, nCount);
    // Every line end takes at least its type code and one id.
    if (ls.m_stream.fail() || std::uint64_t(nCount) * 8 > ls.m_stream.remaining())
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: число точек связи %1 "
                                         "больше данных.")
                              .arg(nCount));
    // The progress moves about ten times over the container's share.
    const std::uint32_t nStart = GetProgressPos(ls);
    for (std::uint32_t i = 1; i <= nCount; ++i) {
        LoadItem(ls);
        if (nCount < 10 || (i - 1) % (nCount / 10) == 0)
            SetProgressPos(ls,
                           std::uint32_t(nStart + std::uint64_t(i) * ls.m_nProgressSpan / nCount));
    }
    return true;
}

bool CPointBaseContainer::LoadItem(CProjectLoadStruct& ls)
{
    std::uint32_t nType = 0;
    ReadValue(ls.m_stream, nType);
    if (ls.m_stream.fail())
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: поток точек связи "
                                         "обрывается."));
    if (nType < CLineConnection::kSpecSymb || nType > CLineConnection::kConPoint)
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: неизвестный вид точки "
                                         "связи %1.")
                              .arg(nType));
    CLineConnection* pEnd = CreateConnectionOfType(nType);
    bool bKeep = false;
    try {
        bKeep = pEnd->Load(ls);
    } catch (...) {
        // A refused record leaves no half-read end behind, in the list or in the point index.
        Erase(std::prev(m_items.end()));
        throw;
    }
    if (const auto* pRef = dynamic_cast<const CLCCrossRef*>(pEnd); bKeep && pRef)
        bKeep = pRef->GetFirstSymbol()->HasLine() && pRef->GetSecondSymbol()->HasLine();
    if (!bKeep) {
        ls.m_messages << QStringLiteral("Точка связи (вид %1) ссылается на отсутствующий лист "
                                        "или объект и удалена.")
                             .arg(nType);
        Erase(std::prev(m_items.end()));
    }
    return true;
}

CLCPUGOSimple* CPointBaseContainer::FindPointSymbol(std::uint32_t nID) const
{
    for (const auto& pItem : m_items)
        if (const auto* pPoint = dynamic_cast<const CConPoint*>(pItem.get()))
            if (pPoint->GetGraphic() && pPoint->GetGraphic()->GetID() == nID)
                return pPoint->GetGraphic();
    return nullptr;
}

CMCTablePoint* CPointBaseContainer::FindTablePoint(std::uint32_t nID) const
{
    for (const auto& pItem : m_items)
        if (const auto* pPoint = dynamic_cast<const CConPoint*>(pItem.get()))
            if (const CLCPUGOSimple* pGraphic = pPoint->GetGraphic();
                pGraphic && pGraphic->GetTablePoint() && pGraphic->GetTablePoint()->GetID() == nID)
                return pGraphic->GetTablePoint();
    return nullptr;
}

CLineConnection* CPointBaseContainer::FindConnectionBySymbolId(std::uint32_t nID) const
{
    for (const auto& pItem : m_items)
        if (pItem->GetObjectID(0) == nID || pItem->GetObjectID(1) == nID)
            return pItem.get();
    return nullptr;
}

std::vector<CConPoint*> CPointBaseContainer::GetPointsOfLine(const CLineBase* pLine) const
{
    std::vector<CConPoint*> points;
    for (const auto& pItem : m_items)
        if (auto* pPoint = dynamic_cast<CConPoint*>(pItem.get()); pPoint && pPoint->HasLine(pLine))
            points.push_back(pPoint);
    return points;
}

std::vector<CLineBase*>
CPointBaseContainer::CollectSameKindLines(const CCrossRefUGOSpecSymb* pSymbol) const
{
    std::vector<CLineBase*> lines;
    const CLineBase* pOwn = pSymbol->GetLine();
    for (const auto& pItem : m_items) {
        const auto* pEnd = dynamic_cast<const CLCSpecSymb*>(pItem.get());
        const CCrossRefUGOSpecSymb* pOther = pEnd ? pEnd->GetSymbol() : nullptr;
        if (pOther && pOther->GetSymbolKind() == pSymbol->GetSymbolKind() && pOther->GetLine() &&
            (!pOwn || pOther->GetLine()->GetID() != pOwn->GetID()))
            lines.push_back(pOther->GetLine());
    }
    return lines;
}

void CPointBaseContainer::DrawPendingDots(Draxon::IDocument* pDocument, const CSheetBase* pSheet)
{
    if (m_pendingRedraw.empty())
        return;
    std::vector<CLCPUGOSimple*> dots;
    for (const auto& pItem : m_items) {
        const auto* pPoint = dynamic_cast<const CConPoint*>(pItem.get());
        CLCPUGOSimple* pDot = pPoint ? pPoint->GetGraphic() : nullptr;
        if (pDot && (!pSheet || SameSheet(pDot->GetSheet(), pSheet)) &&
            m_pendingRedraw.erase(pDot->GetID()))
            dots.push_back(pDot);
    }
    if (!pSheet)
        m_pendingRedraw.clear();
    for (CLCPUGOSimple* pDot : dots)
        pDot->Draw(pDocument, true);
}

bool CPointBaseContainer::RemovePendingRedraw(const CLineConnection* pEnd)
{
    const auto* pPoint = dynamic_cast<const CConPoint*>(pEnd);
    return pPoint && pPoint->GetGraphic() && m_pendingRedraw.erase(pPoint->GetGraphic()->GetID());
}

bool CPointBaseContainer::CanLinkSpecSymbol(CLineBase* pLine, CSpecSymbWithPoint* pSymbol,
                                            CConPoint*& pPoint)
{
    pPoint = nullptr;
    auto* pIndex = dynamic_cast<CPContainer*>(this);
    if (!pLine || pLine->GetLineKind() != CLineBase::kGroup || !pSymbol || !pIndex)
        return false;
    CDPoint at = *pSymbol->GetAttachPoint();
    CPointQuery query;
    InitPointQuery(query, pLine->GetSheet(), &at, false, nullptr, false, false, false, false,
                   false);
    pIndex->FindAtPoint(query);
    pPoint = query.pFoundPoint;
    return !pPoint || pPoint->HasOnlyGroupLines();
}

bool CPointBaseContainer::CanLinkClampSymbol(CLineBase* pLine, CUGOClamp* pClamp,
                                             CConPoint*& pPoint)
{
    pPoint = nullptr;
    auto* pIndex = dynamic_cast<CPContainer*>(this);
    if (!pLine || pLine->GetLineKind() != CLineBase::kSimple || !pClamp || !pIndex)
        return false;
    CDPoint at = pClamp->GetConnectionPoint();
    CPointQuery query;
    InitPointQuery(query, pLine->GetSheet(), &at, false, nullptr, false, false, false, false,
                   false);
    pIndex->FindAtPoint(query);
    pPoint = query.pFoundPoint;
    return !pPoint || pPoint->HasOnlySimpleLines();
}

bool CPointBaseContainer::CanConnectLineAt(CLineBase* pLine, CDPoint point, CConPoint*& pPoint)
{
    pPoint = nullptr;
    auto* pIndex = dynamic_cast<CPContainer*>(this);
    if (!pLine || !pIndex)
        return false;
    CPointQuery query;
    InitPointQuery(query, pLine->GetSheet(), &point, false, nullptr, false, false, false, false,
                   false);
    pIndex->FindAtPoint(query);
    pPoint = query.pFoundPoint;
    return !pPoint || pPoint->CanConnectLine(pLine);
}

void CPointBaseContainer::SetHostReference(std::uint32_t nSymbolID, std::uint32_t nReference)
{
    if (CLineConnection* pEnd = FindConnectionBySymbolId(nSymbolID))
        pEnd->SetHostReference(nReference);
}

const CUGOBase* CPointBaseContainer::IndexSymbolOf(CConPoint* pPoint)
{
    const CPlugInConnection* pPlugIn = pPoint->GetPlugInConnection();
    if (!pPlugIn)
        return pPoint->GetSymbol();
    const CPlugInConnection::CClampRef* pFirst = pPlugIn->GetFirstClamp();
    if (!pFirst)
        return pPoint->GetSymbol();
    pPoint->m_nClamp = pFirst->nClamp;
    return pFirst->pSymbol;
}

void CPointBaseContainer::IndexBySymbol(CLineConnection* pEnd)
{
    auto* pPoint = dynamic_cast<CConPoint*>(pEnd);
    const CUGOBase* pSymbol = pPoint ? IndexSymbolOf(pPoint) : nullptr;
    if (!pSymbol)
        return;
    const std::type_index symbolClass(typeid(*pSymbol));
    auto [it, last] = m_bySymbol.equal_range(pSymbol->GetID());
    while (it != last)
        it = it->second.pPoint == pPoint && it->second.symbolClass == symbolClass
                 ? m_bySymbol.erase(it)
                 : std::next(it);
    m_bySymbol.emplace(pSymbol->GetID(), CSymbolEntry{symbolClass, pSymbol->GetID(), pPoint});
}

bool CPointBaseContainer::UnindexBySymbol(CLineConnection* pEnd)
{
    auto* pPoint = dynamic_cast<CConPoint*>(pEnd);
    const CUGOBase* pSymbol = pPoint ? IndexSymbolOf(pPoint) : nullptr;
    if (!pSymbol)
        return false;
    const auto it = FindSymbolIndexEntry(pSymbol->GetID(), typeid(*pSymbol), pPoint->m_nClamp);
    if (it == m_bySymbol.end())
        return false;
    m_bySymbol.erase(it);
    return true;
}

void CPointBaseContainer::IndexByClampSymbol(CLineConnection* pEnd)
{
    auto* pPoint = dynamic_cast<CConPoint*>(pEnd);
    if (pPoint && pPoint->GetClampObject())
        m_byClamp.emplace(pPoint->GetClampObject()->GetID(), pPoint);
}

bool CPointBaseContainer::UnindexByClampSymbol(CLineConnection* pEnd)
{
    const auto* pPoint = dynamic_cast<const CConPoint*>(pEnd);
    return pPoint && pPoint->GetClampObject() &&
           m_byClamp.erase(pPoint->GetClampObject()->GetID()) > 0;
}

void CPointBaseContainer::IndexBySpecSymbol(CLineConnection* pEnd)
{
    auto* pPoint = dynamic_cast<CConPoint*>(pEnd);
    if (pPoint && pPoint->GetSpecialSymbol())
        m_bySpecSymbol.emplace(pPoint->GetSpecialSymbol()->GetID(), pPoint);
}

bool CPointBaseContainer::UnindexBySpecSymbol(CLineConnection* pEnd)
{
    const auto* pPoint = dynamic_cast<const CConPoint*>(pEnd);
    return pPoint && pPoint->GetSpecialSymbol() &&
           m_bySpecSymbol.erase(pPoint->GetSpecialSymbol()->GetID()) > 0;
}

void CPointBaseContainer::IndexPlugInReference(const CUGOBase* pSymbol, CConPoint* pPoint)
{
    if (pSymbol && pPoint)
        m_byPlugIn.emplace(pSymbol->GetID(),
                           CSymbolEntry{typeid(*pSymbol), pSymbol->GetID(), pPoint});
}

bool CPointBaseContainer::RemovePlugInReference(const CUGOBase* pSymbol, std::int32_t nClamp)
{
    if (!pSymbol)
        return false;
    const auto it = FindPlugInIndexEntry(pSymbol->GetID(), typeid(*pSymbol), nClamp);
    if (it == m_byPlugIn.end())
        return false;
    m_byPlugIn.erase(it);
    return true;
}

bool CPointBaseContainer::RemovePlugInReferenceOfPoint(const CConPoint* pPoint)
{
    const auto it = FindPlugInIndexEntryOfPoint(pPoint);
    if (it == m_byPlugIn.end())
        return false;
    m_byPlugIn.erase(it);
    return true;
}

void CPointBaseContainer::RemovePlugInReferencesOf(const CConPoint* pPoint)
{
    if (const CPlugInConnection* pPlugIn = pPoint ? pPoint->GetPlugInConnection() : nullptr)
        for (const CPlugInConnection::CClampRef& ref : pPlugIn->GetClampRefs())
            if (ref.pSymbol)
                EraseEntriesUnder(m_byPlugIn, ref.pSymbol->GetID(), pPoint);
}

CPointBaseContainer::SymbolIndex::const_iterator
CPointBaseContainer::FindSymbolIndexEntry(std::uint32_t nSymbolID, std::type_index symbolClass,
                                          std::int32_t nClamp) const
{
    auto [it, last] = m_bySymbol.equal_range(nSymbolID);
    for (; it != last; ++it) {
        const CConPoint* pPoint = it->second.pPoint;
        if (it->second.symbolClass != symbolClass)
            continue;
        if (pPoint->GetClampNumber() != 0 ? pPoint->GetClampNumber() == nClamp
                                          : pPoint->PlugInHasClamp(nSymbolID, nClamp))
            return it;
    }
    return m_bySymbol.end();
}

CConPoint* CPointBaseContainer::FindConPointOfObject(const CUGOBase* pSymbol,
                                                     std::int32_t nClamp) const
{
    if (!pSymbol)
        return nullptr;
    const auto it = FindSymbolIndexEntry(pSymbol->GetID(), typeid(*pSymbol), nClamp);
    return it == m_bySymbol.end() ? nullptr : it->second.pPoint;
}

CPointBaseContainer::SymbolIndex::const_iterator
CPointBaseContainer::FindPlugInIndexEntry(std::uint32_t nSymbolID, std::type_index symbolClass,
                                          std::int32_t nClamp) const
{
    auto [it, last] = m_byPlugIn.equal_range(nSymbolID);
    for (; it != last; ++it)
        if (it->second.symbolClass == symbolClass &&
            it->second.pPoint->PlugInHasClamp(nSymbolID, nClamp))
            return it;
    return m_byPlugIn.end();
}

CConPoint* CPointBaseContainer::FindConPointOfSymbolClamp(const CUGOBase* pSymbol,
                                                          std::int32_t nClamp) const
{
    if (!pSymbol)
        return nullptr;
    const auto it = FindPlugInIndexEntry(pSymbol->GetID(), typeid(*pSymbol), nClamp);
    return it == m_byPlugIn.end() ? nullptr : it->second.pPoint;
}

CPointBaseContainer::SymbolIndex::const_iterator
CPointBaseContainer::FindPlugInIndexEntryOfPoint(const CConPoint* pPoint) const
{
    const std::uint32_t nID = pPoint ? pPoint->GetObjectID(0) : 0;
    return std::find_if(m_byPlugIn.begin(), m_byPlugIn.end(), [pPoint, nID](const auto& e) {
        return e.second.pPoint == pPoint || (nID != 0 && e.second.pPoint->GetObjectID(0) == nID);
    });
}

CConPoint* CPointBaseContainer::FindPointOfClampSymbol(const CUGOClamp* pClamp) const
{
    for (const auto& pItem : m_items)
        if (auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
            pPoint && pPoint->IsAttachedTo(pClamp))
            return pPoint;
    return nullptr;
}

CConPoint* CPointBaseContainer::FindPointOfSpecSymbol(const CSpecSymbWithPoint* pSymbol) const
{
    for (const auto& pItem : m_items)
        if (auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
            pPoint && pPoint->IsLinkedTo(pSymbol))
            return pPoint;
    return nullptr;
}

CPU* CPointBaseContainer::GetPUOfUGOClamp(const CUGOClamp* pClamp) const
{
    const auto it = pClamp ? m_byClamp.find(pClamp->GetID()) : m_byClamp.end();
    if (it == m_byClamp.end())
        return nullptr;
    const std::vector<CPU*> nodes = it->second->GetPUs();
    return nodes.empty() ? nullptr : nodes.back();
}

CCrossRefUGOSpecSymb* CPointBaseContainer::FindSpecSymbolOfKind(std::int32_t nKind) const
{
    for (const auto& pItem : m_items)
        if (typeid(*pItem) == typeid(CLCSpecSymb))
            if (CCrossRefUGOSpecSymb* pSymbol = static_cast<CLCSpecSymb&>(*pItem).GetSymbol();
                pSymbol && pSymbol->GetSymbolKind() == nKind)
                return pSymbol;
    return nullptr;
}

CLineBase* CPointBaseContainer::GetCrossRefPartnerLine(const CCrossRefUGOBase* pSymbol) const
{
    for (const auto& pItem : m_items)
        if (const auto* pRef = dynamic_cast<const CLCCrossRef*>(pItem.get())) {
            if (pRef->GetFirstSymbol() == pSymbol && pRef->GetSecondSymbol())
                return pRef->GetSecondSymbol()->GetLine();
            if (pRef->GetSecondSymbol() == pSymbol && pRef->GetFirstSymbol())
                return pRef->GetFirstSymbol()->GetLine();
        }
    return nullptr;
}

bool CPointBaseContainer::ListHasPointWithSymbolId(const std::vector<CLineConnection*>& ends,
                                                   std::uint32_t nID)
{
    return std::any_of(ends.begin(), ends.end(), [nID](const CLineConnection* pEnd) {
        const auto* pPoint = dynamic_cast<const CConPoint*>(pEnd);
        return pPoint && pPoint->GetGraphic() && pPoint->GetGraphic()->GetID() == nID;
    });
}

CLContainer* CPointBaseContainer::GetLineContainer() const
{
    return m_pOwner ? &m_pOwner->GetLContainer() : nullptr;
}

std::vector<CConPoint*> CPointBaseContainer::GetPointsOfSymbol(const CUGOBase* pSymbol) const
{
    std::vector<CConPoint*> points;
    if (!pSymbol)
        return points;
    const std::type_index symbolClass(typeid(*pSymbol));
    auto [it, last] = m_bySymbol.equal_range(pSymbol->GetID());
    for (; it != last; ++it)
        if (it->second.symbolClass == symbolClass)
            points.push_back(it->second.pPoint);
    return points;
}

void CPointBaseContainer::DetachPointsFromSymbol(const CUGOBase* pSymbol)
{
    for (CConPoint* pPoint : GetPointsOfSymbol(pSymbol))
        pPoint->DetachFromSymbol(pSymbol, 0);
}

std::vector<CConPoint*>
CPointBaseContainer::GetPointsOfSpecSymbol(const CSpecSymbWithPoint* pSymbol) const
{
    std::vector<CConPoint*> points;
    for (const auto& pItem : m_items)
        if (auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
            pPoint && pPoint->IsLinkedTo(pSymbol))
            points.push_back(pPoint);
    return points;
}

std::vector<CConPoint*> CPointBaseContainer::GetPointsOfClampSymbol(const CUGOClamp* pClamp) const
{
    std::vector<CConPoint*> points;
    for (const auto& pItem : m_items)
        if (auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
            pPoint && pPoint->IsAttachedTo(pClamp))
            points.push_back(pPoint);
    return points;
}

std::vector<CConPoint*> CPointBaseContainer::GetPointsWithRepeatedClamp() const
{
    std::vector<CConPoint*> points;
    for (const auto& pItem : m_items)
        if (auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
            pPoint && pPoint->HasClampPUs() && pPoint->IsClampNumberRepeated())
            points.push_back(pPoint);
    return points;
}

void CPointBaseContainer::CollectNewPointSymbols(std::vector<CLCPUGOSimple*>& symbols)
{
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        const auto* pPoint = dynamic_cast<const CConPoint*>(it->get());
        if (!pPoint)
            continue;
        CLCPUGOSimple* pSymbol = pPoint->GetGraphic();
        if (!pSymbol || !pSymbol->GetNewFlag())
            return;
        symbols.push_back(pSymbol);
        pSymbol->SetNewFlag(false);
    }
}

void CPointBaseContainer::CollectCoincidentEnds(std::vector<CLineConnection*>& ends) const
{
    // Ids from this value on are temporary and never overlap.
    constexpr std::uint32_t kFirstTemporaryID = 0x4FFFFFFF;
    for (auto a = m_items.begin(); a != m_items.end(); ++a) {
        const CGraphSheet* pSheetA = (*a)->GetSheet(0);
        const std::uint32_t nA = (*a)->GetObjectID(0);
        if (!pSheetA || nA >= kFirstTemporaryID)
            continue;
        for (auto b = std::next(a); b != m_items.end(); ++b) {
            const CGraphSheet* pSheetB = (*b)->GetSheet(0);
            const std::uint32_t nB = (*b)->GetObjectID(0);
            if (pSheetB && pSheetB->GetID() == pSheetA->GetID() && nB < kFirstTemporaryID &&
                nB != nA && IsWithin((*a)->GetPoint(0), (*b)->GetPoint(0)))
                ends.push_back(a->get());
        }
    }
}

std::vector<CDPoint> CPointBaseContainer::GetPointsOnSegment(const CSheetBase* pSheet,
                                                             const CDPoint& start,
                                                             const CDPoint& end) const
{
    std::vector<CDPoint> points;
    for (const auto& pItem : m_items) {
        const auto* pPoint = dynamic_cast<const CConPoint*>(pItem.get());
        if (!pPoint || !SameSheet(pPoint->GetSheet(0), pSheet))
            continue;
        // Clamp symbols of the kinds that are no line ends of their own do not split lines.
        if (pPoint->GetClampObject() &&
            pPoint->GetClampObject()->GetTypeCode() > CUGOClamp::kLastLineEndType)
            continue;
        const CDPoint at = pPoint->GetPoint(0);
        if (at.DistanceToSegment(start, end) < VXGeometry::LINEAR_TOLERANCE)
            points.push_back(at);
    }
    return points;
}

void CPointBaseContainer::GetSymbolsOfPUs(std::vector<CUGOBase*>& symbols,
                                          const std::vector<CPU*>& nodes) const
{
    const auto isNode = [&nodes](const CPU* pPU) {
        return pPU && std::any_of(nodes.begin(), nodes.end(),
                                  [pPU](const CPU* p) { return p && p->GetID() == pPU->GetID(); });
    };
    for (const auto& pItem : m_items) {
        const auto* pPoint = dynamic_cast<const CConPoint*>(pItem.get());
        const CLCPUGOSimple* pDot = pPoint ? pPoint->GetGraphic() : nullptr;
        const CGraphSheet* pSheet = pDot ? pDot->GetSheet() : nullptr;
        if (!pPoint || !pPoint->GetSymbol() || !pDot || pDot->m_bSuppressed ||
            dynamic_cast<const CSheetE4*>(pSheet) || dynamic_cast<const CSheetE5*>(pSheet) ||
            dynamic_cast<const CSheetE6*>(pSheet))
            continue;
        for (const CLineBase* pLine : pPoint->GetLines())
            if (pLine->GetLineKind() == CLineBase::kSimple && pLine->GetLastWire() &&
                isNode(pLine->GetLastWire()->m_pPU))
                symbols.push_back(pPoint->GetSymbol());
    }
}

void CPointBaseContainer::DrawPoints(Draxon::IDocument* pDocument, const CSheetBase* pSheet)
{
    m_pendingRedraw.clear();
    std::map<std::uint32_t, CLCPUGOSimple*> toDelete;
    for (const auto& pItem : m_items) {
        auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
        CLCPUGOSimple* pSymbol = pPoint ? pPoint->GetGraphic() : nullptr;
        if (!pSymbol || !SameSheet(pPoint->GetSheet(0), pSheet))
            continue;
        pSymbol->SetDotShown(false);
        pSymbol->UpdateDot();
        if (pPoint->GetClampObject() || pPoint->GetSpecialSymbol()) {
            pSymbol->DeleteFromSheet(pDocument, false);
            pSymbol->m_bDrawPending = false;
        } else if (pSymbol->IsDotShown()) {
            const std::vector<CPU*> nodes = pPoint->GetPUsAny();
            if (pSymbol->m_bDrawPending ||
                std::any_of(nodes.begin(), nodes.end(), [](CPU* p) { return p->NeedsRefresh(); })) {
                m_pendingRedraw.insert(pSymbol->GetID());
                pSymbol->m_bSuppressed = false;
            }
        } else if (pSymbol->m_bSuppressed) {
            toDelete.emplace(pSymbol->GetReference(), pSymbol);
            pSymbol->m_bSuppressed = false;
        }
    }
    for (const auto& [nReference, pSymbol] : toDelete)
        pSymbol->DeleteHostObject(pDocument, nReference);
    // The message names the project, never the table: a project closed meanwhile is skipped.
    const VXWin::HWnd hMain = GetDraxonMainWindow();
    if (!m_pendingRedraw.empty() && m_pOwner && hMain)
        VXWin::PostMessage(hMain,
                           VXWin::RegisterWindowMessage(QStringLiteral("WM_DRAW_CON_POINTS")),
                           CPendingWork::Instance().Put(CDrawPointsWork{m_pOwner->GetGUID()}), 0);
}
