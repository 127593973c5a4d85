#include "main/settings/ui/simpleprogressdlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace {

constexpr int kWidth = 280;
constexpr int kHeight = 76;
constexpr int kMargin = 10;
constexpr int kTextHeight = 28;
constexpr int kBarTop = 48;
constexpr int kBarHeight = 18;
constexpr qint64 kRepaintInterval = 40;

} // namespace

CSimpleProgressDlg::CSimpleProgressDlg(const QString& sCaption, const QString& sText)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_pBar(new QProgressBar(this)), m_pText(new QLabel(this))
{
    setObjectName(QStringLiteral("simpleProgressDlg"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(kWidth, kHeight);
    m_pText->setObjectName(QStringLiteral("text"));
    m_pText->setWordWrap(true);
    m_pText->setGeometry(kMargin, kMargin, kWidth - 2 * kMargin, kTextHeight);
    m_pBar->setObjectName(QStringLiteral("progress"));
    m_pBar->setGeometry(kMargin, kBarTop, kWidth - 2 * kMargin, kBarHeight);
    m_pBar->setTextVisible(false);
    m_pBar->setRange(0, CSimpleProgress::kDefaultRange);
    m_pBar->setValue(0);
    setWindowTitle(sCaption);
    m_pText->setText(sText);
    show();
    Repaint(true);
}

CSimpleProgressDlg::~CSimpleProgressDlg()
{
    SetClosable();
    close();
}

void CSimpleProgressDlg::SetRange(std::int32_t nMaximum)
{
    m_pBar->setRange(0, nMaximum);
    Repaint(true);
}

void CSimpleProgressDlg::SetPos(std::int32_t nPos)
{
    m_pBar->setValue(nPos);
    Repaint(false);
}

void CSimpleProgressDlg::SetTexts(const QString& sCaption, const QString& sText)
{
    if (!isVisible())
        return;
    setWindowTitle(sCaption);
    m_pText->setText(sText);
    Repaint(true);
}

void CSimpleProgressDlg::Hide()
{
    hide();
    Repaint(true);
}

void CSimpleProgressDlg::Unhide()
{
    show();
    Repaint(true);
}

void CSimpleProgressDlg::accept()
{
    if (m_bClosable)
        QDialog::accept();
}

void CSimpleProgressDlg::reject()
{
    if (m_bClosable)
        QDialog::reject();
}

void CSimpleProgressDlg::closeEvent(QCloseEvent* pEvent)
{
    if (m_bClosable)
        QDialog::closeEvent(pEvent);
    else
        pEvent->ignore();
}

void CSimpleProgressDlg::Repaint(bool bNow)
{
    if (!bNow && m_lastPaint.isValid() && m_lastPaint.elapsed() < kRepaintInterval)
        return;
    m_lastPaint.start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CSimpleProgressDlg::Install()
{
    CSimpleProgress::SetWindowFactory([](const QString& sCaption, const QString& sText) {
        return std::make_unique<CSimpleProgressDlg>(sCaption, sText);
    });
}
