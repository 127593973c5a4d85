// The host's automation object.

#include "platform/draxon/draxonobject.h"

#include "dAPI5_export.h"

extern "C" DAPI5_EXPORT Draxon::IDraxonObject* CreateDraxonObject()
{
    return &Draxon::CDraxonObject::Instance();
}
