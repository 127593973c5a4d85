#include "main/nets/tracesurface.h"

#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/sheathcontainer.h"
#include "main/nets/pucontainer.h"
#include "main/nets/rccontainer.h"
#include "main/nets/tracesurfacecontainer.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"

namespace {

std::int32_t kindOf(const CESurface* pSurface1, const CESurface* pSurface2)
{
    return pSurface1 && pSurface2 && pSurface1->GetID() != pSurface2->GetID()
               ? CTraceSurface::kBetween
               : CTraceSurface::kWithin;
}

std::uint32_t idOf(const CESurface* pSurface)
{
    return pSurface ? pSurface->GetID() : 0;
}

} // namespace

CTraceSurface::CTraceSurface(std::uint32_t nID, CTraceSurfaceContainer* pContainer,
                             std::uint32_t nSheathID)
    : m_pContainer(pContainer), m_nID(nID), m_nSheathID(nSheathID)
{
}

CTraceSurface::CTraceSurface(std::uint32_t nID, CTraceSurfaceContainer* pContainer,
                             CESurface* pSurface1, CESurface* pSurface2, const QString& sName,
                             std::uint32_t nSheathID, bool bNameFlag, float fLength,
                             std::uint32_t nValueA, std::uint32_t nValueB)
    : m_pContainer(pContainer), m_nKind(kindOf(pSurface1, pSurface2)), m_nID(nID),
      m_nSheathID(nSheathID), m_pSurface1(pSurface1), m_pSurface2(pSurface2), m_sName(sName),
      m_bNameFlag(bNameFlag), m_fLength(fLength), m_nValueA(nValueA), m_nValueB(nValueB)
{
}

CTraceSurface::CTraceSurface(const CTraceSurface& other)
    : CCommonContainerItemBase(other), m_pContainer(other.m_pContainer), m_nKind(other.m_nKind),
      m_nID(other.m_nID), m_nSheathID(other.m_nSheathID), m_pSurface1(other.m_pSurface1),
      m_pSurface2(other.m_pSurface2), m_sName(other.m_sName), m_bNameFlag(other.m_bNameFlag),
      m_fLength(other.m_fLength), m_nValueA(other.m_nValueA), m_nValueB(other.m_nValueB)
{
}

void CTraceSurface::SetID(std::uint32_t nID)
{
    if (CTraceSurfaceContainer* pStored = GetItemContainer())
        pStored->ChangeKey(this, nID);
    m_nID = nID;
}

CProject* CTraceSurface::GetProject() const
{
    return m_pContainer ? m_pContainer->GetOwner() : nullptr;
}

std::size_t CTraceSurface::MinRecordSize(std::uint32_t v)
{
    // id, two surface ids, the name's NUL, flag, length, two values; then sheath and kind.
    return 4 + 4 + 4 + 1 + 1 + 4 + 4 + 4 + (v >= 270 ? 4 : 0) + (v >= 282 ? 4 : 0);
}

void CTraceSurface::Save(omemstream& out) const
{
    WriteValue(out, m_nID);
    WriteValue(out, idOf(m_pSurface1));
    WriteValue(out, idOf(m_pSurface2));
    WriteString(out, m_sName);
    WriteValue(out, std::uint8_t(m_bNameFlag));
    WriteValue(out, m_fLength);
    WriteValue(out, m_nValueA);
    WriteValue(out, m_nValueB);
    WriteValue(out, m_nSheathID);
    WriteValue(out, std::uint32_t(m_nKind));
}

bool CTraceSurface::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    std::uint32_t nSurface1 = 0;
    std::uint32_t nSurface2 = 0;
    std::uint8_t nFlag = 0;
    ReadValue(in, m_nID);
    ReadValue(in, nSurface1);
    ReadValue(in, nSurface2);
    ReadString(in, m_sName);
    ReadValue(in, nFlag);
    ReadValue(in, m_fLength);
    ReadValue(in, m_nValueA);
    ReadValue(in, m_nValueB);
    m_nSheathID = 0;
    if (v >= 270)
        ReadValue(in, m_nSheathID);
    std::uint32_t nKind = kBetween;
    if (v >= 282)
        ReadValue(in, nKind);
    m_nKind = std::int32_t(nKind);
    m_bNameFlag = nFlag != 0;
    if (in.fail() || !ls.m_pProject)
        return false;
    const CEComponents& enclosures = ls.m_pProject->GetEComponents();
    m_pSurface1 = enclosures.GetSurfaceByID(nSurface1);
    // A hop within one surface may keep no second surface (it is stored as 0).
    m_pSurface2 = nSurface2 != 0 ? enclosures.GetSurfaceByID(nSurface2) : nullptr;
    return m_pSurface1 && (m_pSurface2 || (nSurface2 == 0 && m_nKind == kWithin));
}

std::uint32_t& CTraceSurface::ValueOn(const CESurface& surface)
{
    return m_pSurface1 && m_pSurface1->GetID() == surface.GetID() ? m_nValueA : m_nValueB;
}

bool CTraceSurface::Touches(const CESurface& surface) const
{
    return (m_pSurface1 && m_pSurface1->GetID() == surface.GetID()) ||
           (m_pSurface2 && m_pSurface2->GetID() == surface.GetID());
}

bool CTraceSurface::Matches(const CESurface* pSurface1, const CESurface* pSurface2) const
{
    if (!pSurface1)
        return false;
    if (!pSurface2 || pSurface2->GetID() == pSurface1->GetID())
        return m_nKind == kWithin && Touches(*pSurface1);
    return m_nKind == kBetween && Touches(*pSurface1) && Touches(*pSurface2);
}

CESurface* CTraceSurface::OtherSurface(const CESurface& surface) const
{
    if (m_pSurface1 && m_pSurface1->GetID() == surface.GetID())
        return m_pSurface2;
    if (m_pSurface2 && m_pSurface2->GetID() == surface.GetID())
        return m_pSurface1;
    return nullptr;
}

CSheath* CTraceSurface::ResolveItem() const
{
    CProject* pProject = GetProject();
    return pProject ? pProject->GetSheathContainer().Find(m_nSheathID) : nullptr;
}

CESurface* CTraceSurface::GetStartSurface() const
{
    CProject* pProject = GetProject();
    if (!pProject)
        return m_pSurface1;
    for (CPU* pNode : pProject->GetPUContainer().GetAllPUs()) {
        if (!pNode->HoldsTraceSurface(m_nID))
            continue;
        if (m_nKind == kWithin)
            return m_pSurface1;
        std::vector<CRealConnectionBase*> wires;
        if (pProject->GetRCContainer().CollectPUConnectionsBetweenSurfaces(m_pSurface1, m_pSurface2,
                                                                           pNode, wires) > 0)
            return wires.front()->GetFromSurface();
    }
    return m_pSurface1;
}

bool CTraceSurface::IsUsed() const
{
    CProject* pProject = GetProject();
    if (!pProject)
        return false;
    for (CPU* pNode : pProject->GetPUContainer().GetAllPUs()) {
        if (!pNode->HoldsTraceSurface(m_nID))
            continue;
        std::vector<CRealConnectionBase*> wires;
        CRCContainer& connections = pProject->GetRCContainer();
        const int nCount =
            m_nKind == kBetween
                ? connections.CollectPUConnectionsBetweenSurfaces(m_pSurface1, m_pSurface2, pNode,
                                                                  wires)
                : connections.CollectPUConnectionsOnSurface(m_pSurface1, pNode, wires);
        if (nCount > 0)
            return true;
    }
    return false;
}
