#pragma once

// A child window that shows one image: from a file, from bytes stored in the database or from a
// bitmap. It zooms, fits the image to the window (also on every resize when asked), centres an
// image smaller than the window, shows scroll bars for a larger one and lets the user drag it.

#include "VX_SharedUI_export.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <cstdint>

class QPainter;

namespace VX_Shared {

using HRESULT = std::int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);

class VX_SHAREDUI_EXPORT CBitmapCtrl : public QAbstractScrollArea
{
public:
    // Scroll codes of OnHScroll and OnVScroll.
    enum EScroll
    {
        eLineUp = 0,
        eLineDown = 1,
        ePageUp = 2,
        ePageDown = 3,
        eThumbPosition = 4,
        eThumbTrack = 5,
    };

    struct SRange
    {
        int nMax = 0;
        int nMin = 0;
        int nPage = 0;
    };

    explicit CBitmapCtrl(QWidget* pParent = nullptr);

    // Places the control in its parent and empties it.
    bool Create(const QRect& rect, QWidget* pParent);
    void Defaults();
    void Destroy();

    // The content decides the format, not the file's extension. E_FAIL leaves no image.
    HRESULT LoadFile(const QString& sPath);
    HRESULT LoadFromBuf(const std::uint8_t* pData, std::uint32_t nSize);
    // A null image empties the view.
    HRESULT SetBitmap(const QImage& image);

    // Paints the control now.
    bool Draw();
    // Draws the image into rect scrolled to (x, y) at that scale, setting up the scroll bars.
    HRESULT DrawImg(QPainter& painter, const QRect& rect, int x, int y, double dScale);

    double GetScaleToFit() const;
    // A scale that is not a positive finite number is ignored.
    void SetScale(double dScale, bool bRedraw);
    double GetScale() const { return m_dScale; }
    void SetFitToRectOnSize(bool bFit) { m_bFitToWindow = bFit; }
    bool GetFitToRectOnSize() const { return m_bFitToWindow; }
    void SetCenterImage(bool bCenter) { m_bCenterImage = bCenter; }
    bool GetCenterImage() const { return m_bCenterImage; }
    void ReBuildScrollAndPosX(const QRect& rect, double dScale);
    void ReBuildScrollAndPosY(const QRect& rect, double dScale);

    void OnHScroll(int nCode, int nPos);
    void OnVScroll(int nCode, int nPos);

    bool HasImage() const { return !m_image.isNull(); }
    QSize ImageSize() const { return {m_nImageWidth, m_nImageHeight}; }
    QPoint Position() const { return {m_nPosX, m_nPosY}; }
    const SRange& HorzRange() const { return m_horz; }
    const SRange& VertRange() const { return m_vert; }
    bool IsHorzBarShown() const { return m_bHorzShown; }
    bool IsVertBarShown() const { return m_bVertShown; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    struct SAxis
    {
        SRange& range;
        int& nPos;
        bool& bShown;
        int nImage;
        Qt::Orientation eOrientation;
    };
    SAxis Axis(Qt::Orientation eOrientation);
    // The range of one axis for a client extent and a scale.
    static SRange RangeFor(int nImage, int nClient, double dScale);
    void ShowBar(SAxis& axis, bool bShow);
    void SyncBar(const SAxis& axis);
    void Scroll(SAxis axis, int nCode, int nPos);
    QRect ClientRect() const;

    QImage m_image;
    double m_dScale = 1.0;
    int m_nImageWidth = 0;
    int m_nImageHeight = 0;
    int m_nPosX = 0;
    int m_nPosY = 0;
    bool m_bHorzShown = false;
    bool m_bVertShown = false;
    bool m_bDragging = false;
    QPoint m_dragPoint;
    SRange m_horz;
    SRange m_vert;
    bool m_bFitToWindow = false;
    bool m_bCenterImage = true;
};

} // namespace VX_Shared
