#pragma once

// The indexed wires seen as a graph for walking traces: every clamp that an indexed wire touches
// (an apparatus clamp or a terminal clamp, both sides one) is a vertex numbered densely, and holds
// its wires in list order. A walk goes from vertex to vertex by number, without hashing the
// clamps, and marks what it has seen by a generation instead of filling a set.

#include "main/nets/rcindex.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

class CRealConnectionBase;

class CTraceGraph
{
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    // A wire at a vertex, with the vertices of its two ends (kNone for an end in no index).
    struct CEdge
    {
        CRealConnectionBase* pWire = nullptr;
        std::uint64_t nSeq = 0;
        std::uint32_t vertex[2] = {kNone, kNone};
        // Which list: the container's AA, AT or TT.
        int nList = 0;
    };

    void Clear();
    // A wire indexed under the keys: an edge at each end's vertex, one when both ends share it.
    // Returns the vertices of the two ends.
    std::array<std::uint32_t, 2> Add(CRealConnectionBase* pWire, const CRCIndexKeys& keys);
    // Takes out the edges that Add put in for the keys, which hold the vertices it returned.
    void Remove(const CRCIndexKeys& keys);

    std::uint32_t FindApparatus(const CRCClampKey& key) const;
    std::uint32_t FindTerminal(std::uint32_t nClampID) const;
    const std::vector<CEdge>& EdgesOf(std::uint32_t nVertex) const
    {
        return m_vertices[nVertex].edges;
    }

    // Marks for one walk at a time: a new walk forgets every earlier mark.
    void StartWalk();
    // Marks the vertex; false when the walk had marked it already.
    bool Mark(std::uint32_t nVertex)
    {
        std::uint32_t& nMark = m_marks[nVertex];
        if (nMark == m_nGeneration)
            return false;
        nMark = m_nGeneration;
        return true;
    }
    bool IsMarked(std::uint32_t nVertex) const { return m_marks[nVertex] == m_nGeneration; }

private:
    struct CVertex
    {
        std::vector<CEdge> edges;
        // How the vertex is found, so that it can be forgotten when its last wire goes.
        std::optional<CRCClampKey> apparatus;
        std::uint32_t nClampID = 0;
    };

    std::uint32_t Intern(const std::optional<CRCClampKey>& apparatus,
                         const std::optional<std::uint32_t>& terminal);
    std::uint32_t Find(const std::optional<CRCClampKey>& apparatus,
                       const std::optional<std::uint32_t>& terminal) const;
    void Release(std::uint32_t nVertex);

    std::vector<CVertex> m_vertices;
    std::vector<std::uint32_t> m_free;
    std::unordered_map<CRCClampKey, std::uint32_t, CRCClampKeyHash> m_byApparatus;
    std::unordered_map<std::uint32_t, std::uint32_t> m_byTerminal;
    std::vector<std::uint32_t> m_marks;
    std::uint32_t m_nGeneration = 0;
};
