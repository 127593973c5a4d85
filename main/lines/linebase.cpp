#include "main/lines/linebase.h"

#include "main/entry/host/hostobjects.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/cable.h"
#include "main/items/cablecontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/pointquery.h"
#include "main/lines/sheetindex.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/geometry/pointstream.h"
#include "main/nets/pu.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectloadstruct.h"
#include "platform/core/vxerror.h"
#include "platform/draxon/idocument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double SquaredDistance(const CDPoint& a, const CDPoint& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
}

bool Coincide(const CDPoint& a, const CDPoint& b)
{
    return SquaredDistance(a, b) <= VXGeometry::COINCIDENCE_SQUARED;
}

// The first segment of a macro object's drawing, looked for inside its drawing groups too.
Draxon::IDrawingObject* FirstSegment(std::uint32_t nReference)
{
    Draxon::IDrawingObject* pObject = HostDrawingObject(nReference);
    if (!pObject)
        return nullptr;
    for (Draxon::IDrawingObject* pChild : pObject->Children()) {
        if (pChild->Type() == Draxon::EObjType::Segment)
            return pChild;
        if (pChild->Type() == Draxon::EObjType::Group)
            if (Draxon::IDrawingObject* pInner = FirstSegment(pChild->Reference()))
                return pInner;
    }
    return nullptr;
}

} // namespace

double CLineBase::EndTolerance(std::int32_t nLineKind)
{
    switch (nLineKind) {
    case 1:
        return 2.0002;
    case 2:
    case 3:
    case 5:
    case 6:
        return 0.0002;
    case 4:
        return 3.0002;
    default:
        return -1.0;
    }
}

CLineBase::CLineBase(std::int32_t nKind, std::uint32_t nID, CGraphSheet* pSheet,
                     const CDPoint& start, const CDPoint& end, CLContainer* pContainer)
    : CMacroObject(nKind, nID, pSheet), m_pContainer(pContainer)
{
    m_Start = start;
    m_Start.Round(0);
    m_End = end;
    m_End.Round(0);
    m_CommittedStart = m_Start;
    m_CommittedEnd = m_End;
    m_Text.SetVisible(false);
}

CLineBase::~CLineBase() = default;

const CLineHostStyle& CLineBase::GetHostStyle() const
{
    static const CLineHostStyle kDefault;
    return m_pHostStyle ? *m_pHostStyle : kDefault;
}

CPContainer* CLineBase::GetPointContainer() const
{
    CProject* pProject = m_pSheet ? m_pSheet->GetProject() : nullptr;
    return pProject ? &pProject->GetPContainer() : nullptr;
}

bool CLineBase::MoveEnd(CDPoint& end, const CDPoint& point)
{
    if (Coincide(end, point))
        return false;
    const CDPoint old = end;
    end = point;
    end.Round(0);
    PlaceChanged();
    if (CPContainer* pPoints = GetPointContainer())
        pPoints->ReindexAtPoint(old, m_pSheet->GetID());
    return true;
}

void CLineBase::PlaceChanged()
{
    if (m_pIndex)
        m_pIndex->Update(this);
}

bool CLineBase::BoxOf(const CLineBase& line, CDPoint& corner1, CDPoint& corner2)
{
    corner1 = line.m_Start;
    corner2 = line.m_End;
    return true;
}

void CLineBase::SetStart(const CDPoint& point)
{
    MoveEnd(m_Start, point);
}

void CLineBase::SetEnd(const CDPoint& point)
{
    MoveEnd(m_End, point);
}

void CLineBase::CommitEnds(const CDPoint& start, const CDPoint& end)
{
    m_CommittedStart = start;
    m_CommittedStart.Round(0);
    m_CommittedEnd = end;
    m_CommittedEnd.Round(0);
}

bool CLineBase::EndsUnchanged() const
{
    return (Coincide(m_Start, m_CommittedStart) && Coincide(m_End, m_CommittedEnd)) ||
           (Coincide(m_Start, m_CommittedEnd) && Coincide(m_End, m_CommittedStart));
}

