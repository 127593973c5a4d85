#include "main/nets/realconnectionuser.h"

#include "main/entry/streams/streamvalues.h"
#include "main/nets/rccontainer.h"
#include "main/nets/realconnectionbase.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"

CRealConnectionUser::CRealConnectionUser(CRCContainer* pOwner)
    : m_pOwner(pOwner), m_nID(pOwner && pOwner->GetProject()
                                  ? pOwner->GetProject()->GetNewID(CRealConnectionBase::kIDKind)
                                  : 0)
{
}

CRealConnectionUser::CRealConnectionUser(CRCContainer* pOwner, std::uint32_t nID)
    : m_pOwner(pOwner), m_nID(nID)
{
}

CRealConnectionUser::CRealConnectionUser(const CRealConnectionUser& other)
    : m_pOwner(other.m_pOwner), m_nID(other.m_nID)
{
    *this = other;
}

CRealConnectionUser& CRealConnectionUser::operator=(const CRealConnectionUser& other)
{
    if (this == &other)
        return *this;
    m_sNumber = other.m_sNumber;
    m_dConnectionLength = other.m_dConnectionLength;
    m_sCableNumber = other.m_sCableNumber;
    m_sCableType = other.m_sCableType;
    m_dSheathLength = other.m_dSheathLength;
    m_sSheathType = other.m_sSheathType;
    m_sNetName = other.m_sNetName;
    m_sWireType = other.m_sWireType;
    m_sLugFrom = other.m_sLugFrom;
    m_sFrom = other.m_sFrom;
    m_sTo = other.m_sTo;
    m_sLugTo = other.m_sLugTo;
    m_fLength = other.m_fLength;
    m_pFromSurface = other.m_pFromSurface;
    m_pToSurface = other.m_pToSurface;
    return *this;
}

void CRealConnectionUser::SetID(std::uint32_t nID)
{
    m_nID = nID;
    if (m_pOwner)
        m_pOwner->Reindex(*this);
}

CProject* CRealConnectionUser::GetProject() const
{
    return m_pOwner ? m_pOwner->GetProject() : nullptr;
}

void CRealConnectionUser::Save(omemstream& out) const
{
    WriteValue(out, m_pFromSurface ? m_pFromSurface->GetID() : std::int32_t(0));
    WriteValue(out, m_pToSurface ? m_pToSurface->GetID() : std::int32_t(0));
    // The first two texts are kept for readers that take them from there.
    for (const QString* p :
         {&m_sFrom, &m_sTo, &m_sNumber, &m_sCableType, &m_sNetName, &m_sWireType, &m_sFrom, &m_sTo})
        WriteString(out, *p);
    WriteValue(out, m_fLength);
    WriteValue(out, m_dConnectionLength);
    WriteValue(out, m_dSheathLength);
    WriteString(out, m_sSheathType);
    WriteString(out, m_sCableNumber);
    WriteString(out, m_sLugFrom);
    WriteString(out, m_sLugTo);
}

bool CRealConnectionUser::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    std::int32_t nFrom = 0;
    std::int32_t nTo = 0;
    ReadValue(in, nFrom);
    ReadValue(in, nTo);
    for (QString* p :
         {&m_sFrom, &m_sTo, &m_sNumber, &m_sCableType, &m_sNetName, &m_sWireType, &m_sFrom, &m_sTo})
        ReadString(in, *p);
    if (v >= 231)
        ReadValue(in, m_fLength);
    if (v >= 253)
        ReadValue(in, m_dConnectionLength);
    if (v >= 270) {
        ReadValue(in, m_dSheathLength);
        ReadString(in, m_sSheathType);
    }
    if (v >= 281)
        ReadString(in, m_sCableNumber);
    if (v >= 305) {
        ReadString(in, m_sLugFrom);
        ReadString(in, m_sLugTo);
    }
    CProject* pProject = ls.m_pProject;
    m_pFromSurface =
        pProject && nFrom != 0 ? pProject->GetEComponents().GetSurfaceByID(nFrom) : nullptr;
    m_pToSurface = pProject && nTo != 0 ? pProject->GetEComponents().GetSurfaceByID(nTo) : nullptr;
    return true;
}

bool CRealConnectionUser::IsEmpty() const
{
    for (const QString* p : {&m_sNumber, &m_sCableType, &m_sNetName, &m_sWireType, &m_sLugFrom,
                             &m_sLugTo, &m_sFrom, &m_sTo})
        if (!p->isEmpty())
            return false;
    return m_dConnectionLength == 0.0;
}

void CRealConnectionUser::ReplaceGuid(QUuid& held, const QUuid& guid)
{
    const QUuid previous = held;
    held = guid;
    AddDescriptionRef(guid);
    ReleaseDescriptionRef(previous);
}

void CRealConnectionUser::AddDescriptionRef(const QUuid& guid)
{
    CProject* pProject = GetProject();
    if (guid.isNull() || !pProject)
        return;
    if (CCableDescription* pDescription = pProject->GetCDContainer().Find(guid))
        pDescription->AddRef();
}

void CRealConnectionUser::ReleaseDescriptionRef(const QUuid& guid)
{
    CProject* pProject = GetProject();
    if (!guid.isNull() && pProject)
        pProject->GetCDContainer().Release(guid);
}
