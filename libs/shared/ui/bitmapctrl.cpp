#include "libs/shared/ui/bitmapctrl.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

#include <cmath>

namespace VX_Shared {

namespace {

constexpr int kPageScroll = 10;

bool IsUsableScale(double dScale)
{
    return std::isfinite(dScale) && dScale > 0;
}

QImage Decode(QIODevice& device)
{
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace

CBitmapCtrl::CBitmapCtrl(QWidget* pParent) : QAbstractScrollArea(pParent)
{
    setObjectName(QStringLiteral("bitmapCtrl"));
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const auto connectBar = [this](QScrollBar* pBar, Qt::Orientation eOrientation) {
        connect(pBar, &QScrollBar::actionTriggered, this, [this, pBar, eOrientation](int nAction) {
            int nCode = -1;
            switch (nAction) {
            case QAbstractSlider::SliderSingleStepSub:
                nCode = eLineUp;
                break;
            case QAbstractSlider::SliderSingleStepAdd:
                nCode = eLineDown;
                break;
            case QAbstractSlider::SliderPageStepSub:
                nCode = ePageUp;
                break;
            case QAbstractSlider::SliderPageStepAdd:
                nCode = ePageDown;
                break;
            case QAbstractSlider::SliderMove:
                nCode = eThumbTrack;
                break;
            default:
                break;
            }
            if (eOrientation == Qt::Horizontal)
                OnHScroll(nCode, pBar->sliderPosition());
            else
                OnVScroll(nCode, pBar->sliderPosition());
            pBar->setSliderPosition(eOrientation == Qt::Horizontal ? m_nPosX : m_nPosY);
        });
    };
    connectBar(horizontalScrollBar(), Qt::Horizontal);
    connectBar(verticalScrollBar(), Qt::Vertical);
}

bool CBitmapCtrl::Create(const QRect& rect, QWidget* pParent)
{
    setParent(pParent);
    setGeometry(rect);
    Defaults();
    return true;
}

void CBitmapCtrl::Defaults()
{
    m_dScale = 1.0;
    m_nImageWidth = 0;
    m_nImageHeight = 0;
    m_nPosX = 0;
    m_nPosY = 0;
    m_bHorzShown = false;
    m_bVertShown = false;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_bDragging = false;
    m_dragPoint = QPoint();
    m_horz = SRange();
    m_vert = SRange();
}

void CBitmapCtrl::Destroy()
{
    m_image = QImage();
}

HRESULT CBitmapCtrl::LoadFile(const QString& sPath)
{
    m_image = QImage();
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        return E_FAIL;
    const QImage image = Decode(file);
    if (image.isNull())
        return E_FAIL;
    m_image = image;
    Defaults();
    m_nImageWidth = m_image.width();
    m_nImageHeight = m_image.height();
    if (m_bFitToWindow)
        SetScale(GetScaleToFit(), false);
    return S_OK;
}

HRESULT CBitmapCtrl::LoadFromBuf(const std::uint8_t* pData, std::uint32_t nSize)
{
    // Decoded in memory: no file shared between controls or processes.
    m_image = QImage();
    if (!pData || nSize == 0)
        return E_FAIL;
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(pData),
                                               static_cast<qsizetype>(nSize));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QImage image = Decode(buffer);
    if (image.isNull())
        return E_FAIL;
    m_image = image.copy(); // detached from the caller's bytes
    Defaults();
    m_nImageWidth = m_image.width();
    m_nImageHeight = m_image.height();
    if (m_bFitToWindow)
        SetScale(GetScaleToFit(), false);
    return S_OK;
}

HRESULT CBitmapCtrl::SetBitmap(const QImage& image)
{
    m_image = image;
    Defaults();
    m_nImageWidth = m_image.width();
    m_nImageHeight = m_image.height();
    Draw();
    return S_OK;
}

bool CBitmapCtrl::Draw()
{
    viewport()->repaint();
    return true;
}

QRect CBitmapCtrl::ClientRect() const
{
    return viewport()->rect();
}

CBitmapCtrl::SRange CBitmapCtrl::RangeFor(int nImage, int nClient, double dScale)
{
    const double dScaled = nImage * dScale;
    const double dExcess = dScaled - nClient;
    SRange range;
    range.nPage = static_cast<int>(nClient * dExcess / dScaled);
    range.nMax = static_cast<int>(dExcess) + range.nPage;
    return range;
}

CBitmapCtrl::SAxis CBitmapCtrl::Axis(Qt::Orientation eOrientation)
{
    if (eOrientation == Qt::Horizontal)
        return {m_horz, m_nPosX, m_bHorzShown, m_nImageWidth, eOrientation};
    return {m_vert, m_nPosY, m_bVertShown, m_nImageHeight, eOrientation};
}

void CBitmapCtrl::SyncBar(const SAxis& axis)
{
    QScrollBar* pBar =
        axis.eOrientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    const QSignalBlocker blocker(pBar);
    pBar->setRange(axis.range.nMin, std::max(axis.range.nMin, axis.range.nMax - axis.range.nPage));
    pBar->setPageStep(axis.range.nPage);
    pBar->setValue(axis.nPos);
}

void CBitmapCtrl::ShowBar(SAxis& axis, bool bShow)
{
    axis.bShown = bShow;
    const Qt::ScrollBarPolicy ePolicy = bShow ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (axis.eOrientation == Qt::Horizontal)
        setHorizontalScrollBarPolicy(ePolicy);
    else
        setVerticalScrollBarPolicy(ePolicy);
}

HRESULT CBitmapCtrl::DrawImg(QPainter& painter, const QRect& rect, int x, int y, double dScale)
{
    if (m_image.isNull())
        return E_UNEXPECTED;
    if (!IsUsableScale(dScale))
        return E_FAIL;
    double ox = x / dScale;
    double oy = y / dScale;
    for (SAxis axis : {Axis(Qt::Horizontal), Axis(Qt::Vertical)}) {
        const bool bHorizontal = axis.eOrientation == Qt::Horizontal;
        const int nClient = bHorizontal ? rect.width() : rect.height();
        double& dOffset = bHorizontal ? ox : oy;
        if (std::floor(axis.nImage * dScale) > nClient) {
            axis.range = RangeFor(axis.nImage, nClient, dScale);
            SyncBar(axis);
            if (!axis.bShown)
                ShowBar(axis, true);
        } else {
            if (axis.bShown) {
                ShowBar(axis, false);
                axis.nPos = 0;
                axis.range = SRange();
            }
            if (m_bCenterImage)
                dOffset -= (nClient - axis.nImage * dScale) * 0.5 / m_dScale;
        }
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect, Qt::white);
    const QRect target(
        rect.left() - static_cast<int>(ox * dScale), rect.top() - static_cast<int>(oy * dScale),
        static_cast<int>(m_nImageWidth * dScale), static_cast<int>(m_nImageHeight * dScale));
    painter.setClipRect(rect);
    painter.drawImage(target, m_image);
    painter.restore();
    return S_OK;
}

double CBitmapCtrl::GetScaleToFit() const
{
    if (m_image.isNull() || m_nImageWidth == 0 || m_nImageHeight == 0)
        return 1.0;
    const QRect client = ClientRect();
    const double dScale = std::min(static_cast<double>(client.height()) / m_nImageHeight,
                                   static_cast<double>(client.width()) / m_nImageWidth);
    return IsUsableScale(dScale) ? dScale : 1.0;
}

void CBitmapCtrl::SetScale(double dScale, bool bRedraw)
{
    if (!IsUsableScale(dScale))
        return;
    m_dScale = dScale;
    if (m_bCenterImage) {
        const QRect client = ClientRect();
        for (SAxis axis : {Axis(Qt::Horizontal), Axis(Qt::Vertical)}) {
            if (!axis.bShown)
                continue;
            const bool bHorizontal = axis.eOrientation == Qt::Horizontal;
            axis.range =
                RangeFor(axis.nImage, bHorizontal ? client.width() : client.height(), dScale);
            axis.nPos = (axis.range.nMax - axis.range.nMin - axis.range.nPage) / 2;
            SyncBar(axis);
        }
    }
    if (bRedraw)
        Draw();
}

void CBitmapCtrl::ReBuildScrollAndPosX(const QRect& rect, double dScale)
{
    if (IsUsableScale(dScale) && m_nImageWidth > 0)
        m_horz = RangeFor(m_nImageWidth, rect.width(), dScale);
}

void CBitmapCtrl::ReBuildScrollAndPosY(const QRect& rect, double dScale)
{
    if (IsUsableScale(dScale) && m_nImageHeight > 0)
        m_vert = RangeFor(m_nImageHeight, rect.height(), dScale);
}

void CBitmapCtrl::Scroll(SAxis axis, int nCode, int nPos)
{
    int& p = axis.nPos;
    const SRange& range = axis.range;
    switch (nCode) {
    case eThumbPosition:
    case eThumbTrack:
        p = nPos;
        break;
    case eLineUp:
        if (p - 1 >= range.nMin)
            --p;
        break;
    case eLineDown:
        if (range.nMax >= p + range.nPage + 1)
            ++p;
        break;
    case ePageUp:
        if (p - kPageScroll >= range.nMin)
            p -= kPageScroll;
        break;
    case ePageDown:
        if (range.nMax >= p + range.nPage + kPageScroll)
            p += kPageScroll;
        break;
    default:
        break;
    }
    SyncBar(axis);
    Draw();
}

void CBitmapCtrl::OnHScroll(int nCode, int nPos)
{
    Scroll(Axis(Qt::Horizontal), nCode, nPos);
}

void CBitmapCtrl::OnVScroll(int nCode, int nPos)
{
    Scroll(Axis(Qt::Vertical), nCode, nPos);
}

void CBitmapCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    if (m_image.isNull())
        painter.fillRect(ClientRect(), Qt::white);
    else
        DrawImg(painter, ClientRect(), m_nPosX, m_nPosY, m_dScale);
}

void CBitmapCtrl::resizeEvent(QResizeEvent* pEvent)
{
    QAbstractScrollArea::resizeEvent(pEvent);
    if (m_bFitToWindow)
        SetScale(GetScaleToFit(), false);
}

void CBitmapCtrl::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton) {
        m_dragPoint = pEvent->position().toPoint();
        m_bDragging = true;
    }
    QAbstractScrollArea::mousePressEvent(pEvent);
}

void CBitmapCtrl::mouseMoveEvent(QMouseEvent* pEvent)
{
    viewport()->setCursor(Qt::OpenHandCursor);
    if (m_bDragging) {
        viewport()->setCursor(Qt::ClosedHandCursor);
        const QPoint mouse = pEvent->position().toPoint();
        for (SAxis axis : {Axis(Qt::Horizontal), Axis(Qt::Vertical)}) {
            const bool bHorizontal = axis.eOrientation == Qt::Horizontal;
            int& nDrag = bHorizontal ? m_dragPoint.rx() : m_dragPoint.ry();
            const int nMouse = bHorizontal ? mouse.x() : mouse.y();
            const int nNew = axis.nPos + (nDrag - nMouse);
            if (nNew >= 0 && nNew <= axis.range.nMax - axis.range.nPage) {
                axis.nPos = nNew;
                nDrag = nMouse;
                SyncBar(axis);
            }
        }
        Draw();
    }
    QAbstractScrollArea::mouseMoveEvent(pEvent);
}

void CBitmapCtrl::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        m_bDragging = false;
    QAbstractScrollArea::mouseReleaseEvent(pEvent);
}

} // namespace VX_Shared
