// What a terminal-strip table shows of its strip: title, header, row order and cells, the
// change report that decides redrawing, jumper rows and the format's text styles.

#include "main/nets/pu.h"
#include "main/nets/pucontainer.h"
#include "main/settings/fontsettings.h"
#include "main/terminals/tests/drawtablefixture.h"

namespace {

class UGOTerminalDataTest : public DrawTableFixture
{
protected:
    // The cells of one column over the data rows.
    static std::vector<QString> Column(const CUGOTerminal& table, std::size_t nColumn)
    {
        std::vector<QString> cells;
        for (std::size_t r = 1; r < table.GetCells().size(); ++r)
            cells.push_back(table.GetCells()[r].at(nColumn));
        return cells;
    }
};

} // namespace

TEST_F(UGOTerminalDataTest, TitleIsTheDesignationWithTheInscriptionWhenItIsShown)
{
    AddClamp(1);
    AddClamp(2);
    CUGOTerminal* pTable = AddTable();
    struct
    {
        bool bVisible;
        const char* pszText;
        const char* pszTitle;
    } const cases[] = {
        {false, "Щит", "XT1"},
        {true, "", "XT1"},
        {true, "Щит", "XT1\nЩит"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTitle);
        m_pStrip->SetTextVisible(c.bVisible);
        m_pStrip->SetFrontText(QString::fromUtf8(c.pszText));
        pTable->RecalcData();
        EXPECT_EQ(pTable->GetTitle(), QString::fromUtf8(c.pszTitle));
    }
}

TEST_F(UGOTerminalDataTest, RowsFollowTheNumbersOfASingleTierStripOnly)
{
    ShowOnly({5});
    for (const int n : {3, 1, 2})
        AddClamp(n);
    CUGOTerminal* pTable = AddTable();
    pTable->RecalcData();
    EXPECT_EQ(Column(*pTable, 0), (std::vector<QString>{"1", "2", "3"}));
    // The layout's rows follow the table.
    std::vector<std::int32_t> numbers;
    for (const auto& entry : m_pGraph->m_lstClamps)
        numbers.push_back(m_project.GetClampContainer().FindClamp(entry.m_nClampID)->GetNumber());
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2, 3}));

    m_pStrip->SetTierCount(2);
    pTable->RecalcData();
    EXPECT_EQ(Column(*pTable, 0), (std::vector<QString>{"3", "1", "2"}));
}

TEST_F(UGOTerminalDataTest, HeaderAndCellsComeOnlyFromShownColumnsInFormatOrder)
{
    ShowOnly({15, 5});
    CClamp* pClamp = AddClamp(4);
    pClamp->SetNote(QStringLiteral("a#b#c"));
    CUGOTerminal* pTable = AddTable();
    pTable->RecalcData();
    EXPECT_EQ(pTable->GetHeaderRow(), (QStringList{"№ п/п", "Примечание"}));
    ASSERT_EQ(pTable->GetCells().size(), 2u);
    // Only the first '#' is doubled.
    EXPECT_EQ(pTable->GetCells()[1], (std::vector<QString>{"4", "a##b#c"}));
    EXPECT_EQ(CUGOTerminal::GetColumnText({{15, "x"}}, 3), QString());
}

TEST_F(UGOTerminalDataTest, ChangeIsReportedOnceAndAgainAfterADisplayChange)
{
    AddClamp(1);
    AddClamp(2);
    CUGOTerminal* pTable = AddTable();
    EXPECT_TRUE(pTable->RecalcData());
    EXPECT_TRUE(pTable->AreRowsChanged());
    EXPECT_FALSE(pTable->RecalcData());
    EXPECT_FALSE(pTable->AreRowsChanged());
    pTable->SetModified(true);
    EXPECT_TRUE(pTable->RecalcData());
    EXPECT_FALSE(pTable->IsModified());
    EXPECT_FALSE(pTable->RecalcData());
    pTable->SetOrientationChanged(true);
    EXPECT_TRUE(pTable->RecalcData());
    EXPECT_FALSE(pTable->IsOrientationChanged());
    EXPECT_FALSE(pTable->RecalcData());

    CUGOTerminal unbound(nullptr, 1, m_pSheet);
    unbound.SetModified(true);
    EXPECT_FALSE(unbound.RecalcData());
    EXPECT_TRUE(unbound.IsModified()) << "nothing changes without a strip";
}

