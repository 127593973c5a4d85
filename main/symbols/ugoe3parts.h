#pragma once

// The qualifying parts of a designation that a one-clamp schematic symbol fills from its own
// texts: the clamp number and the address reference.

#include "main/items/bco.h"

inline constexpr int kClampPart = 4;
inline constexpr int kAddressPart = 5;

// The part's text replaced, the composed texts rebuilt.
inline void SetPartText(CBCO& designation, int nPosition, const QString& sText)
{
    CBCO::SField field = designation.GetField(nPosition);
    field.m_strText = sText;
    designation.SetField(nPosition, field);
    designation.Update();
}
