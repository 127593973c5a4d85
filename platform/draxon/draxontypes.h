#pragma once

// Values that pass between the host and the libraries it serves: kinds of documents and
// drawing objects, styles, geometry, views, layers and attribute parameters.

#include <QMetaType>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include "draxoncore_export.h"
#include "platform/draxon/hosttable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Draxon {

// Document kinds; the numbers are the document types that callers read.
enum class EDocKind : std::int32_t
{
    Sheet = 1,         // 2D drawing sheet
    Fragment = 2,      // 2D fragment
    Specification = 3, // specification and table documents
    Part3D = 4,        // 3D placeholder
    Assembly3D = 5,    // 3D placeholder
};

// Drawing-object types; 27 is the macro object that libraries place.
enum class EObjType : std::int32_t
{
    Segment = 1,
    Circle = 2,
    Arc = 3,
    Text = 4,
    Point = 5,
    Polyline = 6,
    Hatch = 7,
    // A position leader: an arrow point, then the shelf point; the text is the position number.
    PositionLeader = 21,
    Macro = 27,
    Group = 28,
    Table = 29,
};

bool IsKnownObjType(std::int32_t nType);
bool IsKnownDocKind(std::int32_t nKind);
// Values that attributes and storages keep and the document file can hold: null, bool,
// integers, double, text, bytes and CObjectLink.
bool IsStorableVariant(const QVariant& value);

// Error codes of host failures (carried by CVXError).
enum EHostError : int
{
    errHostFile = 0x4401,     // a document file cannot be read or written
    errHostDamaged = 0x4402,  // a document file is damaged or of an unknown version
    errHostArgument = 0x4403, // an invalid argument (geometry, kind, index)
    errHostState = 0x4404,    // an operation on a closed document or a deleted object
    errHostPointer = 0x4405,  // a required object is missing (the E_POINTER of the callers)
};

// Where a hatch keeps its style and its solid-fill mark among the object's numeric properties.
inline constexpr std::size_t kHatchStyle = 0;
inline constexpr std::size_t kHatchSolid = 1;

// Macro objects and groups nest at most this deep.
inline constexpr int kMaxObjectNesting = 32;

struct CHostStyle
{
    std::int32_t nLineStyle = 1;        // 1 solid main line; other numbers are dashed variants
    std::uint32_t nColour = 0xFF000000; // ARGB
    std::int32_t nLayer = 0;
    bool operator==(const CHostStyle&) const = default;
};

// Geometry and content of one drawing object. Points by type:
//   point, text, circle (centre), macro and group (insertion point): one point;
//   segment: two points; arc: centre, start, end (counter-clockwise from start to end);
//   polyline and hatch: the vertices; a hatch bounded by a circle: its centre, with dRadius;
//   table: its top-left corner, its cells in `table`.
// Children of a macro object or group are placed relative to its insertion point and angle.
struct CObjectData
{
    EObjType eType = EObjType::Point;
    CHostStyle style;
    std::int32_t nView = -1; // -1: the active view when the object is added
    std::vector<QPointF> points;
    double dRadius = 0;   // circle
    double dAngle = 0;    // text, macro, group, hatch pattern: degrees
    double dHeight = 0;   // text height; hatch line spacing
    bool bClosed = false; // polyline
    QString sText;        // text content; macro object's name
    QString sLibrary;     // macro object's library file name
    // Macro object's numeric properties; a hatch keeps its style in props[kHatchStyle] and is
    // a solid fill of its outline when props[kHatchSolid] is 1.
    std::array<std::int32_t, 4> props{};
    // Text style; an empty font name draws in the host's default font.
    QString sFont;
    double dNarrowing = 1.0;
    std::int32_t nAlign = 0; // 0 left, 1 centre, 2 right of the insertion point
    bool bBold = false;
    bool bItalic = false;
    bool bUnderline = false;
    CTableData table; // tables only
    bool operator==(const CObjectData&) const = default;
};

// A hatch or fill bounded by a circle (its centre and dRadius) rather than by vertices.
inline bool IsCircleHatch(const CObjectData& data)
{
    return data.eType == EObjType::Hatch && data.points.size() == 1;
}

struct CViewData
{
    std::int32_t nNumber = 0;
    QString sName;
    QPointF origin;
    double dScale = 1;
    double dAngle = 0; // degrees
    bool operator==(const CViewData&) const = default;
};

// The rectangle parameter record of the automation object: a box by its lower-left and
// upper-right corners (y upwards).
struct CHostRect
{
    QPointF lowerLeft;
    QPointF upperRight;
    bool operator==(const CHostRect&) const = default;
};

// How a document saves its drawing as a picture: a raster (PNG) of the resolution in dots per
// millimetre, or a vector picture (SVG, one user unit per millimetre; resolution unused).
enum class EPictureFormat : std::int32_t
{
    Png = 1,
    Svg = 2,
};

