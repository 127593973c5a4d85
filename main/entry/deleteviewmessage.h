#pragma once

// The handler of "WM_DELETE_UGOE7": the copy of an apparatus view whose original was deleted
// goes once the host call is over.

#include <cstdint>

// The copy named by the work entry goes from the active project's views, drawing included; a
// copy gone meanwhile, or a key that names no entry, is skipped. Answers 1.
std::int64_t HandleDeleteViewMessage(std::uint64_t nWorkKey);
