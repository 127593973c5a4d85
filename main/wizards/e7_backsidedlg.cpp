#include "main/wizards/e7_backsidedlg.h"

#include "libs/shared/ui/controlid.h"
#include "libs/shared/ui/resizedialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr std::int32_t kBothTemplates = 3;
constexpr std::int32_t kFrontTemplateOnly = 2;

} // namespace

CE7_BackSideDlg::CE7_BackSideDlg(QWidget* pParent)
    : QDialog(pParent),
      m_pRear(new QRadioButton(QStringLiteral("Заднее (реечное, втычное)"), this)),
      m_pFront(new QRadioButton(QStringLiteral("Переднее"), this))
{
    setObjectName(QStringLiteral("CE7_BackSideDlg"));
    setWindowTitle(QStringLiteral("Выберите тип крепления аппарата"));
    VX_Shared::Named(m_pRear, "rear", 8077);
    VX_Shared::Named(m_pFront, "front", 8047);
    auto* pGroup = new QButtonGroup(this);
    pGroup->addButton(m_pRear, kRear);
    pGroup->addButton(m_pFront, kFront);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pRear);
    pLayout->addWidget(m_pFront);
    auto* pButtons = new QDialogButtonBox(this);
    VX_Shared::Named(pButtons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), "ok",
                     VX_Shared::kIdOk);
    VX_Shared::Named(pButtons->addButton(QStringLiteral("Отменить"), QDialogButtonBox::RejectRole),
                     "cancel", VX_Shared::kIdCancel);
    pLayout->addWidget(pButtons);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::int32_t CE7_BackSideDlg::InitialChoice(std::int32_t nKind)
{
    return nKind == kFrontTemplateOnly ? kFront : kRear;
}

void CE7_BackSideDlg::Prepare()
{
    const bool bChoice = m_nFasteningKind >= kBothTemplates;
    if (!bChoice)
        m_nChoice = InitialChoice(m_nFasteningKind);
    m_pRear->setEnabled(bChoice);
    m_pFront->setEnabled(bChoice);
    (m_nChoice == kFront ? m_pFront : m_pRear)->setChecked(true);
}

int CE7_BackSideDlg::DoModal()
{
    Prepare();
    return VX_Shared::RunModal(*this);
}

void CE7_BackSideDlg::accept()
{
    m_nChoice = m_pFront->isChecked() ? kFront : kRear;
    QDialog::accept();
}
