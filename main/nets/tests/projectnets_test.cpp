#include "main/entry/streams/streamvalues.h"
#include "main/project/project.h"

#include <gtest/gtest.h>

namespace {

// Nodes and user rows travel in the project's own model stream, and saving refuses objects whose
// records cannot be written yet instead of dropping them.
TEST(ProjectNets, NodesAndUserRowsTravelWithTheProject)
{
    CProject saved;
    CPU* pNode = saved.GetPUContainer().AddPU();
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

    saved.GetClampContainer().Add(std::make_unique<CClamp>(1, "X1", "1"));
    omemstream refused;
    EXPECT_THROW(saved.Save(refused), CVXError);
}

} // namespace
