#include "main/items/tests/recordbytes.h"
#include "main/enclosures/tests/testsurface.h"
#include "main/project/doccontainer.h"
#include "main/project/documentbase.h"
#include "main/project/project.h"
#include "main/project/projectfile.h"
#include "main/project/projectloadstruct.h"
#include "main/project/sheetbase.h"
#include "main/project/tests/projectfileroundtrip.h"
#include "main/terminals/clamp.h"
#include "main/terminals/clampcontainer.h"
#include "main/terminals/terminalcontainer.h"
#include "main/terminals/terminallayouts.h"
#include "main/terminals/ugoterminalcontainer.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Graph = CTerminal::GraphTerminal;

QByteArray Text(const QString& s)
{
    omemstream out;
    WriteString(out, s);
    return out.bytes();
}

QByteArray Double(double d)
{
    omemstream out;
    WriteValue(out, d);
    return out.bytes();
}

class TerminalLayouts : public ::testing::Test
{
protected:
    void SetUp() override { VXWin::CMessageBoxService::Clear(); }
    void TearDown() override { VXWin::CMessageBoxService::Clear(); }

    CTerminal* AddStrip(const QString& sDesignation)
    {
        CTerminalContainer& strips = m_project.GetTerminalContainer();
        const std::uint32_t nID = m_project.GetNewID(CTerminal::kKind);
        CESurface* pSurface = m_project.GetEComponents().GetSurfaceByID(9);
        if (!pSurface)
            pSurface = AddTestSurface(m_project.GetEComponents(), 9, QStringLiteral("П"));
        return strips.Add(std::make_unique<CTerminal>(&strips, nID, pSurface, false, sDesignation));
    }
    CClamp* AddClamp(CTerminal* pStrip, std::int32_t nNumber, const QString& sName = {})
    {
        CClamp clamp(&m_project.GetClampContainer(), m_project.GetNewID(CClampContainer::kIDKind));
        clamp.SetNumber(nNumber);
        clamp.SetName(sName.isEmpty() ? QString::number(nNumber) : sName);
        CClamp* pStored = m_project.GetClampContainer().Append(clamp);
        pStored->SetTerminal(pStrip);
        return pStored;
    }
    // A layout of the kind on the strip showing the clamps.
    Graph* AddGraph(CTerminal* pStrip, std::uint8_t nKind, const std::vector<CClamp*>& clamps,
                    std::int32_t nFirst = 0, std::int32_t nLast = 0)
    {
        auto pGraph = std::make_unique<Graph>();
        pGraph->m_nKind = nKind;
        pGraph->m_nFirst = nFirst;
        pGraph->m_nLast = nLast;
        for (const CClamp* pClamp : clamps)
            pGraph->AddClampEntry(pClamp->GetID(), 7.0);
        return pStrip->AddGraphTerminal(std::move(pGraph));
    }
    CSheetBase* AddSheet(int nDocumentKind, const QString& sDocument, const QString& sSheet)
    {
        CDocumentBase* pDocument = nullptr;
        for (const auto& pDoc : m_project.GetDocuments().GetDocuments()) {
            if (pDoc->GetName() == sDocument)
                pDocument = &*pDoc;
        }
        if (!pDocument) {
            pDocument = m_project.GetDocuments().CreateDocument(nDocumentKind);
            pDocument->SetName(sDocument);
        }
        return pDocument->AddSheet(sSheet);
    }
    // A table of the layout on the sheet, as the strip container makes a strip's first table.
    CUGOTerminal* AddTable(CTerminal* pStrip, Graph* pGraph, CSheetBase* pSheet)
    {
        CUGOTerminal* pTable = Tables().CreateTable(pSheet, {10.0, 20.0}, false, true, true, true);
        pTable->SetTerminal(pStrip);
        pTable->SetTerminalID(pStrip->GetID());
        pTable->SetGraph(pGraph);
        pGraph->m_lstTables.push_back(pTable->GetID());
        return pTable;
    }
    CUGOTerminalContainer& Tables() { return m_project.GetUGOTerminalContainer(); }
    // The four display flags a table was made with.
    static std::array<bool, 4> Flags(const CUGOTerminal& table)
    {
        return {table.m_bHeaderInFirstColumn != 0, table.m_bNumbersHorizontal != 0,
                table.m_bShowDesignation != 0, table.GetShowAppDesignation()};
    }
    static std::vector<std::int32_t> Numbers(const CTerminal& strip)
    {
        std::vector<std::int32_t> numbers;
        for (const auto& pGraph : strip.GetGraphTerminals())
            numbers.push_back(pGraph->m_nNumber);
        return numbers;
    }
    static std::vector<std::uint32_t> EntryIDs(const Graph& graph)
    {
        std::vector<std::uint32_t> ids;
        for (const auto& e : graph.m_lstClamps)
            ids.push_back(e.m_nClampID);
        return ids;
    }

