#pragma once

// A potential node: one electrical net of the project with its marking attributes, its
// functional circuit and the ids of its trace-surface hops.

#include "main/lines/punetwork.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CCable;
class CClamp;
class CESurface;
class CLineBase;
class CPUContainer;
class CProject;
class CSheetBase;
class CTraceSurface;
class omemstream;
struct CProjectLoadStruct;

class CPU;

// What re-forming a net's hops reads of its typed points: the net, whether the points are on a
// connector, and the surfaces of the clamps in order.
struct CHopPoints
{
    CPU* m_pNode = nullptr;
    bool m_bConnector = false;
    std::vector<CESurface*> m_surfaces;

    // Same net, flag and surfaces (by id).
    bool operator==(const CHopPoints& other) const;
};

// The marking attributes whose order the user chooses, by name.
int GetMarkingAttributeCode(const QString& sName);

class CPU
{
public:
    // The six marking values, in their stream order.
    enum EAttribute
    {
        kDevice,
        kFunctionalGroup,
        kConstructive,
        kPhase,
        kMarking,
        kAuxiliary
    };
    static constexpr int kAttributeCount = 6;
    static constexpr int kNameSlots = 7;

    CPU(CPUContainer* pOwner, std::uint32_t nID);
    CPU(const CPU& other) = default;
    // Copies the marking attributes, the circuit, the bus name and the hop list; identity, owner
    // and flags stay.
    CPU& operator=(const CPU& other);
    virtual ~CPU() = default;

    virtual std::uint32_t GetID() const { return m_nID; }
    virtual void SetID(std::uint32_t nID) { m_nID = nID; }
    bool IsOther(const CPU& other) const { return GetID() != other.GetID(); }
    std::unique_ptr<CPU> Clone() const;

    CPUContainer* GetOwner() const noexcept { return m_pOwner; }
    CProject* GetProject() const;

    const QString& GetValue(EAttribute a) const { return m_arrValues[a]; }
    void SetValue(EAttribute a, const QString& s) { m_arrValues[a] = s; }
    const QString& GetPrefix(EAttribute a) const { return m_arrPrefixes[a]; }
    void SetPrefix(EAttribute a, const QString& s) { m_arrPrefixes[a] = s; }
    const QString& GetSuffix(EAttribute a) const { return m_arrSuffixes[a]; }
    void SetSuffix(EAttribute a, const QString& s) { m_arrSuffixes[a] = s; }
    std::uint32_t GetShowFlag(EAttribute a) const { return m_arrShow[a]; }
    void SetShowFlag(EAttribute a, std::uint32_t n) { m_arrShow[a] = n; }
    // Slots 1 to 7.
    const QString& GetAttributeName(int nSlot) const { return m_arrNames[nSlot - 1]; }
    void SetAttributeName(int nSlot, const QString& s) { m_arrNames[nSlot - 1] = s; }

    QString GetDevice() const { return m_arrValues[kDevice]; }
    QString GetFunctionalGroup() const { return m_arrValues[kFunctionalGroup]; }
    QString GetConstructiveDesignation() const { return m_arrValues[kConstructive]; }
    QString GetPhaseDesignation() const { return m_arrValues[kPhase]; }
    QString GetAuxiliaryValue() const { return m_arrValues[kAuxiliary]; }
    QString GetMarkingString() const { return m_arrValues[kMarking]; }
    QString GetFunctionalCircuit() const { return m_sFunctionalCircuit; }
    const QString& GetBusName() const { return m_sBusName; }
    void SetBusName(const QString& s) { m_sBusName = s; }

    bool NeedsRefresh() const noexcept { return m_bNeedsRefresh; }
    void SetNeedsRefresh(bool b) noexcept { m_bNeedsRefresh = b; }
    bool AreSymbolsLost() const noexcept { return m_bSymbolsLost; }
    void SetSymbolsLost(bool b) noexcept { m_bSymbolsLost = b; }

