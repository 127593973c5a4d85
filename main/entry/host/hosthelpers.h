#pragma once

// Small helpers around the host: the text form of GUIDs, texts for host text objects,
// orderings of designations, the nearest of eight directions and the set of library macro
// objects found on a sheet.

#include <QString>
#include <QUuid>

#include <cstdint>

// 32 upper-case hexadecimal digits, no dashes or braces.
QString GuidToHexString(const QUuid& guid);
// Upper- or lower-case digits; any other text gives the null GUID.
QUuid HexStringToGuid(const QString& sText);
void ZeroGuid(QUuid& guid);
bool IsNullGuid(const QUuid& guid);

// Doubles the host's text control characters (they depend on the host version) and turns
// backslashes into line feeds unless bKeepBackslash.
QString EscapeHostText(const QString& sText, bool bKeepBackslash);
QString EscapeHostText(const QString& sText, bool bKeepBackslash, int nHostVersion);
// Reads back a text taken from a host text object.
QString UnescapeHostText(const QString& sText);
QString UnescapeHostText(const QString& sText, int nHostVersion);

// Digits-only texts (also the empty text) first, by value; then other texts, case-sensitive.
bool LessNumericOrText(const QString& a, const QString& b);
// Prefix then trailing number: X2 before X10 before Y1.
bool LessPrefixedNumber(const QString& a, const QString& b);

// The index k of the direction k * 45 degrees nearest to the angle (radians); -1 when the
// angle is not finite.
int NearestOctantIndex(double dAngle);

// The library macro objects (identifier, kind) found while a sheet is synchronised.
void ClearLibraryMacroSet();
void AddLibraryMacro(std::uint32_t nId, std::int32_t nKind);
bool HasLibraryMacro(std::uint32_t nId, std::int32_t nKind);
