#pragma once

// The system's natural order of names with numbers: runs of digits compare by value, every other
// character by its Windows-1251 byte, so Cyrillic letters follow all ASCII and case is kept.

#include "VX_Shared_export.h"

#include <QString>

class VX_SHARED_EXPORT CSorting
{
public:
    CSorting() = default;
    CSorting(const CSorting&) = default;
    CSorting& operator=(const CSorting&) = default;
    virtual ~CSorting() = default;

    // -1 when a comes first, 1 when b comes first, 0 only for equal texts. A strict total order:
    // a proper prefix comes first, as IsLess_AsInt has it.
    static int Cmp_AsInt(const QString& a, const QString& b);
    // True when a comes after b; callers use the negation as "a before b or equal".
    static bool IsLess_AsInt(const QString& a, const QString& b);
    // Cuts the trailing digits off sStem and returns their value (0 when there are none).
    // sName is not read; callers pass the name and a copy of it.
    static int GetNumber(const QString& sName, QString& sStem);
    // The next name of a series: the stem followed by the trailing number + 1.
    static QString GetNext(const QString& sName);
};
