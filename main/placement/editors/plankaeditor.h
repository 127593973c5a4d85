#pragma once

// The editor of an earthing bar: completing an edit redraws the bar and re-attaches each of
// its connection points that moved; deleting detaches it from its points.

#include "main/placement/editors/linesymboleditor.h"

class CPlanka;

class CPlankaEditor : public CLineSymbolEditor
{
public:
    explicit CPlankaEditor(CPlanka* pSymbol) : m_pSymbol(pSymbol) {}

    HRESULT ReadPlacementFromHost(std::int32_t nReference) override;
    HRESULT CompleteEdit(std::int32_t nMode) override;
    HRESULT DeleteFromModel() override;

protected:
    CMacroObject* GetEditedObject() const override;

private:
    CPlanka* m_pSymbol;
};
