// The mounting surfaces of a wire's ends and the hop of its net between them.

#include "main/lines/linecontainer.h"
#include "main/nets/pu.h"
#include "main/nets/realconnectionbase.h"
#include "main/nets/tracesurface.h"
#include "main/project/project.h"

CESurface* CRealConnectionBase::GetFromSurface() const
{
    return m_bReversed ? GetEnd2Surface() : GetEnd1Surface();
}

CESurface* CRealConnectionBase::GetToSurface() const
{
    return m_bReversed ? GetEnd1Surface() : GetEnd2Surface();
}

std::uint32_t CRealConnectionBase::GetTraceSurfaceID() const
{
    CPU* pNode = GetPU();
    const CESurface* pFrom = GetFromSurface();
    const CESurface* pTo = GetToSurface();
    return pNode && pFrom && pTo ? pNode->GetTraceSurfaceID(pFrom, pTo) : 0;
}

float CRealConnectionBase::GetTraceSurfaceLength() const
{
    return float(GetTraceSurfaceLengthOf(GetPU(), GetFromSurface(), GetToSurface()));
}

bool CRealConnectionBase::SetTraceSurfaceLength(double dLength)
{
    CPU* pNode = GetPU();
    const CESurface* pFrom = GetFromSurface();
    const CESurface* pTo = GetToSurface();
    CTraceSurface* pHop = pNode && pFrom && pTo ? pNode->FindTraceSurface(pFrom, pTo) : nullptr;
    if (!pHop)
        return false;
    pHop->SetLength(float(dLength));
    return true;
}

QString CRealConnectionBase::GetTraceSurfaceMark(bool bWithin) const
{
    CPU* pNode = GetPU();
    const CESurface* pFrom = GetFromSurface();
    const CESurface* pTo = GetToSurface();
    return pNode && pFrom && pTo ? pNode->GetTraceSurfaceMark(pFrom, pTo, bWithin) : QString();
}

void CRealConnectionBase::ReplaceTraceSurface(std::uint32_t nNew, std::uint32_t nOld)
{
    if (nOld == 0)
        nOld = GetTraceSurfaceID();
    CPU* pNode = GetPU();
    CProject* pProject = GetProject();
    if (!pNode || !pProject || nNew == 0 || (nOld != 0 && pNode->PassesTraceSurface(nOld)))
        return;
    for (CLineBaseContainer* pLines : pProject->GetLineContainers().GetContainers())
        pLines->ReplaceTraceSurfaceOfPU(pNode->GetID(), nOld, nNew);
}

double GetTraceSurfaceLengthOf(CPU* pNode, const CESurface* pSurface1, const CESurface* pSurface2)
{
    const CTraceSurface* pHop =
        pNode && pSurface1 && pSurface2 ? pNode->FindTraceSurface(pSurface1, pSurface2) : nullptr;
    return pHop ? pHop->GetLength() : 0.0;
}

QString GetTraceSurfaceMarkOf(CPU* pNode, const CESurface* pSurface1, const CESurface* pSurface2)
{
    return pNode && pSurface1 && pSurface2 ? pNode->GetTraceSurfaceMark(pSurface1, pSurface2, false)
                                           : QString();
}