bool CLineBase::IsFarFromEnd(const CDPoint& point, bool bAtStart) const
{
    const double dTolerance = EndTolerance(GetLineKind());
    return std::sqrt(SquaredDistance(point, bAtStart ? m_Start : m_End)) > dTolerance;
}

bool CLineBase::IsNearPoint(double dTolerance, CDPoint& point) const
{
    if (GetLineKind() == kPlugIn)
        return std::sqrt(SquaredDistance(point, m_Start)) <= dTolerance;
    if (CDPoint::BoxesApart(m_Start, m_End, CDPoint(point.x - dTolerance, point.y + dTolerance),
                            CDPoint(point.x + dTolerance, point.y - dTolerance)))
        return false;
    CDPoint nearest;
    if (point.NearestPointOnSegment(m_Start, m_End, nearest) >= dTolerance)
        return false;
    point = nearest;
    return true;
}

void CLineBase::SetStyle(std::int32_t nStyle)
{
    m_bHostStyle = nStyle > kLastOwnStyle;
    if (m_bHostStyle) {
        if (!m_pHostStyle)
            m_pHostStyle = std::make_unique<CLineHostStyle>();
        m_pHostStyle->ReadFromHost(nStyle);
    }
    m_nStyle = nStyle;
}

CLWire* CLineBase::AddWire()
{
    auto pWire = std::make_unique<CLWire>(this, m_nNextWireNumber++);
    pWire->m_bChanged = true;
    m_Wires.push_back(std::move(pWire));
    return m_Wires.back().get();
}

CLWire* CLineBase::FindWire(std::uint32_t nNumber) const
{
    for (const auto& pWire : m_Wires)
        if (pWire->m_nNumber == nNumber)
            return pWire.get();
    return nullptr;
}

bool CLineBase::HasWireOfNode(const std::vector<CLWire*>& wires, std::uint32_t nPU)
{
    return std::any_of(wires.begin(), wires.end(),
                       [nPU](const CLWire* p) { return p->m_pPU && p->m_pPU->GetID() == nPU; });
}

bool CLineBase::CollectChangedNode(std::vector<CPU*>& nodes) const
{
    if (m_Wires.empty())
        return true;
    for (const auto& pWire : m_Wires) {
        CPU* pPU = pWire->m_pPU;
        if (!pPU)
            return true;
        if (pPU->NeedsRefresh()) {
            if (std::none_of(nodes.begin(), nodes.end(),
                             [pPU](const CPU* p) { return p->GetID() == pPU->GetID(); }))
                nodes.push_back(pPU);
            return true;
        }
    }
    return false;
}

bool CLineBase::HasChangedNode() const
{
    return m_Wires.empty() || std::any_of(m_Wires.begin(), m_Wires.end(), [](const auto& p) {
               return p->m_pPU && p->m_pPU->NeedsRefresh();
           });
}

void CLineBase::CollectLineNodes(const std::vector<CLineBase*>& lines, std::vector<CPU*>& nodes)
{
    for (const CLineBase* pLine : lines)
        for (const auto& pWire : pLine->m_Wires)
            if (pWire->m_pPU && std::find(nodes.begin(), nodes.end(), pWire->m_pPU) == nodes.end())
                nodes.push_back(pWire->m_pPU);
}

void CLineBase::SetCableID(std::uint32_t nID)
{
    if (std::exchange(m_nCableID, nID) != nID)
        Refresh();
}

void CLineBase::SetTraceSurfaceID(std::uint32_t nID)
{
    if (std::exchange(m_nTraceSurfaceID, nID) != nID)
        Refresh();
}

void CLineBase::ResolveLineReferences(CCableContainer& cables)
{
    if (m_nCableID != 0 || m_strCableName.isEmpty())
        return;
    if (const CCable* pCable = cables.FindByNumber(m_strCableName))
        SetCableID(pCable->GetID());
}

void CLineBase::ClearCableAndSurface()
{
    m_nCableID = 0;
    m_nTraceSurfaceID = 0;
    m_strSurfacePrefix.clear();
    m_strSurfaceSuffix.clear();
    m_strCablePrefix.clear();
    m_strCableSuffix.clear();
    m_bShowSurface = 0;
    m_bShowCable = 0;
}

