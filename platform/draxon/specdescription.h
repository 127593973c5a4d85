#pragma once

// A specification description of a 2D drawing: the style library and style its specification
// objects are written in, and the specification document they land in.

#include <QString>

#include <cstdint>

namespace Draxon {

struct CSpecDescription
{
    QString sStyleLibrary;
    std::int32_t nStyle = 0;
    QString sLinkedDocument;
    bool operator==(const CSpecDescription&) const = default;
};

} // namespace Draxon
