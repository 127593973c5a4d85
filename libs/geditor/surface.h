#pragma once

#include "libs/geditor/rectangle.h"
#include "libs/geditor/textparam.h"

namespace VX_GEditor {

// A mounting surface: a rectangle with its name at the top left, inside which devices stand.
class VX_GEDITOR_EXPORT CGSurface : public CGRectangle
{
public:
    CGSurface() = default;
    CGSurface(std::uint32_t id, const QString& name, const CRectObject& rect);
    CGSurface(const CGSurface&) = default;
    CGSurface& operator=(const CGSurface&) = default;
    ~CGSurface() override = default;

    void Draw(QPainter* pDC, const CRectObject& rect, long mode, COLORREF color) override;
    // The rectangle, then the caption in every mode.
    void Draw(QPainter* pDC, long mode, double scale, COLORREF color) override;
    unsigned long GetKind() const override { return GK_SURFACE; }

    const QString& GetName() const { return m_strName; }
    void SetName(const QString& name) { m_strName = name; }
    CGTextParam& GetTextParam() { return m_textParam; }

private:
    QString m_strName;
    CGTextParam m_textParam;
};

} // namespace VX_GEditor
