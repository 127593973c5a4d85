#include "libs/shared/ui/controlid.h"
#include "libs/shared/ui/propertysheetex2.h"
#include "libs/shared/ui/resizepropertypage.h"
#include "libs/shared/ui/sheettabcontrol.h"
#include "platform/win/windowmessages.h"

#include <gtest/gtest.h>

#include <map>

using namespace VX_Shared;

namespace {

constexpr std::uint32_t kIndicatorNum = 100;
constexpr std::uint32_t kCommandOpen = 200;
constexpr std::uint32_t kCommandBare = 201;
constexpr int kEdge = 2;

std::unique_ptr<CPropertySheetEx2> MakeSheet(int nModal = 0)
{
    auto pSheet = std::make_unique<CPropertySheetEx2>(QStringLiteral("Таблица соединений"));
    pSheet->m_nModal = nModal;
    pSheet->m_loadString = [](std::uint32_t nId) -> std::optional<QString> {
        static const std::map<std::uint32_t, QString> strings{
            {kIndicatorNum, QStringLiteral("NUM")},
            {kCommandOpen, QStringLiteral("Открыть таблицу\nОткрыть")},
            {kCommandBare, QStringLiteral("Без подсказки")},
        };
        const auto it = strings.find(nId);
        return it == strings.end() ? std::nullopt : std::optional(it->second);
    };
    auto* pPage = new CResizePropertyPage(QStringLiteral("Провода"));
    pPage->resize(300, 200);
    pSheet->AddPage(pPage);
    pSheet->OnInitDialog();
    return pSheet;
}

} // namespace

TEST(PropertySheetEx2Test, StatusBarOnlyLaysOutButtonsAboveItAndTheGripOnIt)
{
    const auto pSheet = MakeSheet();
    const std::uint32_t indicators[] = {0, kIndicatorNum};
    ASSERT_TRUE(pSheet->InitPropertySheetEx2(false, true, indicators, 2));
    pSheet->show();
    const CDlgStatusBar& status = pSheet->GetStatusBar();
    EXPECT_TRUE(pSheet->GetToolBar().isHidden());
    EXPECT_FALSE(status.isHidden());
    const int nStatusTop = pSheet->height() - kEdge - status.height();
    EXPECT_EQ(status.geometry(), QRect(0, nStatusTop, pSheet->width(), status.height()));
    for (int nId : {kIdOk, kIdCancel, kIdApply}) {
        const QRect button = FindControl(pSheet.get(), nId)->geometry();
        EXPECT_EQ(button.bottom() + 1, nStatusTop - kEdge) << nId;
    }
    const QRect tabs = pSheet->GetTabControl()->geometry();
    EXPECT_EQ(tabs.top(), 0);
    EXPECT_EQ(tabs.width(), pSheet->width());
    EXPECT_EQ(pSheet->GetPage(0)->geometry(),
              QRect(2 * kEdge, 22, pSheet->width() - 4 * kEdge, tabs.height() - 2 * kEdge - 22));
    ASSERT_TRUE(pSheet->Grip());
    EXPECT_EQ(pSheet->Grip()->pos(), QPoint(pSheet->width() - 17, pSheet->height() - 17));
    EXPECT_TRUE(status.geometry().contains(pSheet->Grip()->geometry().center()));

    // Without the status bar the button row drops to the bottom edge.
    const QRect ok = FindControl(pSheet.get(), kIdOk)->geometry();
    pSheet->OnStatusBarCheck();
    EXPECT_TRUE(status.isHidden());
    EXPECT_EQ(FindControl(pSheet.get(), kIdOk)->geometry(), ok.translated(0, status.height()));
    // Also with Apply and Help hidden, OK and Cancel keep their row.
    FindControl(pSheet.get(), kIdApply)->hide();
    pSheet->resize(pSheet->size() + QSize(40, 30));
    EXPECT_EQ(FindControl(pSheet.get(), kIdCancel)->geometry().bottom() + 1,
              pSheet->height() - 2 * kEdge);
}

TEST(PropertySheetEx2Test, StatusBarShowsThePromptBeforeTheLineFeed)
{
    const auto pSheet = MakeSheet();
    const std::uint32_t indicators[] = {0};
    ASSERT_TRUE(pSheet->InitPropertySheetEx2(true, true, indicators, 1, {kCommandOpen}));
    EXPECT_EQ(pSheet->OnSetMessageString(kCommandOpen), 0u);
    EXPECT_EQ(pSheet->GetStatusBar().Message(), QStringLiteral("Открыть таблицу"));
    EXPECT_EQ(pSheet->OnSetMessageString(kCommandBare), kCommandOpen);
    EXPECT_EQ(pSheet->GetStatusBar().Message(), QString());
    pSheet->OnSetMessageString(kIdIdleMessage);
    EXPECT_EQ(pSheet->GetStatusBar().Message(), QStringLiteral("Готово"));
    pSheet->OnSetMessageString(0, QStringLiteral("Свой текст"));
    EXPECT_EQ(pSheet->GetStatusBar().Message(), QStringLiteral("Свой текст"));
    pSheet->OnSetMessageString(999); // no such string: the bar keeps its text
    EXPECT_EQ(pSheet->GetStatusBar().Message(), QStringLiteral("Свой текст"));

    EXPECT_EQ(pSheet->OnToolTipText(kCommandOpen), QStringLiteral("Открыть"));
    EXPECT_EQ(pSheet->GetStatusBar().Message(), QStringLiteral("Открыть таблицу"));
    ASSERT_EQ(pSheet->GetToolBar().actions().size(), 1);
    EXPECT_EQ(pSheet->GetToolBar().actions()[0]->toolTip(), QStringLiteral("Открыть"));
    EXPECT_FALSE(pSheet->GetToolBar().isHidden());
}

TEST(PropertySheetEx2Test, IndicatorsWithoutAStringAreRefused)
{
    const auto pSheet = MakeSheet();
    const std::uint32_t indicators[] = {0, 12345};
    EXPECT_FALSE(pSheet->InitPropertySheetEx2(false, true, indicators, 2));
}

TEST(PropertySheetEx2Test, OnlyAModelessSheetGetsTheRefreshTimer)
{
    const auto pModeless = MakeSheet(0);
    ASSERT_TRUE(pModeless->InitPropertySheetEx2(false, false, nullptr, 0));
    EXPECT_TRUE(VXWin::KillTimer(VXWin::WindowHandle(pModeless.get()), kRefreshTimer));
    const auto pModal = MakeSheet(1);
    ASSERT_TRUE(pModal->InitPropertySheetEx2(false, false, nullptr, 0));
    EXPECT_FALSE(VXWin::KillTimer(VXWin::WindowHandle(pModal.get()), kRefreshTimer));
}
