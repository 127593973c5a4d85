#pragma once

// The editor of the symbol design shown while a symbol is designed: it always stands at the
// sheet origin, and a host deletion draws it again instead of removing it.

#include "main/placement/editors/editorbase.h"

class CUGODesign;

class CUGODesignEditor : public CModelDrawnEditor
{
public:
    explicit CUGODesignEditor(CUGODesign* pDesign) : m_pDesign(pDesign) {}

    HRESULT CompleteEdit(std::int32_t nMode) override;
    HRESULT DeleteFromModel() override;
    HRESULT Revert() override;
    HRESULT SetTransferFlag(std::int32_t /*nFlag*/) override { return S_OK; }

protected:
    CMacroObject* GetEditedObject() const override;

private:
    // The host object back at (0, 0) with angle 0.
    void PutAtOrigin() const;

    CUGODesign* m_pDesign;
};
