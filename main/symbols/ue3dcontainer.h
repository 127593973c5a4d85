#pragma once

// Descriptions of circuit and connection-diagram symbols.

#include "main/project/pendingcontainer.h"

class CUE3DContainer : public CPendingContainer
{
public:
    CUE3DContainer() : CPendingContainer("CUE3DContainer") {}
};
