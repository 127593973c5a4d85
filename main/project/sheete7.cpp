#include "main/project/sheete7.h"

#include "main/items/ugoe7container.h"
#include "main/project/documente7.h"
#include "main/project/project.h"
#include "main/project/sheetrequests.h"
#include "main/symbols/ugoe7.h"

CSheetE7::CSheetE7(CDocumentE7* pDocument, std::uint32_t nID, QString sName, bool bOpen)
    : CSchemeSheet(pDocument, nID, std::move(sName), bOpen)
{
}

void CSheetE7::OnDocumentOpened(Draxon::IDocument* pDocument)
{
    StampFromDocument();
    // Views deleted while the sheet was closed may still be in the model when they were
    // deleted without it; their drawings go with the registrations.
    if (CProject* pProject = GetProject())
        for (const CRegisteredObject& entry : GetRegistered())
            if (entry.m_nKind == CUGOE7::kKindIndex)
                pProject->GetUGOE7Container().DeleteUGO(std::uint32_t(entry.m_nObjectID), false);
    DeleteRegisteredObjectsOfKind(CUGOE7::kKindIndex);
    DeletePendingObjects();
    RestoreModel(pDocument);
}

void CSheetE7::RefreshSheet(Draxon::IDocument* pDocument)
{
    RestoreModel(pDocument);
}

void CSheetE7::RestoreModel(Draxon::IDocument* pDocument)
{
    PostRestoreModelRequest();
    RedrawPendingViews(pDocument);
    if (CProject* pProject = GetProject())
        pProject->RedrawSheetSymbols(nullptr, false);
}

void CSheetE7::OnDocumentSettingsChanged(Draxon::IDocument* pDocument)
{
    RedrawPendingViews(pDocument);
    CProject* pProject = GetProject();
    if (!pProject || !pDocument)
        return;
    for (CUGOE7* pImage : pProject->GetUGOE7Container().GetUGOsOnSheet(this)) {
        pImage->RefreshTextFields();
        pImage->Rebuild(pDocument);
    }
}

void CSheetE7::RedrawPendingViews(Draxon::IDocument* pDocument)
{
    CProject* pProject = GetProject();
    if (!pProject || !pDocument)
        return;
    CUGOE7Container& images = pProject->GetUGOE7Container();
    // A copy: the list may change while views redraw.
    const std::vector<std::uint32_t> pending = images.GetPendingRedraws();
    for (const std::uint32_t nID : pending) {
        CUGOE7* pImage = images.Find(nID);
        if (!pImage || !pImage->IsRedrawPending() || !pImage->GetSheet() ||
            !pImage->GetSheet()->IsSameSheet(*this))
            continue;
        if (pImage->Rebuild(pDocument) != 0)
            images.RemovePendingRedraw(nID);
    }
}
