#include "main/project/schemesheet.h"

#include "main/project/documentbase.h"
#include "main/project/documentstamp.h"
#include "main/project/project.h"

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

void CSchemeSheet::RefreshConnectionSymbols(Draxon::IDocument* pDocument)
{
    CProject* pProject = GetProject();
    if (!pProject)
        return;
    CUGOE4Container& symbols = pProject->GetUGOE4Container();
    symbols.RedrawPendingOnSheet(pDocument, this);
    symbols.RefreshAll();
}
