#pragma once

// Stream forms of points: a point is x then y as doubles (16 bytes), a point with an identifier
// adds the identifier as an unsigned 32-bit integer (20 bytes); a list is an unsigned 32-bit
// count followed by its items.

#include "main/entry/streams/imemstream.h"
#include "main/entry/streams/omemstream.h"
#include "main/nets/geometry/dpoint.h"
#include "main/nets/geometry/dpointid.h"

#include <vector>

omemstream& WriteCDPoint(omemstream& s, const CDPoint& point);
// A short read changes only the delivered bytes of the point and leaves the stream failed.
imemstream& ReadCDPoint(imemstream& s, CDPoint& point);

omemstream& WriteCDPointID(omemstream& s, const CDPointID& point);
imemstream& ReadCDPointID(imemstream& s, CDPointID& point);

omemstream& WriteCDPointList(omemstream& s, const std::vector<CDPoint>& list);
// Replaces the list by the items read. When the data end before the last item, the stream is
// failed and the list is left empty: a half-read list is never handed on.
imemstream& ReadCDPointList(imemstream& s, std::vector<CDPoint>& list);

omemstream& WriteCDPointIDList(omemstream& s, const std::vector<CDPointID>& list);
imemstream& ReadCDPointIDList(imemstream& s, std::vector<CDPointID>& list);
