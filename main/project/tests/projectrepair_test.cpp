// Repairs that a project gets when it is read back.

#include "main/items/cablecontainer.h"
#include "main/items/cdcontainer.h"
#include "main/nets/pu.h"
#include "main/project/tests/projectfileroundtrip.h"

namespace {

TEST(ProjectRepair, ReopenedProjectLosesBusTextsWithoutBus)
{
    CProjectFileFolders folders;
    CProject project;
    CPU* pNode = project.GetPUContainer().AddPU();
    pNode->SetBusName(QStringLiteral("Ш1"));
    const std::uint32_t nNode = pNode->GetID();

    CProject reopened;
    ASSERT_NO_FATAL_FAILURE(WriteAndReopen(project, folders.filePath("Щит.vxp"), reopened));
    ASSERT_TRUE(reopened.GetPUContainer().FindPU(nNode));
    EXPECT_EQ(reopened.GetPUContainer().FindPU(nNode)->GetBusName(), QString());
}

TEST(ProjectRepair, CircuitNamesFollowTheDescriptionsTheProjectHolds)
{
    CProject project;
    CCableDescription cable;
    cable.SetGUID(QUuid::createUuid());
    cable.m_strName = QStringLiteral("ПуГВ 1х1,5");
    project.GetCDContainer().Add(cable);
    CFunctionalCircuit known;
    known.m_sName = QStringLiteral("Силовая");
    known.m_cableGUID = cable.GetGUID();
    known.m_sCableName = QStringLiteral("старое");
    CFunctionalCircuit missing;
    missing.m_sName = QStringLiteral("Цепи управления");
    missing.m_cableGUID = QUuid::createUuid();
    missing.m_sCableName = QStringLiteral("нет в проекте");
    missing.m_terminalGUID = QUuid::createUuid();
    missing.m_sTerminalName = QStringLiteral("ЗНИ-4");
    project.GetSettings().m_circuits = {known, missing};
    project.GetSettings().UpdateCircuitNames(project);
    EXPECT_EQ(project.GetSettings().m_circuits.front().m_sCableName, cable.m_strName);
    EXPECT_EQ(project.GetSettings().m_circuits.back().m_sCableName, "нет в проекте");
    EXPECT_EQ(project.GetSettings().m_circuits.back().m_sTerminalName, "ЗНИ-4");
}

} // namespace
