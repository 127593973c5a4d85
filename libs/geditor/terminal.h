#pragma once

#include "libs/geditor/apparatus.h"

namespace VX_GEditor {

// A terminal block: drawn, hit and sized exactly like a device; only its kind differs.
class VX_GEDITOR_EXPORT CGTerminal : public CGApparatus
{
public:
    CGTerminal() = default;
    CGTerminal(std::uint32_t id, const QString& name, const CRectObject& rect,
               const CGApparatusClamps& clamps)
        : CGApparatus(id, name, rect, clamps)
    {
    }
    CGTerminal(const CGTerminal&) = default;
    CGTerminal& operator=(const CGTerminal&) = default;
    ~CGTerminal() override = default;

    unsigned long GetKind() const override { return GK_TERMINAL; }
};

} // namespace VX_GEditor