QString CLineBase::GetCableAndSurfaceText(const QString& sSurface, const QString& sCable) const
{
    QString s;
    if (m_bShowSurface && !sSurface.isEmpty())
        s += m_strSurfacePrefix + sSurface + m_strSurfaceSuffix;
    if (m_bShowCable && !sCable.isEmpty())
        s += m_strCablePrefix + sCable + m_strCableSuffix;
    return s;
}

bool CLineBase::Differs(const CLineBase& other) const
{
    if (GetID() != other.GetID() || m_Text.GetText() != other.m_Text.GetText() ||
        m_Text.IsVisible() != other.m_Text.IsVisible() ||
        m_nNextWireNumber != other.m_nNextWireNumber || m_Wires.size() != other.m_Wires.size())
        return true;
    for (std::size_t i = 0; i < m_Wires.size(); ++i)
        if (m_Wires[i]->Differs(*other.m_Wires[i]))
            return true;
    return !Coincide(m_Start, other.m_Start) || !Coincide(m_End, other.m_End) ||
           m_nStyle != other.m_nStyle;
}

void CLineBase::InitFromLine(const CLineBase& other)
{
    CopyPlacement(other);
    m_Text = other.m_Text;
    m_nNextWireNumber = other.m_nNextWireNumber;
    SetStart(other.m_Start);
    SetEnd(other.m_End);
    m_CommittedStart = other.m_Start;
    m_CommittedEnd = other.m_End;
    m_nStyle = other.m_nStyle;
    m_bHostStyle = other.m_bHostStyle;
    m_pHostStyle =
        other.m_pHostStyle ? std::make_unique<CLineHostStyle>(*other.m_pHostStyle) : nullptr;
}

void CLineBase::AssignFrom(const CLineBase& other)
{
    const std::size_t n = std::min(m_Wires.size(), other.m_Wires.size());
    for (std::size_t i = 0; i < n; ++i)
        m_Wires[i]->Assign(*other.m_Wires[i]);
    InitFromLine(other);
}

void CLineBase::AssignGeometryFrom(const CLineBase& other)
{
    InitFromLine(other);
}

void CLineBase::MoveTextField(CTextFieldValuePoint& text, std::uint32_t nIndex,
                              const CDPoint& point)
{
    const CDPoint old = text.GetPosition();
    if (text.SetPosition(point) <= VXGeometry::COINCIDENCE_SQUARED)
        return;
    text.ClearChanged();
    const std::uint32_t nObject = FindSubObjectByAttribute(
        GetReference(), std::int32_t(Draxon::EObjType::Text), m_nTextAttrKind, nIndex);
    const double dx = point.x - old.x;
    const double dy = point.y - old.y;
    MoveHostObject(nObject, &dx, &dy);
}

void CLineBase::MoveText(const CDPoint& point)
{
    MoveTextField(m_Text, 0, point);
}

std::int32_t CLineBase::CopyPropertiesFrom(const CLineBase& other)
{
    m_Text = other.m_Text;
    m_nNextWireNumber = other.m_nNextWireNumber;
    m_nStyle = other.m_nStyle;
    m_bHostStyle = other.m_bHostStyle;
    m_pHostStyle =
        other.m_pHostStyle ? std::make_unique<CLineHostStyle>(*other.m_pHostStyle) : nullptr;
    // The copies join the project's nodes themselves.
    m_Wires.clear();
    for (const auto& pWire : other.m_Wires) {
        auto pCopy = std::make_unique<CLWire>(this, pWire->m_nNumber);
        pCopy->m_pPU = pWire->m_pPU;
        pCopy->m_bChanged = pWire->m_bChanged;
        m_Wires.push_back(std::move(pCopy));
    }
    return GetLineKind();
}

void CLineBase::CopyBaseFrom(const CLineBase& other)
{
    InitFromLine(other);
    m_Wires.clear();
    for (const auto& pWire : other.m_Wires) {
        m_Wires.push_back(pWire->Clone());
        m_Wires.back()->m_pLine = this;
    }
}

