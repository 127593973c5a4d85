#pragma once

// The wires of a project (identifier kind 45): apparatus-apparatus, apparatus-terminal,
// terminal-terminal and the user's own rows, each list keeping its wires in place. Every wire
// received gets a cable and a core from the functional circuit of its node. Lookups by id, by
// node and by clamp go through indexes that follow every added wire and every change of a wire's
// id, ends or node, never through the lists.

#include "main/lines/punetwork.h"
#include "main/nets/rcindex.h"
#include "main/nets/realconnectionaa.h"
#include "main/nets/realconnectionat.h"
#include "main/nets/realconnectiontt.h"
#include "main/nets/realconnectionuser.h"
#include "main/nets/traceend.h"
#include "main/nets/tracegraph.h"
#include "main/symbols/clampends.h"

#include <QStringList>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

class CApparatus;
class CCable;
class CESurface;
class CEBox;
class CErrorDescription;
class CLineConnection;
class CUGOE3;
class CPart;
class CProject;
class CTraceSurface;
struct CFunctionalCircuit;

// A wire at a clamp with its far end: a pointer into the wire and a copy.
template <class E>
struct CRCConnectionRecord
{
    std::uint32_t nID = 0;
    CRealConnectionBase* pConnection = nullptr;
    const E* pFarEnd = nullptr;
    E farEnd;
};

// A wire to re-route through a surface, with the surfaces of its two ends.
struct CRerouteEntry
{
    std::uint32_t nConnectionID = 0;
    CESurface* pSurface1 = nullptr;
    CESurface* pSurface2 = nullptr;
};

class CRCContainer
{
public:
    CRCContainer() = default;
    // A working copy: same project, fresh ids, exact copies of the wires.
    CRCContainer(const CRCContainer& other);
    CRCContainer& operator=(const CRCContainer&) = delete;
    virtual ~CRCContainer();

    CProject* GetProject() const noexcept { return m_pProject; }
    void SetOwner(CProject* pProject) noexcept { m_pProject = pProject; }
    void SetProjectOwned(bool b) noexcept { m_bProjectOwned = b; }
    bool IsBulkCopy() const noexcept { return m_bBulkCopy; }
    const char* GetName() const noexcept { return "CRCContainer"; }

    // Replaces the lists by copies of the other's with new ids.
    CRCContainer& CopyFrom(const CRCContainer& other);
    // Replaces the lists by copies of the other's that keep its ids; takes its project.
    CRCContainer& Assign(const CRCContainer& other);

    void Save(omemstream& out) const;
    // Appends the stored wires. A wire whose apparatus, part or clamp is gone is dropped and
    // named in the load's messages; false only for a damaged stream (nothing appended then).
    bool Load(CProjectLoadStruct& ls);

    CRealConnectionAA* AddAA(const CRealConnectionAA& c);
    CRealConnectionAT* AddAT(const CRealConnectionAT& c);
    CRealConnectionTT* AddTT(const CRealConnectionTT& c);
    CRealConnectionUser* AddUser(const CRealConnectionUser& c);

    void ApplyCircuitCable(CRealConnectionBase* c, const CFunctionalCircuit* pPrevious,
                           const CFunctionalCircuit* pCurrent);
    void ReapplyCircuitCable(CPU* pNode, const CFunctionalCircuit* pPrevious,
                             const CFunctionalCircuit* pCurrent);
    // Gives back the wire's core and its cable when no core of it stays in use.
    void ReleaseCableCore(CRealConnectionBase& c);
    // The same release, for the operations on apparatus-terminal wires.
    void ReleaseCableCoreAT(CRealConnectionAT& c);

    CRealConnectionAA* FindAA(std::uint32_t nID);
    CRealConnectionAT* FindAT(std::uint32_t nID);
    CRealConnectionTT* FindTT(std::uint32_t nID);
    CRealConnectionUser* FindUser(std::uint32_t nID);

    // Wires of a node: AA, then AT, then TT, each in list order. Returns how many were appended.
    int CollectPUConnections(const CPU& node, std::vector<CRealConnectionBase*>& list);
    // AA with end 1 at the clamp, AA with end 2 at it, then AT with the apparatus end at it.
    int CollectConnectionsAtApparatusClamp(const CPart& part, const QString& sClamp,
                                           std::vector<CRealConnectionBase*>& list);
    // The other ends of the apparatus-apparatus wires at the clamp, wire by wire in list order
    // (a wire counts each of its ends that is here); a copy of the wire for each end when asked.
    std::vector<CRealConnectionBase::CCOA>
    GetAAPeersOfApparatusClamp(const CPart& part, const QString& sClamp,
                               std::vector<CRealConnectionAA>* pCopies = nullptr);
    // The terminal ends of the apparatus-terminal wires at the clamp, in list order.
    std::vector<CRealConnectionBase::CCOT>
    GetTerminalEndsOfApparatusClamp(const CPart& part, const QString& sClamp,
                                    std::vector<CRealConnectionAT>* pCopies = nullptr);
    // Removes the wires with an end at a clamp of the apparatus, which is about to go.
    void RemoveApparatus(const CApparatus& apparatus);
    // Removes the wires with an end at the part, which is about to go.
    void RemovePart(const CPart& part);
    // Removes the wire (AA, AT or TT), with release of its cable core and lugs when asked; false
    // when it is in none of those lists.
    bool RemoveWire(const CRealConnectionBase& c, bool bRelease = true);
    // TT with end 1 at the clamp, TT with end 2 at it, then AT with the terminal end at it.
    int CollectConnectionsAtTerminalClamp(const CClamp& clamp,
                                          std::vector<CRealConnectionBase*>& list);
    // The apparatus-terminal wires whose terminal end is the clamp's side, in list order.
    std::vector<CRealConnectionAT*> GetATConnectionsAtClampSide(const CClamp& clamp,
                                                                std::uint8_t nSide);
    // The terminal-terminal wires with an end at the clamp's side, in list order.
    std::vector<CRealConnectionTT*> GetTTConnectionsAtClampSide(const CClamp& clamp,
                                                                std::uint8_t nSide);