TEST_F(UGOTerminalDataTest, SingleClampTableIsTitledWithItsClampAndReportsNoChangeWhenUnchanged)
{
    AddClamp(7);
    m_pStrip->SetSingleClamp(true);
    m_pStrip->SetSingleClampPrefix(QStringLiteral(":"));
    m_pStrip->SetTextVisible(true);
    m_pStrip->SetFrontText(QStringLiteral("Щит"));
    CUGOTerminal* pTable = AddTable();
    EXPECT_TRUE(pTable->RecalcData());
    EXPECT_EQ(pTable->GetTitle(), QStringLiteral("XT1:7")) << "without the inscription";
    EXPECT_FALSE(pTable->RecalcData()) << "an unchanged single-clamp table is not redrawn";
    m_pStrip->SetSingleClampPrefix(QStringLiteral("/"));
    EXPECT_TRUE(pTable->RecalcData());
    EXPECT_EQ(pTable->GetTitle(), QStringLiteral("XT1/7"));
}

TEST_F(UGOTerminalDataTest, MovedRowsMarkTheirNetsOnCircuitSheetsOnly)
{
    CPUContainer& nets = m_project.GetPUContainer();
    CClamp* pA = AddClamp(2);
    CClamp* pB = AddClamp(1);
    CClamp* pC = AddClamp(3);
    for (CClamp* pClamp : {pA, pB, pC})
        pClamp->SetPU(nets.AddPU());
    const auto clearMarks = [&] {
        for (CClamp* pClamp : {pA, pB, pC})
            pClamp->GetPU()->SetNeedsRefresh(false);
    };
    const auto marks = [&] {
        return std::vector<bool>{pA->GetPU()->NeedsRefresh(), pB->GetPU()->NeedsRefresh(),
                                 pC->GetPU()->NeedsRefresh()};
    };
    CUGOTerminal* pTable = AddTable();
    clearMarks();
    // Rows 2, 1, 3 become 1, 2, 3: the first two clamps swap places, the third stays.
    EXPECT_TRUE(pTable->RecalcData());
    EXPECT_EQ(marks(), (std::vector<bool>{true, true, false}));

    // A new table whose rows keep the layout's order marks nothing.
    m_pGraph->m_lstClamps.clear();
    for (CClamp* pClamp : {pB, pA, pC})
        m_pGraph->AddClampEntry(pClamp->GetID(), 7.0);
    CUGOTerminal fresh(nullptr, 2, m_pSheet);
    fresh.SetTerminal(m_pStrip);
    fresh.SetGraph(m_pGraph);
    clearMarks();
    fresh.RecalcData();
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false})) << "the order was kept";

    CSheetBase* pLayout = m_project.GetDocuments().CreateDocument(1)->AddSheet("Соединения");
    CUGOTerminal onLayout(nullptr, 3, pLayout);
    onLayout.SetTerminal(m_pStrip);
    onLayout.SetGraph(m_pGraph);
    pA->SetNumber(9);
    clearMarks();
    EXPECT_TRUE(onLayout.RecalcData());
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false}));

    // Directly: a longer list marks its extra entries, equal runs count once.
    clearMarks();
    pTable->MarkMovedRowNets({pA->GetID(), pB->GetID(), pC->GetID()}, {});
    EXPECT_EQ(marks(), (std::vector<bool>{true, true, true}));
}

