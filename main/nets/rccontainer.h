#pragma once

// The wires of a project (identifier kind 45): apparatus-apparatus, apparatus-terminal,
// terminal-terminal and the user's own rows, each list keeping its wires in place. Every wire
// received gets a cable and a core from the functional circuit of its node. Lookups by id, by
// node and by clamp go through indexes that follow every added wire and every change of a wire's
// id, ends or node, never through the lists.

#include "main/nets/rcindex.h"
#include "main/nets/realconnectionaa.h"
#include "main/nets/realconnectionat.h"
#include "main/nets/realconnectiontt.h"
#include "main/nets/realconnectionuser.h"

#include <QUuid>

#include <cstdint>
#include <functional>
#include <list>
#include <tuple>
#include <vector>

class CApparatus;
class CCable;
class CESurface;
class CPart;
class CProject;
struct CFunctionalCircuit;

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
    // Removes the wire (AA, AT or TT), releasing its cable core and lugs; false when it is in none
    // of those lists.
    bool RemoveWire(const CRealConnectionBase& c);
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
    // Called by a wire of the lists after its id, ends or node changed; its entries follow.
    void Reindex(CRealConnectionBase& c);
    void Reindex(CRealConnectionUser& c);
    // Called after a terminal clamp changed its node: the wires at it that take their node from
    // the clamp are filed under the new one.
    void ReindexClampWires(std::uint32_t nClampID);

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

    void Clear();
    void FillFrom(const CRCContainer& other, bool bKeepIDs);
    void RemoveDuplicates();
    void RemoveWiresAt(const std::function<bool(const CPart&)>& isGoing);
    template <class T>
    void RemoveConnection(std::list<T>& list, typename std::list<T>::iterator pos);
    void UpdateLookups();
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
};
