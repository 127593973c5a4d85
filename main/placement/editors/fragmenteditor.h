#pragma once

// The editor of a cyclogram fragment: it takes the fragment's drawing from the host, redraws the
// fragment's content inside its host object when an edit ends, and a host deletion removes it
// from the fragment container.

#include "main/placement/editors/linesymboleditor.h"

class CFragmentBase;

class CFragmentEditor : public CLineSymbolEditor
{
public:
    explicit CFragmentEditor(CFragmentBase* pFragment) : m_pFragment(pFragment) {}

    HRESULT ReadFromHost(std::int32_t nReference) override;
    HRESULT ReadPlacementFromHost(std::int32_t nReference) override;
    // Nothing without a host object.
    HRESULT CompleteEdit(std::int32_t nMode) override;
    // E_FAIL when the container does not hold the fragment.
    HRESULT DeleteFromModel() override;

protected:
    CMacroObject* GetEditedObject() const override;

private:
    CFragmentBase* m_pFragment;
};
