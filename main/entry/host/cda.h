#pragma once

// Access to the host: its application object (loaded from dAPI7 in the host program's
// folder), its automation object (dAPI5), its version and its main window.

#include "platform/draxon/idraxonobject.h"

class CDA
{
public:
    // The host's application object; null when the host library cannot be reached.
    static Draxon::IApplication* GetDraxonApplication();
    CDA& operator=(const CDA&) = default;

protected:
    CDA() = default;
    ~CDA() = default;

private:
    static void ObtainDraxonApplicationDispatchInterface();
    static Draxon::IApplication* m_pdispApplication;
};

// The host's application interface as the host handed it to the library's notification entry;
// null before that. The library's event sinks hear the application through it.
extern Draxon::IApplication* g_pHostApplicationObject;

// The host's automation object, created on first use; null when it could not be created
// (the failure was shown in a message box; the next call tries again).
Draxon::IDraxonObject* GetDraxonObject();
// The host's major version; creates the automation object first when needed.
int GetDraxonVersion();
// The host's main window, owner of every message box; 0 without a host.
VXWin::HWnd GetDraxonMainWindow();
// Full path of a host library in the host program's folder.
QString HostLibraryPath(const QString& sName);
