#include "main/placement/hotpoints/mctablepointhpobject.h"

#include "main/entry/host/cda.h"
#include "main/items/apparatusmarking.h"
#include "main/lines/mctablepoint.h"
#include "main/lines/pcontainer.h"
#include "main/placement/editors/editortable.h"
#include "main/placement/hotpoints/hotpointsupport.h"
#include "main/project/project.h"
#include "platform/win/messagebox.h"

namespace {

constexpr int kMissing = 3;

} // namespace

CMCTablePointHPObject::CMCTablePointHPObject() = default;

CMCTablePointHPObject::~CMCTablePointHPObject() = default;

CMCTablePoint* CMCTablePointHPObject::Find()
{
    return HotPointSupport::FindEdited(
        m_pTable, CMCTablePoint::kKindIndex,
        [](CProject& project, std::uint32_t nID) {
            return project.GetPContainer().FindTablePoint(nID);
        },
        kMissing, true);
}

std::int32_t CMCTablePointHPObject::BeginHotPoint(std::int32_t /*nIndex*/)
{
    m_bBegun = true;
    // A drag the host did not announce has its start already.
    if (Find() && !m_Start)
        m_Start = m_pTable->GetOrigin();
    return 0;
}

std::int32_t CMCTablePointHPObject::GetHotPoint(Draxon::SHotPoint* pPoint, std::int32_t nIndex)
{
    if (!pPoint)
        return 1;
    if (nIndex != 0 || !Find())
        return 0;
    HotPointSupport::Fill(*pPoint, m_pTable->GetOrigin());
    return 1;
}

std::int32_t CMCTablePointHPObject::GetHotPointHint(std::int32_t nIndex, const char** pszHint)
{
    if (nIndex != 0 || !Find())
        return 0;
    *pszHint = "Передвинуть";
    return 1;
}

std::int32_t CMCTablePointHPObject::PrepareHotPoints()
{
    Find();
    return 0;
}

std::int32_t CMCTablePointHPObject::LibHotPnt_Set(double* pXY, std::int32_t nIndex)
{
    if (nIndex != 0 || !Find())
        return 0;
    if (!m_Start)
        m_Start = m_pTable->GetOrigin();
    m_pTable->MoveTableTo(HotPointSupport::ActiveDocument(),
                          m_pTable->ToSheet(CDPoint(pXY[0], pXY[1])));
    return 1;
}

void CMCTablePointHPObject::EndRefresh()
{
    FlushDocumentRefresh();
    ResetMacroObjectUpdateGuard();
}

std::int32_t CMCTablePointHPObject::LibHotPnt_Complete(std::int32_t nIndex, std::int32_t nAccept)
{
    if (m_bBegun)
        m_bBegun = false;
    else
        BeginHotPoint(nIndex);
    const std::optional<CDPoint> start = m_Start;
    m_Start.reset();
    if (!Find()) {
        EndRefresh();
        return 0;
    }
    if (!nAccept) {
        if (start && nIndex == 0)
            m_pTable->MoveTableTo(HotPointSupport::ActiveDocument(), m_pTable->ToSheet(*start));
        EndRefresh();
        return 0;
    }
    if (CEditorRef editor = CEditorTable::Instance().QueryEditor(m_pTable)) {
        editor->ReadFromHost(IEditor::kOwnReference);
        editor->CompleteEdit(1);
    } else {
        VXWin::CMessageBoxService::Show(
            QStringLiteral("CMCTablePointHPObject::LibHotPnt_Complete: интерфейс IEditor не "
                           "поддерживается."),
            QStringLiteral("Ошибка"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
            GetDraxonMainWindow());
    }
    EndRefresh();
    return 0;
}
