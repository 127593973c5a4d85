#include "main/project/multisheetdocument.h"

#include "main/project/documenttypes.h"
#include "main/project/project.h"
#include "main/project/sheetbase.h"

void SetKindTexts(CDocumentBase& doc, const QString& sDesignation)
{
    doc.SetText(CDocumentBase::kTypeTitle, VXDocType::DefaultName(doc.GetType()));
    SetProjectTexts(doc, sDesignation);
}

void SetProjectTexts(CDocumentBase& doc, const QString& sDesignation)
{
    doc.SetText(CDocumentBase::kDesignation, sDesignation);
    if (const CProject* pProject = doc.GetProject()) {
        doc.SetText(CDocumentBase::kProductName, pProject->GetProductName());
        doc.SetText(CDocumentBase::kDeveloper, pProject->GetLeadDeveloper());
    }
}

QString SchemeDesignation(const CDocumentBase& doc, int nType)
{
    const CProject* pProject = doc.GetProject();
    const QString sProject = pProject ? pProject->GetDesignation() : QString();
    return sProject + QLatin1Char(' ') + VXDocType::ShortCode(nType);
}

QString NumberedDesignation(CDocumentBase& doc)
{
    const CProject* pProject = doc.GetProject();
    const QString sProject = pProject ? pProject->GetDesignation() : QString();
    const int nNumber = doc.GetContainer() ? doc.GetContainer()->NextDesignationNumber() : 1;
    return QStringLiteral("%1 Д%2").arg(sProject).arg(nNumber);
}

void GiveOwnFileStem(CSheetBase& sheet)
{
    sheet.SetFileStem(QStringLiteral("%1_%2").arg(sheet.GetName()).arg(sheet.GetID()));
}

void ThrowDamagedSheets(const CDocumentBase& doc)
{
    throw CVXError(1, QStringLiteral("Данные проекта повреждены: поток модели обрывается "
                                     "(листы документа \"%1\").")
                          .arg(doc.GetName()));
}
