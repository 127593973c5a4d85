#include "libs/shared/ui/resizedialog.h"

#include "libs/shared/ui/controlid.h"
#include "platform/win/ui/dialogservice.h"

namespace VX_Shared {

int ModalResult(int nDialogCode)
{
    return nDialogCode == QDialog::Accepted ? kIdOk : kIdCancel;
}

int RunModal(QDialog& dialog)
{
    return ModalResult(VXWin::CDialogService::Exec(dialog));
}

CResizeDialog::CResizeDialog(QWidget* pParent, std::uint32_t nFlags)
    : QDialog(pParent), CResize(this, nFlags)
{
}

int CResizeDialog::DoModal()
{
    if (!m_bInitialised)
        OnInitDialog();
    return RunModal(*this);
}

bool CResizeDialog::OnInitDialog()
{
    m_bInitialised = true;
    Init();
    return true;
}

void CResizeDialog::SetNewSelectNameUni(std::int32_t, int) {}

void CResizeDialog::ActivateSelectPapkaInList(std::int32_t) {}

void CResizeDialog::IsoContextMenu(std::int32_t, int, int) {}

void CResizeDialog::resizeEvent(QResizeEvent* pEvent)
{
    QDialog::resizeEvent(pEvent);
    Size();
}

} // namespace VX_Shared
