// The line-break symbol: its arrow, its text about the partner and its record.

#include "main/lines/crossrefugobase.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/entry/host/libraryattributes.h"
#include "main/entry/streams/streamvalues.h"
#include "main/items/apparatusmarking.h"
#include "main/lines/busline.h"
#include "main/lines/documentsetting.h"
#include "main/lines/lccrossref.h"
#include "main/lines/linebase.h"
#include "main/lines/linetext.h"
#include "main/lines/lwire.h"
#include "main/lines/markdrawing.h"
#include "main/nets/conpoint.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/geometry/pointstream.h"
#include "main/nets/pu.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectloadstruct.h"
#include "main/symgraphics/draw/symboldrawing.h"
#include "platform/draxon/idocument.h"
#include "platform/win/messagebox.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kStem = 7.0;
constexpr double kBarb = 5.0;
constexpr double kBarbDegrees = 10.0;
constexpr std::int32_t kTextStyle = 17;
// The display options of line breaks on simple lines; those of group lines follow them.
constexpr std::int32_t kFlagsOfLines = 106;
constexpr std::int32_t kFlagsOfGroupLines = 110;
constexpr std::int32_t kGroupLineStyle = 7;
constexpr std::uint32_t kLineBreakViewNameVersion = 244;

double Radians(double dDegrees)
{
    return dDegrees * std::numbers::pi / 180.0;
}

// The tip and the two barb ends, in the direction frame of the symbol.
const std::array<CDPoint, 3>& ArrowOffsets()
{
    static const std::array<CDPoint, 3> offsets = {
        CDPoint(kStem, 0),
        CDPoint(kStem - kBarb * std::cos(Radians(kBarbDegrees)),
                kBarb * std::sin(Radians(kBarbDegrees))),
        CDPoint(kStem - kBarb * std::cos(Radians(kBarbDegrees)),
                -kBarb * std::sin(Radians(kBarbDegrees)))};
    return offsets;
}

CDPoint DefaultTextOffset()
{
    return CDPoint(ArrowOffsets()[1].x - 1.0, 1.0);
}

// Text angles in this half turn are turned over, so that the text reads upright.
bool TurnedOver(double dAngle)
{
    return dAngle > 112.5 && dAngle <= 292.5;
}

CDPoint Rotate(const CDPoint& p, double dDegrees, const CDPoint& centre)
{
    const double a = Radians(dDegrees);
    const CDPoint d = p - centre;
    return CDPoint(centre.x + d.x * std::cos(a) - d.y * std::sin(a),
                   centre.y + d.x * std::sin(a) + d.y * std::cos(a));
}

bool IsBlank(const QString& s)
{
    return s.trimmed().isEmpty();
}

// Whether the node's marking sorts after the other's: blank markings go last.
bool IsMarkingAfter(const CPU& node, const CPU& other)
{
    const QString sMine = node.GetMarking();
    const QString sOther = other.GetMarking();
    if (IsBlank(sMine) || IsBlank(sOther))
        return IsBlank(sMine) && !IsBlank(sOther);
    return QString::compare(sMine, sOther) > 0;
}

void AddUnique(std::vector<CPU*>& nodes, CPU* pNode)
{
    if (pNode && std::find(nodes.begin(), nodes.end(), pNode) == nodes.end())
        nodes.push_back(pNode);
}

// The nodes on one side of a group-line break: of its connection points, then of the last wires
// of the simple lines that branch off its harness.
std::vector<CPU*> HarnessNodes(CLineBase* pLine)
{
    std::vector<CLineBase*> groupLines;
    std::vector<CLineBase*> simpleLines;
    std::vector<CConPoint*> points;
    pLine->CollectConnectedLines(groupLines, simpleLines, points, true, QString(), true);
    std::vector<CPU*> nodes;
    for (const CConPoint* pPoint : points)
        for (CPU* pNode : pPoint->GetPUs())
            AddUnique(nodes, pNode);
    for (const CLineBase* pSimple : simpleLines)
        if (const CLWire* pWire = pSimple->GetLastWire())
            AddUnique(nodes, pWire->m_pPU);
    return nodes;
}

