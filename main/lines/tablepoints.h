#pragma once

// The clamp and wire number tables of a point container brought up to date after the model
// changed.

#include <vector>

namespace Draxon {
class IDocument;
}

class CApparatus;
class CConPoint;
class CPointBaseContainer;
class CSheetBase;

// The table of the point, or of every point when none is given, that stands on the sheet and
// whose rows changed is drawn again.
void RebuildTablePoints(const CPointBaseContainer& points, Draxon::IDocument* pDocument,
                        const CSheetBase* pSheet, CConPoint* pPoint);
// The same on the active graphic sheet for the tables at symbols of the listed apparatus.
void RedrawTablePointsOfApparatus(const CPointBaseContainer& points,
                                  const std::vector<const CApparatus*>& apparatus);
