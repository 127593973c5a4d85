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
    // The refresh of a connection-diagram sheet: its symbols waiting for a redraw are redrawn
    // into the document, the cross references and flagged lines of the active sheet follow,
    // every connection-diagram symbol of the active sheet is refreshed and the junction dots and
    // cable marks of this sheet are brought up to date. Connection and general schemes redraw
    // the project's symbols of the active sheet before the dots.
    void RefreshConnectionSheet(Draxon::IDocument* pDocument, bool bRedrawProjectSymbols);
    // The redraw of a connection-diagram sheet after its document settings changed: the links
    // of the active sheet, this sheet's lines and its junction dots, and its cable and cord
    // marks whose text styles changed.
    void RedrawConnectionSheet(Draxon::IDocument* pDocument);
    // After the document's terminal-table text styles changed, the strips' tables of this sheet
    // are refreshed once.
    void RefreshTerminalTablesForStyles(Draxon::IDocument* pDocument);
    // The same on a redraw: the changed styles go into the tables' formats.
    void ApplyTerminalTableStyles(Draxon::IDocument* pDocument);
};
