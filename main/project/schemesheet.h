#pragma once

// What the sheets of the scheme and cyclogram documents share: each belongs to the document
// given to it, carries its creation time, and takes its stamp from that document whenever its
// drawing is opened or created.

#include "main/project/graphsheet.h"

class CSchemeSheet : public CGraphSheet
{
public:
    CSchemeSheet(CDocumentBase* pDocument, std::uint32_t nID, QString sName, bool bOpen);
    // The graphic sheet's copy, with the document and the creation time.
    CSchemeSheet(const CSchemeSheet& other);

protected:
    // Stamps the sheet from its document, with the sheet's creation time as the date.
    void StampFromDocument();
    // The connection-diagram symbols of this sheet waiting for a redraw are redrawn into the
    // document, then every connection-diagram symbol of the active sheet is refreshed.
    void RefreshConnectionSymbols(Draxon::IDocument* pDocument);
};
