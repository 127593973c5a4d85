#pragma once

// The connector of a plug-in line: the symbol clamps it is plugged onto, in the order added.

#include <cstdint>
#include <vector>

class CUGOBase;

class CPlugInConnection
{
public:
    struct CClampRef
    {
        CUGOBase* pSymbol = nullptr;
        std::int32_t nClamp = 0;
    };

    CPlugInConnection() = default;
    CPlugInConnection(const CPlugInConnection&) = delete;
    CPlugInConnection& operator=(const CPlugInConnection&) = delete;
    virtual ~CPlugInConnection() = default;

    void AddClamp(CUGOBase* pSymbol, std::int32_t nClamp);
    // The reference to this very symbol's clamp, or null.
    const CClampRef* FindClamp(const CUGOBase* pSymbol, std::int32_t nClamp) const;
    const CClampRef* GetFirstClamp() const;
    const CClampRef* GetLastClamp() const;
    const std::vector<CClampRef>& GetClampRefs() const { return m_clamps; }
    // The symbol of the first reference whose symbol has another id, or null.
    CUGOBase* FindOtherSymbol(std::uint32_t nSymbolID) const;

private:
    std::vector<CClampRef> m_clamps;
};
