#include "plc/utils/ui/maxidcontrols.h"

#include "platform/win/ui/dialogservice.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

TEST(MaxIdControls, LargestIdOfTheDirectChildrenFromZero)
{
    EXPECT_EQ(GetMaxIDControls(nullptr), 0);
    const struct
    {
        std::vector<int> ids;
        int nExpected;
    } cases[] = {{{}, 0}, {{-5, -2}, 0}, {{3, 2010, -7, 15}, 2010}, {{0}, 0}};
    for (const auto& c : cases) {
        QWidget window;
        for (const int nId : c.ids)
            (new QWidget(&window))->setProperty(VXWin::kControlIdProperty, nId);
        // Grandchildren and children without an id do not count.
        auto* pPanel = new QWidget(&window);
        (new QWidget(pPanel))->setProperty(VXWin::kControlIdProperty, 9999);
        EXPECT_EQ(GetMaxIDControls(&window), c.nExpected);
    }
}
