#include "main/termdialogs/linespropertiesdlg.h"

#include "libs/shared/ui/controlid.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

CLinesPropertiesDlg::CLinesPropertiesDlg(QWidget* pParent) : CResizeDialog(pParent)
{
    setObjectName(QStringLiteral("CLinesPropertiesDlg"));
    setWindowTitle(QStringLiteral("Свойства линии связи"));
    auto* pLayout = new QVBoxLayout(this);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    VX_Shared::Named(pButtons->button(QDialogButtonBox::Ok), "ok", VX_Shared::kIdOk)
        ->setText(QStringLiteral("OK"));
    VX_Shared::Named(pButtons->button(QDialogButtonBox::Cancel), "cancel", VX_Shared::kIdCancel)
        ->setText(QStringLiteral("Отмена"));
    pLayout->addWidget(pButtons);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CLinesPropertiesDlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CLinesPropertiesDlg::reject);
}