    // Whoever changes a list directly calls InvalidateLookups afterwards.
    std::list<CRealConnectionAA>& GetAA() noexcept { return m_AA; }
    std::list<CRealConnectionAT>& GetAT() noexcept { return m_AT; }
    std::list<CRealConnectionTT>& GetTT() noexcept { return m_TT; }
    std::list<CRealConnectionUser>& GetUser() noexcept { return m_User; }

    // A new cable of the described type, or null when the description is not in the project.
    CCable* CreateCable(const QUuid& descriptionGUID);
    // The indexes are built again at the next lookup: for changes the container is not told of
    // wire by wire (clamps that change their node call it through the project).
    void InvalidateLookups() noexcept { m_bLookupsValid = false; }
    // Moves whenever a wire with an end at a clamp of the apparatus enters or leaves the clamp
    // lookups, and at every rebuild of them; 0 while none has entered since the last rebuild.
    // No two changes anywhere give the same value, so a caller that keeps what the clamp
    // lookups of the apparatus answered need ask again only when this moved.
    std::uint64_t GetApparatusWiresStamp(const CApparatus* pApparatus);
    // Called by a wire of the lists after its id, ends or node changed; its entries follow.
    void Reindex(CRealConnectionBase& c);
    void Reindex(CRealConnectionUser& c);
    // Called after a terminal clamp changed its node: the wires at it that take their node from
    // the clamp are filed under the new one.
    void ReindexClampWires(std::uint32_t nClampID);
    // Destroys every wire of the four lists without giving back cores or lugs.
    void Clear();

    // Lookups by end. Lists are appended to in list order (AA, AT, TT) and the count appended is
    // returned; a unique flag sorts the whole list by end text and drops repeated texts.
    using CCOA = CRealConnectionBase::CCOA;
    using CCOT = CRealConnectionBase::CCOT;
    using ApparatusRecords = std::vector<CRCConnectionRecord<CCOA>>;
    using TerminalRecords = std::vector<CRCConnectionRecord<CCOT>>;

    int CollectAllConnections(std::vector<CRealConnectionBase*>& list);
    int CollectPUAAConnections(const CPU& node, std::vector<CRealConnectionBase*>& list);
    int CollectPUATConnections(const CPU& node, std::vector<CRealConnectionBase*>& list);
    int CollectPUTTConnections(const CPU& node, std::vector<CRealConnectionBase*>& list);
    int CopyPUAAConnections(const CPU& node, std::vector<CRealConnectionAA>& list);
    int CopyPUATConnections(const CPU& node, std::vector<CRealConnectionAT>& list);
    int CopyPUTTConnections(const CPU& node, std::vector<CRealConnectionTT>& list);
    int CollectUserConnections(std::vector<CRealConnectionUser*>& list);
    bool IsPUWired(const CPU& node);
    bool HasPlugInAAConnection(const CPU& node);
    bool IsCableUsed(std::int32_t nCableID) const;
    float GetCableMaxLength(std::int32_t nCableID) const;

    int GetPUTerminalEnds(std::vector<CCOT>& list, const CPU& node, const CESurface* pSurface,
                          bool bUnique);
    int GetPUApparatusEndsInBox(std::vector<CCOA>& list, const CPU& node, const CEBox& box,
                                bool bUnique);
    int GetPUTerminalEndsInBox(std::vector<CCOT>& list, const CPU& node, const CEBox& box,
                               bool bUnique);
    int GetPUGroupClamps(const CPU& node, const std::vector<CCOT>& ends,
                         std::vector<CClamp*>& clamps, const CESurface* pSurface, bool bUnique);
    int GetPUGroupClampsInBox(const CPU& node, const std::vector<CCOT>& ends,
                              std::vector<CClamp*>& clamps, const CEBox& box, bool bUnique);
    std::vector<CCOA> GetPUAAEnds(const CPU& node);
    std::vector<CCOA> GetPUATApparatusEnds(const CPU& node);
    std::vector<CCOT> GetPUATTerminalEnds(const CPU& node);
    std::vector<CCOT> GetPUTTEnds(const CPU& node);

