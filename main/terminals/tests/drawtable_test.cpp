#include "main/entry/streams/streamvalues.h"
#include "main/nets/geometry/pointstream.h"
#include "main/project/projectloadstruct.h"
#include "main/terminals/tests/drawtablefixture.h"
#include "platform/core/vxerror.h"

#include <cmath>

using namespace Draxon;

namespace {

using DrawTableTest = DrawTableFixture;

// A strip table whose text drawing fails on the given text.
class CFailingTable : public CUGOTerminal
{
public:
    using CUGOTerminal::CUGOTerminal;
    void DrawText(IDocument* pDocument, std::uint32_t nGroup, double x, double y,
                  const QString& sText, std::int32_t nCode) override
    {
        if (sText == m_sFailOn)
            throw CVXError(errHostState, QStringLiteral("отказ"));
        CUGOTerminal::DrawText(pDocument, nGroup, x, y, sText, nCode);
    }
    QString m_sFailOn;
};

bool Near(const QPointF& p, double x, double y)
{
    return std::abs(p.x() - x) < 1e-9 && std::abs(p.y() - y) < 1e-9;
}

std::vector<IDrawingObject*> Drawn(IDrawingObject* pParent)
{
    std::vector<IDrawingObject*> drawn;
    for (IDrawingObject* pChild : pParent->Children()) {
        if (pChild->Type() == EObjType::Group) {
            const auto inner = Drawn(pChild);
            drawn.insert(drawn.end(), inner.begin(), inner.end());
        } else {
            drawn.push_back(pChild);
        }
    }
    return drawn;
}

bool HasSegment(IDrawingObject* pMacro, double ax, double ay, double bx, double by)
{
    for (IDrawingObject* p : Drawn(pMacro))
        if (p->Type() == EObjType::Segment && Near(p->Data().points[0], ax, ay) &&
            Near(p->Data().points[1], bx, by))
            return true;
    return false;
}

} // namespace

TEST_F(DrawTableTest, CellsAndTitleReportWhetherTheyChanged)
{
    CUGOTerminal* pTable = AddTable();
    EXPECT_EQ(pTable->GetColumnCount(), 0);
    EXPECT_EQ(pTable->SetCells({{"A", "B"}, {"1", "2"}}), 0);
    EXPECT_EQ(pTable->SetCells({{"A", "B"}, {"1", "2"}}), 1);
    EXPECT_EQ(pTable->SetCells({{"A", "B"}, {"1", "3"}}), 0);
    EXPECT_EQ(pTable->GetCellText(1, 1, true), "3");
    EXPECT_EQ(pTable->GetCellText(0, 1, false), "3");
    EXPECT_EQ(pTable->GetCellText(1, 0, false), QString());
    EXPECT_EQ(pTable->GetCellText(0, 5, true), QString());
    EXPECT_EQ(pTable->SetTitle("XT1"), 0);
    EXPECT_EQ(pTable->SetTitle("XT1"), 1);
}

TEST_F(DrawTableTest, RowCentresAndHeaderHeightFollowTheLayout)
{
    AddClamp(1, 0, 6.0);
    AddClamp(2, 0, 10.0);
    m_pGraph->m_format.m_header.m_dHeight = 8.0;
    EXPECT_DOUBLE_EQ(CDrawTable::GetClampRowCentre(*m_pGraph, 2), 8.0 + 6.0 + 5.0);
    EXPECT_DOUBLE_EQ(CDrawTable::GetClampRowCentre(*m_pGraph, 0), 0.0);
    m_pGraph->m_format.m_header.m_bShowHeader = 0;
    EXPECT_DOUBLE_EQ(CDrawTable::GetClampRowCentre(*m_pGraph, 1), 3.0);
    EXPECT_DOUBLE_EQ(CDrawTable::GetHeaderHeight(*m_pGraph, false), 8.0);
    CDrawTable::SetClampRowHeight(*m_pGraph, 5, 1.0); // past the end: nothing
    EXPECT_DOUBLE_EQ(CDrawTable::GetClampRowHeight(*m_pGraph, 5), 0.0);
}

