#pragma once

// The editor of a connection-diagram symbol: it takes the symbol's drawing from the host,
// redraws it with its texts after an edit, and on deletion releases its clamps.

#include "main/placement/editors/ugobaseeditor.h"

class CUGOE4;

class CUGOE4Editor : public CUGOBaseEditor
{
public:
    explicit CUGOE4Editor(CUGOE4* pSymbol) : m_pSymbol(pSymbol) {}

    CUGOBase* GetUGO() const override;
    HRESULT ReadFromHost(std::int32_t nReference) override;
    HRESULT ReadPlacementFromHost(std::int32_t nReference) override;
    HRESULT CompleteEdit(std::int32_t nMode) override;
    // E_FAIL when the container kept the symbol.
    HRESULT DeleteFromModel() override;

private:
    CUGOE4* m_pSymbol;
};
