#pragma once

// Drawing shared by the small symbols that build their graphics from primitives (earthing bars
// and bosses, coaxial-cable marks): one host macro object whose content is a drawing group
// named "1".

#include "main/lines/macroobject.h"

#include <functional>

// Fills a drawing group of the host object (by reference).
using CSymbolGroupFiller = std::function<void(std::uint32_t nGroup)>;

// Empties the object's host macro object, or adds one at its placement point, and lets the
// filler draw a new group into it; the placement is read back from the host, the object bound
// when asked and put at its placement point with angle 0. Answers the host reference.
std::uint32_t DrawSymbolMacro(CMacroObject& object, Draxon::IDocument* pDocument, bool bBind,
                              const CSymbolGroupFiller& fill);
// Replaces the content of the host macro object of the reference and re-binds it.
void RefillSymbolMacro(CMacroObject& object, Draxon::IDocument* pDocument, std::uint32_t nReference,
                       const CSymbolGroupFiller& fill);

// Tells the user that the object's host macro object is missing.
void ReportMissingFragment(std::uint32_t nID);

// Primitives into a group, in the host line style.
void AddGroupSegment(Draxon::IDocument* pDocument, std::uint32_t nGroup, const CDPoint& from,
                     const CDPoint& to, std::int32_t nLineStyle);
void AddGroupCircle(Draxon::IDocument* pDocument, std::uint32_t nGroup, const CDPoint& centre,
                    double dRadius, std::int32_t nLineStyle);
// An axis-parallel rectangle by its lower-left corner, as a closed polyline.
void AddGroupRectangle(Draxon::IDocument* pDocument, std::uint32_t nGroup, const CDPoint& corner,
                       double dWidth, double dHeight, std::int32_t nLineStyle);