std::uint32_t CLineBase::Draw(Draxon::IDocument* pDocument, bool bBind)
{
    if (m_bSuppressed)
        return 0xFFFFFFFFu;
    if (!IsDrawingOn()) {
        m_bDrawPending = true;
        return 0;
    }
    if (!pDocument)
        throw CVXError(Draxon::errHostPointer, QStringLiteral("Нет документа"));
    // The host places a macro object's content relative to it: the macro object stands at the
    // line's placement with angle 0 and its content, texts included, is drawn in its own
    // coordinates into a drawing group named "1".
    m_dAngle = 0.0;
    Draxon::CObjectData macro;
    macro.eType = Draxon::EObjType::Macro;
    macro.points = {QPointF(m_Point.x, m_Point.y)};
    Draxon::IDrawingObject* pMacro = pDocument->AddObject(macro);
    pMacro->Update();
    const std::uint32_t nReference = pMacro->Reference();
    m_nDrawTarget = AddDrawingGroup(pDocument, nReference);
    DrawGeometry(pDocument, false);
    m_nDrawTarget = 0;
    pMacro->Update();
    m_lReference = nReference;
    ReadHostPlacement(nReference);
    if (bBind)
        BindHostObject(nReference);
    UpdateHostObject(pDocument, nReference, false);
    return nReference;
}

void CLineBase::Redraw(Draxon::IDocument* pDocument)
{
    const std::uint32_t nMacro = GetReference();
    if (nMacro == 0)
        return;
    ClearMacroSubObjects(nMacro);
    UpdateHostObject(pDocument, nMacro, true);
    m_nDrawTarget = AddDrawingGroup(pDocument, nMacro);
    DrawGeometry(pDocument, false);
    m_nDrawTarget = 0;
    UpdateHostObject(pDocument, nMacro, false);
}

void CLineBase::UpdatePlacement(Draxon::IDocument* /*pDocument*/, std::uint32_t nReference)
{
    const CDPoint start = ToLocal(m_Start);
    const CDPoint end = ToLocal(m_End);
    ReadHostPlacement(nReference == 0xFFFFFFFFu ? GetReference() : nReference);
    SetStart(ToSheet(start));
    SetEnd(ToSheet(end));
}

CConPoint* CLineBase::FindPointAt(CGraphSheet* pSheet, const CDPoint& point) const
{
    CPContainer* pPoints = GetPointContainer();
    if (!pPoints)
        return nullptr;
    CPointQuery query;
    CDPoint at = point;
    InitLinePointQuery(query, pSheet, false, &at, nullptr);
    pPoints->FindAtPoint(query);
    return query.pFoundPoint;
}

void CLineBase::CalcIndentedSegment(bool bSheetCoordinates, CDPoint& drawnStart,
                                    CDPoint& drawnEnd) const
{
    const double dRadians =
        GetDirectionAngle(m_Start.x, m_Start.y, m_End.x, m_End.y) * std::numbers::pi / 180.0;
    const int nSelector = IndentSelector();
    const auto indentAt = [this, nSelector](const CDPoint& at) {
        const CConPoint* pPoint = FindPointAt(m_pSheet, at);
        return pPoint ? pPoint->GetLineIndent(nSelector) : 0.0;
    };
    const double i = indentAt(m_Start);
    const double j = indentAt(m_End);
    drawnStart = i != 0.0
                     ? CDPoint::RotateAbout(CDPoint(m_Start.x + i, m_Start.y), dRadians, m_Start)
                     : m_Start;
    drawnEnd =
        j != 0.0 ? CDPoint::RotateAbout(CDPoint(m_End.x - j, m_End.y), dRadians, m_End) : m_End;
    if (!bSheetCoordinates) {
        drawnStart = ToLocal(drawnStart);
        drawnEnd = ToLocal(drawnEnd);
    }
}

void CLineBase::AddSegment(Draxon::IDocument* pDocument, std::uint32_t nParent, const CDPoint& a,
                           const CDPoint& b) const
{
    Draxon::CObjectData d;
    d.eType = Draxon::EObjType::Segment;
    d.style.nLineStyle = m_nStyle;
    d.points = {QPointF(a.x, a.y), QPointF(b.x, b.y)};
    Draxon::IDrawingObject* pParent = nParent ? pDocument->Object(nParent) : nullptr;
    pDocument->AddObject(d, pParent)->Update();
}

