#include "main/entry/streams/streamvalues.h"
#include "main/items/apparatus.h"
#include "main/nets/realconnectionbase.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/ugoe3.h"
#include "main/terminals/clamp.h"
#include "main/terminals/terminal.h"

using CCOA = CRealConnectionBase::CCOA;
using CCOT = CRealConnectionBase::CCOT;

bool CCOA::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    std::int32_t nApparatus = 0;
    QUuid partGUID;
    ReadValue(in, nApparatus);
    if (ls.m_nVersion >= 227)
        ReadValue(in, partGUID);
    ReadString(in, m_sClamp);
    m_pPart = nullptr;
    CApparatus* pApparatus = ls.m_pProject && !in.fail()
                                 ? ls.m_pProject->GetAppContainer().Find(std::uint32_t(nApparatus))
                                 : nullptr;
    if (!pApparatus)
        return false;
    if (ls.m_nVersion >= 227) {
        m_pPart = pApparatus->FindPartByGUID(partGUID);
        return m_pPart != nullptr;
    }
    // Old records name only the apparatus: the part is the first that has the clamp, searched in
    // the nested apparatus before the apparatus itself.
    std::vector<CApparatus*> candidates;
    pApparatus->AppendNestedApparatus(candidates);
    candidates.push_back(pApparatus);
    for (CApparatus* pCandidate : candidates)
        for (CPart& part : pCandidate->GetParts())
            if (part.GetDescription() && part.GetDescription()->FindClamp(m_sClamp)) {
                m_pPart = &part;
                return true;
            }
    if (!pApparatus->GetParts().empty())
        m_pPart = &pApparatus->GetParts().front();
    return true;
}

void CCOA::Save(omemstream& out) const
{
    const CApparatus* pApparatus = m_pPart ? m_pPart->GetApparatus() : nullptr;
    WriteValue(out, std::int32_t(pApparatus ? pApparatus->GetID() : 0));
    WriteValue(out, m_pPart ? m_pPart->GetGUID() : QUuid());
    WriteString(out, m_sClamp);
}

QString CCOA::GetText(bool bDesignation, bool bClamp) const
{
    const CApparatus* pApparatus = m_pPart ? m_pPart->GetApparatus() : nullptr;
    if (!pApparatus)
        return QString();
    QString s;
    if (!bDesignation) {
        s = pApparatus->GetRootApparatus()->m_strDeviceDesignation;
    } else if (pApparatus->GetAttachment()) {
        // A nested apparatus is known by the symbol that shows the clamp.
        const QUuid clamp = m_pPart->GetGUIDByName(m_sClamp);
        const CUGOE3* pSymbol = clamp.isNull() ? nullptr : m_pPart->FindE3UGO(clamp);
        s = pSymbol ? pSymbol->GetDesignation().GetIndexedText() : QString();
    } else {
        s = pApparatus->GetFullBCOText(m_pPart->GetDescription());
    }
    if (bClamp)
        s += QLatin1Char(':') + m_sClamp;
    return s;
}

CESurface* CCOA::GetSurface() const
{
    return m_pPart ? m_pPart->FindProjectRecord() : nullptr;
}

bool CCOA::Equals(const CCOA& other) const
{
    if (m_sClamp != other.m_sClamp)
        return false;
    if (!m_pPart || !other.m_pPart)
        return m_pPart == other.m_pPart;
    return m_pPart->IsSame(*other.m_pPart);
}

CCOT::CCOT(CClamp* pClamp, std::uint8_t nSide)
    : m_pClamp(pClamp), m_nClampID(pClamp ? pClamp->GetID() : 0), m_nSide(nSide)
{
}

bool CCOT::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    std::int32_t nClamp = 0;
    ReadValue(in, nClamp);
    ReadValue(in, m_nSide);
    m_pClamp = ls.m_pProject && !in.fail()
                   ? ls.m_pProject->GetClampContainer().FindClamp(std::uint32_t(nClamp))
                   : nullptr;
    m_nClampID = m_pClamp ? m_pClamp->GetID() : 0;
    return m_pClamp != nullptr;
}

void CCOT::Save(omemstream& out) const
{
    WriteValue(out, std::int32_t(m_nClampID));
    WriteValue(out, m_nSide);
}

QString CCOT::GetText(bool bDesignation, bool bClamp) const
{
    const CTerminal* pStrip = m_pClamp ? m_pClamp->GetTerminal() : nullptr;
    if (!m_pClamp)
        return QString();
    QString s = pStrip ? (bDesignation ? pStrip->GetViewFullMark(true) : pStrip->GetDesignation())
                       : QString();
    if (bClamp)
        s += QLatin1Char(':') + m_pClamp->GetDisplayName();
    return s;
}

CESurface* CCOT::GetSurface() const
{
    const CTerminal* pStrip = m_pClamp ? m_pClamp->GetTerminal() : nullptr;
    return pStrip ? pStrip->GetSurface() : nullptr;
}

