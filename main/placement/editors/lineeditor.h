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
class CLCSpecSymb;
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

protected:
    CMacroObject* GetEditedObject() const override;

private:
    Draxon::IDocument* Document() const;
    // The line back at its previous ends, marked restored; 1.
    HRESULT PutLineBack();
    bool NodeMergeRefused();
    bool ConnectionRulesRefuse(const std::vector<CLineBase*>& throughEnd);
    // Before a split: the rest of the course is turned round when a cross reference of the
    // line stands at its far end; a ground or chassis symbol at an end of the line is taken off
    // and returned, to be put on whichever piece keeps its point.
    CLCSpecSymb* ScanCrossRefs(std::vector<CDPoint>& course);
    // The symbol taken off goes on the piece when that ends at its point, else on this line.
    void PutSymbolBack(CLCSpecSymb* pEnd, CLineBase* pPiece);
    // A symbol at a new end that asks for the network's connection rules refuses them.
    bool SymbolRulesRefuse();
    // Undoes the edit at the refusing symbol (the split piece, when there is one, given); 1.
    HRESULT RefuseAtSymbol(CLineBase* pSplit, const CDPoint& oldStart, const CDPoint& oldEnd);

    CLineBase* m_pLine;
    Draxon::IDocument* m_pDocument;
    bool m_bQuiet = false;
    std::vector<CEndClampText> m_EndClampTexts;
};
