#pragma once

// The integer settings of a sheet's document, by their number; the library default where the
// document keeps no value of that number.

#include <cstdint>

class CGraphSheet;

std::int32_t DocumentSetting(const CGraphSheet* pSheet, std::int32_t nID);
