#include "main/settings/ui/settingsdlg.h"

#include "libs/shared/ui/okcancelbuttons.h"

#include <QVBoxLayout>

CSettingsDlg::CSettingsDlg(const QString& sCaption, QWidget* pOwner, int nMode,
                           CProject* pProject, CDocumentBase* pDocument)
    : CResizeDialog(pOwner), m_nMode(nMode), m_pProject(pProject), m_pDocument(pDocument)
{
    setObjectName(QStringLiteral("CSettingsDlg"));
    setWindowTitle(sCaption);
    VX_Shared::AddOkCancelButtons(this, new QVBoxLayout(this));
}
