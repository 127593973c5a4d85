#include "main/termdialogs/clampswithouttypedlg.h"

#include "libs/shared/ui/controlid.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CClampsWithOutTypeDlg::CClampsWithOutTypeDlg(QWidget* pParent)
    : CResizeDialog(pParent), m_pHeader(new QLabel(this)), m_pList(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("CClampsWithOutTypeDlg"));
    setWindowTitle(QStringLiteral("Внимание!"));
    VX_Shared::Named(m_pHeader, "header", 8095);
    VX_Shared::Named(m_pList, "clamps", 8012);
    m_pList->setReadOnly(true);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pHeader);
    pLayout->addWidget(m_pList);
    auto* pButtons = new QDialogButtonBox(this);
    m_pContinue = pButtons->addButton(QStringLiteral("Продолжить"), QDialogButtonBox::AcceptRole);
    VX_Shared::Named(m_pContinue, "ok", VX_Shared::kIdOk);
    VX_Shared::Named(pButtons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole),
                     "cancel", VX_Shared::kIdCancel);
    pLayout->addWidget(pButtons);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CClampsWithOutTypeDlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CClampsWithOutTypeDlg::reject);
}

bool CClampsWithOutTypeDlg::OnInitDialog()
{
    CResizeDialog::OnInitDialog();
    m_pHeader->setText(m_sHeader);
    m_pList->setPlainText(m_sList);
    m_pContinue->setEnabled(!m_bNoneTyped);
    return true;
}
