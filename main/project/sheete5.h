#pragma once

// A sheet of a connection scheme.

#include "main/project/schemesheet.h"

class CDocumentE5;

class CSheetE5 : public CSchemeSheet
{
public:
    using Document = CDocumentE5;

    CSheetE5(CDocumentE5* pDocument, std::uint32_t nID, QString sName, bool bOpen);

    bool AcceptsKind(int nKind) const override { return nKind == 2; }
    void OnDocumentOpened(Draxon::IDocument* pDocument) override;
    void RefreshSheet(Draxon::IDocument* pDocument) override;
    void RedrawSheet(Draxon::IDocument* pDocument) override;
};
