#pragma once

// The editor of a grouping mark (screening, twist, cable group): completing an edit redraws
// the mark, and a screening mark attaches its one connection point; deleting detaches it.

#include "main/placement/editors/linesymboleditor.h"

class CGroupCabel;

class CGroupCabelEditor : public CLineSymbolEditor
{
public:
    explicit CGroupCabelEditor(CGroupCabel* pSymbol) : m_pSymbol(pSymbol) {}

    HRESULT ReadPlacementFromHost(std::int32_t nReference) override;
    HRESULT CompleteEdit(std::int32_t nMode) override;
    HRESULT DeleteFromModel() override;

protected:
    CMacroObject* GetEditedObject() const override;

private:
    CGroupCabel* m_pSymbol;
};
