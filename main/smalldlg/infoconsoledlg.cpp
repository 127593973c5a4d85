#include "main/smalldlg/infoconsoledlg.h"

#include "libs/shared/ui/controlid.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

CInfoConsoleDlg::CInfoConsoleDlg(const QString& sCaption, const QString& sText, QWidget* pParent)
    : CResizeDialog(pParent), m_pText(new QPlainTextEdit(sText, this))
{
    setObjectName(QStringLiteral("CInfoConsoleDlg"));
    setWindowTitle(sCaption);
    m_pText->setReadOnly(true);
    VX_Shared::Named(m_pText, "text", 1000);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pText);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    pLayout->addWidget(pButtons);
}

QString CInfoConsoleDlg::GetText() const
{
    return m_pText->toPlainText();
}
