#include "main/lines/punetwork.h"

#include "main/lines/simpleline.h"
#include "main/nets/pu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

CSimpleLine Line(std::uint32_t nID)
{
    return CSimpleLine(CLineBase::kLineKindIndex, nID, nullptr, CDPoint(), CDPoint(1, 0), nullptr);
}

struct Fixture
{
    CPU node1{nullptr, 1};
    CPU node2{nullptr, 2};
    CSimpleLine line1 = Line(11);
    CSimpleLine line2 = Line(12);
    CSimpleLine jumper = Line(20);
    // Symbols are compared by identity: any objects stand for them.
    const CUGOBase* pSymbolA = reinterpret_cast<const CUGOBase*>(&line1);
    const CUGOBase* pSymbolB = reinterpret_cast<const CUGOBase*>(&line2);

    CPUNetwork Network()
    {
        CPUNetwork n;
        n.m_pNode = &node1;
        n.m_symbolClamps = {{pSymbolA, 1}, {pSymbolB, 2}};
        n.m_lines = {&line1, &line2};
        n.m_jumpers = {&jumper};
        n.m_surfaceGroups = {{&node1, nullptr, {{pSymbolA, 1}}}};
        return n;
    }
};

} // namespace

TEST(PUNetwork, ComparisonTellsOtherNodeChangeOrSame)
{
    Fixture f;
    const CPUNetwork base = f.Network();
    CPUNetwork same = f.Network();
    std::reverse(same.m_symbolClamps.begin(), same.m_symbolClamps.end());
    std::reverse(same.m_lines.begin(), same.m_lines.end());
    EXPECT_EQ(base.CmpStruct(same), CPUNetwork::kSame) << "order does not matter";

    CPUNetwork other = f.Network();
    other.m_pNode = &f.node2;
    EXPECT_EQ(base.CmpStruct(other), CPUNetwork::kOtherNode);

    const std::vector<std::function<void(CPUNetwork&)>> changes = {
        [&](CPUNetwork& n) { n.m_symbolClamps.back().nClamp = 3; },
        [&](CPUNetwork& n) { n.m_lines.pop_back(); },
        [&](CPUNetwork& n) { n.m_lines.back() = &f.jumper; },
        [&](CPUNetwork& n) { n.m_jumpers.clear(); },
        [&](CPUNetwork& n) { n.m_nKind1Flag = 1; },
        [&](CPUNetwork& n) {
            n.m_surfaceGroups.push_back({&f.node2, nullptr, {}});
        },
        [&](CPUNetwork& n) {
            n.m_surfaceGroups.front().symbolClamps = {{f.pSymbolB, 1}};
        },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        CPUNetwork changed = f.Network();
        changes[i](changed);
        EXPECT_EQ(base.CmpStruct(changed), CPUNetwork::kChanged) << i;
    }
}

TEST(PUNetwork, LookupsByIdentifier)
{
    Fixture f;
    const CPUNetwork n = f.Network();
    EXPECT_TRUE(n.HasLine(11));
    EXPECT_FALSE(n.HasLine(20));
    EXPECT_TRUE(n.HasJumper(20));
    EXPECT_FALSE(n.HasJumper(11));
    EXPECT_FALSE(CPUNetwork::CmpUGOs({{f.pSymbolA, 1}}, {{f.pSymbolA, 1}, {f.pSymbolA, 1}}));
    EXPECT_TRUE(CPUNetwork::CmpUGOs({}, {}));
}
