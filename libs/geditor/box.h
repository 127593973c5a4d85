#pragma once

#include "libs/geditor/rectangle.h"
#include "libs/geditor/textparam.h"

namespace VX_GEditor {

// A named rectangle that encloses surfaces.
class VX_GEDITOR_EXPORT CGBox : public CGRectangle
{
public:
    CGBox() = default;
    CGBox(std::uint32_t id, const QString& name, const CRectObject& rect);
    CGBox(const CGBox&) = default;
    CGBox& operator=(const CGBox&) = default;
    ~CGBox() override = default;

    void Draw(QPainter* pDC, const CRectObject& rect, long mode, COLORREF color) override;
    void Draw(QPainter* pDC, long state, double scale, COLORREF colour) override;
    unsigned long GetKind() const override { return GK_BOX; }

    const QString& GetName() const { return m_strName; }
    void SetName(const QString& name) { m_strName = name; }
    CGTextParam& GetTextParam() { return m_textParam; }

private:
    QString m_strName;
    CGTextParam m_textParam;
};

} // namespace VX_GEditor
