#pragma once

// A static control that draws its text as a sample of a font and colour.

#include <QColor>
#include <QFont>
#include <QWidget>

class CFontSampleStatic : public QWidget
{
    Q_OBJECT
public:
    explicit CFontSampleStatic(QWidget* pParent = nullptr);

    void SetSample(const QString& sText, const QColor& color, const QString& sFontName, bool bBold,
                   bool bItalic, bool bUnderline);
    const QFont& GetSampleFont() const { return m_font; }
    const QColor& GetSampleColor() const { return m_color; }
    const QString& GetSampleText() const { return m_sText; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    QString m_sText;
    QColor m_color = Qt::black;
    QFont m_font;
};
