#pragma once

// The progress window of CSimpleProgress: a caption, a text and a bar, without a close box. The
// user cannot dismiss it (Esc, Enter and closing are ignored); it ends when its handle closes
// it. Every change lets pending paint and window events through, never user input, so the
// window stays painted while the work keeps the GUI thread.

#include "main/settings/simpleprogress.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;

class CSimpleProgressDlg : public QDialog, public ISimpleProgressWindow
{
public:
    CSimpleProgressDlg(const QString& sCaption, const QString& sText);
    ~CSimpleProgressDlg() override;

    void SetRange(std::int32_t nMaximum) override;
    void SetPos(std::int32_t nPos) override;
    void SetTexts(const QString& sCaption, const QString& sText) override;
    void Hide() override;
    void Unhide() override;

    // Lets the window end; until then cancelling and accepting are refused.
    void SetClosable() { m_bClosable = true; }

    QProgressBar* Bar() const { return m_pBar; }
    QLabel* TextLabel() const { return m_pText; }

    void accept() override;
    void reject() override;

    // Makes CSimpleProgress open these windows.
    static void Install();

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    // Paints what changed; a bar fed in fast steps is repainted at most every few milliseconds.
    void Repaint(bool bNow);

    bool m_bClosable = false;
    QProgressBar* m_pBar;
    QLabel* m_pText;
    QElapsedTimer m_lastPaint;
};
