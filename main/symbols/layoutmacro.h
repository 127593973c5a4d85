#pragma once

// Drawing shared by the layout-sheet marks (surface views, zone partitions, placement axes):
// each stands on the sheet as one host macro object whose content is a drawing group named "1".

#include "main/lines/macroobject.h"
#include "main/settings/fontsettings.h"

#include <QString>

#include <functional>

namespace Draxon {
class IDrawingObject;
}

// Fills a drawing group of the host object (by reference).
using CGroupFiller = std::function<void(std::uint32_t nGroup)>;

// A new host macro object at (0, 0) in the document's current view holding a group that the
// filler draws; the object's placement is read from the host, the macro object bound when asked
// and put at the placement point with angle 0. Answers the host reference.
std::uint32_t DrawLayoutMacro(CMacroObject& object, Draxon::IDocument* pDocument, bool bBind,
                              const CGroupFiller& fill);
// Empties the object's own host macro object, and only that, and lets the filler draw a new
// group into it. Throws when the object has no host macro object.
std::uint32_t RedrawLayoutMacro(const CMacroObject& object, Draxon::IDocument* pDocument,
                                const CGroupFiller& fill);

// The host macro object of the reference; throws when there is none.
Draxon::IDrawingObject* RequireHostMacro(std::uint32_t nReference);
// Puts the host object at the point with angle 0 and, when a layer is given, on that layer.
void PlaceHostMacro(Draxon::IDrawingObject* pMacro, const CDPoint& point, int nLayer = -1);

// A segment of the host line style into the group.
void AddLayoutSegment(Draxon::IDocument* pDocument, std::uint32_t nGroup, const CDPoint& from,
                      const CDPoint& to, std::int32_t nLineStyle);
// A text at its anchor point into the group, as a point text-field value of the style.
void AddLayoutText(Draxon::IDocument* pDocument, std::uint32_t nGroup, const QString& sText,
                   const CDPoint& at, const CFontSettings& style, double dAngle = 0.0,
                   std::int32_t nAlign = 0);