    CProject m_project;
};

} // namespace

TEST_F(TerminalLayouts, ClampEntriesAndRowHeights)
{
    Graph graph;
    graph.m_format.m_header.m_dHeight = 8.0;
    graph.AddClampEntry(5, 6.0);
    graph.AddClampEntry(7, 4.0);
    graph.AddClampEntry(5, 9.0); // already present: not added
    ASSERT_EQ(graph.m_lstClamps.size(), 2u);
    EXPECT_EQ(graph.GetRowHeight(5), 6.0);
    EXPECT_EQ(graph.GetRowHeight(99), 8.0);
    EXPECT_TRUE(graph.FindClampEntry(7));
    EXPECT_FALSE(graph.FindClampEntry(8));
    EXPECT_EQ(graph.GetClampIdAt(1), 7u);
    EXPECT_EQ(graph.GetClampIdAt(2), 0u);

    graph.SetRowHeight(7, 12.0);
    EXPECT_EQ(graph.GetRowHeight(7), 12.0);
    graph.SetAllRowHeights(20.0);
    EXPECT_EQ(graph.GetRowHeight(5), 20.0);

    // Heights outside 5 to 1000 take the header height.
    struct Case
    {
        double dStored, dFixed;
    };
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    for (const Case c : {Case{4.99, 8.0}, Case{5.0, 5.0}, Case{1000.0, 1000.0}, Case{1000.5, 8.0},
                         Case{-1.0, 8.0}, Case{dNaN, 8.0}}) {
        graph.SetAllRowHeights(c.dStored);
        graph.FixRowHeights();
        EXPECT_EQ(graph.GetRowHeight(5), c.dFixed) << c.dStored;
    }

    EXPECT_TRUE(graph.RemoveClampEntry(5));
    EXPECT_FALSE(graph.RemoveClampEntry(5));
    EXPECT_EQ(graph.GetClampIdAt(0), 7u);
}

TEST_F(TerminalLayouts, CopyLeavesNameAndTables)
{
    Graph source;
    source.m_strName = "Часть схемы 2";
    source.m_nKind = Graph::kViewPart;
    source.m_lstTables = {4, 5};
    source.m_nFirst = 3;
    source.m_nLast = 9;
    source.m_nNumber = 2;
    source.AddClampEntry(11, 6.0);
    source.m_format.m_rows.m_dHeight = 9.5;

    Graph target;
    target.m_strName = "Своя";
    target.m_lstTables = {8};
    target.AddClampEntry(12, 5.0);
    target.Copy(source);
    EXPECT_EQ(target.m_strName, "Своя");
    EXPECT_EQ(target.m_lstTables, std::vector<std::uint32_t>{8});
    EXPECT_EQ(target.m_nKind, Graph::kViewPart);
    EXPECT_EQ(target.m_nFirst, 3);
    EXPECT_EQ(target.m_nLast, 9);
    EXPECT_EQ(target.m_nNumber, 2);
    ASSERT_EQ(target.m_lstClamps.size(), 1u);
    EXPECT_EQ(target.m_lstClamps[0].m_nClampID, 11u);
    EXPECT_EQ(target.m_format.m_rows.m_dHeight, 9.5);
}

