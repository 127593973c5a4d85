#include "plc/utils/ui/tests/gridfixture.h"

#include "plc/utils/ui/inplacecleveredit.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const char* g_titles[] = {"Позиция", "Код", "Пар"};

struct SCleverPage
{
    SCleverPage()
    {
        auto* pGrid = new Cvg2Grid(&page);
        pGrid->setObjectName(QStringLiteral("vg2Grid"));
        pGrid->SetDlgCtrlID(601);
        page.resize(420, 220);
        pGrid->resize(400, 200);
        page.show();
        pGrid->Init(&rows, 4, 3, 1, 0, g_titles, nullptr);
        pGrid->SetGridCleverCellInterface(&hints);
        pGrid->SetFocusCell(2, 1);
    }
    Cvg2Grid& Grid() { return *page.findChild<Cvg2Grid*>(QStringLiteral("vg2Grid")); }
    QLineEdit* Editor(const char* pszName)
    {
        return page.findChild<QLineEdit*>(QString::fromLatin1(pszName));
    }

    CTestRows rows;
    CTestHints hints;
    QWidget page;
};

} // namespace

TEST(InPlaceCleverEdit, HintStaysSelectedAfterTheCaret)
{
    SCleverPage page;
    QTest::keyClick(&page.Grid(), 'K');
    QLineEdit* pEdit = page.Editor("inPlaceCleverEdit");
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(pEdit->text(), QStringLiteral("KM12"));
    EXPECT_EQ(pEdit->selectedText(), QStringLiteral("M12"));

    // Typing replaces the hint and brings the next one.
    QTest::keyClick(pEdit, 'L');
    EXPECT_EQ(pEdit->text(), QStringLiteral("KL3"));
    EXPECT_EQ(pEdit->selectedText(), QStringLiteral("3"));

    // Backspace takes the hint away and asks for none.
    const int nAsked = page.hints.m_nAsked;
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    EXPECT_EQ(pEdit->text(), QStringLiteral("KL"));
    EXPECT_EQ(page.hints.m_nAsked, nAsked);
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    EXPECT_EQ(pEdit->text(), QStringLiteral("K"));
    // The next key typed completes again.
    QTest::keyClick(pEdit, 'M');
    EXPECT_EQ(pEdit->text(), QStringLiteral("KM12"));
    EXPECT_EQ(pEdit->selectedText(), QStringLiteral("12"));
    EXPECT_EQ(pEdit->cursorPosition(), 4);

    QSignalSpy edited(&page.Grid(), &CGridCtrl::cellEdited);
    QTest::keyClick(pEdit, Qt::Key_Return);
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited[0][0].toInt(), 2);
    EXPECT_EQ(edited[0][1].toInt(), 1);
    EXPECT_EQ(edited[0][2].toString(), QStringLiteral("KM12"));
}

TEST(InPlaceCleverEdit, OrdinaryCellsAndReadOnlyGridGetNoCleverEditor)
{
    SCleverPage page;
    // Column 0 is no clever cell: the grid control's own editor.
    page.Grid().SetFocusCell(2, 0);
    QTest::keyClick(&page.Grid(), 'K');
    QLineEdit* pEdit = page.Editor("inPlaceEdit");
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(pEdit->text(), QStringLiteral("K"));
    QTest::keyClick(pEdit, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Without an interface every cell is an ordinary one.
    page.Grid().SetGridCleverCellInterface(nullptr);
    page.Grid().SetFocusCell(2, 1);
    QTest::keyClick(&page.Grid(), 'K');
    EXPECT_EQ(page.Editor("inPlaceCleverEdit"), nullptr);
    ASSERT_NE(page.Editor("inPlaceEdit"), nullptr);
    QTest::keyClick(page.Editor("inPlaceEdit"), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The read-only switch opens no editor at all.
    page.Grid().SetGridCleverCellInterface(&page.hints);
    page.Grid().SetEditable(false);
    QTest::keyClick(&page.Grid(), 'K');
    EXPECT_EQ(page.Grid().GetInPlaceEditor(), nullptr);
    EXPECT_EQ(page.Editor("inPlaceCleverEdit"), nullptr);
    EXPECT_EQ(page.hints.m_nAsked, 0);
}
