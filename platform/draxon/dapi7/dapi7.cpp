// The host's object interface: the application object of the process.

#include "platform/draxon/application.h"

#include "dAPI7_export.h"

extern "C" DAPI7_EXPORT Draxon::IApplication* CreateDraxonApplication()
{
    return &Draxon::CApplication::Instance();
}
