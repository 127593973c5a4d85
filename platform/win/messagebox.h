#pragma once

// The one message-box service of the system. In batch mode (and when no dialog is installed) a
// box is answered from a queue that the caller or a script fills, else with its default button;
// every box asked for is recorded with its exact texts.

#include "platform/win/windowmessages.h"
#include "vx_win_export.h"

#include <QString>

#include <functional>
#include <vector>

namespace VXWin {

enum class EMsgButtons
{
    Ok,
    OkCancel,
    AbortRetryIgnore,
    YesNoCancel,
    YesNo,
    RetryCancel,
};

enum class EMsgIcon
{
    None,
    Error,
    Question,
    Warning,
    Information,
};

// Answers, numbered as the callers compare them.
enum class EMsgResult
{
    Ok = 1,
    Cancel = 2,
    Abort = 3,
    Retry = 4,
    Ignore = 5,
    Yes = 6,
    No = 7,
};

struct SMessageBox
{
    QString sText;
    QString sCaption;
    EMsgButtons eButtons = EMsgButtons::Ok;
    EMsgIcon eIcon = EMsgIcon::None;
    int nDefaultButton = 0; // index among the buttons
    HWnd hOwner = 0;
    EMsgResult eAnswer = EMsgResult::Ok; // filled when the box was answered
    QString sHelpTopic;                  // the help address its help button opens; empty: none
    bool bOfferApplyToAll = false;       // it offers to apply the answer to all following questions
    bool bApplyToAll = false;            // filled when the box was answered
};

// Shows a box to the user and returns the button pressed.
using FnMessageBoxPresenter = std::function<EMsgResult(const SMessageBox&)>;
// Shows a box to the user and fills in its answer (and the apply-to-all tick).
using FnMessageBoxDialog = std::function<void(SMessageBox&)>;

class VX_WIN_EXPORT CMessageBoxService
{
public:
    // Asks the question; returns the answer (a queued answer that is not one of the box's
    // buttons gives the default button).
    static EMsgResult Show(const QString& sText, const QString& sCaption,
                           EMsgButtons eButtons = EMsgButtons::Ok, EMsgIcon eIcon = EMsgIcon::None,
                           int nDefaultButton = 0, HWnd hOwner = 0);
    // Asks the question of a filled-in box and returns it answered. Outside batch mode a given
    // dialog shows it instead of the installed one.
    static SMessageBox Ask(SMessageBox box, const FnMessageBoxDialog& dialog = {});
    // The buttons of a kind of box, in their order.
    static std::vector<EMsgResult> Buttons(EMsgButtons eButtons);
    // Installs the dialog used outside batch mode (nullptr: none).
    static void SetPresenter(FnMessageBoxPresenter presenter);
    // Adds an answer for the next box answered without a dialog; bApplyToAll ticks
    // "apply to all" on a box that offers it.
    static void QueueAnswer(EMsgResult eAnswer, bool bApplyToAll = false);
    // Every box asked for so far, oldest first, with its answer.
    static std::vector<SMessageBox> Shown();
    // Forgets the recorded boxes and the queued answers.
    static void Clear();
};

} // namespace VXWin
