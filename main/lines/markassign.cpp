// The cable and cord marks take the cable, or the hop, that the wires of their harness have.

#include "libs/shared/ui/controlid.h"
#include "main/conntable/selectiodlg.h"
#include "main/entry/host/cda.h"
#include "main/items/cable.h"
#include "main/items/cablecontainer.h"
#include "main/items/cabledescription.h"
#include "main/lines/cablemarkspecsymb.h"
#include "main/lines/conpointat.h"
#include "main/lines/cordmarkspecsymb.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/lwire.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/nets/pu.h"
#include "main/nets/tracesurface.h"
#include "main/nets/tracesurfacecontainer.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/sheete3.h"
#include "main/symbols/ugobase.h"
#include "platform/win/messagebox.h"

#include <algorithm>

namespace {

constexpr int kDataFormingWaitMs = 300;

void AddName(QStringList& names, const QString& sName)
{
    if (!names.contains(sName, Qt::CaseSensitive))
        names << sName;
}

void AddCableNumbers(QStringList& names, const std::vector<CPU*>& nodes)
{
    std::vector<CCable*> cables;
    for (CPU* pNode : nodes)
        pNode->CollectCables(cables);
    for (const CCable* pCable : cables)
        AddName(names, pCable->GetNumber());
}

// The hop names of the nodes; ids without a hop leave the node's list.
void AddHopNames(QStringList& names, const std::vector<CPU*>& nodes, CProject& project)
{
    CTraceSurfaceContainer& hops = project.GetTraceSurfaceContainer();
    for (CPU* pNode : nodes) {
        std::vector<std::uint32_t>& ids = pNode->TraceSurfaces();
        std::erase_if(ids, [&](std::uint32_t nID) {
            const CTraceSurface* pHop = hops.FindByID(nID);
            if (pHop)
                AddName(names, pHop->GetName());
            return pHop == nullptr;
        });
    }
}

// The nodes at the connection-diagram symbol's clamp that the point sits on.
std::vector<CPU*> ClampNodes(const CConPoint* pPoint)
{
    std::vector<CPU*> nodes;
    const CUGOBase* pSymbol = pPoint ? pPoint->GetSymbol() : nullptr;
    if (pSymbol && pSymbol->GetSymbolType() == CUGOBase::kConnectionDiagramSymbol &&
        pPoint->GetContainer())
        pPoint->GetContainer()->GetPUsAtSymbolClamp(nodes, pSymbol, pPoint->GetClampNumber(), true);
    return nodes;
}

std::vector<CPU*> WireNodes(const CLineBase& line)
{
    std::vector<CPU*> nodes;
    for (const auto& pWire : line.GetWires())
        if (pWire->m_pPU)
            nodes.push_back(pWire->m_pPU);
    return nodes;
}

} // namespace

// The harness of the mark's group line: its group lines walked, and the line's wires brought in
// line with the simple lines that enter the harness. The names at the ends of the walked group
// lines are gathered on the way.
template <class Collect>
CLineBase* CSpecSymbWithPoint::WalkHarness(QStringList& names, Collect collect)
{
    const std::vector<CLineBase*> groupLines = GroupLinesAtAnchor();
    CProject* pProject = GetProject();
    if (groupLines.empty() || !pProject)
        return nullptr;
    CLineBase* pLine = groupLines.front();
    std::vector<CLineBase*> walked;
    std::vector<CLineBase*> simpleLines;
    std::vector<CConPoint*> points;
    pLine->CollectConnectedLines(walked, simpleLines, points, true, QString(), false);
    for (CLineBase* pGroup : walked)
        for (const CDPoint& at : {pGroup->GetStart(), pGroup->GetEnd()})
            if (const CConPoint* pPoint =
                    FindConPointAt(pProject->GetPContainer(), pGroup->GetSheet(), at))
                collect(names, pPoint);

    std::vector<std::uint32_t> ids;
    for (const CLineBase* pSimple : simpleLines)
        ids.push_back(pSimple->GetID());
    std::vector<CLineBase*> none;
    std::vector<CConPoint*> noPoints;
    if (!dynamic_cast<CSheetE3*>(pLine->GetSheet())) {
        // With nothing kept, every wire goes.
        pLine->DropUnusedWires(none, noPoints);
        for (const CLineBase* pSimple : simpleLines)
            if (!pSimple->GetWires().empty())
                pLine->AddWire()->MarkPUChange(pSimple->GetWires().front()->m_pPU, false);
        m_LineIDs = ids;
    }
    const bool bSame =
        ids.size() == m_LineIDs.size() &&
        std::all_of(ids.begin(), ids.end(), [this](std::uint32_t n) {
            return std::find(m_LineIDs.begin(), m_LineIDs.end(), n) != m_LineIDs.end();
        });
    if (!bSame) {
        pLine->DropUnusedWires(none, noPoints);
        pProject->GetLContainer().RecalcPotentialNodes(true);
        m_LineIDs = ids;
    }
    return pLine;
}

