// Lugs at wire ends, the wire type of a single-core cable and the symbols at apparatus ends.

#include "main/items/apparatus.h"
#include "main/items/cable.h"
#include "main/items/lug.h"
#include "main/nets/realconnectionaa.h"
#include "main/nets/realconnectionuser.h"
#include "main/project/project.h"
#include "main/symbols/ugoe3.h"

namespace {

// The schematic symbol that shows the end's clamp, or null.
const CUGOE3* SymbolOf(const CRealConnectionBase::CCOA& end)
{
    const CPart* pPart = end.GetPart();
    if (!pPart)
        return nullptr;
    const QUuid clamp = pPart->GetGUIDByName(end.GetClampName());
    return clamp.isNull() ? nullptr : pPart->FindE3UGO(clamp);
}

} // namespace

CRealConnectionBase::CLugInfo CRealConnectionBase::GetLugInfo(int nEnd) const
{
    const std::int32_t nLug = nEnd == 0 ? m_nLug1 : nEnd == 1 ? m_nLug2 : 0;
    CProject* pProject = GetProject();
    CLug* pLug =
        pProject && nLug != 0 ? pProject->GetLugContainer().Find(std::uint32_t(nLug)) : nullptr;
    if (!pLug)
        return {};
    return {pLug->GetDescription() ? pLug->GetDescription()->GetGUID() : QUuid(), pLug};
}

CRealConnectionBase::CLugInfo CRealConnectionUser::GetLugInfo(int nEnd) const
{
    return {nEnd == 0 ? m_lugFromGUID : m_lugToGUID, nullptr};
}

bool CRealConnectionBase::CCOA::CheckSymbol() const
{
    const CUGOE3* pSymbol = SymbolOf(*this);
    return pSymbol && pSymbol->IsSinglePotential();
}

QString CRealConnectionAA::GetWireFullName() const
{
    const CCable* pCable = GetCable();
    const CCableDescription* pDescription = pCable ? pCable->GetDescription() : nullptr;
    if (!pDescription || pCable->HasSeveralCores())
        return QString();
    return pDescription->m_strGroup + u' ' + pDescription->m_strName + u' ' +
           pDescription->m_strGost;
}

bool CRealConnectionAA::CheckEndSymbols() const
{
    const CUGOE3* p1 = SymbolOf(GetEnd1());
    const CUGOE3* p2 = SymbolOf(GetEnd2());
    return p1 && p2 && p1->GetID() == p2->GetID() && p1->IsSinglePotential();
}
