#pragma once

// The symbol insertion command.

#include <cstdint>
#include <optional>

// 2: a symbol of the symbol library on the active circuit sheet.
std::optional<std::int32_t> RunInsertSymbol();
