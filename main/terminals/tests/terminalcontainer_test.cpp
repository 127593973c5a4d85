// The strip container: designations of new strips, the strips it makes with the project's table
// defaults, its finders and the deletions with their refusals.

#include "main/enclosures/ebox.h"
#include "main/enclosures/esurface.h"
#include "main/enclosures/tests/testsurface.h"
#include "main/items/tests/testapparatus.h"
#include "main/project/project.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/ugoterminalcontainer.h"

#include <gtest/gtest.h>

namespace {

class TerminalContainerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pSurface = AddTestSurface(m_project.GetEComponents(), 7, QStringLiteral("П1"));
    }
    CTerminalContainer& Strips() { return m_project.GetTerminalContainer(); }
    CTerminal* Strip(std::uint32_t nID, const QString& sMark, CESurface* pSurface = nullptr,
                     bool bAuto = false)
    {
        return Strips().Add(
            std::make_unique<CTerminal>(&Strips(), nID, pSurface ? pSurface : m_pSurface, bAuto,
                                        sMark));
    }
    CClamp* AddClamp(CTerminal* pStrip)
    {
        CClampContainer& clamps = m_project.GetClampContainer();
        CClamp* pClamp =
            clamps.Append(CClamp(&clamps, m_project.GetNewID(CClampContainer::kIDKind)));
        pClamp->SetTerminal(pStrip);
        return pClamp;
    }
    static QByteArray FormatBytes(const CGraphTerminalFormat& format)
    {
        omemstream out;
        format.Save(out);
        return out.bytes();
    }
    static std::vector<std::uint32_t> IDs(const std::vector<CTerminal*>& strips)
    {
        std::vector<std::uint32_t> ids;
        for (const CTerminal* pStrip : strips)
            ids.push_back(pStrip->GetID());
        return ids;
    }

    CProject m_project;
    CESurface* m_pSurface = nullptr;
};

TEST_F(TerminalContainerTest, NewDesignationsFillTheFirstGapOfTheStrips)
{
    EXPECT_EQ(Strips().SelectNewBCOTerminal(false), QStringLiteral("XT1"));
    EXPECT_EQ(Strips().SelectNewBCOTerminal(true), QStringLiteral("X1"));
    // Apparatus designations are not strip designations.
    AddTestApparatus(m_project, 1, QStringLiteral("XT1"));
    EXPECT_EQ(Strips().SelectNewBCOTerminal(false), QStringLiteral("XT1"));
    Strip(31, QStringLiteral("XT1"));
    Strip(32, QStringLiteral("XT3"));
    EXPECT_EQ(Strips().SelectNewBCOTerminal(false), QStringLiteral("XT2"));
    EXPECT_TRUE(Strips().AlreadyExist(QStringLiteral("XT3")));
    EXPECT_FALSE(Strips().AlreadyExist(QStringLiteral("xt3")));
    // A strip with a designation part set is known by its full designation only.
    CTerminal* pQualified = Strip(33, QStringLiteral("XT2"));
    pQualified->Part(0).m_strValue = QStringLiteral("A1");
    pQualified->UpdateFullMark();
    EXPECT_EQ(Strips().SelectNewBCOTerminal(false), QStringLiteral("XT2"));
}

TEST_F(TerminalContainerTest, FreeDesignationsSkipApparatusAndCountTheSkips)
{
    AddTestApparatus(m_project, 1, QStringLiteral("XT1"));
    Strip(31, QStringLiteral("XT2"));
    EXPECT_EQ(Strips().GetFreeBCO(QStringLiteral("XT%d"), 0, 1), QStringLiteral("XT3"));
    EXPECT_EQ(Strips().GetFreeBCO(QStringLiteral("XT%d"), 2, 1), QStringLiteral("XT5"));
    EXPECT_EQ(Strips().GetFreeBCO(QStringLiteral("X%d"), 0, 1), QStringLiteral("X1"));
}

