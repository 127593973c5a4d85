#pragma once

// What the project keeps about its plug-in connections beside its line container: the switch
// that shows them, and the symbols and host objects whose hot points the placement of a plug-in
// line shows under the cursor. The state lives as long as the line container.

#include <cstdint>
#include <set>
#include <vector>

class CLineBaseContainer;

struct CPlugInDisplay
{
    bool bShown = true;
    // The last non-empty set of circuit symbols under the cursor.
    std::set<std::uint32_t> highlightedSymbols;
    // The host objects found under the cursor, sorted, without repeats.
    std::vector<std::uint32_t> hotPointRefs;
};

CPlugInDisplay& PlugInDisplayOf(const CLineBaseContainer& container);
void ForgetPlugInDisplay(const CLineBaseContainer& container);
// Shown until the switch is first turned off.
bool PlugInConnectionsShown(const CLineBaseContainer* pContainer);
// Draws the plug-in lines of the active graphic sheet that are not suppressed again, in the
// active host document.
void RedrawPlugInLines(const CLineBaseContainer& container);
