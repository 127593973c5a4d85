#include "main/project/documentstamp.h"

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/streamvalues.h"
#include "main/project/documentbase.h"
#include "main/project/sheetbase.h"

#include <QDateTime>

void WriteDocumentStamp(omemstream& out, const CDocumentBase& doc, const CSheetBase& sheet,
                        std::int64_t nDate)
{
    using D = CDocumentBase;
    const auto text = [&doc](int nText) { return doc.GetText(nText); };
    WriteString(out, text(D::kProductName));
    WriteString(out, text(D::kTypeTitle));
    WriteString(out, text(D::kDesignation));
    WriteString(out, sheet.GetNumberText());
    for (const int nText :
         {D::kSheetCountText, D::kEnterprise, D::kLetter, D::kVariablePosition, D::kDeveloper,
          D::kChecker, D::kTechControl, D::kVariableName, D::kNormControl, D::kApprover})
        WriteString(out, text(nText));
    WriteString(
        out,
        QDateTime::fromSecsSinceEpoch(nDate, Qt::LocalTime).toString(QStringLiteral("dd.MM.yy")));
}

void StampFromDocument(CSheetBase& sheet, std::int64_t nDate)
{
    const CDocumentBase* pDoc = sheet.GetDocument();
    if (!pDoc)
        return;
    sheet.UpdateFormatName();
    omemstream out;
    WriteDocumentStamp(out, *pDoc, sheet, nDate);
    imemstream in(out.bytes());
    sheet.ReadStamp(in);
}
