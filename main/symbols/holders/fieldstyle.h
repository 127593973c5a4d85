#pragma once

// The document fonts of a symbol's text fields: each clamp-field kind has its font record in
// the document settings; ordinary fields take the database or the user font.

#include "main/items/textfields/textfieldvaluedb.h"

#include <functional>
#include <optional>

class CGDSettings;
class CObjectParserDB;

// The font in which symbols are drawn ("УГО клеммника: Строки таблицы").
inline constexpr int kSymbolFontRecord = 23;

// The font record of a field of that clamp-field kind; for an ordinary field the database
// fields' record when the apparatus has the attribute that the field names.
int FieldFontRecord(std::uint32_t nFieldKind, bool bApparatusAttribute);

// The document font of the field: always, or with bOnlyIfChanged only when that font record is
// marked changed. A record that uses defaults first takes name, height, narrowing and colour
// from the description's text of the field. None without settings.
std::optional<CFontSettings>
DocumentFieldStyle(const QString& sFieldName, bool bOnlyIfChanged, const CObjectParserDB& parser,
                   const CGDSettings* pSettings,
                   const std::function<bool(const QString&)>& hasApparatusAttribute);

// Gives the value a copy of its field's document font, as DocumentFieldStyle finds it.
void ApplyDocumentFieldStyle(CTextFieldValueDB& value, bool bOnlyIfChanged,
                             const CObjectParserDB& parser, const CGDSettings* pSettings,
                             const std::function<bool(const QString&)>& hasApparatusAttribute);
