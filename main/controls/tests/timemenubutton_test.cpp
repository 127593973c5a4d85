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

TEST(TimeMenuButton, EntriesByResourceIdShowTheLibrarysPictures)
{
    QWidget parent;
    auto* pButton = new CTimeMenuButton(&parent);
    pButton->setObjectName("exportButton");
    pButton->AddEntry("Старая", QIcon(Filled(Qt::red)), Filled(Qt::red));
    pButton->ResetMenuButton();
    EXPECT_EQ(pButton->GetEntryCount(), 0);
    EXPECT_TRUE(pButton->Popup().actions().isEmpty());
    EXPECT_EQ(pButton->GetCurrentEntry(), 0);
    EXPECT_EQ(pButton->GetHoldDelay(), 600);

    pButton->AddEntry("Экспорт", 9001, 9002);
    pButton->AddEntry("Импорт", 1, 2);
    ASSERT_TRUE(pButton->SelectEntry(0));
    EXPECT_EQ(pButton->icon().pixmap(16).toImage().pixelColor(8, 8), QColor(0, 200, 0));
    const QIcon bitmap = pButton->Popup().actions().at(0)->icon();
    EXPECT_EQ(bitmap.pixmap(16).toImage().pixelColor(8, 8), QColor(255, 255, 0));
    EXPECT_TRUE(pButton->Popup().actions().at(1)->icon().isNull()) << "no such resource";
}

} // namespace
