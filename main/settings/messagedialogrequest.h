#pragma once

// The library's own message box: a help button, Yes/No with a help topic, long texts that wrap,
// and one answer applied to a series of questions. The question goes through the system's
// message-box service: in batch mode and in tests it is answered there and recorded; in window
// mode the library's dialog (installed by its window layer) shows it.

#include "platform/win/messagebox.h"

#include <QString>

#include <functional>

// The button sets of the dialog.
enum EMessageDialogButtons
{
    kMsgDlgOk = 0,           // "OK", centred
    kMsgDlgOkHelp = 1,       // "OK" and "Справка"
    kMsgDlgOkCancel = 2,     // "OK" and "Отмена"
    kMsgDlgOkCancelHelp = 3, // "OK", "Отмена" and "Справка"
    kMsgDlgYesNo = 4,        // "Да" and "Нет"
};

// The icon kinds; any other value shows the information icon.
enum EMessageDialogIcon
{
    kMsgDlgError = 0,
    kMsgDlgQuestion = 2,
    kMsgDlgWarning = 3,
    kMsgDlgInformation = 1,
};

// The answer "Применить ко всем" of the last dialog: cleared when a dialog is created with its
// texts, set by its check box. Callers that ask one question for many objects read it after the
// first answer to skip the rest.
extern int ApplyToAllAnswer;

// Asks the question and returns 0 for "OK" ("Да"), 1 for "Отмена" ("Нет") or any other way of
// closing. sHelpTopic is a complete help address (empty: no help); hParent 0: none.
int ShowMessageDialog(const QString& sText, const QString& sCaption, const QString& sHelpTopic,
                      int nButtons, int nIcon, VXWin::HWnd hParent, bool bShowApplyToAll);

// The box that the service is asked with for a button set and an icon kind (a button set
// outside 0 to 4 is treated as 0).
VXWin::SMessageBox MessageDialogBox(const QString& sText, const QString& sCaption,
                                    const QString& sHelpTopic, int nButtons, int nIcon,
                                    VXWin::HWnd hParent, bool bShowApplyToAll);
// The button set of a box built by MessageDialogBox.
int MessageDialogButtons(const VXWin::SMessageBox& box);
// The icon kind of a box built by MessageDialogBox.
int MessageDialogIcon(const VXWin::SMessageBox& box);
// Whether the set shows "Справка".
bool MessageDialogHasHelp(int nButtons);

// Installs the dialog that shows the questions outside batch mode (null: none, the service's
// own message box shows them).
void SetMessageDialogFace(VXWin::FnMessageBoxDialog face);
