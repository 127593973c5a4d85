#pragma once

// Settings by number: each row names the section, the value name and the default of one setting
// of the library, so that code reads integer setting 15 instead of spelling out where it lives.

#include "main/settings/fontsettings.h"

#include <QString>
#include <QUuid>

#include <cstdint>

struct CIntSettingRow
{
    const char16_t* m_pszSection;
    const char16_t* m_pszKey;
    std::int32_t m_nDefault;
};

struct CStringSettingRow
{
    const char16_t* m_pszSection;
    const char16_t* m_pszKey;
    const char16_t* m_pszDefault;
};

inline constexpr int kIntSettingCount = 115;
inline constexpr int kStringSettingCount = 37;
inline constexpr int kTextStyleCount = 28;
inline constexpr int kSeparatorCount = 3;

// A row outside its table names no setting: it reads as 0, an empty text, the null GUID or the
// default style, and writing it changes nothing.
const CIntSettingRow& IntSettingRow(int nIndex);
const CStringSettingRow& StringSettingRow(int nIndex);

std::int32_t GetSetting(int nIndex);
int WriteSetting(int nIndex, std::int32_t nValue);
QString GetStringSetting(int nIndex);
void WriteStringSetting(int nIndex, const QString& sValue);

// The symbols before and after the device (0), functional group (1) and construction (2) parts
// of a reference designation.
QString GetDesignationPrefix(int nIndex);
void WriteDesignationPrefix(int nIndex, const QString& sValue);
QString GetDesignationSuffix(int nIndex);
void WriteDesignationSuffix(int nIndex, const QString& sValue);

// The GUID of the chosen jumper type; the null GUID when absent or of another size.
QUuid GetBinarySetting(int nIndex);
void WriteBinarySetting(int nIndex, const QUuid& value);

// The text style of a text-field kind (0 to 27).
void GetTextStyle(int nKind, CTextStyle& style);
void WriteTextStyle(int nKind, const CTextStyle& style);

// The column text of the terminal-strip table whose column number matches; empty when none.
QString FindTerminalTableColumn(int nColumn);
