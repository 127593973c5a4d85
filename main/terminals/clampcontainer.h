#pragma once

// Every clamp of a project (identifier kind 18), held by value in one list that keeps the order
// of creation and of the file. Lookups by id, strip and node go through indexes kept beside the
// list; a clamp tells the container when its node or strip changes, so the indexes follow.

#include "main/terminals/clamp.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class CCommonItemDescription;
class CESurface;
class CPU;
class CProject;
class CRCContainer;
class CRealConnectionTT;
class CTerminal;
class omemstream;
struct CProjectLoadStruct;

class CClampContainer
{
public:
    static constexpr int kIDKind = 18;
    // A clamp count limit that stands for no limit.
    static constexpr std::int32_t kUnlimited = 1000000;

    using ClampList = std::vector<CClamp*>;

    explicit CClampContainer(std::int32_t nIDKind = kIDKind);
    CClampContainer(const CClampContainer&) = delete;
    CClampContainer& operator=(const CClampContainer&) = delete;
    virtual ~CClampContainer();

    const char* GetName() const noexcept { return "CClampContainer"; }
    CProject* GetProject() const noexcept { return m_pProject; }
    void SetOwner(CProject* pProject) noexcept { m_pProject = pProject; }
    std::size_t GetCount() const noexcept { return m_Clamps.size(); }
    const std::list<CClamp>& GetClamps() const noexcept { return m_Clamps; }
    // Whether the clamp is one of the stored clamps (not a copy outside the list).
    bool IsHeld(const CClamp& clamp) const;

    // Called by a stored clamp after its node or its strip changed.
    void OnClampNodeChanged(CClamp& clamp, CPU* pOldPU);
    void OnClampStripChanged(CClamp& clamp, CTerminal* pOldTerminal);
    void OnClampGroupChanged(CClamp& clamp);
    // Called by a stored clamp after its number or its name changed.
    void OnClampKeysChanged(CClamp& clamp);

    // Creation; each returns the stored clamp or null.
    std::unique_ptr<CClamp> CloneClamp(const CClamp& clamp) const;
    CClamp* CreateStripClampForPU(CTerminal* pStrip, CPU* pNode);
    CClamp* AddClampToStrip(CClamp& clamp, CTerminal* pTarget, std::int32_t nPosition,
                            bool bNoLimitCheck);
    CClamp* AddEmptyClamp(CTerminal* pStrip, std::int32_t nPosition, bool bTrim);
    void InsertUserClamps(CTerminal* pStrip, std::int32_t nAfter, std::int32_t nCount,
                          const CClamp* pPrevious);
    // Appends a copy of the clamp (the stored clamp keeps the copy's identifier).
    CClamp* Append(const CClamp& clamp);
    // Deletes the clamp with the id; false when there is none.
    bool RemoveByID(std::uint32_t nID)
    {
        CClamp* pClamp = FindClamp(nID);
        if (pClamp)
            DeleteClamp(nID);
        return pClamp != nullptr;
    }

    // Deletion.
    void RemoveAll();
    void DeleteClamp(std::uint32_t nID);
    void TrimStrip(CTerminal* pStrip);

    // Distribution and maintenance.
    void DistributeClampsByFunctionalCircuit();
    void RefreshStripsOfPU(CPU* pNode);
    void SwapClamps(std::uint32_t nID1, std::uint32_t nID2, bool bSwapDescription);
    // The clamp of the group with a free side; bSide1 tells which side.
    CClamp* GetGroupClampWithRoom(CClamp* pClamp, bool& bSide1);
    CClamp* GetGroupClampWithRoom(CClamp* pClamp, bool bWanted, bool& bSide1);
    CESurface* SetTTConnectionEnd(CRealConnectionTT& connection, bool bFirstEnd, CClamp* pClamp);
    void RelinkATConnections(const std::vector<std::uint32_t>& connectionIDs, CClamp* pClamp1,
                             CClamp* pClamp2);
    void RelinkTTConnections(const std::vector<std::uint32_t>& connectionIDs, CClamp* pClamp1,
                             CClamp* pClamp2);

    // Release.
    int ReleaseClamp(CClamp* pClamp, CRCContainer* pConnections, bool bRefreshStrip,
                     bool bRefreshTables);
    void ReleaseClampsOfPU(CPU* pNode);
    void ReleaseClampsOfStrip(std::uint32_t nStripID, bool bRefreshStrip);
    bool ReleaseClampIfUnused(CClamp* pClamp, CRCContainer* pConnections,
                              std::vector<CTerminal*>* pStrips, int* pResult);
    void ReleaseUnusedClamps(CRCContainer* pConnections, std::vector<CTerminal*>* pStrips,
                             int* pResult);
    void RemoveIdleClampsOfPU(CPU* pNode, CTerminal* pStrip);