    // Clamp-connection records of the node before and after a change.
    std::vector<CPUNetwork>& PrevClampRecords() noexcept { return m_prevClampRecords; }
    std::vector<CPUNetwork>& ClampRecords() noexcept { return m_clampRecords; }
    // Whether this node's records in the two lists differ; records without symbol clamps on
    // either side count as none.
    bool ClampRecordsDiffer(std::vector<CPUNetwork> records1,
                            std::vector<CPUNetwork> records2) const;
    // Working flags of the connectivity rebuild.
    std::array<bool, 2>& LineFlags() noexcept { return m_arrLineFlags; }

    std::vector<std::uint32_t>& TraceSurfaces() noexcept { return m_traceSurfaces; }
    const std::vector<std::uint32_t>& TraceSurfaces() const noexcept { return m_traceSurfaces; }

    void CopyAttributes(const CPU& other);
    void CopyMarkingAttributes(const CPU& other);
    void ClearAttributes();
    bool IsMarkingEmpty() const;
    bool DiffersInMarking(const CPU& other) const;

    // The channel address that the symbol clamps at the ends of the node's lines on the sheet
    // show, when the project takes markings from addresses; empty and not found when two
    // addresses differ. Marks the node's lines as read.
    QString GetMarkingFromSheet(const CSheetBase& sheet, bool& bFound,
                                std::uint32_t* pSymbolID = nullptr);
    // The same over the node's lines the caller found, in line-container order.
    QString GetMarkingFromSheet(const CSheetBase& sheet, const std::vector<CLineBase*>& lines,
                                bool& bFound, std::uint32_t* pSymbolID = nullptr);
    // Whether the line's first wire carries this node.
    bool CarriesOnFirstWire(const CLineBase& line) const;

    QString GetDesignationMarking() const;
    QString GetNetMarking() const;
    QString GetMarking() const;
    QString GetFullMarking() const;

    void SetFunctionalCircuit(const QString& sName);
    void ApplyFunctionalCircuit(const QString& sName);

    void Save(omemstream& out) const;
    // Reads the record after its id (the container reads the id). Data that no longer resolves
    // is dropped and named in the load's messages.
    bool Load(CProjectLoadStruct& ls);
    void WriteAttributes(omemstream& out) const;
    void ReadAttributes(CProjectLoadStruct& ls);

    bool SortsBefore(const CPU& other) const;

