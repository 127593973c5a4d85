#pragma once

// The editor of a circuit-diagram symbol: it takes the symbol's drawing from the host, redraws
// the texts of the symbols of its designation after an edit, and on deletion releases its
// clamps, removes the apparatus wires of clamps that still carry a net, and asks for the cross
// references of its designation to be redrawn once the host call is over.

#include "main/placement/editors/ugobaseeditor.h"

class CUGOE3;

class CUGOE3Editor : public CUGOBaseEditor
{
public:
    explicit CUGOE3Editor(CUGOE3* pSymbol) : m_pSymbol(pSymbol) {}

    CUGOBase* GetUGO() const override;
    HRESULT ReadFromHost(std::int32_t nReference) override;
    HRESULT ReadPlacementFromHost(std::int32_t nReference) override;
    HRESULT CompleteEdit(std::int32_t nMode) override;
    // Posts one "WM_XREFS_UPDATE" with the symbol's designation; E_FAIL when the container kept
    // the symbol.
    HRESULT DeleteFromModel() override;

private:
    CUGOE3* m_pSymbol;
};
