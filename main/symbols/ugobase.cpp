#include "main/symbols/ugobase.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/host/hostviews.h"
#include "main/entry/streams/streamvalues.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/lineendtracker.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointquery.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/pointstream.h"
#include "main/placement/collectors/ugoopoints.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Two points are the same point within this squared distance.
constexpr double kSamePointSquared = 4e-8;
// The string slot of "Область подключения к линии связи" in the project's settings.
constexpr int kConnectionAreaSlot = 0;
constexpr std::int32_t kPointListMode = 3;

bool IsSamePoint(const CDPoint& a, const CDPoint& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy <= kSamePointSquared;
}

// Leading digits of the text as an integer, 0 when there are none.
int LeadingInteger(const QString& sText)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = leading.match(sText);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

CProject* ProjectOf(const CGraphSheet* pSheet)
{
    return pSheet ? pSheet->GetProject() : nullptr;
}

} // namespace

void ThrowIfShortSymbolRecord(const imemstream& in, std::uint32_t nID)
{
    if (in.fail())
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: запись символа %1 "
                                         "обрывается.")
                              .arg(nID));
}

void ReportDroppedSymbol(CProjectLoadStruct& ls, const CMacroObject& object)
{
    ls.m_messages << QStringLiteral("Символ %1 (вид %2) ссылается на отсутствующий лист и удален.")
                         .arg(object.GetID())
                         .arg(object.GetKind());
}

CUGOBase::CUGOBase(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet,
                   const CDPoint& basePoint)
    : CMacroObject(nKind, nID, pSheet)
{
    SetBasePoint(basePoint);
}

void CUGOBase::SetBasePoint(const CDPoint& point)
{
    m_BasePoint = point;
    m_BasePoint.Round(0);
}

void CUGOBase::CopyPlacementFrom(const CUGOBase& other)
{
    CopyPlacement(other);
    SetBasePoint(other.GetBasePoint());
    SetBox(other.m_BoxLow, other.m_BoxHigh);
}

void CUGOBase::Save(omemstream& out) const
{
    CMacroObject::Save(out);
    WriteCDPoint(out, GetBasePoint());
    WriteCDPoint(out, m_BoxLow);
    WriteCDPoint(out, m_BoxHigh);
}

bool CUGOBase::Load(CProjectLoadStruct& ls)
{
    const bool bPlaced = LoadBase(ls);
    CDPoint base;
    ReadCDPoint(ls.m_stream, base);
    if (ls.m_nVersion >= 217) {
        ReadCDPoint(ls.m_stream, m_BoxLow);
        ReadCDPoint(ls.m_stream, m_BoxHigh);
        PlaceChanged();
    }
    ThrowIfShortSymbolRecord(ls.m_stream, GetID());
    SetBasePoint(base);
    if (!bPlaced)
        ReportDroppedSymbol(ls, *this);
    return bPlaced;
}

void CUGOBase::UpdatePlacement(Draxon::IDocument* /*pDocument*/, std::uint32_t nReference)
{
    const CDPoint local = ToLocal(GetBasePoint());
    if (nReference == 0xFFFFFFFFu)
        nReference = GetReference();
    ReadHostPlacement(nReference);
    SetBasePoint(ToSheet(local));
}

void CUGOBase::RecalcBounds(Draxon::IDocument* pDocument, bool bFromHost)
{
    if (bFromHost) {
        const std::uint32_t nReference = GetReference();
        Draxon::CHostRect rect;
        if (nReference == 0 || !HostObjectRectangle(pDocument, nReference, rect))
            return;
        QPointF low = rect.lowerLeft;
        QPointF high = rect.upperRight;
        if (CurrentHostView(pDocument)) {
            low = HostSheetToView(pDocument, low);
            high = HostSheetToView(pDocument, high);
        }
        SetBox(CDPoint(low.x(), low.y()), CDPoint(high.x(), high.y()));
        return;
    }
    if (GetSymbolType() == kTerminalTable)
        return;
    const std::vector<CDPointID>& points = GetClampPoints();
    CDPoint low;
    CDPoint high;
    if (!points.empty()) {
        low = high = points.front().point;
        for (const CDPointID& p : points) {
            low = CDPoint(std::min(low.x, p.point.x), std::min(low.y, p.point.y));
            high = CDPoint(std::max(high.x, p.point.x), std::max(high.y, p.point.y));
        }
    }
    CDPoint boxLow = GetBasePoint() + low;
    CDPoint boxHigh = GetBasePoint() + high;
    if (const CProject* pProject = ProjectOf(GetSheet())) {
        const int nWiden =
            LeadingInteger(pProject->GetSettings().m_values.GetStringValue(kConnectionAreaSlot));
        if (boxHigh.x == boxLow.x) {
            boxLow.x -= nWiden;
            boxHigh.x += nWiden;
        }
        if (boxHigh.y == boxLow.y) {
            boxLow.y -= nWiden;
            boxHigh.y += nWiden;
        }
    }
    SetBox(boxLow, boxHigh);
}

