// The surface and strip choice dialogs, offscreen by widget name.

#include "main/controls/grid.h"
#include "main/enclosures/ebox.h"
#include "main/enclosures/ecomponents.h"
#include "main/enclosures/esurface.h"
#include "main/enclosures/ui/choicesurfacedlg.h"
#include "main/enclosures/ui/choiceterminaldlg.h"
#include "main/project/project.h"
#include "main/terminals/terminal.h"
#include "main/terminals/terminalcontainer.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

class ChoiceDialogTest : public ::testing::Test
{
protected:
    CESurface* Surface(const QString& sBox, const QString& sName)
    {
        CEComponents& enclosures = m_project.GetEComponents();
        CEBox* pBox = enclosures.GetBoxByName(sBox);
        if (!pBox)
            pBox = enclosures.AddBox(sBox, {}, {}, {}, {});
        CESurface* pSurface = pBox->AddSurface(sName, {}, {}, {}, {});
        pSurface->SetID(++m_nID);
        return pSurface;
    }
    CTerminal* Strip(CESurface* pSurface, const QString& sName)
    {
        CTerminalContainer& strips = m_project.GetTerminalContainer();
        return strips.Add(
            std::make_unique<CTerminal>(&strips, 100 + ++m_nID, pSurface, false, sName));
    }
    // Toggles the check cell as a person does: the cell made current, then the space bar.
    static void Toggle(CGrid& grid, int nRow)
    {
        grid.setCurrentIndex(grid.IndexOfRow(nRow, 1));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(&grid, &press);
    }
    static std::vector<int> Ticked(CGrid& grid)
    {
        std::vector<int> rows;
        for (int n = 0; n < grid.GetRowCount(); ++n)
            if (grid.GetCellValue(n, 1))
                rows.push_back(n);
        return rows;
    }

    CProject m_project;
    std::uint32_t m_nID = 0;
};

TEST_F(ChoiceDialogTest, SurfacesAreSortedAndOkNeedsAListedOne)
{
    CESurface* pB1 = Surface(QStringLiteral("Б"), QStringLiteral("1"));
    CESurface* pA2 = Surface(QStringLiteral("А"), QStringLiteral("2"));
    CChoiceESurfaceDlg dialog;
    dialog.m_candidates = {pB1, pA2};
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Выбор поверхности"));
    auto* pCombo = dialog.findChild<QComboBox*>(QStringLiteral("surfaces"));
    ASSERT_NE(pCombo, nullptr);
    ASSERT_EQ(pCombo->count(), 2);
    EXPECT_EQ(pCombo->itemText(0), QStringLiteral("А-2"));
    EXPECT_EQ(pCombo->currentText(), QStringLiteral("А-2"));
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("explanation"))
                    ->text()
                    .startsWith(QStringLiteral("Системе не удалось найти поверхности")));

    // A typed text that names no listed surface does not end the dialog.
    pCombo->setEditText(QStringLiteral("В-3"));
    dialog.accept();
    EXPECT_EQ(dialog.m_pResult, nullptr);
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    pCombo->setCurrentIndex(1);
    dialog.accept();
    EXPECT_EQ(dialog.m_pResult, pB1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ChoiceDialogTest, OneTickPerSurface)
{
    CESurface* pS1 = Surface(QStringLiteral("А"), QStringLiteral("1"));
    CESurface* pS2 = Surface(QStringLiteral("А"), QStringLiteral("2"));
    CESurface* pS3 = Surface(QStringLiteral("Б"), QStringLiteral("1"));
    CChoiceTerminalDlg dialog;
    dialog.m_groups = {{pS1, {Strip(pS1, QStringLiteral("X1")), Strip(pS1, QStringLiteral("X2"))}},
                       {pS2,
                        {Strip(pS2, QStringLiteral("X3")), Strip(pS2, QStringLiteral("X4")),
                         Strip(pS2, QStringLiteral("X5"))}},
                       {pS3, {Strip(pS3, QStringLiteral("X6"))}}};
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Выбор клеммника"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("label"))->text(),
              QStringLiteral("Выберите клеммники:"));
    auto* pGrid = dialog.findChild<CGrid*>(QStringLiteral("grid"));
    ASSERT_NE(pGrid, nullptr);
    ASSERT_EQ(pGrid->GetRowCount(), 6);
    EXPECT_EQ(pGrid->GetCellText(3, 0), QStringLiteral("А-2"));
    EXPECT_EQ(pGrid->GetCellText(3, 1), QStringLiteral("X4"));
    EXPECT_EQ(pGrid->GetColumnKind(1), kCellCheck);
    EXPECT_EQ(Ticked(*pGrid), std::vector<int>({0, 2, 5}));
    // The explanation names the last surface with strips.
    EXPECT_EQ(dialog.m_sSurfaceText, QStringLiteral("Б-1"));

    // Ticking the second strip of surface А-1 unticks the first; unticking it leaves none.
    Toggle(*pGrid, 1);
    EXPECT_EQ(Ticked(*pGrid), std::vector<int>({1, 2, 5}));
    Toggle(*pGrid, 1);
    EXPECT_EQ(Ticked(*pGrid), std::vector<int>({2, 5}));
    dialog.accept();
    ASSERT_EQ(dialog.m_result.size(), 2u);
    EXPECT_EQ(dialog.m_result[0]->GetDesignation(), QStringLiteral("X3"));
    EXPECT_EQ(dialog.m_result[1]->GetDesignation(), QStringLiteral("X6"));
}

TEST_F(ChoiceDialogTest, ConnectorWording)
{
    CESurface* pS1 = Surface(QStringLiteral("А"), QStringLiteral("1"));
    CChoiceTerminalDlg dialog;
    dialog.m_nConnector = 1;
    dialog.m_groups = {
        {pS1, {Strip(pS1, QStringLiteral("XS1")), Strip(pS1, QStringLiteral("XS2"))}}};
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Выбор разъёма"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("label"))->text(),
              QStringLiteral("Выберите разъёмы:"));
    auto* pGrid = dialog.findChild<CGrid*>(QStringLiteral("grid"));
    EXPECT_EQ(pGrid->Model().headerData(1, Qt::Horizontal).toString(), QStringLiteral("Разъём"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("explanation"))->text(),
              ChoiceTerminalExplanation(true, QStringLiteral("А-1")));
    EXPECT_TRUE(dialog.m_sExplanation.contains(QStringLiteral("два или более разъёмов")));
}

} // namespace
