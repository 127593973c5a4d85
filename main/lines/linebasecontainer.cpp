#include "main/lines/linebasecontainer.h"

#include "main/entry/streams/streamvalues.h"
#include "main/lines/linebase.h"
#include "main/lines/pcontainer.h"
#include "main/lines/plugindisplay.h"
#include "main/lines/simpleline.h"
#include "main/lines/specsymbwithpoint.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/pu.h"
#include "main/placement/editors/clampeditor.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/terminals/ugoclamp.h"
#include "platform/core/vxerror.h"

#include <algorithm>
#include <cmath>

namespace {

bool Coincide(const CDPoint& a, const CDPoint& b)
{
    const CDPoint d = a - b;
    return d.x * d.x + d.y * d.y <= VXGeometry::COINCIDENCE_SQUARED;
}

// Most lines span a few cells.
constexpr double kLineCell = 10.0;

} // namespace

CLineBaseContainer::CLineBaseContainer(std::uint32_t nIDKind)
    : m_nIDKind(nIDKind), m_index(kLineCell, &CLineBase::BoxOf)
{
    m_Help.SetOwner(this);
}

CLineBaseContainer::~CLineBaseContainer()
{
    ForgetPlugInDisplay(*this);
}

void CLineBaseContainer::Save(omemstream& out) const
{
    WriteValue(out, std::uint32_t(m_items.size()));
    for (const auto& pLine : m_items)
        pLine->Save(out);
}

bool CLineBaseContainer::Load(CProjectLoadStruct& ls)
{
    std::uint32_t nCount = 0;
    ReadValue(ls.m_stream, nCount);
    // Every line record holds at least its kind tag and its base record.
    if (ls.m_stream.fail() || std::uint64_t(nCount) * 8 > ls.m_stream.remaining())
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: число линий связи %1 "
                                         "больше данных.")
                              .arg(nCount));
    // The indexes grow once, not by rehashing as the records come in.
    m_byID.reserve(m_byID.size() + nCount);
    m_held.reserve(m_held.size() + nCount);
    // The progress moves about ten times over the container's share, after lines that loaded.
    const std::uint32_t nStart = GetProgressPos(ls);
    for (std::uint32_t i = 1; i <= nCount; ++i)
        if (LoadLine(ls) && (nCount < 10 || (i - 1) % (nCount / 10) == 0))
            SetProgressPos(ls,
                           std::uint32_t(nStart + std::uint64_t(i) * ls.m_nProgressSpan / nCount));
    return true;
}

bool CLineBaseContainer::LoadLine(CProjectLoadStruct& ls)
{
    std::uint32_t nKind = 0;
    ReadValue(ls.m_stream, nKind);
    if (ls.m_stream.fail())
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: поток линий связи "
                                         "обрывается."));
    // An unknown kind cannot be skipped: its record's length is not known.
    auto pLine =
        nKind <= 7 ? NewLine(std::int32_t(nKind), 0, nullptr, CDPoint(), CDPoint()) : nullptr;
    if (!pLine)
        throw CVXError(
            1, QStringLiteral("Данные проекта не читаются: вид линии связи %1.").arg(nKind));
    if (!pLine->Load(ls)) {
        // A line without its sheet or node would stay in every scan: it goes now.
        ls.m_messages << QStringLiteral("Линия связи %1 ссылается на отсутствующий лист или "
                                        "потенциальный узел и удалена.")
                             .arg(pLine->GetID());
        return false;
    }
    const CDPoint d = pLine->GetEnd() - pLine->GetStart();
    if (std::sqrt(d.x * d.x + d.y * d.y) < CLineBase::EndTolerance(pLine->GetLineKind())) {
        pLine->GetSheet()->RegisterObject(std::int32_t(pLine->GetID()), pLine->GetKind(), 0);
        return true;
    }
    AddLine(std::move(pLine));
    return true;
}

double CLineBaseContainer::HasBusLine(std::vector<CLineBase*>& lines) const
{
    lines.clear();
    return 0.0;
}

