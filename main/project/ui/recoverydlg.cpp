#include "main/project/ui/recoverydlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

CRecoveryDlg::CRecoveryDlg(const CRecoveryDlgRules& rules, QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(CRecoveryDlgRules::Caption());
    auto* pLayout = new QVBoxLayout(this);
    auto* pText = new QLabel(CRecoveryDlgRules::Text(), this);
    pText->setWordWrap(true);
    pLayout->addWidget(pText);
    pLayout->addWidget(new QLabel(QStringLiteral("Список проектов:"), this));
    m_pList = new QTableWidget(int(rules.GetRowCount()), 2, this);
    m_pList->setObjectName(QStringLiteral("list"));
    m_pList->setHorizontalHeaderLabels({QStringLiteral("Название"), QStringLiteral("Путь")});
    m_pList->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pList->verticalHeader()->hide();
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (std::size_t nRow = 0; nRow < rules.GetRowCount(); ++nRow) {
        m_pList->setItem(int(nRow), 0, new QTableWidgetItem(rules.GetName(nRow)));
        m_pList->setItem(int(nRow), 1, new QTableWidgetItem(rules.GetPath(nRow)));
    }
    pLayout->addWidget(m_pList);
    auto* pButtons = new QDialogButtonBox(this);
    m_pRecover = pButtons->addButton(QStringLiteral("Восстановить"), QDialogButtonBox::AcceptRole);
    m_pRecover->setObjectName(QStringLiteral("recover"));
    m_pRecover->setEnabled(rules.IsRecoverEnabled());
    QPushButton* pCancel =
        pButtons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    pCancel->setObjectName(QStringLiteral("cancel"));
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    pLayout->addWidget(pButtons);
}

bool CRecoveryDlg::Ask(const CRecoveryDlgRules& rules)
{
    CRecoveryDlg dialog(rules);
    return dialog.exec() == QDialog::Accepted;
}
