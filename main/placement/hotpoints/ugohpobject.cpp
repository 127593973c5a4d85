#include "main/placement/hotpoints/ugohpobject.h"

#include "main/entry/host/cda.h"
#include "main/entry/host/hostobjects.h"
#include "main/items/apparatusmarking.h"
#include "main/lines/lcontainer.h"
#include "main/lines/linebase.h"
#include "main/lines/lineendtracker.h"
#include "main/lines/pcontainer.h"
#include "main/nets/geometry/geometry.h"
#include "main/nets/geometry/orientation.h"
#include "main/nets/pucontainer.h"
#include "main/placement/collectors/textpointsugo.h"
#include "main/placement/editors/dropconnections.h"
#include "main/placement/editors/editortable.h"
#include "main/placement/editors/editsequences.h"
#include "main/placement/hotpoints/hotpointsupport.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/ugodesign.h"
#include "main/symbols/ugoe3.h"
#include "main/symbols/ugoe3container.h"
#include "main/symbols/ugoe3description.h"
#include "main/symbols/ugoe4.h"
#include "main/symgraphics/objectparserdb.h"
#include "platform/draxon/idrawingobject.h"
#include "platform/win/messagebox.h"
#include "platform/win/namedevent.h"

#include <QAction>
#include <QMenu>

#include <cmath>
#include <map>