TEST_F(TerminalLayouts, SavesLayoutsByteForByte)
{
    CTerminal* pStrip = AddStrip("XT1");
    auto pGraph = std::make_unique<Graph>();
    pGraph->m_strName = "Часть вида 1";
    pGraph->m_nKind = Graph::kViewPart;
    pGraph->m_lstTables = {0x21, 0x22};
    pGraph->m_nFirst = 1;
    pGraph->m_nLast = 12;
    pGraph->AddClampEntry(0x31, 6.5);
    pGraph->m_nNumber = 2;
    pGraph->m_format.m_header.m_dHeight = 7.0;
    pStrip->AddGraphTerminal(std::move(pGraph));
    pStrip->AddGraphTerminal(std::make_unique<Graph>());

    omemstream format1;
    pStrip->GetGraphTerminals()[0]->m_format.Save(format1);
    omemstream format2;
    CGraphTerminalFormat().Save(format2);
    const QByteArray expected = Le32(2) + Le32(2) + Le32(0x21) + Le32(0x22) + Le32(1) + Le32(12) +
                                Le32(1) + Le32(0x31) + Double(6.5) + Le32(2) +
                                Text("Часть вида 1") + QByteArray(1, '\3') + format1.bytes() +
                                Le32(0) + Le32(0) + Le32(0) + Le32(0) + Le32(0xFFFFFFFF) +
                                Text("") + QByteArray(1, '\0') + format2.bytes();
    omemstream out;
    pStrip->SaveGraphTerminals(out);
    EXPECT_EQ(out.bytes().toHex(), expected.toHex());

    // And back, with no table of those ids in the project: the ids are dropped.
    CTerminal* pRead = AddStrip("XT2");
    imemstream in(out.bytes());
    CProjectLoadStruct ls(in, 313, &m_project);
    pRead->LoadGraphTerminals(ls);
    EXPECT_EQ(in.remaining(), 0u);
    ASSERT_EQ(pRead->GetGraphTerminals().size(), 2u);
    const Graph& read = *pRead->GetGraphTerminals()[0];
    EXPECT_TRUE(read.m_lstTables.empty());
    EXPECT_EQ(read.m_strName, "Часть вида 1");
    EXPECT_EQ(read.m_nKind, Graph::kViewPart);
    EXPECT_EQ(read.m_nLast, 12);
    EXPECT_EQ(read.GetRowHeight(0x31), 6.5);
    EXPECT_EQ(read.m_nNumber, 2);
    EXPECT_EQ(read.m_format.m_header.m_dHeight, 7.0);
}

TEST_F(TerminalLayouts, OlderStreamsByVersion)
{
    CTerminal* pOwner = AddStrip("XT1");
    CSheetBase* pSheet = AddSheet(0, "Схема", "Лист 1");
    CUGOTerminal* pKnown = Tables().CreateTable(pSheet, {}, false, true, true, true);

    struct Case
    {
        std::uint32_t nVersion;
        bool bTableIDs, bNumber, bFormat;
    };
    for (const Case c : {Case{153, false, false, false}, Case{165, false, true, false},
                         Case{218, true, true, false}, Case{250, true, true, false},
                         Case{267, true, true, false}, Case{300, true, true, true}}) {
        SCOPED_TRACE(c.nVersion);
        QByteArray b;
        if (!c.bFormat) // visibility of columns 0 to 12: only column 1 shown
            b += QByteArray(1, '\0') + QByteArray(1, '\1') + QByteArray(11, '\0');
        b += Le32(1) + Le32(2);
        if (c.bTableIDs)
            b += Le32(pKnown->GetID()) + Le32(0x7777);
        b += Le32(3) + Le32(4) + Le32(1) + Le32(0x55);
        if (c.bFormat)
            b += Double(6.0);
        if (c.bNumber)
            b += Le32(5);
        if (c.bFormat) {
            omemstream format;
            CGraphTerminalFormat().Save(format);
            b += Text("Часть схемы 1") + QByteArray(1, '\1') + format.bytes();
        }
        auto pStrip = std::make_unique<CTerminal>(&m_project.GetTerminalContainer(), 500);
        imemstream in(b);
        CProjectLoadStruct ls(in, c.nVersion, &m_project);
        pStrip->LoadGraphTerminals(ls);
        EXPECT_EQ(in.remaining(), 0u);
        ASSERT_EQ(pStrip->GetGraphTerminals().size(), 1u);
        const Graph& graph = *pStrip->GetGraphTerminals()[0];
        EXPECT_EQ(graph.m_nFirst, 3);
        EXPECT_EQ(graph.m_nLast, 4);
        EXPECT_EQ(EntryIDs(graph), std::vector<std::uint32_t>{0x55});
        EXPECT_EQ(graph.m_lstClamps[0].m_dHeight, c.bFormat ? 6.0 : -1.0);
        EXPECT_EQ(graph.m_nNumber, c.bNumber ? 5 : -1);
        EXPECT_EQ(graph.m_strName, c.bFormat ? "Часть схемы 1" : "");
        EXPECT_EQ(graph.m_nKind, c.bFormat ? Graph::kSchemePart : Graph::kSchemeWhole);
        if (c.bTableIDs) {
            // The unknown table id is dropped; the known table is linked to the layout.
            EXPECT_EQ(graph.m_lstTables, std::vector<std::uint32_t>{pKnown->GetID()});
            EXPECT_EQ(pKnown->GetGraph(), &graph);
            EXPECT_EQ(pKnown->GetTerminal(), pStrip.get());
            EXPECT_EQ(pKnown->GetTerminalID(), 500u);
        } else {
            EXPECT_TRUE(graph.m_lstTables.empty());
        }
        if (!c.bFormat) {
            for (int p = 0; p < 13; ++p)
                EXPECT_EQ(graph.m_format.GetColumn(p)->m_bVisible, p == 1 ? 1 : 0) << p;
            EXPECT_EQ(graph.m_format.GetColumn(21)->m_bVisible, 1);
        }
        pKnown->SetGraph(nullptr);
    }
    // Before 153 a strip has no layouts and the field is not there.
    auto pOld = std::make_unique<CTerminal>(&m_project.GetTerminalContainer(), 501);
    imemstream in(Le32(1));
    CProjectLoadStruct ls(in, 152, &m_project);
    pOld->LoadGraphTerminals(ls);
    EXPECT_EQ(in.remaining(), 4u);
    EXPECT_TRUE(pOld->GetGraphTerminals().empty());
    EXPECT_TRUE(pOwner->GetGraphTerminals().empty());
}

