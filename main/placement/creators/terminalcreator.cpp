#include "main/placement/creators/terminalcreator.h"

#include "main/entry/host/cda.h"
#include "main/placement/creators/insertingsignal.h"
#include "main/placement/creators/placementrequest.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/ugoterminal.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/draxon/iapplication.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"

#include <memory>

namespace {

constexpr std::int32_t kCarriedPhantom = 1;

CGraphSheet* ActiveGraphSheet()
{
    return dynamic_cast<CGraphSheet*>(CProjectContainer::Instance().GetActiveSheet());
}

} // namespace

CTerminalCreator::CTerminalCreator(CTerminal* pStrip, CTerminal::GraphTerminal* pGraph,
                                   bool bHeaderInFirstColumn)
    : m_pStrip(pStrip), m_pGraph(pGraph), m_bHeaderInFirstColumn(bHeaderInFirstColumn)
{
}

bool CTerminalCreator::PlaceTable(Draxon::IDocument* pDocument, const QString& /*sTitle*/,
                                  CDPoint& point)
{
    CGraphSheet* pSheet = ActiveGraphSheet();
    CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
    if (!pDocument || !pProject || !m_pStrip || !m_pGraph)
        return false;
    // A table of its own, outside the container: it only shows what the strip would get.
    CUGOTerminalContainer& tables = pProject->GetUGOTerminalContainer();
    CUGOTerminal table(&tables, pProject->GetNewID(CUGOTerminal::kKind), pSheet, CDPoint(0, 0),
                       m_bHeaderInFirstColumn, true, true, true);
    table.SetOrientationChanged(m_bHeaderInFirstColumn);
    table.SetTerminal(m_pStrip);
    table.SetTerminalID(m_pStrip->GetID());
    table.SetGraph(m_pGraph);
    table.RecalcData();
    // The insertion point as a table with connection points has it, points or not.
    const CDPoint offset = table.GetInsertionOffsetWithPoints();
    if (m_bFixedPoint) {
        point = point - offset;
        return true;
    }
    return RunPlacement(pDocument, table, offset, point);
}

bool CTerminalCreator::RunPlacement(Draxon::IDocument* pDocument, CUGOTerminal& table,
                                    const CDPoint& offset, CDPoint& point)
{
    const std::uint32_t nDrawn = table.Draw(pDocument, false);
    bool bFixed = false;
    {
        CPlacementRequest request(pDocument);
        Draxon::IDrawingObject* pDrawn = pDocument->Object(nDrawn);
        if (pDrawn) {
            // The host carries the phantom by its own point: shifted so that the cursor holds
            // the table's insertion point.
            Draxon::CObjectData data = pDrawn->Data();
            const QPointF insertion(table.GetAnchor().x + offset.x, table.GetAnchor().y + offset.y);
            if (!data.points.empty())
                data.points.front() -= insertion;
            pDrawn->SetData(data);
            pDrawn->Update();
            request.SetPhantom(kCarriedPhantom, pDrawn);
        }
        if (request.Start(QString(), true, nullptr)) {
            CInsertingSignal inserting;
            CDPoint fixed;
            bFixed = request.Run(fixed);
            point = fixed - offset;
        }
    }
    // The request took its phantom with it; a drawing it never took goes here.
    if (Draxon::IDrawingObject* pLeft = pDocument->Object(nDrawn))
        pLeft->Delete();
    return bFixed;
}

CUGOTerminal* CTerminalCreator::AddTable(Draxon::IDocument* pDocument, CTerminal* pStrip,
                                         CTerminal::GraphTerminal* pGraph, const CDPoint& anchor,
                                         bool bHeaderInFirstColumn)
{
    CGraphSheet* pSheet = ActiveGraphSheet();
    CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
    if (!pDocument || !pProject || !pStrip || !pGraph)
        return nullptr;
    CUGOTerminal* pTable = pProject->GetUGOTerminalContainer().CreateTable(
        pSheet, anchor, bHeaderInFirstColumn, true, true, true);
    pTable->SetTerminal(pStrip);
    pTable->SetTerminalID(pStrip->GetID());
    pTable->SetGraph(pGraph);
    pGraph->m_lstTables.push_back(pTable->GetID());
    pTable->RecalcData();
    pTable->Draw(pDocument, true);
    pTable->UpdateLineConnections();
    pTable->RefreshTextFields();
    if (pTable->RecalcData())
        pTable->Rebuild(pDocument);
    return pTable;
}

CUGOTerminal* CTerminalCreator::InsertTable(CTerminal* pStrip, const CDPoint& point,
                                            const CDPoint& reference, std::int32_t nOrientation)
{
    m_bFixedPoint = true;
    CGraphSheet* pSheet = ActiveGraphSheet();
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    Draxon::IDocument* pDocument = pSheet && pHost ? pHost->ActiveDocument() : nullptr;
    CDPoint at = CDPoint::TransformByOrientation(point, nOrientation, reference, true, 0);
    CUGOTerminal* pTable = nullptr;
    m_pStrip = pStrip;
    if (PlaceTable(pDocument, QString(), at))
        pTable = AddTable(pDocument, pStrip, m_pGraph, at, m_bHeaderInFirstColumn);
    m_bFixedPoint = false;
    return pTable;
}
