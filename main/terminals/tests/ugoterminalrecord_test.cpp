// The terminal-strip table's record in the project stream: its exact bytes, the fields each
// stream version carries, damaged records, copying and the id index.

#include "main/entry/streams/streamvalues.h"
#include "main/nets/geometry/pointstream.h"
#include "main/project/projectloadstruct.h"
#include "main/terminals/tests/drawtablefixture.h"
#include "platform/core/vxerror.h"

namespace {

using UGOTerminalRecordTest = DrawTableFixture;

// The table-drawing part of a record as the version stored it, with no cells and no title.
void WriteDrawTablePart(omemstream& out, const CUGOTerminal& table, std::uint32_t v)
{
    if (v >= 202)
        table.CUGOBase::Save(out);
    else
        table.CMacroObject::Save(out);
    if (v >= 193)
        WriteValue(out, std::int32_t(0));
    if (v >= 194) {
        WriteValue(out, 0.0);
        WriteValue(out, 0.0);
    }
    if (v >= 302)
        WriteString(out, QString());
}

QByteArray Bytes(const auto& writer)
{
    omemstream out;
    writer(out);
    return out.bytes();
}

} // namespace

TEST_F(UGOTerminalRecordTest, RecordHasItsExactBytes)
{
    CUGOTerminal* pTable = m_project.GetUGOTerminalContainer().CreateTable(
        m_pSheet, {1.5, -2.0}, true, false, true, false);
    pTable->SetTerminal(m_pStrip);
    const QByteArray drawTable = Bytes([&](omemstream& out) { pTable->CDrawTable::Save(out); });
    const QByteArray marking = Bytes([&](omemstream& out) { pTable->GetMarking().Save(out); });
    const QByteArray designation =
        Bytes([&](omemstream& out) { pTable->GetDesignationText().Save(out); });
    const QByteArray stripID =
        Bytes([&](omemstream& out) { WriteValue(out, std::uint32_t(m_pStrip->GetID())); });
    ASSERT_EQ(stripID.size(), 4);

    const auto expected = [&](const QByteArray& id) {
        return drawTable +
               QByteArray::fromHex("000000000000F83F"
                                   "00000000000000C0" // anchor
                                   "00"               // location text
                                   "00000000"         // jumper names
                                   "01"
                                   "00"
                                   "00"          // header in first column, numbers, orientation
                                   "00000000") + // connection points
               id +
               QByteArray::fromHex("00") + marking + designation +
               QByteArray::fromHex("01"
                                   "0000"
                                   "00"); // designation shown, host flags, view name
    };
    EXPECT_EQ(Bytes([&](omemstream& out) { pTable->Save(out); }).toHex(),
              expected(stripID).toHex());

    // Without a strip the record names none, whatever id the table remembers.
    pTable->SetTerminal(nullptr);
    pTable->SetTerminalID(m_pStrip->GetID());
    EXPECT_EQ(Bytes([&](omemstream& out) { pTable->Save(out); }).toHex(),
              expected(QByteArray(4, '\0')).toHex());
}

