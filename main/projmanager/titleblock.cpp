#include "main/projmanager/titleblock.h"

#include "main/entry/streams/streamvalues.h"
#include "main/project/documentbase.h"

namespace PMTitleBlock {

namespace {

using D = CDocumentBase;

// After the sheet number, in title-block order.
constexpr std::array kAfterNumber = {
    D::kSheetCountText, D::kEnterprise,  D::kLetter,       D::kVariablePosition, D::kDeveloper,
    D::kChecker,        D::kTechControl, D::kVariableName, D::kNormControl,      D::kApprover};

QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yy"));
}

void WriteField(omemstream& out, const QString& sText)
{
    WriteString(out, sText.isEmpty() ? QStringLiteral(" ") : sText);
}

} // namespace

void FromDocument(const CDocumentBase& doc, SValues& values)
{
    for (int i = 1; i <= D::kTextCount; ++i)
        values.Text(i) = doc.GetText(i);
}

void ToDocument(const SValues& values, CDocumentBase& doc)
{
    for (int i = 1; i <= D::kTextCount; ++i)
        doc.SetText(i, values.Text(i));
}

void Write(omemstream& out, const SValues& values, int nDocumentType)
{
    const QString sDate = DateText(values.date);
    if (nDocumentType == kInscriptionTable) {
        WriteString(out, sDate);
        WriteString(out, sDate);
        WriteString(out, values.Text(D::kDesignation));
        return;
    }
    WriteField(out, values.Text(D::kProductName));
    WriteField(out, values.Text(D::kTypeTitle));
    WriteField(out, values.Text(D::kDesignation));
    WriteField(out, values.sSheetNumber);
    for (const int nText : kAfterNumber)
        WriteField(out, values.Text(nText));
    WriteField(out, sDate);
}

void Read(imemstream& in, SValues& values, int nDocumentType)
{
    QString sDate;
    if (nDocumentType == kInscriptionTable) {
        QString sSkipped;
        ReadString(in, sSkipped);
        ReadString(in, sDate);
        ReadString(in, values.Text(D::kDesignation));
    } else {
        ReadString(in, values.Text(D::kProductName));
        ReadString(in, values.Text(D::kTypeTitle));
        ReadString(in, values.Text(D::kDesignation));
        ReadString(in, values.sSheetNumber);
        for (const int nText : kAfterNumber)
            ReadString(in, values.Text(nText));
        ReadString(in, sDate);
    }
    // The wiring-layout chart's stamp date is not the document's.
    if (nDocumentType == 15)
        return;
    if (const QDate date = ParseDate(sDate); date.isValid())
        values.date = date;
}

QDate ParseDate(const QString& sText)
{
    const QStringList parts = sText.trimmed().split(QLatin1Char('.'));
    if (parts.size() < 3)
        return {};
    QString sYear = parts[2].trimmed();
    if (sYear.size() < 4)
        sYear.prepend(QStringLiteral("20"));
    bool bDay = false, bMonth = false, bYear = false;
    const int nDay = parts[0].trimmed().toInt(&bDay);
    const int nMonth = parts[1].trimmed().toInt(&bMonth);
    const int nYear = sYear.toInt(&bYear);
    if (!bDay || !bMonth || !bYear || nYear < 1900)
        return {};
    // QDate refuses a day or month out of range, 31 February included.
    return QDate(nYear, nMonth, nDay);
}

bool WritesTitleBlock(int nDocumentType)
{
    switch (nDocumentType) {
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 13:
    case 15:
    case 16:
    case 18:
    case 22:
    case 28:
    case 29:
    case 30:
        return true;
    default:
        return false;
    }
}

} // namespace PMTitleBlock
