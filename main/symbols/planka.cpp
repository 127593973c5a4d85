#include "main/symbols/planka.h"

#include "main/entry/streams/streamvalues.h"
#include "main/items/apparatusmarking.h"
#include "main/lines/lcontainer.h"
#include "main/lines/pcontainer.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/pointstream.h"
#include "main/placement/collectors/ugoopoints.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "main/symbols/plankacontainer.h"
#include "main/symbols/symbolmacro.h"
#include "platform/core/vxerror.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int32_t kClampMode = 3;
constexpr std::int32_t kOutlineStyle = 1;
constexpr std::int32_t kPointStyle = 3;
// The last point stays this far inside the end.
constexpr double kEndMargin = 4.8;
constexpr double kCrossHalf = 2.0;
constexpr double kSamePointSquared = 4e-8;
constexpr std::size_t kPointRecordSize = 16;

} // namespace

CPlanka::CPlanka(std::uint32_t nID, CGraphSheet* pSheet, CPlankaContainer* pOwner)
    : CPlanka(nID, pSheet, CDPoint(), CDPoint(), pOwner)
{
}

CPlanka::CPlanka(std::uint32_t nID, CGraphSheet* pSheet, const CDPoint& start, const CDPoint& end,
                 CPlankaContainer* pOwner)
    : CUGOBase(kKindIndex, nID, pSheet, CDPoint()), m_Start(start), m_End(end), m_pOwner(pOwner)
{
}

void CPlanka::SetID(std::uint32_t nID)
{
    if (CPlankaContainer* pStore = GetItemContainer())
        pStore->ChangeKey(this, nID);
    CUGOBase::SetID(nID);
}

CProject* CPlanka::GetProject() const
{
    return GetSheet() ? GetSheet()->GetProject() : nullptr;
}

std::vector<CDPoint> CPlanka::UpdateConnectionPoints(bool& bChanged)
{
    std::vector<CDPoint> local;
    for (double x = m_Start.x + kPointStep; x <= m_End.x - kEndMargin; x += kPointStep)
        local.emplace_back(x, m_Start.y);
    std::vector<CDPoint> sheet;
    sheet.reserve(local.size());
    for (const CDPoint& p : local)
        sheet.push_back(ToSheet(p));
    bChanged = sheet.size() != m_ConnectionPoints.size() ||
               !std::equal(sheet.begin(), sheet.end(), m_ConnectionPoints.begin(),
                           [](const CDPoint& a, const CDPoint& b) {
                               const CDPoint d = a - b;
                               return d.x * d.x + d.y * d.y <= kSamePointSquared;
                           });
    m_ConnectionPoints = std::move(sheet);
    return local;
}

bool CPlanka::BuildGraphics(Draxon::IDocument* pDocument, std::uint32_t nGroup)
{
    bool bChanged = false;
    const std::vector<CDPoint> local = UpdateConnectionPoints(bChanged);
    AddGroupRectangle(pDocument, nGroup, CDPoint(m_Start.x, m_End.y - kHeight / 2),
                      m_End.x - m_Start.x, kHeight, kOutlineStyle);
    for (const CDPoint& p : local) {
        AddGroupSegment(pDocument, nGroup, CDPoint(p.x - kCrossHalf, p.y),
                        CDPoint(p.x + kCrossHalf, p.y), kPointStyle);
        AddGroupSegment(pDocument, nGroup, CDPoint(p.x, p.y + kCrossHalf),
                        CDPoint(p.x, p.y - kCrossHalf), kPointStyle);
    }
    return bChanged;
}

std::uint32_t CPlanka::Draw(Draxon::IDocument* pDocument, bool bBind)
{
    UpdateMacroObjectFromHost(pDocument);
    bool bChanged = false;
    const std::uint32_t nReference =
        DrawSymbolMacro(*this, pDocument, bBind,
                        [&](std::uint32_t nGroup) { bChanged = BuildGraphics(pDocument, nGroup); });
    RecalcBounds(pDocument, true);
    if (bChanged)
        ConnectLinesAtPoints(pDocument);
    return nReference;
}

void CPlanka::Rebuild(Draxon::IDocument* pDocument, const CDPoint& start, const CDPoint& end)
{
    const std::uint32_t nReference = GetReference();
    if (nReference == 0) {
        ReportMissingFragment(GetID());
        return;
    }
    m_Start = start;
    m_End = end;
    RefillSymbolMacro(*this, pDocument, nReference,
                      [&](std::uint32_t nGroup) { BuildGraphics(pDocument, nGroup); });
}

void CPlanka::UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference)
{
    UpdateHostObject(pDocument, nReference == 0xFFFFFFFFu ? GetReference() : nReference, false);
}