TEST_F(UGOTerminalRecordTest, EachVersionReadsTheFieldsItCarries)
{
    CUGOTerminal source(nullptr, 17, m_pSheet);
    // The marking and the text field change their own layout at 309: the versions that carry
    // them are written in the current one.
    const std::uint32_t versions[] = {114, 115, 142, 143, 150, 152, 153,
                                      157, 193, 194, 200, 224, 269, 313};
    for (const std::uint32_t v : versions) {
        SCOPED_TRACE(v);
        omemstream out;
        if (v >= 115) {
            WriteDrawTablePart(out, source, v);
            WriteCDPoint(out, CDPoint(3.0, 4.0));
            if (v >= 143 && v <= 152) {
                WriteValue(out, std::int32_t(77));
                WriteValue(out, std::int32_t(88));
            }
            if (v >= 157)
                WriteString(out, QStringLiteral("Шкаф 1"));
            if (v >= 193) {
                WriteValue(out, std::int32_t(2));
                WriteString(out, QStringLiteral("1"));
                WriteString(out, QString());
                WriteValue(out, std::uint8_t(1));
            }
            if (v >= 269)
                WriteValue(out, std::uint8_t(0));
            if (v >= 194) {
                WriteValue(out, std::uint8_t(1));
                WriteValue(out, std::int32_t(1));
                WriteCDPoint(out, CDPoint(5.0, 6.0));
            }
            if (v >= 224)
                WriteValue(out, std::uint32_t(42));
            if (v >= 270) {
                WriteValue(out, std::uint8_t(0));
                source.GetMarking().Save(out);
                source.GetDesignationText().Save(out);
                WriteValue(out, std::uint8_t(0));
            }
            if (v >= 275)
                WriteValue(out, std::int16_t(1));
            if (v >= 289)
                WriteString(out, QStringLiteral("2"));
        }
        // A byte of the next record follows: the table must stop before it.
        WriteValue(out, std::uint8_t(0xAB));
        imemstream in(out.bytes());
        CProjectLoadStruct ls(in, v, &m_project);
        CUGOTerminal read(nullptr, 0, nullptr);
        EXPECT_TRUE(read.Load(ls));
        EXPECT_EQ(in.remaining(), 1u);
        if (v < 115) {
            EXPECT_EQ(read.GetID(), 0u);
            continue;
        }
        EXPECT_EQ(read.GetID(), 17u);
        EXPECT_EQ(read.GetSheet(), m_pSheet);
        EXPECT_DOUBLE_EQ(read.GetAnchor().y, 4.0);
        EXPECT_EQ(read.GetLocationText(), v >= 157 ? QStringLiteral("Шкаф 1") : QString());
        EXPECT_EQ(read.GetJumperNames().size(), v >= 193 ? 2u : 0u);
        EXPECT_EQ(read.m_bHeaderInFirstColumn, v >= 193 ? 1 : 0);
        // Before 269 the numbers keep their default: horizontal.
        EXPECT_EQ(read.m_bNumbersHorizontal, v >= 269 ? 0 : 1);
        EXPECT_EQ(read.IsOrientationChanged(), v >= 194);
        EXPECT_EQ(read.GetConnectionPoints().size(), v >= 194 ? 1u : 0u);
        EXPECT_EQ(read.GetTerminalID(), v >= 224 ? 42u : 0u);
        EXPECT_EQ(read.GetShowAppDesignation(), v < 270);
        EXPECT_EQ(read.m_bShowDesignation, v >= 270 ? 0 : 1);
        EXPECT_EQ(read.m_nHostFlags, v >= 275 ? 1 : 0);
        EXPECT_EQ(read.GetViewName(), v >= 289 ? QStringLiteral("2") : QString());
    }
}

TEST_F(UGOTerminalRecordTest, DamagedRecordsAreRefused)
{
    CUGOTerminal* pTable =
        m_project.GetUGOTerminalContainer().CreateTable(m_pSheet, {}, false, true, true, true);
    pTable->SetTerminal(m_pStrip);
    const QByteArray whole = Bytes([&](omemstream& out) { pTable->Save(out); });
    const QByteArray drawTable = Bytes([&](omemstream& out) { pTable->CDrawTable::Save(out); });
    std::vector<QByteArray> damaged;
    // Cut anywhere in the table's own fields.
    for (qsizetype n = drawTable.size() + 1; n < whole.size(); n += 7)
        damaged.push_back(whole.left(n));
    damaged.push_back(whole.left(whole.size() - 1));
    // Counts far beyond what is left, before anything is allocated for them.
    for (const int nBadField : {0, 1}) {
        omemstream out;
        pTable->CDrawTable::Save(out);
        WriteCDPoint(out, CDPoint());
        WriteString(out, QString());
        WriteValue(out, std::int32_t(nBadField == 0 ? 0x7FFFFFFF : 0));
        if (nBadField == 1) {
            WriteValue(out, std::uint8_t(0)); // header in first column
            WriteValue(out, std::uint8_t(1)); // numbers
            WriteValue(out, std::uint8_t(0)); // orientation
            WriteValue(out, std::int32_t(-1));
        }
        damaged.push_back(out.bytes());
    }
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        imemstream in(bytes);
        CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
        CUGOTerminal read(nullptr, 0, nullptr);
        try {
            read.Load(ls);
            ADD_FAILURE() << "a damaged record was read";
        } catch (const CVXError& error) {
            EXPECT_TRUE(error.Message().contains(QStringLiteral("таблицы")))
                << error.Message().toStdString();
        }
    }
}

