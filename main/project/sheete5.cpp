#include "main/project/sheete5.h"

#include "main/project/documente5.h"
#include "main/project/sheetrequests.h"

CSheetE5::CSheetE5(CDocumentE5* pDocument, std::uint32_t nID, QString sName, bool bOpen)
    : CSchemeSheet(pDocument, nID, std::move(sName), bOpen)
{
}

void CSheetE5::OnDocumentOpened(Draxon::IDocument* pDocument)
{
    StampFromDocument();
    DeletePendingObjects();
    RefreshSheet(pDocument);
}

void CSheetE5::RefreshSheet(Draxon::IDocument* pDocument)
{
    PostRestoreModelRequest();
    RefreshConnectionSheet(pDocument, true);
}

void CSheetE5::RedrawSheet(Draxon::IDocument* pDocument)
{
    RedrawConnectionSheet(pDocument);
}
