#include "main/project/sheete4.h"

#include "main/entry/host/libraryattributes.h"
#include "main/project/documente4.h"
#include "main/project/project.h"
#include "main/project/sheetrequests.h"

CSheetE4::CSheetE4(CDocumentE4* pDocument, std::uint32_t nID, QString sName, bool bOpen)
    : CSchemeSheet(pDocument, nID, std::move(sName), bOpen)
{
}

void CSheetE4::OnDocumentOpened(Draxon::IDocument* pDocument)
{
    StampFromDocument();
    // Terminal tables drawn on this sheet since it was loaded are drawn anew.
    DeleteRegisteredObjectsOfKind(kTerminalTableKind);
    DeletePendingObjects();
    RefreshSheet(pDocument);
    ResetHostObjectCache();
}

void CSheetE4::RefreshSheet(Draxon::IDocument* pDocument)
{
    PostRestoreModelRequest();
    RefreshConnectionSheet(pDocument, false);
}

void CSheetE4::RedrawSheet(Draxon::IDocument* pDocument)
{
    PostRestoreModelRequest();
    if (CProject* pProject = GetProject())
        pProject->RedrawSheetSymbols(this, false);
    RedrawConnectionSheet(pDocument);
}
