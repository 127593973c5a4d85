#include "main/lines/lccrossref.h"

#include "main/entry/streams/streamvalues.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointbasecontainer.h"
#include "main/nets/geometry/geometry.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"

void CLCCrossRef::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(kCrossRef));
    WriteValue(out, m_pFirst ? m_pFirst->GetID() : std::uint32_t(0));
    WriteValue(out, m_pSecond ? m_pSecond->GetID() : std::uint32_t(0));
}

bool CLCCrossRef::Load(CProjectLoadStruct& ls)
{
    std::uint32_t nFirst = 0;
    std::uint32_t nSecond = 0;
    ReadValue(ls.m_stream, nFirst);
    ReadValue(ls.m_stream, nSecond);
    if (ls.m_stream.fail())
        return false;
    auto* pFirst = dynamic_cast<CCrossRefUGO*>(
        ls.m_pProject
            ? ls.m_pProject->GetMacroObject(std::int32_t(nFirst), CCrossRefUGOBase::kKindIndex)
            : nullptr);
    auto* pSecond = dynamic_cast<CCrossRefUGO*>(
        ls.m_pProject
            ? ls.m_pProject->GetMacroObject(std::int32_t(nSecond), CCrossRefUGOBase::kKindIndex)
            : nullptr);
    if (!pFirst || !pSecond)
        return false;
    SetFirstSymbol(pFirst);
    pFirst->SetConnection(this);
    SetSecondSymbol(pSecond);
    pSecond->SetConnection(this);
    return true;
}

CCrossRefUGO* CLCCrossRef::Symbol(int nIndex) const
{
    return nIndex == 0 ? m_pFirst : nIndex == 1 ? m_pSecond : nullptr;
}

CDPoint CLCCrossRef::GetPoint(int nIndex) const
{
    const CCrossRefUGO* p = Symbol(nIndex);
    return p ? *p->GetAttachPoint() : CDPoint();
}

const CDPoint* CLCCrossRef::GetPointRef(int nIndex) const
{
    const CCrossRefUGO* p = Symbol(nIndex);
    return p ? p->GetAttachPoint() : nullptr;
}

CGraphSheet* CLCCrossRef::GetSheet(int nIndex) const
{
    const CCrossRefUGO* p = Symbol(nIndex);
    return p ? p->GetSheet() : nullptr;
}

std::uint32_t CLCCrossRef::GetObjectID(int nIndex) const
{
    const CCrossRefUGO* p = Symbol(nIndex);
    return p ? p->GetID() : 0;
}

bool CLCCrossRef::HasLine(const CLineBase* pLine) const
{
    if (!pLine)
        return false;
    for (const CCrossRefUGO* p : {m_pFirst, m_pSecond})
        if (p && p->GetLine() && p->GetLine()->GetID() == pLine->GetID())
            return true;
    return false;
}

void CLCCrossRef::CollectLines(std::vector<CLineBase*>& lines, const CLineBase* pExcluded,
                               bool /*bReport*/) const
{
    for (const CCrossRefUGO* p : {m_pFirst, m_pSecond}) {
        CLineBase* pLine = p ? p->GetLine() : nullptr;
        if (!pLine || (pExcluded && pExcluded->GetID() == pLine->GetID()))
            continue;
        lines.push_back(pLine);
        const CDPoint d = pLine->GetStart() - *p->GetAttachPoint();
        pLine->m_bStartHere = d.x * d.x + d.y * d.y <= VXGeometry::COINCIDENCE_SQUARED;
    }
}

bool CLCCrossRef::SetFirstSymbol(CCrossRefUGO* pSymbol)
{
    auto* pPoints = dynamic_cast<CPContainer*>(m_pContainer);
    if (pPoints)
        pPoints->RemoveFromPointIndex(this);
    m_pFirst = pSymbol;
    return pPoints ? pPoints->AddToPointIndex(this) : false;
}

bool CLCCrossRef::SetSecondSymbol(CCrossRefUGO* pSymbol)
{
    auto* pPoints = dynamic_cast<CPContainer*>(m_pContainer);
    if (pPoints)
        pPoints->RemoveFromPointIndex(this);
    m_pSecond = pSymbol;
    return pPoints ? pPoints->AddToPointIndex(this) : false;
}

void CLCCrossRef::UpdatePairKind(Draxon::IDocument* pDocument, CCrossRefUGO* pSymbol)
{
    if (m_pFirst && m_pSecond && m_pFirst->GetSheet() == m_pSecond->GetSheet()) {
        const auto viewOf = [](const CCrossRefUGO* p) {
            const CDPoint* pAt = p->GetAttachPoint();
            return p->GetSheet() ? p->GetSheet()->FindViewAtPoint(QPointF(pAt->x, pAt->y)) : -1;
        };
        const std::int32_t nKind = viewOf(m_pFirst) == viewOf(m_pSecond) ? CCrossRefUGO::kSameView
                                                                         : CCrossRefUGO::kOtherView;
        m_pFirst->SetSymbolKind(nKind);
        if (pSymbol == m_pSecond)
            m_pFirst->Rebuild(pDocument);
        m_pSecond->SetSymbolKind(nKind);
        if (pSymbol == m_pFirst)
            m_pSecond->Rebuild(pDocument);
    } else if (m_pFirst && m_pSecond) {
        for (CCrossRefUGO* p : {m_pFirst, m_pSecond}) {
            p->SetSymbolKind(CCrossRefUGO::kOtherView);
            p->m_bRedrawMark = true;
        }
    }
    if (pSymbol)
        pSymbol->Rebuild(pDocument);
}

void CLCCrossRef::RedrawSymbol(Draxon::IDocument* pDocument, CCrossRefUGO* pSymbol, bool bStyle)
{
    if (!pSymbol)
        return;
    if (pSymbol->m_bRedrawMark) {
        pSymbol->Rebuild(pDocument);
        pSymbol->m_bRedrawMark = false;
        return;
    }
    pSymbol->UpdateText(pDocument, bStyle);
    if (pSymbol->GetSymbolKind() == CCrossRefUGO::kSameView)
        if (CCrossRefUGO* pPartner = pSymbol->GetPartner())
            pPartner->UpdateText(pDocument, bStyle);
}