bool IsGroupLine(const CLineBase* pLine)
{
    return pLine && pLine->GetLineKind() == CLineBase::kGroup;
}

} // namespace

CCrossRefUGO::CCrossRefUGO(std::uint32_t nID, CGraphSheet* pSheet, std::int32_t nPairKind)
    : CCrossRefUGOBase(nID, pSheet, nPairKind), m_TextOffset(DefaultTextOffset())
{
}

double CCrossRefUGO::GetLineAngle() const
{
    const CLineBase* pLine = GetLine();
    if (!pLine)
        return 0.0;
    const CDPoint& from = GetLineEnd() ? pLine->GetEnd() : pLine->GetStart();
    const CDPoint& to = GetLineEnd() ? pLine->GetStart() : pLine->GetEnd();
    return GetDirectionAngle(from.x, from.y, to.x, to.y);
}

CCrossRefUGO* CCrossRefUGO::GetPartner() const
{
    const auto* pPair = dynamic_cast<const CLCCrossRef*>(GetConnection());
    if (!pPair)
        return nullptr;
    return pPair->GetFirstSymbol() == this ? pPair->GetSecondSymbol() : pPair->GetFirstSymbol();
}

void CCrossRefUGO::DrawContent(Draxon::IDocument* pDocument, std::uint32_t nMacro)
{
    Draxon::IDrawingObject* pMacro = pDocument->Object(nMacro);
    if (!pMacro)
        return;
    const CDPoint at = ToLocal(*GetAttachPoint());
    m_dDirection = GetLineAngle();
    for (std::size_t i = 0; i < 3; ++i) {
        const CDPoint p = MarkDrawing::RotateDegrees(at + ArrowOffsets()[i], m_dDirection, at);
        m_ArrowX[i] = p.x;
        m_ArrowY[i] = p.y;
    }
    const auto segment = [&](const CDPoint& a, std::size_t nTo) {
        Draxon::CObjectData data;
        data.eType = Draxon::EObjType::Segment;
        data.points = {QPointF(a.x, a.y), QPointF(m_ArrowX[nTo], m_ArrowY[nTo])};
        data.style.nLineStyle = 1;
        pDocument->AddObject(data, pMacro)->Update();
    };
    segment(at, 0);
    if (GetSymbolKind() == kSameView) {
        const CDPoint tip(m_ArrowX[0], m_ArrowY[0]);
        segment(tip, 1);
        segment(tip, 2);
    }
    UpdateZoneText(pDocument);
    UpdateViewName();
    pMacro->Update();
}

std::uint32_t CCrossRefUGO::Draw(Draxon::IDocument* pDocument, bool bBind)
{
    if (!pDocument)
        return 0;
    UpdateMacroObjectFromHost(pDocument);
    Draxon::CObjectData macro;
    macro.eType = Draxon::EObjType::Macro;
    macro.points = {QPointF(m_Point.x, m_Point.y)};
    Draxon::IDrawingObject* pMacro = pDocument->AddObject(macro);
    pMacro->Update();
    DrawContent(pDocument, pMacro->Reference());
    const std::uint32_t nReference = pMacro->Reference();
    SetTextFromPartner(pDocument, nReference);
    ReadHostPlacement(nReference);
    if (bBind)
        BindHostObject(nReference);
    UpdateHostObject(pDocument, nReference, false);
    return nReference;
}

std::uint32_t CCrossRefUGO::Rebuild(Draxon::IDocument* pDocument)
{
    if (!pDocument)
        return 0;
    std::uint32_t nReference = GetReference();
    if (nReference) {
        ClearMacroSubObjects(nReference);
        UpdateHostObject(pDocument, nReference, false);
    } else {
        Draxon::CObjectData macro;
        macro.eType = Draxon::EObjType::Macro;
        macro.points = {QPointF(m_Point.x, m_Point.y)};
        Draxon::IDrawingObject* pMacro = pDocument->AddObject(macro);
        pMacro->Update();
        nReference = pMacro->Reference();
    }
    DrawContent(pDocument, nReference);
    UpdateHostObject(pDocument, nReference, true);
    // The text was taken with the old content: it is drawn anew.
    m_Text.SetMoved(true);
    SetTextFromPartner(pDocument, nReference);
    return nReference;
}

