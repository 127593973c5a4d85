// What the project answers about the apparatus and symbols of its sheets as a whole.

#include "main/project/project.h"

#include "main/entry/host/cda.h"
#include "main/entry/pendingwork.h"
#include "main/items/apparatus.h"
#include "main/project/graphsheet.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "main/project/sheete7.h"
#include "main/project/sheetkinds.h"
#include "main/terminals/clamp.h"
#include "main/terminals/ugoterminal.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/windowmessages.h"

namespace {

// The list goes to the main window, whose handler updates the cross references and ends it.
void PostDesignations(QStringList designations)
{
    if (const VXWin::HWnd hMain = GetDraxonMainWindow())
        VXWin::PostMessage(hMain, VXWin::RegisterWindowMessage(QStringLiteral("WM_XREFS_UPDATE")),
                           CPendingWork::Instance().Put(std::move(designations)), 0);
}

} // namespace

CApparatus* CProject::FindApparatusByDesignation(QString sText)
{
    sText = sText.toUpper();
    if (sText.isEmpty())
        return nullptr;
    for (CApparatus& apparatus : m_App)
        if (apparatus.GetFullBCO().GetIndexedText().toUpper() == sText)
            return &apparatus;
    return nullptr;
}

CApparatus* CProject::FindApparatusByBCO(CBCO designation, bool bIncludeParts)
{
    designation.Clear();
    if (!designation.GetSecondCode().isEmpty())
        designation.SetSecondCode(QString());
    if (!designation.IsCodeValid())
        return nullptr;
    for (CApparatus& apparatus : m_App)
        if ((bIncludeParts || !apparatus.GetAttachment()) &&
            apparatus.GetFullBCO().GetFullText() == designation.GetFullText())
            return &apparatus;
    return nullptr;
}

void CProject::CollectDescriptionUsers(const QUuid& guid, QStringList& users)
{
    const auto uses = [&](const CAppDescription* pDescription) {
        return pDescription && pDescription->GetGUID() == guid;
    };
    for (const CApparatus& apparatus : m_App)
        if (uses(apparatus.GetDescription()))
            users << apparatus.GetBCO().GetFullText();
    for (const auto& pStrip : m_Terminals.GetTerminals())
        if (uses(pStrip->GetDescription()))
            users << pStrip->GetDesignation();
    for (const CClamp& clamp : m_Clamps.GetClamps())
        if (uses(clamp.GetDescription()))
            users << QStringLiteral("%1:%2")
                         .arg(clamp.GetTerminal() ? clamp.GetTerminal()->GetDesignation()
                                                  : QString())
                         .arg(clamp.GetNumber());
}

CTerminal* CProject::FindTerminalByMark(QString sText)
{
    sText = sText.toUpper();
    if (sText.isEmpty())
        return nullptr;
    for (const auto& pStrip : m_Terminals.GetTerminals())
        if (pStrip->GetFullMark(false).toUpper() == sText)
            return pStrip.get();
    return nullptr;
}

void CProject::RemoveSheetObjects(CGraphSheet* pSheet)
{
    if (!pSheet)
        return;
    // Cyclogram fragments, clamp symbols, cross references, location-diagram symbols leave with
    // their packages; the refresh of the nets that closes the removal comes with the net refresh.
    for (CPointBaseContainer* pPoints : m_PointContainers)
        if (auto* pConnections = dynamic_cast<CPContainer*>(pPoints))
            pConnections->RemoveSheetConnections(pSheet);
    for (CUGOBaseContainer* pSymbols : m_UGOs.GetContainers())
        pSymbols->DeleteSheetSymbols(pSheet);
    for (CLineBaseContainer* pLines : m_LineContainers.GetContainers())
        pLines->DeleteLinesOfSheet(pSheet);
    m_Coaxial.DeleteSheetMarks(pSheet);
    m_EComponents.RemoveViewsOfSheet(pSheet);
}

void CProject::RedrawSheetSymbols(CSheetBase* pSheet, bool bTextsChanged)
{
    if (!pSheet)
        pSheet = CProjectContainer::Instance().GetActiveSheet();
    auto* pGraph = dynamic_cast<CGraphSheet*>(pSheet);
    if (!pGraph || pGraph->GetProject() != this)
        return;
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    Draxon::IDocument* pDocument = pHost ? pHost->ActiveDocument() : nullptr;
    if (dynamic_cast<CSheetE3*>(pGraph)) {
        QStringList designations;
        for (CUGOE3& symbol : m_UGOE3) {
            if (symbol.GetSheet() != pGraph)
                continue;
            symbol.UpdateZone();
            symbol.UpdateViewName();
            symbol.RedrawChangedTexts(pDocument);
            designations << symbol.GetDesignation().GetFullText();
        }
        if (!designations.isEmpty())
            PostDesignations(std::move(designations));
    } else if (IsSheetE4toE6(pGraph)) {
        for (CUGOE4* pSymbol : m_UGOE4.SymbolsOnSheet(pGraph)) {
            if (bTextsChanged) {
                pSymbol->GetMarking().GetFirstText().MarkChanged();
                pSymbol->GetMarking().GetSecondText().MarkChanged();
            }
            pSymbol->UpdateZone();
            pSymbol->UpdateViewName();
            // The clamp texts are refreshed, then every changed text is redrawn in one pass.
            pSymbol->Refresh(pDocument);
        }
    } else if (dynamic_cast<CSheetE7*>(pGraph)) {
        for (CUGOE7& symbol : m_UGOE7) {
            if (symbol.GetSheet() != pGraph)
                continue;
            symbol.RefreshTextFields();
            if (pDocument)
                symbol.Rebuild(pDocument);
        }
    }
    // The sheet's strip tables are drawn anew from their strips.
    for (CUGOTerminal* pTable : m_UGOTerminals.GetTables())
        if (pTable->GetSheet() == pGraph)
            pTable->SetModified();
}
