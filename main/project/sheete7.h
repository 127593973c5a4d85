#pragma once

// A sheet of a placement scheme.

#include "main/project/schemesheet.h"

class CDocumentE7;

class CSheetE7 : public CSchemeSheet
{
public:
    using Document = CDocumentE7;

    CSheetE7(CDocumentE7* pDocument, std::uint32_t nID, QString sName, bool bOpen);

    bool AcceptsKind(int nKind) const override { return nKind == 3; }
    void OnDocumentOpened(Draxon::IDocument* pDocument) override;
    void RefreshSheet(Draxon::IDocument* pDocument) override;
};
