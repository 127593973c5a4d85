#pragma once

// The one dialog service of the system, beside the message-box service: every modal dialog,
// property sheet and wizard runs through it. Outside batch mode it shows the dialog. In batch
// mode (and in tests) it answers the dialog from a queue by its caption: values for its widgets,
// then the buttons to press, as if a person had typed and clicked them, so the dialog's own
// validation runs. Every dialog run is recorded with its result or with what went wrong.

#include "vx_win_ui_export.h"

#include <QString>

#include <utility>
#include <vector>

class QDialog;
class QWidget;

namespace VXWin {

// The integer property that holds a widget's control identifier (a script names it "#8019").
inline constexpr char kControlIdProperty[] = "vxControlId";
// Control identifiers of the OK and Cancel buttons.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

struct SDialogAnswer
{
    QString sCaption;
    // Widget (object name, label text or "#identifier") and the value to give it.
    std::vector<std::pair<QString, QString>> values;
    // "ok", "cancel" or a button's text, pressed in order; the last one closes the dialog.
    std::vector<QString> buttons;
};

struct SDialogRun
{
    QString sCaption;
    QString sObjectName;
    bool bAnswered = false; // by a queued answer
    bool bAccepted = false;
    QString sError; // empty when the answer went through
};

class VX_WIN_UI_EXPORT CDialogService
{
public:
    // Runs the dialog modally; returns its result code (QDialog::Accepted or Rejected).
    static int Exec(QDialog& dialog);
    // Gives the answer to a dialog now; returns the error, empty on success.
    static QString Answer(QDialog& dialog, const SDialogAnswer& answer);
    // Gives a modeless window the values and presses its buttons, as a person would; the window
    // need not close. Returns the error, empty on success.
    static QString Operate(QWidget& window, const SDialogAnswer& answer);
    // Adds an answer for a later dialog of that caption.
    static void QueueAnswer(SDialogAnswer answer);
    // How many queued answers are not used yet.
    static std::size_t PendingAnswers();
    // Every dialog run so far, in the order they were opened.
    static std::vector<SDialogRun> Shown();
    // Forgets the recorded dialogs and the queued answers.
    static void Clear();
};

} // namespace VXWin
