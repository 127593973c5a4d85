#pragma once

#include "VX_GEditor_export.h"

#include <QString>

namespace VX_GEditor {

enum GHAlignment : int
{
    GHA_LEFT = 0,
    GHA_CENTER = 1,
    GHA_RIGHT = 2
};

// 0 horizontal; 1 turned by -90 degrees (running downwards); any other value by -270 degrees.
enum GRotationAngle : int
{
    GRA_0 = 0,
    GRA_90 = 1,
    GRA_270 = 2
};

// Text alignment values of the device context.
enum GTextAlign : unsigned int
{
    TA_LEFT = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6
};

// The font settings of a caption; defaults come from the drawing manager's caption font.
class VX_GEDITOR_EXPORT CGTextParam
{
public:
    CGTextParam();
    CGTextParam(const CGTextParam&) = default;
    CGTextParam& operator=(const CGTextParam&) = default;
    virtual ~CGTextParam() = default;

    bool IsBold() const { return m_bBold; }
    void SetBold(bool bold) { m_bBold = bold; }
    int IsItalic() const { return m_nItalic; }
    void SetItalic(bool italic) { m_nItalic = italic ? 1 : 0; }
    int IsUnderline() const { return m_nUnderline; }
    void SetUnderline(bool underline) { m_nUnderline = underline ? 1 : 0; }
    GHAlignment GetHAlignment() const { return m_nHAlignment; }
    void SetHAlignment(GHAlignment alignment) { m_nHAlignment = alignment; }
    int GetHeight() const { return m_nHeight; }
    void SetHeight(int height) { m_nHeight = height; }
    int GetWidth() const { return m_nWidth; }
    GRotationAngle GetRotationAngle() const { return m_nRotation; }
    void SetRotationAngle(GRotationAngle angle) { m_nRotation = angle; }
    const QString& GetFont() const { return m_strFont; }
    void SetFont(const QString& face) { m_strFont = face; }

    unsigned int GetTextAlign() const;

private:
    bool m_bBold = false;
    int m_nItalic = 0;
    int m_nUnderline = 0;
    GHAlignment m_nHAlignment = GHA_CENTER;
    int m_nHeight = 0;
    int m_nWidth = 0;
    GRotationAngle m_nRotation = GRA_0;
    QString m_strFont;
};

} // namespace VX_GEditor
