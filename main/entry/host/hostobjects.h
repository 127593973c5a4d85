#pragma once

// Small services on single host objects: deleting, moving, and the host objects that stand
// for the main library in the host's user interface.

#include "platform/draxon/iapplication.h"

#include <optional>

// The drawing object of a host reference, null when there is none.
Draxon::IDrawingObject* HostDrawingObject(std::uint32_t nReference);

// Deletes the drawing object; true when it is gone afterwards.
bool CheckDraxonObjectState(std::uint32_t nReference);

// The bounding rectangle of a drawing object of the document in sheet coordinates: 1 and its
// lower-left and upper-right corners, or 0 (rectangle untouched) without document or object.
int HostObjectRectangle(Draxon::IDocument* pDocument, std::uint32_t nReference,
                        Draxon::CHostRect& rect);

// Shift host objects by (dx, dy) and update them; an object of another shape is left alone.
void MoveHostObject(std::uint32_t nReference, const double* pdx, const double* pdy);
void MoveHostSegment(std::uint32_t nReference, const double* pdx, const double* pdy);
void MoveHostThreePointObject(std::uint32_t nReference, const double* pdx, const double* pdy);
void MoveHostPolyline(std::uint32_t nReference, const double* pdx, const double* pdy);

// The main library among the host's application libraries (found by the display name from
// host version 10 on, else by the product name), cached once found; null when absent.
Draxon::ILibrary* GetHostLibraryObject();

// Asks the host to run a command of the main library through its library object, so that the
// command passes the library's entry gates. Throws CVXError when the host has no such library
// or refuses the request.
void RequestLibraryCommand(std::int32_t nCommand);

// A menu command of a library that the host runs as if the user had chosen it.
struct CHostCommand
{
    Draxon::ILibrary* pLibrary = nullptr;
    std::int32_t nCommand = 0;
    bool Execute() const { return pLibrary && pLibrary->RunCommand(nCommand); }
};

// The library's "Менеджер проектов..." command, cached once found.
std::optional<CHostCommand> GetProjectManagerCommand();

// Forgets the cached library and command (the host detached the library).
void ResetHostLibraryCache();
