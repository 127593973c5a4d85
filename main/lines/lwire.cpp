#include "main/lines/lwire.h"

#include "main/entry/streams/streamvalues.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"

CLWire::CLWire(CLineBase* pLine, std::uint32_t nNumber) : m_pLine(pLine), m_nNumber(nNumber) {}

CLWire::~CLWire() = default;

void CLWire::CopyFrom(const CLWire& other)
{
    m_nNumber = other.m_nNumber;
    m_pPU = other.m_pPU;
    m_bChanged = other.m_bChanged;
}

void CLWire::Assign(const CLWire& other)
{
    m_nNumber = other.m_nNumber;
    if (m_pPU && other.m_pPU)
        *m_pPU = *other.m_pPU;
}

bool CLWire::Differs(const CLWire& other) const
{
    if (m_nNumber != other.m_nNumber)
        return true;
    if ((m_pPU == nullptr) != (other.m_pPU == nullptr))
        return true;
    return m_pPU && m_pPU->GetID() != other.m_pPU->GetID();
}

bool CLWire::Load(CProjectLoadStruct& ls)
{
    std::uint32_t nPU = 0;
    ReadValue(ls.m_stream, m_nNumber);
    ReadValue(ls.m_stream, nPU);
    if (ls.m_nVersion > 215)
        ReadValue(ls.m_stream, m_bChanged);
    if (ls.m_stream.fail() || !ls.m_pProject)
        return false;
    m_pPU = ls.m_pProject->GetPUContainer().FindPU(nPU);
    return m_pPU != nullptr;
}

void CLWire::Save(omemstream& out) const
{
    WriteValue(out, m_nNumber);
    WriteValue(out, m_pPU ? m_pPU->GetID() : std::uint32_t(0));
    WriteValue(out, m_bChanged);
}

void CLWire::MarkPUChange(CPU* pPU, bool bMarkNew)
{
    if (!pPU)
        return;
    if (m_pPU && m_pPU->GetID() == pPU->GetID()) {
        m_bChanged = m_pPU->NeedsRefresh();
    } else {
        if (bMarkNew)
            pPU->SetNeedsRefresh(true);
        if (m_pPU)
            m_pPU->SetNeedsRefresh(true);
        m_bChanged = true;
    }
    m_pPU = pPU;
}

std::unique_ptr<CLWire> CLWire::Clone() const
{
    auto pClone = std::make_unique<CLWire>(m_pLine, m_nNumber);
    if (m_pPU) {
        pClone->m_pOwnedPU = std::make_unique<CPU>(*m_pPU);
        pClone->MarkPUChange(pClone->m_pOwnedPU.get(), true);
    }
    return pClone;
}