void CUGOBase::SetBox(const CDPoint& low, const CDPoint& high)
{
    m_BoxLow = low;
    m_BoxHigh = high;
    PlaceChanged();
}

bool CUGOBase::BoxOf(const CUGOBase& symbol, CDPoint& corner1, CDPoint& corner2)
{
    if (!symbol.IsBoxComputed())
        return false;
    corner1 = symbol.m_BoxLow;
    corner2 = symbol.m_BoxHigh;
    return true;
}

void CUGOBase::ConnectClampsToLines(Draxon::IDocument* pDocument)
{
    RecalcBounds(pDocument, true);
    const std::unique_ptr<CUGOPointsBase> pCollector = CreatePointCollector();
    CProject* pProject = ProjectOf(GetSheet());
    if (!pCollector || !pProject)
        return;
    std::vector<CDPointID> clamps;
    pCollector->CollectPoints(kPointListMode, clamps);
    CPContainer& points = pProject->GetPContainer();
    const CLContainer& lines = pProject->GetLContainer();
    const std::vector<std::int32_t> bound = GetDescriptionClamps();
    for (const CDPointID& clamp : clamps) {
        const auto nClamp = std::int32_t(clamp.id);
        if (const CConPoint* pOld = points.FindConPointOfObject(this, nClamp))
            if (pOld->GetPlugInConnection() ||
                IsSamePoint(pOld->GetGraphic()->GetPosition(), clamp.point))
                continue;
        CDPoint at = clamp.point;
        CPointQuery query;
        InitPointQuery(query, GetSheet(), &at, false, nullptr, false, false, false, false, false);
        if (points.FindAtPoint(query)) {
            if (query.pFoundPoint)
                query.pFoundPoint->AttachToSymbol(pDocument, this, nClamp);
            continue;
        }
        std::vector<CLineBase*> through;
        lines.GetLinesThroughPoint(GetSheet(), at, through);
        const auto it = std::find_if(through.begin(), through.end(), [&](const CLineBase* pLine) {
            const std::int32_t nKind = pLine->GetLineKind();
            const bool bQualifies =
                nKind == CLineBase::kSimple ||
                (nKind == CLineBase::kGroup && GetSymbolType() == kCircuitSymbol &&
                 std::find(bound.begin(), bound.end(), nClamp) != bound.end());
            return bQualifies &&
                   (IsSamePoint(pLine->GetStart(), at) || IsSamePoint(pLine->GetEnd(), at));
        });
        if (it == through.end())
            continue;
        AddClampPoint(points, *it, nClamp, at);
    }
}

bool CUGOBase::JoinClampToLine(Draxon::IDocument* pDocument, CPContainer& points, CLineBase* pLine,
                               std::int32_t nClamp, const CDPoint& clamp)
{
    CDPoint at = clamp;
    CPointQuery query;
    InitPointQuery(query, GetSheet(), &at, false, nullptr, false, false, false, false, false);
    const bool bFound = points.FindAtPoint(query);
    CConPoint* pPoint = query.pFoundPoint;
    FreePointQuery(query);
    if (pPoint)
        return pPoint->AttachToSymbol(pDocument, this, nClamp);
    if (bFound)
        return false;
    AddClampPoint(points, pLine, nClamp, clamp);
    return true;
}

void CUGOBase::AddClampPoint(CPContainer& points, CLineBase* pLine, std::int32_t nClamp,
                             const CDPoint& at)
{
    CProject* pProject = ProjectOf(GetSheet());
    // Made at its position, like every new point's symbol: on connection-type sheets that marks
    // it new, so that the line command can offer the clamp's connection table.
    auto pGraphic = std::make_unique<CLCPUGOSimple>(
        CLCPUGOSimple::kKindIndex, pProject->GetNewID(CPContainer::kPointKind), GetSheet(), at);
    pGraphic->SetPosition(at);
    points.ReindexConnection(
        points.CreatePointAtSymbolClamp(std::move(pGraphic), pLine, this, nClamp));
}