TEST_F(TerminalContainerTest, NewStripCarriesTheCircuitsAndTwoLayoutsFromTheSettings)
{
    for (const char* pszName : {"Силовая", "Управление"}) {
        CFunctionalCircuit circuit;
        circuit.m_sName = QString::fromUtf8(pszName);
        m_project.GetSettings().m_circuits.push_back(circuit);
    }
    CPS::CSettings& values = m_project.GetSettings().m_values;
    values.SetIntValue(values.FindIntSlot(76), 700);
    values.SetIntValue(values.FindIntSlot(92), 1);
    for (int nSlot = 0; nSlot < values.GetStringCount(); ++nSlot) {
        if (values.GetStringID(nSlot) == 10) // "Колонка 3"
            values.SetStringValue(nSlot, QStringLiteral("1 2 7.50 1 1 0 Адрес  входа"));
        if (values.GetStringID(nSlot) == 15) // "Колонка 8": too few fields
            values.SetStringValue(nSlot, QStringLiteral("0 7 0.00"));
    }
    CTerminal* pStrip = Strips().CreateTerminal(m_pSurface, QStringLiteral("XT4"), true);
    ASSERT_NE(pStrip, nullptr);
    EXPECT_EQ(Strips().GetTerminalByID(pStrip->GetID()), pStrip);
    EXPECT_EQ(pStrip->GetFZList(), QStringList({QStringLiteral("Силовая"),
                                                QStringLiteral("Управление"), QStringLiteral(" ")}));
    EXPECT_EQ(pStrip->GetMultiTierView(), 1);
    const auto& graphs = pStrip->GetGraphTerminals();
    ASSERT_EQ(graphs.size(), 2u);
    EXPECT_EQ(graphs[0]->m_strName, QStringLiteral("Принципиальная схема"));
    EXPECT_EQ(graphs[0]->m_nKind, CTerminal::GraphTerminal::kSchemeWhole);
    EXPECT_EQ(graphs[1]->m_strName, QStringLiteral("Монтажный вид"));
    EXPECT_EQ(graphs[1]->m_nKind, CTerminal::GraphTerminal::kViewWhole);
    EXPECT_EQ(FormatBytes(graphs[0]->m_format), FormatBytes(graphs[1]->m_format));
    EXPECT_TRUE(graphs[0]->m_lstTables.empty());
    EXPECT_EQ(graphs[0]->m_nNumber, -1);

    const CGraphTerminalFormat& format = graphs[0]->m_format;
    EXPECT_DOUBLE_EQ(format.m_header.m_dHeight, 7.0);
    EXPECT_DOUBLE_EQ(format.m_rows.m_dHeight, 5.0);
    EXPECT_EQ(format.m_rows.m_cell.m_bSingleLine, 1);
    EXPECT_EQ(format.GetColumn(2)->m_strCaption, QStringLiteral("Адрес  входа"));
    EXPECT_DOUBLE_EQ(format.GetColumn(2)->m_dWidth, 7.5);
    EXPECT_EQ(format.GetColumn(7)->m_strCaption, CGraphTerminalFormat().GetColumn(7)->m_strCaption);
    EXPECT_EQ(format.GetColumn(7)->m_bVisible, CGraphTerminalFormat().GetColumn(7)->m_bVisible);
}

TEST_F(TerminalContainerTest, ASurfaceWithoutStripsGetsNone)
{
    m_pSurface->m_bTerminals = false;
    EXPECT_EQ(Strips().CreateTerminal(m_pSurface, QStringLiteral("XT1"), true), nullptr);
    EXPECT_EQ(Strips().NeedInsertTerminal(m_pSurface, true), nullptr);
    EXPECT_EQ(Strips().GetCount(), 0u);
}

TEST_F(TerminalContainerTest, NeedInsertTerminalReusesTheSurfacesAutomaticStrip)
{
    Strip(31, QStringLiteral("XT1"));
    CTerminal* pMade = Strips().NeedInsertTerminal(m_pSurface, true);
    ASSERT_NE(pMade, nullptr);
    EXPECT_EQ(pMade->GetDesignation(), QStringLiteral("XT2"));
    EXPECT_TRUE(pMade->GetGraphTerminals().empty());
    EXPECT_EQ(Strips().NeedInsertTerminal(m_pSurface, true), pMade);
    EXPECT_EQ(Strips().AlreadyCreateTerminal(m_pSurface, false)->GetID(), 31u);
}

TEST_F(TerminalContainerTest, FindersSelectBySurfaceBoxCircuitAndTable)
{
    CESurface* pOther = AddTestSurface(m_project.GetEComponents(), 8, QStringLiteral("П2"));
    CTerminal* pA = Strip(31, QStringLiteral("XT1"));
    CTerminal* pB = Strip(32, QStringLiteral("XT2"), pOther, true);
    CTerminal* pC = Strip(33, QStringLiteral("X1"));
    pA->SetFZ(QStringLiteral("Силовая"));
    pB->SetFZ(QStringLiteral("Силовая"));
    pC->SetFZ(QStringLiteral(" "));
    pC->SetConnector(1);
    EXPECT_EQ(IDs(Strips().GetAllTerminal(pB)), (std::vector<std::uint32_t>{31, 33}));
    EXPECT_EQ(IDs(Strips().GetTerminalsNoIncludeSurface(m_pSurface)),
              (std::vector<std::uint32_t>{32}));
    EXPECT_EQ(IDs(Strips().GetTerminalsOnSurfaceByFZ(m_pSurface, QStringLiteral("Силовая"), false,
                                                     nullptr)),
              (std::vector<std::uint32_t>{31}));
    EXPECT_TRUE(
        Strips().GetTerminalsOnSurfaceByFZ(m_pSurface, QStringLiteral("Силовая"), false, pA)
            .empty());
    // An empty circuit is the blank one.
    EXPECT_EQ(IDs(Strips().GetTerminalsOnSurfaceByFZ(m_pSurface, QString(), true, nullptr)),
              (std::vector<std::uint32_t>{33}));
    EXPECT_EQ(IDs(Strips().GetTerminalsOfBox(m_pSurface->GetBox(), QString())),
              (std::vector<std::uint32_t>{31, 32, 33}));
    EXPECT_EQ(Strips().FindTerminalOfBox(m_pSurface->GetBox(), QStringLiteral("Силовая")), pA);
    EXPECT_EQ(IDs(Strips().GetEmptyAutoTerminalsOnSurface(pOther)),
              (std::vector<std::uint32_t>{32}));
    AddClamp(pB);
    EXPECT_TRUE(Strips().GetEmptyAutoTerminalsOnSurface(pOther).empty());

    auto pGraph = std::make_unique<CTerminal::GraphTerminal>();
    pGraph->m_lstTables = {501, 502};
    pC->AddGraphTerminal(std::move(pGraph));
    EXPECT_EQ(Strips().FindTerminalByTableID(502), pC);
    EXPECT_EQ(Strips().FindTerminalByTableID(503), nullptr);
    EXPECT_EQ(Strips().FindTerminalByID(32), pB);
}

