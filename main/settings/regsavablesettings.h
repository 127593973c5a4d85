#pragma once

// Settings object kept in the registry: the id of each slot is its row in the settings tables.

#include "main/settings/savablesettings.h"

class CRegSavableSettings : public CSavableSettings
{
public:
    // Reads every slot, then the first three symbols before and after the designation parts.
    void Load() override;
    // Writes every slot, changed or not.
    void Save() override;
};
