#pragma once

// Queries over the text fields of graphics that need no host.

#include "main/symgraphics/objectparser.h"
#include "main/symgraphics/pointpairrecord.h"

#include <QStringList>

// Field names that occur more than once among the parser's texts (compared in upper case,
// Cyrillic included), except those allowed to repeat. Answers -1 with the names joined by line
// feeds and the anchor points of the texts holding them, 0 when there are none.
std::int32_t FindRepeatedTextFields(const CObjectParser& parser, QString& sNames,
                                    std::vector<CDPoint>& points, const QStringList& allowed);

// What a field of a symbol shows from the holder's values of its name: an address reference
// (kind 5) and the wire types (kind 6) of the name are joined by ", " as far as each is shown;
// any other value shows its text when visible. Empty when nothing is shown.
QString ComposeFieldText(const CTextFieldValueMap& values, const QString& sFieldName);
