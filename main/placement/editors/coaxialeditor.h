#pragma once

// The editor of a coaxial-cable mark: it takes the mark's drawing from the host, and a host
// deletion removes it from its container.

#include "main/placement/editors/linesymboleditor.h"

class CCoaxial;

class CCoaxialEditor : public CLineSymbolEditor
{
public:
    explicit CCoaxialEditor(CCoaxial* pSymbol) : m_pSymbol(pSymbol) {}

    HRESULT ReadFromHost(std::int32_t nReference) override;
    HRESULT ReadPlacementFromHost(std::int32_t nReference) override;
    // E_FAIL when the container does not hold the mark.
    HRESULT DeleteFromModel() override;

protected:
    CMacroObject* GetEditedObject() const override;

private:
    CCoaxial* m_pSymbol;
};
