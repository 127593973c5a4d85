#pragma once

// Settings of one graphic document: a copy of the document-level project settings that the
// document keeps in its own stream.

#include "main/settings/savablesettings.h"

#include <cstdint>

class CGDSettings : public CSavableSettings
{
public:
    static constexpr int kIntCount = 64;
    static constexpr int kStringCount = 36;
    static constexpr int kFontCount = 28;

    CGDSettings();

    // Takes the document-level values from the project's settings; integer slot 28 and string
    // slots 0, 6 and 20 keep their own values.
    void CopyFromProject(const CSavableSettings& project);

    void Write(omemstream& out) const { WriteValues(out); }
    void Read(imemstream& in, std::uint32_t nVersion);
};
