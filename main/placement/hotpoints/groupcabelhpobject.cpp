#include "main/placement/hotpoints/groupcabelhpobject.h"

#include "main/entry/host/cda.h"
#include "main/lines/lineendtracker.h"
#include "main/placement/editors/editortable.h"
#include "main/placement/hotpoints/hotpointsupport.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/undorecorder.h"
#include "main/symbols/gccontainer.h"
#include "main/symbols/groupcabel.h"
#include "platform/draxon/dapi2d5/dapi2d5.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idraxonobject.h"
#include "platform/win/messagebox.h"

#include <cmath>
#include <numbers>

namespace {

constexpr const char* kInsertionHint = "Точка вставки";
constexpr const char* kDeformHint = "Деформировать";
constexpr const char* kRotateHint = "Повернуть";
constexpr double kTwistHandleGap = 5.0;
constexpr int kRefreshMode = 2;
constexpr std::uint32_t kRefreshFlags = 639;

double Radians(double dDegrees)
{
    return dDegrees * std::numbers::pi / 180.0;
}

} // namespace

CGroupCabelHPObject::CGroupCabelHPObject() = default;

CGroupCabelHPObject::~CGroupCabelHPObject() = default;

CGroupCabel* CGroupCabelHPObject::Find()
{
    return HotPointSupport::FindEdited(
        m_pSymbol, CGroupCabel::kKindIndex,
        [](CProject& project, std::uint32_t nID) { return project.GetGCContainer().Find(nID); });
}

namespace {

CDPoint OwnStart(const CGroupCabel& mark)
{
    return mark.ToLocal(mark.GetStartPoint());
}

// The copy reshaped: a mark of the start, length and angle in the placement of the copy.
std::unique_ptr<CGroupCabel> Reshaped(const CGroupCabel& copy, const CDPoint& start, double dSpan,
                                      std::int32_t nAngle)
{
    auto pShaped = std::make_unique<CGroupCabel>(copy.GetID(), copy.GetSheet(), start,
                                                 CDPoint(start.x, start.y + dSpan), nAngle,
                                                 copy.GetOwner(), copy.GetMarkKind());
    pShaped->CopyPlacement(copy);
    return pShaped;
}

} // namespace

CDPoint CGroupCabelHPObject::HandlePoint(std::int32_t nIndex) const
{
    const CDPoint start = OwnStart(*m_pSymbol);
    const double dSpan = m_pSymbol->GetSpan();
    CDPoint point;
    if (m_pSymbol->GetMarkKind() == CGroupCabel::kTwist) {
        point = nIndex == 1 ? CDPoint(start.x, start.y - dSpan)
                            : CDPoint(start.x, start.y - dSpan - kTwistHandleGap);
    } else if (nIndex == 1) {
        point = m_pSymbol->ToLocal(m_pSymbol->GetEndPoint());
        if (point.Coincides(start))
            point.y += 1;
    } else {
        point = m_pSymbol->ToLocal(m_pSymbol->GetHandlePoint());
    }
    return CDPoint::RotateAbout(point, Radians(m_pSymbol->GetMarkAngle()), start);
}

std::int32_t CGroupCabelHPObject::BeginHotPoint(std::int32_t /*nIndex*/)
{
    m_bBegun = true;
    if (!Find())
        return 0;
    m_pCopy = m_pSymbol->Clone();
    if (m_pSymbol->GetMarkKind() == CGroupCabel::kScreen) {
        m_pSymbol->KeepLineEnds();
        CProject::WaitForDataForming(m_pSymbol->GetSheet()->GetProject(), 300);
    }
    return 1;
}

std::int32_t CGroupCabelHPObject::GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex)
{
    if (!m_bOffersHotPoints)
        return 0;
    if (!pPoint)
        return 1;
    if (!Find() || nIndex < 0 || nIndex > 2)
        return 0;
    if (nIndex == 0)
        HotPointSupport::Fill(*pPoint, OwnStart(*m_pSymbol));
    else
        HotPointSupport::Fill(*pPoint, HandlePoint(nIndex),
                              nIndex == 2 ? HotPointSupport::kRotateCursor : 0);
    return 1;
}

std::int32_t CGroupCabelHPObject::GetHotPointHint(std::int32_t nIndex, const char** pszHint)
{
    if (!m_bOffersHotPoints || !Find() || nIndex < 0 || nIndex > 2)
        return 0;
    *pszHint = nIndex == 0 ? kInsertionHint : nIndex == 1 ? kDeformHint : kRotateHint;
    return 1;
}

