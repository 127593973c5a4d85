#pragma once

// Location-diagram views of apparatus, keyed by GUID.

#include "main/project/pendingcontainer.h"

class CAE7DContainer : public CPendingContainer
{
public:
    CAE7DContainer() : CPendingContainer("CAE7DContainer") {}
};
