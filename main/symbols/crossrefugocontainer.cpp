#include "main/symbols/crossrefugocontainer.h"

#include "main/entry/streams/streamvalues.h"
#include "main/lines/cablemarkspecsymb.h"
#include "main/lines/cordmarkspecsymb.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/linequeries.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/pu.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"

#include <algorithm>
#include <cmath>

namespace {

// The project setting that lets line breaks stand where lines cross.
constexpr int kCrossRefAtCrossingSetting = 13;

bool isSpecial(std::int32_t nKind)
{
    return nKind == CCrossRefUGOSpecSymb::kGround || nKind == CCrossRefUGOSpecSymb::kChassis;
}

bool isMark(std::int32_t nKind)
{
    return nKind == CSpecSymbWithPoint::kCordMark || nKind == CSpecSymbWithPoint::kCableMark;
}

bool isLineBreak(std::int32_t nKind)
{
    return nKind == CCrossRefUGO::kSameView || nKind == CCrossRefUGO::kOtherView;
}

bool coincide(const CDPoint& a, const CDPoint& b)
{
    const CDPoint d = a - b;
    return d.x * d.x + d.y * d.y <= VXGeometry::COINCIDENCE_SQUARED;
}

// Strictly closer than the tolerance.
bool isNear(const CDPoint& a, const CDPoint& b)
{
    const CDPoint d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y) < VXGeometry::LINEAR_TOLERANCE;
}

bool nearOnAxes(const CDPoint& a, const CDPoint& b)
{
    return std::abs(a.x - b.x) < VXGeometry::LINEAR_TOLERANCE &&
           std::abs(a.y - b.y) < VXGeometry::LINEAR_TOLERANCE;
}

bool between(double a, double v, double b)
{
    return (a <= v && v <= b) || (a >= v && v >= b);
}

bool standsAt(const CCrossRefUGOBase& symbol, const CDPoint& point)
{
    return coincide(*symbol.GetAttachPoint(), point);
}

bool onSheet(const CSheetBase* pOwn, const CSheetBase* pSheet)
{
    return pOwn && pSheet && pOwn->IsSameSheet(*pSheet);
}

// The node number of the line's last wire; 0 without a wire or node.
std::uint32_t nodeOf(const CLineBase* pLine)
{
    const CPU* pNode = LineNode(pLine);
    return pNode ? pNode->GetID() : 0;
}

// The node of the symbol's line, for a symbol whose line has wires.
std::uint32_t symbolNode(const CCrossRefUGOBase& symbol)
{
    return symbol.HasLine() ? nodeOf(symbol.GetLine()) : 0;
}

// Whether the point is at an end of the line: the end flag of that end.
bool endOfLineAt(const CLineBase& line, const CDPoint& point, std::uint32_t& nLineEnd)
{
    if (coincide(point, line.GetStart()))
        nLineEnd = 1;
    else if (coincide(point, line.GetEnd()))
        nLineEnd = 0;
    else
        return false;
    return true;
}

std::unique_ptr<CCrossRefUGOBase> createOfKind(std::int32_t nKind)
{
    if (isSpecial(nKind))
        return std::make_unique<CCrossRefUGOSpecSymb>(0, nullptr, nKind);
    if (nKind == CSpecSymbWithPoint::kCordMark)
        return std::make_unique<CCordMarkSpecSymb>(0, nullptr);
    if (nKind == CSpecSymbWithPoint::kCableMark)
        return std::make_unique<CCableMarkSpecSymb>(0, nullptr);
    return std::make_unique<CCrossRefUGO>(0, nullptr, nKind);
}

[[noreturn]] void throwTruncated()
{
    throw CVXError(1, QStringLiteral("Данные проекта повреждены: поток модели обрывается "
                                     "(CCrossRefUGOContainer)."));
}

QString kindName(std::int32_t nKind)
{
    switch (nKind) {
    case CCrossRefUGOSpecSymb::kGround:
        return QStringLiteral("Заземление");
    case CCrossRefUGOSpecSymb::kChassis:
        return QStringLiteral("Соединение с корпусом");
    case CSpecSymbWithPoint::kCordMark:
        return QStringLiteral("Маркировка жгута");
    case CSpecSymbWithPoint::kCableMark:
        return QStringLiteral("Маркировка кабеля");
    default:
        return QStringLiteral("Обрыв линии связи");
    }
}

