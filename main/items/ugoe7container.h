#pragma once

// Location-diagram symbols (identifier kind 31).

#include "main/project/pendingcontainer.h"

class CApparatus;
class CESurfView;

class CUGOE7Container : public CPendingContainer
{
public:
    CUGOE7Container() : CPendingContainer("CUGOE7Container") {}

    // Needed by enclosures. The container holds no location-diagram symbols yet, so no symbol
    // sits on a surface view or shows an apparatus or a terminal strip.
    void ClearViewReference(const CESurfView& /*view*/) {}
    bool HasViewOf(const CApparatus& /*apparatus*/) const { return false; }
    bool HasTerminalViews() const { return false; }
};