TEST_F(DrawTableTest, DrawAsLinesDrawsTheGridAndTextsIntoAGroupOfTheTarget)
{
    CUGOTerminal* pTable = AddTable();
    pTable->SetCells({{"A", "BBBB"}, {"", "2"}});
    CObjectData macro;
    macro.eType = EObjType::Macro;
    macro.points = {QPointF(0, 0)};
    IDrawingObject* pMacro = m_pDoc->AddObject(macro);
    // Widths from the measured texts: at least 2, else the widest text + 1.
    const double w0 = std::max(2.0, pTable->MeasureCellText(0, 0).first + 1);
    const double w1 = std::max(2.0, pTable->MeasureCellText(0, 1).first + 1);
    EXPECT_EQ(pTable->MeasureCellText(1, 0), std::make_pair(0.0, 0.0));
    EXPECT_GT(w1, w0);
    pTable->DrawAsLines(pMacro->Reference());
    const double f = 2 * 3.5;
    EXPECT_DOUBLE_EQ(pTable->GetHeight(), 2 * f);
    EXPECT_DOUBLE_EQ(pTable->GetWidth(), w0 + w1);
    ASSERT_EQ(pMacro->Children().size(), 1u);
    EXPECT_EQ(pMacro->Children().front()->Type(), EObjType::Group);
    // Origin (100, 200): three row lines, three column lines.
    for (int j = 0; j <= 2; ++j)
        EXPECT_TRUE(HasSegment(pMacro, 100, 200 - j * f, 100 + w0 + w1, 200 - j * f)) << j;
    EXPECT_TRUE(HasSegment(pMacro, 100, 200, 100, 200 - 2 * f));
    EXPECT_TRUE(HasSegment(pMacro, 100 + w0, 200, 100 + w0, 200 - 2 * f));
    EXPECT_TRUE(HasSegment(pMacro, 100 + w0 + w1, 200, 100 + w0 + w1, 200 - 2 * f));
    std::vector<std::pair<QString, QPointF>> texts;
    for (IDrawingObject* p : Drawn(pMacro))
        if (p->Type() == EObjType::Text)
            texts.emplace_back(p->Data().sText, p->Data().points.front());
    ASSERT_EQ(texts.size(), 3u); // the empty cell draws nothing
    EXPECT_EQ(texts[0].first, "A");
    EXPECT_TRUE(Near(texts[0].second, 100 + w0 / 2, 200 - 0.75 * f));
    EXPECT_TRUE(Near(texts[2].second, 100 + w0 + w1 / 2, 200 - 1.75 * f));
    // Measuring leaves nothing behind on the sheet.
    EXPECT_EQ(m_pDoc->ObjectCount(), 1u);
}

TEST_F(DrawTableTest, DrawAsLinesLeavesNoGroupWhenEmptyOrFailing)
{
    CObjectData macro;
    macro.eType = EObjType::Macro;
    macro.points = {QPointF(0, 0)};
    IDrawingObject* pMacro = m_pDoc->AddObject(macro);
    CUGOTerminal* pEmpty = AddTable();
    pEmpty->DrawAsLines(pMacro->Reference());
    EXPECT_DOUBLE_EQ(pEmpty->GetWidth(), 0.0);
    EXPECT_DOUBLE_EQ(pEmpty->GetHeight(), 0.0);
    EXPECT_TRUE(pMacro->Children().empty());

    CFailingTable failing(nullptr, 1, m_pSheet);
    failing.SetCells({{"A", "B"}});
    failing.m_sFailOn = "B";
    EXPECT_THROW(failing.DrawAsLines(pMacro->Reference()), CVXError);
    EXPECT_TRUE(pMacro->Children().empty());
    EXPECT_THROW(failing.DrawAsLines(0), CVXError);
}

