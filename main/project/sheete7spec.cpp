// The placement sheet's companions: its specification and the other sheets of its scheme.

#include "main/entry/host/cda.h"
#include "main/project/documente7.h"
#include "main/project/documentsp.h"
#include "main/project/project.h"
#include "main/project/projectmanagerstate.h"
#include "main/project/sheete7.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"
#include "platform/draxon/iapplication.h"
#include "platform/draxon/userfolder.h"

CSheetSP* CSheetE7::FindSpecSheet() const
{
    const CProject* pProject = GetProject();
    const CDocumentBase* pScheme = GetDocument();
    if (!pProject || !pScheme)
        return nullptr;
    for (const auto& pDoc : pProject->GetDocuments().GetDocuments())
        if (pDoc->GetType() == CDocumentSP::kType) {
            const auto& spec = static_cast<const CDocumentSP&>(*pDoc);
            if (spec.GetLayoutDocumentID() == pScheme->GetID())
                return &spec.GetSheet();
        }
    return nullptr;
}

std::vector<CSheetBase*> CSheetE7::CompanionSheets() const
{
    std::vector<CSheetBase*> companions;
    if (CSheetSP* pSpec = FindSpecSheet())
        companions.push_back(pSpec);
    std::vector<CSheetBase*> sheets;
    if (const CDocumentBase* pScheme = GetDocument())
        pScheme->GetSheets(sheets);
    for (CSheetBase* pSheet : sheets)
        if (pSheet->GetID() != GetID())
            companions.push_back(pSheet);
    return companions;
}

bool CSheetE7::OpenSheet()
{
    for (CSheetBase* pSheet : CompanionSheets())
        pSheet->ExtractSheet();
    if (!CSchemeSheet::OpenSheet())
        return false;
    if (!CProjectManagerState::Instance().IsHidden()) {
        const CSheetSP* pSpec = FindSpecSheet();
        LinkSpecDescription(pSpec ? pSpec->GetFilePath() : QString());
    }
    return true;
}

bool CSheetE7::CloseSheet()
{
    // A companion open in the host, or holding changes the project file lacks, keeps its file.
    for (CSheetBase* pSheet : CompanionSheets())
        if (!pSheet->IsOpen() && !pSheet->IsDocumentChanged())
            pSheet->RemoveSheetFile();
    return CSchemeSheet::CloseSheet();
}

void CSheetE7::LinkSpecDescription(const QString& sPath)
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    Draxon::IDocument* pDoc = pApp ? pApp->ActiveDocument() : nullptr;
    if (!pDoc)
        throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет активного документа"));
    const int nActive = dr2dActiveSpecDescription(pDoc);
    if (nActive >= 0)
        dr2dSetSpecLinkedDocument(pDoc, nActive, sPath);
    else
        dr2dAddSpecDescription(pDoc,
                               {Draxon::UserSysFolder() + QStringLiteral("graphic.lxq"), 1, sPath});
}