    // Relocation.
    ClampList SwapClampAttributes(CTerminal* pStrip, CClamp* pA, CClamp* pB, bool bSwapDescription);
    bool IsRemovableClamp(const CClamp& clamp, CRCContainer* pConnections);
    // Moves the clamp with its wires onto the target (without one, onto a clamp found or made on
    // its surface); the target, or null when there is none.
    CClamp* MoveClamp(CClamp* pClamp, CClamp* pTarget, bool bJoin);

    // Clamp types of a node's functional circuit.
    void SetPUClampType(CPU* pNode, CCommonItemDescription* pDescription);

    // Lists and finders.
    ClampList GetAllClamps() const;
    CClamp* FindClamp(std::uint32_t nID) const;
    ClampList GetClampsOfPU(const CPU* pNode, std::int32_t nKind = -1) const;
    ClampList GetPUClampsOnSurface(const CESurface* pSurface, const CPU* pNode) const;
    ClampList GetClampsOnSurface(const CESurface* pSurface) const;
    ClampList GetClampsOfOwner(std::uint32_t nStripID, bool bSorted) const;
    std::size_t CountClampsOfOwner(std::uint32_t nStripID) const;
    ClampList GetClampsOfOwnerInGroup(std::uint32_t nGroup, std::uint32_t nStripID) const;
    // True when two or more clamps of the strip are in the group.
    bool IsGroupShared(std::uint32_t nGroup, std::uint32_t nStripID) const;
    ClampList GetClampsOfSameGroup(const CClamp& clamp) const;
    // The strip has no clamp limit or is below it.
    bool CanExtendStrip(const CTerminal& strip) const;
    int CollectClampsOfOwnerKind(std::uint32_t nStripID, std::int32_t nKind, ClampList& list) const;
    ClampList GetClampsOfPUName(const CPU* pNode) const;
    ClampList GetClampsOfPUNameText(const QString& sCircuit) const;
    ClampList GetClampsOfPUNameOnSurface(const CESurface* pSurface, const CPU* pNode) const;
    ClampList GetClampsOfPUNameTextOnSurface(const CESurface* pSurface,
                                             const QString& sCircuit) const;
    ClampList GetClampsOfDescription(const QUuid& guid) const;
    void MapClampsOfOwner(std::uint32_t nStripID, std::map<std::int32_t, CClamp*>& byNumber,
                          std::map<QString, CClamp*>& byName) const;
    void MapClampsOfTierBlock(std::int32_t nTierBlock, const CTerminal* pStrip,
                              std::map<std::uint32_t, CClamp*>& byID) const;
    bool StripHasClampsWithPU(std::uint32_t nStripID) const;
    std::vector<std::pair<CClamp*, CClamp*>> GetJumperPairs(const CPU* pNode) const;
    bool IsPUOnOtherStripOfSurface(const CClamp& clamp) const;
    CTerminal* FindStripForName(const QString& sCircuit, const CESurface* pSurface);

    // Clamps a net is routed through on a surface.
    // The first clamp of the node (number order) on a strip of the surface with a free side.
    CClamp* FindClampWithFreeSide(const CESurface* pSurface, const CPU* pNode) const;
    // That clamp, or a new clamp of the node on a strip of the surface serving its circuit;
    // null when no such strip exists. pCreated tells whether the clamp is new.
    CClamp* FindOrCreateClampOnSurface(const CESurface* pSurface, CPU* pNode, bool bNoSearch,
                                       bool* pCreated = nullptr);
    // A clamp for the node on a surface that takes strips: a candidate standing there first
    // (taken out of the list), else one of the strips of the node's circuit on the surface.
    CClamp* GetStripClampForPUOnSurface(CPU* pNode, const CESurface* pSurface, std::int32_t nKind,
                                        ClampList* pCandidates);

    // Capacities and numbers.
    int GetFreeSide(const CClamp& clamp, CRCContainer* pConnections = nullptr) const;
    int GetFreeSideStrict(const CClamp& clamp, CRCContainer* pConnections = nullptr) const;
    std::uint32_t GetGroupForPU(const CPU* pNode) const;
    std::int32_t GetNextClampNumber(const CTerminal* pStrip) const;
    // The strip's last clamp in number order (the last of equal numbers in list order), or null.
    CClamp* GetLastClampOfOwner(std::uint32_t nStripID) const;
    bool IsClampNameTaken(std::uint32_t nStripID, const QString& sName) const;
    // The strip's clamps without a node, in list order.
    ClampList GetFreeClampsOfOwner(std::uint32_t nStripID) const;
    int GetMaxReserveIndex(std::uint32_t nStripID) const;
    bool HasFreeClamp(CTerminal* pStrip);
    void CollectOverloadedClamps(QStringList& texts) const;