    std::vector<CCOA> GetAAPeersOfEnd(CCOA end);
    int GetAAPeersOfEndOnSurface(const CCOA& end, std::vector<CCOA>& list,
                                 const CESurface* pSurface);
    std::vector<CCOA> GetPUAAPeersOfApparatusClamp(const CPU* pNode, const CPart* pPart,
                                                   const QString& sClamp);
    std::vector<CCOA> GetAAPeersOfApparatus(const CApparatus& apparatus) const;
    ApparatusRecords GetAAConnectionsAtApparatusClamp(const CPart& part, const QString& sClamp);
    std::vector<CCOT> GetPUTerminalEndsOfApparatusClamp(const CPart& part, const QString& sClamp,
                                                        const CPU& node);
    TerminalRecords GetATConnectionsAtApparatusClamp(const CPart& part, const QString& sClamp);
    std::vector<CCOA> GetATEndsAtApparatusEnd(const CCOA& end);
    int GetTerminalEndsOfEnd(const CCOA& end, std::vector<CCOT>& list, const CESurface* pSurface);

    int CollectATConnectionsAtTerminalClamp(const CClamp& clamp,
                                            std::vector<CRealConnectionBase*>& list);
    int CollectTTConnectionsAtClamp(const CClamp& clamp, std::vector<CRealConnectionBase*>& list);
    int CopyATConnectionsAtTerminalClamp(const CClamp* pClamp,
                                         std::vector<CRealConnectionAT>& list);
    int CopyATConnectionsAtTerminalClampSide(const CClamp* pClamp, std::uint8_t nSide,
                                             std::vector<CRealConnectionAT>& list);
    int CopyATConnectionsOnStripSurface(const CClamp* pClamp, std::vector<CRealConnectionAT>& list);
    int CopyTTConnectionsAtTerminalClampSide(const CClamp* pClamp, std::uint8_t nSide,
                                             std::vector<CRealConnectionTT>& list);
    std::vector<CCOA> GetApparatusEndsAtTerminalClamp(const CClamp& clamp);
    std::vector<CCOA> GetApparatusEndsAtTerminalClampSide(const CClamp& clamp, std::uint8_t nSide);
    ApparatusRecords GetATConnectionsAtTerminalClampSide(const CClamp& clamp, std::uint8_t nSide);
    std::vector<CCOT> GetTTConnectionsAtTerminalClamp(const CClamp& clamp, std::uint8_t nSide);
    TerminalRecords GetTTConnectionsAtTerminalClampSide(const CClamp& clamp, std::uint8_t nSide);
    int GetApparatusEndsOfTerminalEnd(const CCOT& end, std::vector<CCOA>& list,
                                      const CESurface* pSurface);
    int GetPUTTPeersOfTerminalEnd(const CCOT& end, const CPU& node, std::vector<CCOT>& list,
                                  const CESurface* pSurface);
    bool IsGroupConnected(const CClamp& clamp);

    // The first end of the node with room for n more wires (n of 0 or less asks for none).
    // pVertex, when given, receives the end's vertex in the trace graph.
    CCOA* FindFirstApparatusEnd(const CPU& node, const CESurface* pSurface, int n,
                                std::uint32_t* pVertex = nullptr);
    CCOA* FindFirstApparatusEndByPlacement(const CPU& node, const CESurface* pSurface, int n);
    CCOT* FindFirstTerminalEnd(const CPU& node, const CESurface* pSurface, int n);
    CCOT* FindFirstTerminalEndByPlacement(const CPU& node, const CESurface* pSurface, int n);
    const CRealConnectionBase::CCOBase* FindFirstFreeEnd(const CESurface* pSurface,
                                                         const CPU& node);

    CRealConnectionBase* FindConnection(std::uint32_t nID);
    // pDirection: with bDirected, 0 asks for (a, b), 1 for (b, a), other values for nothing.
    CRealConnectionAA* FindAABetween(const CCOA& a, const CCOA& b, const std::uint8_t* pDirection,
                                     bool bDirected);
    CRealConnectionTT* FindTTBetween(const CCOT& a, const CCOT& b, const std::uint8_t* pDirection,
                                     bool bDirected);
    CRealConnectionAT* FindATBetween(const CCOA& a, const CCOT& t, const std::uint8_t* pReversed);
    CRealConnectionBase* FindConnectionBetween(const CRealConnectionBase::CCOBase& p,
                                               const CRealConnectionBase::CCOBase& q,
                                               const std::uint8_t* pByte, bool bDirected);
    // Tries the other sides of terminal ends too, turning them in place.
    CRealConnectionBase* FindConnectionBetweenTraceEnds(CTraceEnd& x, CTraceEnd& y);

