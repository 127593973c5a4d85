#include "main/nets/realconnectionbase.h"

#include "main/entry/streams/streamvalues.h"
#include "main/lines/linecontainer.h"
#include "main/nets/pu.h"
#include "main/nets/rccontainer.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"

#include <algorithm>

CRealConnectionBase::CRealConnectionBase(CRCContainer* pOwner)
    : m_pOwner(pOwner),
      m_nID(pOwner && pOwner->GetProject() ? pOwner->GetProject()->GetNewID(kIDKind) : 0)
{
}

CRealConnectionBase::CRealConnectionBase(CRCContainer* pOwner, std::uint32_t nID)
    : m_pOwner(pOwner), m_nID(nID)
{
}

void CRealConnectionBase::SetID(std::uint32_t nID)
{
    m_nID = nID;
    Touch();
}

CProject* CRealConnectionBase::GetProject() const
{
    return m_pOwner ? m_pOwner->GetProject() : nullptr;
}

void CRealConnectionBase::Touch()
{
    if (m_pOwner)
        m_pOwner->Reindex(*this);
}

CPU* CRealConnectionBase::FindPU(std::uint32_t nID) const
{
    CProject* pProject = GetProject();
    return pProject && nID != 0 ? pProject->GetPUContainer().FindPU(nID) : nullptr;
}

void CRealConnectionBase::AssignCommon(const CRealConnectionBase& other)
{
    m_nCableID = other.m_nCableID;
    m_nLug1 = other.m_nLug1;
    m_nLug2 = other.m_nLug2;
    m_nKind = other.m_nKind;
    m_nCoreID = other.m_nCoreID;
    m_bManual = other.m_bManual;
    m_fLength = other.m_fLength;
    m_bReversed = other.m_bReversed;
}

void CRealConnectionBase::Save(omemstream& out) const
{
    WriteValue(out, m_nID);
    WriteValue(out, m_nCableID);
    WriteValue(out, m_nCoreID);
    WriteValue(out, m_bManual);
    WriteValue(out, m_fLength);
    WriteValue(out, m_bReversed);
    WriteValue(out, m_nLug1);
    WriteValue(out, m_nLug2);
    WriteValue(out, m_nKind);
}

namespace {

// A component-database record of an old stream: by number before 203, as a GUID up to 281. The
// numbers map to GUIDs only through the component database, so such a reference reads as none.
QUuid ReadOldRecordGuid(imemstream& in, std::uint32_t v)
{
    QUuid guid;
    if (v < 203) {
        std::int32_t nRecord = 0;
        ReadValue(in, nRecord);
    } else if (v < 281) {
        ReadValue(in, guid);
    }
    return guid;
}

bool ListsCore(const CCableDescription& description, std::int32_t nCoreID)
{
    const auto cores = description.GetCoreList();
    return std::any_of(cores.begin(), cores.end(),
                       [nCoreID](const CCableCore* pCore) { return pCore->m_nID == nCoreID; });
}

} // namespace

void CRealConnectionBase::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const std::uint32_t v = ls.m_nVersion;
    QString sIgnored;
    if (v >= 257)
        ReadValue(in, m_nID);
    if (v < 180)
        ReadString(in, sIgnored);
    ReadOldRecordGuid(in, v);
    if (v >= 271)
        ReadValue(in, m_nCableID);
    if (v < 176)
        ReadString(in, sIgnored);
    const QUuid cableGUID = ReadOldRecordGuid(in, v);
    if (v >= 270)
        ReadValue(in, m_nCoreID);
    if (v < 281)
        ReadString(in, sIgnored);
    m_bManual = false;
    if (v >= 186)
        ReadValue(in, m_bManual);
    if (v >= 221)
        ReadValue(in, m_fLength);
    if (v >= 259)
        ReadValue(in, m_bReversed);
    if (v < 281 && !cableGUID.isNull() && !in.fail() && m_pOwner) {
        if (CCable* pCable = m_pOwner->CreateCable(cableGUID)) {
            pCable->SetLength(m_fLength);
            m_nCableID = std::int32_t(pCable->GetID());
        }
    }
    if (v >= 305) {
        ReadValue(in, m_nLug1);
        ReadValue(in, m_nLug2);
    }
    m_nKind = 0;
    if (v >= 306)
        ReadValue(in, m_nKind);
}

CCable* CRealConnectionBase::GetCable() const
{
    CProject* pProject = GetProject();
    return pProject && m_nCableID != 0
               ? pProject->GetCableContainer().Find(std::uint32_t(m_nCableID))
               : nullptr;
}

void CRealConnectionBase::SetCable(std::int32_t nNewCable, std::int32_t nOldCable)
{
    if (nOldCable == 0)
        nOldCable = m_nCableID;
    // A wire holds a core only while its cable counts it in use: the core goes back to the cable
    // the wire leaves, and the wire keeps it only when the new cable has that core free.
    if (nNewCable != m_nCableID && m_nCoreID != 0) {
        if (CCable* pOld = GetCable()) {
            pOld->RemoveWire(m_nCoreID);
            if (pOld->GetUsedCores().empty())
                GetProject()->GetCableContainer().RemoveByID(pOld->GetID());
        }
        CProject* pProject = GetProject();
        CCable* pNew = pProject && nNewCable != 0
                           ? pProject->GetCableContainer().Find(std::uint32_t(nNewCable))
                           : nullptr;
        if (pNew && pNew->HasSeveralCores() && ListsCore(*pNew->GetDescription(), m_nCoreID) &&
            !pNew->IsCoreUsed(m_nCoreID))
            pNew->AddWire(m_nCoreID);
        else
            m_nCoreID = 0;
    }
    m_nCableID = nNewCable;
    if (nNewCable != 0 || nOldCable != 0)
        MoveCableLines(nOldCable, nNewCable);
}