TEST_F(TerminalContainerTest, DeletionsLeaveWhatTheyMustKeep)
{
    EXPECT_FALSE(Strips().DeleteTerminals({}));
    EXPECT_FALSE(Strips().DeleteTerminal(99));
    CTerminal* pUser = Strip(31, QStringLiteral("XT1"), nullptr, false);
    CTerminal* pFull = Strip(32, QStringLiteral("XT2"), nullptr, true);
    CTerminal* pEmpty = Strip(33, QStringLiteral("XT3"), nullptr, true);
    AddClamp(pFull);
    Strips().DeleteTerminalFreeProg({pUser, pFull, pEmpty});
    EXPECT_EQ(IDs(Strips().GetAllTerminal()), (std::vector<std::uint32_t>{31, 32}));

    EXPECT_TRUE(Strips().DeleteTerminals({pUser, pFull}));
    EXPECT_EQ(Strips().GetCount(), 0u);
    EXPECT_EQ(m_project.GetClampContainer().GetCount(), 0u) << "the strip's clamps go with it";
}

TEST_F(TerminalContainerTest, AStripStillDrawnIsKeptAndTablesGoWithTheirIds)
{
    CTerminal* pDrawn = Strip(31, QStringLiteral("XT1"));
    CTerminal* pLoose = Strip(32, QStringLiteral("XT2"));
    CTerminal* pKept = Strip(33, QStringLiteral("XT3"));
    CUGOTerminalContainer& tables = m_project.GetUGOTerminalContainer();
    CUGOTerminal* pTable = tables.CreateTable(nullptr, {}, false, false, false, false);
    pTable->SetTerminal(pDrawn);
    pTable->SetTerminalID(31);
    auto pGraph = std::make_unique<CTerminal::GraphTerminal>();
    pGraph->m_lstTables = {pTable->GetID()};
    pDrawn->AddGraphTerminal(std::move(pGraph));

    EXPECT_TRUE(Strips().ReleaseTerminal(nullptr));
    EXPECT_FALSE(Strips().ReleaseTerminal(pDrawn));
    EXPECT_EQ(pDrawn->GetGraphTerminals().size(), 1u) << "a refused release changes nothing";
    std::vector<CTerminal*> doomed{pDrawn, pLoose, pKept};
    Strips().KeepReferencedTerminals(doomed, pKept);
    EXPECT_EQ(IDs(doomed), (std::vector<std::uint32_t>{32}));
    EXPECT_EQ(m_project.TerminalsToDelete(), (std::vector<std::uint32_t>{31, 33}));

    const std::uint32_t nTable = pTable->GetID();
    EXPECT_TRUE(Strips().DeleteUGOTerminal(nTable, true));
    EXPECT_EQ(tables.GetUGOTerminalByID(nTable), nullptr);
    EXPECT_TRUE(pDrawn->GetGraphTerminals().empty()) << "a layout without tables goes";
    EXPECT_FALSE(Strips().DeleteUGOTerminal(nTable, true));
    EXPECT_TRUE(Strips().ReleaseTerminal(pDrawn));
}

TEST_F(TerminalContainerTest, RemoveTableIDDropsEmptiedLayoutsOnly)
{
    CTerminal* pStrip = Strip(31, QStringLiteral("XT1"));
    for (const std::vector<std::uint32_t>& ids : {std::vector<std::uint32_t>{501},
                                                  std::vector<std::uint32_t>{501, 502}}) {
        auto pGraph = std::make_unique<CTerminal::GraphTerminal>();
        pGraph->m_lstTables = ids;
        pStrip->AddGraphTerminal(std::move(pGraph));
    }
    EXPECT_TRUE(Strips().RemoveTableID(501));
    ASSERT_EQ(pStrip->GetGraphTerminals().size(), 1u);
    EXPECT_EQ(pStrip->GetGraphTerminals()[0]->m_lstTables, (std::vector<std::uint32_t>{502}));
}

} // namespace