TEST_F(UGOTerminalRecordTest, RecordReadsBackWhatWasSaved)
{
    CUGOTerminal* pTable = m_project.GetUGOTerminalContainer().CreateTable(m_pSheet, {10, 20}, true,
                                                                           false, false, true);
    pTable->SetTerminal(m_pStrip);
    pTable->SetOrientationChanged(true);
    pTable->m_nHostFlags = CUGOTerminal::kDrawnFlag;
    const QByteArray bytes = Bytes([&](omemstream& out) { pTable->Save(out); });
    imemstream in(bytes);
    CProjectLoadStruct ls(in, CProject::kFormatVersion, &m_project);
    CUGOTerminal read(nullptr, 0, nullptr);
    ASSERT_TRUE(read.Load(ls));
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(read.GetTerminalID(), m_pStrip->GetID());
    // Bound to its strip again, it writes what it read.
    read.SetTerminal(m_pStrip);
    EXPECT_EQ(Bytes([&](omemstream& out) { read.Save(out); }).toHex(), bytes.toHex());
}

TEST_F(UGOTerminalRecordTest, CopyTakesPlacementAndDisplayButNotTheWorkingLists)
{
    CUGOTerminal table(nullptr, 5, m_pSheet, {7, 8}, true, false, false, true);
    table.SetTerminal(m_pStrip);
    table.SetTerminalID(m_pStrip->GetID());
    table.SetGraph(m_pGraph);
    table.SetModified(true);
    table.SetOrientationChanged(true);
    table.m_nHostFlags = 1;
    table.AddConnectionPoint({1, 1});
    table.GetMarking().GetFirstText().SetText("А1");

    const CUGOTerminal copy(table);
    EXPECT_EQ(copy.GetID(), 5u);
    EXPECT_EQ(copy.GetSheet(), m_pSheet);
    EXPECT_EQ(copy.GetTerminal(), m_pStrip);
    EXPECT_DOUBLE_EQ(copy.GetAnchor().x, 7.0);
    EXPECT_EQ(copy.m_bHeaderInFirstColumn, 1);
    EXPECT_EQ(copy.m_bNumbersHorizontal, 0);
    EXPECT_EQ(copy.m_bShowDesignation, 0);
    EXPECT_TRUE(copy.GetShowAppDesignation());
    EXPECT_TRUE(copy.IsModified());
    EXPECT_EQ(copy.m_nHostFlags, 1);
    EXPECT_EQ(const_cast<CUGOTerminal&>(copy).GetMarking().GetFirstText().GetText(), "А1");
    // Bound again by the container and the strip; the marks start clear.
    EXPECT_EQ(copy.GetTerminalID(), 0u);
    EXPECT_EQ(copy.GetGraph(), nullptr);
    EXPECT_FALSE(copy.IsOrientationChanged());
    EXPECT_TRUE(copy.GetClampPoints().empty());
    EXPECT_EQ(copy.GetItemContainer(), nullptr);
}

TEST_F(UGOTerminalRecordTest, NewIdIsFollowedByTheIndexOfItsContainer)
{
    CUGOTerminalContainer& tables = m_project.GetUGOTerminalContainer();
    CUGOTerminal* pTable = tables.CreateTable(m_pSheet, {}, false, true, true, true);
    const std::uint32_t nOld = pTable->GetID();
    pTable->SetID(900);
    EXPECT_EQ(tables.GetUGOTerminalByID(900), pTable);
    EXPECT_EQ(tables.GetUGOTerminalByID(nOld), nullptr);

    CUGOTerminal loose(nullptr, 3, m_pSheet);
    loose.SetID(4);
    EXPECT_EQ(loose.GetID(), 4u);
    EXPECT_EQ(tables.GetUGOTerminalByID(4), nullptr);
}

TEST_F(UGOTerminalRecordTest, CircuitSheetsNeverShowTheApparatusDesignation)
{
    CSheetBase* pLayout = m_project.GetDocuments().CreateDocument(1)->AddSheet("Соединения");
    CUGOTerminal onCircuit(nullptr, 1, m_pSheet, {}, false, true, true, true);
    CUGOTerminal onLayout(nullptr, 2, pLayout, {}, false, true, true, true);
    EXPECT_FALSE(onCircuit.IsMarkingShown());
    EXPECT_FALSE(onCircuit.GetShowAppDesignation()) << "the stored flag is cleared";
    EXPECT_TRUE(onLayout.IsMarkingShown());
    EXPECT_EQ(onCircuit.GetSymbolType(), CUGOBase::kTerminalTable);
    EXPECT_TRUE(onCircuit.GetMechanicalPoints().empty());
}

TEST_F(UGOTerminalRecordTest, AnchorIsRoundedToHundredths)
{
    CUGOTerminal table(nullptr, 1, m_pSheet);
    table.SetAnchor({1.234567, -2.006});
    EXPECT_DOUBLE_EQ(table.GetAnchor().x, 1.23);
    EXPECT_NEAR(table.GetAnchor().y, -2.01, 1e-12);
}
