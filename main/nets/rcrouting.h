#pragma once

// Wiring the ends of a net inside an enclosure, and re-routing wires through a surface: what the
// clamp container and the tracing dialogs ask of the project's wires when clamps change or a
// wire is to pass a chosen surface.

#include "main/nets/realconnectionbase.h"

#include <cstdint>
#include <vector>

class CClamp;
class CEBox;
class CErrorDescription;
class CESurface;
class CPU;
class CRCContainer;
class CTerminal;

// Joins each end that lost its wire to another end of the net in the enclosure: the candidates
// on its own surface first; a trial wire that closes a loop goes again.
void WireEndsInBox(CRCContainer& wires, const CEBox& box, CPU& node,
                   const std::vector<CRealConnectionBase::CCOA>& apparatusEnds,
                   const std::vector<CRealConnectionBase::CCOT>& terminalEnds,
                   const std::vector<CRealConnectionBase::CCOA>& apparatusCandidates,
                   const std::vector<CRealConnectionBase::CCOT>& terminalCandidates);

// The transit end of the net on the surface, written to one of the outputs (the other is left
// empty); pPreferred is the strip all wires of one call meet on, set when one is chosen or
// made. False when there is none.
bool ChooseTransitEnd(CRCContainer& wires, CESurface& surface, CPU& node,
                      CRealConnectionBase::CCOA& apparatusOut,
                      CRealConnectionBase::CCOT& terminalOut, bool bTerminalRequired,
                      CTerminal*& pPreferred, CErrorDescription& errors);
// Splits each wire (by id) into two that meet at a transit end on the surface, then checks and
// repairs the net's trace, asking first with bAsk.
void RouteThroughSurface(CRCContainer& wires, const std::vector<std::uint32_t>& wireIDs,
                         CESurface& surface, bool bAsk, CTerminal* pPreferred);
// Leads the wires (by id) of the net that still cross surfaces through transit terminal clamps.
void RouteThroughTransitTerminals(CRCContainer& wires, CPU& node,
                                  const std::vector<std::uint32_t>& ids);
// The clamp and its jumpered clamps go to the net; the wires of their previous nets move to
// clamps of those nets on the same surface.
void HandOverClamp(CRCContainer& wires, CClamp& clamp, CPU& node);

// True when the node's wires close a loop.
bool NodeWiresLoop(CRCContainer& wires, const CPU& node);

// Moves the node's terminal-terminal wires at the clamp (on one side, or on both with nFromSide
// -1) to the other clamp, each on the side it had: the net then passes there instead. Wires to
// the kept far ends stay. A wire that would join the clamp to itself or repeat a wire goes.
// Returns how many were moved.
int ReroutePUTTWires(CRCContainer& wires, const CPU& node, const CClamp& from, int nFromSide,
                     CClamp& to, const std::vector<CRealConnectionBase::CCOT>& kept = {});
