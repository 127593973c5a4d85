#pragma once

// The host's edit requests of library objects (the object's host type code as command number)
// and the terminal distribution: their gates and messages. A circuit symbol opens its apparatus
// properties; the dialogs of the other requests are not part of the library yet: past its gate
// each of them only ends the command.

#include <cstdint>
#include <optional>

// 30: terminals distributed on the active circuit sheet.
std::optional<std::int32_t> RunArrangeTerminals();
// 8015, 8199 and 8200: a symbol of the current host object, found by its attribute; the
// circuit symbol's properties, and after OK the project refreshed. A strip's view opens the
// strip's properties.
std::optional<std::int32_t> RunEditUGOE3();
std::optional<std::int32_t> RunEditUGOE7();
std::optional<std::int32_t> RunEditUGOE4();
// 8016, 8021, 8037 and 8038: the selected object of the active project.
std::optional<std::int32_t> RunEditSelectedObject();
// 8198: the properties of the strip whose table is selected in the active project.
std::optional<std::int32_t> RunEditTerminalObject();
