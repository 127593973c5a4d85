// The project's table container: its stream section inside the real project stream, binding the
// tables to their strips, deleting, finding and refreshing tables on sheets of the real host.

#include "main/entry/streams/streamvalues.h"
#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/placement/collectors/ugoopoints.h"
#include "main/project/projectloadstruct.h"
#include "main/project/sheete3.h"
#include "main/symbols/ugocontainer.h"
#include "main/terminals/tests/drawtablefixture.h"
#include "platform/core/vxerror.h"

namespace {

// A rebuilt table keeps its host object but draws its contents anew: the first sub-object
// changes.
std::uint32_t FirstSubObject(Draxon::IDocument* pDocument, std::uint32_t nReference)
{
    Draxon::IDrawingObject* pObject = pDocument->Object(nReference);
    if (!pObject || pObject->Children().empty())
        return 0;
    return pObject->Children().front()->Reference();
}

class UGOTerminalContainerTest : public DrawTableFixture
{
protected:
    CUGOTerminalContainer& Tables() { return m_project.GetUGOTerminalContainer(); }
    QByteArray SavedProject()
    {
        omemstream out;
        WriteString(out, QStringLiteral("Проект"));
        m_project.Save(out);
        return out.bytes();
    }
    static QByteArray Bytes(const auto& writer)
    {
        omemstream out;
        writer(out);
        return out.bytes();
    }
};

} // namespace

TEST_F(UGOTerminalContainerTest, SectionIsTheCountAndEveryRecordInOrder)
{
    EXPECT_EQ(Bytes([&](omemstream& out) { Tables().Save(out); }).toHex(), "00000000");
    CUGOTerminal* pFirst = AddTable();
    CUGOTerminal* pSecond = AddTable(true);
    const QByteArray expected = QByteArray::fromHex("02000000") +
                                Bytes([&](omemstream& out) { pFirst->Save(out); }) +
                                Bytes([&](omemstream& out) { pSecond->Save(out); });
    EXPECT_EQ(Bytes([&](omemstream& out) { Tables().Save(out); }).toHex(), expected.toHex());
}

TEST_F(UGOTerminalContainerTest, ProjectStreamKeepsTablesBoundToTheirStripsAndDropsOrphans)
{
    AddClamp(1);
    CUGOTerminal* pBound = AddTable();
    // Saved without a strip: found again through the strip's table list.
    CUGOTerminal* pListed = AddTable(true);
    pListed->SetTerminal(nullptr);
    // A table of a strip the project does not hold, listed by no strip.
    CTerminal gone(&m_project.GetTerminalContainer(), 999);
    CUGOTerminal* pOrphan = Tables().CreateTable(m_pSheet, {5, 5}, false, true, true, true);
    pOrphan->SetTerminal(&gone);
    const std::uint32_t nOrphan = pOrphan->GetID();
    const QByteArray bytes = SavedProject();
    pOrphan->SetTerminal(nullptr);

    CProject loaded;
    imemstream in(bytes);
    ASSERT_EQ(loaded.Load(in, false), CProject::kLoadOk);
    CUGOTerminalContainer& tables = loaded.GetUGOTerminalContainer();
    ASSERT_EQ(tables.GetCount(), 2u);
    EXPECT_EQ(tables.GetUGOTerminalByID(nOrphan), nullptr);
    const CTerminal* pStrip = loaded.GetTerminalContainer().GetTerminalByID(m_pStrip->GetID());
    ASSERT_NE(pStrip, nullptr);
    for (const std::uint32_t nID : {pBound->GetID(), pListed->GetID()}) {
        SCOPED_TRACE(nID);
        const CUGOTerminal* pTable = tables.GetUGOTerminalByID(nID);
        ASSERT_NE(pTable, nullptr);
        EXPECT_EQ(pTable->GetTerminal(), pStrip);
        EXPECT_EQ(pTable->GetTerminalID(), pStrip->GetID());
        EXPECT_EQ(pTable->GetGraph(), pStrip->GetGraphTerminals().front().get());
        EXPECT_EQ(pTable->GetOwnerContainer(), &tables);
    }
    EXPECT_EQ(tables.GetUGOTerminalByID(pListed->GetID())->m_bHeaderInFirstColumn, 1);
}

