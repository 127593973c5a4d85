#pragma once

// A sheet of a general scheme.

#include "main/project/schemesheet.h"

class CDocumentE6;

class CSheetE6 : public CSchemeSheet
{
public:
    using Document = CDocumentE6;

    CSheetE6(CDocumentE6* pDocument, std::uint32_t nID, QString sName, bool bOpen);

    bool AcceptsKind(int nKind) const override { return nKind == 2; }
    void OnDocumentOpened(Draxon::IDocument* pDocument) override;
    void RefreshSheet(Draxon::IDocument* pDocument) override;
    void RedrawSheet(Draxon::IDocument* pDocument) override;
};
