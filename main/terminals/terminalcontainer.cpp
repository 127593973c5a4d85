#include "main/terminals/terminalcontainer.h"

#include "main/entry/streams/streamvalues.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminallayoutview.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/core/vxerror.h"

#include <algorithm>

namespace {

// Versions from which a strip record carries its id.
constexpr std::uint32_t kIDVersion = 115;
// The least a strip record takes: its designation's closing 0 byte and its surface id.
constexpr std::size_t kMinRecordBytes = 5;

[[noreturn]] void ThrowDamaged(const QString& sWhat)
{
    throw CVXError(1, QStringLiteral("Данные проекта повреждены: %1.").arg(sWhat));
}

} // namespace

CTerminal* CTerminalContainer::Add(std::unique_ptr<CTerminal> pTerminal)
{
    pTerminal->SetContainer(this);
    CTerminal* pStored = pTerminal.get();
    const auto found = m_byID.find(pStored->GetID());
    if (found != m_byID.end()) {
        const auto pos = std::find_if(m_terminals.begin(), m_terminals.end(),
                                      [&](const auto& p) { return p.get() == found->second; });
        *pos = std::move(pTerminal);
        found->second = pStored;
        return pStored;
    }
    m_terminals.push_back(std::move(pTerminal));
    m_byID.emplace(pStored->GetID(), pStored);
    return pStored;
}

CTerminal* CTerminalContainer::GetTerminalByID(std::uint32_t nID) const
{
    const auto found = m_byID.find(nID);
    return found == m_byID.end() ? nullptr : found->second;
}

bool CTerminalContainer::DeleteTerminal(std::uint32_t nID)
{
    CTerminal* pTerminal = GetTerminalByID(nID);
    if (!pTerminal)
        return false;
    if (CProject* pProject = GetOwner()) {
        CClampContainer& clamps = pProject->GetClampContainer();
        clamps.ReleaseClampsOfStrip(nID, false);
        // A multi-tier strip keeps its released clamps as free ones; they go with the strip
        // rather than point at a strip that no longer exists.
        for (CClamp* pClamp : clamps.GetClampsOfOwner(nID, false))
            clamps.DeleteClamp(pClamp->GetID());
    }
    pTerminal->DeleteAllUGOTerminal();
    DeleteLayoutSymbols(*pTerminal);
    pTerminal->SetDescription(nullptr);
    m_byID.erase(nID);
    std::erase_if(m_terminals, [&](const auto& p) { return p.get() == pTerminal; });
    return true;
}

void CTerminalContainer::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(m_terminals.size()));
    for (const auto& pTerminal : m_terminals)
        pTerminal->Save(out);
}

bool CTerminalContainer::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    std::uint32_t nCount = 0;
    ReadValue(in, nCount);
    if (in.fail() || nCount > in.remaining() / kMinRecordBytes)
        ThrowDamaged(QStringLiteral("неверное число клеммников (%1)").arg(nCount));
    for (std::uint32_t i = 0; i < nCount; ++i) {
        const std::uint32_t nID = ls.m_nVersion < kIDVersion && ls.m_pProject
                                      ? ls.m_pProject->GetNewID(CTerminal::kKind)
                                      : 0;
        auto pTerminal = std::make_unique<CTerminal>(this, nID);
        pTerminal->Load(ls);
        if (in.fail())
            ThrowDamaged(QStringLiteral("запись клеммника %1 неполна").arg(i + 1));
        Add(std::move(pTerminal));
    }
    if (ls.m_pProject)
        ls.m_pProject->GetUGOTerminalContainer().BindTablesToStrips();
    return true;
}

std::vector<CTerminal*> CTerminalContainer::GetTerminalOnSurface(const CESurface* pSurface) const
{
    std::vector<CTerminal*> terminals;
    if (!pSurface)
        return terminals;
    for (const auto& pTerminal : m_terminals)
        if (pTerminal->GetSurface() == pSurface)
            terminals.push_back(pTerminal.get());
    std::ranges::sort(terminals, {}, &CTerminal::GetID);
    return terminals;
}
