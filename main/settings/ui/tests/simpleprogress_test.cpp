#include "main/settings/simpleprogress.h"
#include "main/settings/ui/simpleprogressdlg.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SimpleProgress : public ::testing::Test
{
protected:
    void SetUp() override { CSimpleProgressDlg::Install(); }
    void TearDown() override
    {
        CSimpleProgress::SetWindowFactory(nullptr);
        EXPECT_TRUE(Windows().empty()) << "a progress window outlived its handle";
    }

    static std::vector<CSimpleProgressDlg*> Windows()
    {
        std::vector<CSimpleProgressDlg*> windows;
        for (QWidget* pWidget : QApplication::topLevelWidgets())
            if (auto* pDlg = dynamic_cast<CSimpleProgressDlg*>(pWidget))
                windows.push_back(pDlg);
        return windows;
    }
    static CSimpleProgressDlg* Window()
    {
        const auto windows = Windows();
        return windows.size() == 1 ? windows[0] : nullptr;
    }
};

} // namespace

TEST_F(SimpleProgress, AHandleNeverShownOnlyKeepsItsValues)
{
    CSimpleProgress progress;
    EXPECT_EQ(progress.GetCaption(), "Прогресс");
    EXPECT_EQ(progress.GetText(), "Происходит длительная операция. Пожалуйста, подождите.");
    EXPECT_EQ(progress.GetRange(), 100);
    progress.SetPos(40);
    progress.SetText("Экспорт документов", "Идёт экспорт.");
    progress.SendText("Экспорт", "Ещё идёт.");
    progress.SetRange(7);
    progress.Hide();
    progress.Unhide();
    progress.Close();
    EXPECT_FALSE(progress.IsShown());
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(progress.GetPos(), 40);
    EXPECT_EQ(progress.GetCaption(), "Экспорт");
    EXPECT_EQ(progress.GetText(), "Ещё идёт.");
    EXPECT_EQ(progress.GetRange(), 7);
}

TEST_F(SimpleProgress, ShowOpensTheWindowWithTheStoredTextsAndTheBarAtZero)
{
    CSimpleProgress progress(0);
    progress.SetText("Перемещение клемм", "Происходит перемещение клемм. Пожалуйста, подождите.");
    progress.SetRange(300);
    progress.SetPos(120); // kept, not shown
    progress.Show();
    CSimpleProgressDlg* pDlg = Window();
    ASSERT_NE(pDlg, nullptr);
    EXPECT_TRUE(pDlg->isVisible());
    EXPECT_TRUE(pDlg->isModal());
    EXPECT_FALSE(pDlg->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(pDlg->windowTitle(), "Перемещение клемм");
    EXPECT_EQ(pDlg->TextLabel()->text(), "Происходит перемещение клемм. Пожалуйста, подождите.");
    EXPECT_EQ(pDlg->Bar()->maximum(), 300);
    EXPECT_EQ(pDlg->Bar()->value(), 0);
    progress.SetPos(150);
    EXPECT_EQ(pDlg->Bar()->value(), 150);
    progress.SendText("Шаг 2", "Второй этап");
    EXPECT_EQ(pDlg->windowTitle(), "Шаг 2");
    EXPECT_EQ(pDlg->TextLabel()->text(), "Второй этап");
    progress.Close();
    EXPECT_FALSE(progress.IsShown());
    EXPECT_TRUE(Windows().empty());
}

TEST_F(SimpleProgress, ShowOnAShownWindowOnlySetsTheNewRange)
{
    CSimpleProgress progress;
    progress.Show();
    progress.SetPos(60);
    CSimpleProgressDlg* pDlg = Window();
    ASSERT_NE(pDlg, nullptr);
    progress.SetRange(1000);
    EXPECT_EQ(pDlg->Bar()->maximum(), 100) << "the range waits for Show";
    progress.Show();
    EXPECT_EQ(Window(), pDlg);
    EXPECT_EQ(pDlg->Bar()->maximum(), 1000);
    EXPECT_EQ(pDlg->Bar()->value(), 60);
    progress.SetPos(0);
    EXPECT_EQ(pDlg->Bar()->value(), 0);
}

TEST_F(SimpleProgress, TextsGivenWhileHiddenWaitForTheNextTexts)
{
    CSimpleProgress progress;
    progress.SetText("Первый", "Первый текст");
    progress.Show();
    CSimpleProgressDlg* pDlg = Window();
    ASSERT_NE(pDlg, nullptr);
    progress.Hide();
    EXPECT_FALSE(pDlg->isVisible());
    EXPECT_TRUE(progress.IsShown());
    progress.SetText("Второй", "Второй текст");
    progress.Unhide();
    EXPECT_TRUE(pDlg->isVisible());
    EXPECT_EQ(pDlg->windowTitle(), "Первый");
    EXPECT_EQ(pDlg->TextLabel()->text(), "Первый текст");
    progress.SendText("Третий", "Третий текст");
    EXPECT_EQ(pDlg->windowTitle(), "Третий");
}

TEST_F(SimpleProgress, TheUserCannotDismissTheWindow)
{
    CSimpleProgress progress;
    progress.Show();
    CSimpleProgressDlg* pDlg = Window();
    ASSERT_NE(pDlg, nullptr);
    QTest::keyClick(pDlg, Qt::Key_Escape);
    QTest::keyClick(pDlg, Qt::Key_Return);
    QTest::keyClick(pDlg, Qt::Key_Enter);
    EXPECT_FALSE(pDlg->close());
    pDlg->reject();
    pDlg->accept();
    EXPECT_TRUE(pDlg->isVisible());
    EXPECT_EQ(Window(), pDlg);
}

TEST_F(SimpleProgress, ShowAfterCloseOpensAFreshWindow)
{
    CSimpleProgress progress;
    progress.SetText("Старый", "Старый текст");
    progress.Show();
    progress.SetPos(70);
    progress.Close();
    EXPECT_TRUE(Windows().empty());
    progress.SetText("Новый", "Новый текст");
    progress.SetRange(5);
    progress.Show();
    CSimpleProgressDlg* pDlg = Window();
    ASSERT_NE(pDlg, nullptr);
    EXPECT_EQ(pDlg->windowTitle(), "Новый");
    EXPECT_EQ(pDlg->TextLabel()->text(), "Новый текст");
    EXPECT_EQ(pDlg->Bar()->maximum(), 5);
    EXPECT_EQ(pDlg->Bar()->value(), 0);
}

TEST_F(SimpleProgress, DestroyingAShownHandleClosesItsWindow)
{
    {
        auto pProgress = std::make_unique<CSimpleProgress>();
        pProgress->Show();
        ASSERT_EQ(Windows().size(), 1u);
    }
    EXPECT_TRUE(Windows().empty());
}