void CLineBase::SyncSegmentFromHost(std::uint32_t nReference, CDPoint& drawnStart,
                                    CDPoint& drawnEnd)
{
    if (nReference == 0xFFFFFFFFu)
        nReference = GetReference();
    ReadHostPlacement(nReference);
    Draxon::IDrawingObject* pSegment = FirstSegment(nReference);
    if (!pSegment)
        return;
    const std::vector<QPointF>& pts = pSegment->Data().points;
    const CDPoint start = ToSheet(CDPoint(pts[0].x(), pts[0].y()));
    const CDPoint end = ToSheet(CDPoint(pts[1].x(), pts[1].y()));
    drawnStart = start;
    drawnEnd = end;
    SetStart(start);
    SetEnd(end);
    CalcIndentedSegment(true, drawnStart, drawnEnd);
    Draxon::CObjectData d = pSegment->Data();
    const CDPoint a = ToLocal(drawnStart);
    const CDPoint b = ToLocal(drawnEnd);
    d.points = {QPointF(a.x, a.y), QPointF(b.x, b.y)};
    pSegment->SetData(d);
    pSegment->Update();
}

void CLineBase::SaveBase(omemstream& out) const
{
    CMacroObject::Save(out);
    WriteCDPoint(out, m_Start);
    WriteCDPoint(out, m_End);
    m_Text.Save(out);
    WriteValue(out, std::uint32_t(m_Wires.size()));
    for (const auto& pWire : m_Wires)
        pWire->Save(out);
    WriteValue(out, m_nStyle);
    WriteValue(out, m_bHostStyle);
    if (m_bHostStyle)
        GetHostStyle().Save(out);
}

bool CLineBase::LoadBase(CProjectLoadStruct& ls)
{
    imemstream& in = ls.m_stream;
    // A record naming a missing sheet or node is still read to its end, so that the records
    // after it stay in step; the caller drops the line.
    bool bKeep = CMacroObject::LoadBase(ls);
    ReadCDPoint(in, m_Start);
    ReadCDPoint(in, m_End);
    PlaceChanged();
    m_CommittedStart = m_Start;
    m_CommittedEnd = m_End;
    m_Text.Load(in, ls.m_nVersion);
    if (ls.m_nVersion < 103) {
        CDPoint discarded;
        ReadCDPoint(in, discarded);
    }
    std::uint32_t nWires = 0;
    ReadValue(in, nWires);
    if (in.fail() || std::uint64_t(nWires) * 8 > in.remaining())
        throw CVXError(1, QStringLiteral("Данные проекта повреждены: линия связи %1 (число "
                                         "проводов %2 больше данных).")
                              .arg(GetID())
                              .arg(nWires));
    m_Wires.clear();
    for (std::uint32_t i = 0; i < nWires; ++i) {
        auto pWire = std::make_unique<CLWire>(this, 0);
        if (!pWire->Load(ls))
            bKeep = false;
        // A loaded line never hands out a number that one of its wires already has.
        m_nNextWireNumber = std::max(m_nNextWireNumber, pWire->m_nNumber + 1);
        m_Wires.push_back(std::move(pWire));
    }
    if (ls.m_nVersion > 289) {
        ReadValue(in, m_nStyle);
        ReadValue(in, m_bHostStyle);
        if (m_bHostStyle) {
            if (!m_pHostStyle)
                m_pHostStyle = std::make_unique<CLineHostStyle>();
            m_pHostStyle->Load(in);
            // The host numbers the styles of its session: the stored number may name another.
            if (const std::int32_t nHostStyle = m_pHostStyle->RegisterWithHost())
                m_nStyle = nHostStyle;
        } else if (GetLineKind() == kGroup && m_nStyle != 7)
            SetStyle(7);
    }
    if (in.fail())
        throw CVXError(
            1,
            QStringLiteral("Данные проекта повреждены: линия связи %1 обрывается.").arg(GetID()));
    return bKeep;
}
