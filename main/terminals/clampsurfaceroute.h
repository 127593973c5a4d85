#pragma once

// Leading a net through terminal strips along its hops between mounting surfaces: the wires no
// hop justifies go, each surface's apparatus reach a clamp there, and the clamps of the two
// surfaces of a hop are joined.

#include "main/lines/punetwork.h"
#include "main/nets/realconnectionbase.h"

#include <vector>

class CClamp;
class CClampContainer;
class CESurface;
class CPU;
class CRCContainer;

// Symbol clamps of a net: a symbol with the clamp on the net.
using SymbolEntries = CPUNetwork::SymbolClamps;

// The symbol clamps of the node's records on the surface.
SymbolEntries EntriesOnSurface(const std::vector<CPUNetwork>& records, const CPU& node,
                               const CESurface& surface);

// One apparatus clamp of the symbols for a wire to the node's clamps on the surface; false when
// there is none, or when one of their parts is wired to those clamps already.
bool ChooseApparatusEnd(CClampContainer& clamps, const SymbolEntries& symbols,
                        const CESurface& surface, const CPU& node,
                        CRealConnectionBase::CCOA& chosen);

// The first clamp of the node (number order) with a free side on a strip of the surface other
// than the given one.
CClamp* FindClampWithFreeSideElsewhere(CClampContainer& clamps, const CESurface& surface,
                                       const CPU& node, const CClamp& clamp);
// Joins the clamp to the node's clamp on another strip of its circuit on the surface, handing
// that strip an apparatus end when it has no clamp with a free side.
void ConnectToSameCircuitStrip(CClampContainer& clamps, const CESurface& surface, CPU& node,
                               CClamp& clamp);

// Without a terminal-terminal wire from the clamp to another strip of the node's circuit on the
// surface, joins it to one; a peer there that has no apparatus wire and whose wires stay on the
// surface hands its wires to the clamp.
void RerouteViaSameCircuitStrip(CClampContainer& clamps, const CESurface& surface, CPU& node,
                                CClamp& clamp);

// Wires one of the symbols' apparatus clamps to a clamp of the node on the surface; the clamp,
// or null when none could be had.
CClamp* ConnectApparatusToSurfaceStrip(CClampContainer& clamps, const SymbolEntries& symbols,
                                       const CESurface& surface, CPU& node, bool bAsk);
// Tells the user the strip is a transit one, then joins clamps of the node on both surfaces.
void ShowTransitMessage(CClampContainer& clamps, const CESurface& a, const CESurface& b, CPU& node);
// a1, b1: the node's symbol clamps now on A and B; a2, b2: those it had there before and still
// has.
void RouteBetweenSurfaces(CClampContainer& clamps, const CESurface& a, const SymbolEntries& a1,
                          const SymbolEntries& a2, const CESurface& b, const SymbolEntries& b1,
                          const SymbolEntries& b2, CPU& node, bool bAsk);
// Deletes the node's wires at the symbols' apparatus clamps that no hop of the node justifies
// on the surface (null: none).
void DropUnjustifiedConnections(const SymbolEntries& entries, CPU& node, const CESurface* pSurface,
                                CRCContainer& wires);
// Routes the node along its hops between surfaces; false when nothing asked for it (unless
// bForce).
bool RouteTraceSurfaces(CClampContainer& clamps, CPU& node, bool bForce, bool bAsk);
