#include "main/symbols/tests/layoutsheetfixture.h"

#include "main/entry/host/libraryattributes.h"
#include "main/symbols/zpaxis.h"

namespace {

using ZPAxisTest = LayoutSheetFixture;

} // namespace

TEST_F(ZPAxisTest, DrawsArrowedAxesWithUprightLabelsAroundTheOrigin)
{
    CZPAxis axis(7, m_pSheet, nullptr);
    axis.SetOrigin(CDPoint(100, 50));
    const std::uint32_t nReference = axis.Draw(m_pDoc, true);
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(nReference);
    ASSERT_TRUE(pMacro);
    EXPECT_EQ(pMacro->Type(), Draxon::EObjType::Macro);
    EXPECT_EQ(axis.GetReference(), nReference) << "bound to the axes";
    EXPECT_EQ(CountOfType(pMacro, Draxon::EObjType::Segment), 8u);
    const struct
    {
        double ax, ay, bx, by;
    } segments[] = {{100, 50, 130, 50}, {100, 50, 100, 80}, {125, 51, 130, 50}, {125, 49, 130, 50},
                    {125, 51, 125, 49}, {99, 75, 100, 80},  {101, 75, 100, 80}, {99, 75, 101, 75}};
    for (const auto& s : segments) {
        Draxon::IDrawingObject* pSegment = FindSegment(pMacro, s.ax, s.ay, s.bx, s.by);
        ASSERT_TRUE(pSegment) << s.ax << "," << s.ay << " - " << s.bx << "," << s.by;
        EXPECT_EQ(pSegment->Data().style.nLineStyle, 7);
    }
    Draxon::IDrawingObject* pX = FindText(pMacro, 126, 54);
    Draxon::IDrawingObject* pY = FindText(pMacro, 104, 76);
    ASSERT_TRUE(pX);
    ASSERT_TRUE(pY);
    EXPECT_EQ(pX->Data().sText, "X");
    EXPECT_EQ(pY->Data().sText, "Y");
    EXPECT_FALSE(pY->Data().bItalic);
    EXPECT_DOUBLE_EQ(pY->Data().dHeight, 5.0);
}

TEST_F(ZPAxisTest, HotPointAnswersOnlyIndexZero)
{
    CZPAxis axis(7, m_pSheet, nullptr);
    axis.SetOrigin(CDPoint(12.3456, -7));
    double x = 0, y = 0;
    QString sText;
    ASSERT_EQ(axis.GetHotPoint(0, x, y, sText), 1);
    EXPECT_EQ(x, 12.3456);
    EXPECT_EQ(y, -7.0);
    EXPECT_EQ(sText, "0");
    // The hint is in sheet coordinates rounded to two decimals first.
    ASSERT_EQ(axis.GetHotPointText(0, sText), 1);
    EXPECT_EQ(sText, "X:12.350,Y:-7.000");
    axis.SetPoint(CDPoint(10, 5));
    ASSERT_EQ(axis.GetHotPointText(0, sText), 1);
    EXPECT_EQ(sText, "X:22.350,Y:-2.000");

    sText = QStringLiteral("kept");
    EXPECT_EQ(axis.GetHotPoint(1, x, y, sText), 0);
    EXPECT_EQ(axis.GetHotPointText(-1, sText), 0);
    EXPECT_EQ(axis.SetHotPoint(m_pDoc, 1, CDPoint(1, 1)), 0);
    EXPECT_EQ(sText, "kept");
    EXPECT_EQ(axis.GetOrigin().x, 12.3456) << "a refused move changes nothing";
}

TEST_F(ZPAxisTest, MovingTheOriginRedrawsOnlyItsOwnMacroObject)
{
    CZPAxis other(8, m_pSheet, nullptr);
    other.Draw(m_pDoc, true);
    CZPAxis axis(7, m_pSheet, nullptr);
    const std::uint32_t nReference = axis.Draw(m_pDoc, true);
    Draxon::IDrawingObject* pForeign = AddForeignSegment();
    const std::size_t nObjects = m_pDoc->ObjectCount();

    ASSERT_EQ(axis.SetHotPoint(m_pDoc, 0, CDPoint(20, 10)), 1);
    EXPECT_EQ(axis.GetOrigin().x, 20.0);
    EXPECT_TRUE(pForeign->Exists());
    EXPECT_EQ(m_pDoc->ObjectCount(), nObjects);
    EXPECT_NE(other.GetReference(), 0u);
    EXPECT_EQ(CountOfType(m_pDoc->Object(other.GetReference()), Draxon::EObjType::Segment), 8u);
    Draxon::IDrawingObject* pMacro = m_pDoc->Object(nReference);
    ASSERT_TRUE(pMacro);
    EXPECT_EQ(pMacro->Children().size(), 1u) << "one group, the old content gone";
    EXPECT_EQ(CountOfType(pMacro, Draxon::EObjType::Segment), 8u);
    EXPECT_TRUE(FindSegment(pMacro, 20, 10, 50, 10));
    EXPECT_FALSE(FindSegment(pMacro, 0, 0, 30, 0));
}

TEST_F(ZPAxisTest, RecordRoundTripsAndAFailedBaseKeepsTheOrigin)
{
    CZPAxis axis(7, m_pSheet, nullptr);
    axis.SetOrigin(CDPoint(12.5, -3.25));
    omemstream out;
    axis.Save(out);

    CZPAxis loaded(0, nullptr, nullptr);
    std::size_t nRemaining = 1;
    ASSERT_TRUE(LoadRecord(loaded, out.bytes(), kCurrentVersion, &nRemaining));
    EXPECT_EQ(nRemaining, 0u);
    EXPECT_EQ(loaded.GetID(), 7u);
    EXPECT_EQ(loaded.GetSheet(), m_pSheet);
    EXPECT_EQ(loaded.GetOrigin().x, 12.5);
    EXPECT_EQ(loaded.GetOrigin().y, -3.25);

    // A record naming a sheet the project lacks, and one cut short.
    CZPAxis orphan(7, nullptr, nullptr);
    orphan.SetOrigin(CDPoint(1, 2));
    omemstream orphanOut;
    orphan.Save(orphanOut);
    for (const QByteArray& bytes : {orphanOut.bytes(), out.bytes().left(out.bytes().size() - 3)}) {
        CZPAxis failed(0, nullptr, nullptr);
        EXPECT_FALSE(LoadRecord(failed, bytes, kCurrentVersion));
        EXPECT_EQ(failed.GetOrigin().x, 0.0);
        EXPECT_EQ(failed.GetOrigin().y, 0.0);
    }
}
