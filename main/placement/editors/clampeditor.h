#pragma once

// The editor of a clamp symbol. Its place belongs to the line network: a host move is taken only
// where the symbol may stand, and once the move is final the node at the new point gets its
// strip clamp, the user asked where there is a choice. Deleting the last symbol of a node asks
// whether its clamps leave the strips too, and the strips that held them are renumbered.

#include "main/placement/editors/editorbase.h"

class CUGOClamp;

class CClampEditor : public CEditorBase
{
public:
    explicit CClampEditor(CUGOClamp* pSymbol) : m_pSymbol(pSymbol) {}

    // A move the symbol refuses is put back in the host.
    HRESULT ReadFromHost(std::int32_t nReference) override { return FollowHost(nReference); }
    HRESULT ReadPlacementFromHost(std::int32_t nReference) override
    {
        return FollowHost(nReference);
    }
    // 1 when the user cancelled a strip or surface choice: the symbol is then gone.
    HRESULT CompleteEdit(std::int32_t nMode) override;
    HRESULT DeleteFromModel() override;
    HRESULT Revert() override;
    HRESULT Resync() override;
    HRESULT Reconcile() override;
    // Nothing once a cancelled move took the symbol away.
    HRESULT SetTransferFlag(std::int32_t nFlag) override;

protected:
    CMacroObject* GetEditedObject() const override;

private:
    HRESULT FollowHost(std::int32_t nReference);
    // The strip clamp of the node at the symbol's new point; false when the user cancelled.
    bool SettleStrip();

    CUGOClamp* m_pSymbol;
};
