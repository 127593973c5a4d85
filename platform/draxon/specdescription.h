#pragma once

// A specification description of a 2D drawing: the style library and style its specification
// objects are written in, the specification document they land in, and the objects themselves.

#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace Draxon {

// Column types of a specification object.
enum ESpecColumn : std::int32_t
{
    specFormat = 1,
    specZone = 2,
    specPosition = 3, // numbered by the host when the object is updated
    specDocument = 4,
    specName = 5,
    specQuantity = 6,
    specDesignation = 7,
};

// One line of the specification, written from the drawing.
struct CSpecObject
{
    std::int32_t nSection = 0;
    std::map<std::int32_t, QString> columns;
    // The object's host reference once an update accepted it; 0 before and when refused.
    std::uint32_t nReference = 0;
    // The position leader the object is attached to; 0: none.
    std::uint32_t nLeader = 0;
    bool operator==(const CSpecObject&) const = default;
};

struct CSpecDescription
{
    QString sStyleLibrary;
    std::int32_t nStyle = 0;
    QString sLinkedDocument;
    std::vector<CSpecObject> objects;
    bool operator==(const CSpecDescription&) const = default;
};

// The sections a specification style has: 5 for documentation up to 40 for kits, in fives.
inline bool IsSpecSection(std::int32_t nSection)
{
    return nSection >= 5 && nSection <= 40 && nSection % 5 == 0;
}

} // namespace Draxon
