#pragma once

// The editor of a cross reference or of a line's cable or harness mark. Its placement belongs to
// the line network: a mark follows a host move only while its line is moved with it.

#include "main/placement/editors/editorbase.h"

class CCrossRefUGOBase;

class CCrossRefEditor : public CModelDrawnEditor
{
public:
    explicit CCrossRefEditor(CCrossRefUGOBase* pSymbol) : m_pSymbol(pSymbol) {}

    // Cable and harness marks only: the host position is taken while a line at the mark's point
    // is in a transfer (the mark then waits to be attached again), else the host object goes
    // back to the model point; other kinds do nothing.
    HRESULT ReadFromHost(std::int32_t nReference) override { return FollowHost(nReference); }
    HRESULT ReadPlacementFromHost(std::int32_t nReference) override
    {
        return FollowHost(nReference);
    }
    // A mark that followed the host is attached again at its new point; then an attached symbol
    // whose line is not in a transfer is redrawn.
    HRESULT CompleteEdit(std::int32_t nMode) override;
    // A cross reference goes with its partner, a mark alone; E_FAIL when nothing went.
    HRESULT DeleteFromModel() override;

protected:
    CMacroObject* GetEditedObject() const override;

private:
    HRESULT FollowHost(std::int32_t nReference);

    CCrossRefUGOBase* m_pSymbol;
};