CLineBase* CLineBaseContainer::AddLine(std::unique_ptr<CLineBase> pLine)
{
    CLineBase* p = pLine.get();
    m_items.push_back(std::move(pLine));
    m_byID.emplace(p->GetID(), p);
    m_held.insert(p);
    m_index.Insert(p);
    p->SetIndex(&m_index);
    return p;
}

void CLineBaseContainer::UnindexLine(const CLineBase* pLine)
{
    const auto it = m_byID.find(pLine->GetID());
    if (it != m_byID.end() && it->second == pLine)
        m_byID.erase(it);
    m_held.erase(pLine);
    m_index.Remove(pLine);
    const_cast<CLineBase*>(pLine)->SetIndex(nullptr);
}

CLineBase* CLineBaseContainer::CreateLinesFromPairs(Draxon::IDocument* pDocument,
                                                    CGraphSheet* pSheet,
                                                    const std::vector<CDPoint>& points,
                                                    std::int32_t nKind, std::int32_t nStyle,
                                                    bool bConnect, bool bConnectMode,
                                                    const CLineBase* pTemplate)
{
    CLineBase* pLast = nullptr;
    for (std::size_t i = 0; i + 1 < points.size(); i += 2)
        pLast = CreateLineSegment(pDocument, pSheet, points[i], points[i + 1], nKind, nStyle,
                                  bConnect, bConnectMode, pTemplate);
    return pLast;
}

CLineBase* CLineBaseContainer::CreateLineSegment(Draxon::IDocument* pDocument, CGraphSheet* pSheet,
                                                 const CDPoint& start, const CDPoint& end,
                                                 std::int32_t nKind, std::int32_t nStyle,
                                                 bool bConnect, bool bConnectMode,
                                                 const CLineBase* pTemplate)
{
    const std::uint32_t nID = m_pProject->GetNewID(int(m_nIDKind));
    CLineBase* pLine = CreateLine(nKind, nID, pSheet, start, end);
    if (!pLine)
        return nullptr;
    pLine->SetStyle(nStyle);
    CreateWire(*pLine);
    CPU* pPU = pTemplate && pTemplate->GetLastWire() ? pTemplate->GetLastWire()->m_pPU : nullptr;
    auto* pSimple = dynamic_cast<CSimpleLine*>(pLine);
    const auto* pSimpleTemplate = dynamic_cast<const CSimpleLine*>(pTemplate);
    if (pDocument) {
        pLine->Draw(pDocument, true);
        CLWire* pWire = pLine->GetLastWire();
        if (pPU && pWire && !pWire->m_pPU &&
            (nKind == CLineBase::kSimple || nKind == CLineBase::kPlugIn)) {
            if (pSimple && pSimpleTemplate)
                pSimple->m_bMarkingInsteadOfGroup = pSimpleTemplate->m_bMarkingInsteadOfGroup;
            pWire->MarkPUChange(pPU, true);
            pLine->ResetWireNumbering();
        }
        if (bConnect) {
            ConnectLine(pDocument, pLine, bConnectMode);
            // Joining may merge the new line into a line it continues, or the template into it.
            if (!Holds(pLine))
                return nullptr;
            if (pSimpleTemplate && !Holds(pSimpleTemplate))
                pSimpleTemplate = nullptr;
        }
    }
    if (pPU && pSimple && pSimpleTemplate && pLine->GetLastWire() && !pLine->GetLastWire()->m_pPU &&
        (!pSimpleTemplate->m_StartGroupText.GetText().isEmpty() ||
         !pSimpleTemplate->m_EndGroupText.GetText().isEmpty()))
        pSimple->CopyEndTextsFrom(*pSimpleTemplate);
    return pLine;
}

