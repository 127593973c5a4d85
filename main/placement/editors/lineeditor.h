#pragma once

// The editor of a connection line whose ends changed in the host drawing (hot points, move,
// paste, the sheet's line-network recalculation): it takes the line back into the network by
// its rules, splits it where its new course meets the network, detaches it from the points it
// left, and puts it back to its previous ends when a rule refuses the change.

#include "main/placement/editors/editorbase.h"

#include <QString>

#include <vector>

namespace Draxon {
class IDocument;
}

class CDPoint;
class CLineBase;
class CUGOOnSheet;

class CLineEditor : public CEditorBase
{
public:
    // A remembered per-clamp text of a symbol at one of the line's ends.
    struct CEndClampText
    {
        CUGOOnSheet* pSymbol = nullptr;
        std::int32_t nType = 0;
        QString sField;
        QString sText;
        std::uint32_t nClamp = 0;
    };

    // Without a document the line's sheet's host document is used, else the active one.
    explicit CLineEditor(CLineBase* pLine, Draxon::IDocument* pDocument = nullptr);

    HRESULT ReadFromHost(std::int32_t nReference) override;
    HRESULT ReadPlacementFromHost(std::int32_t nReference) override;
    // 0 when the change is taken, 1 when it was refused and the line put back.
    HRESULT CompleteEdit(std::int32_t nMode) override;
    HRESULT DeleteFromModel() override;
    HRESULT Revert() override { return ReadFromHost(kOwnReference); }
    HRESULT Resync() override { return ReadFromHost(kOwnReference); }
    HRESULT Reconcile() override { return ReadFromHost(kOwnReference); }
    // Clearing the flag also lets a plain junction of two lines at an end go.
    HRESULT SetTransferFlag(std::int32_t nFlag) override;

    // Set by the callers that complete lines in bulk: a refused node merge is not asked about
    // and does not put the line back; the first refusal clears the flag.
    void SetQuiet(bool bQuiet) { m_bQuiet = bQuiet; }
    bool IsQuiet() const { return m_bQuiet; }

    // The address and wire texts of the circuit and connection-diagram symbols at the line's
    // previous ends, appended to the editor's list; restored while the counterpart they name
    // still exists (circuit symbols only, up to the first record of another symbol).
    void RememberEndClampTexts();
    void RestoreEndClampTexts();
    const std::vector<CEndClampText>& GetEndClampTexts() const { return m_EndClampTexts; }

    // Set when an edit was refused and the line put back to its previous ends; the caller
    // redraws it.
    bool IsRestored() const { return m_bRestored; }

protected:
    CMacroObject* GetEditedObject() const override;

private:
    Draxon::IDocument* Document() const;
    // The line back at its previous ends, drawn there, marked restored; 1.
    HRESULT PutLineBack();
    bool NodeMergeRefused();
    bool ConnectionRulesRefuse(const std::vector<CLineBase*>& throughEnd);

    CLineBase* m_pLine;
    Draxon::IDocument* m_pDocument;
    bool m_bQuiet = false;
    bool m_bRestored = false;
    std::vector<CEndClampText> m_EndClampTexts;
};