    // Capacity and lookups by clamp.
    bool HasFreePlaces(const CPart& part, const QString& sClamp, int n);
    bool HasFreeTerminalPlaces(const CClamp& clamp, std::uint8_t nSide, int n);
    bool HasFreePlacesEitherSide(const CClamp& clamp, int n);
    bool HasAAConnection(const CPU& node, const CPart& part1, const QString& sClamp1,
                         const CPart& part2, const QString& sClamp2);
    bool HasNodeAAAtApparatusClamp(const CPU& node, const CPart& part, const QString& sClamp);
    CRealConnectionAT* FindATConnection(const CPU& node, const CPart& part, const QString& sClamp,
                                        const CClamp& clamp);
    bool HasTTConnection(const CPU& node, const CClamp& clamp1, const CClamp& clamp2);
    bool SetTTSides(const CPU& node, const CClamp& clamp1, std::uint8_t nSide1,
                    const CClamp& clamp2, std::uint8_t nSide2);
    bool HasTTConnectionAtClamp(const CPU& node, const CClamp& clamp);
    std::vector<CRealConnectionAT> CopyNodeATAtApparatusClamp(const CPU& node, const CPart& part,
                                                              const QString& sClamp);
    CClamp* FindPartnerTerminalClamp(const CPU& node, const CPart& part, const QString& sClamp,
                                     const CClamp& clamp);
    CClamp* FindTTPeerOfKind(const CPU& node, const CClamp& clamp, std::int32_t nKind);
    static const CTraceEnd* FindTraceEnd(const CTracePath& path, const CTraceEnd& end);
    static CRealConnectionBase* FindConnectionInList(std::vector<CRealConnectionBase*>&& list,
                                                     std::uint32_t nID);
    int GetATApparatusEndsOfPU(std::vector<CCOA>& list, const CPU& node, const CESurface* pSurface,
                               bool bSort);
    int GetPUApparatusEndPointers(std::vector<const CCOA*>& list, const CPU& node,
                                  const CESurface* pSurface);
    int GetPUTerminalEndPointers(std::vector<const CCOT*>& list, const CPU& node,
                                 const CESurface* pSurface);
    // Every apparatus clamp reachable from the clamp through AA wires alone, depth first.
    void CollectAAReachableEnds(const CPart& part, const QString& sClamp, std::vector<CCOA>& list);
    static std::vector<CSymbolClampRef> GetSymbolClampsOfEnds(std::vector<CCOA>&& ends);
    static CTracePath ApparatusTraceEnds(std::vector<CCOA>&& ends);
    static CTracePath TerminalTraceEnds(std::vector<CCOT>&& ends);

    // Trace walk and paths.
    bool WalkTrace(const CPU& node, CTracePath& visited, const CTraceEnd& current,
                   const CTraceEnd* pFrom, const CESurface* pSurface);
    // nMode 1: apparatus start (the node's first when pPart is null), 0: terminal start, -1:
    // whichever is given, the apparatus first.
    bool GetTracePath(const CPU& node, const CESurface* pSurface, CTracePath& path, int nMode,
                      CPart* pPart, QString& sClamp, CClamp* pClamp, std::uint8_t nSide);
    int CheckTraceComplete(const CPU& node, const CESurface* pSurface, CTracePath& path, int nMode,
                           CPart* pPart, QString& sClamp, CClamp* pClamp, std::uint8_t nSide,
                           const CEBox* pBox, bool bUnique);
    static QString FormatTracePath(const CTracePath& path, const QString& sSeparator);
    void CollectConnectionsOfEnds(std::vector<CCOA> ends,
                                  std::vector<CRealConnectionBase*>& connections);
    static void GroupApparatusEndsByPart(std::vector<CSchemeApparatusEnd>& records,
                                         std::vector<CApparatusEndGroup>& groups);
    // The node's ends that lack a wire of the node, from the connection points of its lines;
    // returns how many apparatus and terminal ends were appended.
    int CollectPUEndsFromScheme(const std::vector<CLineConnection*>& points, const CPU& node,
                                std::vector<CSchemeApparatusEnd>& apparatus,
                                std::vector<CCOT>& terminal,
                                std::vector<CTerminalTableRef>* pTableRefs);

    // Free ends: what the schematic says the node reaches and no wire reaches yet.
    int GetPUApparatusEndsFromScheme(std::vector<CCOA>& list, const CPU& node, bool bAll,
                                     bool bSkipPlugIns);
    int GetPUTerminalEndsFromClamps(std::vector<CCOT>& list, const CPU& node, bool bAll);
    std::vector<CCOA> GetSymbolClampEnds(CUGOE3* pSymbol, std::int32_t nClamp, const CPU* pNode,
                                         bool bPlacedOnly, bool bAll);
    bool AppendSymbolClampEnds(std::vector<CCOA>& list, CUGOE3* pSymbol, std::int32_t nClamp,
                               bool bAll);
    void GetPeersOfApparatusClamps(const CPart& part, QStringList names, std::vector<CCOA>& peers,
                                   std::vector<CCOT>& ends);
    bool GetPUFreeEnds(std::vector<CCOA>& apparatus, std::vector<CCOT>& terminal, const CPU& node);
    std::vector<CESurface*> GetPUFreeEndSurfaces(const CPU& node);

