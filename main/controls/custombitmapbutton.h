#pragma once

// A bitmap button that keeps a monochrome copy of its bitmap for the disabled look, and the
// manager of such buttons in a window's caption. The caption here is a strip along the top of
// the window's client area; a click reaches the window as WM_COMMAND from the button's id.

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QToolButton>

#include <map>

class CCustomBitmapButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CCustomBitmapButton(QWidget* pParent = nullptr);

    // Takes the window's caption for caption buttons; false unless it is a window with a title.
    bool AttachToCaption(QWidget* pWindow, bool bFlag = false);
    // Adds a button of kind 0 to 7 (close, maximise, minimise, restore, help, shade, unshade,
    // menu) at a rectangle of the caption strip; nullptr when not attached or the id is taken.
    CCustomBitmapButton* AddCaptionButton(const QRect& rect, int nId, int nKind,
                                          bool bFlag = false);
    CCustomBitmapButton* GetCaptionButton(int nId) const;
    // Removes the caption buttons and lets go of the window.
    void DetachFromCaption();

    // The bitmap (null: none); the button keeps a monochrome copy and redraws.
    void SetBitmap(const QPixmap& bitmap);
    const QImage& GetMonochrome() const { return m_monochrome; }
    // (Re)registers the button's tooltip.
    void SetTooltipText(const QString& sText);

signals:
    // A caption button was clicked (also sent to the window as WM_COMMAND).
    void captionButtonClicked(int nId);

private:
    QPointer<QWidget> m_pWindow;
    std::map<int, QPointer<CCustomBitmapButton>> m_captionButtons;
    QImage m_monochrome;
};
