#pragma once

// A sheet whose host document is a generated table document (a specification of the host): its
// file in the working folder, opening it in the host bound to the sheet, saving and closing it,
// and its title block copied to and from a stream. The concrete table sheets fill the table
// after opening.

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"
#include "main/project/sheetbase.h"

#include <QStringList>

namespace Draxon {
class IDocument;
}

class CTableSheet : public CSheetBase
{
public:
    using CSheetBase::CSheetBase;

    // Whether the project manager window is open, and whether it exports documents; set by it.
    static void SetProjectManagerState(bool bOpen, bool bExport);

    bool OpenSheet() override;
    bool CloseSheet() override;
    void SaveSheet() override;
    bool IsDocumentModified() const override;
    bool ExtractSheet() override;
    void RemoveSheetFile() override;
    bool BindHostDocument() override;
    // Marks a host document (0: the active one) as the document of this sheet's document.
    bool WriteDocumentID(std::uint32_t nReference) override;
    // The title block of the active host document to and from its fifteen-string record.
    void WriteStamp(omemstream& out) override;
    void ReadStamp(imemstream& in) override;

protected:
    // Fills or refreshes the table once the document is open.
    virtual void AfterOpen() {}
};

// Trims the text and breaks it at blanks into lines of about nWidth characters.
QString& WrapTextLines(QString& sText, int nWidth);
// The lines of a title-block cell from two texts whose lines are separated by backslashes.
void BuildStampLines(QStringList& lines, const QString& sFirst, const QString& sSecond);
// Writes the lines into the cell unless there are none or the cell already holds them.
void SetStampCell(Draxon::IDocument* pDocument, int nCell, const QStringList& lines);
