#pragma once

// The settings of a sheet's document: integers by their number, the library default where the
// document keeps no value of that number; fonts by their record, none without settings.

#include <cstdint>

class CFontSettings;
class CGraphSheet;

std::int32_t DocumentSetting(const CGraphSheet* pSheet, std::int32_t nID);
const CFontSettings* DocumentFont(const CGraphSheet* pSheet, int nRecord);
