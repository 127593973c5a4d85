#include "main/projmanager/ui/projectdialogs.h"
#include "main/projmanager/ui/selecttypedocument.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

TEST(ProjectSettingsDlg, EmptyNameIsRefusedAndForbiddenCharactersVanish)
{
    VXWin::CMessageBoxService::Clear();
    CProjectSettingsDlg dialog(1, "Проект", nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Запрос");
    auto* pName = dialog.findChild<QLineEdit*>("name");
    ASSERT_NE(pName, nullptr);
    QSignalSpy finished(&dialog, &QDialog::finished);
    pName->setText("");
    dialog.accept();
    EXPECT_EQ(finished.count(), 0);
    ASSERT_EQ(VXWin::CMessageBoxService::Shown().size(), 1u);
    EXPECT_EQ(VXWin::CMessageBoxService::Shown()[0].sText, "Требуется ввести имя проекта");

    pName->setText("Ст:ен?д");
    pName->setCursorPosition(4);
    EXPECT_EQ(pName->text(), "Стенд");
    // Typed through the dialog service like a person would.
    EXPECT_EQ(VXWin::CDialogService::Answer(dialog, {"Запрос", {{"name", "А/Б"}}, {"ok"}}), "");
    EXPECT_EQ(dialog.Name(), "АБ");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(ProjectSettingsDlg, CaretStaysWhereTheUserTyped)
{
    QLineEdit edit;
    PMNames::Filter(&edit);
    edit.setText("аб");
    edit.setCursorPosition(1);
    edit.insert("/");
    EXPECT_EQ(edit.text(), "аб");
    EXPECT_EQ(edit.cursorPosition(), 1);
}

TEST(PM_ProjectProperty, ValuesGoInAndComeBackAnEmptyNameToo)
{
    const CPM_ProjectProperty::SValues values{
        "/p/Стенд.vxp", "Стенд",  "АБВ.001",
        "Стенд",        "Иванов", QDateTime(QDate(2024, 5, 6), QTime())};
    CPM_ProjectProperty dialog(values);
    EXPECT_TRUE(dialog.findChild<QLineEdit*>("location")->isReadOnly());
    EXPECT_EQ(VXWin::CDialogService::Answer(dialog, {"Свойства проекта", {{"name", ""}}, {"ok"}}),
              "");
    const CPM_ProjectProperty::SValues result = dialog.Values();
    EXPECT_EQ(result.sName, "");
    EXPECT_EQ(result.sDesignation, "АБВ.001");
    EXPECT_EQ(result.date.date(), QDate(2024, 5, 6));
}

TEST(SelectTypeDocument, SystemKindsAndTheChosenType)
{
    CSelectTypeDocument dialog(nullptr);
    EXPECT_EQ(dialog.List()->count(), 15);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    EXPECT_EQ(VXWin::CDialogService::Answer(
                  dialog, {"Новый документ", {{"kind", "Таблица соединений (ТЭ4)"}}, {"ok"}}),
              "");
    EXPECT_EQ(dialog.DocumentType(), 7);
    // The user forms' tab has no forms: nothing to choose, OK off.
    CSelectTypeDocument other(nullptr);
    EXPECT_EQ(VXWin::CDialogService::Answer(
                  other, {"Новый документ", {{"tabs", "Пользовательские"}}, {"cancel"}}),
              "");
    EXPECT_EQ(other.List()->count(), 0);
    EXPECT_FALSE(other.OkButton()->isEnabled());
}
