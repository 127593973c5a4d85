#pragma once

// The project's container of line ends with the point index: line ends found by a point of a
// sheet through a CRC-32 of the rounded coordinates.

#include "main/lines/pointbasecontainer.h"
#include "main/lines/pointquery.h"

#include <cstdint>
#include <map>

class CSheetBase;

class CPContainer : public CPointBaseContainer
{
public:
    struct CIndexEntry
    {
        std::uint32_t nKey = 0;
        CLineConnection* pConnection = nullptr;
        CConPoint* pPoint = nullptr;
        const CDPoint* pCoordinates = nullptr;
    };
    using Index = std::multimap<std::uint32_t, CIndexEntry>;

    // The kind of identifiers of potential-node symbols.
    static constexpr std::int32_t kPointKind = 3;

    explicit CPContainer(std::int32_t nIDKind = kPointKind) : CPointBaseContainer(nIDKind) {}
    ~CPContainer() override;

    static std::uint32_t KeyOf(const CDPoint& point);

    Items::iterator Erase(Items::iterator it) override;
    CLineConnection* CreateConnectionOfType(std::uint32_t nType) override;

    bool FindAtPoint(CPointQuery& query);
    bool AddToPointIndex(CLineConnection* pEnd);
    bool RemoveFromPointIndex(CLineConnection* pEnd);
    void ReindexAtPoint(const CDPoint& point, std::uint32_t nSheetID);
    void RebuildPointIndex();
    CLineConnection* AppendConnection(std::unique_ptr<CLineConnection> pEnd);
    void RemoveLineFromPoints(std::uint32_t nLineID);

    const Index& FirstIndex() const { return m_first; }
    const Index& SecondIndex() const { return m_second; }

private:
    Index m_first;
    Index m_second;
};