struct CPictureParams
{
    EPictureFormat eFormat = EPictureFormat::Png;
    double dResolution = 10.0;
};

// A line style of the host's style library as the 2D calls hand it over: the 147-byte style
// record (the 128-byte block at 0 names the style; the low 4 bits of byte 141 are its kind, 0 to
// 2) and, in place of the host arrays that the record names, its 161-byte element records, each
// with the two polyline lists of an element drawn by polylines.
struct CLineStyleElementRecord
{
    std::array<std::uint8_t, 161> record{};
    std::array<std::vector<std::vector<QPointF>>, 2> polylines;
    bool operator==(const CLineStyleElementRecord&) const = default;
};

struct CLineStyleRecord
{
    static constexpr std::size_t kKindByte = 141;
    std::array<std::uint8_t, 147> record{};
    std::vector<CLineStyleElementRecord> elements;
    std::uint8_t Kind() const { return record[kKindByte] & 0x0F; }
    bool operator==(const CLineStyleRecord&) const = default;
};

// Line styles up to 25 are the host's own; the style library numbers its styles from 26 on, and
// a style number fits 16 bits.
inline constexpr std::int32_t kFirstLibraryLineStyle = 26;
inline constexpr std::int32_t kLastLibraryLineStyle = 0xFFFF;
// Record types of line styles: 5 any style, 1 a style of kind 1 (elements along the line).
inline constexpr std::int32_t kLineStyleRecordAny = 5;
inline constexpr std::int32_t kLineStyleRecordElements = 1;

struct CLayerData
{
    std::int32_t nNumber = 0;
    QString sName;
    std::uint32_t nColour = 0xFF000000;
    bool bVisible = true;
    bool bBackground = false; // drawn beneath the other layers
    bool operator==(const CLayerData&) const = default;
};

// Paper formats: 0 to 5 are A0 to A5, 6 a user format of the given width and height.
inline constexpr std::int32_t kUserFormat = 6;

// The format of one layout sheet (a paper sheet of the drawing; layout sheets lie side by side
// from x = 0 to the right). The number mode says who writes the sheet number into stamp cell 7:
// 2 the library, any other value the user.
struct CSheetFormat
{
    std::int32_t nFormat = 4;
    bool bVertical = false;
    std::int32_t nMultiplicity = 1;
    double dWidth = 0; // user format only
    double dHeight = 0;
    std::int32_t nNumberMode = 2;
    bool operator==(const CSheetFormat&) const = default;
};

// Width and height in millimetres; an empty size for an invalid format.
DRAXONCORE_EXPORT QSizeF FormatPaperSize(const CSheetFormat& format);
DRAXONCORE_EXPORT bool IsValidFormat(const CSheetFormat& format);

// One text item of a stamp cell with its font.
struct CStampItem
{
    QString sText;
    QString sFont = QStringLiteral("GOST Type A");
    double dHeight = 3.5;
    double dNarrowing = 1.0;
    std::uint32_t nColour = 0;
    bool bBold = false;
    bool bItalic = true;
    bool bUnderline = false;
    bool operator==(const CStampItem&) const = default;
};
using CStampLine = std::vector<CStampItem>;
// The text of a stamp cell: lines of items.
using CStampText = std::vector<CStampLine>;

// One item of a drawing's requirements text: its string and font, the host's item type and its
// further item property (1 marks an item that the library generated).
struct CRequirementItem
{
    CStampItem text;
    std::uint32_t nType = 0;
    std::uint32_t nProperty = 0;
    bool operator==(const CRequirementItem&) const = default;
};
struct CRequirementLine
{
    std::uint32_t nStyle = 0;
    std::vector<CRequirementItem> items;
    bool operator==(const CRequirementLine&) const = default;
};
// The requirements text block of a drawing: kept apart from the stamp, drawn above it.
using CRequirementsText = std::vector<CRequirementLine>;

// Automatic numbering of a document's layout sheets: the first sheet's number.
struct CNumbering
{
    bool bAutomatic = true;
    std::int32_t nFirst = 1;
    bool operator==(const CNumbering&) const = default;
};

// Parameters of a new attribute: four keys (0 in a search matches anything), the password
// that guards its deletion, one row of column values and the column visibility.
struct CAttrParams
{
    std::array<std::int32_t, 4> keys{};
    QString sPassword;
    std::vector<QVariant> values;
    std::vector<std::int16_t> visibility;
};

struct CHostVersion
{
    std::int32_t nMajor = 0;
    std::int32_t nMinor = 0;
    std::int32_t nRelease = 0;
    std::int32_t nBuild = 0;
};

// A storage value that names a drawing object of the same document.
struct CObjectLink
{
    std::uint32_t nReference = 0;
    bool operator==(const CObjectLink&) const = default;
};

} // namespace Draxon

Q_DECLARE_METATYPE(Draxon::CObjectLink)