void CRealConnectionBase::MoveCableLines(std::int32_t nOld, std::int32_t nNew) const
{
    // The lines keep showing the old cable while another wire of the net still has it.
    CPU* pNode = GetPU();
    CProject* pProject = GetProject();
    if (!pNode || !pProject || (nOld != 0 && pNode->UsesCable(nOld)))
        return;
    for (CLineBaseContainer* pLines : pProject->GetLineContainers().GetContainers())
        pLines->ReplaceCableOfPU(pNode->GetID(), std::uint32_t(nOld), std::uint32_t(nNew));
}

void CRealConnectionBase::ReleaseCable()
{
    if (m_nCableID == 0)
        return;
    if (CCable* pCable = GetCable()) {
        pCable->RemoveWire(m_nCoreID);
        if (pCable->GetUsedCores().empty())
            GetProject()->GetCableContainer().RemoveByID(pCable->GetID());
    }
    const std::int32_t nReleased = m_nCableID;
    m_nCoreID = 0;
    m_nCableID = 0;
    MoveCableLines(nReleased, 0);
}

void CRealConnectionBase::AssignCableFromFunctionalCircuit(CPU* pNode)
{
    SetPU(pNode);
    CProject* pProject = GetProject();
    if (!pNode || !pProject || (pNode->GetFullMarking().isEmpty() && pNode->GetBusName().isEmpty()))
        return;
    const CFunctionalCircuit* pCircuit =
        pProject->GetSettings().FindPotentialNodeSettings(pNode->GetFunctionalCircuit());
    if (!pCircuit || pCircuit->m_cableGUID.isNull())
        return;
    if (!pProject->GetCDContainer().Find(pCircuit->m_cableGUID))
        return;
    ReleaseCable();
    CCable* pCable = m_pOwner->CreateCable(pCircuit->m_cableGUID);
    if (!pCable)
        return;
    SetCable(std::int32_t(pCable->GetID()), 0);
    if (pCable->HasSeveralCores()) {
        m_nCoreID = pCable->GetDescription()->GetCoreList().front()->m_nID;
        pCable->AddWire(m_nCoreID);
    }
}

QString CRealConnectionBase::GetCableNumber() const
{
    const CCable* pCable = GetCable();
    return pCable ? pCable->GetNumber() : QString();
}

QString CRealConnectionBase::GetCableName() const
{
    const CCable* pCable = GetCable();
    return pCable && pCable->HasSeveralCores() ? pCable->GetDescription()->GetName() : QString();
}

QUuid CRealConnectionBase::GetCableDescriptionGuid() const
{
    const CCable* pCable = GetCable();
    return pCable && pCable->GetDescription() ? pCable->GetDescription()->GetGUID() : QUuid();
}

QString CRealConnectionBase::GetCoreName() const
{
    const CCable* pCable = GetCable();
    if (!pCable || !pCable->GetDescription())
        return QString();
    if (pCable->HasSeveralCores() && m_nCoreID != 0) {
        for (const CCableCore* pCore : pCable->GetDescription()->GetCoreList())
            if (pCore->m_nID == m_nCoreID)
                return pCore->GetColorName();
        return QString();
    }
    return pCable->GetDescription()->GetName();
}

QString CRealConnectionBase::GetCoreNumberText() const
{
    const CCable* pCable = GetCable();
    if (!pCable || !pCable->HasSeveralCores() || m_nCoreID == 0)
        return QString();
    const auto cores = pCable->GetDescription()->GetCoreList();
    for (std::size_t i = 0; i < cores.size(); ++i)
        if (cores[i]->m_nID == m_nCoreID)
            return QString::asprintf("%d", int(i + 1));
    return QString();
}

bool CRealConnectionBase::HasCore() const
{
    if (m_nCableID == 0 || m_nCoreID == 0)
        return false;
    const CCable* pCable = GetCable();
    return pCable && pCable->HasSeveralCores();
}

double CRealConnectionBase::GetLength() const
{
    if (m_nCableID != 0 && m_nCoreID != 0)
        if (const CCable* pCable = GetCable())
            return pCable->GetLength();
    return m_fLength;
}

bool CRealConnectionBase::SetLength(double dLength)
{
    m_fLength = float(dLength);
    if (CCable* pCable = GetCable())
        pCable->SetLength(m_fLength);
    return true;
}

void CRealConnectionBase::ReleaseLug(std::int32_t& nLug)
{
    if (nLug != 0)
        if (CProject* pProject = GetProject())
            pProject->GetLugContainer().RemoveByID(std::uint32_t(nLug));
    nLug = 0;
}

QString CRealConnectionBase::GetLugName(std::int32_t nLug) const
{
    CProject* pProject = GetProject();
    const CLug* pLug =
        pProject && nLug != 0 ? pProject->GetLugContainer().Find(std::uint32_t(nLug)) : nullptr;
    return pLug && pLug->GetDescription() ? pLug->GetDescription()->GetName() : QString();
}

QString CRealConnectionBase::GetPUFullMarking() const
{
    const CPU* pNode = GetPU();
    return pNode ? pNode->GetFullMarking() : QString();
}

QString GetConnectionText(const CRealConnectionBase& connection)
{
    return connection.GetEnd1Text(true, true) + QStringLiteral(" - ") +
           connection.GetEnd2Text(true, true);
}

QString GetTextBeforeColon(const QString& s)
{
    const qsizetype n = s.indexOf(QLatin1Char(':'));
    return n < 0 ? s : s.left(n);
}

QString GetTextAfterColon(const QString& s)
{
    const qsizetype n = s.indexOf(QLatin1Char(':'));
    return n < 0 ? s : s.mid(n + 1);
}
