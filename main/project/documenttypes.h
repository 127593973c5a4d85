#pragma once

// The document kinds of a project: type code, default name and the short code that appears in
// designations and titles. The numbering is fixed; retired kinds keep their place.

#include <QString>

namespace VXDocType {

inline constexpr int kCount = 32;
inline constexpr int kCircuit = 0;
inline constexpr int kLayout = 4;
inline constexpr int kOtherSheets = 12;
inline constexpr int kCyclogram = 14;
inline constexpr int kWireLayoutCard = 15;
inline constexpr int kReportForm = 31;

// Empty texts outside 0 to 31. The report-form kind takes its name from its form.
QString DefaultName(int nType);
QString ShortCode(int nType);
// Graphic kinds, whose sheets are drawings and whose documents carry document settings.
bool HasDocumentSettings(int nType);
// Kinds of any number of drawing sheets of one class: the scheme kinds, surface marking, the
// clock cyclogram and the two PLC drawings.
bool IsMultiSheet(int nType);

} // namespace VXDocType
