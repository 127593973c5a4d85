#include "main/nets/tracegraph.h"

#include <algorithm>

void CTraceGraph::Clear()
{
    m_vertices.clear();
    m_free.clear();
    m_byApparatus.clear();
    m_byTerminal.clear();
    m_marks.clear();
    m_nGeneration = 0;
}

std::uint32_t CTraceGraph::Find(const std::optional<CRCClampKey>& apparatus,
                                const std::optional<std::uint32_t>& terminal) const
{
    if (apparatus)
        return FindApparatus(*apparatus);
    return terminal ? FindTerminal(*terminal) : kNone;
}

std::uint32_t CTraceGraph::FindApparatus(const CRCClampKey& key) const
{
    const auto it = m_byApparatus.find(key);
    return it == m_byApparatus.end() ? kNone : it->second;
}

std::uint32_t CTraceGraph::FindTerminal(std::uint32_t nClampID) const
{
    const auto it = m_byTerminal.find(nClampID);
    return it == m_byTerminal.end() ? kNone : it->second;
}

std::uint32_t CTraceGraph::Intern(const std::optional<CRCClampKey>& apparatus,
                                  const std::optional<std::uint32_t>& terminal)
{
    if (!apparatus && !terminal)
        return kNone;
    const std::uint32_t nFound = Find(apparatus, terminal);
    if (nFound != kNone)
        return nFound;
    std::uint32_t nVertex = 0;
    if (m_free.empty()) {
        nVertex = std::uint32_t(m_vertices.size());
        m_vertices.emplace_back();
        m_marks.push_back(0);
    } else {
        nVertex = m_free.back();
        m_free.pop_back();
    }
    CVertex& vertex = m_vertices[nVertex];
    vertex.apparatus = apparatus;
    vertex.nClampID = terminal.value_or(0);
    if (apparatus)
        m_byApparatus.emplace(*apparatus, nVertex);
    else
        m_byTerminal.emplace(*terminal, nVertex);
    return nVertex;
}

void CTraceGraph::Release(std::uint32_t nVertex)
{
    CVertex& vertex = m_vertices[nVertex];
    if (vertex.apparatus)
        m_byApparatus.erase(*vertex.apparatus);
    else
        m_byTerminal.erase(vertex.nClampID);
    vertex.apparatus.reset();
    vertex.edges = {};
    m_free.push_back(nVertex);
}

std::array<std::uint32_t, 2> CTraceGraph::Add(CRealConnectionBase* pWire, const CRCIndexKeys& keys)
{
    CEdge edge;
    edge.pWire = pWire;
    edge.nSeq = keys.nSeq;
    edge.nList = keys.nList;
    for (std::size_t i = 0; i < 2; ++i)
        edge.vertex[i] = Intern(keys.apparatus[i], keys.terminal[i]);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::uint32_t nVertex = edge.vertex[i];
        if (nVertex == kNone || (i == 1 && nVertex == edge.vertex[0]))
            continue;
        std::vector<CEdge>& edges = m_vertices[nVertex].edges;
        // Sequence numbers mostly grow, so this is nearly always the end.
        const auto at = std::upper_bound(
            edges.begin(), edges.end(), edge.nSeq,
            [](std::uint64_t nSeq, const CEdge& other) { return nSeq < other.nSeq; });
        edges.insert(at, edge);
    }
    return {edge.vertex[0], edge.vertex[1]};
}

void CTraceGraph::Remove(const CRCIndexKeys& keys)
{
    for (std::size_t i = 0; i < 2; ++i) {
        const std::uint32_t nVertex = keys.vertex[i];
        if (nVertex == kNone || (i == 1 && nVertex == keys.vertex[0]))
            continue;
        std::vector<CEdge>& edges = m_vertices[nVertex].edges;
        const auto it = std::find_if(edges.begin(), edges.end(),
                                     [&](const CEdge& e) { return e.nSeq == keys.nSeq; });
        if (it != edges.end())
            edges.erase(it);
        if (edges.empty())
            Release(nVertex);
    }
}

void CTraceGraph::StartWalk()
{
    if (++m_nGeneration == 0) {
        // After a wrap every old mark could look current again.
        std::fill(m_marks.begin(), m_marks.end(), 0);
        m_nGeneration = 1;
    }
}
