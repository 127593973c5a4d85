#include "main/lines/lcspecsymb.h"

#include "main/entry/streams/streamvalues.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointbasecontainer.h"
#include "main/nets/geometry/geometry.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"

#include <algorithm>

void CLCSpecSymb::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(kSpecSymb));
    WriteValue(out, m_pSymbol ? m_pSymbol->GetID() : std::uint32_t(0));
}

bool CLCSpecSymb::Load(CProjectLoadStruct& ls)
{
    std::uint32_t nID = 0;
    ReadValue(ls.m_stream, nID);
    if (ls.m_stream.fail())
        return false;
    auto* pSymbol = dynamic_cast<CCrossRefUGOSpecSymb*>(
        ls.m_pProject
            ? ls.m_pProject->GetMacroObject(std::int32_t(nID), CCrossRefUGOBase::kKindIndex)
            : nullptr);
    SetSymbol(pSymbol);
    if (!pSymbol)
        return false;
    pSymbol->SetConnection(this);
    return true;
}

CDPoint CLCSpecSymb::GetPoint(int nIndex) const
{
    return nIndex == 0 && m_pSymbol ? *m_pSymbol->GetAttachPoint() : CDPoint();
}

const CDPoint* CLCSpecSymb::GetPointRef(int nIndex) const
{
    return nIndex == 0 && m_pSymbol ? m_pSymbol->GetAttachPoint() : nullptr;
}

CGraphSheet* CLCSpecSymb::GetSheet(int /*nIndex*/) const
{
    return m_pSymbol ? m_pSymbol->GetSheet() : nullptr;
}

std::uint32_t CLCSpecSymb::GetObjectID(int nIndex) const
{
    return nIndex == 0 && m_pSymbol ? m_pSymbol->GetID() : 0;
}

bool CLCSpecSymb::HasLine(const CLineBase* pLine) const
{
    return m_pSymbol && pLine && m_pSymbol->GetLine() &&
           m_pSymbol->GetLine()->GetID() == pLine->GetID();
}

void CLCSpecSymb::CollectLines(std::vector<CLineBase*>& lines, const CLineBase* pExcluded,
                               bool /*bReport*/) const
{
    if (!m_pSymbol || !m_pSymbol->GetLine())
        return;
    lines = m_pContainer->CollectSameKindLines(m_pSymbol);
    lines.push_back(m_pSymbol->GetLine());
    const CDPoint& at = *m_pSymbol->GetAttachPoint();
    for (CLineBase* pLine : lines) {
        const CDPoint d = pLine->GetStart() - at;
        pLine->m_bStartHere = d.x * d.x + d.y * d.y <= VXGeometry::COINCIDENCE_SQUARED;
    }
    if (pExcluded)
        std::erase_if(lines,
                      [pExcluded](const CLineBase* p) { return p->GetID() == pExcluded->GetID(); });
}

bool CLCSpecSymb::SetSymbol(CCrossRefUGOSpecSymb* pSymbol)
{
    auto* pPoints = dynamic_cast<CPContainer*>(m_pContainer);
    if (pPoints)
        pPoints->RemoveFromPointIndex(this);
    m_pSymbol = pSymbol;
    return pPoints ? pPoints->AddToPointIndex(this) : false;
}