bool CLineBaseContainer::DeleteLine(Draxon::IDocument* pDocument, std::uint32_t nID,
                                    bool bEraseDrawing, bool bDeferErase)
{
    CLineBase* pLine = FindLine(nID);
    if (!pLine)
        return false;
    std::vector<CDPoint> points = {pLine->GetStart(), pLine->GetEnd(), pLine->GetCommittedStart(),
                                   pLine->GetCommittedEnd()};
    std::stable_sort(points.begin(), points.end(), [](const CDPoint& a, const CDPoint& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    std::vector<CDPoint> distinct;
    for (const CDPoint& p : points)
        if (distinct.empty() || !Coincide(distinct.back(), p))
            distinct.push_back(p);
    for (const CDPoint& p : distinct)
        DisconnectLineAt(pLine->GetSheet(), pLine, p);
    if (CPContainer* pPoints = GetPointContainer())
        pPoints->DeleteLineEnds(pDocument, pLine);
    for (const auto& pWire : pLine->GetWires())
        if (pWire->m_pPU)
            pWire->m_pPU->SetNeedsRefresh(true);
    pLine->m_bSuppressed = false;
    if (bEraseDrawing)
        EraseLine(pDocument, pLine, bDeferErase);
    else
        RemoveLine(nID);
    return true;
}

bool CLineBaseContainer::DisconnectLineAt(CSheetBase* pSheet, CLineBase* pLine,
                                          const CDPoint& point)
{
    CPContainer* pPoints = GetPointContainer();
    if (!pPoints)
        return true;
    CDPoint at = point;
    CPointQuery query;
    InitPointQuery(query, pSheet, &at, true, pLine, true, false, false, false, false);
    pPoints->FindAtPoint(query);
    CConPoint* pPoint = query.pFoundPoint;
    FreePointQuery(query);
    if (!pPoint)
        return true;
    // A clamp symbol whose own point holds at most one line keeps it; when that line is this
    // one (or there is none) the symbol goes with it, through its own editor. The line leaves
    // the point with its ends.
    if (CUGOClamp* pClamp = pPoint->GetClampObject()) {
        const CConPoint* pOwn = pPoints->FindPointOfClampSymbol(pClamp);
        if (pOwn && pOwn->GetLines().size() < 2) {
            if (pOwn->GetLines().empty() || pOwn->GetLines().front()->GetID() == pLine->GetID())
                DeleteClampSymbol(pSheet, pClamp);
            return true;
        }
    }
    // A special symbol releases the line only where other lines stay at its point.
    if (CSpecSymbWithPoint* pSymbol = pPoint->GetSpecialSymbol()) {
        const CConPoint* pOwn = pPoints->FindPointOfSpecSymbol(pSymbol);
        if (!pOwn || pOwn->GetLines().size() > 1)
            pPoints->DetachLineFromPoint(nullptr, pPoint, pLine);
        return true;
    }
    pPoints->DetachLineFromPoint(nullptr, pPoint, pLine);
    return true;
}

void CLineBaseContainer::DeleteClampSymbol(CSheetBase* pSheet, CUGOClamp* pClamp)
{
    pClamp->DeleteFromSheet(pSheet ? pSheet->GetHostDocument() : nullptr, false);
    CClampEditor editor(pClamp);
    editor.DeleteFromModel();
}

void CLineBaseContainer::EraseLine(Draxon::IDocument* pDocument, CLineBase* pLine, bool bDeferErase)
{
    pLine->DeleteFromSheet(pDocument, bDeferErase);
    RemoveLine(pLine->GetID());
}

void CLineBaseContainer::RemoveLine(std::uint32_t nID)
{
    CLineBase* pLine = FindLine(nID);
    if (!pLine)
        return;
    const CDPoint start = pLine->GetStart();
    const CDPoint end = pLine->GetEnd();
    const std::uint32_t nSheet = pLine->GetSheet() ? pLine->GetSheet()->GetID() : 0;
    CPContainer* pPoints = GetPointContainer();
    if (pPoints)
        pPoints->RemoveLineFromPoints(nID);
    std::erase(m_PendingLines, pLine);
    UnindexLine(pLine);
    m_items.remove_if([pLine](const auto& p) { return p.get() == pLine; });
    if (pPoints) {
        pPoints->ReindexAtPoint(start, nSheet);
        pPoints->ReindexAtPoint(end, nSheet);
    }
}

CLineBase* CLineBaseContainer::FindLine(std::uint32_t nID) const
{
    const auto it = m_byID.find(nID);
    return it == m_byID.end() ? nullptr : it->second;
}

const std::vector<CLineBase*>& CLineBaseContainer::LinesOfSheet(const CSheetBase* pSheet) const
{
    return m_index.OfSheet(pSheet);
}

void CLineBaseContainer::CollectLinesNear(const CSheetBase* pSheet, const CDPoint& point,
                                          double dDistance, std::vector<CLineBase*>& lines) const
{
    m_index.Near(pSheet, point, dDistance, lines);
}

void CLineBaseContainer::CollectNeighbourCandidates(const CLineBase& line,
                                                    std::vector<CLineBase*>& lines) const
{
    m_index.NearBox(line.GetSheet(), line.GetStart(), line.GetEnd(), 0, lines);
}

CLineBase* CLineBaseContainer::FindLine(const CSheetBase* pSheet, const CDPoint& p0,
                                        const CDPoint& p1, std::int32_t nKind) const
{
    std::vector<CLineBase*> near;
    m_index.Near(pSheet, p0, std::sqrt(VXGeometry::COINCIDENCE_SQUARED), near);
    for (CLineBase* pLine : near)
        if (pLine->GetLineKind() == nKind &&
            ((Coincide(pLine->GetStart(), p0) && Coincide(pLine->GetEnd(), p1)) ||
             (Coincide(pLine->GetStart(), p1) && Coincide(pLine->GetEnd(), p0))))
            return pLine;
    return nullptr;
}

void CLineBaseContainer::GetLinesThroughPoint(const CSheetBase* pSheet, const CDPoint& point,
                                              std::vector<CLineBase*>& lines) const
{
    constexpr double kTol = VXGeometry::LINEAR_TOLERANCE;
    std::vector<CLineBase*> near;
    m_index.Near(pSheet, point, kTol, near);
    for (CLineBase* pLine : near) {
        const CDPoint& a = pLine->GetStart();
        const CDPoint& b = pLine->GetEnd();
        // Most lines of a sheet are far away: their box says so before any distance is taken.
        if (point.x < std::min(a.x, b.x) - kTol || point.x > std::max(a.x, b.x) + kTol ||
            point.y < std::min(a.y, b.y) - kTol || point.y > std::max(a.y, b.y) + kTol)
            continue;
        const double d =
            pLine->GetLineKind() == CLineBase::kPlugIn
                ? std::hypot(point.x - pLine->GetStart().x, point.y - pLine->GetStart().y)
                : point.DistanceToSegment(pLine->GetStart(), pLine->GetEnd());
        if (d < VXGeometry::LINEAR_TOLERANCE)
            lines.push_back(pLine);
    }
}

void CLineBaseContainer::GetLinesOfPU(std::uint32_t nPU, std::vector<CLineBase*>& lines) const
{
    lines.clear();
    for (const auto& pLine : m_items)
        for (const auto& pWire : pLine->GetWires())
            if (pWire->m_pPU && pWire->m_pPU->GetID() == nPU)
                lines.push_back(pLine.get());
}

void CLineBaseContainer::GetLinesOnSheet(const CSheetBase* pSheet,
                                         std::vector<CLineBase*>& lines) const
{
    lines = LinesOfSheet(pSheet);
}

CLineBase* CLineBaseContainer::FindLineNear(const CSheetBase* pSheet, double dDistance,
                                            CDPoint& point, std::int32_t nKind) const
{
    // The candidate list keeps its room from search to search: the cursor asks on every move.
    // A nested search (none today) would start with an empty one of its own.
    thread_local std::vector<CLineBase*> t_near;
    std::vector<CLineBase*> near = std::move(t_near);
    m_index.Near(pSheet, point, dDistance, near);
    CLineBase* pFound = nullptr;
    for (CLineBase* pLine : near)
        if ((nKind == -1 || pLine->GetLineKind() == nKind) &&
            pLine->IsNearPoint(dDistance, point)) {
            pFound = pLine;
            break;
        }
    t_near = std::move(near);
    return pFound;
}

bool CLineBaseContainer::HasLineNear(const CSheetBase* pSheet, double dDistance,
                                     CDPoint& point) const
{
    return FindLineNear(pSheet, dDistance, point, -1) != nullptr;
}

void CLineBaseContainer::ReplaceCableOfPU(std::uint32_t nPU, std::uint32_t nOld, std::uint32_t nNew)
{
    for (const auto& pLine : m_items)
        if (pLine->GetCableID() == nOld && pLine->HasWireOf(nPU))
            pLine->SetCableID(nNew);
}

void CLineBaseContainer::ReplaceTraceSurfaceOfPU(std::uint32_t nPU, std::uint32_t nOld,
                                                 std::uint32_t nNew)
{
    for (const auto& pLine : m_items)
        if (pLine->GetTraceSurfaceID() == nOld && (nPU == 0 || pLine->HasWireOf(nPU)))
            pLine->SetTraceSurfaceID(nNew);
}

void CLineBaseContainer::DrawCalculatedLines(Draxon::IDocument* pDocument, const CSheetBase* pSheet)
{
    const std::vector<CLineBase*> lines = LinesOfSheet(pSheet);
    for (CLineBase* pLine : lines) {
        if (pLine->m_bSuppressed)
            continue;
        if (pLine->m_bDrawPending) {
            pLine->Draw(pDocument, true);
        } else if (!pLine->m_bMoved) {
            CLWire* pWire = pLine->GetLastWire();
            if (pLine->GetLineKind() != CLineBase::kGroup && pWire && pWire->m_bChanged) {
                pWire->m_bChanged = false;
                pLine->UpdateTexts(pDocument, true, false, true);
            }
            continue;
        } else {
            pLine->Rebuild(pDocument);
        }
        pLine->m_bDrawPending = false;
        pLine->m_bMoved = false;
        for (const auto& pWire : pLine->GetWires())
            pWire->m_bChanged = false;
    }
}

CPContainer* CLineBaseContainer::GetPointContainer() const
{
    return m_pProject ? &m_pProject->GetPContainer() : nullptr;
}

CMacroObject* CLineBaseContainer::FindMacroObject(std::int32_t nID) const
{
    return FindLine(std::uint32_t(nID));
}

QString CutAtSlash(const QString& sText)
{
    const qsizetype n = sText.indexOf(QLatin1Char('/'));
    return n < 0 ? sText : sText.left(n);
}

bool SegmentsMeet(const CDPoint& a0, const CDPoint& a1, const CDPoint& b0, const CDPoint& b1,
                  bool bTOnly)
{
    if (Coincide(a0, b0) || Coincide(a0, b1) || Coincide(a1, b0) || Coincide(a1, b1))
        return true;
    const auto cross = [](const CDPoint& u, const CDPoint& v) { return u.x * v.y - u.y * v.x; };
    const double l = cross(b1 - b0, a0 - b0);
    const double m = cross(b1 - b0, a1 - b0);
    const double o = cross(a1 - a0, b1 - a0);
    const double r = cross(a1 - a0, b0 - a0);
    if (l == 0 && m == 0 && o == 0 && r == 0) {
        const CDPoint d = (a0 + a1) - (b0 + b1);
        const double dLen =
            std::hypot(a1.x - a0.x, a1.y - a0.y) + std::hypot(b1.x - b0.x, b1.y - b0.y);
        return d.x * d.x + d.y * d.y < dLen * dLen;
    }
    if (!bTOnly)
        return l * m <= 0 && o * r <= 0;
    constexpr double kTol = VXGeometry::LINEAR_TOLERANCE;
    return (std::abs(l * m) < kTol && o * r < 0) || (l * m < 0 && std::abs(o * r) < kTol);
}
