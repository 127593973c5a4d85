#pragma once

// The common shape of the editors of symbols drawn as one host macro object and hung on line
// points (earthing boss and bar, grouping marks, coaxial cable, cyclogram fragment): reverting
// and re-synchronising read the host again, and the transfer flag is not theirs.

#include "main/placement/editors/editorbase.h"

namespace Draxon {
class IDocument;
}

class CUGOBase;

class CLineSymbolEditor : public CEditorBase
{
public:
    HRESULT Revert() override { return ReadFromHost(kOwnReference); }
    HRESULT Resync() override { return ReadFromHost(kOwnReference); }
    HRESULT Reconcile() override { return ReadFromHost(kOwnReference); }
    HRESULT SetTransferFlag(std::int32_t /*nFlag*/) override { return S_OK; }

protected:
    // The symbol drawn anew into its existing host object; false when it has none.
    static bool RebuildDrawing(CUGOBase& symbol);
};