TEST_F(DrawTableTest, RecordSurvivesTheStreamAndOldVersionsReadTheirPart)
{
    CUGOTerminal* pTable = AddTable();
    pTable->SetCells({{"№", "Узел"}, {"1", "N1"}, {"2", QString()}});
    pTable->SetTitle("XT1");
    pTable->SetCells({{"№", "Узел"}, {"1", "N1"}, {"2", QString()}});
    omemstream out;
    pTable->Save(out);

    struct Case
    {
        std::uint32_t nVersion;
        bool bCells;
        bool bTitle;
    };
    for (const Case& test : {Case{313, true, true}, Case{302, true, true}, Case{301, true, false},
                             Case{217, true, false}}) {
        SCOPED_TRACE(test.nVersion);
        omemstream record;
        pTable->CUGOBase::Save(record);
        WriteValue(record, std::int32_t(3));
        for (const auto& row : pTable->GetCells()) {
            WriteValue(record, std::int32_t(row.size()));
            for (const QString& s : row)
                WriteString(record, s);
        }
        WriteValue(record, 12.5);
        WriteValue(record, 21.0);
        if (test.bTitle)
            WriteString(record, QStringLiteral("XT1"));
        imemstream in(record.bytes());
        CProjectLoadStruct ls(in, test.nVersion, &m_project);
        CUGOTerminal read(nullptr, 0, m_pSheet);
        EXPECT_TRUE(read.CDrawTable::Load(ls));
        EXPECT_EQ(in.remaining(), 0u);
        EXPECT_EQ(read.GetID(), pTable->GetID());
        EXPECT_EQ(read.GetCells(), pTable->GetCells());
        EXPECT_DOUBLE_EQ(read.GetWidth(), 12.5);
        EXPECT_EQ(read.GetTitle(), test.bTitle ? QStringLiteral("XT1") : QString());
        if (test.nVersion == 313) {
            omemstream again;
            read.CDrawTable::Save(again);
            EXPECT_EQ(again.bytes(), record.bytes());
        }
    }
    // Before 202 the base is the macro object's; before 194 no sizes, before 193 no cells.
    for (std::uint32_t nVersion : {201u, 193u, 192u}) {
        SCOPED_TRACE(nVersion);
        omemstream record;
        pTable->CMacroObject::Save(record);
        if (nVersion >= 193) {
            WriteValue(record, std::int32_t(1));
            WriteValue(record, std::int32_t(1));
            WriteString(record, QStringLiteral("A"));
        }
        if (nVersion >= 194) {
            WriteValue(record, 1.0);
            WriteValue(record, 2.0);
        }
        imemstream in(record.bytes());
        CProjectLoadStruct ls(in, nVersion, &m_project);
        CUGOTerminal read(nullptr, 0, m_pSheet);
        EXPECT_TRUE(read.CDrawTable::Load(ls));
        EXPECT_EQ(in.remaining(), 0u);
        EXPECT_EQ(read.GetRowCount(), nVersion >= 193 ? 1 : 0);
        EXPECT_DOUBLE_EQ(read.GetWidth(), nVersion >= 194 ? 1.0 : 0.0);
    }
}

TEST_F(DrawTableTest, DamagedRecordIsRefused)
{
    CUGOTerminal* pTable = AddTable();
    pTable->SetCells({{"A", "B"}});
    omemstream out;
    pTable->Save(out);
    const QByteArray bytes = out.bytes();
    // Cut short, and a row count far beyond the record.
    for (const QByteArray& damaged : {bytes.left(bytes.size() - 3), [&] {
                                          omemstream bad;
                                          pTable->CUGOBase::Save(bad);
                                          WriteValue(bad, std::int32_t(0x7FFFFFFF));
                                          return bad.bytes();
                                      }()}) {
        imemstream in(damaged);
        CProjectLoadStruct ls(in, 313, &m_project);
        CUGOTerminal read(nullptr, 0, m_pSheet);
        EXPECT_THROW(read.Load(ls), CVXError);
    }
}
