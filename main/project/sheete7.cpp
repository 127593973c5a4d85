#include "main/project/sheete7.h"

#include "main/project/documente7.h"
#include "main/project/sheetrequests.h"

CSheetE7::CSheetE7(CDocumentE7* pDocument, std::uint32_t nID, QString sName, bool bOpen)
    : CSchemeSheet(pDocument, nID, std::move(sName), bOpen)
{
}

void CSheetE7::OnDocumentOpened(Draxon::IDocument* pDocument)
{
    StampFromDocument();
    DeletePendingObjects();
    RefreshSheet(pDocument);
}

void CSheetE7::RefreshSheet(Draxon::IDocument* /*pDocument*/)
{
    PostRestoreModelRequest();
}
