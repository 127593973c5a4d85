#include "main/placement/hotpoints/coaxialhpobject.h"

#include "main/items/coaxial.h"
#include "main/items/coaxialcontainer.h"
#include "main/placement/editors/editortable.h"
#include "main/placement/hotpoints/hotpointsupport.h"
#include "main/project/project.h"
#include "main/project/undorecorder.h"
#include "platform/win/messagebox.h"

namespace {

constexpr const char* kInsertionHint = "Точка вставки";

} // namespace

CCoaxialHPObject::CCoaxialHPObject() = default;

CCoaxialHPObject::~CCoaxialHPObject() = default;

CCoaxial* CCoaxialHPObject::Find()
{
    return HotPointSupport::FindEdited(m_pSymbol, CCoaxial::kKindIndex,
                                       [](CProject& project, std::uint32_t nID) {
                                           return project.GetCoaxialContainer().FindByNumber(nID);
                                       });
}

std::int32_t CCoaxialHPObject::BeginHotPoint(std::int32_t /*nIndex*/)
{
    m_bBegun = true;
    if (!Find())
        return 0;
    m_pCopy = m_pSymbol->Clone();
    CProject::WaitForDataForming(m_pSymbol->GetSheet()->GetProject(), 300);
    return 1;
}

std::int32_t CCoaxialHPObject::GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex)
{
    if (!Find())
        return 0;
    if (!pPoint)
        return 1;
    if (nIndex != 0)
        return 0;
    HotPointSupport::Fill(*pPoint, m_pSymbol->ToLocal(m_pSymbol->GetBasePoint()));
    return 1;
}

std::int32_t CCoaxialHPObject::GetHotPointHint(std::int32_t nIndex, const char** pszHint)
{
    if (!Find() || nIndex != 0)
        return 0;
    *pszHint = kInsertionHint;
    return 1;
}

std::int32_t CCoaxialHPObject::LibHotPnt_Set(double* pXY, std::int32_t nIndex)
{
    if (Find() && m_pCopy && nIndex == 0)
        m_pCopy->MoveTo(HotPointSupport::ActiveDocument(),
                        m_pSymbol->ToSheet(CDPoint(pXY[0], pXY[1])));
    return 1;
}

std::int32_t CCoaxialHPObject::LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept)
{
    if (!m_bBegun)
        BeginHotPoint(nIndex);
    else
        m_bBegun = false;
    if (!Find() || !m_pCopy)
        return 0;
    if (!nAccept) {
        m_pCopy->MoveTo(HotPointSupport::ActiveDocument(), m_pSymbol->GetBasePoint());
    } else {
        m_pSymbol->CopyFrom(*m_pCopy);
        if (CEditorRef editor = CEditorTable::Instance().QueryEditor(m_pSymbol)) {
            editor->ReadFromHost(IEditor::kOwnReference);
            editor->CompleteEdit(1);
            editor->SetTransferFlag(0);
            CUndoRecorder::Instance().PostUndoSave();
        } else {
            VXWin::CMessageBoxService::Show(
                QStringLiteral("CCoaxialHPObject::LibHotPnt_Complete: интерфейс IEditor не "
                               "поддерживается."),
                QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
        }
    }
    m_pCopy.reset();
    FlushDocumentRefresh();
    return 1;
}

std::int32_t CCoaxialHPObject::PrepareHotPoints()
{
    Find();
    return 0;
}