// A record cut short, or one that does not read: the records after it would be misread.
[[noreturn]] void throwBadRecord(std::int32_t nKind, bool bShort)
{
    throw CVXError(1, QStringLiteral("Данные проекта повреждены: запись символа «%1» (вид %2) "
                                     "%3 (CCrossRefUGOContainer).")
                          .arg(kindName(nKind))
                          .arg(nKind)
                          .arg(bShort ? QStringLiteral("обрывается")
                                      : QStringLiteral("не читается")));
}

} // namespace

CCrossRefUGOContainer::CCrossRefUGOContainer(std::int32_t nKindCode) : m_nKindCode(nKindCode) {}

CCrossRefUGOContainer::~CCrossRefUGOContainer() = default;

CCrossRefUGOBase* CCrossRefUGOContainer::AddSymbol(std::unique_ptr<CCrossRefUGOBase> pSymbol)
{
    CCrossRefUGOBase* pAdded = m_items.emplace_back(std::move(pSymbol)).get();
    Index(pAdded);
    return pAdded;
}

void CCrossRefUGOContainer::Index(CCrossRefUGOBase* pSymbol)
{
    m_byID.try_emplace(pSymbol->GetID(), pSymbol);
}

void CCrossRefUGOContainer::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(m_pPending ? m_pPending->GetID() : 0));
    WriteValue(out, std::uint32_t(m_items.size()));
    for (const auto& pSymbol : m_items) {
        WriteValue(out, std::int32_t(pSymbol->GetSymbolKind()));
        pSymbol->Save(out);
    }
}

bool CCrossRefUGOContainer::Load(CProjectLoadStruct& ls)
{
    std::uint32_t nPending = 0;
    std::uint32_t nCount = 0;
    ReadValue(ls.m_stream, nPending);
    ReadValue(ls.m_stream, nCount);
    if (ls.m_stream.fail())
        throwTruncated();
    for (std::uint32_t i = 0; i < nCount; ++i) {
        std::int32_t nKind = 0;
        ReadValue(ls.m_stream, nKind);
        if (ls.m_stream.fail())
            throwTruncated();
        std::unique_ptr<CCrossRefUGOBase> pSymbol = createOfKind(nKind);
        if (!pSymbol->Load(ls))
            throwBadRecord(nKind, ls.m_stream.fail() || ls.m_stream.remaining() == 0);
        // A ground or chassis symbol ties a net only through its line.
        if (isSpecial(nKind) && !pSymbol->HasLine())
            continue;
        AddSymbol(std::move(pSymbol));
    }
    m_pPending = nPending ? dynamic_cast<CCrossRefUGO*>(FindByID(nPending)) : nullptr;
    return true;
}

CCrossRefUGOContainer::Items::iterator CCrossRefUGOContainer::FindPos(std::uint32_t nID)
{
    return std::find_if(m_items.begin(), m_items.end(),
                        [nID](const auto& pSymbol) { return pSymbol->GetID() == nID; });
}

std::unique_ptr<CCrossRefUGOBase> CCrossRefUGOContainer::TakeOut(Items::iterator pos)
{
    std::unique_ptr<CCrossRefUGOBase> pSymbol = std::move(*pos);
    m_items.erase(pos);
    if (m_pPending == pSymbol.get())
        m_pPending = nullptr;
    const auto it = m_byID.find(pSymbol->GetID());
    if (it != m_byID.end() && it->second == pSymbol.get()) {
        m_byID.erase(it);
        // Another symbol of the identifier, read from a damaged stream, takes the entry.
        const auto next = FindPos(pSymbol->GetID());
        if (next != m_items.end())
            Index(next->get());
    }
    return pSymbol;
}

