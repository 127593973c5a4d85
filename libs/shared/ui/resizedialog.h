#pragma once

// A dialog whose controls keep their anchors while it is resized. A derived dialog calls the
// base OnInitDialog first, then registers its controls with SetResize, then may restore its
// placement; DoModal runs it through the dialog service.

#include "libs/shared/ui/resize.h"

#include <QDialog>

namespace VX_Shared {

class VX_SHAREDUI_EXPORT CResizeDialog : public QDialog, public CResize
{
public:
    explicit CResizeDialog(QWidget* pParent = nullptr, std::uint32_t nFlags = 0);

    // Initialises the dialog (once) and runs it modally; 1 for OK, 2 for Cancel.
    int DoModal();
    virtual bool OnInitDialog();

    // Hooks for derived dialogs; nothing in the base.
    virtual void SetNewSelectNameUni(std::int32_t nId, int nKind);
    virtual void ActivateSelectPapkaInList(std::int32_t nId);
    virtual void IsoContextMenu(std::int32_t nId, int x, int y);

    QString m_sPlacementSection = QStringLiteral("SaveSettingForCResizeDialog");

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    bool m_bInitialised = false;
};

// The result code of DoModal for a dialog's result.
VX_SHAREDUI_EXPORT int ModalResult(int nDialogCode);
// Runs an initialised dialog through the dialog service; 1 for OK, 2 for Cancel.
VX_SHAREDUI_EXPORT int RunModal(QDialog& dialog);

} // namespace VX_Shared