TEST_F(UGOTerminalContainerTest, TableOnAMissingSheetIsDroppedAndTheNextIsReadInStep)
{
    CUGOTerminal lost(nullptr, 70, nullptr);
    CUGOTerminal* pKept = AddTable();
    omemstream out;
    WriteValue(out, std::uint32_t(2));
    lost.Save(out);
    pKept->Save(out);
    WriteValue(out, std::uint8_t(0xCD));
    imemstream in(out.bytes());
    CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
    CUGOTerminalContainer tables;
    tables.SetOwner(&m_project);
    EXPECT_TRUE(tables.Load(ls));
    EXPECT_EQ(in.remaining(), 1u);
    ASSERT_EQ(tables.GetCount(), 1u);
    EXPECT_EQ(tables.begin()->GetID(), pKept->GetID());
    EXPECT_EQ(tables.GetUGOTerminalByID(pKept->GetID()), &*tables.begin());
    EXPECT_EQ(ls.m_messages.size(), 1);
}

TEST_F(UGOTerminalContainerTest, DamagedSectionIsRefusedAndLeavesNothingBehind)
{
    CUGOTerminal* pTable = AddTable();
    const QByteArray record = Bytes([&](omemstream& out) { pTable->Save(out); });
    const QByteArray cases[] = {
        QByteArray::fromHex("02000000") + record + record.left(record.size() / 2),
        QByteArray::fromHex("FFFFFF7F") + record,
        QByteArray::fromHex("0100"),
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        imemstream in(bytes);
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
        CUGOTerminalContainer tables;
        tables.SetOwner(&m_project);
        EXPECT_THROW(tables.Load(ls), CVXError);
        EXPECT_EQ(tables.GetCount(), 0u);
    }
    // Inside the project stream the load ends with the error.
    QByteArray project = SavedProject();
    const qsizetype nAt = project.indexOf(record);
    ASSERT_GT(nAt, 0);
    project.truncate(nAt + record.size() - 5);
    CProject loaded;
    imemstream in(project);
    EXPECT_THROW(loaded.Load(in, false), CVXError);
}

TEST_F(UGOTerminalContainerTest, DeletingATableLetsItsDrawingOrItsClosedSheetKnow)
{
    EXPECT_FALSE(Tables().DeleteTable(12345, m_pSheet));
    CUGOTerminal* pOpen = AddTable();
    CUGOTerminal* pClosed = AddTable();
    AddClamp(1);
    const std::uint32_t nMacro = pOpen->Draw(m_pDoc, true);
    ASSERT_NE(m_pDoc->Object(nMacro), nullptr);
    ShowSheet(true);
    const std::size_t nBefore = Tables().GetCount();
    EXPECT_TRUE(Tables().DeleteTable(pOpen->GetID(), m_pSheet));
    EXPECT_EQ(m_pDoc->Object(nMacro), nullptr);
    EXPECT_EQ(Tables().GetCount(), nBefore - 1);

    ShowSheet(false);
    const std::uint32_t nClosed = pClosed->GetID();
    EXPECT_TRUE(Tables().DeleteTable(nClosed));
    EXPECT_EQ(Tables().GetUGOTerminalByID(nClosed), nullptr);
    const auto& registered = m_pSheet->GetRegistered();
    EXPECT_TRUE(std::any_of(registered.begin(), registered.end(), [&](const auto& entry) {
        return entry.m_nObjectID == std::int32_t(nClosed) && entry.m_nKind == CUGOTerminal::kKind;
    }));
    EXPECT_TRUE(dynamic_cast<CSheetE3&>(*m_pSheet).IsMergeLinesPending());
    ShowSheet(false);
}

TEST_F(UGOTerminalContainerTest, AStripLetsItsTableGoWithItsDrawingOnlyWhenAsked)
{
    AddClamp(1);
    CUGOTerminal* pDrawn = AddTable();
    CUGOTerminal* pKept = AddTable();
    const std::uint32_t nDrawnObject = pDrawn->Draw(m_pDoc, true);
    const std::uint32_t nKeptObject = pKept->Draw(m_pDoc, true);
    const std::uint32_t nDrawn = pDrawn->GetID();
    const std::uint32_t nKept = pKept->GetID();
    ShowSheet(true);
    CTerminalContainer& strips = m_project.GetTerminalContainer();

    EXPECT_TRUE(strips.DeleteUGOTerminal(nDrawn, true));
    EXPECT_EQ(Tables().GetUGOTerminalByID(nDrawn), nullptr);
    EXPECT_EQ(m_pDoc->Object(nDrawnObject), nullptr) << "the active sheet's drawing went";
    EXPECT_TRUE(m_pSheet->GetRegistered().empty()) << "nothing is left for the next opening";

    EXPECT_TRUE(strips.DeleteUGOTerminal(nKept, false));
    EXPECT_EQ(Tables().GetUGOTerminalByID(nKept), nullptr);
    EXPECT_NE(m_pDoc->Object(nKeptObject), nullptr) << "only the model let go of it";
    EXPECT_TRUE(m_pSheet->GetRegistered().empty());
    EXPECT_TRUE(m_pStrip->GetGraphTerminals().empty()) << "the layout went with its last table";
    ShowSheet(false);
}

