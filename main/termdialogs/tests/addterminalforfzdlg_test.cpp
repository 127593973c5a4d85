// The add-terminal dialog offscreen: its start state, the move-all box and what OK returns.

#include "main/termdialogs/addterminalforfzdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

TEST(AddTerminalForFZDlgTest, MoveAllOnlyWithANewStrip)
{
    CAddTerminalForFZValues values;
    values.sSurfaceLabel = QStringLiteral("Ш1-П1");
    values.sCircuit = QStringLiteral("Силовая");
    values.strips = {QStringLiteral("=Ш1-XT1"), QStringLiteral("=Ш1-XT2")};
    CAddTerminalForFZDlg dialog(values);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Создание клеммника"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("explanation"))->text(),
              AddTerminalForFZExplanation(values));
    EXPECT_TRUE(AddTerminalForFZExplanation(values).endsWith(
        QStringLiteral("' Ш1-П1 ' клемму нельзя добавить автоматически,так как на ней "
                       "отсутствуют клеммы для функциональной цепи: ' Силовая '")));
    auto* pLift = dialog.findChild<QRadioButton*>(QStringLiteral("lift"));
    auto* pCreate = dialog.findChild<QRadioButton*>(QStringLiteral("create"));
    auto* pMoveAll = dialog.findChild<QCheckBox*>(QStringLiteral("moveAll"));
    auto* pStrips = dialog.findChild<QComboBox*>(QStringLiteral("strips"));
    ASSERT_TRUE(pLift && pCreate && pMoveAll && pStrips);
    EXPECT_TRUE(pLift->isChecked());
    EXPECT_FALSE(pMoveAll->isEnabled());
    EXPECT_EQ(pStrips->currentIndex(), 0);

    pCreate->click();
    EXPECT_TRUE(pMoveAll->isEnabled());
    pMoveAll->click();
    pLift->click();
    EXPECT_FALSE(pMoveAll->isEnabled());
    // Lifting a limit returns no move-all flag, even with the box still ticked.
    pStrips->setCurrentIndex(1);
    dialog.accept();
    EXPECT_EQ(values.nChoice, 0);
    EXPECT_EQ(values.nStrip, 1);
    EXPECT_FALSE(values.bMoveAll);

    pCreate->click();
    dialog.accept();
    EXPECT_EQ(values.nChoice, 1);
    EXPECT_TRUE(values.bMoveAll);
}

} // namespace
