#include "main/items/part.h"

#include "main/compdb/ugodbsave.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/apparatus.h"
#include "main/items/partdescription.h"
#include "main/nets/rccontainer.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"

namespace {

// Stream version from which part references are GUIDs.
constexpr std::uint32_t kGuidVersion = 203;

} // namespace

CPart::CPart(CApparatus* pApparatus, const CPartDescription* pDescription)
    : m_pApparatus(pApparatus), m_pDescription(pDescription)
{
}

CESurface* CPart::FindProjectRecord() const
{
    return m_pApparatus ? m_pApparatus->GetSurface() : nullptr;
}

QUuid CPart::GetGUID() const
{
    return m_pDescription ? m_pDescription->GetGUID() : m_guid;
}

bool CPart::IsSame(const CPart& other) const
{
    if (GetGUID() != other.GetGUID())
        return false;
    if (!m_pApparatus || !other.m_pApparatus)
        return m_pApparatus == other.m_pApparatus;
    return m_pApparatus->GetKind() == other.m_pApparatus->GetKind() &&
           m_pApparatus->GetID() == other.m_pApparatus->GetID();
}

QUuid CPart::GetGUIDByName(const QString& sClamp) const
{
    return m_pDescription ? m_pDescription->GetClampGUID(sClamp) : QUuid();
}

int CPart::GetValueByName(const QString& sClamp) const
{
    const CClampDescription* pClamp = m_pDescription ? m_pDescription->FindClamp(sClamp) : nullptr;
    return pClamp ? pClamp->m_nMaxConnections : 0;
}

float CPart::GetClampMaxSection(const QString& sClamp) const
{
    const CClampDescription* pClamp = m_pDescription ? m_pDescription->FindClamp(sClamp) : nullptr;
    return pClamp ? pClamp->m_fMaxSection : 0.0f;
}

QString CPart::GetClampWiringText(const QString& sClamp) const
{
    const CClampDescription* pClamp = m_pDescription ? m_pDescription->FindClamp(sClamp) : nullptr;
    return pClamp ? CClampDescription::GetWiringText(pClamp->m_nWiring) : QString();
}

QString CPart::GetClampLugText(const QString& sClamp) const
{
    const CClampDescription* pClamp = m_pDescription ? m_pDescription->FindClamp(sClamp) : nullptr;
    return pClamp ? CClampDescription::GetLugText(pClamp->m_nLug) : QString();
}

bool CPart::CanAddConnection(const QString& sClamp, int& nCount, CRCContainer& connections) const
{
    std::vector<CRealConnectionBase*> wires;
    nCount = connections.CollectConnectionsAtApparatusClamp(*this, sClamp, wires);
    return nCount < GetValueByName(sClamp);
}

void CPart::SaveReference(omemstream& out) const
{
    WriteValue(out, GetGUID());
}

bool CPart::SkipStoredReference(CProjectLoadStruct& ls)
{
    if (ls.m_nVersion >= kGuidVersion) {
        QUuid guid;
        ReadValue(ls.m_stream, guid);
        return true;
    }
    std::int32_t nNumber = 0;
    ReadValue(ls.m_stream, nNumber);
    try {
        // Only translated, as the record always was; no mapping is made for it.
        CUGODBSave::Instance().GetGUIDByID(QStringLiteral("PARTS"), nNumber, 0);
    } catch (const CVXError&) {
    }
    return true;
}