    // Trace rebuild and repair. RebuildTrace brings the net's wires in line with the schematic
    // (stale wires of every net go first) and returns a status that is negative when a failure
    // went into the description. RepairTrace breaks loops and closes gaps; true when the trace
    // ends complete without loop.
    int RebuildTrace(const std::vector<CLineConnection*>& points, CPU& node,
                     CErrorDescription& errors);
    bool RepairTrace(CPU& node);

    // Saved takes-terminal-strips flags of surfaces, while a wire is routed without transit
    // strips.
    void SaveSurfaceFlags(std::vector<CESurface*>& surfaces);
    void ClearSurfaceFlags();
    void RestoreSurfaceFlags();
    std::vector<CRerouteEntry>& GetRerouteList() noexcept { return m_reroute; }

    // Wires whose two end surfaces are A and B in either order (A may be B), AA, then AT, then
    // TT, each in list order; of a net when given (a TT wire by the net of its first clamp).
    int CollectPUConnectionsBetweenSurfaces(const CESurface* pA, const CESurface* pB,
                                            const CPU* pNode,
                                            std::vector<CRealConnectionBase*>& list);
    int CollectAAConnectionsBetweenSurfaces(const CESurface* pA, const CESurface* pB,
                                            const CPU* pNode,
                                            std::vector<CRealConnectionBase*>& list);
    int CollectATConnectionsBetweenSurfaces(const CESurface* pA, const CESurface* pB,
                                            const CPU* pNode,
                                            std::vector<CRealConnectionBase*>& list);
    int CollectTTConnectionsBetweenSurfaces(const CESurface* pA, const CESurface* pB,
                                            const CPU* pNode,
                                            std::vector<CRealConnectionBase*>& list);
    int CollectPUConnectionsOnSurface(const CESurface* pSurface, const CPU* pNode,
                                      std::vector<CRealConnectionBase*>& list);

    // Removals. Each releases the cable cores and lugs of what it removes.
    // Every AA wire between the two clamps, either way round; copies go to pRemoved first.
    void DeleteAABetween(const CApparatus& a1, const QString& sClamp1, const CApparatus& a2,
                         const QString& sClamp2,
                         std::vector<CRealConnectionAA>* pRemoved = nullptr);
    // Every AA and AT wire at the apparatus clamp, of any net.
    void DeleteWiresAtApparatusClamp(const CApparatus& apparatus, const QString& sClamp);
    // The net's wires at its apparatus clamps on the surface, and every wire at the clamp sides of
    // its terminal ends on the surface.
    void DeleteNodeWiresOnSurface(const CESurface& surface, const CPU& node);

    // Takes over the wires of a dialog's working copy. When a wire of the copy names what the
    // project no longer holds, says so and changes nothing (false).
    bool SyncWith(CRCContainer& copy);
    // Gives each wire the new id of the first pair naming its id; the number renumbered.
    int RenumberConnections(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs);
    // Removes the wires at the apparatus's clamps, joining a clamp's former neighbours.
    void UnwireApparatus(const CApparatus& apparatus);

    // Both ends of the first wire of the list with the id; false when there is none. The
    // lookups follow the new ends.
    bool SetAAEnds(std::uint32_t nID, CPart* pPart1, const QString& sClamp1, CPart* pPart2,
                   const QString& sClamp2);
    bool SetATEnds(std::uint32_t nID, CPart* pPart, const QString& sClamp, CClamp* pClamp,
                   std::uint8_t nSide);
    bool SetTTEnds(std::uint32_t nID, CClamp* pClamp1, std::uint8_t nSide1, CClamp* pClamp2,
                   std::uint8_t nSide2);

    // Drops the clamp's apparatus wires to ends that are no candidates; a clamp left with fewer
    // than two of them is wired to the candidate on its surface with the fewest, not reachable
    // from it already.
    void ConnectClampToNearestCandidate(CPart& part, const QString& sClamp,
                                        const std::vector<CCOA>& candidates);

    // Texts of ends (designation and clamp) that an end search passes over.
    using EndTexts = std::set<QString>;
    // The newest end of the net with room for n more wires (none asked for with n <= 0), on the
    // surface when one is given: an apparatus-terminal wire's end, unless a pair wire not older
    // than that wire has one.
    const CCOA* FindPUApparatusEndWithRoom(const CPU& node, const CESurface* pSurface, int n,
                                           const EndTexts& excluded);
    // bOtherSurface: the wire comes from another surface than the clamp's.
    const CCOT* FindPUTerminalEndWithRoom(const CPU& node, const CESurface* pSurface,
                                          bool bOtherSurface, int n, const EndTexts& excluded);
    // A terminal end of the net whose strip can take another clamp or be extended.
    const CCOT* FindPUTerminalEndOnExtensibleStrip(const CPU& node, const CESurface* pSurface,
                                                   const EndTexts& excluded);
    // Room on the side of the clamp that the strip's side mode gives for a wire from the clamp's
    // own surface or another one; either side when the strip takes wires on both.
    bool HasFreePlacesBySide(const CClamp& clamp, bool bOtherSurface, int n);

