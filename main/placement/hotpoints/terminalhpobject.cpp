#include "main/placement/hotpoints/terminalhpobject.h"

#include "main/entry/host/cda.h"
#include "main/items/apparatusmarking.h"
#include "main/placement/editors/dropconnections.h"
#include "main/placement/editors/editortable.h"
#include "main/placement/hotpoints/hotpointsupport.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"
#include "main/project/undorecorder.h"
#include "main/terminals/ugoterminal.h"
#include "platform/draxon/idocument.h"
#include "platform/draxon/idrawingobject.h"
#include "platform/win/messagebox.h"

namespace {

constexpr std::int32_t kRefreshMode = 2;
constexpr std::uint32_t kRefreshEverything = 1023;

CDPoint HotPointOf(const CUGOTerminal& table, std::int32_t nIndex)
{
    double x = 0;
    double y = 0;
    QString sHint;
    table.GetHotPoint(nIndex, x, y, sHint);
    return CDPoint(x, y);
}

} // namespace

std::int32_t CTerminalHPObject::BeginHotPoint(std::int32_t nIndex)
{
    m_bBegun = true;
    m_HotPointAtStart = HotPointOf(*m_pTable, nIndex);
    if (nIndex == 0)
        m_StartPoint = m_pTable->GetAnchor();
    else if (nIndex == 1)
        m_StartPoint = m_pTable->ToLocal(m_pTable->GetDesignationText().GetPosition());
    return 0;
}

std::int32_t CTerminalHPObject::GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex)
{
    if (!pPoint)
        return 1;
    double x = 0;
    double y = 0;
    QString sHint;
    if (!m_pTable->GetHotPoint(nIndex, x, y, sHint))
        return 0;
    pPoint->x = x;
    pPoint->y = y;
    m_Hint = sHint.toUtf8();
    pPoint->szHint = m_Hint.constData();
    return 1;
}

std::int32_t CTerminalHPObject::GetHotPointHint(std::int32_t nIndex, const char** pszHint)
{
    QString sText;
    if (!m_pTable->GetHotPointName(nIndex, sText))
        return 0;
    m_HintText = sText.toUtf8();
    *pszHint = m_HintText.constData();
    return 1;
}

std::int32_t CTerminalHPObject::LibHotPnt_Set(double* pXY, std::int32_t nIndex)
{
    const CDPoint to(pXY[0], pXY[1]);
    if (nIndex == 1) {
        m_pTable->GetMarking().MoveBy(HotPointSupport::ActiveDocument(), to - m_StartPoint);
        m_StartPoint = to;
    }
    return m_pTable->MoveHotPoint(nIndex, to) ? 1 : 0;
}

void CTerminalHPObject::PutBack()
{
    Draxon::IDocument* pDocument = HotPointSupport::ActiveDocument();
    Draxon::IDrawingObject* pHost =
        pDocument ? pDocument->Object(m_pTable->GetReference()) : nullptr;
    if (!pHost)
        return;
    const CDPoint d = m_StartPoint - m_pTable->GetAnchor();
    Draxon::CObjectData data = pHost->Data();
    for (QPointF& point : data.points)
        point += QPointF(d.x, d.y);
    pHost->SetData(data);
    pHost->Update();
    m_pTable->UpdatePlacement(pDocument, pHost->Reference());
}

void CTerminalHPObject::EndRefresh()
{
    FlushDocumentRefresh();
    ResetMacroObjectUpdateGuard();
}

std::int32_t CTerminalHPObject::LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept)
{
    if (m_bBegun)
        m_bBegun = false;
    else
        BeginHotPoint(nIndex);
    if (nIndex == 1) {
        if (!nAccept) {
            const CDPoint text = m_pTable->ToSheet(m_HotPointAtStart);
            m_pTable->GetDesignationText().SetPosition(text);
            m_pTable->GetMarking().SetAnchor(text - m_pTable->GetAnchor() + CDPoint(0, 6));
            if (Draxon::IDocument* pDocument = HotPointSupport::ActiveDocument())
                m_pTable->Rebuild(pDocument);
        }
        return 0;
    }
    if (!nAccept) {
        PutBack();
        return 0;
    }
    if (nIndex != 0) {
        EndRefresh();
        return 0;
    }
    auto* pSheet = dynamic_cast<CGraphSheet*>(m_pTable->GetSheet());
    CProject* pProject = pSheet ? pSheet->GetProject() : nullptr;
    CEditorRef editor = CEditorTable::Instance().QueryEditor(m_pTable);
    if (!editor) {
        VXWin::CMessageBoxService::Show(
            QStringLiteral("CTerminalHPObject::LibHotPnt_Complete: интерфейс IEditor не "
                           "поддерживается."),
            QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
            GetDraxonMainWindow());
        if (pProject)
            DropRememberedConnections(pProject->GetLineEndTracker());
        CUndoRecorder::Instance().PostUndoSave();
        EndRefresh();
        return 0;
    }
    editor->ReadFromHost(IEditor::kOwnReference);
    if (editor->CompleteEdit(1) != 0) {
        PutBack();
        return 0;
    }
    m_pTable->UpdateLineConnections();
    if (pProject)
        pProject->Refresh(HotPointSupport::ActiveDocument(), pSheet, kRefreshMode,
                          kRefreshEverything);
    EndRefresh();
    return 0;
}
