#include "main/project/sheete6.h"

#include "main/project/documente6.h"
#include "main/project/sheetrequests.h"

CSheetE6::CSheetE6(CDocumentE6* pDocument, std::uint32_t nID, QString sName, bool bOpen)
    : CSchemeSheet(pDocument, nID, std::move(sName), bOpen)
{
}

void CSheetE6::OnDocumentOpened(Draxon::IDocument* pDocument)
{
    StampFromDocument();
    DeletePendingObjects();
    RefreshSheet(pDocument);
}

void CSheetE6::RefreshSheet(Draxon::IDocument* pDocument)
{
    PostRestoreModelRequest();
    RefreshConnectionSheet(pDocument, true);
}

void CSheetE6::RedrawSheet(Draxon::IDocument* pDocument)
{
    RedrawConnectionSheet(pDocument);
}
