#pragma once

// Lugs (identifier kind 23).

#include "main/items/container/nonappitemcontainer.h"
#include "main/items/ldcontainer.h"
#include "main/items/lug.h"
#include "main/project/itemchangerecord.h"

#include <vector>

class CLugContainer : public CNonAppItemContainer<CLug>
{
public:
    static constexpr int kIDKind = 23;

    CLugContainer() : CNonAppItemContainer(kIDKind) {}

    // Lug descriptions changed in the database, their own values included, are taken over.
    void UpdateDescriptionsFromDB(std::vector<ItemChangeRecord>& changes);
};
