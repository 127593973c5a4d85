#pragma once

// The editor of a cross reference or of a line's cable or harness mark. Its placement belongs to
// the line network: a mark follows a host move only while its line is moved with it.

#include "main/placement/editors/editorbase.h"

class CCrossRefUGOBase;

class CCrossRefEditor : public CModelDrawnEditor
{
public:
    explicit CCrossRefEditor(CCrossRefUGOBase* pSymbol) : m_pSymbol(pSymbol) {}

    // Cable and harness marks only: the host position is taken while the mark's line is in a
    // transfer, else the host object goes back to the model point; other kinds do nothing.
    HRESULT ReadFromHost(std::int32_t nReference) override { return FollowHost(true, nReference); }
    HRESULT ReadPlacementFromHost(std::int32_t nReference) override
    {
        return FollowHost(false, nReference);
    }
    // Redraws an attached symbol whose line is not in a transfer.
    HRESULT CompleteEdit(std::int32_t nMode) override;
    // A cross reference goes with its partner, a mark alone; E_FAIL when nothing went.
    HRESULT DeleteFromModel() override;

protected:
    CMacroObject* GetEditedObject() const override;

private:
    HRESULT FollowHost(bool bWhole, std::int32_t nReference);

    CCrossRefUGOBase* m_pSymbol;
};
