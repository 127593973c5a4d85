#pragma once

// What a text-point collector answers about a symbol's text fields: the position record of each
// (an offset from the symbol's placement point in sheet axes, with the field's id), how many
// there are, and how one is moved so that no two fields coincide.

#include "main/nets/geometry/dpointid.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CMacroObject;

namespace Draxon {
class IDocument;
class IDrawingObject;
} // namespace Draxon

class CTextPointsBase
{
public:
    // A text point moves off another by this much in x and in y at a time.
    static constexpr double kSeparationStep = 0.001;

    virtual ~CTextPointsBase() = default;

    // True when a text point had to be moved.
    virtual bool SeparateCoincidentPoints() = 0;
    // The index-th record, for reading and writing; the caller keeps the index below the count.
    virtual CDPointID& GetTextPoint(std::size_t nIndex) = 0;
    // Moves the field to a point in the symbol's own coordinates (as the host passes hot points).
    virtual void MoveTextPoint(Draxon::IDocument* pDocument, std::uint32_t nMacro,
                               std::size_t nIndex, const CDPoint& point) = 0;
    // The number of text fields of the symbol's description.
    virtual std::size_t GetTextPointCount() const = 0;

    // Runs over the first count points: each that coincides (squared distance at most 4e-8) with
    // a point at another index moves by the step until it coincides with none. True when any
    // moved.
    static bool SeparateCoincident(std::vector<CDPointID>& points, std::size_t nCount);
    // The point moved by the step until it coincides with none of the first count points but the
    // one at the index.
    static CDPoint ShiftOffOthers(CDPoint point, const std::vector<CDPointID>& points,
                                  std::size_t nCount, std::size_t nIndex);

protected:
    // The symbol keeps its text offsets unturned and draws them turned by its orientation code.
    // Stores the new offset of the field at the index (from a point in the symbol's own
    // coordinates) off the other fields; then moves only the field's host text, found before the
    // change, or redraws the whole symbol when there is none or another field had to move.
    static void MoveText(CMacroObject& symbol, const CDPoint& basePoint, std::int32_t nOrientation,
                         Draxon::IDrawingObject* pText, std::vector<CDPointID>& points,
                         std::size_t nCount, Draxon::IDocument* pDocument, std::size_t nIndex,
                         const CDPoint& point);
};
