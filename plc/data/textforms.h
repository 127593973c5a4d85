#pragma once

// Text rules of the PLC records, which compare and convert their texts as single-byte
// Windows-1251 strings whatever the process locale.

#include "vg2data_export.h"

#include <QString>
#include <QStringView>

namespace Vg2Text {

// Without the white space (blank, tab, line ends, vertical tab, form feed) at both ends.
QString TrimBlanks(const QString& s);
// Latin and Cyrillic letters of the code page upper-cased, every other character kept.
QString ToUpperCp1251(const QString& s);
// The byte order of the two texts in the code page: below, equal to or above 0.
VG2DATA_EXPORT int CompareCp1251(QStringView a, QStringView b);
// The leading decimal integer as atoi reads it: blanks, a sign, digits; 0 when there is none.
int LeadingInt(QStringView s);
// The whole text (after trimming) as a 32-bit integer in the radix, as strtol reads it.
bool ToInt(const QString& s, int& nValue, int nRadix);

} // namespace Vg2Text

namespace Vg2Text {

// Orders texts by their code-page bytes.
struct CLessCp1251
{
    bool operator()(const QString& a, const QString& b) const { return CompareCp1251(a, b) < 0; }
};

} // namespace Vg2Text
