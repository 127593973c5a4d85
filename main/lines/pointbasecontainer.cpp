#include "main/lines/pointbasecontainer.h"

#include "main/entry/streams/streamvalues.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/lccrossref.h"
#include "main/lines/lcspecsymb.h"
#include "main/lines/linebase.h"
#include "main/nets/conpoint.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"

#include <utility>

CPointBaseContainer::~CPointBaseContainer() = default;

CPointBaseContainer::Items::iterator CPointBaseContainer::Erase(Items::iterator it)
{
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
    for (std::uint32_t i = 0; i < nCount; ++i)
        LoadItem(ls);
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

void CPointBaseContainer::DrawPendingDots(Draxon::IDocument* pDocument)
{
    const std::set<std::uint32_t> pending = std::exchange(m_pendingRedraw, {});
    if (pending.empty())
        return;
    for (const auto& pItem : m_items)
        if (const auto* pPoint = dynamic_cast<const CConPoint*>(pItem.get());
            pPoint && pPoint->GetGraphic() && pending.contains(pPoint->GetGraphic()->GetID()))
            pPoint->GetGraphic()->Draw(pDocument, true);
}

bool CPointBaseContainer::RemovePendingRedraw(const CLineConnection* pEnd)
{
    const auto* pPoint = dynamic_cast<const CConPoint*>(pEnd);
    return pPoint && pPoint->GetGraphic() && m_pendingRedraw.erase(pPoint->GetGraphic()->GetID());
}
