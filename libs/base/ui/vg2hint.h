#pragma once

// What the sender of an update passes through to the views; the modules define its content.

#include "vg2baseui_export.h"

class VG2BASEUI_EXPORT Cvg2Hint
{
public:
    virtual ~Cvg2Hint() = default;
};