void CCrossRefUGOContainer::ReleaseMarks(
    const std::unordered_set<const CCrossRefUGOBase*>& marks) const
{
    if (marks.empty() || !m_pOwner)
        return;
    for (const auto& pItem : m_pOwner->GetPContainer().GetItems()) {
        auto* pPoint = dynamic_cast<CConPoint*>(pItem.get());
        if (pPoint && pPoint->GetSpecialSymbol() && marks.count(pPoint->GetSpecialSymbol())) {
            pPoint->SetSpecialSymbol(nullptr);
            pPoint->MarkLinesForRedraw();
        }
    }
}

template <class Pred>
std::size_t CCrossRefUGOContainer::DestroyIf(Pred pred)
{
    std::vector<Items::iterator> picked;
    std::unordered_set<const CCrossRefUGOBase*> marks;
    for (auto it = m_items.begin(); it != m_items.end(); ++it)
        if (pred(**it)) {
            picked.push_back(it);
            if (isMark((*it)->GetSymbolKind()))
                marks.insert(it->get());
        }
    ReleaseMarks(marks);
    for (const Items::iterator& it : picked)
        TakeOut(it);
    return picked.size();
}

void CCrossRefUGOContainer::RemoveDrawing(Draxon::IDocument* pDocument, CCrossRefUGOBase& symbol)
{
    CGraphSheet* pSheet = symbol.GetSheet();
    const CSheetBase* pActive = CProjectContainer::Instance().GetActiveSheet();
    if (!onSheet(pActive, pSheet)) {
        if (pSheet)
            pSheet->RegisterObject(std::int32_t(symbol.GetID()), symbol.GetKind(), 0);
        return;
    }
    if (!symbol.m_bSuppressed)
        symbol.DeleteFromSheet(pDocument, false);
}

bool CCrossRefUGOContainer::DeleteSpecSymbol(Draxon::IDocument* pDocument, std::uint32_t nID,
                                             bool /*bDetach*/)
{
    const Items::iterator pos = FindPos(nID);
    if (pos == m_items.end())
        return true;
    // Unlinking with the point's refresh comes with the point container; a mark that goes is
    // let go by its points either way.
    if (isMark((*pos)->GetSymbolKind()))
        ReleaseMarks({pos->get()});
    RemoveDrawing(pDocument, **pos);
    TakeOut(pos);
    return true;
}

bool CCrossRefUGOContainer::DeleteSymbolsOfLine(Draxon::IDocument* pDocument,
                                                const CLineBase* pLine)
{
    if (!pLine)
        return false;
    std::vector<CCrossRefUGOBase*> onLine;
    for (const auto& pSymbol : m_items)
        if (pSymbol->IsOnLine(pLine))
            onLine.push_back(pSymbol.get());
    for (CCrossRefUGOBase* pSymbol : onLine)
        RemoveDrawing(pDocument, *pSymbol);
    const std::unordered_set<const CCrossRefUGOBase*> chosen(onLine.begin(), onLine.end());
    return DestroyIf([&chosen](const CCrossRefUGOBase& s) { return chosen.count(&s) != 0; }) != 0;
}

std::unique_ptr<CCrossRefUGOBase> CCrossRefUGOContainer::RemoveSymbol(std::uint32_t nID,
                                                                      bool bRemoveDrawing)
{
    const Items::iterator pos = FindPos(nID);
    if (pos == m_items.end())
        return nullptr;
    if (bRemoveDrawing)
        RemoveDrawing(nullptr, **pos);
    return TakeOut(pos);
}

void CCrossRefUGOContainer::RemoveMarksOfSheet(const CSheetBase* pSheet)
{
    DestroyIf([pSheet](const CCrossRefUGOBase& s) {
        return isMark(s.GetSymbolKind()) && onSheet(s.GetSheet(), pSheet);
    });
}

void CCrossRefUGOContainer::Clear()
{
    m_pPending = nullptr;
    m_byID.clear();
    m_items.clear();
}