    // Multi-core cables (id, number) under the hop mark of their wires; each cable once a group.
    struct CCableGroup
    {
        QString sMark;
        std::vector<std::pair<std::int32_t, QString>> cables;
    };
    using CCableGroups = std::vector<CCableGroup>;
    using CNodeHops = std::vector<std::pair<CPU*, CTraceSurface*>>;
    // n: free cores the cable must still have (0 asks for none).
    void GroupCablesByTraceSurfaceMark(CCableGroups& groups, int n);
    void GroupCablesByHopMark(CCableGroups& groups, const CRealConnectionBase& c, int n);
    // The nets (apart from the skipped) that run the cable through a hop of that name, with the
    // hop; each pair once.
    void CollectNodesOfCableOnHop(const std::vector<const CPU*>& skipped, CNodeHops& pairs,
                                  std::int32_t nCableID, const QString sHopName);
    void CollectHopOfConnection(const std::vector<const CPU*>& skipped, CNodeHops& pairs,
                                const CRealConnectionBase& c, std::int32_t nCableID,
                                const QString& sMark);

    // Wires across surfaces and enclosures.
    // The surfaces one wire of the net away from the surface, in wire order, each once.
    std::vector<CESurface*> GetAdjacentSurfaces(const CPU& node, const CESurface& surface);
    // Designations of what inside is wired to outside, each once.
    QStringList GetNamesConnectedOutsideBox(const CEBox& box);
    QStringList GetNamesConnectedOutsideSurface(const CESurface& surface);
    bool HasAAConnectionToOtherSurface(const CApparatus& apparatus);
    bool HasATConnectionToOtherSurface(const CApparatus& apparatus);
    bool IsClampConnectedOffSurface(const CPart& part, const QString& sClamp);
    // The end through which the net enters the enclosure; its surface gets the entry mark. An
    // output no step chooses keeps what the caller put in it.
    void ChooseBoxEntryEnd(const CEBox& box, const CPU& node, const std::vector<CCOA>& apparatus,
                           const std::vector<CCOT>& terminal, CCOA& apparatusOut,
                           CCOT& terminalOut);
    // The end of the net to join a given end to with a new wire: on the end's surface first,
    // then elsewhere in its enclosure, then in other enclosures (marked entries first).
    const CRealConnectionBase::CCOBase*
    FindJoinEnd(const CPU* pNode, const CRealConnectionBase::CCOBase* pEnd, int n,
                const std::vector<const CRealConnectionBase::CCOBase*>* pAvoid);

    // Removals by id, node, clamp and clamp side. "Release" gives back the cable core and the
    // lugs; a wire of no node matches the node-wide removals.
    bool DeleteConnection(std::uint32_t nID);
    bool DeleteAAById(std::uint32_t nID);
    bool DeleteATById(std::uint32_t nID);
    bool DeleteTTById(std::uint32_t nID);
    bool DeleteUserById(std::uint32_t nID);
    void DeleteNodeAA(const CPU& node);
    void DeleteNodeAT(const CPU& node, bool bRelease);
    void DeleteNodeTT(const CPU& node, bool bRelease);
    void DeleteNodeAAAtApparatusClamp(const CApparatus& apparatus, const QString& sClamp,
                                      const CPU& node);
    void DeleteNodeATAtApparatusClamp(const CApparatus& apparatus, const QString& sClamp,
                                      const CPU& node);
    void DeleteAllNodeATAtApparatusClamp(const CApparatus& apparatus, const QString& sClamp,
                                         const CPU& node);
    void DeleteATConnections(const CApparatus& apparatus, const QString& sClamp,
                             const CClamp& clamp, std::uint8_t nSide);
    void DeleteATAtClampId(std::uint32_t nClampID);
    void DeleteNodeTTBetweenClamps(const CPU& node, const CClamp& clamp1, const CClamp& clamp2);
    // The TT wires of the clamp's node with an end at the clamp.
    void DeleteTTAtClamp(const CClamp& clamp);
    void DeleteTTBetweenClampSides(const CClamp& clamp1, std::uint8_t nSide1, const CClamp& clamp2,
                                   std::uint8_t nSide2);
    void DeleteConnectionsAtClampSide(const CClamp& clamp, std::uint8_t nSide);
    // Every wire at the apparatus clamp, and the transit pieces left as dead ends behind it.
    void DeleteConnectionsAtApparatusClamp(const CApparatus& apparatus, const QString& sClamp);
    // Moves the first matching wire of the node to the caller's list (unless it holds an equal
    // one already); false when there is none.
    bool ExtractATConnection(const CPU& node, const CApparatus& apparatus, const QString& sClamp,
                             const CClamp& clamp, std::vector<CRealConnectionAT>& list,
                             bool bRelease);
    bool ExtractTTConnection(const CPU& node, const CClamp& clamp1, const CClamp& clamp2,
                             std::vector<CRealConnectionTT>& list, bool bRelease);
    // Gives back a wire's cable core, or empties a user row's wire and cable types.
    void ReleaseCableById(std::uint32_t nID, bool bRelease);

