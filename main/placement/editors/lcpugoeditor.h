#pragma once

// The editor of the potential-node symbol at a connection point of lines: it follows a host
// move only together with everything at its point, and leaves the sheet when its point no
// longer needs it.

#include "main/placement/editors/editorbase.h"

class CLCPUGOSimple;

class CLCPUGOEditor : public CModelDrawnEditor
{
public:
    explicit CLCPUGOEditor(CLCPUGOSimple* pSymbol) : m_pSymbol(pSymbol) {}

    // The host position is taken while every line at the point is in a transfer, else the host
    // object goes back to the model point.
    HRESULT ReadFromHost(std::int32_t nReference) override { return FollowHost(true, nReference); }
    HRESULT ReadPlacementFromHost(std::int32_t nReference) override
    {
        return FollowHost(false, nReference);
    }
    // E_FAIL when the point keeps its symbol.
    HRESULT DeleteFromModel() override;
    HRESULT Revert() override;
    // Clearing re-checks the symbol at its point, or removes the drawing of a symbol that no
    // point holds.
    HRESULT SetTransferFlag(std::int32_t nFlag) override;

protected:
    CMacroObject* GetEditedObject() const override;

private:
    HRESULT FollowHost(bool bWhole, std::int32_t nReference);
    bool EverythingAtPointInTransfer() const;
    // The connection point that shows the symbol.
    CConPoint* PointOfSymbol() const;

    CLCPUGOSimple* m_pSymbol;
};
