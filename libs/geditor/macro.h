#pragma once

#include "libs/geditor/objects.h"

namespace VX_GEditor {

// A group shape whose members are the entries of its list. It is never hit and draws nothing;
// it stays abstract.
class VX_GEDITOR_EXPORT CGMacro : public CGObjects, public CGObject
{
public:
    CGMacro() = default;
    CGMacro(const CGMacro&) = default;
    CGMacro& operator=(const CGMacro&) = default;
    ~CGMacro() override = default;

    using CGObject::Draw;
    virtual void Draw(QPainter* pDC, long mode, double scale);
    unsigned long GetKind() const override { return GK_MACRO; }
    long HitTest(const CPoint& point, double scale) const override;
};

} // namespace VX_GEditor