namespace {

const char* const kTextCaption = "Переместить текст";
const char* const kInsertionCaption = "Точка вставки";
const char* const kPointCaption = "Переместить точку";
constexpr int kRefreshMode = 2;
constexpr std::uint32_t kRefreshEverything = 1023;
constexpr std::int32_t kMirrorHalf = 8;
// The commands of the design symbol's hot-point menu.
constexpr int kCancelDesignCommand = 32777;
constexpr int kContinueDesignCommand = 32778;

CUGOHPObject::FnEditedSymbol& EditedSymbolHook()
{
    static CUGOHPObject::FnEditedSymbol hook;
    return hook;
}

void SetEditedSymbol(std::int32_t nId)
{
    if (EditedSymbolHook())
        EditedSymbolHook()(nId, 0);
}

std::unique_ptr<VXWin::CNamedEvent> OpenEvent(const char* pszName)
{
    return VXWin::CNamedEvent::Open(QString::fromLatin1(pszName));
}

bool IsSignalled(const char* pszName)
{
    const std::unique_ptr<VXWin::CNamedEvent> pEvent = OpenEvent(pszName);
    return pEvent && pEvent->Wait(0) == VXWin::EWaitResult::Signalled;
}

// The difference of two directions in degrees, round the circle: 0 to 180.
double CircularDifference(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

// The host macro object's insertion point, or the model's when the host has none.
CDPoint HostPlacement(const CMacroObject& object)
{
    Draxon::IDrawingObject* pObject = HostDrawingObject(object.GetReference());
    if (!pObject || pObject->Data().points.empty())
        return object.GetPoint();
    const QPointF at = pObject->Data().points.front();
    return CDPoint(at.x(), at.y());
}

void SetHostPlacement(const CMacroObject& object, const CDPoint& point)
{
    Draxon::IDrawingObject* pObject = HostDrawingObject(object.GetReference());
    if (!pObject || pObject->Data().points.empty())
        return;
    Draxon::CObjectData data = pObject->Data();
    data.points.front() = QPointF(point.x, point.y);
    pObject->SetData(data);
    pObject->Update();
}

CProject* ProjectOf(const CMacroObject& object)
{
    return object.GetSheet() ? object.GetSheet()->GetProject() : nullptr;
}

} // namespace

std::optional<std::int32_t> NearestOrientation(const std::array<bool, 16>& allowed,
                                               bool bMirrored, const CDPoint& handleVector,
                                               double dDirection)
{
    std::optional<std::int32_t> best;
    double dBest = 0;
    const std::int32_t nFirst = bMirrored ? kMirrorHalf : 0;
    for (std::int32_t nCode = nFirst; nCode < nFirst + kMirrorHalf; ++nCode) {
        if (!allowed[std::size_t(nCode)])
            continue;
        const CDPoint handle =
            CDPoint::TransformByOrientation(handleVector, nCode, CDPoint(), false, 0);
        const double dDifference =
            CircularDifference(GetDirectionAngle(0, 0, handle.x, handle.y), dDirection);
        if (!best || dDifference < dBest) {
            best = nCode;
            dBest = dDifference;
        }
    }
    return best;
}

QByteArray OrientationHint(std::int32_t nCode)
{
    if (!IsValidOrientation(nCode))
        nCode = 0;
    const SOrientation& orientation = g_Orientations[std::size_t(nCode)];
    QByteArray hint = QByteArray::number(orientation.dAngle * 180.0 / std::numbers::pi, 'f', 1);
    if (orientation.bMirror)
        hint += " зеркально";
    return hint;
}

void CUGOHPObject::SetEditedSymbolHook(FnEditedSymbol hook)
{
    EditedSymbolHook() = std::move(hook);
}

CUGOHPObject::CUGOHPObject(CUGOImplementation* pSymbol)
    : m_pSymbol(pSymbol),
      m_pTexts(std::make_unique<CTextPointsUGO>(pSymbol)),
      m_Caption("Поворот")
{
    SetEditedSymbol(std::int32_t(m_pSymbol->GetID()));
    for (const char* pszName : {"VXFlipEvent", "VXEditingUGOEvent"})
        if (const auto pEvent = OpenEvent(pszName))
            pEvent->Set();
}

CUGOHPObject::~CUGOHPObject()
{
    if (const auto pEvent = OpenEvent("VXEditingUGOEvent"))
        pEvent->Reset();
    // A rotation or flip still under way needs the record after the host let the object go.
    if (!IsSignalled("VXRotateEvent") && !IsSignalled("VXFlipEvent"))
        SetEditedSymbol(0);
}

std::size_t CUGOHPObject::TextCount() const
{
    return m_pTexts->GetTextPointCount();
}

bool CUGOHPObject::InPointStage() const
{
    const auto* pDesign = dynamic_cast<const CUGODesign*>(m_pSymbol);
    return pDesign && pDesign->GetEditingStage() == CUGODesign::kClampStage &&
           pDesign->GetDescription();
}

CDPoint CUGOHPObject::LocalPlacement() const
{
    return m_pSymbol->ToLocal(m_pSymbol->GetBasePoint());
}

CDPoint CUGOHPObject::TextHotPoint(std::size_t nIndex) const
{
    const CDPoint offset = CDPoint::TransformByOrientation(
        m_pTexts->GetTextPoint(nIndex).point, m_pSymbol->GetOrientation(), CDPoint(), false, 0);
    return m_pSymbol->ToLocal(m_pSymbol->GetBasePoint() + offset);
}

void CUGOHPObject::KeepConnections()
{
    if (!m_pSymbol->IsDesign())
        m_pSymbol->KeepLineEnds();
}

std::int32_t CUGOHPObject::BeginHotPoint(std::int32_t /*nIndex*/)
{
    m_bBegun = true;
    m_pSnapshot = m_pSymbol->Clone();
    m_HostPlacementAtStart = HostPlacement(*m_pSymbol);
    if (!m_pSymbol->IsDesign()) {
        KeepConnections();
        CProject::WaitForDataForming(ProjectOf(*m_pSymbol), 300);
    }
    return 0;
}

std::int32_t CUGOHPObject::GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex)
{
    if (!pPoint)
        return 1;
    if (nIndex < 0)
        return 0;
    const auto n = std::size_t(nIndex);
    if (InPointStage()) {
        const auto& points = m_pSymbol->GetDescription()->m_ClampPoints;
        if (n >= points.size())
            return 0;
        HotPointSupport::Fill(*pPoint, m_pSymbol->ToLocal(points[n].point +
                                                           m_pSymbol->GetBasePoint()));
        return 1;
    }
    if (n < TextCount()) {
        HotPointSupport::Fill(*pPoint, TextHotPoint(n));
        return 1;
    }
    if (m_pSymbol->IsDesign())
        return 0;
    if (n == TextCount()) {
        HotPointSupport::Fill(*pPoint, LocalPlacement());
        pPoint->szHint = "0";
        return 1;
    }
    if (n == TextCount() + 1) {
        CDPoint handle = LocalPlacement() +
                         CDPoint::TransformByOrientation(kRotationHandleVector,
                                                         m_pSymbol->GetOrientation(), CDPoint(),
                                                         true, 0);
        HotPointSupport::Fill(*pPoint, handle, HotPointSupport::kRotateCursor);
        m_AngleHint = OrientationHint(m_pSymbol->GetOrientation());
        pPoint->szHint = m_AngleHint.constData();
        return 1;
    }
    return 0;
}

