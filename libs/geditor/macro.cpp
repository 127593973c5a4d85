#include "libs/geditor/macro.h"

namespace VX_GEditor {

void CGMacro::Draw(QPainter*, long, double) {}

long CGMacro::HitTest(const CPoint&, double) const
{
    return HT_NONE;
}

} // namespace VX_GEditor
