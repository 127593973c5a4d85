#include "main/placement/hotpoints/externalseries.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/documentrefresh.h"
#include "main/entry/host/libraryattributes.h"
#include "main/lines/macroobject.h"
#include "main/nets/pu.h"
#include "main/placement/editors/editortable.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/symbols/ugodesign.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/windowmessages.h"

std::int32_t CExternalSeries::PriorityOf(std::int32_t nKind)
{
    switch (nKind) {
    case kPointObject:
        return 10;
    case kLineTable:
        return 40;
    case kCrossRef:
        return 50;
    case kStripTable:
        return 60;
    case kClampSymbol:
        return 65;
    case kLine:
        return 70;
    default:
        return 55;
    }
}

void CExternalSeries::Empty()
{
    m_ByReference.clear();
    m_ByKind.clear();
    m_ByPriority.clear();
    m_MoveOrder.clear();
    m_Records.clear();
}

CExternalSeries& ExternalSeries()
{
    static CExternalSeries series;
    return series;
}

bool CountExternalCall()
{
    CExternalSeries& series = ExternalSeries();
    if (series.m_nExpected == 0) {
        // What a series that never reached its last call left goes first.
        series.m_nCalls = 0;
        series.Empty();
        series.m_RefPoint = CDPoint();
        series.m_nExpected = int(CollectSelection());
        series.m_RefPoint = CDPoint();
        if (series.m_nExpected == 0)
            return false;
    }
    if (++series.m_nCalls != series.m_nExpected)
        return false;
    series.m_nExpected = 0;
    series.m_nCalls = 0;
    return true;
}

unsigned CollectSelection()
{
    CProject* pProject = CProjectContainer::Instance().GetActiveProject();
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    Draxon::IDocument* pDocument = pApp ? pApp->ActiveDocument() : nullptr;
    if (!pDocument)
        return 0;
    unsigned nCollected = 0;
    for (Draxon::IDrawingObject* pObject : pDocument->Selection())
        if (pObject && CollectLibraryObject(std::int32_t(pObject->Reference()), pProject))
            ++nCollected;
    return nCollected;
}

bool CollectLibraryObject(std::int32_t nReference, CProject* pProject)
{
    std::int32_t nKind = 0;
    const std::uint32_t nID = GetLibraryAttribute(std::uint32_t(nReference), &nKind);
    if (nID == 0 || !pProject)
        return false;
    CMacroObject* pMacro = nKind == CExternalSeries::kDesignSymbol
                               ? GetCurrentDesignSymbol()
                               : pProject->GetMacroObject(std::int32_t(nID), std::uint32_t(nKind));
    if (!pMacro)
        return false;
    CExternalSeries& series = ExternalSeries();
    if (series.m_ByReference.count(nReference) != 0)
        return false; // the host lists an object once
    ExternalObjectRecord& record = series.m_Records.emplace_back(ExternalObjectRecord{
        nReference, nID, nKind, pMacro, CEditorTable::Instance().QueryEditor(pMacro), 0.0});
    series.m_ByReference.emplace(nReference, &record);
    series.m_ByKind.emplace(nKind, &record);
    series.m_ByPriority.emplace(ExternalOrderKey{CExternalSeries::PriorityOf(nKind), 0.0}, &record);
    return true;
}

void PostExternalMessage(bool bPlacementOnly)
{
    if (CountExternalCall())
        VXWin::PostMessage(GetDraxonMainWindow(),
                           VXWin::RegisterWindowMessage(QStringLiteral("WM_MOVE_LIBEXTERNAL")),
                           bPlacementOnly ? 1 : 0, 0);
}

void ClearExternalCollections()
{
    CExternalSeries& series = ExternalSeries();
    if (series.m_nCalls == 0)
        series.Empty();
    FlushPendingDocumentRefresh();
}