TEST_F(TerminalLayouts, DamagedLayoutsAreRefused)
{
    CTerminal* pStrip = AddStrip("XT1");
    Graph* pGraph = AddGraph(pStrip, Graph::kSchemeWhole, {});
    pGraph->AddClampEntry(3, 6.0);
    pGraph->m_lstTables = {4};
    omemstream out;
    pStrip->SaveGraphTerminals(out);
    const QByteArray good = out.bytes();

    const auto refused = [&](const QByteArray& bytes) {
        auto pRead = std::make_unique<CTerminal>(&m_project.GetTerminalContainer(), 600);
        imemstream in(bytes);
        CProjectLoadStruct ls(in, 313, &m_project);
        EXPECT_THROW(pRead->LoadGraphTerminals(ls), CVXError);
        return pRead->GetGraphTerminals().empty();
    };
    for (qsizetype n = 0; n < good.size(); ++n)
        EXPECT_TRUE(refused(good.left(n))) << n;
    // Counts of layouts, tables and clamps beyond the bytes left.
    EXPECT_TRUE(refused(Le32(0x10000000) + good.mid(4)));
    EXPECT_TRUE(refused(Le32(1) + Le32(0xFFFFFFFF) + good.mid(8)));
    QByteArray clamps = good;
    qToLittleEndian(std::uint32_t(0x40000000), clamps.data() + 4 + 4 + 4 + 8);
    EXPECT_TRUE(refused(clamps));
}

TEST_F(TerminalLayouts, PartNumbersFollowTheLayoutsWithTables)
{
    CTerminal* pStrip = AddStrip("XT1");
    CSheetBase* pSheet = AddSheet(0, "Схема", "Лист 1");
    Graph* pWhole = AddGraph(pStrip, Graph::kSchemeWhole, {});
    AddTable(pStrip, pWhole, pSheet);
    pStrip->InsertNumberGraph();
    EXPECT_EQ(Numbers(*pStrip), (std::vector<std::int32_t>{0}));

    Graph* pSecond = AddGraph(pStrip, Graph::kSchemePart, {});
    AddTable(pStrip, pSecond, pSheet);
    pStrip->InsertNumberGraph();
    EXPECT_EQ(Numbers(*pStrip), (std::vector<std::int32_t>{1, 2}));

    Graph* pThird = AddGraph(pStrip, Graph::kSchemePart, {});
    AddTable(pStrip, pThird, pSheet);
    pStrip->InsertNumberGraph();
    EXPECT_EQ(Numbers(*pStrip), (std::vector<std::int32_t>{1, 2, 3}));

    // The first table goes: its number is withdrawn and those above move down.
    Tables().DeleteTable(pWhole->m_lstTables.front());
    pWhole->m_lstTables.clear();
    pStrip->DelNumberGraph();
    EXPECT_EQ(Numbers(*pStrip), (std::vector<std::int32_t>{-1, 1, 2}));

    // One layout with tables left: it is the single numbered one.
    pThird->m_lstTables.clear();
    pStrip->DelNumberGraph();
    EXPECT_EQ(Numbers(*pStrip), (std::vector<std::int32_t>{-1, 0, -1}));
    pSecond->m_lstTables.clear();
    pStrip->DelNumberGraph();
    EXPECT_EQ(Numbers(*pStrip), (std::vector<std::int32_t>{-1, -1, -1}));
}