TEST_F(UGOTerminalContainerTest, TablesOfANetAreFoundBeforeTheirPointsWereEverPlaced)
{
    CPU* pNet = m_project.GetPUContainer().AddPU();
    CPU* pOther = m_project.GetPUContainer().AddPU();
    AddClamp(1)->SetPU(pNet);
    AddClamp(2);
    CUGOTerminal* pTable = AddTable();
    pTable->RecalcData();
    ASSERT_TRUE(pTable->GetConnections().empty());
    EXPECT_EQ(Tables().GetTablesOfPU(pNet), std::vector<CUGOTerminal*>{pTable});
    EXPECT_EQ(pTable->GetConnections().size(), 2u);
    EXPECT_TRUE(Tables().GetTablesOfPU(pOther).empty());
    EXPECT_TRUE(Tables().HasCircuitTableOfPU(pNet));
}

TEST_F(UGOTerminalContainerTest, TableViewsFollowTheAnchorsOfTheSheetsTablesOnly)
{
    CUGOTerminal* pHere = AddTable();
    CSheetBase* pOther = m_pDocument->AddSheet(QStringLiteral("Лист 2"));
    CUGOTerminal* pThere = Tables().CreateTable(pOther, {100.0, 200.0}, false, true, true, true);
    ASSERT_TRUE(pHere->GetViewName().isEmpty());
    ASSERT_TRUE(pHere->GetLocationText().isEmpty());
    std::int32_t nZones = 0;
    const QString sZone = m_pDoc->ZoneText(QPointF(100.0, 200.0), nZones);

    EXPECT_TRUE(Tables().RefreshTableViews(m_pSheet));
    EXPECT_EQ(pHere->GetViewName(), QStringLiteral("1")) << "outside every view";
    EXPECT_EQ(pHere->GetLocationText(), sZone);
    EXPECT_FALSE(sZone.isEmpty());
    EXPECT_TRUE(pThere->GetViewName().isEmpty());
}

TEST_F(UGOTerminalContainerTest, SheetDeletionTakesTheTablesOutOfTheirStrips)
{
    CUGOTerminal* pTable = AddTable();
    CSheetBase* pOther = m_pDocument->AddSheet(QStringLiteral("Лист 2"));
    CUGOTerminal* pElsewhere = Tables().CreateTable(pOther, {}, false, true, true, true);
    auto pSecond = std::make_unique<Graph>();
    pSecond->m_lstTables = {pElsewhere->GetID()};
    Graph* pOtherGraph = m_pStrip->AddGraphTerminal(std::move(pSecond));
    m_pGraph->m_lstTables.push_back(pElsewhere->GetID());

    const std::uint32_t nTable = pTable->GetID();
    Tables().DeleteSheetSymbols(m_pSheet);
    EXPECT_EQ(Tables().GetUGOTerminalByID(nTable), nullptr);
    ASSERT_EQ(Tables().GetCount(), 1u);
    // The first layout keeps the other table's id; the second lists only that one.
    ASSERT_EQ(m_pStrip->GetGraphTerminals().size(), 2u);
    EXPECT_EQ(m_pGraph->m_lstTables, std::vector<std::uint32_t>{pElsewhere->GetID()});
    Tables().DeleteSheetSymbols(dynamic_cast<CGraphSheet*>(pOther));
    EXPECT_TRUE(m_pStrip->GetGraphTerminals().empty()) << "layouts without tables go";
    (void)pOtherGraph;
}

