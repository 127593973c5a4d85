#include "main/placement/hotpoints/jumperhpobject.h"

#include "main/entry/host/hostobjects.h"
#include "main/items/apparatusmarking.h"
#include "main/lines/lineendtracker.h"
#include "main/placement/editors/editortable.h"
#include "main/placement/hotpoints/hotpointsupport.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/symbols/jumper.h"
#include "main/symbols/jumpercontainer.h"
#include "platform/draxon/idrawingobject.h"
#include "platform/win/messagebox.h"

namespace {

constexpr const char* kMoveHint = "Переместить";
constexpr const char* kRotateHint = "Повернуть";
constexpr std::int32_t kRotateMode = 1;
constexpr int kRefreshMode = 2;
constexpr std::uint32_t kRefreshFlags = 639;

// The insertion point of the host object, or none.
bool HostPlacement(std::uint32_t nReference, CDPoint& point)
{
    Draxon::IDrawingObject* pObject = HostDrawingObject(nReference);
    if (!pObject || pObject->Data().points.empty())
        return false;
    point = CDPoint(pObject->Data().points.front().x(), pObject->Data().points.front().y());
    return true;
}

void SetHostPlacement(std::uint32_t nReference, const CDPoint& point)
{
    Draxon::IDrawingObject* pObject = HostDrawingObject(nReference);
    if (!pObject || pObject->Data().points.empty())
        return;
    Draxon::CObjectData data = pObject->Data();
    data.points.front() = QPointF(point.x, point.y);
    pObject->SetData(data);
    pObject->Update();
}

} // namespace

CJumperHPObject::CJumperHPObject() = default;

CJumperHPObject::~CJumperHPObject() = default;

CJumper* CJumperHPObject::Find()
{
    return HotPointSupport::FindEdited(
        m_pSymbol, CJumper::kKindIndex,
        [](CProject& project, std::uint32_t nID) {
            return dynamic_cast<CJumper*>(project.GetJumperContainer().FindSymbol(nID));
        },
        9, true);
}

CDPoint CJumperHPObject::JumperPoint(std::int32_t nIndex) const
{
    const std::uint32_t nNumber = nIndex == 0 ? CJumper::kStartPointID : CJumper::kEndPointID;
    return m_pSymbol->ToLocal(m_pSymbol->GetClampPoint(std::int32_t(nNumber)));
}

void CJumperHPObject::MoveHostObject(const CDPoint& offset)
{
    // The offset counts from the placement the model keeps, so every move of one drag starts
    // from the same place.
    SetHostPlacement(m_pSymbol->GetReference(), m_pSymbol->GetPoint() + offset);
    m_bMoved = true;
}

std::int32_t CJumperHPObject::BeginHotPoint(std::int32_t /*nIndex*/)
{
    m_bBegun = true;
    if (!Find())
        return 0;
    m_bMoved = false;
    if (!HostPlacement(m_pSymbol->GetReference(), m_StartPlacement))
        m_StartPlacement = m_pSymbol->GetPoint();
    m_nStartAngle = m_pSymbol->GetJumperAngle();
    m_pSymbol->KeepLineEnds();
    CProject::WaitForDataForming(m_pSymbol->GetSheet()->GetProject(), 300);
    return 1;
}

std::int32_t CJumperHPObject::GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex)
{
    if (!pPoint)
        return 1;
    if (!Find() || (nIndex != 0 && nIndex != 1))
        return 0;
    HotPointSupport::Fill(*pPoint, JumperPoint(nIndex),
                          nIndex == 1 ? HotPointSupport::kRotateCursor : 0);
    return 1;
}

std::int32_t CJumperHPObject::GetHotPointHint(std::int32_t nIndex, const char** pszHint)
{
    if (!Find() || (nIndex != 0 && nIndex != 1))
        return 0;
    *pszHint = nIndex == 0 ? kMoveHint : kRotateHint;
    return 1;
}

std::int32_t CJumperHPObject::LibHotPnt_Set(double* pXY, std::int32_t nIndex)
{
    if (!Find())
        return 0;
    const CDPoint to = m_pSymbol->ToSheet(CDPoint(pXY[0], pXY[1]));
    if (nIndex == 0) {
        MoveHostObject(to - m_pSymbol->GetPoint());
        return 1;
    }
    if (nIndex == 1)
        return m_pSymbol->RotateTowards(HotPointSupport::ActiveDocument(), kRotateMode, to) ? 1 : 0;
    return 1;
}

std::int32_t CJumperHPObject::LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept)
{
    if (!m_bBegun)
        BeginHotPoint(nIndex);
    else
        m_bBegun = false;
    if (!Find())
        return 0;
    Draxon::IDocument* pDocument = HotPointSupport::ActiveDocument();
    CProject* pProject = m_pSymbol->GetSheet()->GetProject();
    if (!nAccept) {
        // The host object goes back where it was, the jumper keeps its model state.
        if (m_pSymbol->GetJumperAngle() != m_nStartAngle) {
            m_pSymbol->SetJumperAngle(m_nStartAngle);
            m_pSymbol->UpdateGeometry();
            m_pSymbol->Rebuild(pDocument);
        }
        SetHostPlacement(m_pSymbol->GetReference(), m_StartPlacement);
        pProject->GetLineEndTracker().Clear();
    } else if (nIndex == 0 || nIndex == 1) {
        if (CEditorRef editor = CEditorTable::Instance().QueryEditor(m_pSymbol)) {
            editor->ReadFromHost(IEditor::kOwnReference);
            editor->CompleteEdit(1);
            pProject->GetLineEndTracker().RecalcLineNetwork();
            m_pSymbol->UpdateLineConnections();
            pProject->Refresh(pDocument, m_pSymbol->GetSheet(), kRefreshMode, kRefreshFlags);
        } else {
            VXWin::CMessageBoxService::Show(
                QStringLiteral("CJumperHPObject::LibHotPnt_Complete: интерфейс IEditor не "
                               "поддерживается."),
                QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
            pProject->GetLineEndTracker().Clear();
        }
    }
    FlushDocumentRefresh();
    ResetMacroObjectUpdateGuard();
    return 1;
}

std::int32_t CJumperHPObject::PrepareHotPoints()
{
    Find();
    return 0;
}
