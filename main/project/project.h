#pragma once

// Root of the electrical model of one project: it owns the model containers and hands out the
// identifiers of every kind of model object.

#include <array>
#include <cstdint>

class CProject
{
public:
    // Kinds of identifiers, an index into the counters.
    static constexpr int kIDKinds = 48;
    static constexpr int kCrossRefKind = 13;
    static constexpr std::uint32_t kCrossRefFirstID = 0x4FFFFFFF;

    CProject();
    CProject(const CProject&) = delete;
    CProject& operator=(const CProject&) = delete;
    virtual ~CProject() = default;

    // The next identifier of a kind (0 to 47); 0 never names an object. Throws CVXError for a
    // kind outside the table and when the kind's range is exhausted.
    std::uint32_t GetNewID(int nKind);

    // The counters travel with the model stream so that identifiers stay unique across openings.
    std::uint32_t GetIDCounter(int nKind) const;
    void SetIDCounter(int nKind, std::uint32_t nNext);

private:
    std::array<std::uint32_t, kIDKinds> m_arrIDCounters{};
};