TEST_F(TerminalLayouts, DrawnDesignationCarriesThePartNumber)
{
    CTerminal* pStrip = AddStrip("XT4");
    pStrip->Part(0).m_strValue = "A1";
    pStrip->Part(0).m_bVisible = true;
    pStrip->Part(1).m_strValue = "G"; // hidden: not drawn
    pStrip->UpdateFullMark();
    CClamp* pClamp = AddClamp(pStrip, 1);
    CSheetBase* pSheet = AddSheet(0, "Схема", "Лист 1");
    Graph* pFirst = AddGraph(pStrip, Graph::kSchemePart, {pClamp}, 1, 10);
    Graph* pSecond = AddGraph(pStrip, Graph::kSchemePart, {}, 11, 20);
    CUGOTerminal* pFirstTable = AddTable(pStrip, pFirst, pSheet);
    pStrip->InsertNumberGraph();
    CUGOTerminal* pSecondTable = AddTable(pStrip, pSecond, pSheet);
    pStrip->InsertNumberGraph();
    ASSERT_EQ(Numbers(*pStrip), (std::vector<std::int32_t>{1, 2}));

    EXPECT_EQ(pStrip->GetDrawBCO(pFirst), "=A1-XT4") << "numbering is off";
    m_project.SetTablePartNumbering(1);
    EXPECT_EQ(pStrip->GetDrawBCO(pFirst), "=A1-XT4.1");
    EXPECT_EQ(pStrip->GetDrawBCO(pSecondTable), "=A1-XT4.2");
    EXPECT_EQ(pStrip->GetDrawBCO(pFirstTable), "=A1-XT4.1");
    EXPECT_EQ(pStrip->GetBCO_UGOTerminal(pClamp->GetID()), "=A1-XT4.1");
    EXPECT_EQ(pStrip->GetBCO_UGOTerminal(9999), "=A1-XT4");

    // Layouts of the same range match; the last one wins.
    Graph* pSame = AddGraph(pStrip, Graph::kViewPart, {}, 1, 10);
    pSame->m_nNumber = 7;
    EXPECT_EQ(pStrip->GetDrawBCO(pFirst), "=A1-XT4.7");
    // The single numbered layout (0) draws no number.
    pSame->m_nNumber = 0;
    pFirst->m_nNumber = 0;
    EXPECT_EQ(pStrip->GetDrawBCO(pFirst), "=A1-XT4");
}

TEST_F(TerminalLayouts, PartTablesAreNamedAndNumbered)
{
    CTerminal* pStrip = AddStrip("XT1");
    CSheetBase* pScheme = AddSheet(0, "Схема", "Лист 1");
    CSheetBase* pView = AddSheet(1, "Соединения", "Лист 1");
    ASSERT_NE(pView, nullptr);
    Graph* pWhole = AddGraph(pStrip, Graph::kSchemeWhole, {AddClamp(pStrip, 1)});
    pWhole->m_format.m_rows.m_dHeight = 9.0;

    CUGOTerminal* pPart =
        pStrip->AddPartTable({pWhole, pScheme, CDPoint(5.0, 6.0), {true, false, true, false}});
    ASSERT_NE(pPart, nullptr);
    const Graph* pNew = pPart->GetGraph();
    EXPECT_EQ(pNew->m_strName, "Часть схемы 1");
    EXPECT_EQ(pNew->m_nKind, Graph::kSchemePart);
    EXPECT_EQ(pNew->m_lstTables, std::vector<std::uint32_t>{pPart->GetID()});
    EXPECT_EQ(pNew->m_format.m_rows.m_dHeight, 9.0);
    EXPECT_EQ(pNew->m_lstClamps.size(), 1u);
    EXPECT_EQ(pPart->GetTerminal(), pStrip);
    EXPECT_EQ(pPart->GetSheet(), pScheme);
    EXPECT_EQ(Flags(*pPart), (std::array<bool, 4>{true, false, true, false}));
    EXPECT_TRUE(pPart->IsModified()) << "on a circuit diagram";
    EXPECT_EQ(pNew->m_nNumber, 0) << "the only layout with a table";

    // A view part from the placement command takes the strip's first whole layout of the
    // sheet's family, or the default.
    Graph defaults;
    defaults.m_format.m_rows.m_dHeight = 11.0;
    CUGOTerminal* pViewPart = pStrip->AddViewPartTable(defaults, pView, CDPoint(1.0, 2.0), 2);
    ASSERT_NE(pViewPart, nullptr);
    EXPECT_EQ(pViewPart->GetGraph()->m_strName, "Часть вида 1");
    EXPECT_EQ(pViewPart->GetGraph()->m_nKind, Graph::kViewPart);
    EXPECT_EQ(pViewPart->GetGraph()->m_format.m_rows.m_dHeight, 11.0);
    EXPECT_EQ(Flags(*pViewPart), (std::array<bool, 4>{true, false, true, true}));
    EXPECT_FALSE(pViewPart->IsModified());
    EXPECT_EQ(Numbers(*pStrip), (std::vector<std::int32_t>{-1, 1, 2}));

    CUGOTerminal* pSchemeView = pStrip->AddViewPartTable(defaults, pScheme, CDPoint(), 0);
    EXPECT_EQ(pSchemeView->GetGraph()->m_strName, "Часть вида 2");
    EXPECT_EQ(pSchemeView->GetGraph()->m_format.m_rows.m_dHeight, 9.0) << "from the whole layout";
    EXPECT_EQ(pSchemeView->m_bHeaderInFirstColumn, 0);

    // With 100 scheme parts the new one is numbered 100 again.
    for (int n = 2; n <= 100; ++n)
        pStrip->AddPartTable({pWhole, pScheme, CDPoint(), {}});
    CUGOTerminal* pExtra = pStrip->AddPartTable({pWhole, pScheme, CDPoint(), {}});
    EXPECT_EQ(pExtra->GetGraph()->m_strName, "Часть схемы 100");
}

