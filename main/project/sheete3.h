#pragma once

// A sheet of a circuit diagram. Besides the drawing it remembers that lines of it were deleted
// while it was closed, so that the lines left at free points are merged when it next opens.

#include "main/project/schemesheet.h"

class CDocumentE3;

class CSheetE3 : public CSchemeSheet
{
public:
    using Document = CDocumentE3;
    // The model-stream version from which the merge request is stored.
    static constexpr std::uint32_t kMergeLinesVersion = 274;

    // A new sheet is never open.
    CSheetE3(CDocumentE3* pDocument, std::uint32_t nID, QString sName, bool bOpen);
    // A second object for the same sheet; it is neither open nor extracted.
    CSheetE3(const CSheetE3& other);

    void Save(omemstream& out) const override;
    bool Load(CProjectLoadStruct& ls) override;
    bool AcceptsKind(int nKind) const override { return nKind == 1; }
    void OnDocumentOpened(Draxon::IDocument* pDocument) override;
    void RefreshSheet(Draxon::IDocument* pDocument) override;
    void RedrawSheet(Draxon::IDocument* pDocument) override;

    bool IsMergeLinesPending() const { return m_nMergeLinesPending != 0; }
    void SetMergeLinesPending(bool b) { m_nMergeLinesPending = b ? 1 : 0; }

private:
    std::uint8_t m_nMergeLinesPending = 0;
};
