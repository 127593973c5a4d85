#pragma once

// The five window messages that the editor and its owner exchange, registered by name so that
// both libraries agree on the numbers. A message that names a connection carries its identifier
// itself in wParam.

#include "VX_GEditor_export.h"

#include <cstdint>

namespace VX_GEditor {

struct GEditMessages
{
    std::uint32_t nGEditEvent;         // editor to owner, posted: a connection end re-attached
    std::uint32_t nGSelectMTEvent;     // editor to owner, sent: one connection selected
    std::uint32_t nGUnSelectAllEvent;  // owner to editor: clear the selection
    std::uint32_t nMTUnSelectAllEvent; // editor to owner, sent: not a single connection
    std::uint32_t nMTGSelectEvent;     // owner to editor, sent: select a connection
};

// Registered on first use and kept for the life of the process.
VX_GEDITOR_EXPORT const GEditMessages& GetGEditMessages();

} // namespace VX_GEditor