std::int32_t CUGOHPObject::GetHotPointHint(std::int32_t nIndex, const char** pszHint)
{
    const auto n = std::size_t(std::max(nIndex, 0));
    if (InPointStage())
        *pszHint = kPointCaption;
    else if (n < TextCount())
        *pszHint = kTextCaption;
    else if (n == TextCount())
        *pszHint = kInsertionCaption;
    else
        *pszHint = m_Caption.constData();
    return 1;
}

void* CUGOHPObject::GetHotPointMenu()
{
    if (!m_pSymbol->IsDesign())
        return nullptr;
    // The host shows the menu and runs the command of the item chosen.
    if (!m_pMenu) {
        m_pMenu = std::make_unique<QMenu>();
        m_pMenu->addAction(QStringLiteral("Отменить создание УГО"))->setData(kCancelDesignCommand);
        m_pMenu->addAction(QStringLiteral("Продолжить создание УГО"))
            ->setData(kContinueDesignCommand);
    }
    return m_pMenu.get();
}

std::int32_t CUGOHPObject::LibHotPnt_Set(double* pXY, std::int32_t nIndex)
{
    const CDPoint p(pXY[0], pXY[1]);
    const auto n = std::size_t(std::max(nIndex, 0));
    if (InPointStage()) {
        auto& points = m_pSymbol->GetDescription()->m_ClampPoints;
        if (n < points.size())
            points[n].point = m_pSymbol->ToSheet(p) - m_pSymbol->GetBasePoint();
        return 1;
    }
    if (n < TextCount()) {
        m_pTexts->MoveTextPoint(HotPointSupport::ActiveDocument(), m_pSymbol->GetReference(), n,
                                p);
    } else if (m_pSymbol->IsDesign()) {
        return 1;
    } else if (n == TextCount()) {
        // The model follows when the drag completes.
        SetHostPlacement(*m_pSymbol,
                         m_pSymbol->GetPoint() + (m_pSymbol->ToSheet(p) - m_pSymbol->GetBasePoint()));
    } else if (n == TextCount() + 1) {
        RotateByHotPoint(p);
    }
    return 1;
}

void CUGOHPObject::RotateByHotPoint(const CDPoint& p)
{
    const CUGOE3Description* pDescription = m_pSymbol->GetDescription();
    if (!pDescription)
        return;
    const CDPoint v = p - LocalPlacement();
    const bool bMirrored = m_pSymbol->GetOrientation() >= kMirrorHalf;
    const std::optional<std::int32_t> code =
        NearestOrientation(pDescription->m_Orientations, bMirrored, kRotationHandleVector,
                           GetDirectionAngle(0, 0, v.x, v.y));
    auto* pOnSheet = dynamic_cast<CUGOOnSheet*>(m_pSymbol);
    if (code && *code != m_pSymbol->GetOrientation() && pOnSheet)
        pOnSheet->SetOrientation(HotPointSupport::ActiveDocument(), *code);
    const SOrientation& now = g_Orientations[std::size_t(m_pSymbol->GetOrientation())];
    m_Caption = QByteArray::number(now.dAngle * 180.0 / std::numbers::pi, 'f', 1) + "°";
}

