#pragma once

// Sheaths (identifier kind 24).

#include "main/items/container/nonappitemcontainer.h"
#include "main/items/sdcontainer.h"
#include "main/items/sheath.h"
#include "main/project/itemchangerecord.h"

#include <vector>

class CSheathContainer : public CNonAppItemContainer<CSheath>
{
public:
    static constexpr int kIDKind = 24;

    CSheathContainer() : CNonAppItemContainer(kIDKind) {}

    // A new sheath with the default description; null while the container has no project.
    CSheath* CreateDefault();

    void UpdateDescriptionsFromDB(std::vector<ItemChangeRecord>& changes);
};
