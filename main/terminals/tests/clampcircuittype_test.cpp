#include "main/items/adcontainer.h"
#include "main/items/tests/apparatuscatalogue.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"

namespace {

const QUuid kType("{c1a70000-0000-4000-8000-000000000001}");
const QUuid kTypePart("{c1a70000-0000-4000-8000-000000000002}");
const QUuid kTypeClamp("{c1a70000-0000-4000-8000-000000000003}");
const QUuid kMissing("{c1a70000-0000-4000-8000-0000000000ff}");

// A clamp type of a real catalogue, and a node of the circuit "Питание" with a clamp in tier 1,
// one in tier 2 without a type and one in tier 2 with a type of its own.
class ClampCircuitType : public ApparatusCatalogue
{
protected:
    void SetUp() override
    {
        ApparatusCatalogue::SetUp();
        AddRecord(kType, "ЗНИ-4");
        AddApparatus("XT", kType);
        AddPart(kTypePart, "XT", "1", 0);
        AddClamp(kTypeClamp, kTypePart, "1");

        CFunctionalCircuit circuit;
        circuit.m_sName = QStringLiteral("Питание");
        circuit.m_terminalGUID = kType;
        m_project.GetSettings().m_circuits.push_back(circuit);

        CTerminalContainer& strips = m_project.GetTerminalContainer();
        CTerminal* pStrip = strips.Add(std::make_unique<CTerminal>(&strips, 30));
        m_pNode = m_project.GetPUContainer().AddPU();
        CClampContainer& clamps = m_project.GetClampContainer();
        for (std::int32_t nTier : {1, 2, 2}) {
            CClamp* pClamp = clamps.Append(CClamp(&clamps, clamps.GetCount() + 1));
            pClamp->SetTerminal(pStrip);
            pClamp->SetTier(nTier);
            pClamp->SetPU(m_pNode);
            m_clamps.push_back(pClamp);
        }
    }

    CAppDescription* Held(const QUuid& guid) { return m_project.GetADContainer().Find(guid); }

    CProject m_project;
    CPU* m_pNode = nullptr;
    std::vector<CClamp*> m_clamps;
};

} // namespace

TEST_F(ClampCircuitType, ACircuitGivesItsClampTypeFromTheCatalogueToTheNodesClamps)
{
    CAppDescription own;
    own.SetGUID(QUuid::createUuid());
    m_clamps[2]->SetDescription(m_project.GetADContainer().Add(own));

    m_pNode->SetFunctionalCircuit("Питание");
    CAppDescription* pType = Held(kType);
    ASSERT_NE(pType, nullptr) << "read from the catalogue";
    EXPECT_EQ(m_clamps[0]->GetDescription(), pType) << "tier 1";
    EXPECT_EQ(m_clamps[1]->GetDescription(), nullptr) << "tier 2 without a type keeps none";
    EXPECT_EQ(m_clamps[2]->GetDescription(), pType) << "a typed clamp takes the new type";
    EXPECT_EQ(pType->GetUseCount(), 2);
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());

    // A circuit without a type clears the types of the node's clamps.
    m_project.GetSettings().m_circuits.front().m_terminalGUID = QUuid();
    m_pNode->ApplyFunctionalCircuit("Питание");
    EXPECT_EQ(m_clamps[0]->GetDescription(), nullptr);
    EXPECT_EQ(m_clamps[2]->GetDescription(), nullptr);
}

TEST_F(ClampCircuitType, ATypeMissingFromTheCatalogueIsReportedAndChangesNoClamp)
{
    m_project.GetSettings().m_circuits.front().m_terminalGUID = kMissing;
    m_pNode->SetFunctionalCircuit("Питание");
    ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(VXWin::CMessageBoxService::Shown().front().sCaption, "Ошибка");
    EXPECT_EQ(Held(kMissing), nullptr);
    for (const CClamp* pClamp : m_clamps)
        EXPECT_EQ(pClamp->GetDescription(), nullptr);
    EXPECT_EQ(m_pNode->GetFunctionalCircuit(), "Питание");
}

TEST_F(ClampCircuitType, EditedCircuitsGiveHeldTypesOnlyWhenAsked)
{
    m_project.GetSettings().m_circuits.front().m_terminalGUID = QUuid();
    m_pNode->SetFunctionalCircuit("Питание");
    ASSERT_EQ(m_project.GetADContainer().AddFromDB(kType), 0);
    m_project.GetSettings().m_circuits.front().m_terminalGUID = kType;

    m_project.GetPUContainer().ApplyFunctionalCircuitSettings(false);
    EXPECT_EQ(m_clamps[0]->GetDescription(), nullptr);
    m_project.GetPUContainer().ApplyFunctionalCircuitSettings(true);
    EXPECT_EQ(m_clamps[0]->GetDescription(), Held(kType));
}
