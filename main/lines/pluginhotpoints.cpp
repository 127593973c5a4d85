// Which hot points show while a plug-in line is placed: those of the circuit symbols under the
// cursor, and where two symbols' clamps touch, those of the plug-in line already there.

#include "main/entry/host/libraryattributes.h"
#include "main/lines/conpointat.h"
#include "main/lines/linebase.h"
#include "main/lines/linebasecontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/plugindisplay.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/dpointid.h"
#include "main/placement/collectors/linepoints.h"
#include "main/placement/collectors/ugopoints.h"
#include "main/project/project.h"
#include "main/project/sheete3.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"

#include <algorithm>
#include <array>
#include <set>
#include <typeinfo>
#include <utility>

namespace {

constexpr double kProbeRadius = 1.0;
const std::array<CDPoint, 5> kProbes = {CDPoint(0, 0), CDPoint(0, 1), CDPoint(0, -1), CDPoint(1, 0),
                                        CDPoint(-1, 0)};
// The clamp points of a symbol for the quench.
constexpr std::int32_t kClampMode = 1;

// The host objects nearest the point and the four probes around it, sorted, without repeats.
std::vector<std::uint32_t> ObjectsAround(Draxon::IDocument* pDocument, const CDPoint& at)
{
    std::vector<std::uint32_t> references;
    for (const CDPoint& probe : kProbes)
        if (Draxon::IDrawingObject* pObject =
                pDocument->NearestObject(QPointF(at.x + probe.x, at.y + probe.y), kProbeRadius);
            pObject && pObject->Reference() > 0)
            references.push_back(pObject->Reference());
    std::sort(references.begin(), references.end());
    references.erase(std::unique(references.begin(), references.end()), references.end());
    return references;
}

std::set<std::uint32_t> CircuitSymbolsOf(const std::vector<std::uint32_t>& references)
{
    std::set<std::uint32_t> ids;
    for (const std::uint32_t nReference : references) {
        std::int32_t nKind = 0;
        const std::uint32_t nID = GetLibraryAttribute(nReference, &nKind);
        if (nKind == CUGOE3Container::kIDKind)
            ids.insert(nID);
    }
    return ids;
}

bool IsNotCircuit(const CGraphSheet* pSheet)
{
    return !pSheet || typeid(*pSheet) != typeid(CSheetE3);
}

std::vector<CDPointID> ClampPoints(CUGOE3* pSymbol, std::int32_t nMode)
{
    std::vector<CDPointID> points;
    CUGOPoints(pSymbol).GetPoints(points, nMode);
    return points;
}

// The line of the plug-in connection at the point, when the point holds that line alone.
CLineBase* PlugInLineAt(CProject& project, CGraphSheet* pSheet, const CDPoint& at)
{
    const CConPoint* pPoint = FindConPointAt(project.GetPContainer(), pSheet, at);
    return pPoint && pPoint->GetPlugInConnection() && pPoint->GetLines().size() == 1
               ? pPoint->GetLines().front()
               : nullptr;
}

// The symbol's hot points and those of the plug-in lines at its clamps.
void ShowWithPlugInLines(CProject& project, Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                         CUGOE3* pSymbol, std::int32_t nMode, std::int32_t nShow)
{
    const bool bNotCircuit = IsNotCircuit(pSheet);
    pSymbol->ShowHotPoints(pDocument, bNotCircuit, nShow);
    for (const CDPointID& clamp : ClampPoints(pSymbol, nMode))
        if (CLineBase* pLine = PlugInLineAt(project, pSheet, clamp.point))
            CLinePoints(pLine).ShowHotPoints(pDocument, bNotCircuit, nShow);
}

// A host point object at the clamp, listed with the symbol.
void AddHotPointObject(Draxon::IDocument* pDocument, CUGOE3& symbol, const CDPoint& at)
{
    Draxon::CObjectData point;
    point.eType = Draxon::EObjType::Point;
    point.style.nLineStyle = 1;
    point.points = {QPointF(at.x, at.y)};
    Draxon::IDrawingObject* pObject = pDocument->AddObject(point);
    pObject->Update();
    symbol.AuxiliaryObjects().push_back(pObject->Reference());
}

} // namespace

void CLineBaseContainer::ShowPlugInHotPoints(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                             const CDPoint& cursor, std::int32_t nMode,
                                             std::int32_t nShow)
{
    if (!pDocument || !m_pProject)
        return;
    CPlugInDisplay& display = PlugInDisplayOf(*this);
    display.hotPointRefs = ObjectsAround(pDocument, cursor);
    std::set<std::uint32_t> symbols = CircuitSymbolsOf(display.hotPointRefs);
    if (symbols == display.highlightedSymbols)
        return;
    const std::set<std::uint32_t> previous = std::exchange(display.highlightedSymbols, symbols);
    CUGOE3Container& container = m_pProject->GetUGOE3Container();
    const bool bNotCircuit = IsNotCircuit(pSheet);
    if (symbols.size() == 2) {
        CUGOE3* pA = container.Find(*symbols.begin());
        CUGOE3* pB = container.Find(*symbols.rbegin());
        if (!pA || !pB)
            return;
        pA->ShowHotPoints(pDocument, bNotCircuit, nShow);
        pB->ShowHotPoints(pDocument, bNotCircuit, nShow);
        const std::vector<CDPointID> clampsOfB = ClampPoints(pB, nMode);
        for (const CDPointID& a : ClampPoints(pA, nMode))
            for (const CDPointID& b : clampsOfB) {
                if (!a.point.Coincides(b.point))
                    continue;
                if (CLineBase* pLine = PlugInLineAt(*m_pProject, pSheet, a.point)) {
                    CLinePoints(pLine).CreateHotPoints(pLine->Markers(), nMode);
                } else {
                    AddHotPointObject(pDocument, *pA, a.point);
                    AddHotPointObject(pDocument, *pB, a.point);
                }
            }
        return;
    }
    if (!symbols.empty()) {
        for (const std::uint32_t nID : symbols)
            if (CUGOE3* pSymbol = container.Find(nID))
                pSymbol->ShowHotPoints(pDocument, bNotCircuit, nShow);
        return;
    }
    if (previous.empty())
        return;
    // Off every symbol: the last ones stay shown, with their neighbours at their clamps.
    display.highlightedSymbols = previous;
    for (const std::uint32_t nID : previous) {
        CUGOE3* pSymbol = container.Find(nID);
        if (!pSymbol)
            continue;
        ShowWithPlugInLines(*m_pProject, pDocument, pSheet, pSymbol, nMode, nShow);
        for (const CDPointID& clamp : ClampPoints(pSymbol, nMode))
            for (const std::uint32_t nOther :
                 CircuitSymbolsOf(ObjectsAround(pDocument, clamp.point)))
                if (CUGOE3* pOther = nOther != nID ? container.Find(nOther) : nullptr)
                    ShowWithPlugInLines(*m_pProject, pDocument, pSheet, pOther, nMode, nShow);
    }
}

int CLineBaseContainer::QuenchPlugInHotPoints(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                              std::int32_t nShow)
{
    const CPlugInDisplay& display = PlugInDisplayOf(*this);
    if (display.highlightedSymbols.empty() || !m_pProject)
        return 0;
    CUGOE3Container& container = m_pProject->GetUGOE3Container();
    for (const std::uint32_t nID : display.highlightedSymbols)
        if (CUGOE3* pSymbol = container.Find(nID))
            ShowWithPlugInLines(*m_pProject, pDocument, pSheet, pSymbol, kClampMode, nShow);
    return 1;
}