void CUGOHPObject::MovePluggedAlong()
{
    auto* pSymbol = dynamic_cast<CUGOE3*>(m_pSymbol);
    CUGOE3Container* pOwner = pSymbol ? pSymbol->GetOwner() : nullptr;
    if (!pOwner)
        return;
    std::map<std::uint32_t, CUGOE3*> symbols;
    std::map<std::uint32_t, CLineBase*> lines;
    pOwner->CollectPlugInPartners(*pSymbol, pSymbol->GetSheet(), symbols, lines);
    if (symbols.empty() && lines.empty())
        return;
    CDPoint offset;
    pSymbol->GetHostOffset(offset);
    if (offset.Coincides(CDPoint()))
        return;
    Draxon::IDocument* pDocument = HotPointSupport::ActiveDocument();
    for (const auto& [nId, pPartner] : symbols) {
        if (pPartner == pSymbol)
            continue;
        pPartner->MoveBy(pDocument, offset);
        EditSequences::MoveAlong(*pPartner, std::int32_t(pPartner->GetReference()));
    }
    for (const auto& [nId, pLine] : lines) {
        MoveHostObject(pLine->GetReference(), &offset.x, &offset.y);
        EditSequences::MoveAlong(*pLine, std::int32_t(pLine->GetReference()));
    }
}

void CUGOHPObject::CompleteOnSheet(CUGOOnSheet& symbol, std::int32_t nIndex)
{
    CProject* pProject = ProjectOf(symbol);
    CEditorRef editor = CEditorTable::Instance().QueryEditor(&symbol);
    if (!editor) {
        VXWin::CMessageBoxService::Show(
            QStringLiteral("CUGOHPObject::LibHotPnt_Complete: интерфейс IEditor не "
                           "поддерживается."),
            QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
            GetDraxonMainWindow());
        return;
    }
    if (!pProject)
        return;
    CLineEndTracker& tracker = pProject->GetLineEndTracker();
    if (tracker.IsEmpty())
        symbol.KeepLineEnds();
    const auto n = std::size_t(nIndex);
    if (n < TextCount()) {
        DropRememberedConnections(tracker);
        return;
    }
    const std::size_t nPoints = pProject->GetPContainer().GetCount();
    const std::size_t nLines = pProject->GetLContainer().GetCount();
    const std::size_t nNets = pProject->GetPUContainer().GetCount();
    editor->ReadFromHost(IEditor::kOwnReference);
    editor->CompleteEdit(1);
    SetDrawingOn(false);
    tracker.RecalcLineNetwork();
    symbol.UpdateLineConnections();
    SetDrawingOn(true);
    pProject->Refresh(HotPointSupport::ActiveDocument(), symbol.GetSheet(), kRefreshMode,
                      kRefreshEverything);
    CLContainer& lines = pProject->GetLContainer();
    if (pProject->GetPContainer().GetCount() == nPoints && lines.GetCount() == nLines &&
        pProject->GetPUContainer().GetCount() == nNets)
        lines.ResetMergeState();
    else
        lines.WarnMergedDifferentMarkings();
}

