#include "libs/shared/ui/controlid.h"
#include "libs/shared/ui/resizedialog.h"
#include "libs/shared/ui/resizeformview.h"
#include "libs/shared/ui/resizepropertypage.h"
#include "libs/shared/ui/resizepropertysheet.h"
#include "libs/shared/ui/sheettabcontrol.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QVBoxLayout>

using namespace VX_Shared;

namespace {

CResizePropertyPage* Page(const QString& sCaption)
{
    auto* pPage = new CResizePropertyPage(sCaption);
    pPage->resize(240, 160);
    return pPage;
}

} // namespace

TEST(ResizeSheetTest, DialogShowsAGripAndPagesAndFormViewsShowNone)
{
    CResizeDialog dialog;
    dialog.resize(300, 200);
    dialog.OnInitDialog();
    ASSERT_TRUE(dialog.Grip());
    EXPECT_EQ(dialog.Grip()->geometry(), QRect(284, 184, 16, 16));
    EXPECT_EQ(dialog.minimumSize(), QSize(300, 200));

    CResizePropertyPage page;
    page.OnInitDialog();
    EXPECT_FALSE(page.Grip());
    CResizeFormView view;
    view.OnInitialUpdate();
    EXPECT_FALSE(view.Grip());
}

TEST(ResizeSheetTest, GrowingASheetMovesItsButtonsAndStretchesTabsAndPages)
{
    CResizePropertySheet sheet(QStringLiteral("Свойства"));
    sheet.AddPage(Page(QStringLiteral("Общие")));
    sheet.AddPage(Page(QStringLiteral("Печать")));
    sheet.OnInitDialog();
    sheet.show();
    const auto geometryOf = [&sheet](int nId) { return FindControl(&sheet, nId)->geometry(); };
    std::map<int, QRect> before;
    for (int nId : {kIdOk, kIdCancel, kIdHelp, kIdApply, kIdTabControl})
        before[nId] = geometryOf(nId);
    const QRect page0 = sheet.GetPage(0)->geometry();
    const QRect page1 = sheet.GetPage(1)->geometry();
    EXPECT_EQ(page0, page1); // every page takes the active page's place

    sheet.resize(sheet.size() + QSize(100, 50));
    for (int nId : {kIdOk, kIdCancel, kIdHelp, kIdApply})
        EXPECT_EQ(geometryOf(nId), before[nId].translated(100, 50)) << nId;
    EXPECT_EQ(geometryOf(kIdTabControl), before[kIdTabControl].adjusted(0, 0, 100, 50));
    EXPECT_EQ(sheet.GetPage(0)->geometry(), page0.adjusted(0, 0, 100, 50));
    EXPECT_EQ(sheet.GetPage(1)->geometry(), page1.adjusted(0, 0, 100, 50));
    // The buttons were raised 5 pixels above their row, and the sheet grew 1 pixel each way.
    EXPECT_EQ(before[kIdOk].bottom() + 1 + 5 + 7 + 2, sheet.height() - 50);
}

TEST(ResizeSheetTest, TabsShowTheirPagesAndTheServiceAnswersASheetByTab)
{
    CResizePropertySheet sheet(QStringLiteral("Свойства листа"));
    CResizePropertyPage* pGeneral = Page(QStringLiteral("&Общие"));
    CResizePropertyPage* pPrint = Page(QStringLiteral("Печать"));
    auto* pCopies = new QLineEdit(pPrint);
    pCopies->setObjectName(QStringLiteral("copies"));
    sheet.AddPage(pGeneral);
    sheet.AddPage(pPrint);
    sheet.OnInitDialog();
    EXPECT_FALSE(pGeneral->isHidden());
    EXPECT_TRUE(pPrint->isHidden());
    VXWin::CDialogService::QueueAnswer(
        {sheet.windowTitle(), {{"#12320", QStringLiteral("Печать")}, {"copies", "3"}}, {"ok"}});
    EXPECT_EQ(sheet.DoModal(), kIdOk);
    EXPECT_TRUE(pGeneral->isHidden());
    EXPECT_FALSE(pPrint->isHidden());
    EXPECT_EQ(pCopies->text(), "3");
}

TEST(ResizeSheetTest, FormViewFitsItsFrameToTheForm)
{
    QWidget frame;
    auto* pLayout = new QVBoxLayout(&frame);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pView = new CResizeFormView;
    pLayout->addWidget(pView);
    auto* pEdit = new QLineEdit(pView);
    pEdit->setGeometry(10, 10, 200, 20);
    frame.resize(500, 400);
    frame.show();
    pView->OnInitialUpdate();
    EXPECT_EQ(frame.size(), QSize(220, 40));
}