    // Joining two ends of a node. An end is an apparatus end or a terminal end.
    using CAnyEnd = std::variant<CCOA, CCOT>;
    // The new wire, or null when the ends are joined already or the wire would close a loop
    // (the container is then as before).
    CRealConnectionBase* Connect(const CAnyEnd& end1, const CAnyEnd& end2, CPU& node,
                                 std::int32_t nKind);
    // 0 when the final wire or a transit wire was made, else -1. Transit clamps are taken on the
    // ends' surfaces when these differ; an enclosure is entered through its linked surface.
    int ConnectWithTransit(CAnyEnd end1, CAnyEnd end2, CPU& node, CErrorDescription* pErrors,
                           const std::vector<CESurface*>* pExcluded, bool bOverLimit,
                           std::vector<CClamp*>* pReserved, bool bPlugIn);
    // The end from which the wire goes on after the enclosure's entry surface was reached.
    CAnyEnd RouteToBoxEntry(CESurface& surface, CPU& node, const CAnyEnd& end, int& nStatus,
                            CErrorDescription* pErrors);
    // 0 joined; -4 joined beyond the clamp limits; -8 joining failed; -16 no partner.
    int ConnectToPartner(CPU& node, const CAnyEnd& end, CErrorDescription* pErrors);

    // Joining steps of a trace rebuild; each returns the OR of the statuses of its joins.
    bool ConnectPointPairs(const std::vector<CLineConnection*>& ends, CPU& node,
                           CErrorDescription* pErrors, int& nStatus);
    int ChainApparatusGroups(CPU& node, const std::vector<CApparatusEndGroup>& groups,
                             CErrorDescription* pErrors, std::vector<CClamp*>* pReserved);
    int LinkApparatusGroups(CPU& node, const std::vector<CApparatusEndGroup>& groups,
                            CErrorDescription* pErrors, std::vector<CClamp*>* pReserved);
    int AttachEndsToGroups(CPU& node, const std::vector<CCOA>& loose,
                           std::vector<CApparatusEndGroup>& groups, CErrorDescription* pErrors,
                           std::vector<CClamp*>* pReserved);

    // Wiring an apparatus clamp to one of several candidates: a wired one with room first, then
    // the least loaded, then the last free one.
    void ConnectToBestCandidate(CPart& part, QString sClamp, std::vector<CCOA> candidates);
    bool ConnectToNearestSymbolClamp(CPUNetwork::SymbolClamps candidates, CPart& part,
                                     QString sClamp);
    bool HasFreeSymbolClampCandidate(CPUNetwork::SymbolClamps candidates, CPart& part,
                                     QString sClamp);

    // Apparatus wiring kept in step with the schematic.
    struct CAAGroupRecord
    {
        CCOA end;
        std::vector<CCOA> peers;
    };
    using AAGroupRecords = std::vector<CAAGroupRecord>;
    void UpdateApparatusWiring(CPU& node);
    // Every apparatus clamp reachable from the ends through AA wires, each once, depth first.
    void CollectAAGroups(AAGroupRecords& records, std::vector<CCOA> ends);
    static std::vector<CCOA> BuildApparatusEnds(const CPUNetwork::SymbolClamps& symbolClamps);
    void ConnectLooseApparatusClamp(CPart& part, const QString& sClamp, CPU& node,
                                    const CClamp* pAvoid);
    bool HasFreeCandidateOnSymbol(CPart& part, const QString& sClamp, std::vector<CCOA> candidates);
    // Wires the apparatus clamps of an old project that have no AA wire.
    void FormMissingConnections();
    void DropAAWiresBetweenTerminalFedClamps(const CPU& node);
    // The node's current clamp record naming it, or null.
    static const CPUNetwork* FindNetworkRecord(CPU& node);

private:
    enum EList
    {
        kAA,
        kAT,
        kTT,
        kUser
    };

    // Appends a copy of a wire and gives it the cable of its node's functional circuit.
    template <typename T>
    T* AddWire(std::list<T>& list, const T& c, EList eList);
    using ClampKey = CRCClampKey;
    using Seq = std::uint64_t;
    template <class T>
    using IDIndex = CRCIndex<std::uint32_t, T>;

    void FillFrom(const CRCContainer& other, bool bKeepIDs);

