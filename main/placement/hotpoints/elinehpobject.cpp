#include "main/placement/hotpoints/elinehpobject.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/items/apparatusmarking.h"
#include "main/lines/crossrefugobase.h"
#include "main/lines/lcontainer.h"
#include "main/lines/lcpugosimple.h"
#include "main/lines/linebase.h"
#include "main/lines/linecontainer.h"
#include "main/lines/pcontainer.h"
#include "main/lines/simpleline.h"
#include "main/lines/tablepointrequest.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/pu.h"
#include "main/placement/creators/clampcreator.h"
#include "main/placement/creators/specsymbcreator.h"
#include "main/placement/editors/editortable.h"
#include "main/placement/hotpoints/hotpointsupport.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/sheete3.h"
#include "main/project/sheete4.h"
#include "main/project/sheetkinds.h"
#include "main/project/undorecorder.h"
#include "main/symbols/crossrefugocontainer.h"
#include "main/terminals/ugoclamp.h"
#include "main/terminals/ugoclampcontainer.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"
#include "platform/win/messagebox.h"

#include <cmath>
#include <numbers>

namespace {

const char* const kDeformCaption = "Деформировать";
const char* const kTextCaption = "Переместить текст";
constexpr double kSnapDistance = 0.5;
constexpr double kTolerance = VXGeometry::LINEAR_TOLERANCE;
constexpr int kRefreshMode = 2;
constexpr int kHotPointRefreshMode = 1;
constexpr std::uint32_t kFirstRefreshFlags = 1;
constexpr std::uint32_t kDiagramRefreshFlags = 7;
constexpr std::uint32_t kRefreshFlags = 639;
// The distance from a text to its rotation handle.
constexpr double kRotationHandleDistance = 5.0;

// Line directions and the angle a marking text takes along each.
struct SDirection
{
    double dDirection;
    double dTextAngle;
};
constexpr SDirection kDirections[] = {{0, 0}, {90, 90}, {180, 0}, {270, 90}};

double CircularDifference(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

double Direction(const CDPoint& from, const CDPoint& to)
{
    return GetDirectionAngle(from.x, from.y, to.x, to.y);
}

double Distance(const CDPoint& a, const CDPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

CDPoint RotationHandle(const CDPoint& text, double dDegrees)
{
    const double dRadians = dDegrees * std::numbers::pi / 180.0;
    return text + CDPoint(kRotationHandleDistance * std::cos(dRadians),
                          kRotationHandleDistance * std::sin(dRadians));
}

// The first segment of the line's host drawing, put from a to b (sheet coordinates).
void DrawSegment(CLineBase& line, const CDPoint& a, const CDPoint& b)
{
    std::vector<Draxon::IDrawingObject*> pending{HostDrawingObject(line.GetReference())};
    while (!pending.empty()) {
        Draxon::IDrawingObject* pObject = pending.back();
        pending.pop_back();
        if (!pObject)
            continue;
        for (Draxon::IDrawingObject* pChild : pObject->Children()) {
            if (pChild->Type() != Draxon::EObjType::Segment) {
                pending.push_back(pChild);
                continue;
            }
            const CDPoint la = line.ToLocal(a);
            const CDPoint lb = line.ToLocal(b);
            Draxon::CObjectData data = pChild->Data();
            data.points = {QPointF(la.x, la.y), QPointF(lb.x, lb.y)};
            pChild->SetData(data);
            pChild->Update();
            return;
        }
    }
}

// Simple lines and buses draw the drag themselves; the drawing of the other kinds is set.
void DragEnd(CLineBase& line, Draxon::IDocument* pDocument, const CDPoint& a, const CDPoint& b)
{
    const std::int32_t nKind = line.GetLineKind();
    if (pDocument && (nKind == CLineBase::kSimple || nKind == CLineBase::kBus))
        line.DrawDragPreview(pDocument, a, b, 0, CDPoint(), false, false);
    else
        DrawSegment(line, a, b);
}

void ShowNoEditor()
{
    VXWin::CMessageBoxService::Show(
        QStringLiteral("CELineHPObject::LibHotPnt_Complete: интерфейс IEditor не "
                       "поддерживается."),
        QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
        GetDraxonMainWindow());
}

} // namespace

CELineHPObject::CELineHPObject() = default;

CELineHPObject::~CELineHPObject() = default;

CLineBase* CELineHPObject::Find()
{
    if (m_pLine)
        return m_pLine;
    HotPointSupport::FindEdited(
        m_pLine, CLineBase::kLineKindIndex,
        [](CProject& project, std::uint32_t nID) { return project.GetLContainer().FindLine(nID); },
        1, true);
    if (m_pLine)
        BuildTable();
    return m_pLine;
}

void CELineHPObject::BuildTable()
{
    CLineBase& line = *m_pLine;
    m_Rows.clear();
    std::int32_t nIndex = 0;
    const auto add = [&](EType eType, const CDPoint& point) { m_Rows[nIndex++] = {eType, point}; };
    const CDPoint start = line.ToLocal(line.GetStart());
    const CDPoint end = line.ToLocal(line.GetEnd());
    add(kStart, start);
    add(kEnd, end);
    if (line.m_Text.IsVisible()) {
        add(kMarkingText, line.m_Text.GetPosition());
        if (line.m_Text.HasRotationHandle())
            add(kTextRotation, line.m_Text.GetDirectionPoint());
    }
    if (line.GetLineKind() == CLineBase::kSimple) {
        const double dAngle = std::floor(Direction(start, end) + 0.5);
        if (std::fmod(dAngle, 90.0) != 0.0)
            add(kMiddle, CDPoint((start.x + end.x) / 2, (start.y + end.y) / 2));
    }
    if (auto* pSimple = dynamic_cast<CSimpleLine*>(&line)) {
        if (pSimple->m_StartGroupText.IsVisible() && !pSimple->m_StartGroupText.GetText().isEmpty())
            add(kGroupUpText, pSimple->m_StartGroupText.GetPosition());
        if (pSimple->m_EndGroupText.IsVisible() && !pSimple->m_EndGroupText.GetText().isEmpty())
            add(kGroupDownText, pSimple->m_EndGroupText.GetPosition());
    }
}

const CELineHPObject::SRow* CELineHPObject::Row(std::int32_t nIndex) const
{
    const auto it = m_Rows.find(nIndex);
    return it == m_Rows.end() ? nullptr : &it->second;
}

bool CELineHPObject::HasHandles()
{
    // The host edits one object's handles at a time.
    Draxon::IDocument* pDocument = HotPointSupport::ActiveDocument();
    if (pDocument && pDocument->Selection().size() > 1)
        return false;
    // Plug-in lines are edited in the plug-in mode, which no project is in yet.
    return Find() && m_pLine->GetLineKind() != CLineBase::kPlugIn;
}

std::int32_t CELineHPObject::PrepareHotPoints()
{
    Find();
    return 0;
}

std::int32_t CELineHPObject::BeginHotPoint(std::int32_t /*nIndex*/)
{
    m_bBegun = true;
    if (!Find())
        return 0;
    m_pSnapshot = m_pLine->Clone();
    m_EndAtStart = m_pLine->GetEnd();
    m_DragPoint = m_EndAtStart;
    CProject::WaitForDataForming(m_pLine->GetSheet() ? m_pLine->GetSheet()->GetProject() : nullptr,
                                 300);
    return 0;
}

std::int32_t CELineHPObject::GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex)
{
    if (!HasHandles())
        return 0;
    if (!pPoint)
        return 1;
    const SRow* pRow = Row(nIndex);
    if (!pRow)
        return 0;
    if (pRow->eType == kTextRotation) {
        HotPointSupport::Fill(*pPoint, pRow->point, HotPointSupport::kRotateCursor);
        m_AngleHint = QByteArray::number(m_pLine->m_Text.GetAngle(), 'f', 1) + "°";
        pPoint->szHint = m_AngleHint.constData();
    } else {
        HotPointSupport::Fill(*pPoint, pRow->point);
    }
    return 1;
}

std::int32_t CELineHPObject::GetHotPointHint(std::int32_t nIndex, const char** pszHint)
{
    const SRow* pRow = Find() ? Row(nIndex) : nullptr;
    if (!pRow)
        return 1;
    switch (pRow->eType) {
    case kStart:
    case kEnd:
        *pszHint = m_pLine->GetLineKind() == CLineBase::kPlugIn ? "" : kDeformCaption;
        return 1;
    case kMiddle:
        *pszHint = kDeformCaption;
        return 1;
    case kMarkingText:
    case kGroupUpText:
    case kGroupDownText:
        *pszHint = kTextCaption;
        return 1;
    case kTextRotation:
        return 0;
    }
    return 1;
}

void CELineHPObject::SquareBusEnd(const CDPoint& other, CDPoint& point)
{
    const double dQuarter = std::floor(Direction(other, point) / 90.0 + 0.5) * 90.0;
    const double dRadians = dQuarter * std::numbers::pi / 180.0;
    const double dLength = Distance(point, other);
    const CDPoint squared(other.x + dLength * std::cos(dRadians),
                          other.y + dLength * std::sin(dRadians));
    if (std::abs(squared.x - other.x) < kTolerance)
        point.x = other.x;
    else if (std::abs(squared.y - other.y) < kTolerance)
        point.y = other.y;
}

void CELineHPObject::SnapOntoLine(CDPoint& point) const
{
    CGraphSheet* pSheet = m_pLine->GetSheet();
    CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
    if (pProject)
        pProject->GetLineContainers().HasLineNear(pSheet, 0, kSnapDistance, point);
}

bool CELineHPObject::IsLengthening(bool& bAtStart) const
{
    if (!m_pSnapshot)
        return false;
    const CDPoint& start = m_pSnapshot->GetStart();
    const CDPoint& end = m_pSnapshot->GetEnd();
    if (!CDPoint::IsParallel(m_DragPoint, start, m_DragPoint, end) ||
        m_DragPoint.DistanceToSegment(start, end) <= kTolerance)
        return false;
    bAtStart = Distance(m_DragPoint, start) <= Distance(m_DragPoint, end);
    return true;
}

void CELineHPObject::RotateText(std::int32_t nIndex, const CDPoint& local)
{
    CTextFieldValuePoint& text = m_pLine->m_Text;
    const double dDirection = Direction(text.GetPosition(), local);
    const SDirection* pBest = &kDirections[0];
    for (const SDirection& row : kDirections)
        if (CircularDifference(row.dDirection, dDirection) <
            CircularDifference(pBest->dDirection, dDirection))
            pBest = &row;
    m_Rows[nIndex].point = local;
    if (pBest->dTextAngle == text.GetAngle())
        return;
    text.SetAngle(pBest->dTextAngle);
    text.MarkChanged();
    if (Draxon::IDocument* pDocument = HotPointSupport::ActiveDocument())
        m_pLine->DrawChangedTexts(pDocument);
}

std::int32_t CELineHPObject::LibHotPnt_Set(double* pXY, std::int32_t nIndex)
{
    if (!Find())
        return 0;
    const SRow* pRow = Row(nIndex);
    if (!pRow)
        return 1;
    const EType eType = pRow->eType;
    CLineBase& line = *m_pLine;
    // A bus shows its drag in its own ends: the ends of the drag's start count.
    const CLineBase& before = m_pSnapshot ? *m_pSnapshot : line;
    CDPoint n = line.ToSheet(CDPoint(pXY[0], pXY[1]));
    if (line.GetLineKind() == CLineBase::kBus && (eType == kStart || eType == kEnd))
        SquareBusEnd(eType == kStart ? before.GetEnd() : before.GetStart(), n);
    else
        SnapOntoLine(n);
    m_DragPoint = n;
    bool bAtStart = false;
    const bool bLengthening = eType == kMiddle && IsLengthening(bAtStart);
    Draxon::IDocument* pDocument = HotPointSupport::ActiveDocument();
    switch (eType) {
    case kStart:
    case kEnd:
        bAtStart = eType == kStart;
        [[fallthrough]];
    case kMiddle:
        if (eType != kMiddle || bLengthening) {
            if (before.IsFarFromEnd(n, bAtStart))
                DragEnd(line, pDocument, bAtStart ? n : before.GetStart(),
                        bAtStart ? before.GetEnd() : n);
        } else if (pDocument) {
            line.DrawDragPreview(pDocument, before.GetStart(), n, 3, before.GetEnd(), false,
                                 false);
        }
        break;
    case kMarkingText: {
        const CDPoint local = line.ToLocal(n);
        line.MoveText(local);
        m_Rows[nIndex].point = local;
        for (auto& [nRow, row] : m_Rows)
            if (row.eType == kTextRotation) {
                row.point = RotationHandle(local, line.m_Text.GetAngle());
                line.m_Text.SetDirectionPoint(row.point);
            }
        break;
    }
    case kGroupUpText:
    case kGroupDownText:
        if (auto* pSimple = dynamic_cast<CSimpleLine*>(&line)) {
            const CDPoint local = line.ToLocal(n);
            if (eType == kGroupUpText)
                pSimple->MoveStartGroupText(local);
            else
                pSimple->MoveEndGroupText(local);
            m_Rows[nIndex].point = local;
        }
        break;
    case kTextRotation:
        RotateText(nIndex, line.ToLocal(n));
        break;
    }
    return 1;
}

void CELineHPObject::PrepareSplit(CProject& project)
{
    Draxon::IDocument* pDocument = HotPointSupport::ActiveDocument();
    CLineBase& line = *m_pLine;
    m_RemovedSymbol = {};
    CCrossRefUGOContainer& symbols = project.GetCrossRefContainer();
    // Ground and frame symbols are made again on the pieces; a cross reference stays.
    if (CCrossRefUGOBase* pSymbol = symbols.FindSymbolOnLine(&line))
        if (pSymbol->GetSymbolKind() == CCrossRefUGOSpecSymb::kGround ||
            pSymbol->GetSymbolKind() == CCrossRefUGOSpecSymb::kChassis) {
            const CDPoint* pAt = pSymbol->GetAttachPoint();
            m_RemovedSymbol = {pSymbol->GetSymbolKind(), pAt ? *pAt : line.GetStart()};
            symbols.DeleteSpecSymbol(pDocument, pSymbol->GetID(), true);
        }
    m_RemovedClamps.clear();
    CUGOClampContainer& clamps = project.GetUGOClampContainer();
    for (const CDPoint& at : {m_pSnapshot->GetStart(), m_pSnapshot->GetEnd()})
        if (CUGOClamp* pClamp = clamps.FindUGOClampAt(line.GetSheet(), at)) {
            m_RemovedClamps.push_back({pClamp->GetSymbolClass(), pClamp->GetTypeCode(), at});
            clamps.DeleteUGOClamp(pDocument, pClamp->GetID(), false, true, false);
        }
}

void CELineHPObject::FinishSplit(CProject& project, const QString& sGroupText)
{
    Draxon::IDocument* pDocument = HotPointSupport::ActiveDocument();
    CGraphSheet* pSheet = m_pSnapshot->GetSheet();
    CLContainer& lines = project.GetLContainer();
    const std::int32_t nKind = m_pSnapshot->GetLineKind();
    if (!lines.FindLine(pSheet, m_EndAtStart, m_DragPoint, nKind) &&
               !lines.FindLine(pSheet, m_DragPoint, m_EndAtStart, nKind)) {
        CLineBase* pNew =
            lines.CreateLineSegment(pDocument, pSheet, m_EndAtStart, m_DragPoint, nKind,
                                    m_pSnapshot->GetLineStyle(), true, false, nullptr);
        if (auto* pSimple = dynamic_cast<CSimpleLine*>(pNew); pSimple && !sGroupText.isEmpty()) {
            if (pSimple->GetStart().Coincides(m_EndAtStart))
                pSimple->m_StartGroupText.SetText(sGroupText);
            else
                pSimple->m_EndGroupText.SetText(sGroupText);
        }
    }
    if (m_RemovedSymbol.nKind != 0) {
        CSpecSymbCreator creator;
        creator.m_pDocument = pDocument;
        creator.m_nKind = m_RemovedSymbol.nKind;
        creator.CreateAt(m_RemovedSymbol.point, false);
    }
    if (!dynamic_cast<CSheetE3*>(CProjectContainer::Instance().GetActiveSheet(false)))
        return;
    for (const SRemovedClamp& clamp : m_RemovedClamps) {
        CClampCreator creator(clamp.nKind, clamp.nType);
        creator.InsertClamp(pDocument, pSheet, clamp.point);
    }
}

void CELineHPObject::Commit(EType eType)
{
    CLineBase& line = *m_pLine;
    auto* pSimple = dynamic_cast<CSimpleLine*>(&line);
    const QString sGroupText = pSimple ? pSimple->m_EndGroupText.GetText() : QString();
    CEditorRef editor = CEditorTable::Instance().QueryEditor(&line);
    if (!editor) {
        ShowNoEditor();
        return;
    }
    CGraphSheet* pSheet = line.GetSheet();
    CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
    if (!pProject)
        return;
    Draxon::IDocument* pDocument = HotPointSupport::ActiveDocument();
    bool bAtStart = false;
    const bool bSplit = eType == kMiddle && !IsLengthening(bAtStart);
    if (bSplit && m_DragPoint.DistanceToSegment(m_pSnapshot->GetStart(), m_pSnapshot->GetEnd()) <=
                      kTolerance) {
        // Dropped back onto the line: only the drawing of the drag goes.
        if (pDocument)
            line.Redraw(pDocument);
        return;
    }
    CPContainer& points = pProject->GetPContainer();
    CLContainer& lines = pProject->GetLContainer();
    const bool bDiagram = IsSheetE4toE6(pSheet);
    SetDrawingOn(false);
    if (bDiagram && line.GetLineKind() == CLineBase::kGroup) {
        std::vector<CLCPUGOSimple*> earlier;
        points.CollectNewPointSymbols(earlier);
    }
    lines.ResetMergeState();
    CPU* pNet = line.GetWires().empty() ? nullptr : line.GetWires().front()->m_pPU;
    const std::uint32_t nNet = pNet ? pNet->GetID() : 0;
    if (bSplit) {
        if (pDocument)
            line.DrawDragPreview(pDocument, line.GetStart(), m_DragPoint, 3, line.GetEnd(), false,
                                 true);
        PrepareSplit(*pProject);
    }
    editor->ReadFromHost(IEditor::kOwnReference);
    editor->SetTransferFlag(1);
    editor->CompleteEdit(1);
    if (bSplit)
        FinishSplit(*pProject, sGroupText);
    SetDrawingOn(true);
    pProject->Refresh(pDocument, pSheet, kRefreshMode, kFirstRefreshFlags);
    if (CPU* pNode = nNet ? pProject->GetPUContainer().FindPU(nNet) : nullptr)
        pNode->SetNeedsRefresh(true);
    if (bDiagram) {
        std::vector<CLCPUGOSimple*> made;
        points.CollectNewPointSymbols(made);
        for (CLCPUGOSimple* pSymbol : made)
            if (TakesTablePoint(*pSymbol))
                PostTablePointRequest(*pProject, *pSymbol);
    }
    const bool bE4 = dynamic_cast<CSheetE4*>(pSheet) != nullptr;
    pProject->Refresh(pDocument, pSheet, bE4 ? kRefreshMode : kHotPointRefreshMode,
                      bE4 ? kDiagramRefreshFlags : kRefreshFlags);
    if (lines.Holds(m_pLine))
        editor->SetTransferFlag(0);
    CUndoRecorder::Instance().PostUndoSave();
}

void CELineHPObject::End()
{
    m_pSnapshot.reset();
    // The handles follow the line as the drag left it; an edit that removed it leaves none.
    CLContainer* pLines = m_pLine ? m_pLine->GetContainer() : nullptr;
    if (pLines && pLines->Holds(m_pLine)) {
        BuildTable();
    } else {
        m_pLine = nullptr;
        m_Rows.clear();
    }
    FlushDocumentRefresh();
    ResetMacroObjectUpdateGuard();
}

std::int32_t CELineHPObject::LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept)
{
    if (m_bBegun)
        m_bBegun = false;
    else
        BeginHotPoint(nIndex);
    if (!Find())
        return 0;
    const SRow* pRow = Row(nIndex);
    if (!nAccept) {
        if (m_pSnapshot) {
            m_pLine->CopyFrom(*m_pSnapshot);
            if (Draxon::IDocument* pDocument = HotPointSupport::ActiveDocument())
                m_pLine->Redraw(pDocument);
        }
    } else if (pRow && m_pSnapshot &&
               (pRow->eType == kStart || pRow->eType == kEnd || pRow->eType == kMiddle)) {
        Commit(pRow->eType);
    }
    End();
    return 0;
}