std::int32_t CGroupCabelHPObject::LibHotPnt_Set(double* pXY, std::int32_t nIndex)
{
    if (!Find() || !m_pCopy)
        return 1;
    const CDPoint to(pXY[0], pXY[1]);
    Draxon::IDocument* pDocument = HotPointSupport::ActiveDocument();
    const bool bTwist = m_pCopy->GetMarkKind() == CGroupCabel::kTwist;
    const CDPoint start = m_pCopy->GetStartPoint();
    const CDPoint sheetTo = m_pCopy->ToSheet(to);
    const CDPoint ownStart = OwnStart(*m_pCopy);
    double dSpan = m_pCopy->GetSpan();
    std::int32_t nAngle = m_pCopy->GetMarkAngle();
    if (nIndex == 0) {
        m_pCopy = Reshaped(*m_pCopy, to, dSpan, nAngle);
    } else if (nIndex == 1) {
        const CDPoint q = CDPoint::RotateAbout(sheetTo, -Radians(nAngle), start);
        dSpan = bTwist ? start.y - q.y : q.y - start.y;
        // A negative length is no shape.
        if (dSpan < 0)
            return 1;
        m_pCopy = Reshaped(*m_pCopy, ownStart, dSpan, nAngle);
    } else if (nIndex == 2) {
        const CDPoint v = bTwist ? sheetTo - start : start - sheetTo;
        double dAngle = std::atan2(v.y, v.x) * 180.0 / std::numbers::pi + 90.0;
        dAngle = std::fmod(dAngle, 360.0);
        if (dAngle < 0)
            dAngle += 360.0;
        if (std::int32_t(dAngle) == nAngle)
            return 1;
        m_pCopy = Reshaped(*m_pCopy, ownStart, dSpan, std::int32_t(dAngle));
    } else {
        return 1;
    }
    m_pCopy->Rebuild(pDocument);
    return 1;
}

void CGroupCabelHPObject::CompleteHandshake(std::int32_t nIndex)
{
    CProject* pProject = m_pSymbol->GetSheet()->GetProject();
    Draxon::IDocument* pDocument = HotPointSupport::ActiveDocument();
    if (nIndex != 0 && nIndex != 2) {
        m_pSymbol->Rebuild(pDocument);
        pProject->GetLineEndTracker().Clear();
        CUndoRecorder::Instance().PostUndoSave();
        return;
    }
    CEditorRef editor = CEditorTable::Instance().QueryEditor(m_pSymbol);
    if (!editor) {
        VXWin::CMessageBoxService::Show(
            QStringLiteral("CGroupCabelHPObject::LibHotPnt_Complete: интерфейс IEditor не "
                           "поддерживается."),
            QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
        pProject->GetLineEndTracker().Clear();
        return;
    }
    editor->ReadFromHost(IEditor::kOwnReference);
    editor->CompleteEdit(1);
    editor->SetTransferFlag(0);
    if (m_pSymbol->GetMarkKind() != CGroupCabel::kScreen) {
        CUndoRecorder::Instance().PostUndoSave();
        return;
    }
    pProject->GetLineEndTracker().RecalcLineNetwork();
    if (pDocument && pDocument->Selection().size() > 1) {
        pDocument->ClearSelection();
        m_bOffersHotPoints = false;
    }
    pProject->Refresh(pDocument, m_pSymbol->GetSheet(), kRefreshMode, kRefreshFlags);
}

std::int32_t CGroupCabelHPObject::LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept)
{
    if (!m_bBegun)
        BeginHotPoint(nIndex);
    else
        m_bBegun = false;
    if (!Find() || !m_pCopy)
        return 0;
    if (!nAccept) {
        m_pSymbol->Rebuild(HotPointSupport::ActiveDocument());
    } else {
        m_pSymbol->CopyGeometryFrom(*m_pCopy);
        CompleteHandshake(nIndex);
    }
    m_pCopy.reset();
    FlushDocumentRefresh();
    if (Draxon::IDraxonObject* pHost = GetDraxonObject(); pHost && pHost->ActiveDocument2D())
        dr2dRedrawActiveDocument();
    return 1;
}

std::int32_t CGroupCabelHPObject::PrepareHotPoints()
{
    Find();
    return 0;
}