    // Edits of numbers and flags.
    void RenumberStripClamps(const CTerminal* pStrip);
    void RenumberStripClampsInOrder(const CTerminal* pStrip);
    void ShiftStripClamps(const CTerminal* pStrip, std::int32_t nOldFirst);
    void MarkReserveClamps(std::uint32_t nStripID);
    void SetInTransfer(std::uint32_t nID, bool bInTransfer);
    void SetLastClampNumber(std::int32_t nNumber);
    void SetDescriptionForPU(const CPU* pNode, CCommonItemDescription* pDescription);
    void ReorderStripClamps(const ClampList& order, CTerminal* pStrip);
    CClamp* InsertClampAfter(const CClamp& clamp, std::uint32_t nStripID, std::int32_t nPosition);
    CClamp* InsertClampsAt(std::uint32_t nStripID, const ClampList& clamps, std::int32_t nPosition,
                           std::int32_t nCount);
    bool IsInnerPosition(std::uint32_t nStripID, std::int32_t nPosition) const;

    // Strips that the user chose for a functional circuit.
    std::vector<std::pair<QString, CTerminal*>>& GetFCStripChoices() noexcept
    {
        return m_FCStripChoices;
    }

    // The count, then per clamp its user flag and its record.
    void Save(omemstream& out) const;
    // Appends the stored clamps; throws CVXError for a damaged stream (nothing appended then).
    bool Load(CProjectLoadStruct& ls);

private:
    using Iterator = std::list<CClamp>::iterator;

    // Where a stored clamp stands in the list and under which keys it is indexed.
    struct CSlot
    {
        Iterator it;
        std::uint64_t nOrder = 0;
        std::uint32_t nID = 0;
        std::uint32_t nStripID = 0;
        std::uint32_t nPUID = 0;
        std::uint32_t nGroup = 0;
        bool bIndexed = false;
        // The keys the clamp is filed under in its strip's keys.
        std::uint32_t nKeyStrip = 0;
        std::int32_t nNumber = 0;
        QString sName;
        bool bFree = false;
    };
    // Clamps of one key in list order.
    using Bucket = std::vector<CClamp*>;
    using Index = std::unordered_map<std::uint32_t, Bucket>;
    // One strip's clamps by number (each number's in list order), the count of each name, and
    // its clamps without a node in list order.
    struct CStripKeys
    {
        std::map<std::int32_t, Bucket> byNumber;
        std::unordered_map<QString, std::size_t> names;
        Bucket free;
    };

    CClamp* InsertBefore(Iterator pos, const CClamp& clamp);
    CClamp* InsertAfter(const CClamp* pAfter, const CClamp& clamp);
    void Adopt(Iterator first, Iterator last);
    void Erase(CClamp* pClamp);
    // Moves the clamp's index entries to its present id, strip and node.
    void Reindex(CClamp& clamp);
    void ReindexGroup(CClamp& clamp, CSlot& slot);
    void DropGroup(const CClamp& clamp, std::uint32_t nGroup);
    void ReindexStripKeys(CClamp& clamp, CSlot& slot);
    void DropStripKeys(const CClamp& clamp, CSlot& slot);
    const CStripKeys* StripKeysOf(std::uint32_t nStripID) const;
    void InsertInOrder(Bucket& bucket, CClamp* pClamp) const;
    void AddToBucket(Index& index, std::uint32_t nKey, CClamp* pClamp);
    void RemoveFromBucket(Index& index, std::uint32_t nKey, const CClamp* pClamp);
    void Renumber();
    std::uint64_t OrderOf(const CClamp* pClamp) const;
    const Bucket* BucketOf(const Index& index, std::uint32_t nKey) const;

    // A new clamp with a fresh identifier of the project.
    CClamp MakeClamp();
    std::uint32_t NewID();
    CTerminal* FindStrip(std::uint32_t nStripID) const;
    CRCContainer* Connections(CRCContainer* pConnections) const;
    // The strip's whole-table layouts list the clamp.
    void AddToLayouts(CTerminal* pStrip, const CClamp& clamp) const;
    void ApplyStripJumper(CTerminal* pStrip, CClamp& clamp) const;
    void ApplyStripJumperToGroup(CTerminal* pStrip, CClamp& clamp);
    // The clamp made free or deleted, as the exclusion setting and the strip say.
    void DropOrFree(CClamp* pClamp, bool bDeleteInWholeStrip);
    void RepairStripsAfterLoad(std::uint32_t nVersion);
    void AssignGroupsPerNode();

    std::list<CClamp> m_Clamps;
    CProject* m_pProject = nullptr;
    std::int32_t m_nIDKind;
    std::vector<std::pair<QString, CTerminal*>> m_FCStripChoices;

    std::unordered_map<const CClamp*, CSlot> m_slots;
    Index m_byID;
    Index m_byStrip;
    Index m_byPU;
    // Clamps of a group other than 0, and how many clamps each such group has.
    Index m_byGroup;
    std::map<std::uint32_t, std::size_t> m_groupCounts;
    std::unordered_map<std::uint32_t, CStripKeys> m_stripKeys;
};

// Sorts by number, keeping list order among equal numbers.
void SortClampsByNumber(CClampContainer::ClampList& list);
