// What the project answers about the apparatus and symbols of its sheets as a whole.

#include "main/project/project.h"

#include "main/items/apparatus.h"
#include "main/project/graphsheet.h"
#include "main/terminals/clamp.h"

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
