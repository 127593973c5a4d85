#include "main/entry/streams/streamvalues.h"
#include "main/items/apparatus.h"
#include "main/nets/realconnectionbase.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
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
    // Old records name only the apparatus: the part is the one that has the clamp.
    for (CPart& part : pApparatus->GetParts())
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

QString CCOA::GetText(bool /*bDesignation*/, bool bClamp) const
{
    if (!m_pPart || !m_pPart->GetApparatus())
        return QString();
    QString s = m_pPart->GetApparatus()->GetDisplayBCOText();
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

QString CCOT::GetText(bool /*bDesignation*/, bool bClamp) const
{
    if (!m_pClamp)
        return QString();
    return m_pClamp->GetStripMark(true, bClamp);
}

CESurface* CCOT::GetSurface() const
{
    const CTerminal* pStrip = m_pClamp ? m_pClamp->GetTerminal() : nullptr;
    return pStrip ? pStrip->GetSurface() : nullptr;
}

bool CCOT::IsSameClamp(const CCOT& other) const
{
    return m_nClampID == other.m_nClampID;
}

bool CCOT::Equals(const CCOT& other) const
{
    return IsSameClamp(other) && m_nSide == other.m_nSide;
}
