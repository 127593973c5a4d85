#include "main/controls/timemenubutton.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

QPixmap Filled(const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return pixmap;
}

TEST(TimeMenuButton, HoldingOpensThePopupAfterTheDelayAndAChoiceSendsTheCommand)
{
    QWidget parent;
    auto* pButton = new CTimeMenuButton(&parent);
    pButton->setObjectName("modeButton");
    pButton->AddEntry("Линия", QIcon(Filled(Qt::red)), Filled(Qt::red));
    pButton->AddEntry("Дуга", QIcon(Filled(Qt::blue)), Filled(Qt::blue));
    EXPECT_TRUE(pButton->SelectEntry(0));
    EXPECT_FALSE(pButton->SelectEntry(2));
    EXPECT_EQ(pButton->GetHoldDelay(), 600);
    parent.show();
    QSignalSpy command(pButton, &CTimeMenuButton::command);

    QTest::mouseClick(pButton, Qt::LeftButton);
    EXPECT_EQ(command.count(), 1) << "a short click sends the command";
    EXPECT_FALSE(pButton->Popup().isVisible());

    QElapsedTimer held;
    held.start();
    QTest::mousePress(pButton, Qt::LeftButton);
    EXPECT_FALSE(pButton->Popup().isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pButton->Popup().isVisible(); }, 5000));
    EXPECT_GE(held.elapsed(), 590);
    QTest::mouseRelease(pButton, Qt::LeftButton);
    EXPECT_EQ(command.count(), 1) << "the release after a hold is no click";

    pButton->Popup().actions().at(1)->trigger();
    EXPECT_EQ(pButton->GetCurrentEntry(), 1);
    EXPECT_EQ(command.count(), 2);
    EXPECT_EQ(pButton->icon().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::blue));
}

} // namespace
