#pragma once

// The title-block values edited by the document and sheet properties, and their record in the
// string stream by which a sheet's drawing takes and gives its title block.

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"

#include <QDate>
#include <QString>

#include <array>

class CDocumentBase;

namespace PMTitleBlock {

// The inscription table carries only its dates and the designation.
inline constexpr int kInscriptionTable = 16;

struct SValues
{
    // The document's texts, indexed as CDocumentBase::ETitleText minus one.
    std::array<QString, 13> texts;
    QString sSheetNumber;
    QDate date;

    QString& Text(int nText) { return texts[std::size_t(nText - 1)]; }
    const QString& Text(int nText) const { return texts[std::size_t(nText - 1)]; }
};

// The texts of the document into the values and back.
void FromDocument(const CDocumentBase& doc, SValues& values);
void ToDocument(const SValues& values, CDocumentBase& doc);

// The record in title-block order for writing into a drawing: an empty field goes as " ".
void Write(omemstream& out, const SValues& values, int nDocumentType);
// Reads a record back into the values. Its date is taken only when it is a real date; else the
// date stays.
void Read(imemstream& in, SValues& values, int nDocumentType);

// "dd.mm.yy" (or a longer year) as a date; a short year counts from 2000. Invalid when it has
// fewer than two dots, or a day, month or year (below 1900) out of range.
QDate ParseDate(const QString& sText);

// Document kinds whose own table sheet can take the title block directly.
bool WritesTitleBlock(int nDocumentType);

} // namespace PMTitleBlock
