#pragma once

// The host's 2D calls that libraries link against. The numbers in the comments are the
// ordinals by which the calls are known.

#include "platform/draxon/idocument.h"

#include "dAPI2D5_export.h"

extern "C" {

// 956: the object (document or drawing object) of a reference; null when there is none.
DAPI2D5_EXPORT Draxon::IHostObject* dr2dReferenceToObject(std::uint32_t nReference,
                                                          std::int32_t nReserved);

// 262: the library file name and the name of a macro object; false when the reference
// denotes no macro object.
DAPI2D5_EXPORT bool dr2dGetMacroLibrary(std::uint32_t nReference, QString* pLibraryFile,
                                        QString* pName);

// 1011: sets one of the host's numbered 2D states.
DAPI2D5_EXPORT void dr2dSetState(std::int32_t nState, std::int32_t nValue);
}
