#pragma once

// Splitting designation texts into their letters and their trailing number. Digits are "0" to
// "9"; numbers read as the C library reads decimals: leading zeros vanish and a value past the
// 32-bit range stops at its limit.

#include <QString>

#include <cstdint>
#include <utility>

struct SLettersAndNumber
{
    QString strLetters;
    std::int32_t nNumber = 0;
};

// The value of the text's trailing digits; 0 without them and for a text of digits only.
std::int32_t GetTrailingNumber(const QString& strText);
// A text of digits only (or empty) is all number; otherwise the letters run up to and including
// the last non-digit and the number is the value of the trailing digits.
SLettersAndNumber SplitLettersAndNumber(const QString& strText);
// The same for the text before the first ",", "." or ";" (the whole text when there is none or
// the cut is empty); a text of digits only takes its number from the whole input.
SLettersAndNumber SplitLettersAndNumberAtSeparator(const QString& strText);
// The text without its trailing digits; empty for a text of digits only.
QString GetLetterPart(const QString& strText);

// The code's letters (a view into it) and the value of its trailing digits, as
// SplitLettersAndNumber splits it, without copying.
std::pair<QStringView, std::int32_t> ViewLettersAndNumber(QStringView text);