TEST_F(UGOTerminalDataTest, RowsWithTheSameJumperAreFoundByTheirName)
{
    for (const auto& [nNumber, nGroup] :
         std::vector<std::pair<int, std::uint32_t>>{{1, 5}, {2, 5}, {3, 0}, {4, 5}, {5, 6}, {6, 6}})
        AddClamp(nNumber, nGroup);
    CUGOTerminal* pTable = AddTable();
    pTable->RecalcData();
    ASSERT_EQ(pTable->GetJumperNames().size(), 6u);
    std::vector<std::int32_t> rows;
    pTable->GetRowsWithSameJumper(0, rows);
    EXPECT_EQ(rows, (std::vector<std::int32_t>{1, 3}));
    rows.clear();
    pTable->GetRowsWithSameJumper(2, rows);
    EXPECT_TRUE(rows.empty()) << "a row without a jumper";
    pTable->GetRowsWithSameJumper(17, rows);
    EXPECT_TRUE(rows.empty());
}

TEST_F(UGOTerminalDataTest, TextStylesGoToTheirFontsOfTheFormat)
{
    CUGOTerminal* pTable = AddTable();
    CFontSettings style;
    style.m_sFontName = QStringLiteral("Arial");
    style.m_bBold = true;
    style.m_bItalic = false;
    style.m_dLineStep = 99.0;
    style.m_dHeight = 7.0;
    style.m_dNarrowing = 0.8;
    style.m_nColor = 255;
    const Format before = m_pGraph->m_format;
    pTable->SetFormatTextStyle(style, 20);
    EXPECT_EQ(m_pGraph->m_format.m_header.m_font.m_strFaceName,
              before.m_header.m_font.m_strFaceName);
    for (const int nStyle : {21, 22, 27}) {
        SCOPED_TRACE(nStyle);
        pTable->SetFormatTextStyle(style, nStyle);
        const Format::CFontFormat& font = nStyle == 21   ? m_pGraph->m_format.m_header.m_font
                                          : nStyle == 22 ? m_pGraph->m_format.m_rows.m_font
                                                         : m_pGraph->m_format.m_rows.m_cell.m_font;
        EXPECT_EQ(font.m_strFaceName, "Arial");
        EXPECT_EQ(font.m_bBold, 1);
        EXPECT_EQ(font.m_bItalic, 0);
        EXPECT_DOUBLE_EQ(font.m_dHeight, 7.0);
        EXPECT_DOUBLE_EQ(font.m_dNarrowing, 0.8);
        EXPECT_EQ(font.m_nColor, 255);
    }
    // Each style reached only its own font.
    CFontSettings other = style;
    other.m_sFontName = QStringLiteral("Other");
    pTable->SetFormatTextStyle(other, 22);
    EXPECT_EQ(m_pGraph->m_format.m_header.m_font.m_strFaceName, "Arial");
    EXPECT_EQ(m_pGraph->m_format.m_rows.m_cell.m_font.m_strFaceName, "Arial");
}

TEST_F(UGOTerminalDataTest, MarkingTakesTheStripsTwoTexts)
{
    CSheetBase* pLayout = m_project.GetDocuments().CreateDocument(1)->AddSheet("Соединения");
    CUGOTerminal* pTable =
        m_project.GetUGOTerminalContainer().CreateTable(pLayout, {50, 50}, false, true, true, true);
    pTable->SetTerminal(m_pStrip);
    m_pStrip->SetMountingUnit(QStringLiteral("А1"));
    m_pStrip->SetDeviceDesignation(QStringLiteral("П2"));
    pTable->RefreshTextFields();
    EXPECT_EQ(pTable->GetMarking().GetFirstText().GetText(), "А1");
    EXPECT_EQ(pTable->GetMarking().GetSecondText().GetText(), "П2");
    EXPECT_TRUE(pTable->GetMarking().IsDrawn());
    m_pStrip->SetDeviceDesignation(QStringLiteral("П3"));
    pTable->RefreshTextFields();
    EXPECT_EQ(pTable->GetMarking().GetSecondText().GetText(), "П3");
}
