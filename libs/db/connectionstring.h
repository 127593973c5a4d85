#pragma once

// Connection strings of the form "KEY=value;KEY=value;". A value holding ';', '=', braces or
// outer blanks is written in braces (a '}' inside doubled), so no value can add or change a key.

#include "VX_DB_export.h"

#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace VX_DB {

class VX_DB_EXPORT CConnectionString
{
public:
    using Pairs = std::vector<std::pair<QString, QString>>;

    static QString Build(const Pairs& pairs);
    // Keys in upper case; nothing when the text is not well formed.
    static std::optional<std::map<QString, QString>> Parse(const QString& sText);
    static QString Quote(const QString& sValue);
};

} // namespace VX_DB
