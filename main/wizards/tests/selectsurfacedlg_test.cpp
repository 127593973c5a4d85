// The surface or layout-sheet choice with the angle of the arrangement: its two forms, what OK
// and a double click hand back, and the answers a script gives it.

#include "main/wizards/selectsurfacedlg.h"

#include "main/enclosures/tests/testsurface.h"
#include "main/project/documentbase.h"
#include "main/project/project.h"
#include "main/project/sheete7.h"
#include "platform/win/ui/dialogservice.h"
#include "testing/findchild.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

using VXTest::Find;

namespace {

class SelectSurfaceDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VXWin::CDialogService::Clear();
        m_pFirst = AddTestSurface(m_project.GetEComponents(), 1, QStringLiteral("Панель"));
        m_pSecond = AddTestSurface(m_project.GetEComponents(), 2, QStringLiteral("Дверь"));
    }
    void TearDown() override { VXWin::CDialogService::Clear(); }

    CProject m_project;
    CESurface* m_pFirst = nullptr;
    CESurface* m_pSecond = nullptr;
};

} // namespace

TEST_F(SelectSurfaceDlgTest, ASingleSurfaceIsChosenByOkAtOnceWithoutTurning)
{
    CSelectSurfaceDlg dialog(std::vector<CESurface*>{m_pSecond}, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Выбор поверхности и угла поворота УГО");
    EXPECT_EQ(Find<QLabel>(dialog, "listLabel")->text(), "Перечень поверхностей:");
    EXPECT_EQ(Find<QLabel>(dialog, "angleLabel")->text(), "Угол поворота поверхности на чертеже:");
    EXPECT_EQ(Find<QComboBox>(dialog, "angle")->count(), 16);
    VXWin::CDialogService::QueueAnswer({"Выбор поверхности и угла поворота УГО", {}, {"ok"}});
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(dialog.GetChosenSurface(), m_pSecond);
    EXPECT_EQ(dialog.GetRotation(), 0);
}

TEST_F(SelectSurfaceDlgTest, TheScriptsEntryAndAngleAreTakenAndADoubleClickEndsAsOkDoes)
{
    {
        CSelectSurfaceDlg dialog(std::vector<CESurface*>{m_pFirst, m_pSecond}, nullptr);
        VXWin::CDialogService::QueueAnswer({"Выбор поверхности и угла поворота УГО",
                                            {{"list", "Дверь"}, {"angle", "90°"}},
                                            {"ok"}});
        ASSERT_EQ(dialog.DoModal(), 1);
        EXPECT_EQ(dialog.GetChosenSurface(), m_pSecond);
        EXPECT_EQ(dialog.GetRotation(), 2);
    }
    {
        CSelectSurfaceDlg dialog(std::vector<CESurface*>{m_pFirst, m_pSecond}, nullptr);
        VXWin::CDialogService::QueueAnswer(
            {"Выбор поверхности и угла поворота УГО", {}, {"cancel"}});
        EXPECT_EQ(dialog.DoModal(), 2);
        EXPECT_EQ(dialog.GetChosenSurface(), nullptr);
    }
    CSelectSurfaceDlg dialog(std::vector<CESurface*>{m_pFirst, m_pSecond}, nullptr);
    auto* pList = Find<QListWidget>(dialog, "list");
    emit pList->itemDoubleClicked(pList->item(1));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetChosenSurface(), m_pSecond);
}

TEST_F(SelectSurfaceDlgTest, LayoutSheetsAreListedByDocumentAndSheetName)
{
    CDocumentBase* pDocument = m_project.GetDocuments().CreateDocument(4);
    auto* pSheet = dynamic_cast<CSheetE7*>(pDocument->AddSheet(QStringLiteral("Лист 2")));
    ASSERT_NE(pSheet, nullptr);
    CSelectSurfaceDlg dialog(std::vector<CSheetE7*>{pSheet}, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Выбор схемы расположения и угла поворота УГО");
    EXPECT_EQ(Find<QLabel>(dialog, "listLabel")->text(), "Перечень схем расположения:");
    EXPECT_EQ(Find<QLabel>(dialog, "angleLabel")->text(), "Угол поворота УГО на чертеже:");
    auto* pList = Find<QListWidget>(dialog, "list");
    ASSERT_EQ(pList->count(), 1);
    EXPECT_EQ(pList->item(0)->text(), pDocument->GetName() + ", Лист 2");
    dialog.accept();
    EXPECT_EQ(dialog.GetChosenSheet(), pSheet);
    EXPECT_EQ(dialog.GetChosenSurface(), nullptr);
}