void CCrossRefUGOContainer::RemoveDuplicateMarks(Draxon::IDocument* pDocument,
                                                 const CSpecSymbWithPoint* pMark)
{
    if (!pMark)
        return;
    const CDPoint& at = *pMark->GetAttachPoint();
    const auto isDuplicate = [pMark, &at](const CCrossRefUGOBase& s) {
        const auto* pOther = dynamic_cast<const CSpecSymbWithPoint*>(&s);
        return pOther && pOther != pMark && s.GetSymbolKind() == pMark->GetSymbolKind() &&
               s.GetAttachPoint()->x == at.x && s.GetAttachPoint()->y == at.y &&
               onSheet(s.GetSheet(), pMark->GetSheet()) && pOther->m_nRelink == 0 &&
               s.GetID() != pMark->GetID();
    };
    for (const auto& pSymbol : m_items)
        if (isDuplicate(*pSymbol))
            pSymbol->DeleteFromSheet(pDocument, false);
    DestroyIf(isDuplicate);
}

template <class Pred>
CCrossRefUGOBase* CCrossRefUGOContainer::FindFirst(Pred pred) const
{
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [&pred](const auto& pSymbol) { return pred(*pSymbol); });
    return it == m_items.end() ? nullptr : it->get();
}

CCrossRefUGOBase* CCrossRefUGOContainer::FindByID(std::uint32_t nID) const
{
    const auto it = m_byID.find(nID);
    return it == m_byID.end() ? nullptr : it->second;
}

CMacroObject* CCrossRefUGOContainer::FindMacroObject(std::int32_t nID) const
{
    return FindByID(std::uint32_t(nID));
}

std::int32_t CCrossRefUGOContainer::FindSymbolKindFor(const CLineBase* pLine) const
{
    if (!pLine)
        return 0;
    const CCrossRefUGOBase* pFound = nullptr;
    if (!pLine->GetWires().empty()) {
        const std::uint32_t nNode = nodeOf(pLine);
        if (nNode)
            pFound = FindFirst([nNode](const CCrossRefUGOBase& s) {
                return isSpecial(s.GetSymbolKind()) && symbolNode(s) == nNode;
            });
    } else {
        pFound = FindFirst([pLine](const CCrossRefUGOBase& s) {
            return isMark(s.GetSymbolKind()) && s.GetID() == pLine->GetID();
        });
    }
    return pFound ? pFound->GetSymbolKind() : 0;
}

CCrossRefUGOBase* CCrossRefUGOContainer::FindCrossRef(std::uint32_t nLineEnd,
                                                      const CLineBase* pLine) const
{
    return FindFirst([nLineEnd, pLine](const CCrossRefUGOBase& s) {
        return !isMark(s.GetSymbolKind()) && s.IsOnLine(pLine) && s.GetLineEnd() == nLineEnd;
    });
}

CCrossRefUGOBase* CCrossRefUGOContainer::FindSymbolOnLine(const CLineBase* pLine) const
{
    return FindFirst([pLine](const CCrossRefUGOBase& s) {
        return !isMark(s.GetSymbolKind()) && s.IsOnLine(pLine);
    });
}

CCrossRefUGOBase* CCrossRefUGOContainer::FindSymbolAtPoint(const CSheetBase* pSheet,
                                                           const CDPoint& point) const
{
    return FindFirst([pSheet, &point](const CCrossRefUGOBase& s) {
        return onSheet(s.GetSheet(), pSheet) && standsAt(s, point);
    });
}

bool CCrossRefUGOContainer::FindAtPoint(const CDPoint& point, const CSheetBase* pSheet) const
{
    return FindFirst([pSheet, &point](const CCrossRefUGOBase& s) {
               return isSpecial(s.GetSymbolKind()) && s.GetLine() &&
                      s.GetLine()->GetSheet() == pSheet && standsAt(s, point);
           }) != nullptr;
}

bool CCrossRefUGOContainer::HasCrossRefOrSpecSymbolAtPoint(const CDPoint& point,
                                                           const CSheetBase* pSheet) const
{
    return FindFirst([pSheet, &point](const CCrossRefUGOBase& s) {
               const std::int32_t nKind = s.GetSymbolKind();
               return (isSpecial(nKind) || isLineBreak(nKind)) && s.GetLine() &&
                      s.GetLine()->GetSheet() == pSheet && standsAt(s, point);
           }) != nullptr;
}

