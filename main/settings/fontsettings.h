#pragma once

// Text style of text fields: font, style switches, sizes and colour. Kept in settings objects,
// in the registry (one section per text-field kind) and in the model streams.

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"

#include <QString>

#include <cstdint>

class CFontSettings
{
public:
    CFontSettings() = default;

    bool operator==(const CFontSettings& other) const = default;

    // Stream form: name, bold, italic, underline, line step, height, narrowing, colour, use
    // defaults. Streams older than 162 carry no use-defaults byte. Reading clears the
    // apply-to-existing flag.
    void Write(omemstream& out) const;
    void Read(imemstream& in, std::uint32_t nVersion);

    QString m_sFontName = QStringLiteral("GOST Type A");
    bool m_bBold = false;
    bool m_bItalic = true;
    bool m_bUnderline = false;
    double m_dLineStep = 5.0;
    double m_dHeight = 3.5;
    double m_dNarrowing = 1.0;
    std::int32_t m_nColor = 0;
    bool m_bUseDefaults = true;
    // A changed style is also applied to text already placed until this is cleared.
    bool m_bApplyToExisting = true;
};

// The registry calls the same record a text style.
using CTextStyle = CFontSettings;
