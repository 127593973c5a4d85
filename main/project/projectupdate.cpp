// The update of a project's catalogue items from the component database.

#include "main/items/appcontainer.h"
#include "main/items/cablecontainer.h"
#include "main/items/lugcontainer.h"
#include "main/items/oicontainer.h"
#include "main/items/sheathcontainer.h"
#include "main/project/itemchangerecord.h"
#include "main/project/project.h"

QString CProject::UpdateFromDatabase()
{
    std::vector<ItemChangeRecord> records;
    GetAppContainer().UpdateFromDatabase(records);
    GetCableContainer().UpdateDescriptionsFromDB(records);
    GetSheathContainer().UpdateDescriptionsFromDB(records);
    GetLugContainer().UpdateDescriptionsFromDB(records);
    GetOIContainer().UpdateDescriptionsFromDB(records);
    return records.empty() ? QString() : BuildUpdateReport(records);
}