void CCrossRefUGO::SyncFromHost(Draxon::IDocument* pDocument, std::uint32_t nReference)
{
    ReadHostPlacement(nReference == std::uint32_t(-1) ? GetReference() : nReference);
    UpdateZoneText(pDocument);
    UpdateViewName();
}

void CCrossRefUGO::UpdatePlacement(Draxon::IDocument* pDocument, std::uint32_t nReference)
{
    SyncFromHost(pDocument, nReference);
}

QString CCrossRefUGO::GetText(const CCrossRefUGO* pShown) const
{
    const CGraphSheet* pMine = GetSheet();
    const CGraphSheet* pTheirs = pShown ? pShown->GetSheet() : nullptr;
    if (!pShown || (pMine && pTheirs && pMine->GetID() == pTheirs->GetID()))
        return BuildText(pShown, nullptr, QString(), QString());
    const TextFlags flags = pShown->GetTextFlags();
    return BuildText(pShown, &flags, GetDocumentDesignation(), pShown->GetDocumentDesignation());
}

CCrossRefUGO::TextFlags CCrossRefUGO::GetTextFlags() const
{
    const CLineBase* pLine = GetLine();
    const std::int32_t nFirst =
        pLine && pLine->GetLineStyle() == kGroupLineStyle ? kFlagsOfGroupLines : kFlagsOfLines;
    const CGraphSheet* pSheet = GetSheet();
    TextFlags flags;
    flags.bNetMarking = DocumentSetting(pSheet, nFirst) != 0;
    flags.bSheet = DocumentSetting(pSheet, nFirst + 1) != 0;
    flags.bZone = DocumentSetting(pSheet, nFirst + 2) != 0;
    flags.bDocument = DocumentSetting(pSheet, nFirst + 3) != 0;
    return flags;
}

QString CCrossRefUGO::BuildText(const CCrossRefUGO* pShown, const TextFlags* pFlags,
                                const QString& sDesignation, const QString& sShownDesignation) const
{
    const TextFlags flags = pFlags ? *pFlags : GetTextFlags();
    QString sText = QStringLiteral("   ");
    if (flags.bNetMarking)
        sText += GetNetMarkings(pShown);
    bool bOpen = false;
    const auto open = [&sText, &bOpen] {
        sText += bOpen ? QStringLiteral(",") : QStringLiteral("(");
        bOpen = true;
    };
    if (flags.bDocument && !sDesignation.isEmpty() && !sShownDesignation.isEmpty() &&
        sDesignation != sShownDesignation) {
        open();
        sText += sDesignation;
    }
    if (flags.bSheet) {
        const QString sSheet = GetSheetText();
        if (!sSheet.isEmpty()) {
            open();
            sText += sSheet;
        }
    }
    if (flags.bZone && !m_sZoneText.isEmpty()) {
        open();
        sText += m_sZoneText + QStringLiteral(")");
    } else if (bOpen) {
        sText += QStringLiteral(")");
    }
    return sText;
}

QString CCrossRefUGO::GetNetMarkings(const CCrossRefUGO* pShown) const
{
    CLineBase* pLine = GetLine();
    CLineBase* pShownLine = pShown ? pShown->GetLine() : nullptr;
    std::vector<CPU*> nodes;
    if (IsGroupLine(pLine) && IsGroupLine(pShownLine)) {
        // The nodes that pass the break: on this side and on the shown symbol's side.
        const std::vector<CPU*> mine = HarnessNodes(pLine);
        for (CPU* pNode : HarnessNodes(pShownLine))
            if (std::find(mine.begin(), mine.end(), pNode) != mine.end())
                AddUnique(nodes, pNode);
        std::stable_sort(nodes.begin(), nodes.end(),
                         [](const CPU* a, const CPU* b) { return IsMarkingAfter(*b, *a); });
    } else if (pLine) {
        for (const auto& pWire : pLine->GetWires())
            if (pWire->m_pPU)
                nodes.push_back(pWire->m_pPU);
    }
    QStringList markings;
    for (const CPU* pNode : nodes)
        markings << pNode->GetMarking();
    return markings.join(QLatin1Char(','));
}

