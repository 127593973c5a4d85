#include "main/entry/streams/streamvalues.h"
#include "main/nets/tests/carriednode.h"
#include "main/project/project.h"
#include "main/terminals/clampcontainer.h"

#include <gtest/gtest.h>

namespace {

// Nodes, user rows and the clamps on the nodes travel in the project's own model stream.
TEST(ProjectNets, NodesAndUserRowsTravelWithTheProject)
{
    CProject saved;
    CPU* pNode = saved.GetPUContainer().AddPU();
    CarryOnCircuitSheet(saved, *pNode);
    pNode->SetValue(CPU::kMarking, "12");
    saved.GetPUContainer().GetTemplate().SetPrefix(CPU::kMarking, "N");
    CRealConnectionUser row(&saved.GetRCContainer());
    row.m_sFrom = "X1:1";
    saved.GetRCContainer().AddUser(row);
    saved.GetRCContainer().AddUser(row);
    omemstream out;
    WriteString(out, QStringLiteral("Проект"));
    ASSERT_EQ(saved.Save(out), 0);

    CProject loaded;
    imemstream in(out.bytes());
    ASSERT_EQ(loaded.Load(in, false), CProject::kLoadOk);
    const CPU* pBack = loaded.GetPUContainer().FindPU(pNode->GetID());
    ASSERT_NE(pBack, nullptr);
    EXPECT_EQ(pBack->GetMarkingString(), "12");
    EXPECT_EQ(loaded.GetPUContainer().GetTemplate().GetPrefix(CPU::kMarking), "N");
    auto& rows = loaded.GetRCContainer().GetUser();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows.front().GetID(), rows.back().GetID());
    EXPECT_EQ(rows.back().m_sFrom, "X1:1");
    EXPECT_TRUE(loaded.GetLoadMessages().isEmpty());

    CClampContainer& clamps = saved.GetClampContainer();
    CClamp clamp(&clamps, 1);
    clamp.SetPU(pNode);
    clamps.Append(clamp);
    omemstream again;
    WriteString(again, QStringLiteral("Проект"));
    ASSERT_EQ(saved.Save(again), 0);
    CProject reloaded;
    imemstream inAgain(again.bytes());
    ASSERT_EQ(reloaded.Load(inAgain, false), CProject::kLoadOk);
    const CClamp* pClamp = reloaded.GetClampContainer().FindClamp(1);
    ASSERT_NE(pClamp, nullptr);
    ASSERT_NE(pClamp->GetPU(), nullptr);
    EXPECT_EQ(pClamp->GetPU(), reloaded.GetPUContainer().FindPU(pNode->GetID()));
}

} // namespace
