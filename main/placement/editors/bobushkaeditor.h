#pragma once

// The editor of an earthing boss: completing an edit redraws the boss and attaches its one
// connection point at its insertion point; deleting detaches it from its points.

#include "main/placement/editors/linesymboleditor.h"

class CBobushka;

class CBobushkaEditor : public CLineSymbolEditor
{
public:
    explicit CBobushkaEditor(CBobushka* pSymbol) : m_pSymbol(pSymbol) {}

    HRESULT ReadPlacementFromHost(std::int32_t nReference) override;
    HRESULT CompleteEdit(std::int32_t nMode) override;
    HRESULT DeleteFromModel() override;

protected:
    CMacroObject* GetEditedObject() const override;

private:
    CBobushka* m_pSymbol;
};
