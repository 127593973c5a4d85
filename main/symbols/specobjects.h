#pragma once

// Specification objects from the graphics selected on a placement sheet: the apparatus, strip or
// mounting surface of the selected view, with a position leader and one object per accessory,
// written into the drawing's specification.

#include "main/symbols/specrecords.h"

#include <cstdint>

class CSheetE7;

namespace Draxon {
class IDocument;
}

// The texts of one specification object.
struct CSpecObjectTexts
{
    int nSection = 30;
    QString sFullName;
    QString sDocumentName;
    QString sDocumentForm;
    QString sNote;
    QString sZone;
    QVariant quantity;
};

// Adds one object to the description of the drawing; nothing more when the host refuses it.
// The leader (0: none) is attached to an accepted object.
void AddSpecObject(Draxon::IDocument* pDocument, int nDescription, std::uint32_t nLeader,
                   const CSpecObjectTexts& texts);
// One object per record: the merge count as quantity for counted records, else their sum.
void AddSpecObjects(Draxon::IDocument* pDocument, int nDescription, std::uint32_t nLeader,
                    const QString& sZone, const std::vector<CSpecRecord>& records);
// The command on the placement sheet's drawing: refusals are shown as warnings and end it.
void CreateSpecObjectsFromSelection(CSheetE7& sheet, Draxon::IDocument* pDocument);
