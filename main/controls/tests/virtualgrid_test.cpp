#include "main/controls/virtualgrid.h"

#include "platform/win/windowmessages.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QHeaderView>
#include <QPainter>
#include <QSvgGenerator>
#include <QTest>

namespace {

// A window with a handle that counts the column-resized messages it gets.
class CListener : public QWidget
{
public:
    CListener()
    {
        VXWin::CreateWindowHandle(this, [this](const VXWin::SMessage& message, const auto&) {
            if (message.nMessage == CVirtualGrid::ColumnResizedMessage() && message.wParam == 0 &&
                message.lParam == 0)
                ++m_nResized;
            return std::int64_t{0};
        });
    }
    int m_nResized = 0;
};

class VirtualGridHeaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_parent.resize(600, 300);
        auto* pGrid = new CVirtualGrid(&m_parent);
        pGrid->setObjectName("reportGrid");
        pGrid->setGeometry(0, 0, 600, 300);
        // Three header lines: "Провод" over columns 0 and 1 on line 0, their own items below.
        for (int i = 0; i < 3; ++i)
            pGrid->InsertColumn(i, QString(), 60);
        pGrid->SetHeaderLineCount(3);
        pGrid->AddHeaderItem(0, 0, 0, 1, "Провод");
        pGrid->AddHeaderItem(1, 2, 0, 0, "Откуда");
        pGrid->AddHeaderItem(1, 2, 1, 1, "Куда");
        pGrid->AddHeaderItem(0, 2, 2, 2, "Длина, м", Qt::AlignRight);
        m_parent.show();
    }
    CVirtualGrid& Grid() { return *m_parent.findChild<CVirtualGrid*>("reportGrid"); }

    CListener m_parent;
};

TEST_F(VirtualGridHeaderTest, HeaderLinesSpanAndFollowTheColumns)
{
    const int nBase = Grid().GetBaseRowHeight();
    EXPECT_EQ(Grid().GetHeaderHeight(), 3 * nBase);
    EXPECT_EQ(Grid().horizontalHeader()->height(), 3 * nBase);
    EXPECT_EQ(Grid().viewport()->geometry().top() - Grid().frameWidth(), 3 * nBase);

    const auto& items = Grid().GetHeaderItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].rect, QRect(0, 0, 120, nBase));
    EXPECT_EQ(items[1].rect, QRect(0, nBase, 60, 2 * nBase));
    EXPECT_EQ(items[3].rect, QRect(120, 0, 60, 3 * nBase));

    Grid().SetColumnWidth(0, 100);
    EXPECT_EQ(items[0].rect, QRect(0, 0, 160, nBase)) << "the span grows with its first column";
    EXPECT_EQ(items[2].rect, QRect(100, nBase, 60, 2 * nBase));
    EXPECT_EQ(items[3].rect.left(), 160);

    // Inserting a column before the span moves the span with its columns.
    Grid().InsertColumn(0, "№", 40);
    EXPECT_EQ(items[0].nFirstColumn, 1);
    EXPECT_EQ(items[0].rect, QRect(40, 0, 160, nBase));
}

TEST_F(VirtualGridHeaderTest, ItemsOutsideTheHeaderAreRefused)
{
    EXPECT_EQ(Grid().AddHeaderItem(3, 3, 0, 0, "x"), -1) << "below the last line";
    EXPECT_EQ(Grid().AddHeaderItem(0, 0, 2, 3, "x"), -1) << "past the last column";
    EXPECT_EQ(Grid().AddHeaderItem(1, 0, 0, 0, "x"), -1) << "lines reversed";
    EXPECT_EQ(Grid().GetHeaderItems().size(), 4u);
    Grid().RemoveAll();
    EXPECT_TRUE(Grid().GetHeaderItems().empty());
    EXPECT_EQ(Grid().columnCount(), 0);
}

TEST_F(VirtualGridHeaderTest, RowsStartAtTheLeftEdge)
{
    Grid().setRowCount(1);
    Grid().setItem(0, 0, new CBCGBGridItem("1"));
    EXPECT_EQ(Grid().visualRect(Grid().model()->index(0, 0)).left(), 0);
    EXPECT_EQ(Grid().viewport()->geometry().left(), Grid().frameWidth());
}

TEST_F(VirtualGridHeaderTest, EveryWidthSetReachesTheParentOrTheOwner)
{
    ASSERT_NE(CVirtualGrid::ColumnResizedMessage(), 0u);
    EXPECT_EQ(CVirtualGrid::ColumnResizedMessage(),
              VXWin::RegisterWindowMessage("VIRT_GRID_COLUMN_RESIZED"));
    m_parent.m_nResized = 0;
    Grid().SetColumnWidth(1, 90);
    EXPECT_EQ(m_parent.m_nResized, 1);
    Grid().SetColumnWidth(1, 90);
    EXPECT_EQ(m_parent.m_nResized, 2) << "an unchanged width is still reported";

    // A drag on the header's section edge resizes the column as well.
    QHeaderView* pHeader = Grid().horizontalHeader();
    const int nEdge = pHeader->sectionViewportPosition(0) + pHeader->sectionSize(0) - 1;
    QTest::mousePress(pHeader->viewport(), Qt::LeftButton, {}, QPoint(nEdge, 5));
    QTest::mouseMove(pHeader->viewport(), QPoint(nEdge + 30, 5));
    QTest::mouseRelease(pHeader->viewport(), Qt::LeftButton, {}, QPoint(nEdge + 30, 5));
    EXPECT_GT(m_parent.m_nResized, 2);

    CListener owner;
    Grid().SetOwner(&owner);
    const int nParentHeard = m_parent.m_nResized;
    Grid().SetColumnWidth(2, 10);
    EXPECT_EQ(owner.m_nResized, 1);
    EXPECT_EQ(m_parent.m_nResized, nParentHeard);
}

TEST_F(VirtualGridHeaderTest, PrintingDrawsTheHeaderItemsAndTheCells)
{
    Grid().setRowCount(2);
    Grid().setItem(0, 0, new CBoldGridItem("Раздел", true));
    Grid().setItem(1, 2, new CBCGBGridItem("12,5"));
    Grid().SetColumnAlign(2, Qt::AlignRight);

    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(600, 300));
    {
        QPainter painter(&generator);
        Grid().Print(painter);
    }
    const QString sOut = QString::fromUtf8(svg.data());
    for (const char* szText : {"Провод", "Откуда", "Куда", "Длина, м", "Раздел", "12,5"})
        EXPECT_TRUE(sOut.contains(QString::fromUtf8(szText))) << szText;
    // The bold item is printed bold, the other cell is not.
    const qsizetype nBold = sOut.indexOf("Раздел");
    const qsizetype nGroup = sOut.lastIndexOf("<g ", nBold);
    EXPECT_TRUE(sOut.mid(nGroup, nBold - nGroup).contains("font-weight=\"700\""));
    const qsizetype nPlain = sOut.indexOf("12,5");
    const qsizetype nPlainGroup = sOut.lastIndexOf("<g ", nPlain);
    EXPECT_FALSE(sOut.mid(nPlainGroup, nPlain - nPlainGroup).contains("font-weight=\"700\""));
}

} // namespace