QString CCrossRefUGO::GetSheetText() const
{
    if (!m_sViewName.isEmpty())
        return m_sViewName;
    return GetSheet() ? GetSheet()->GetNumberText() : QString();
}

QString CCrossRefUGO::GetDocumentDesignation() const
{
    const CDocumentBase* pDocument = GetSheet() ? GetSheet()->GetDocument() : nullptr;
    return pDocument ? pDocument->GetText(CDocumentBase::kDesignation) : QString();
}

const CDPoint& CCrossRefUGO::ComputeTextPoint()
{
    const CDPoint& at = *GetAttachPoint();
    const double dAngle = GetLineAngle();
    const double dy = TurnedOver(dAngle) ? -m_TextOffset.y : m_TextOffset.y;
    const CDPoint p = MarkDrawing::RotateDegrees(at + CDPoint(m_TextOffset.x, dy), dAngle, at);
    m_TextPosition = ToLocal(p);
    return m_TextPosition;
}

void CCrossRefUGO::SetTextOffsetFromPoint(const CDPoint& point)
{
    const CDPoint& at = *GetAttachPoint();
    const double dAngle = GetLineAngle();
    const CDPoint p = Rotate(ToSheet(point), -dAngle, at);
    m_TextOffset.x = p.x - at.x;
    m_TextOffset.y = TurnedOver(dAngle) ? at.y - p.y : p.y - at.y;
}

void CCrossRefUGO::ResetTextOffset()
{
    m_TextOffset = DefaultTextOffset();
    if (const auto* pBus = dynamic_cast<const CBusLine*>(GetLine()))
        m_TextOffset.y += pBus->ReadHalfWidth();
}

void CCrossRefUGO::UpdateViewName()
{
    const CDPoint& at = *GetAttachPoint();
    const int nView = GetSheet() ? GetSheet()->FindViewAtPoint(QPointF(at.x, at.y)) : -1;
    m_sViewName = nView == -1 ? QString() : GetSheet()->GetViewName(nView);
}

void CCrossRefUGO::UpdateZoneText(Draxon::IDocument* pDocument)
{
    if (!pDocument)
        return;
    const CDPoint& at = *GetAttachPoint();
    QPointF p = pDocument->ViewToSheet(pDocument->ActiveView(), QPointF(at.x, at.y));
    if (p.x() == 0.0)
        p.setX(1.0);
    if (p.y() == 0.0)
        p.setY(1.0);
    std::int32_t nCount = 0;
    m_sZoneText = pDocument->ZoneText(p, nCount);
    if (nCount == 0 || nCount == -1)
        m_sZoneText.clear();
}

void CCrossRefUGO::SetTextFromPartner(Draxon::IDocument* pDocument, std::uint32_t nReference)
{
    const CCrossRefUGO* pPartner = GetPartner();
    m_Text.SetText(pPartner ? pPartner->GetText(this) : QStringLiteral(" "));
    m_Text.SetPosition(ComputeTextPoint());
    DrawText(pDocument, nReference);
}

void CCrossRefUGO::DrawText(Draxon::IDocument* pDocument, std::uint32_t nReference)
{
    ApplyLineTextStyle(GetSheet(), kTextStyle, m_Text);
    const double dAngle = GetLineAngle();
    const bool bTurned = TurnedOver(dAngle);
    const std::uint32_t nText = DrawTextFieldValue(
        pDocument, m_Text, bTurned ? dAngle - 180.0 : dAngle, bTurned ? 0 : 2, nReference);
    m_Text.ClearChanged();
    if (nText == 0)
        return;
    SetLibraryAttribute(nText, kTextKey, std::int32_t(GetID()), 1, false);
    if (Draxon::IDrawingObject* pMacro = HostDrawingObject(nReference))
        pMacro->Update();
}

