#include "main/lines/pluginconnection.h"

#include "main/symbols/ugobase.h"

#include <algorithm>

void CPlugInConnection::AddClamp(CUGOBase* pSymbol, std::int32_t nClamp)
{
    m_clamps.push_back({pSymbol, nClamp});
}

const CPlugInConnection::CClampRef* CPlugInConnection::FindClamp(const CUGOBase* pSymbol,
                                                                 std::int32_t nClamp) const
{
    const auto it = std::find_if(m_clamps.begin(), m_clamps.end(), [&](const CClampRef& r) {
        return r.pSymbol == pSymbol && r.nClamp == nClamp;
    });
    return it == m_clamps.end() ? nullptr : &*it;
}

const CPlugInConnection::CClampRef* CPlugInConnection::GetFirstClamp() const
{
    return m_clamps.empty() ? nullptr : &m_clamps.front();
}

const CPlugInConnection::CClampRef* CPlugInConnection::GetLastClamp() const
{
    return m_clamps.empty() ? nullptr : &m_clamps.back();
}

CUGOBase* CPlugInConnection::FindOtherSymbol(std::uint32_t nSymbolID) const
{
    for (const CClampRef& r : m_clamps)
        if (r.pSymbol && r.pSymbol->GetID() != nSymbolID)
            return r.pSymbol;
    return nullptr;
}
