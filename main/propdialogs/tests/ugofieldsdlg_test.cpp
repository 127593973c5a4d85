// The text-field dialog of a plain-graphics insertion: one edit per field name, what OK takes and
// what Cancel leaves.

#include "main/propdialogs/ugofieldsdlg.h"

#include "main/symbols/tests/descriptiontesting.h"
#include "platform/win/ui/dialogservice.h"

#include <QLineEdit>

#include <gtest/gtest.h>

TEST(UGOFieldsDlgTest, OneEditPerFieldNameAndOnlyOkTakesTheTexts)
{
    const CUGOE3Description contact = Contact(1);
    ASSERT_GE(contact.m_Graphics.TextFields().size(), 2u) << "two fields share the name N1";
    VXWin::CDialogService::Clear();
    for (const bool bOk : {false, true}) {
        CUGOFieldsDlg dialog(contact);
        ASSERT_EQ(dialog.findChildren<QLineEdit*>().size(), 1);
        auto* pEdit = dialog.findChild<QLineEdit*>("N1");
        ASSERT_NE(pEdit, nullptr);
        const QString sDefault = pEdit->text();
        VXWin::CDialogService::QueueAnswer(
            {QStringLiteral("Текстовые поля УГО"), {{"N1", "X7"}}, {bOk ? "ok" : "cancel"}});
        EXPECT_EQ(dialog.DoModal(), bOk ? 1 : 2);
        CTextFieldValueMap values;
        dialog.FillValueMap(values);
        ASSERT_EQ(values.count("N1"), 1u);
        EXPECT_EQ(values.find("N1")->second->GetText(), bOk ? QString("X7") : sDefault);
    }
    VXWin::CDialogService::Clear();
}
