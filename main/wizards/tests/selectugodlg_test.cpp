// The symbol choice on the demo catalogue: the library's folders and symbols, what OK and
// "Условная вставка" hand back, and the rotation and keep-open settings it travels through.

#include "main/wizards/selectugodlg.h"

#include "main/settings/settingstable.h"
#include "main/symbols/tests/catalogtesting.h"
#include "platform/win/ui/dialogservice.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace {

class SelectUGODlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenDemoCatalog(m_dir.filePath("components.db")));
        VXWin::CDialogService::Clear();
        WriteSetting(11, 0);
        WriteSetting(12, 0);
    }
    void TearDown() override
    {
        CUGODBSave::Instance().Close();
        VXWin::CDialogService::Clear();
    }
    static VXWin::SDialogAnswer Choice(const QString& sSymbol, const QString& sButton)
    {
        return {QStringLiteral("Выбор УГО"),
                {{"folders", "УГО/Аппараты"}, {"symbols", sSymbol}},
                {sButton}};
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(SelectUGODlgTest, TheLibraryFoldersAndTheChosenSymbolComeBackWithTheButtonThatEndedIt)
{
    CSelectUGODlg dialog(1, nullptr);
    dialog.OnInitDialog();
    auto* pFolders = dialog.findChild<QTreeWidget*>("folders");
    ASSERT_NE(pFolders, nullptr);
    ASSERT_EQ(pFolders->topLevelItemCount(), 1);
    QStringList folders;
    for (QTreeWidgetItemIterator it(pFolders); *it; ++it)
        folders << (*it)->text(0);
    EXPECT_EQ(folders, QStringList({"УГО", "Аппараты", "Контакты", "Сигнализация", "Клеммы"}));
    // Nothing chosen in the root folder: neither button ends the dialog.
    EXPECT_FALSE(dialog.findChild<QPushButton*>("ok")->isEnabled());
    EXPECT_FALSE(dialog.findChild<QPushButton*>("conditional")->isEnabled());

    VXWin::CDialogService::QueueAnswer(Choice("Катушка контактора", "Условная вставка"));
    ASSERT_EQ(dialog.DoModal(), 1);
    EXPECT_TRUE(dialog.IsConditional());
    const QUuid coil = CatalogSymbol("Катушка контактора");
    ASSERT_FALSE(coil.isNull());
    EXPECT_EQ(dialog.GetChosenGUID(), coil);

    // The next run chooses plainly: the conditional choice does not carry over.
    VXWin::CDialogService::QueueAnswer(Choice("Катушка реле", "ok"));
    ASSERT_EQ(dialog.DoModal(), 1);
    EXPECT_FALSE(dialog.IsConditional());
    EXPECT_EQ(dialog.GetChosenGUID(), CatalogSymbol("Катушка реле"));

    VXWin::CDialogService::QueueAnswer({QStringLiteral("Выбор УГО"), {}, {"cancel"}});
    EXPECT_EQ(dialog.DoModal(), 2);
}

TEST_F(SelectUGODlgTest, TheAngleOffersWhatTheSymbolAllowsAndTheSettingsFollow)
{
    // The demo's symbols allow only 0°: a remembered 90° gives way to it once one is chosen.
    WriteSetting(11, 2);
    CSelectUGODlg dialog(1, nullptr);
    VXWin::CDialogService::QueueAnswer(
        {QStringLiteral("Выбор УГО"),
         {{"folders", "УГО/Аппараты"}, {"symbols", "Катушка контактора"}, {"keepOpen", "1"}},
         {"ok"}});
    ASSERT_EQ(dialog.DoModal(), 1);
    auto* pAngle = dialog.findChild<QComboBox*>("angle");
    ASSERT_EQ(pAngle->count(), 1);
    EXPECT_EQ(pAngle->currentText(), "0°");
    EXPECT_EQ(GetSetting(11), 0);
    EXPECT_EQ(GetSetting(12), 1);
    EXPECT_EQ(SelectUGO::RotationTexts().size(), 16);
    EXPECT_EQ(SelectUGO::RotationOfText("135° зеркально"), 11);
}