TEST_F(TerminalLayouts, PlacementsAndWarnings)
{
    CTerminal* pStrip = AddStrip("XT1");
    CTerminal* pOther = AddStrip("XT2");
    CSheetBase* pScheme1 = AddSheet(0, "Схема", "Лист 1");
    CSheetBase* pScheme2 = AddSheet(0, "Схема", "Лист 2");
    CSheetBase* pConnections = AddSheet(1, "Соединения", "С1");
    Graph* pGraph = AddGraph(pStrip, Graph::kSchemeWhole, {});
    Graph* pOtherGraph = AddGraph(pOther, Graph::kSchemeWhole, {});
    CUGOTerminal* p1 = AddTable(pStrip, pGraph, pScheme1);
    CUGOTerminal* p2 = AddTable(pStrip, pGraph, pConnections);
    CUGOTerminal* p3 = AddTable(pStrip, pGraph, pScheme2);
    CUGOTerminal* p4 = AddTable(pStrip, pGraph, pScheme1);
    AddTable(pOther, pOtherGraph, pScheme1);

    using List = std::vector<CUGOTerminal*>;
    EXPECT_EQ(pStrip->GetUGOTerminals(0), (List{p1, p2, p3, p4}));
    EXPECT_EQ(pStrip->GetUGOTerminals(1), (List{p1, p3, p4}));
    EXPECT_EQ(pStrip->GetUGOTerminals(2), (List{p2}));
    EXPECT_TRUE(pStrip->GetUGOTerminals(3).empty());
    EXPECT_TRUE(pStrip->GetUGOTerminals(7).empty());

    EXPECT_FALSE(pStrip->WarnPlacements("Нельзя: ", 0, {}));
    EXPECT_TRUE(VXWin::CMessageBoxService::Shown().empty());
    EXPECT_TRUE(pStrip->WarnPlacements("Клеммник размещён: ", 1 | 2 | 4, {}));
    const auto shown = VXWin::CMessageBoxService::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].sText, "Клеммник размещён: Схема (Лист 1, Лист 2), Соединения (С1).");
    EXPECT_EQ(shown[0].sCaption, "Предупреждение");
    EXPECT_EQ(shown[0].eIcon, VXWin::EMsgIcon::Warning);

    EXPECT_TRUE(pStrip->IsShownInDocument(pConnections->GetDocument()));
    EXPECT_FALSE(pOther->IsShownInDocument(pConnections->GetDocument()));
    EXPECT_FALSE(pStrip->IsShownInDocument(nullptr));

    // Visible columns in every table, until one layout shows none.
    EXPECT_TRUE(pStrip->HasVisibleColumnsInAllTables());
    for (auto& column : pGraph->m_format.m_header.m_columns)
        column.m_bVisible = 0;
    EXPECT_TRUE(p1->GetHeaderRow().isEmpty());
    EXPECT_FALSE(pStrip->HasVisibleColumnsInAllTables());
    pGraph->m_format.GetColumn(2)->m_bVisible = 1;
    EXPECT_EQ(p1->GetHeaderRow(), QStringList{"Адрес входа"});

    pStrip->SetAllTablesModified();
    EXPECT_TRUE(p1->IsModified() && p2->IsModified() && p3->IsModified() && p4->IsModified());

    // Deleting the strip's tables takes them out of the table container, and the layouts go.
    EXPECT_TRUE(pStrip->DeleteAllUGOTerminal());
    EXPECT_TRUE(pStrip->GetGraphTerminals().empty());
    EXPECT_EQ(Tables().GetTables().size(), 1u);
    EXPECT_EQ(Tables().GetTables().front()->GetTerminal(), pOther);
}