void CUGOBase::UpdateLineConnections()
{
    Draxon::IApplication* pHost = CDA::GetDraxonApplication();
    CLineEndTracker* pTracker = LineEndTracker();
    if (!pHost || !pHost->ActiveDocument() || !pTracker)
        return;
    pTracker->RecalcLineNetwork();
}

void CUGOBase::RemoveFromSheet(Draxon::IDocument* pDocument, CGraphSheet* pActiveSheet)
{
    if (GetSheet() != pActiveSheet) {
        if (GetSheet())
            GetSheet()->RegisterObject(std::int32_t(GetID()), GetKind(), 0);
        return;
    }
    ReleaseLineEnds();
    DeleteFromSheet(pDocument, false);
    if (CLineEndTracker* pTracker = LineEndTracker())
        pTracker->RecalcLineNetwork();
}

bool CUGOBase::SnapToPoint(double dTolerance, CDPoint& point)
{
    const CDPoint delta(dTolerance, dTolerance);
    if (!IsBoxComputed() || CDPoint::BoxesApart(m_BoxLow, m_BoxHigh, point - delta, point + delta))
        return false;
    std::unique_ptr<CUGOPointsBase> pCollector = CreatePointCollector();
    if (!pCollector)
        pCollector = std::make_unique<CUGOOPoints>(this);
    std::vector<CDPointID> collected;
    pCollector->CollectPoints(kPointListMode, collected);
    for (const CDPointID& p : collected)
        if (std::hypot(p.point.x - point.x, p.point.y - point.y) < dTolerance) {
            point = p.point;
            return true;
        }
    return false;
}

void CUGOBase::GetHostOffset(CDPoint& out) const
{
    Draxon::IDrawingObject* pObject = HostDrawingObject(GetReference());
    if (!pObject || pObject->Data().points.empty())
        return;
    const QPointF at = pObject->Data().points.front();
    out = CDPoint(at.x() - GetPoint().x, at.y() - GetPoint().y);
}

void CUGOBase::MoveBy(Draxon::IDocument* /*pDocument*/, const CDPoint& offset)
{
    KeepLineEnds();
    Draxon::IDrawingObject* pObject = HostDrawingObject(GetReference());
    if (!pObject || pObject->Data().points.empty())
        return;
    Draxon::CObjectData data = pObject->Data();
    data.points.front() += QPointF(offset.x, offset.y);
    pObject->SetData(data);
    pObject->Update();
    SetBasePoint(ToSheet(ToLocal(GetBasePoint())));
}

bool CUGOBase::AddPendingLineEnd(CLineEndTracker& tracker, CTrackedPoint record)
{
    return tracker.AddPendingLineEnd(std::move(record));
}

CLineEndTracker* CUGOBase::LineEndTracker() const
{
    CProject* pProject = ProjectOf(GetSheet());
    return pProject ? &pProject->GetLineEndTracker() : nullptr;
}

void CUGOBase::ReleaseLineEnds()
{
    RecordLineEnds(false);
}

void CUGOBase::KeepLineEnds()
{
    RecordLineEnds(true);
}

void CUGOBase::RecordLineEnds(bool bKeep)
{
    CLineEndTracker* pTracker = LineEndTracker();
    if (!pTracker || !TracksLineEnds())
        return;
    CPContainer& points = GetSheet()->GetProject()->GetPContainer();
    for (CConPoint* pPoint : points.GetPointsOfSymbol(this)) {
        const CDPoint at = pPoint->GetGraphic()->GetPosition();
        CTrackedPoint record(at, GetSheet());
        for (CLineBase* pLine : pPoint->GetLines()) {
            const bool bSuppressed = pLine->m_bSuppressed && pLine->m_bEditing;
            const bool bFree = !pLine->m_bSuppressed && !pLine->m_bEditing;
            if (bKeep ? bFree && pLine->GetLineKind() != CLineBase::kPlugIn : !bSuppressed)
                record.AddLine(pLine);
        }
        if (bKeep && !record.GetLineEnds().empty()) {
            auto pSaved = std::make_unique<CConPoint>(&points);
            pSaved->CopyClampPUs(*pPoint);
            record.SetSavedPoint(std::move(pSaved));
            record.SetClamp(this, CDPointID(at, std::uint32_t(pPoint->GetClampNumber())));
        }
        AddPendingLineEnd(*pTracker, std::move(record));
    }
}
