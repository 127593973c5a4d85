// Whether a strip can take one more clamp.

#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"

bool CClampContainer::CanExtendStrip(const CTerminal& strip) const
{
    return strip.GetClampLimit() == kUnlimited || strip.CanInsertClamp(false) == 1;
}
