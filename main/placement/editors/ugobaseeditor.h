#pragma once

// The base of the editors of apparatus symbols, jumpers and terminal-strip tables: completing an
// edit re-attaches the symbol's clamps, reverting writes the model placement back, and the
// symbol's per-clamp address and wire texts can be remembered before an edit and restored
// after it.

#include "main/placement/editors/clamptextrecord.h"
#include "main/placement/editors/editorbase.h"

#include <vector>

namespace Draxon {
class IDocument;
}

class CUGOBase;

class CUGOBaseEditor : public CEditorBase
{
public:
    // The edited symbol.
    virtual CUGOBase* GetUGO() const = 0;

    // Re-attaches every clamp point to the connection point or line end at its position.
    HRESULT CompleteEdit(std::int32_t nMode) override;
    // The model point and angle written into the host object.
    HRESULT Revert() override;
    HRESULT Resync() override { return ReadFromHost(kOwnReference); }
    HRESULT Reconcile() override { return ReadFromHost(kOwnReference); }

    // Appends the non-empty address and wire texts of the clamps of a circuit or
    // connection-diagram symbol; an editor used for several edits accumulates them.
    void RememberClampTexts();
    // Circuit symbols only: each remembered text that still names a counterpart comes back.
    void RestoreClampTexts();
    const std::vector<ClampTextRecord>& GetClampTexts() const { return m_ClampTexts; }

protected:
    CMacroObject* GetEditedObject() const override;
    // The host document the symbol's drawing lives in: its sheet's, else the active one.
    Draxon::IDocument* Document() const;
    // Each clamp point of the symbol lets go of the connection point attached to its clamp,
    // looked up at the clamp's position (or at the point's own with bAtPointPosition) in the
    // point container of the mode; circuit symbols also find a point by the clamp alone.
    void ReleaseClampPoints(std::int32_t nMode, bool bAtPointPosition);

private:
    std::vector<ClampTextRecord> m_ClampTexts;
};
