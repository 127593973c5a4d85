#include "main/termdialogs/addterminalforfzdlg.h"

#include "libs/shared/ui/controlid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

QString AddTerminalForFZExplanation(const CAddTerminalForFZValues& values)
{
    return QStringLiteral("Выполняется соединение между аппаратами,установленными на разных "
                          "поверхностях, ") +
           QStringLiteral("поэтому для него необходимо создать клемму. Но на поверхности ") +
           QStringLiteral("' ") + values.sSurfaceLabel + QStringLiteral(" '") +
           QStringLiteral(" клемму нельзя добавить автоматически,так как на ней отсутствуют "
                          "клеммы для функциональной цепи: ") +
           QStringLiteral("' ") + values.sCircuit + QStringLiteral(" '");
}

CAddTerminalForFZDlg::CAddTerminalForFZDlg(CAddTerminalForFZValues& values, QWidget* pParent)
    : CResizeDialog(pParent), m_values(values), m_pExplanation(new QLabel(this)),
      m_pLift(new QRadioButton(QStringLiteral("Снять ограничение на количество клемм в клеммнике"),
                               this)),
      m_pStrips(new QComboBox(this)),
      m_pCreate(new QRadioButton(QStringLiteral("Создать клеммник для данных клемм"), this)),
      m_pMoveAll(new QCheckBox(QStringLiteral("Перенести на новый клеммник все клеммы поверхности "
                                              "с данной функциональной цепью"),
                               this))
{
    setObjectName(QStringLiteral("CAddTerminalForFZDlg"));
    setWindowTitle(QStringLiteral("Создание клеммника"));
    VX_Shared::Named(m_pExplanation, "explanation", 8217);
    VX_Shared::Named(m_pLift, "lift", 8077);
    VX_Shared::Named(m_pStrips, "strips", 8432);
    VX_Shared::Named(m_pCreate, "create", 8047);
    VX_Shared::Named(m_pMoveAll, "moveAll", 8453);
    m_pExplanation->setWordWrap(true);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(
        new QLabel(QStringLiteral("Для продолжения работы выберите вариант действия:"), this));
    pLayout->addWidget(m_pExplanation);
    pLayout->addWidget(m_pLift);
    pLayout->addWidget(m_pStrips);
    pLayout->addWidget(m_pCreate);
    pLayout->addWidget(m_pMoveAll);
    auto* pButtons = new QDialogButtonBox(this);
    VX_Shared::Named(pButtons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), "ok",
                     VX_Shared::kIdOk);
    // The help button has no topic of its own.
    VX_Shared::Named(pButtons->addButton(QStringLiteral("Справка"), QDialogButtonBox::HelpRole),
                     "help", 8009);
    pLayout->addWidget(pButtons);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CAddTerminalForFZDlg::accept);
    connect(m_pLift, &QRadioButton::clicked, this, [this] { m_pMoveAll->setEnabled(false); });
    connect(m_pCreate, &QRadioButton::clicked, this, [this] { m_pMoveAll->setEnabled(true); });
}

bool CAddTerminalForFZDlg::OnInitDialog()
{
    CResizeDialog::OnInitDialog();
    m_pExplanation->setText(AddTerminalForFZExplanation(m_values));
    m_pStrips->clear();
    m_pStrips->addItems(m_values.strips);
    m_pStrips->setCurrentIndex(m_values.strips.isEmpty() ? -1 : 0);
    m_pLift->setChecked(true);
    m_pMoveAll->setChecked(false);
    m_pMoveAll->setEnabled(false);
    return true;
}

void CAddTerminalForFZDlg::accept()
{
    m_values.nChoice = m_pCreate->isChecked() ? 1 : 0;
    m_values.nStrip = m_pStrips->currentIndex();
    m_values.bMoveAll = m_values.nChoice == 1 && m_pMoveAll->isChecked();
    // Lifting a limit needs a strip to lift it on.
    if (m_values.nChoice == 0 && m_values.nStrip < 0)
        return;
    CResizeDialog::accept();
}