TEST_F(UGOTerminalContainerTest, FindersAnswerForTheirSheetsAndDocuments)
{
    CUGOTerminal* pTable = AddTable();
    CDocumentBase* pOtherDocument = m_project.GetDocuments().CreateDocument(1);
    CSheetBase* pOther = pOtherDocument->AddSheet(QStringLiteral("Соединения"));
    EXPECT_EQ(Tables().FindOnSheet(m_pSheet, m_pStrip), pTable);
    EXPECT_EQ(Tables().FindOnSheet(pOther, m_pStrip), nullptr);
    EXPECT_EQ(Tables().FindOnSheet(m_pSheet, nullptr), nullptr);
    EXPECT_TRUE(Tables().HasTableInDocument(m_pDocument));
    EXPECT_FALSE(Tables().HasTableInDocument(pOtherDocument));
    EXPECT_TRUE(Tables().GetTablesOfPU(nullptr).empty());
    EXPECT_FALSE(Tables().HasCircuitTableOfPU(nullptr));
    EXPECT_EQ(Tables().FindSymbol(pTable->GetID()), pTable);
    EXPECT_EQ(m_project.GetMacroObject(std::int32_t(pTable->GetID()), 26), pTable);
    // Registered between the earthing bosses and the grouping symbols.
    const auto& registry = m_project.GetUGOContainer().GetContainers();
    const auto at = std::find(registry.begin(), registry.end(), &Tables());
    ASSERT_NE(at, registry.end());
    EXPECT_EQ(*std::prev(at), static_cast<CUGOBaseContainer*>(&m_project.GetBobushkaContainer()));
}

TEST_F(UGOTerminalContainerTest, RectangleFindsATableWhoseBoxTouchesIt)
{
    AddClamp(1);
    CUGOTerminal* pTable = AddTable();
    pTable->Draw(m_pDoc, true);
    Tables().RecalcBoundsOnSheet(m_pDoc, m_pSheet);
    ASSERT_TRUE(pTable->IsBoxComputed());
    const CDPoint high = pTable->GetBoxHigh();
    const std::vector<CUGOBase*> touching =
        Tables().GetSymbolsInRect(m_pSheet, high, high + CDPoint(10, 10));
    EXPECT_EQ(touching, std::vector<CUGOBase*>{pTable});
    EXPECT_TRUE(
        Tables()
            .GetSymbolsInRect(m_pSheet, high + CDPoint(0.001, 0.001), high + CDPoint(10, 10))
            .empty());
}

TEST_F(UGOTerminalContainerTest, RefreshRedrawsOnlyTablesThatChanged)
{
    AddClamp(1);
    AddClamp(2);
    CUGOTerminal* pFirst = AddTable();
    CUGOTerminal* pSecond = AddTable();
    pFirst->Draw(m_pDoc, true);
    pSecond->Draw(m_pDoc, true);
    ShowSheet(true);
    const std::uint32_t nFirst = FirstSubObject(m_pDoc, pFirst->GetReference());
    const std::uint32_t nSecond = FirstSubObject(m_pDoc, pSecond->GetReference());
    const std::size_t nObjects = m_pDoc->ObjectCount();

    EXPECT_FALSE(Tables().RefreshTablesOnSheet(m_pSheet));
    EXPECT_EQ(FirstSubObject(m_pDoc, pFirst->GetReference()), nFirst);
    EXPECT_EQ(FirstSubObject(m_pDoc, pSecond->GetReference()), nSecond);

    pSecond->SetModified(true);
    EXPECT_FALSE(Tables().RefreshTablesOnSheet(m_pSheet)) << "its rows are as they were";
    EXPECT_EQ(FirstSubObject(m_pDoc, pFirst->GetReference()), nFirst);
    EXPECT_NE(FirstSubObject(m_pDoc, pSecond->GetReference()), nSecond);
    EXPECT_FALSE(pSecond->IsModified());
    EXPECT_EQ(m_pDoc->ObjectCount(), nObjects) << "the old drawing went";

    AddClamp(3);
    EXPECT_TRUE(Tables().RefreshTablesOnSheet(m_pSheet)) << "a new row";
    EXPECT_EQ(pFirst->GetRowCount(), 4);
    ShowSheet(false);
}

TEST_F(UGOTerminalContainerTest, MarkersOfListedTablesAreErasedAndTheListEmptied)
{
    CUGOTerminal* pTable = AddTable();
    pTable->SetPoint(pTable->GetAnchor());
    pTable->AddConnectionPoint({0, -5});
    pTable->AddConnectionPoint({30, -5});
    CUGOOPoints(pTable).DrawMarkers(m_pDoc, 3, false, nullptr);
    ASSERT_EQ(pTable->Markers().size(), 1u) << "the plain points go into one macro";
    m_project.GetMarkedTables() = {pTable->GetID(), 4242};
    Tables().RemoveConnectionMarkers(m_pDoc, &m_project, m_pSheet);
    EXPECT_TRUE(pTable->Markers().empty());
    EXPECT_TRUE(m_project.GetMarkedTables().empty());
}
