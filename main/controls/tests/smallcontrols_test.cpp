#include "main/controls/bcgbasegrid.h"
#include "main/controls/custombitmapbutton.h"
#include "main/controls/fontsamplestatic.h"
#include "main/controls/multilinelistbox.h"
#include "main/controls/progressdialog.h"
#include "main/controls/treectrlex.h"

#include "platform/win/batchmode.h"
#include "platform/win/windowmessages.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

namespace {

TEST(ProgressDialog, InBatchModeRecordsItsLinesAndReturns)
{
    ASSERT_TRUE(VXWin::IsBatchMode());
    CProgressDialog::Clear();
    CProgressDialog dialog("Протокол", "Проверка таблицы соединений", {"Строка 1", "Строка 2"});
    EXPECT_EQ(dialog.DoModal(), 1);
    const auto shown = CProgressDialog::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].sTitle, "Протокол");
    EXPECT_EQ(shown[0].sCaption, "Проверка таблицы соединений");
    EXPECT_EQ(shown[0].lines, (QStringList{"Строка 1", "Строка 2"}));
    EXPECT_EQ(dialog.findChild<QListWidget*>("protocolList")->count(), 2);
}

TEST(MultiLineListBox, EntriesWrapAndAreTheirTextHeightPlusThree)
{
    CMultiLineListBox list;
    list.resize(120, 300);
    list.show();
    const int nShort = list.AddEntry("short", 5);
    const int nLong = list.AddEntry(QString("word ").repeated(30), 6);
    EXPECT_EQ(nLong, 1);
    EXPECT_EQ(list.GetEntryData(nLong), 6);
    const int nLine = list.fontMetrics().height();
    EXPECT_EQ(list.EntryHeight(nShort), nLine + 3);
    EXPECT_GT(list.EntryHeight(nLong), 3 * nLine);
    EXPECT_EQ(list.visualItemRect(list.item(nLong)).height(), list.EntryHeight(nLong));
}

TEST(FontSampleStatic, DrawsTheSampleInItsColourAndFont)
{
    CFontSampleStatic sample;
    sample.resize(200, 60);
    sample.SetSample("ЖЖЖЖ", Qt::red, "DejaVu Sans", true, true, true);
    EXPECT_TRUE(sample.GetSampleFont().bold());
    EXPECT_TRUE(sample.GetSampleFont().italic());
    EXPECT_TRUE(sample.GetSampleFont().underline());
    EXPECT_EQ(sample.GetSampleFont().family(), "DejaVu Sans");
    const QImage image = sample.grab().toImage();
    bool bRed = false;
    for (int y = 0; y < image.height() && !bRed; ++y)
        for (int x = 0; x < image.width() && !bRed; ++x)
            bRed = image.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_TRUE(bRed);
}

TEST(TreeCtrlEx, ItemsKeepTheirOwnColour)
{
    CTreeCtrlEx tree;
    auto* pItem = new QTreeWidgetItem(&tree, QStringList{"Узел"});
    EXPECT_FALSE(tree.GetItemColor(pItem).isValid());
    tree.SetItemColor(pItem, Qt::darkGreen);
    EXPECT_EQ(tree.GetItemColor(pItem), QColor(Qt::darkGreen));
}

TEST(CustomBitmapButton, CaptionButtonsNeedATitledWindowAndReportTheirId)
{
    QWidget child;
    CCustomBitmapButton manager;
    QDialog frameless(nullptr, Qt::FramelessWindowHint);
    EXPECT_FALSE(manager.AttachToCaption(&frameless));
    QDialog window;
    window.setWindowTitle("Свойства");
    QWidget* pInner = new QWidget(&window);
    EXPECT_FALSE(manager.AttachToCaption(pInner)) << "not a window";
    EXPECT_EQ(manager.AddCaptionButton(QRect(0, 0, 16, 16), 7, 0), nullptr) << "not attached";
    ASSERT_TRUE(manager.AttachToCaption(&window));

    std::vector<std::uint64_t> commands;
    VXWin::CreateWindowHandle(&window, [&](const VXWin::SMessage& message, const auto&) {
        if (message.nMessage == VXWin::kWmCommand)
            commands.push_back(message.wParam);
        return 0;
    });
    CCustomBitmapButton* pButton = manager.AddCaptionButton(QRect(2, 2, 18, 18), 41, 4);
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(manager.AddCaptionButton(QRect(), 41, 0), nullptr) << "id taken";
    EXPECT_EQ(manager.AddCaptionButton(QRect(), 42, 8), nullptr) << "no such kind";
    EXPECT_EQ(manager.GetCaptionButton(41), pButton);
    EXPECT_FALSE(pButton->GetMonochrome().isNull());
    EXPECT_EQ(pButton->GetMonochrome().format(), QImage::Format_Mono);
    pButton->SetTooltipText("Справка");
    EXPECT_EQ(pButton->toolTip(), "Справка");

    window.show();
    QSignalSpy clicked(&manager, &CCustomBitmapButton::captionButtonClicked);
    QTest::mouseClick(window.findChild<CCustomBitmapButton*>("captionButton41"), Qt::LeftButton);
    EXPECT_EQ(commands, std::vector<std::uint64_t>{41});
    EXPECT_EQ(clicked.count(), 1);
    manager.DetachFromCaption();
    EXPECT_EQ(manager.GetCaptionButton(41), nullptr);
    EXPECT_EQ(window.findChild<CCustomBitmapButton*>("captionButton41"), nullptr);
    pButton = nullptr;
    manager.SetBitmap(QPixmap());
    EXPECT_TRUE(manager.GetMonochrome().isNull());
}

TEST(BCGBaseGrid, ItemsKeepTheirKindBoldEditsAndButtons)
{
    CBCGBaseGrid grid;
    grid.setObjectName("grid");
    grid.setRowCount(1);
    grid.setColumnCount(3);
    auto* pBold = new CBoldGridItem("X1", true);
    auto* pCheck = new CBCGBCheckItem(true);
    auto* pButton = new CBCGBBigButtonItem("Выбрать", "stored");
    grid.setItem(0, 0, pBold);
    grid.setItem(0, 1, pCheck);
    grid.setItem(0, 2, pButton);
    EXPECT_EQ(pBold->GetKind(), 0);
    EXPECT_EQ(pCheck->GetKind(), 256);
    EXPECT_EQ(pButton->GetKind(), 512);
    EXPECT_EQ(pButton->GetStoredText(), "stored");
    grid.resize(400, 200);
    grid.show();

    QSignalSpy clicked(&grid, &CBCGBaseGrid::buttonClicked);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(pButton).center());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][1].toInt(), 2);
    pButton->EnableButton(false);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(pButton).center());
    EXPECT_EQ(clicked.count(), 1);

    grid.editItem(pBold);
    auto* pEditor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(pEditor, nullptr);
    EXPECT_TRUE(pEditor->font().bold());
    pBold->SetBold(false);
    EXPECT_FALSE(pBold->IsBold());
    pCheck->SetChecked(false);
    EXPECT_FALSE(pCheck->IsChecked());
}

} // namespace
