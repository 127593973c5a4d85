// A strip table drawn into the real host: its macro object, the cell texts, the connection-point
// objects, the jumper drawings, the designation text, host moves and hot points.

#include "main/entry/host/libraryattributes.h"
#include "main/terminals/tests/drawtablefixture.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <set>

using namespace Draxon;

namespace {

class StripTableDrawTest : public DrawTableFixture
{
protected:
    // Three clamps of 7 mm under an 8 mm header, numbers and notes shown.
    CUGOTerminal* ThreeRowTable(bool bTurned = false)
    {
        ShowOnly({5, 15});
        Column(5).m_dWidth = 10.0;
        Column(15).m_dWidth = 20.0;
        m_pGraph->m_format.m_header.m_dHeight = 8.0;
        for (int n = 1; n <= 3; ++n)
            AddClamp(n)->SetNote(QStringLiteral("прим %1").arg(n));
        return AddTable(bTurned);
    }
    std::vector<IDrawingObject*> Children(std::uint32_t nMacro, EObjType eType)
    {
        std::vector<IDrawingObject*> found;
        for (IDrawingObject* pChild : m_pDoc->Object(nMacro)->Children())
            if (pChild->Type() == eType)
                found.push_back(pChild);
        return found;
    }
    std::vector<IDrawingObject*> Segments(std::uint32_t nMacro, std::int32_t nStyle)
    {
        std::vector<IDrawingObject*> found;
        for (IDrawingObject* p : Children(nMacro, EObjType::Segment))
            if (p->Data().style.nLineStyle == nStyle)
                found.push_back(p);
        return found;
    }
    static CDPoint At(const IDrawingObject* pObject)
    {
        const QPointF p = pObject->Data().points.front();
        return CDPoint(p.x(), p.y());
    }
};

TEST_F(StripTableDrawTest, TableIsOneMacroObjectWithGridPointObjectsAndDesignation)
{
    CUGOTerminal* pTable = ThreeRowTable();
    const std::uint32_t R = pTable->Draw(m_pDoc, true);
    ASSERT_NE(R, 0u);
    EXPECT_EQ(pTable->GetReference(), R);
    EXPECT_TRUE(pTable->m_nHostFlags & CUGOTerminal::kDrawnFlag);
    ASSERT_EQ(Children(R, EObjType::Table).size(), 1u);
    EXPECT_EQ(Children(R, EObjType::Table).front()->Data().table.RowCount(), 4);

    // One tagged point object per connection point, the holding point gone.
    const std::vector<IDrawingObject*> points = Children(R, EObjType::Point);
    ASSERT_EQ(points.size(), 6u);
    for (std::size_t k = 0; k < points.size(); ++k) {
        std::int32_t nKey2 = 0;
        std::int32_t nKey3 = 0;
        EXPECT_EQ(GetLibraryAttribute(points[k]->Reference(), &nKey2, &nKey3), 10001 + k);
        EXPECT_EQ(nKey2, 3);
        EXPECT_EQ(nKey3, std::int32_t(pTable->GetID()));
        EXPECT_TRUE(At(points[k]).Coincides(pTable->GetClampPoints()[k].point));
    }
    // Row 2's in-side point: on the anchor's x, 8 + 7 + 3.5 below it.
    EXPECT_TRUE(At(points[2]).Coincides(CDPoint(100.0, 200.0 - 18.5)));
    const double L = std::floor(pTable->GetWidth() * 100 + 0.5) / 100;
    EXPECT_TRUE(At(points[3]).Coincides(CDPoint(100.0 + L, 200.0 - 18.5)));

    // The designation text above the table, tagged, showing the strip's view designation.
    const std::vector<IDrawingObject*> texts = Children(R, EObjType::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.front()->Data().sText, m_pStrip->GetViewFullMark(true));
    EXPECT_EQ(pTable->FindSubObjectByAttribute(R, std::int32_t(EObjType::Text), 3, 0),
              texts.front()->Reference());
    EXPECT_GT(texts.front()->BoundingBox().bottom(), 200.0);

    QTemporaryDir dir;
    const QString sPath = dir.filePath("table.svg");
    m_pDoc->RenderSvg(sPath);
    QFile file(sPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString sSvg = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(sSvg.contains(m_pStrip->GetViewFullMark(true)));
    EXPECT_TRUE(sSvg.contains(QStringLiteral("прим 3")));
}

TEST_F(StripTableDrawTest, RedrawRebuildsTheSameMacroObjectInPlace)
{
    CUGOTerminal* pTable = ThreeRowTable();
    EXPECT_EQ(pTable->Rebuild(m_pDoc), 0u) << "a table without host object";
    const std::uint32_t R = pTable->Draw(m_pDoc, true);
    const std::size_t nObjects = m_pDoc->ObjectCount();
    const CDPoint designation = pTable->GetDesignationText().GetPosition();

    m_project.GetClampContainer()
        .FindClamp(m_pGraph->m_lstClamps[1].m_nClampID)
        ->SetNote(QStringLiteral("новое"));
    pTable->RecalcData();
    EXPECT_EQ(pTable->Rebuild(m_pDoc), R);
    EXPECT_EQ(m_pDoc->ObjectCount(), nObjects);
    EXPECT_EQ(Children(R, EObjType::Table).size(), 1u);
    EXPECT_EQ(Children(R, EObjType::Point).size(), 6u);
    EXPECT_EQ(Children(R, EObjType::Text).size(), 1u);
    EXPECT_TRUE(pTable->GetDesignationText().GetPosition().Coincides(designation));
    EXPECT_EQ(Text(Children(R, EObjType::Table).front()->Data().table, 2, 1),
              QStringLiteral("новое"));
}

TEST_F(StripTableDrawTest, AnchorAndDesignationFollowTheMovedAndTurnedMacroObject)
{
    CUGOTerminal* pTable = ThreeRowTable();
    const std::uint32_t R = pTable->Draw(m_pDoc, true);
    const CDPoint anchor = pTable->GetAnchor();
    const CDPoint text = pTable->GetDesignationText().GetPosition();
    IDrawingObject* pMacro = m_pDoc->Object(R);
    CObjectData data = pMacro->Data();
    data.points = {QPointF(30, -20)};
    pMacro->SetData(data);
    pMacro->Update();
    pTable->SyncFromHost(m_pDoc, 0xFFFFFFFFu);
    EXPECT_TRUE(pTable->GetAnchor().Coincides(anchor + CDPoint(30, -20)));
    EXPECT_TRUE(pTable->GetDesignationText().GetPosition().Coincides(text + CDPoint(30, -20)));

    data.dAngle = 90;
    pMacro->SetData(data);
    pMacro->Update();
    pTable->SyncFromHost(m_pDoc, R);
    // Turned about the placement point (30, -20) by a quarter turn.
    EXPECT_TRUE(pTable->GetAnchor().Coincides(CDPoint(30 - anchor.y, -20 + anchor.x)));
}

TEST_F(StripTableDrawTest, HotPointsAndTheirNames)
{
    CUGOTerminal* pTable = ThreeRowTable();
    const std::uint32_t R = pTable->Draw(m_pDoc, true);
    double x = 0;
    double y = 0;
    QString sText;
    ASSERT_TRUE(pTable->GetHotPoint(0, x, y, sText));
    // The in-side edge at the middle of the first row.
    EXPECT_DOUBLE_EQ(x, 100.0);
    EXPECT_DOUBLE_EQ(y, 200.0 - 8.0 - 3.5);
    EXPECT_EQ(sText, "0");
    ASSERT_TRUE(pTable->GetHotPoint(1, x, y, sText));
    EXPECT_TRUE(CDPoint(x, y).Coincides(pTable->GetDesignationText().GetPosition()));
    EXPECT_TRUE(sText.isEmpty());
    EXPECT_FALSE(pTable->GetHotPoint(2, x, y, sText));
    ASSERT_TRUE(pTable->GetHotPointName(0, sText));
    EXPECT_EQ(sText, QStringLiteral("Точка вставки"));
    ASSERT_TRUE(pTable->GetHotPointName(1, sText));
    EXPECT_EQ(sText, QStringLiteral("Переместить текст"));
    EXPECT_FALSE(pTable->GetHotPointName(2, sText));
    EXPECT_FALSE(pTable->MoveHotPoint(2, CDPoint()));

    // The text's hot point moves the one text object; nothing is redrawn.
    IDrawingObject* pHostTable = Children(R, EObjType::Table).front();
    const QRectF tableBox = pHostTable->BoundingBox();
    IDrawingObject* pText = Children(R, EObjType::Text).front();
    const CDPoint textAt = At(pText);
    const std::size_t nObjects = m_pDoc->ObjectCount();
    ASSERT_TRUE(pTable->MoveHotPoint(1, CDPoint(x + 5, y - 3)));
    EXPECT_TRUE(At(pText).Coincides(textAt + CDPoint(5, -3)));
    EXPECT_TRUE(pHostTable->Exists());
    EXPECT_EQ(pHostTable->BoundingBox(), tableBox);
    EXPECT_EQ(m_pDoc->ObjectCount(), nObjects);
    EXPECT_TRUE(pTable->GetDesignationText().GetPosition().Coincides(CDPoint(x + 5, y - 3)));

    // The insertion point moves the macro object; the anchor follows.
    ASSERT_TRUE(pTable->MoveHotPoint(0, CDPoint(150, 120)));
    ASSERT_TRUE(pTable->GetHotPoint(0, x, y, sText));
    EXPECT_TRUE(pTable->ToSheet(CDPoint(x, y)).Coincides(CDPoint(150, 120)));
    EXPECT_TRUE(pTable->GetAnchor().Coincides(CDPoint(150, 120 + 11.5)));
}

TEST_F(StripTableDrawTest, HidingTheHeaderMovesAnchorAndTextByTheHeaderHeight)
{
    CUGOTerminal* pTable = ThreeRowTable();
    pTable->Draw(m_pDoc, true);
    const CDPoint anchor = pTable->GetAnchor();
    const CDPoint text = pTable->GetDesignationText().GetPosition();
    pTable->ShiftForHeader(true);
    EXPECT_TRUE(pTable->GetAnchor().Coincides(anchor - CDPoint(0, 8)));
    EXPECT_TRUE(pTable->GetDesignationText().GetPosition().Coincides(text - CDPoint(0, 8)));
    pTable->ShiftForHeader(false);
    EXPECT_TRUE(pTable->GetAnchor().Coincides(anchor));
    EXPECT_TRUE(pTable->GetDesignationText().GetPosition().Coincides(text));
}

TEST_F(StripTableDrawTest, FirstJumperViewDrawsEachLaneItsBracketFurtherOut)
{
    ShowOnly({5, 15});
    // Rows 0 and 3 jumpered, and inside them rows 1 and 2: two lanes.
    AddClamp(1, 1);
    AddClamp(2, 2);
    AddClamp(3, 2);
    AddClamp(4, 1);
    AddClamp(5, 100)->SetKind(1);
    m_pStrip->SetJumperView(0);
    CUGOTerminal* pTable = AddTable();
    const std::uint32_t R = pTable->Draw(m_pDoc, true);
    ASSERT_EQ(pTable->GetJumperLanes().size(), 2u);
    const std::vector<IDrawingObject*> brackets = Segments(R, 1);
    ASSERT_EQ(brackets.size(), 6u);
    std::set<double> lines;
    for (const IDrawingObject* p : brackets) {
        const auto& pts = p->Data().points;
        if (pts[0].x() == pts[1].x())
            lines.insert(pts[0].x());
    }
    EXPECT_EQ(lines, (std::set<double>{96.0, 98.0}));
    EXPECT_TRUE(Children(R, EObjType::Circle).empty());
}

TEST_F(StripTableDrawTest, SecondJumperViewMarksEveryEntryAndJoinsThem)
{
    struct Case
    {
        const char* pszWhat;
        int nSecondColumn;
        std::size_t nMarks;
        std::size_t nSegments;
    };
    const Case cases[] = {
        {"a jumper over three rows", 16, 3, 2},
        {"no jumper-symbol column", 15, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        m_pGraph->m_lstClamps.clear();
        ShowOnly({5, c.nSecondColumn});
        m_pStrip->SetJumperView(1);
        AddClamp(1, 7);
        AddClamp(2, 7);
        AddClamp(3, 7);
        AddClamp(4, 100)->SetKind(1);
        CUGOTerminal* pTable = AddTable();
        const std::uint32_t R = pTable->Draw(m_pDoc, true);
        const std::vector<IDrawingObject*> marks = Children(R, EObjType::Circle);
        ASSERT_EQ(marks.size(), c.nMarks);
        EXPECT_EQ(Segments(R, 2).size(), c.nSegments);
        if (c.nMarks == 0)
            continue;
        // The marks stand in the jumper column, one per row, each on its row's centre line.
        const double x = 100.0 + pTable->GetJumperColumnOffset();
        for (std::size_t k = 0; k < marks.size(); ++k) {
            EXPECT_DOUBLE_EQ(marks[k]->Data().dRadius, 1.0);
            EXPECT_EQ(marks[k]->Data().style.nLineStyle, 2);
            EXPECT_TRUE(
                At(marks[k]).Coincides(CDPoint(x, pTable->GetConnections()[k].m_points.front().y)));
        }
        // A segment leaves a mark 1 below it and ends 1 above the next.
        const auto& first = Segments(R, 2).front()->Data().points;
        EXPECT_DOUBLE_EQ(first[0].y(), At(marks[0]).y - 1);
        EXPECT_DOUBLE_EQ(first[1].y(), At(marks[1]).y + 1);
    }
}

TEST_F(StripTableDrawTest, LocationTextAndViewName)
{
    CUGOTerminal* pTable = ThreeRowTable();
    pTable->Draw(m_pDoc, true);
    std::int32_t nCount = 0;
    const QString sZone = m_pDoc->ZoneText(QPointF(100, 200), nCount);
    EXPECT_EQ(pTable->GetLocationText(), nCount > 0 ? sZone : QString());
    EXPECT_EQ(pTable->GetViewName(), QStringLiteral("1"));
    // Outside every frame the host gives no zone: the text is stored empty.
    pTable->SetAnchor(CDPoint(-5000, -5000));
    pTable->UpdateLocationText();
    EXPECT_TRUE(pTable->GetLocationText().isEmpty());
}

} // namespace
