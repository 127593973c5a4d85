#pragma once

// The in-process host as tests reach it, and a clean slate of its documents between tests.

#include "main/entry/host/cda.h"
#include "main/entry/host/hostlibraryinfo.h"
#include "main/entry/host/libraryattributes.h"
#include "platform/draxon/iapplication.h"

#include <stdexcept>

inline Draxon::IApplication& TestHost()
{
    Draxon::IApplication* pApp = CDA::GetDraxonApplication();
    if (!pApp)
        throw std::runtime_error("host not reachable");
    return *pApp;
}

// A drawing object of one point, to carry attributes in tests.
inline Draxon::CObjectData TestPointObject()
{
    Draxon::CObjectData point;
    point.points = {QPointF(1, 1)};
    return point;
}

inline void CloseTestHostDocuments()
{
    Draxon::IApplication& host = TestHost();
    while (host.DocumentCount() > 0)
        host.Document(0)->Close();
}

// The library as tests load it: a fixed path and no host objects remembered from earlier tests.
inline void ResetTestLibrary()
{
    CHostLibraryInfo::SetLibraryPath("/opt/voltrix/libVX.so");
    ResetHostObjectCache();
}

// No host documents and a fresh library state.
inline void ResetTestHost()
{
    CloseTestHostDocuments();
    ResetTestLibrary();
}
