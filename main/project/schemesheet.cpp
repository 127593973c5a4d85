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

void CSchemeSheet::RefreshConnectionSheet(Draxon::IDocument* pDocument,
                                          bool bRedrawProjectSymbols)
{
    CProject* pProject = GetProject();
    if (!pProject)
        return;
    CUGOE4Container& symbols = pProject->GetUGOE4Container();
    symbols.RedrawPendingOnSheet(pDocument, this);
    if (pDocument) {
        pProject->GetPContainer().RedrawCrossRefsOnActiveSheet(pDocument);
        pProject->GetLContainer().GetHelp().RedrawChangedLines(pDocument, this);
    }
    symbols.RefreshAll();
    if (bRedrawProjectSymbols)
        pProject->RedrawSheetSymbols(nullptr, false);
    if (pDocument)
        pProject->GetPContainer().RedrawPointSymbols(pDocument, this);
}

void CSchemeSheet::RedrawConnectionSheet(Draxon::IDocument* pDocument)
{
    CProject* pProject = GetProject();
    if (!pProject || !pDocument)
        return;
    pProject->GetPContainer().RedrawCurrentSheetLinks(pDocument);
    pProject->GetLContainer().GetHelp().DrawLines(pDocument, this);
    pProject->GetPContainer().RedrawPointSymbols(pDocument, this);
}
