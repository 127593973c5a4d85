#pragma once

// The settings of a sheet's document: integers by their number, the library default where the
// document keeps no value of that number; fonts by their record, none without settings.

#include <cstdint>

class CFontSettings;
class CGraphSheet;
class CSavableSettings;

std::int32_t DocumentSetting(const CGraphSheet* pSheet, std::int32_t nID);
const CFontSettings* DocumentFont(const CGraphSheet* pSheet, int nRecord);

// A copy of the text style at the position of the settings' styles; the default style for a
// position the settings do not hold.
CFontSettings GetSettingsTextStyle(const CSavableSettings& settings, int nPosition);
// The same for the document of the sheet; the default style without settings.
CFontSettings GetSheetTextStyle(const CGraphSheet* pSheet, int nPosition);
