#pragma once

// Operations of the collectors that wait for the symbol kinds (their point, text-point and
// marker lists) end here: they throw CVXError naming the operation, so that no caller takes them
// for an answer.

[[noreturn]] void ThrowNotYet(const char* pszOperation);