const std::vector<CDPointID>& CPlanka::GetClampPoints() const
{
    m_ClampPoints.clear();
    std::uint32_t nNumber = kFirstPoint;
    for (const CDPoint& p : m_ConnectionPoints)
        m_ClampPoints.emplace_back(ToLocal(p), nNumber++);
    return m_ClampPoints;
}

std::unique_ptr<CUGOPointsBase> CPlanka::CreatePointCollector()
{
    return std::make_unique<CUGOOPoints>(this);
}

CDPoint CPlanka::GetClampPoint(std::int32_t nClamp) const
{
    CDPoint point;
    if (!CUGOOPoints(const_cast<CPlanka*>(this)).GetPoint(kClampMode, std::uint32_t(nClamp), point))
        return CDPoint();
    return point;
}

double CPlanka::SnapToClamp(double dMaximum, CDPoint& point)
{
    std::vector<CDPointID> points;
    CUGOOPoints(this).GetPoints(points, kClampMode);
    double dBest = -1.0;
    CDPoint best;
    for (const CDPointID& p : points) {
        const double d = std::hypot(p.point.x - point.x, p.point.y - point.y);
        if (d < dMaximum && (dBest < 0 || d < dBest)) {
            dBest = d;
            best = p.point;
        }
    }
    if (dBest >= 0)
        point = best;
    return dBest;
}

std::vector<CPU*> CPlanka::CollectForClamp(std::int32_t /*nClamp*/)
{
    CProject* pProject = GetProject();
    if (!pProject)
        return {};
    for (const CConPoint* pPoint : pProject->GetPContainer().GetPointsOfSymbol(this)) {
        std::vector<CPU*> nets;
        for (CPU* pNet : pPoint->GetPUs())
            if (std::find(nets.begin(), nets.end(), pNet) == nets.end())
                nets.push_back(pNet);
        if (!nets.empty())
            return nets;
    }
    return {};
}

void CPlanka::ConnectLinesAtPoints(Draxon::IDocument* pDocument)
{
    CProject* pProject = GetProject();
    if (!pProject)
        return;
    for (const CDPoint& point : m_ConnectionPoints)
        pProject->GetLContainer().ConnectAtPoint(pDocument, GetSheet(), point, false);
}

double CPlanka::GetMinimumEndX() const
{
    CProject* pProject = GetProject();
    if (!pProject)
        return 0.0;
    std::uint32_t nHighest = 0;
    for (const CConPoint* pPoint : pProject->GetPContainer().GetPointsOfSymbol(this))
        nHighest = std::max(nHighest, std::uint32_t(pPoint->GetClampNumber()));
    CDPoint point;
    if (nHighest == 0 ||
        !CUGOOPoints(const_cast<CPlanka*>(this)).GetPoint(kClampMode, nHighest, point))
        return 0.0;
    return ToLocal(point).x + kPointStep;
}

void CPlanka::CopyFrom(const CPlanka& other)
{
    CopyPlacement(other);
    m_Start = other.m_Start;
    m_End = other.m_End;
    m_ConnectionPoints = other.m_ConnectionPoints;
}

std::unique_ptr<CPlanka> CPlanka::Clone() const
{
    auto pCopy = std::make_unique<CPlanka>(GetID(), GetSheet(), m_pOwner);
    pCopy->CopyFrom(*this);
    return pCopy;
}

void CPlanka::Save(omemstream& out) const
{
    CMacroObject::Save(out);
    WriteCDPoint(out, m_Start);
    WriteCDPoint(out, m_End);
    WriteValue(out, std::uint32_t(m_ConnectionPoints.size()));
    for (const CDPoint& p : m_ConnectionPoints)
        WriteCDPoint(out, p);
}

bool CPlanka::Load(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    const bool bPlaced = LoadBase(ls);
    CDPoint start;
    CDPoint end;
    std::uint32_t nCount = 0;
    ReadCDPoint(in, start);
    ReadCDPoint(in, end);
    ReadValue(in, nCount);
    ThrowIfShortSymbolRecord(in, GetID());
    if (nCount > in.remaining() / kPointRecordSize)
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: запись символа %1 "
                                         "обрывается.")
                              .arg(GetID()));
    std::vector<CDPoint> points(nCount);
    for (CDPoint& p : points)
        ReadCDPoint(in, p);
    ThrowIfShortSymbolRecord(in, GetID());
    m_Start = start;
    m_End = end;
    m_ConnectionPoints.insert(m_ConnectionPoints.end(), points.begin(), points.end());
    if (!bPlaced)
        ReportDroppedSymbol(ls, *this);
    return bPlaced;
}
