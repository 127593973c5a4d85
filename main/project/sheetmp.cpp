#include "main/project/sheetmp.h"

#include "main/project/documentmp.h"

CSheetMP::CSheetMP(CDocumentMP* pDocument, std::uint32_t nID, QString sName, bool /*bOpen*/)
    : CSchemeSheet(pDocument, nID, std::move(sName), false)
{
    SetExtracted(false);
}

CSheetMP::CSheetMP(const CSheetMP& other) : CSchemeSheet(other)
{
    SetOpen(false);
    SetExtracted(false);
}

void CSheetMP::OnDocumentOpened(Draxon::IDocument* pDocument)
{
    StampFromDocument();
    DeletePendingObjects();
    RefreshSheet(pDocument);
}