TEST_F(TerminalLayouts, RecalculationFollowsTheStripsClamps)
{
    CTerminal* pStrip = AddStrip("XT1");
    CTerminal* pOther = AddStrip("XT2");
    CSheetBase* pSheet = AddSheet(0, "Схема", "Лист 1");
    std::vector<CClamp*> clamps;
    for (int n = 12; n >= 1; --n)
        clamps.push_back(AddClamp(pStrip, n));
    // Whole layout of all clamps (in reverse number order); parts 1-6 and 7-12; a part whose
    // clamps all move to another strip; a part whose clamps are all deleted.
    Graph* pWhole = AddGraph(pStrip, Graph::kSchemeWhole, clamps);
    Graph* pPart1 = AddGraph(pStrip, Graph::kSchemePart, clamps, 1, 6);
    Graph* pMoved = AddGraph(pStrip, Graph::kSchemePart, {clamps[0], clamps[1]}, 7, 12);
    Graph* pGone = AddGraph(pStrip, Graph::kSchemePart, {}, 7, 12);
    pGone->AddClampEntry(90000, 5.0);
    CUGOTerminal* pMovedTable = AddTable(pStrip, pMoved, pSheet);
    const std::uint32_t nMovedTable = pMovedTable->GetID();
    Graph* pPart2 = AddGraph(pStrip, Graph::kSchemePart, clamps, 7, 12);

    clamps[0]->SetTerminal(pOther); // number 12
    clamps[1]->SetTerminal(pOther); // number 11
    pStrip->ReCalcClampTerminal();

    const auto& graphs = pStrip->GetGraphTerminals();
    ASSERT_EQ(graphs.size(), 4u);
    EXPECT_EQ(graphs[0].get(), pWhole);
    EXPECT_EQ(graphs[1].get(), pPart1);
    EXPECT_EQ(graphs[2].get(), pGone);
    EXPECT_EQ(graphs[3].get(), pPart2);
    EXPECT_EQ(Tables().GetUGOTerminalByID(nMovedTable), nullptr);
    EXPECT_TRUE(pGone->m_lstClamps.empty());
    // Sorted by number, the moved clamps dropped, heights kept.
    std::vector<std::uint32_t> expected;
    for (int i = 11; i >= 2; --i)
        expected.push_back(clamps[std::size_t(i)]->GetID());
    EXPECT_EQ(EntryIDs(*pWhole), expected);
    EXPECT_EQ(pWhole->GetRowHeight(expected.front()), 7.0);
    // Ranges: whole layouts 0/0; parts run on from 1 less the first remaining layout's count (2),
    // the last layout ends at the strip's clamp count.
    EXPECT_EQ(pWhole->m_nFirst, 0);
    EXPECT_EQ(pPart1->m_nFirst, 1);
    EXPECT_EQ(pPart1->m_nLast, 4);
    EXPECT_EQ(pGone->m_nFirst, 5);
    EXPECT_EQ(pGone->m_nLast, 10);
    EXPECT_EQ(pPart2->m_nFirst, 11);
    EXPECT_EQ(pPart2->m_nLast, 10);

    pStrip->SetClampLimit(20);
    pStrip->ReCalcClampTerminal();
    EXPECT_EQ(pPart2->m_nLast, 20);
}