void CUGOHPObject::Restore(std::int32_t nIndex)
{
    Draxon::IDocument* pDocument = HotPointSupport::ActiveDocument();
    const auto n = std::size_t(std::max(nIndex, 0));
    if (m_pSymbol->IsDesign()) {
        // Both stages take back what the drag changed.
        if (InPointStage()) {
            auto& points = m_pSymbol->GetDescription()->m_ClampPoints;
            const auto& before = m_pSnapshot->GetDescription()->m_ClampPoints;
            if (n < points.size() && n < before.size())
                points[n] = before[n];
        } else if (n < TextCount() && n < m_pSnapshot->GetTextPoints().size()) {
            m_pSymbol->TextPoints()[n] = m_pSnapshot->GetTextPoints()[n];
        }
        return;
    }
    if (auto* pE4 = dynamic_cast<CUGOE4*>(m_pSymbol)) {
        pE4->CopyFrom(static_cast<const CUGOE4&>(*m_pSnapshot));
    } else if (auto* pOnSheet = dynamic_cast<CUGOOnSheet*>(m_pSymbol)) {
        const auto& before = static_cast<const CUGOOnSheet&>(*m_pSnapshot);
        pOnSheet->CopyImplementationFrom(before);
        pOnSheet->SetClampPoints(before.GetClampPointList());
        pOnSheet->SetMechanicalPoints(before.GetMechanicalPoints());
    }
    if (m_pSymbol->GetReference() == 0)
        return;
    SetHostPlacement(*m_pSymbol, m_HostPlacementAtStart);
    m_pSymbol->Rebuild(pDocument);
}

std::int32_t CUGOHPObject::LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept)
{
    if (!m_bBegun)
        return 0;
    m_bBegun = false;
    if (!m_pSnapshot)
        return 0;
    if (!nAccept) {
        Restore(nIndex);
        if (CProject* pProject = ProjectOf(*m_pSymbol))
            DropRememberedConnections(pProject->GetLineEndTracker());
    } else {
        MovePluggedAlong();
        if (InPointStage()) {
            auto& points = m_pSymbol->GetDescription()->m_ClampPoints;
            const auto n = std::size_t(std::max(nIndex, 0));
            for (std::size_t i = 0; n < points.size() && i < points.size(); ++i)
                if (i != n && points[i].point.Coincides(points[n].point)) {
                    points[n] = m_pSnapshot->GetDescription()->m_ClampPoints[n];
                    break;
                }
        }
        if (auto* pOnSheet = dynamic_cast<CUGOOnSheet*>(m_pSymbol))
            CompleteOnSheet(*pOnSheet, nIndex);
    }
    m_pSnapshot.reset();
    FlushDocumentRefresh();
    ResetMacroObjectUpdateGuard();
    return 0;
}

bool CUGOE4HPObject::ShowsDesignation(std::size_t nIndex) const
{
    const CObjectParserDB* pParser = static_cast<const CUGOE4*>(m_pSymbol)->GetTextFieldParser();
    const CTextFieldDef* pField =
        pParser ? pParser->FindTextField(QStringLiteral("БЦО аппарата"), 0) : nullptr;
    if (!pField || nIndex >= TextCount())
        return false;
    const std::size_t nField = std::size_t(m_pTexts->GetTextPoint(nIndex).id);
    return nField < pParser->TextFields().size() &&
           pParser->TextFields()[nField].sName == pField->sName;
}

std::int32_t CUGOE4HPObject::BeginHotPoint(std::int32_t nIndex)
{
    m_bDesignationDrag = nIndex >= 0 && ShowsDesignation(std::size_t(nIndex));
    if (m_bDesignationDrag)
        m_LastDesignationOffset = TextHotPoint(std::size_t(nIndex)) - LocalPlacement();
    return CUGOHPObject::BeginHotPoint(nIndex);
}

std::int32_t CUGOE4HPObject::LibHotPnt_Set(double* pXY, std::int32_t nIndex)
{
    if (m_bDesignationDrag) {
        const CDPoint n = CDPoint(pXY[0], pXY[1]) - LocalPlacement();
        static_cast<CUGOE4*>(m_pSymbol)->GetMarking().MoveBy(HotPointSupport::ActiveDocument(),
                                                             n - m_LastDesignationOffset);
        m_LastDesignationOffset = n;
    }
    return CUGOHPObject::LibHotPnt_Set(pXY, nIndex);
}