bool CCrossRefUGOContainer::HasSymbolAt(const CDPoint& point, const CLineBase* pLine,
                                        bool bSpecialKinds) const
{
    return FindFirst([&point, pLine, bSpecialKinds](const CCrossRefUGOBase& s) {
               const std::int32_t nKind = s.GetSymbolKind();
               const bool bKind =
                   bSpecialKinds ? isSpecial(nKind) || isMark(nKind) : isLineBreak(nKind);
               return bKind && s.IsOnLine(pLine) && standsAt(s, point);
           }) != nullptr;
}

bool CCrossRefUGOContainer::HasKindOnNet(const CPU* pNet, std::int32_t nKind) const
{
    if (!pNet || isMark(nKind))
        return false;
    const std::uint32_t nNode = pNet->GetID();
    return FindFirst([nNode, nKind](const CCrossRefUGOBase& s) {
               return s.GetSymbolKind() == nKind && symbolNode(s) == nNode;
           }) != nullptr;
}

std::size_t CCrossRefUGOContainer::CollectKindsOnNets(const CPU* pNet1, const CPU* pNet2,
                                                      std::set<std::int32_t>& kinds,
                                                      std::uint32_t* pFirstChassisID) const
{
    kinds.clear();
    if (pFirstChassisID)
        *pFirstChassisID = 0;
    for (const auto& pSymbol : m_items) {
        const std::uint32_t nNode = symbolNode(*pSymbol);
        if (!nNode || !((pNet1 && pNet1->GetID() == nNode) || (pNet2 && pNet2->GetID() == nNode)))
            continue;
        kinds.insert(pSymbol->GetSymbolKind());
        if (pFirstChassisID && !*pFirstChassisID &&
            pSymbol->GetSymbolKind() == CCrossRefUGOSpecSymb::kChassis)
            *pFirstChassisID = pSymbol->GetID();
    }
    return kinds.size();
}

CLineBase* CCrossRefUGOContainer::FindOtherLineOfNetWithSymbol(const CLineBase* pLine) const
{
    const std::uint32_t nNode = nodeOf(pLine);
    if (!nNode)
        return nullptr;
    const CCrossRefUGOBase* pFound = FindFirst([nNode, pLine](const CCrossRefUGOBase& s) {
        return symbolNode(s) == nNode && s.GetLine()->Differs(*pLine);
    });
    return pFound ? pFound->GetLine() : nullptr;
}

std::vector<CLineBase*> CCrossRefUGOContainer::GetLinesOfSameSpecKind(const CLineBase* pLine) const
{
    std::vector<CLineBase*> lines;
    const CCrossRefUGOBase* pOwn = FindFirst([pLine](const CCrossRefUGOBase& s) {
        return isSpecial(s.GetSymbolKind()) && s.IsOnLine(pLine);
    });
    if (!pOwn)
        return lines;
    for (const auto& pSymbol : m_items)
        if (pSymbol->GetSymbolKind() == pOwn->GetSymbolKind() && !pSymbol->IsOnLine(pLine) &&
            pSymbol->HasLine())
            lines.push_back(pSymbol->GetLine());
    return lines;
}

std::vector<CLineBase*> CCrossRefUGOContainer::GetLinesLinkedAt(const CLineBase* pLine,
                                                                std::uint32_t nLineEnd) const
{
    std::vector<CLineBase*> lines;
    const auto listed = [&lines](const auto& test) {
        return std::any_of(lines.begin(), lines.end(), test);
    };
    const CCrossRefUGOBase* pOwn = FindFirst([pLine, nLineEnd](const CCrossRefUGOBase& s) {
        return isSpecial(s.GetSymbolKind()) && s.IsOnLine(pLine) && s.GetLineEnd() == nLineEnd;
    });
    if (pOwn)
        for (const auto& pSymbol : m_items) {
            const CCrossRefUGOBase& s = *pSymbol;
            if (s.GetSymbolKind() == pOwn->GetSymbolKind() && !s.IsOnLine(pLine) && s.HasLine() &&
                !listed([&s](const CLineBase* p) { return s.IsOnLine(p); }))
                lines.push_back(s.GetLine());
        }
    const CPContainer* pPoints = m_pOwner ? &m_pOwner->GetPContainer() : nullptr;
    for (const auto& pSymbol : m_items) {
        const CCrossRefUGOBase& s = *pSymbol;
        if (!isLineBreak(s.GetSymbolKind()) || !s.IsOnLine(pLine) || s.GetLineEnd() != nLineEnd)
            continue;
        lines.push_back(s.GetLine());
        CLineBase* pPartner = pPoints ? pPoints->GetCrossRefPartnerLine(&s) : nullptr;
        if (pPartner &&
            !listed([pPartner](const CLineBase* p) { return p->GetID() == pPartner->GetID(); }))
            lines.push_back(pPartner);
    }
    return lines;
}

