#include "main/project/doccontainer.h"
#include "main/project/documentbase.h"
#include "main/project/project.h"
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
    CProject project;
    project.GetDocuments().CreateDocument(0)->SetName("Схема");
    CSelectTypeDocument dialog(&project);
    EXPECT_EQ(dialog.List()->count(), 15);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    EXPECT_EQ(dialog.FilterTree().Model().rowCount(), 0);

    // A connection table is made for the whole project or for surfaces; without surfaces
    // ticked the surface choice allows no OK.
    const auto rows = dialog.List()->findItems("Таблица соединений (ТЭ4)", Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    dialog.List()->setCurrentItem(rows[0]);
    QStandardItemModel& objects = dialog.FilterTree().Model();
    ASSERT_EQ(objects.rowCount(), 2);
    EXPECT_EQ(objects.item(1)->text(), "Выбрать поверхность");
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    dialog.FilterTree().OnUserToggle(objects.item(1));
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    dialog.FilterTree().OnUserToggle(objects.item(0));
    EXPECT_TRUE(dialog.OkButton()->isEnabled());

    // A list of elements for one diagram.
    dialog.List()->setCurrentItem(
        dialog.List()->findItems("Перечень элементов (ПЭ)", Qt::MatchExactly).value(0));
    ASSERT_EQ(objects.rowCount(), 2);
    dialog.FilterTree().OnUserToggle(objects.item(1));
    dialog.accept();
    EXPECT_EQ(dialog.DocumentType(), 6);
    EXPECT_TRUE(dialog.Chosen(CFilterTreeCtrl::kProjectItem).empty());
    const auto documents = dialog.Chosen(CFilterTreeCtrl::kDocumentItem);
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(static_cast<CDocumentBase*>(documents[0].pObject)->GetName(), "Схема");

    CSelectTypeDocument whole(&project);
    EXPECT_EQ(VXWin::CDialogService::Answer(
                  whole, {"Новый документ", {{"kind", "Таблица соединений (ТЭ4)"}}, {"ok"}}),
              "");
    EXPECT_EQ(whole.DocumentType(), 7);
    const auto chosen = whole.Chosen(CFilterTreeCtrl::kProjectItem);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].nSection, 0u);
    EXPECT_EQ(chosen[0].nTag, 0u);
    // The user forms' tab has no forms: nothing to choose, OK off.
    CSelectTypeDocument other(nullptr);
    EXPECT_EQ(VXWin::CDialogService::Answer(
                  other, {"Новый документ", {{"tabs", "Пользовательские"}}, {"cancel"}}),
              "");
    EXPECT_EQ(other.List()->count(), 0);
    EXPECT_FALSE(other.OkButton()->isEnabled());
}
