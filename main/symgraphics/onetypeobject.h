#pragma once

// The base of the graphic primitives of a symbol. Every kind keeps its geometry in the same two
// lists, points and numbers, whose sizes its shape fixes (see symgraphics-format.md); kinds
// with more data store it after them.

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"
#include "main/nets/geometry/dpoint.h"

#include <cstdint>
#include <memory>
#include <vector>

// Type codes of the primitives.
enum EGraphicObjectKind : std::uint32_t
{
    GO_LINESEG = 1,
    GO_CIRCLE = 2,
    GO_ARC = 3,
    GO_TEXT = 4,
    GO_POINT = 5,
    GO_HATCH = 7,
    GO_BEZIER = 8,
    GO_LDIM = 9,
    GO_POLYLINE = 31,
    GO_ELLIPSE = 32,
    GO_NURBS = 33,
    GO_ELLIPSEARC = 34,
    GO_RECTANGLE = 35,
    GO_REGULARPOLYGON = 36,
    GO_COLORFILL = 41,
    GO_CENTREMARKER = 42,
    GO_NURBS_BYPOINTS = 80,
    GO_NURBS_CLOSED = 81,
};

// How many points and numbers a kind holds; kMany for "any number from the minimum".
struct SGraphicShape
{
    static constexpr std::uint32_t kMany = 0xFFFFFFFF;
    std::uint32_t nMinPoints;
    std::uint32_t nMaxPoints;
    std::uint32_t nMinValues;
    std::uint32_t nMaxValues;
};

// The shape of a type code; null for a code without a primitive.
const SGraphicShape* GraphicShape(std::uint32_t nType);

class COneTypeObject
{
public:
    explicit COneTypeObject(std::uint32_t nType);
    COneTypeObject(const COneTypeObject&) = default;
    COneTypeObject& operator=(const COneTypeObject&) = default;
    virtual ~COneTypeObject() = default;

    std::uint32_t GetType() const { return m_nType; }
    void SetType(std::uint32_t nType) { m_nType = nType; }
    virtual std::unique_ptr<COneTypeObject> Clone() const = 0;
    // Equal in kind, flag, style, colour and geometry (within the sheet's tolerance). Numbers,
    // host references and hidden marks do not count.
    virtual bool IsEqual(const COneTypeObject& other) const;

    // The primitive's data, without its type code.
    void Write(omemstream& out) const;
    // False on a short or malformed record; the object is then to be thrown away.
    bool Read(imemstream& in, std::uint32_t nVersion);

    std::uint8_t m_nFlag = 0;
    std::uint32_t m_nId = 0;        // the object number given by its parser
    std::int32_t m_nStyle = 1;      // host line style
    std::uint32_t m_nColour = 0;    // 0 the layer's colour
    bool m_bHidden = false;         // hidden graphics of a symbol
    std::uint32_t m_nReference = 0; // the host object last drawn or read; not stored
    std::vector<CDPoint> m_points;
    std::vector<double> m_values;

protected:
    virtual void WriteTail(omemstream&) const {}
    virtual bool ReadTail(imemstream&, std::uint32_t) { return true; }
    virtual bool IsEqualTail(const COneTypeObject&) const { return true; }

private:
    std::uint32_t m_nType;
};

// The clone of each kind.
template <typename T>
class CGraphicObject : public COneTypeObject
{
public:
    using COneTypeObject::COneTypeObject;
    std::unique_ptr<COneTypeObject> Clone() const override
    {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};
