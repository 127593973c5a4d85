#include "main/project/schemesheet.h"

#include "main/project/documentbase.h"
#include "main/project/documentstamp.h"

#include <QDateTime>

CSchemeSheet::CSchemeSheet(CDocumentBase* pDocument, std::uint32_t nID, QString sName, bool bOpen)
    : CGraphSheet(pDocument->GetProject(), nID, std::move(sName), bOpen)
{
    SetDocument(pDocument);
    SetCreated(QDateTime::currentSecsSinceEpoch());
}

CSchemeSheet::CSchemeSheet(const CSchemeSheet& other) : CGraphSheet(other)
{
    SetDocument(other.GetDocument());
    SetCreated(other.GetCreated());
}

void CSchemeSheet::StampFromDocument()
{
    ::StampFromDocument(*this, GetCreated());
}
