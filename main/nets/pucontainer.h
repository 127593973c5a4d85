#pragma once

// The potential nodes of a project (identifier kind 12) with an index by id, rebuilt when it no
// longer matches the list, and the template node that holds the default marking attributes.

#include "main/nets/pu.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <vector>

class CErrorDescription;
class CESurface;
class CGraphSheet;
class CLineBase;
class CProject;
class omemstream;
struct CProjectLoadStruct;
struct CSurfaceConnection;

class CPUContainer
{
public:
    static constexpr int kIDKind = 12;

    CPUContainer();
    CPUContainer(const CPUContainer&) = delete;
    CPUContainer& operator=(const CPUContainer&) = delete;
    virtual ~CPUContainer() = default;

    CProject* GetOwner() const noexcept { return m_pOwner; }
    void SetOwner(CProject* pOwner) noexcept { m_pOwner = pOwner; }
    const char* GetName() const noexcept { return "CPUContainer"; }
    std::size_t GetCount() const noexcept { return m_nodes.size(); }

    CPU* FindPU(std::uint32_t nID);
    std::vector<CPU*> GetAllPUs();
    void RebuildIndex();
    CPU& GetTemplate() noexcept { return m_template; }

    // A new node with a fresh id.
    CPU* AddPU();
    void DeletePU(std::uint32_t nID);

    void Save(omemstream& out) const;
    // Appends the stored nodes; false (nothing appended) when a record cannot be read.
    bool Load(CProjectLoadStruct& ls);

    int CountMarkedPUs() const;
    int GetMaxMarkingNumber(const CPU& like) const;
    int GetMaxMarkingNumberAll() const;
    bool HasPUWithSameMarking(const CPU& node) const;
    // The order of nets in connection tables, general tables and cross references.
    bool ComparePUs(const CPU& a, const CPU& b) const;

    int CollectPUsByRefreshFlag(std::vector<CPU*>& list, bool bFlag);
    void SetRefreshFlagOfAll(bool bFlag);

    // After the user edited the functional circuits: a node whose circuit was renamed takes the
    // new name once (its wires follow the new circuit's cable). Giving the nodes' clamps the
    // circuits' clamp types, and refreshing the strips after, come with the terminal strips.
    void ApplyFunctionalCircuitSettings(bool bApplyClampTypes);

    // Trace-surface hops over all nets. Every walk drops the ids of hops that are gone.
    // End states of every hop between surfaces from the nets' clamps on strips.
    void RefreshTraceSurfaceStatesAll();
    // Re-forms the hops of each group whose first net's typed points changed since previous
    // (previous typed points by net id), then removes the hops between surfaces that no
    // re-forming reported. The result of the last re-forming; false when none ran.
    bool
    UpdatePUsFromTypedPoints(const std::vector<std::vector<CHopPoints>>& groups,
                             const std::multimap<std::uint32_t, std::vector<CHopPoints>>& previous);
    // The number of nets that held the id.
    int RemoveTraceSurfaceFromPUs(std::uint32_t nID, bool bKeep);
    // The hops between the surface and another leave every net.
    void RemoveTraceSurfacesOfSurface(const CESurface& surface);
    // The name of a matching hop the user named, else one the system named, else a new "W" name.
    QString GetTraceSurfaceName(const CESurface* pSurface1, const CESurface* pSurface2);
    CTraceSurface* FindTraceSurfaceBySurfaceIds(std::uint32_t nSurface1, std::uint32_t nSurface2,
                                                std::uint32_t nNode);
    // The clamp records of the nodes flagged for refresh are checked for deleted symbols.
    void CheckClampRecordsOfFlaggedPUs();
    // Forms the data of the flagged nodes: rebuilds their traces (failures go into the
    // description, a local one when null), takes their markings from channel addresses on the
    // current sheet, refreshes the strip tables showing them, clears every node's flag and
    // rebuilds the project's hops.
    void RefreshPUData(CErrorDescription* pErrors);
    // A deleted clamp symbol leaves every node's records.
    void RemoveClampSymbolFromPUs(std::uint32_t nID);

    // Node groups: the typed points of a node and of every node it reaches through jumpers,
    // one group per such set, no node in two groups.
    using PUGroup = std::vector<CPUNetwork>;
    std::vector<PUGroup> CollectPUGroups();
    // Per node, its typed points and those of the nodes it reaches.
    std::map<std::uint32_t, std::vector<CPUNetwork>> CollectTypedPointsByPU();
    // The nets on the surface with the other surfaces they continue to, from the groups and
    // from the nets' hops between surfaces.
    std::vector<CSurfaceConnection> CollectSurfaceConnections(std::vector<PUGroup> groups,
                                                              const CESurface& surface);

private:
    using NodeList = std::list<CPU>;

    void TakeMarkingFromSheet(CPU& node, const CGraphSheet& sheet,
                              const std::vector<CLineBase*>& lines);
    // The markings of the formed nodes, then one redraw of the sheet's changed lines.
    void TakeMarkingsFromSheet(const std::vector<std::uint32_t>& nodes, const CGraphSheet& sheet);
    bool IsIndexStale() const { return !m_bIndexValid || m_index.size() != m_nodes.size(); }
    bool LoadNodes(CProjectLoadStruct& ls, NodeList& nodes);

    CProject* m_pOwner = nullptr;
    NodeList m_nodes;
    bool m_bIndexValid = false;
    std::map<std::uint32_t, NodeList::iterator> m_index;
    CPU m_template;
};