void CCrossRefUGO::UpdateText(Draxon::IDocument* pDocument, bool bStyle)
{
    UpdateZoneText(pDocument);
    UpdateViewName();
    if (const CCrossRefUGO* pPartner = GetPartner()) {
        m_Text.SetText(pPartner->GetText(this));
        m_Text.SetPosition(ComputeTextPoint());
    }
    if (bStyle)
        if (const CFontSettings* pStyle = DocumentFont(GetSheet(), kTextStyle);
            pStyle && pStyle->m_bApplyToExisting)
            m_Text.SetStyle(*pStyle);
    if (!m_Text.IsChanged())
        return;
    m_Text.ClearChanged();
    const std::uint32_t nReference = GetReference();
    if (!nReference)
        return;
    DeleteDrawingObject(
        FindSubObjectByAttribute(nReference, std::int32_t(Draxon::EObjType::Text), kTextKey, 1));
    m_Text.SetMoved(true);
    DrawText(pDocument, nReference);
}

bool CCrossRefUGO::GetHotPoint(int nIndex, CDPoint& point, QString& sText,
                               std::int32_t* /*pCursor*/)
{
    if (nIndex != 0)
        return false;
    point = ComputeTextPoint();
    sText.clear();
    return true;
}

bool CCrossRefUGO::GetHotPointCaption(int nIndex, QString& sCaption) const
{
    if (nIndex != 0)
        return false;
    sCaption = QStringLiteral("Переместить текст");
    return true;
}

bool CCrossRefUGO::MoveHotPoint(Draxon::IDocument* pDocument, int nIndex, const CDPoint& point)
{
    if (nIndex != 0)
        return false;
    SetTextOffsetFromPoint(point);
    m_Text.SetPosition(ComputeTextPoint());
    UpdateText(pDocument, false);
    return true;
}

void CCrossRefUGO::OpenPartnerSheet(bool bPartner)
{
    const CCrossRefUGO* pPartner = GetPartner();
    const CCrossRefUGO* pTarget = bPartner && pPartner ? pPartner : this;
    CGraphSheet* pSheet = pTarget->GetSheet();
    CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
    if (pProject && pProject->CloseDocument(pSheet)) {
        CProjectContainer::Instance().NotifyProjectManager();
        return;
    }
    VXWin::CMessageBoxService::Show(
        QStringLiteral("Невозможно открыть лист '%1'").arg(pSheet ? pSheet->GetName() : QString()),
        QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
        GetDraxonMainWindow());
}

void CCrossRefUGO::Save(omemstream& out) const
{
    CCrossRefUGOBase::Save(out);
    WriteValue(out, m_dDirection);
    WriteValue(out, GetSymbolKind());
    WriteString(out, m_sZoneText);
    WriteCDPoint(out, m_TextOffset);
    WriteCDPoint(out, m_TextPosition);
    WriteValue(out, std::uint32_t(m_bRedrawMark ? 1 : 0));
    WriteString(out, m_sViewName);
    m_Text.Save(out);
}

bool CCrossRefUGO::Load(CProjectLoadStruct& ls)
{
    if (!CCrossRefUGOBase::Load(ls))
        return false;
    imemstream& in = ls.m_stream;
    std::int32_t nPairKind = 0;
    std::uint32_t nRedraw = 0;
    ReadValue(in, m_dDirection);
    ReadValue(in, nPairKind);
    ReadString(in, m_sZoneText);
    ReadCDPoint(in, m_TextOffset);
    ReadCDPoint(in, m_TextPosition);
    ReadValue(in, nRedraw);
    if (ls.m_nVersion >= kLineBreakViewNameVersion)
        ReadString(in, m_sViewName);
    if (in.fail() || in.remaining() == 0)
        return false;
    m_Text.Load(in, ls.m_nVersion);
    if (in.fail())
        return false;
    SetSymbolKind(nPairKind);
    m_bRedrawMark = nRedraw != 0;
    return true;
}