void CCrossRefUGOContainer::MoveCrossRefs(const CLineBase* pFromLine, std::uint32_t nFromEnd,
                                          CLineBase* pToLine, std::uint32_t nToEnd)
{
    for (const auto& pSymbol : m_items)
        if (pSymbol->IsOnLine(pFromLine) && pSymbol->GetLineEnd() == nFromEnd) {
            pSymbol->SetLine(pToLine);
            pSymbol->SetLineEnd(nToEnd);
        }
}

void CCrossRefUGOContainer::ReplaceTraceSurfaceOfCordMarks(std::uint32_t nOldID,
                                                           std::uint32_t nNewID)
{
    for (const auto& pSymbol : m_items)
        if (auto* pMark = dynamic_cast<CCordMarkSpecSymb*>(pSymbol.get());
            pMark && pMark->GetTraceSurfaceID() == nOldID)
            pMark->SetTraceSurfaceID(nNewID);
}

bool CCrossRefUGOContainer::CanPlaceAt(CGraphSheet* pSheet, CDPoint& point,
                                       std::int32_t nExceptID) const
{
    if (!m_pOwner)
        return false;
    CPointQuery query;
    InitPointQuery(query, pSheet, &point, false, nullptr, false, false, false, false, false);
    m_pOwner->GetPContainer().FindAtPoint(query);
    const CConPoint* pPoint = query.pFoundPoint;
    FreePointQuery(query);

    // A group line takes the symbol where no line break ends.
    const auto lineRefuses = [this, &point](const CLineBase* pLine) {
        std::uint32_t nLineEnd = 0;
        return pLine->GetLineKind() != CLineBase::kGroup ||
               (endOfLineAt(*pLine, point, nLineEnd) && FindCrossRef(nLineEnd, pLine));
    };
    if (!pPoint) {
        std::vector<CLineBase*> lines;
        m_pOwner->GetLContainer().GetLinesThroughPoint(pSheet, point, lines);
        if (lines.empty())
            return false;
        if (lines.size() == 1) {
            if (!lines.front()->IsFarFromEnd(point, true))
                point = lines.front()->GetStart();
            if (!lines.front()->IsFarFromEnd(point, false))
                point = lines.front()->GetEnd();
        }
        if (std::any_of(lines.begin(), lines.end(), lineRefuses))
            return false;
    } else if (pPoint->HasSymbol() ||
               std::any_of(pPoint->GetLines().begin(), pPoint->GetLines().end(), lineRefuses)) {
        return false;
    }
    return !FindFirst([pSheet, &point, nExceptID](const CCrossRefUGOBase& s) {
        return onSheet(s.GetSheet(), pSheet) && standsAt(s, point) &&
               (nExceptID == -1 || s.GetID() != std::uint32_t(nExceptID));
    });
}

