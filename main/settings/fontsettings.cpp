#include "main/settings/fontsettings.h"

#include "main/entry/streams/streamvalues.h"

void CFontSettings::Write(omemstream& out) const
{
    WriteString(out, m_sFontName);
    WriteValue(out, m_bBold);
    WriteValue(out, m_bItalic);
    WriteValue(out, m_bUnderline);
    WriteValue(out, m_dLineStep);
    WriteValue(out, m_dHeight);
    WriteValue(out, m_dNarrowing);
    WriteValue(out, m_nColor);
    WriteValue(out, m_bUseDefaults);
}

void CFontSettings::Read(imemstream& in, std::uint32_t nVersion)
{
    ReadString(in, m_sFontName);
    ReadValue(in, m_bBold);
    ReadValue(in, m_bItalic);
    ReadValue(in, m_bUnderline);
    ReadValue(in, m_dLineStep);
    ReadValue(in, m_dHeight);
    ReadValue(in, m_dNarrowing);
    ReadValue(in, m_nColor);
    if (nVersion >= 162)
        ReadValue(in, m_bUseDefaults);
    m_bApplyToExisting = false;
}
