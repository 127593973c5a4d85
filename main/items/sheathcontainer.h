#pragma once

// Sheaths (identifier kind 24).

#include "main/project/pendingcontainer.h"

class CSheathContainer : public CPendingContainer
{
public:
    CSheathContainer() : CPendingContainer("CSheathContainer") {}
};