bool CCrossRefUGOContainer::CanDrawSegment(const CSheetBase* pSheet, const CDPoint& point,
                                           const std::vector<CDPoint>& points) const
{
    if (points.empty())
        return true;
    const CDPoint& a = points.back();
    const CDPoint& b = point;
    const double tol = VXGeometry::LINEAR_TOLERANCE;
    for (const auto& pSymbol : m_items) {
        const CLineBase* pLine = pSymbol->GetLine();
        if (!isLineBreak(pSymbol->GetSymbolKind()) || !pLine || !onSheet(pLine->GetSheet(), pSheet))
            continue;
        const CDPoint& s = pLine->GetStart();
        const CDPoint& e = pLine->GetEnd();
        if ((coincide(a, s) && coincide(b, e)) || (coincide(a, e) && coincide(b, s)))
            continue;
        const bool bHorizontal = std::abs(b.y - e.y) < tol && std::abs(a.y - s.y) < tol;
        const bool bVertical = std::abs(b.x - e.x) < tol && std::abs(a.x - s.x) < tol;
        if (!CDPoint::IsParallel(a, b, s, e) || !(bHorizontal || bVertical))
            continue;
        const CDPoint& p = pSymbol->GetLineEnd() ? s : e;
        // A line break at an end of the new segment is passed only while its line is edited.
        if ((nearOnAxes(p, a) || nearOnAxes(p, b)) && pLine->m_bEditing)
            continue;
        if ((between(a.x, p.x, b.x) && std::abs(b.y - p.y) < tol) ||
            (between(a.y, p.y, b.y) && std::abs(b.x - p.x) < tol))
            return false;
    }
    return true;
}

bool CCrossRefUGOContainer::CanMergeLines(CLineBase* pTarget, const CLineBase* pSource,
                                          const CDPoint& p1, const CDPoint& p2, const CDPoint& p3,
                                          const CDPoint& p4, bool& bMoved)
{
    // The end flag of the source's end at the point, when a cross reference stands there.
    const auto crossRefAt = [this, pSource](const CDPoint& p, std::uint32_t& nLineEnd) {
        return endOfLineAt(*pSource, p, nLineEnd) && FindCrossRef(nLineEnd, pSource);
    };
    std::uint32_t nLineEnd = 0;
    if (!coincide(p3, p1) && !coincide(p3, p2) && crossRefAt(p3, nLineEnd))
        return false;
    if (!coincide(p4, p1) && !coincide(p4, p2) && !coincide(p4, p3) && crossRefAt(p4, nLineEnd))
        return false;
    if (crossRefAt(p1, nLineEnd)) {
        MoveCrossRefs(pSource, nLineEnd, pTarget, 1);
        bMoved = true;
    }
    if (crossRefAt(p2, nLineEnd)) {
        MoveCrossRefs(pSource, nLineEnd, pTarget, 0);
        bMoved = true;
    }
    return true;
}

bool CCrossRefUGOContainer::CanJoinLinesAt(const CLineBase* pLine1, const CLineBase* pLine2,
                                           const CDPoint& point) const
{
    const auto crossRefAtEnd = [this, &point](const CLineBase* pLine) {
        if (isNear(point, pLine->GetStart()))
            return FindCrossRef(1, pLine) != nullptr;
        return isNear(point, pLine->GetEnd()) && FindCrossRef(0, pLine) != nullptr;
    };
    bool bCrossRef = crossRefAtEnd(pLine1) || crossRefAtEnd(pLine2);
    if (!bCrossRef)
        return true;
    const bool bAtStart1 = isNear(point, pLine1->GetStart());
    const bool bAtEnd1 = isNear(point, pLine1->GetEnd());
    const bool bAtStart2 = isNear(point, pLine2->GetStart());
    const bool bAtEnd2 = isNear(point, pLine2->GetEnd());
    // Line 2 runs on through the point, and the lines do not chain there: the project setting
    // decides.
    if (!bAtStart1 && !(bAtEnd1 && bAtStart2) && !bAtEnd2)
        return m_pOwner && ProjectIntSetting(m_pOwner, kCrossRefAtCrossingSetting) != 0;
    if (!m_pOwner)
        return false;
    CDPoint at = point;
    CPointQuery query;
    InitPointQuery(query, pLine1->GetSheet(), &at, true, nullptr, false, false, false, false,
                   false);
    m_pOwner->GetPContainer().FindAtPoint(query);
    const std::vector<CLineConnection*> found = query.foundEnds;
    FreePointQuery(query);
    if (found.size() == 1)
        bCrossRef = !dynamic_cast<const CConPoint*>(found.front()) && pLine1->m_bEditing;
    return !bCrossRef;
}
