// An application library for the host whose command 1 asks for a caption in a resizable dialog
// of this library and puts it on the active sheet, so that host scripts answer a real dialog.

#include "libs/shared/ui/controlid.h"
#include "libs/shared/ui/resizedialog.h"
#include "platform/draxon/iapplication.h"
#include "platform/win/messagebox.h"

#include "vx_sharedui_hostlib_export.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

using namespace Draxon;

Draxon::IApplication* g_pApplication = nullptr;

class CCaptionDialog : public VX_Shared::CResizeDialog
{
public:
    CCaptionDialog()
    {
        setWindowTitle(QStringLiteral("Надпись"));
        resize(320, 120);
        auto* pLabel = new QLabel(QStringLiteral("&Текст:"), this);
        pLabel->setGeometry(10, 10, 80, 20);
        m_pText = new QLineEdit(this);
        m_pText->setObjectName(QStringLiteral("text"));
        m_pText->setGeometry(100, 10, 210, 20);
        pLabel->setBuddy(m_pText);
        m_pHeight = new QSpinBox(this);
        m_pHeight->setObjectName(QStringLiteral("height"));
        m_pHeight->setRange(1, 50);
        m_pHeight->setValue(5);
        m_pHeight->setGeometry(100, 40, 80, 20);
        VX_Shared::SetControlId(m_pHeight, 8019);
        auto* pButtons =
            new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        pButtons->setGeometry(150, 80, 160, 30);
        connect(pButtons, &QDialogButtonBox::accepted, this, &CCaptionDialog::accept);
        connect(pButtons, &QDialogButtonBox::rejected, this, &CCaptionDialog::reject);
    }

    bool OnInitDialog() override
    {
        CResizeDialog::OnInitDialog();
        SetResize(m_pText, 0, 0, 1, 0);
        return true;
    }

    void accept() override
    {
        if (m_pText->text().trimmed().isEmpty()) {
            VXWin::CMessageBoxService::Show(QStringLiteral("Введите текст надписи."), windowTitle(),
                                            VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning);
            return;
        }
        CResizeDialog::accept();
    }

    QLineEdit* m_pText;
    QSpinBox* m_pHeight;
};

void PlaceCaption()
{
    IDocument* pDocument = g_pApplication->ActiveDocument();
    if (!pDocument)
        return;
    CCaptionDialog dialog;
    if (dialog.DoModal() != VX_Shared::kIdOk)
        return;
    CObjectData data;
    data.eType = EObjType::Text;
    data.points = {QPointF(10, 10)};
    data.sText = dialog.m_pText->text();
    data.dHeight = dialog.m_pHeight->value();
    pDocument->AddObject(data);
}

} // namespace

extern "C" {

VX_SHAREDUI_HOSTLIB_EXPORT const char* LIBRARYNAME()
{
    return "SharedUiTest";
}

VX_SHAREDUI_HOSTLIB_EXPORT std::int32_t LibInterfaceNotifyEntry(IApplication* pApplication)
{
    g_pApplication = pApplication;
    return 0;
}

VX_SHAREDUI_HOSTLIB_EXPORT void LIBRARYENTRY(std::int32_t nCommand)
{
    if (g_pApplication && nCommand == 1)
        PlaceCaption();
}
}
