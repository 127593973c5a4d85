#include "main/settings/ui/messagedialog.h"

#include "main/settings/messagedialogrequest.h"
#include "platform/win/process.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

constexpr int kMargin = 10;
constexpr int kIconSize = 32;
constexpr int kTextLeft = kMargin + kIconSize + kMargin;
constexpr int kWrapWidth = 600;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 4;
// Room between the text and the button row.
constexpr int kTextToButtons = 25;
constexpr int kCheckHeight = 20;

} // namespace

CMessageDialog::CMessageDialog(const QString& sText, const QString& sCaption,
                               const QString& sHelpTopic, int nButtons, int nIcon,
                               bool bShowApplyToAll, QWidget* pParent)
    : QDialog(pParent), m_sHelpTopic(sHelpTopic), m_pIcon(new QLabel(this)),
      m_pText(new QLabel(this)), m_pOk(new QPushButton(QStringLiteral("OK"), this)),
      m_pCancel(new QPushButton(QStringLiteral("Отмена"), this)),
      m_pHelp(new QPushButton(QStringLiteral("Справка"), this)),
      m_pApplyToAll(new QCheckBox(QStringLiteral("Применить ко всем"), this))
{
    ApplyToAllAnswer = 0;
    setObjectName(QStringLiteral("messageDialog"));
    setWindowTitle(sCaption);
    m_pIcon->setObjectName(QStringLiteral("icon"));
    m_pText->setObjectName(QStringLiteral("text"));
    m_pOk->setObjectName(QStringLiteral("okButton"));
    m_pCancel->setObjectName(QStringLiteral("cancelButton"));
    m_pHelp->setObjectName(QStringLiteral("helpButton"));
    m_pApplyToAll->setObjectName(QStringLiteral("applyToAllCheck"));

    m_pIcon->setPixmap(style()->standardIcon(IconOf(nIcon)).pixmap(kIconSize, kIconSize));
    m_pText->setWordWrap(true);
    m_pText->setTextFormat(Qt::PlainText);
    m_pText->setText(sText);
    if (nButtons == kMsgDlgYesNo) {
        m_pOk->setText(QStringLiteral("Да"));
        m_pCancel->setText(QStringLiteral("Нет"));
    }
    m_pOk->setDefault(true);
    LayOut(nButtons, bShowApplyToAll);

    connect(m_pOk, &QPushButton::clicked, this, [this] {
        m_nResult = 0;
        accept();
    });
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pHelp, &QPushButton::clicked, this, &CMessageDialog::OpenHelp);
    connect(m_pApplyToAll, &QCheckBox::toggled, this,
            [](bool bChecked) { ApplyToAllAnswer = bChecked ? 1 : 0; });
}

QStyle::StandardPixmap CMessageDialog::IconOf(int nIcon)
{
    switch (nIcon) {
    case kMsgDlgError:
        return QStyle::SP_MessageBoxCritical;
    case kMsgDlgQuestion:
        return QStyle::SP_MessageBoxQuestion;
    case kMsgDlgWarning:
        return QStyle::SP_MessageBoxWarning;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

void CMessageDialog::LayOut(int nButtons, bool bShowApplyToAll)
{
    const bool bCancel =
        nButtons == kMsgDlgOkCancel || nButtons == kMsgDlgOkCancelHelp || nButtons == kMsgDlgYesNo;
    const bool bHelp = MessageDialogHasHelp(nButtons);
    m_pCancel->setVisible(bCancel);
    m_pHelp->setVisible(bHelp);
    m_pApplyToAll->setVisible(bShowApplyToAll);
    std::vector<QPushButton*> shown{m_pOk};
    if (bCancel)
        shown.push_back(m_pCancel);
    if (bHelp)
        shown.push_back(m_pHelp);

    const QRect textRect =
        QFontMetrics(m_pText->font())
            .boundingRect(QRect(0, 0, kWrapWidth, 1 << 20), Qt::TextWordWrap, m_pText->text());
    const int nTextRight = kTextLeft + textRect.width();
    const int nRowWidth = int(shown.size()) * kButtonWidth + int(shown.size() - 1) * kButtonGap;
    int nWidth = kWidth;
    if (nTextRight + kMargin > kWidth)
        nWidth = nTextRight + kMargin;
    nWidth = std::max(nWidth, nRowWidth + 2 * kMargin);

    const int nCheckRoom = bShowApplyToAll ? kCheckHeight + kMargin : 0;
    int nHeight = kHeight;
    const int nTextBottom = kMargin + std::max(textRect.height(), kIconSize);
    const int nRowTop = nHeight - kMargin - kButtonHeight - nCheckRoom;
    if (nTextBottom + kTextToButtons > nRowTop)
        nHeight += nTextBottom + kTextToButtons - nRowTop;

    m_pIcon->setGeometry(kMargin, kMargin, kIconSize, kIconSize);
    m_pText->setGeometry(kTextLeft, kMargin, textRect.width(), textRect.height());
    const int nButtonsTop = nHeight - kMargin - kButtonHeight - nCheckRoom;
    int nX = (nWidth - nRowWidth) / 2;
    for (QPushButton* pButton : shown) {
        pButton->setGeometry(nX, nButtonsTop, kButtonWidth, kButtonHeight);
        nX += kButtonWidth + kButtonGap;
    }
    m_pApplyToAll->setGeometry(kMargin, nHeight - kMargin - kCheckHeight, nWidth - 2 * kMargin,
                               kCheckHeight);
    setFixedSize(nWidth, nHeight);
    if (QWidget* pParent = parentWidget())
        move(pParent->geometry().center() - rect().center());
}

void CMessageDialog::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_F1 && !m_sHelpTopic.isEmpty()) {
        OpenHelp();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

void CMessageDialog::OpenHelp()
{
    if (!m_sHelpTopic.isEmpty())
        VXWin::CProcess::OpenDocument(m_sHelpTopic);
}

void CMessageDialog::Install()
{
    SetMessageDialogFace([](VXWin::SMessageBox& box) {
        auto* pParent = qobject_cast<QWidget*>(VXWin::WindowObject(box.hOwner));
        CMessageDialog dialog(box.sText, box.sCaption, box.sHelpTopic, MessageDialogButtons(box),
                              MessageDialogIcon(box), box.bOfferApplyToAll, pParent);
        dialog.exec();
        const bool bOk = dialog.GetResult() == 0;
        box.eAnswer = box.eButtons == VXWin::EMsgButtons::YesNo
                          ? (bOk ? VXWin::EMsgResult::Yes : VXWin::EMsgResult::No)
                          : (bOk ? VXWin::EMsgResult::Ok : VXWin::EMsgResult::Cancel);
        box.bApplyToAll = ApplyToAllAnswer != 0;
    });
}