void CCableMarkSpecSymb::CollectClampCables(QStringList& names, const CConPoint* pPoint) const
{
    AddCableNumbers(names, ClampNodes(pPoint));
}

void CCableMarkSpecSymb::AssignCable(Draxon::IDocument* pDocument)
{
    QStringList names;
    const CLineBase* pLine = WalkHarness(
        names, [this](QStringList& n, const CConPoint* p) { CollectClampCables(n, p); });
    if (!pLine)
        return;
    AddCableNumbers(names, WireNodes(*pLine));
    CProject* pProject = GetProject();
    if (names.isEmpty()) {
        m_Designation.SetText(QString());
        m_TypeText.SetText(QString());
        m_nCableID = -1;
        VXWin::CMessageBoxService::Show(QStringLiteral("Не назначен тип кабеля."),
                                        QStringLiteral("Предупреждение"), VXWin::EMsgButtons::Ok,
                                        VXWin::EMsgIcon::Warning, 0, GetDraxonMainWindow());
    } else if (names.size() == 1) {
        m_Designation.SetText(names.front());
        if (const CCable* pCable = pProject->GetCableContainer().FindByNumber(names.front()))
            m_nCableID = std::int32_t(pCable->GetID());
    } else {
        CSelectIODlg dialog(pProject);
        dialog.m_nMode = CSelectIODlg::kCableMode;
        dialog.m_lstMarkings = names;
        dialog.m_strMarking = m_Designation.GetText();
        dialog.m_strDescription = m_TypeText.GetText();
        if (dialog.DoModal() != VX_Shared::kIdOk)
            return;
        CProject::WaitForDataForming(pProject, kDataFormingWaitMs);
        m_Designation.SetText(dialog.m_strMarking);
        m_TypeText.SetText(dialog.m_strDescription);
        m_nCableID = dialog.m_nSelectedID;
    }
    Rebuild(pDocument);
}

void CCordMarkSpecSymb::CollectClampHops(QStringList& names, const CConPoint* pPoint) const
{
    if (CProject* pProject = GetProject())
        AddHopNames(names, ClampNodes(pPoint), *pProject);
}

void CCordMarkSpecSymb::AssignHop(Draxon::IDocument* pDocument)
{
    QStringList names;
    const CLineBase* pLine =
        WalkHarness(names, [this](QStringList& n, const CConPoint* p) { CollectClampHops(n, p); });
    if (!pLine)
        return;
    CProject* pProject = GetProject();
    AddHopNames(names, WireNodes(*pLine), *pProject);
    if (names.isEmpty()) {
        m_Text.SetText(QString());
        m_nHopID = -1;
        VXWin::CMessageBoxService::Show(
            QStringLiteral("Групповая линия связи не содержит подключений к аппаратам "
                           "поверхности."),
            QStringLiteral("Предупреждение"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
            GetDraxonMainWindow());
    } else if (names.size() == 1) {
        m_Text.SetText(names.front());
        for (const CTraceSurface& hop : pProject->GetTraceSurfaceContainer())
            if (hop.GetName() == names.front()) {
                m_nHopID = std::int32_t(hop.GetID());
                break;
            }
    } else {
        CSelectIODlg dialog(pProject);
        dialog.m_nMode = CSelectIODlg::kHopMode;
        dialog.m_lstMarkings = names;
        dialog.m_strMarking = m_Text.GetText();
        if (dialog.DoModal() != VX_Shared::kIdOk)
            return;
        CProject::WaitForDataForming(pProject, kDataFormingWaitMs);
        m_Text.SetText(dialog.m_strMarking);
        m_nHopID = dialog.m_nSelectedID;
    }
    Rebuild(pDocument);
}
