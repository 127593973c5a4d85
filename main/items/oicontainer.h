#pragma once

// Other items (identifier kind 16).

#include "main/items/container/nonappitemcontainer.h"
#include "main/items/oidcontainer.h"
#include "main/items/otheritem.h"
#include "main/project/itemchangerecord.h"

#include <vector>

class COIContainer : public CNonAppItemContainer<COtherItem>
{
public:
    static constexpr int kIDKind = 16;

    COIContainer() : CNonAppItemContainer(kIDKind) {}

    void UpdateDescriptionsFromDB(std::vector<ItemChangeRecord>& changes);
};