    // Trace-surface hops. Every lookup drops the ids of hops that are gone. Within one surface
    // when pSurface2 is null or has pSurface1's id, else between the two.
    static constexpr std::uint32_t kHopHeld = 0xFFFFFFFFu;
    CTraceSurface* FindTraceSurface(const CESurface* pSurface1, const CESurface* pSurface2);
    CTraceSurface* FindTraceSurfaceOf(const CESurface* pSurface1, const CESurface* pSurface2);
    bool HasTraceSurface(const CESurface* pSurface1, const CESurface* pSurface2);
    std::uint32_t GetTraceSurfaceID(const CESurface* pSurface1, const CESurface* pSurface2);
    // Equal surfaces give a name only with bWithin.
    QString GetTraceSurfaceMark(const CESurface* pSurface1, const CESurface* pSurface2,
                                bool bWithin);
    bool HoldsTraceSurface(std::uint32_t nID) const;
    bool HasSurfaceToSurfaceHop();
    bool HasTerminatedEnd();
    bool IsEndConnected(const CESurface* pSurface1, const CESurface* pSurface2);
    void GetLinkedSurfaces(const CESurface& surface, std::vector<CESurface*>& list);
    void CollectHopSurfaces(std::vector<CESurface*>& list, const QString& sName);
    int CollectStaleHopIDs(const std::vector<std::uint32_t>& reported,
                           std::vector<std::uint32_t>& out);
    // kHopHeld when the net has a matching hop already; 0 when none could be registered.
    std::uint32_t GetOrAddTraceSurface(CESurface* pSurface1, CESurface* pSurface2,
                                       const QString& sName);
    std::uint32_t AddTraceSurfaceRecord(CESurface* pSurface1, CESurface* pSurface2,
                                        const QString& sName, bool bNameFlag, float fLength,
                                        std::uint32_t nValueA, std::uint32_t nValueB);
    int RemoveTraceSurfaceID(std::uint32_t nID, bool bKeep);
    int RemoveAllTraceSurfaces();
    int RemoveTraceSurfaces(const CESurface* pSurface1, const CESurface* pSurface2,
                            const QString& sName);
    void RemoveTraceSurfaceBetween(CESurface* pSurface1, CESurface* pSurface2, bool bKeep1,
                                   bool bKeep2);
    // End states of hops between surfaces on the side of a surface.
    void MarkSurfaceEnds(const CESurface& surface);
    bool MarkHopEnd(const CESurface& surface1, const CESurface& surface2);
    void FixSurfaceEnds(const CESurface& surface);
    void FixHopEnd(const CESurface& surface1, const CESurface& surface2);
    void FixAllHopEnds();
    void PromoteHopEnds();
    bool CheckHopEndsAgainstClamps();
    // Makes the hops of the nets of the groups again from their points; the ids made are added
    // to reported, sorted and once each.
    bool ReformTraceSurfaces(const std::vector<CHopPoints>& groups,
                             std::vector<std::uint32_t>& reported);
    bool FindSurfaceLoop(std::vector<CESurface*>& chain, CESurface* pStart);
    // The current hop id for nNewID 0; otherwise 1 once the lines follow the new hop (or stay
    // with the old one while a wire still passes it).
    std::uint32_t ReplaceTraceSurfaceOnLines(std::uint32_t nNewID, const CESurface* pSurface1,
                                             const CESurface* pSurface2);
    bool UsesCable(std::int32_t nCableID);
    bool PassesTraceSurface(std::uint32_t nID);
    void CollectCables(std::vector<CCable*>& list);
    // The net's hops in list order, dropping ids without a hop on the way.
    std::vector<CTraceSurface*> CollectHops();
    // The project's clamps of this net, apart from clamps being moved to another strip.
    std::vector<CClamp*> GetClamps() const;
    // Lines of circuit sheets whose first wire carries this net, on the sheet with that id.
    int CountLinesOnSheet(const CSheetBase& sheet) const;

private:
    // The net's lines showing the hop show none.
    void ClearHopOnLines(std::uint32_t nID) const;
    bool WalkSurfaces(CESurface* pSurface, const CESurface* pFrom, std::vector<CESurface*>& path);
    // Registers the hop and lists it; its id, or 0 when it could not be registered.
    std::uint32_t AddHop(const CTraceSurface& hop);
    // Removes every occurrence of the id; the lines follow, and the hop goes unless bKeep.
    int DropHopID(std::uint32_t nID, bool bKeep);
    void ReadOldHopRecord(CProjectLoadStruct& ls);

    QString GetPart(EAttribute a) const;
    QString GetDesignationParts(bool bHonourFlags) const;
    void ResetShowFlags();
    void ReadValues(CProjectLoadStruct& ls);

    CPUContainer* m_pOwner;
    std::uint32_t m_nID;
    std::array<QString, kNameSlots> m_arrNames;
    std::array<bool, 2> m_arrLineFlags{};
    bool m_bNeedsRefresh = false;
    bool m_bSymbolsLost = false;
    std::vector<CPUNetwork> m_prevClampRecords;
    std::vector<CPUNetwork> m_clampRecords;
    QString m_sBusName;
    std::vector<std::uint32_t> m_traceSurfaces;
    std::array<QString, kAttributeCount> m_arrValues;
    QString m_sFunctionalCircuit;
    std::array<QString, kAttributeCount> m_arrPrefixes;
    std::array<QString, kAttributeCount> m_arrSuffixes;
    std::array<std::uint32_t, kAttributeCount> m_arrShow{};
};

// Sets the node's symbols-lost flag when one of the records names a symbol the project no
// longer holds.
void RefreshOldPU(CPU* pNode, std::vector<CPUNetwork> records);