    enum ELoopBreak
    {
        kNoLoop,
        kLoopBroken,
        kLoopBreakFailed
    };
    CRealConnectionBase* FindLoopWire(const CTracePath& loop);
    ELoopBreak BreakLoops(const CPU& node);
    bool CloseGap(CPU& node, const CTracePath& path);
    void NoteTTClampsChanged(const CRealConnectionTT& c);
    // Terminal-terminal wires whose clamps no longer carry their net, of every net: those at
    // clamps noted since the last sweep, or all after the lookups were rebuilt.
    void RemoveStaleTTWires();
    void RemoveStaleWiresOfPU(const CPU& node);
    void RemoveDeadEndTransitWires(const CPU& node);
    // A path end and the end it is to be joined to, to close a gap of the trace.
    struct CGapJoin
    {
        CTraceEnd pathEnd;
        CTraceEnd partner;
        QString sPartner;
        bool bOverLimit = false;
    };
    bool FindGapPartner(const CPU& node, const CTracePath& path, CGapJoin& join);
    void CloseTraceGaps(CPU& node, CErrorDescription& errors, int& nStatus);
    // Wires the net's ends that lack a wire; false when the rebuild ends with that (two ends or
    // fewer and no wire before), without check and clean-up.
    bool WireSchemeEnds(const std::vector<CLineConnection*>& points, CPU& node,
                        CErrorDescription& errors, int& nStatus);
    // A wire between two trace ends through transit clamps where the surfaces ask; negative
    // when refused.
    int ConnectTraceEnds(const CTraceEnd& a, const CTraceEnd& b, CPU& node);
    void RemoveDuplicates();
    void RemoveWiresAt(const std::function<bool(const CPart&)>& isGoing);
    template <class T>
    void RemoveConnection(std::list<T>& list, typename std::list<T>::iterator pos,
                          bool bRelease = true);
    // Removes the wires of the list that the test picks, the first or all; how many went.
    int RemoveWhere(EList eList, const std::function<bool(const CRealConnectionBase&)>& pick,
                    bool bAll, bool bRelease);
    // Removes the transit pieces at an automatic clamp that only lead on from the wire of the
    // apparatus clamp about to go.
    void DropDeadTransit(const CClamp& transit, const QString& sClamp, const CPU& node);
    void UpdateLookups();
    void TouchApparatus(const CApparatus* pApparatus);
    // The end's vertex in the trace graph; none when no indexed wire is at it.
    std::uint32_t TraceVertexOf(const CTraceEnd& end);
    // The walk from an end whose vertex in the trace graph is known.
    bool WalkTraceFrom(const CPU& node, CTracePath& visited, const CTraceEnd& current,
                       std::uint32_t nVertex, const CTraceEnd* pFrom, const CESurface* pSurface);
    template <class T>
    void Register(T& c, EList eList, Seq nSeq);
    template <class T>
    void Reregister(T& c);
    template <class T>
    void Unregister(T& c);
    template <class T>
    void Insert(T& c, const CRCIndexKeys& slot);
    void Erase(const CRCIndexKeys& slot);
    template <class T>
    static CRCIndexKeys KeysOf(T& c, EList eList, Seq nSeq);
    IDIndex<CRealConnectionAA>& IDs(CRealConnectionAA*) { return m_idAA; }
    IDIndex<CRealConnectionAT>& IDs(CRealConnectionAT*) { return m_idAT; }
    IDIndex<CRealConnectionTT>& IDs(CRealConnectionTT*) { return m_idTT; }
    IDIndex<CRealConnectionUser>& IDs(CRealConnectionUser*) { return m_idUser; }
    static ClampKey KeyOf(const CRealConnectionBase::CCOA& end);
    // Attaches a core of the cable to the wire, giving back what the wire held before.
    void AttachCore(CRealConnectionBase& c, CCable& cable, std::int32_t nCoreID);
    template <class T>
    bool LoadList(CProjectLoadStruct& ls, std::list<T>& list, std::uint32_t nCount,
                  std::uint64_t& nRead, std::uint64_t nTotal, std::uint32_t nStart);

    CProject* m_pProject = nullptr;
    bool m_bBulkCopy = false;
    bool m_bProjectOwned = false;
    std::list<CRealConnectionAA> m_AA;
    std::list<CRealConnectionAT> m_AT;
    std::list<CRealConnectionTT> m_TT;
    std::list<CRealConnectionUser> m_User;

    bool m_bLookupsValid = false;
    Seq m_nNextSeq = 1;
    IDIndex<CRealConnectionAA> m_idAA;
    IDIndex<CRealConnectionAT> m_idAT;
    IDIndex<CRealConnectionTT> m_idTT;
    IDIndex<CRealConnectionUser> m_idUser;
    CRCIndex<std::uint32_t, CRealConnectionBase> m_byPU;
    CRCIndex<ClampKey, CRealConnectionBase, CRCClampKeyHash> m_byApparatusClamp;
    CRCIndex<std::uint32_t, CRealConnectionBase> m_byTerminalClamp;
    std::unordered_map<const CApparatus*, std::uint64_t> m_apparatusStamps;
    // The same wires as a graph of clamps, for the trace walk.
    CTraceGraph m_traceGraph;

    // Scratch of re-routing and of routing without transit strips; never saved or copied.
    std::vector<CRerouteEntry> m_reroute;
    std::multimap<std::uint8_t, CESurface*> m_savedSurfaceFlags;
    // Clamps whose terminal-terminal wires are due for the stale-wire sweep.
    std::unordered_set<std::uint32_t> m_ttSweepClamps;
    bool m_bSweepAllTT = true;

    template <class F>
    void ForEachAAAt(const CPart& part, const QString& sClamp, F f);
    template <class F>
    void ForEachATAtApparatus(const CPart& part, const QString& sClamp, F f);
    template <class F>
    void ForEachTTAt(std::uint32_t nClampID, F f);
    template <class F>
    void ForEachATAtTerminal(std::uint32_t nClampID, F f);
    template <class T, class F>
    void ForEachOfPU(const CPU& node, EList eList, F f);
};
