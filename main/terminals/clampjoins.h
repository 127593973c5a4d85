#pragma once

// Finding a clamp for a net on a surface (asking for a strip when the circuit's strips are
// full), and joining a net's clamps on several strips of one surface.

#include "main/nets/realconnectionbase.h"

#include <QString>

#include <vector>

class CClamp;
class CClampContainer;
class CEBox;
class CRCContainer;
class CESurface;
class CPU;
class CProject;
class CRealConnectionTT;
class CTerminal;

// The strip the user takes for the functional circuit on the surface, whose strips of it cannot
// take another clamp: one of them with its limit lifted, or a new strip. nChoice gets 0 or 1;
// null on Cancel.
CTerminal* AskStripForCircuit(CProject& project, CESurface& surface, const QString& sCircuit,
                              int& nChoice, bool& bMoveAll);

// A clamp of the node with a free side on the surface (unless bNoSearch), else a new clamp on a
// strip of its circuit there; when those strips are full the user picks one or a new strip, and
// without any a new strip is made. pChoice gets -1, the user's choice, or 2 when the chosen
// strip is kept for the whole circuit.
CClamp* FindOrCreateClampOnSurface(CClampContainer& clamps, const CESurface* pSurface, CPU* pNode,
                                   bool bNoSearch, bool* pCreated, int* pChoice);

// A clamp end with room for one more wire: the clamp itself on its free side, else a new clamp
// at the end of its strip while the strip can grow, else a clamp of the node found or made on
// the strip's surface. bSide1 is true for a new clamp. Null when nothing can take the wire.
CClamp* SecureFreeSide(CClampContainer& clamps, CClamp& clamp, bool& bSide1);
// The same, counting the wires of the given container on each side strictly.
CClamp* SecureFreeSideStrict(CClampContainer& clamps, CClamp& clamp, bool& bSide1,
                             CRCContainer* pConnections);

// A terminal-terminal wire of A's node between the free sides of the two clamps.
CRealConnectionTT* ConnectClampsTT(CClampContainer& clamps, CClamp& a, CClamp& b);

// Joins the clamp to the node's clamps on other strips of its surface; a clamp without a free
// side gets a duplicate when the user says so.
void ConnectClampWithSiblings(CClampContainer& clamps, CClamp& clamp);

// Connects each end to the first candidate with a free side, else to the last one on side 1.
void ConnectEndsToClamps(CClampContainer& clamps, CPU& node,
                         const std::vector<CRealConnectionBase::CCOA>& apparatus,
                         const std::vector<CRealConnectionBase::CCOT>& terminal,
                         const std::vector<CClamp*>& candidates);
// The one wire the given ends describe (terminal ends A, B; apparatus ends C, D), unless it
// exists or closes a loop.
void ConnectEndsThroughClamp(CClampContainer& clamps, CPU& node,
                             const CRealConnectionBase::CCOT* pA,
                             const CRealConnectionBase::CCOT* pB,
                             const CRealConnectionBase::CCOA* pC,
                             const CRealConnectionBase::CCOA* pD);
// An end of the node in the enclosure: of its apparatus-terminal wires first, else of the list,
// other than the given end; false when there is none.
bool FindTerminalEndInBox(CClampContainer& clamps, const CEBox& box, CPU& node,
                          const CRealConnectionBase::CCOT& end,
                          const std::vector<CRealConnectionBase::CCOT>& list,
                          CRealConnectionBase::CCOT& found);
bool FindApparatusEndInBox(CClampContainer& clamps, const CEBox& box, CPU& node,
                           const CRealConnectionBase::CCOA& end,
                           const std::vector<CRealConnectionBase::CCOA>& list,
                           CRealConnectionBase::CCOA& found);
// Releases the clamp and wires what was connected at it anew: to the other clamps of its group,
// or inside and between the enclosures its wires touched.
void RerouteClampAcrossBoxes(CClampContainer& clamps, CClamp& clamp, CRCContainer* pConnections);
