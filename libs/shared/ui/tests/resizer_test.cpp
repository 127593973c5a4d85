#include "libs/shared/ui/resizer.h"

#include <gtest/gtest.h>

#include <QEvent>

#include <vector>

using namespace VX_Shared;

namespace {

// Records the order in which the children are moved.
class CMoveLog : public QObject
{
public:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Move)
            moved.push_back(pObject->objectName());
        return false;
    }
    std::vector<QString> moved;
};

QWidget* Child(QWidget& parent, const char* szName, const QRect& rect)
{
    auto* pChild = new QWidget(&parent);
    pChild->setObjectName(szName);
    pChild->setGeometry(rect);
    return pChild;
}

} // namespace

TEST(ResizerTest, TheFirstSizeOnlyRecordsThenChangesApplyWithTheirFactors)
{
    QWidget parent;
    parent.resize(200, 100);
    QWidget* pMoved = Child(parent, "moved", QRect(10, 10, 20, 20));
    QWidget* pGrown = Child(parent, "grown", QRect(50, 10, 20, 20));
    CResizer resizer;
    resizer.Add(pMoved, CResizer::eMove, 0, 0.5, 0);
    resizer.Add(pGrown, CResizer::eMove | CResizer::eGrow, CResizer::eGrow, 1, 1);
    resizer.OnSize(0, 200, 100);
    EXPECT_EQ(pMoved->geometry(), QRect(10, 10, 20, 20));
    resizer.OnSize(0, 240, 100);
    EXPECT_EQ(pMoved->geometry(), QRect(30, 10, 20, 20));
    EXPECT_EQ(pGrown->geometry(), QRect(90, 10, 60, 20));
    resizer.OnSize(0, 230, 110);
    EXPECT_EQ(pMoved->geometry(), QRect(25, 10, 20, 20));
    EXPECT_EQ(pGrown->geometry(), QRect(80, 10, 50, 30));
}

TEST(ResizerTest, WindowsMovingTowardsFreeSpaceGoFirst)
{
    QWidget parent;
    parent.resize(300, 100);
    CMoveLog log;
    CResizer resizer;
    resizer.Register(&parent);
    for (const auto& [szName, nLeft] : {std::pair{"left", 10}, {"right", 210}, {"middle", 110}}) {
        QWidget* pChild = Child(parent, szName, QRect(nLeft, 10, 80, 20));
        pChild->installEventFilter(&log);
        resizer.Add(pChild, CResizer::eMove, 0, 0.5, 0);
    }
    parent.show();
    log.moved.clear();
    resizer.OnSize(0, 340, 100);
    EXPECT_EQ(log.moved, (std::vector<QString>{"right", "middle", "left"}));
    log.moved.clear();
    resizer.OnSize(0, 300, 100);
    EXPECT_EQ(log.moved, (std::vector<QString>{"left", "middle", "right"}));
}

TEST(ResizerTest, PositionsAreFlooredNotTruncated)
{
    QWidget parent;
    QWidget* pChild = Child(parent, "child", QRect(0, 0, 10, 10));
    CResizer resizer;
    resizer.Register(&parent, 100, 100);
    resizer.Add(pChild, CResizer::eMove, 0, 0.5, 0);
    resizer.OnSize(0, 99, 100);
    EXPECT_DOUBLE_EQ(resizer.Items()[0].dLeft, -0.5);
    EXPECT_EQ(pChild->x(), -1);
    EXPECT_EQ(pChild->width(), 10);
}
