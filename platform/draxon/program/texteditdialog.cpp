#include "platform/draxon/program/texteditdialog.h"

#include "platform/win/ui/dialogservice.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Draxon {

CTextEditDialog::CTextEditDialog(const QString& sText, QWidget* pParent)
    : QDialog(pParent), m_pText(new QLineEdit(sText, this))
{
    setObjectName(QStringLiteral("TextEditDialog"));
    setWindowTitle(QStringLiteral("Редактирование текста"));
    m_pText->setObjectName(QStringLiteral("text"));
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pText);
    pLayout->addWidget(pButtons);
}

QString CTextEditDialog::Text() const
{
    return m_pText->text();
}

std::optional<QString> CTextEditDialog::Edit(const QString& sText)
{
    CTextEditDialog dialog(sText);
    if (VXWin::CDialogService::Exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Text();
}

} // namespace Draxon
