#pragma once

// Real connections, the wires (identifier kind 45).

#include "main/project/pendingcontainer.h"

class CRCContainer : public CPendingContainer
{
public:
    CRCContainer() : CPendingContainer("CRCContainer") {}
};
