#pragma once

// The description of an other item: the common record only.

#include "main/entry/streams/omemstream.h"
#include "main/items/container/containeddescription.h"

class COIDContainer;

class COIDescription : public CContainedDescription<COIDContainer>
{
};

// Setting a GUID re-keys the container, which must be complete wherever the class is used.
#include "main/items/oidcontainer.h"
