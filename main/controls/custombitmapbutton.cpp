#include "main/controls/custombitmapbutton.h"

#include "platform/win/windowmessages.h"

#include <QStyle>

namespace {

QStyle::StandardPixmap PixmapOfKind(int nKind)
{
    static constexpr QStyle::StandardPixmap kPixmaps[] = {
        QStyle::SP_TitleBarCloseButton,       QStyle::SP_TitleBarMaxButton,
        QStyle::SP_TitleBarMinButton,         QStyle::SP_TitleBarNormalButton,
        QStyle::SP_TitleBarContextHelpButton, QStyle::SP_TitleBarShadeButton,
        QStyle::SP_TitleBarUnshadeButton,     QStyle::SP_TitleBarMenuButton};
    return kPixmaps[nKind];
}

} // namespace

CCustomBitmapButton::CCustomBitmapButton(QWidget* pParent) : QToolButton(pParent)
{
    setAutoRaise(true);
}

bool CCustomBitmapButton::AttachToCaption(QWidget* pWindow, bool /*bFlag*/)
{
    if (!pWindow || !pWindow->isWindow() || pWindow->windowFlags() & Qt::FramelessWindowHint ||
        !(pWindow->windowFlags() & Qt::WindowTitleHint))
        return false;
    DetachFromCaption();
    m_pWindow = pWindow;
    return true;
}

CCustomBitmapButton* CCustomBitmapButton::AddCaptionButton(const QRect& rect, int nId, int nKind,
                                                           bool /*bFlag*/)
{
    if (!m_pWindow || nKind < 0 || nKind > 7 || GetCaptionButton(nId))
        return nullptr;
    auto* pButton = new CCustomBitmapButton(m_pWindow);
    pButton->setObjectName(QStringLiteral("captionButton%1").arg(nId));
    pButton->setGeometry(rect);
    pButton->SetBitmap(m_pWindow->style()->standardPixmap(PixmapOfKind(nKind)));
    connect(pButton, &QToolButton::clicked, this, [this, nId] {
        if (const VXWin::HWnd hWnd = VXWin::WindowHandle(m_pWindow))
            VXWin::SendMessage(hWnd, VXWin::kWmCommand, static_cast<std::uint64_t>(nId), 0);
        emit captionButtonClicked(nId);
    });
    pButton->show();
    m_captionButtons[nId] = pButton;
    return pButton;
}

CCustomBitmapButton* CCustomBitmapButton::GetCaptionButton(int nId) const
{
    const auto found = m_captionButtons.find(nId);
    return found == m_captionButtons.end() ? nullptr : found->second.data();
}

void CCustomBitmapButton::DetachFromCaption()
{
    for (auto& [nId, pButton] : m_captionButtons)
        delete pButton.data();
    m_captionButtons.clear();
    m_pWindow = nullptr;
}

void CCustomBitmapButton::SetBitmap(const QPixmap& bitmap)
{
    m_monochrome =
        bitmap.isNull() ? QImage() : bitmap.toImage().convertToFormat(QImage::Format_Mono);
    setIcon(bitmap.isNull() ? QIcon() : QIcon(bitmap));
    update();
}

void CCustomBitmapButton::SetTooltipText(const QString& sText)
{
    setToolTip(sText);
}