TEST_F(TerminalLayouts, StepTrailingNumber)
{
    struct Case
    {
        const char* pszText;
        bool bUp;
        const char* pszResult;
    };
    for (const Case c : {Case{"X", true, "X1"}, Case{"X9", true, "X10"}, Case{"7", true, "8"},
                         Case{"X09", true, "X10"}, Case{"", true, "1"},
                         Case{"A99999999999999999999", true, "A100000000000000000000"},
                         Case{"X3", false, "X2"}, Case{"X1", false, "X"}, Case{"X0", false, "X"},
                         Case{"X", false, "X"}, Case{"X10", false, "X9"}, Case{"1", false, ""}}) {
        EXPECT_EQ(CTerminal::StepTrailingNumber(QString::fromUtf8(c.pszText), c.bUp),
                  QString::fromUtf8(c.pszResult))
            << c.pszText << (c.bUp ? " up" : " down");
    }
}

TEST_F(TerminalLayouts, NewClampNamesAndNumberGaps)
{
    CTerminal* pStrip = AddStrip("XT1");
    pStrip->SetStartNumber(1);
    CClamp* pFirst = AddClamp(pStrip, 1, "K1");
    AddClamp(pStrip, 2, "K2");
    AddClamp(pStrip, 5, "K4");
    AddClamp(pStrip, 5, "K9");
    AddClamp(pStrip, 7, "K3");
    EXPECT_EQ(pStrip->NextFreeClampName(*pFirst), "K5");

    pStrip->FillNumberGaps(*pFirst);
    std::vector<std::pair<std::int32_t, QString>> got;
    for (const CClamp* pClamp : pStrip->GetClampsSorted(true))
        got.emplace_back(pClamp->GetNumber(), pClamp->GetName());
    const std::vector<std::pair<std::int32_t, QString>> expected = {
        {1, "K1"}, {2, "K2"}, {3, "K5"}, {4, "K6"}, {5, "K4"}, {5, "K9"}, {6, "K7"}, {7, "K3"}};
    EXPECT_EQ(got, expected);
    for (const CClamp* pClamp : pStrip->GetClampsSorted(true)) {
        const bool bNew =
            pClamp->GetName() == "K5" || pClamp->GetName() == "K6" || pClamp->GetName() == "K7";
        EXPECT_EQ(pClamp->IsUserDefined(), bNew) << pClamp->GetName().toStdString();
        if (bNew) {
            EXPECT_EQ(pClamp->GetKind(), 1);
            EXPECT_EQ(pClamp->GetPU(), nullptr);
        }
    }
}

TEST_F(TerminalLayouts, LayoutsSurviveTheProjectFile)
{
    const CProjectFileFolders dir;

    CTerminal* pStrip = AddStrip("XT1");
    Graph* pWhole = AddGraph(pStrip, Graph::kSchemeWhole, {}, 0, 0);
    pWhole->AddClampEntry(41, 6.5);
    pWhole->AddClampEntry(42, 8.0);
    pWhole->m_format.SwapColumns(0, 5);
    pWhole->m_format.m_rows.m_font.m_strFaceName = "Шрифт";
    Graph* pPart = AddGraph(pStrip, Graph::kViewPart, {}, 1, 2);
    pPart->m_strName = "Часть вида 1";
    pPart->m_nNumber = 2;

    CProject reopened;
    ASSERT_NO_FATAL_FAILURE(WriteAndReopen(m_project, dir.filePath("Щит.vxp"), reopened));
    const CTerminal* pRead = reopened.GetTerminalContainer().GetTerminalByID(pStrip->GetID());
    ASSERT_NE(pRead, nullptr);
    const auto& graphs = pRead->GetGraphTerminals();
    ASSERT_EQ(graphs.size(), 2u);
    EXPECT_EQ(EntryIDs(*graphs[0]), (std::vector<std::uint32_t>{41, 42}));
    EXPECT_EQ(graphs[0]->GetRowHeight(42), 8.0);
    EXPECT_EQ(graphs[0]->m_format.GetColumn(0)->m_nKind, 5);
    EXPECT_EQ(graphs[0]->m_format.m_rows.m_font.m_strFaceName, "Шрифт");
    EXPECT_EQ(graphs[1]->m_strName, "Часть вида 1");
    EXPECT_EQ(graphs[1]->m_nKind, Graph::kViewPart);
    EXPECT_EQ(graphs[1]->m_nLast, 2);
    EXPECT_EQ(graphs[1]->m_nNumber, 2);
    omemstream model;
    m_project.Save(model);
    omemstream again;
    reopened.Save(again);
    EXPECT_EQ(again.bytes(), model.bytes());
    reopened.GetProjectFile().Clear();
}
