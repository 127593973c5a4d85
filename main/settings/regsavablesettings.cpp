#include "main/settings/regsavablesettings.h"

#include "main/settings/settingstable.h"

void CRegSavableSettings::Load()
{
    for (int i = 0; i < GetIntCount(); ++i)
        m_intValues[std::size_t(i)] = GetSetting(GetIntID(i));
    for (int i = 0; i < GetStringCount(); ++i)
        m_stringValues[std::size_t(i)] = GetStringSetting(GetStringID(i));
    for (int i = 0; i < kSeparatorCount; ++i)
        SymbolBefore(i) = GetDesignationPrefix(i);
    for (int i = 0; i < kSeparatorCount; ++i)
        SymbolAfter(i) = GetDesignationSuffix(i);
    for (int i = 0; i < GetBinaryCount(); ++i)
        m_binaryValues[std::size_t(i)] = GetBinarySetting(GetBinaryID(i));
    for (int i = 0; i < GetFontCount(); ++i)
        GetTextStyle(GetFontID(i), m_fontValues[std::size_t(i)]);
    CSavableSettings::Load();
}

void CRegSavableSettings::Save()
{
    for (int i = 0; i < GetIntCount(); ++i)
        WriteSetting(GetIntID(i), GetIntValue(i));
    for (int i = 0; i < GetStringCount(); ++i)
        WriteStringSetting(GetStringID(i), GetStringValue(i));
    for (int i = 0; i < kSeparatorCount; ++i)
        WriteDesignationPrefix(i, SymbolBefore(i));
    for (int i = 0; i < kSeparatorCount; ++i)
        WriteDesignationSuffix(i, SymbolAfter(i));
    for (int i = 0; i < GetBinaryCount(); ++i)
        WriteBinarySetting(GetBinaryID(i), GetBinaryValue(i));
    for (int i = 0; i < GetFontCount(); ++i)
        WriteTextStyle(GetFontID(i), GetFontValue(i));
    CSavableSettings::Save();
}
