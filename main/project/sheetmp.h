#pragma once

// A sheet of a clock cyclogram. No symbol can be placed on it; the cyclogram fragments on it
// belong to the project's fragments.

#include "main/project/schemesheet.h"

class CDocumentMP;

class CSheetMP : public CSchemeSheet
{
public:
    using Document = CDocumentMP;

    // A new sheet is never open.
    CSheetMP(CDocumentMP* pDocument, std::uint32_t nID, QString sName, bool bOpen);
    // A second object for the same sheet; it is neither open nor extracted.
    CSheetMP(const CSheetMP& other);

    bool AcceptsKind(int /*nKind*/) const override { return false; }
    void OnDocumentOpened(Draxon::IDocument* pDocument) override;
};
