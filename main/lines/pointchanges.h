#pragma once

// Connection-point changes gathered while a placement command takes points: the dots that the
// changes need are drawn once, when the command hands the gathered changes over, instead of
// one message each.

#include <cstdint>
#include <set>

// Set while a line, bus, terminal, connection-point or group-symbol command takes points.
extern bool g_bCollectPointChanges;
// The connection points whose dots wait for the hand-over.
extern std::set<std::uint32_t> g_PendingPointChanges;
// Raised before each object that a command builds.
extern int g_nCreatedObjects;

// Gathers the changes for the scope of a command's input: the flag set and the set emptied,
// the flag cleared at the end.
class CCollectPointChanges
{
public:
    CCollectPointChanges()
    {
        g_bCollectPointChanges = true;
        g_PendingPointChanges.clear();
    }
    ~CCollectPointChanges() { g_bCollectPointChanges = false; }
    CCollectPointChanges(const CCollectPointChanges&) = delete;
    CCollectPointChanges& operator=(const CCollectPointChanges&) = delete;
};
