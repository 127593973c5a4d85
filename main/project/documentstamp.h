#pragma once

// The stamp record by which a drawing sheet takes its title block from its document: fifteen
// texts, from the document's title-block texts, the sheet's number text and a date.

#include "main/entry/streams/omemstream.h"

#include <cstdint>

class CDocumentBase;
class CSheetBase;

// nDate: seconds since 1970-01-01, printed day.month.year (two digits each) in local time.
void WriteDocumentStamp(omemstream& out, const CDocumentBase& doc, const CSheetBase& sheet,
                        std::int64_t nDate);
// Refreshes the sheet's format name, then fills its stamp from its document's record.
void StampFromDocument(CSheetBase& sheet, std::int64_t nDate);
