#include "platform/win/messagebox.h"

#include "platform/win/batchmode.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace VXWin {

namespace {

struct SAnswer
{
    EMsgResult eAnswer;
    bool bApplyToAll;
};

struct SService
{
    std::mutex mutex;
    FnMessageBoxPresenter presenter;
    std::deque<SAnswer> answers;
    std::vector<SMessageBox> shown;
};

SService& Service()
{
    static SService service;
    return service;
}

} // namespace

std::vector<EMsgResult> CMessageBoxService::Buttons(EMsgButtons eButtons)
{
    switch (eButtons) {
    case EMsgButtons::Ok:
        return {EMsgResult::Ok};
    case EMsgButtons::OkCancel:
        return {EMsgResult::Ok, EMsgResult::Cancel};
    case EMsgButtons::AbortRetryIgnore:
        return {EMsgResult::Abort, EMsgResult::Retry, EMsgResult::Ignore};
    case EMsgButtons::YesNoCancel:
        return {EMsgResult::Yes, EMsgResult::No, EMsgResult::Cancel};
    case EMsgButtons::YesNo:
        return {EMsgResult::Yes, EMsgResult::No};
    case EMsgButtons::RetryCancel:
        return {EMsgResult::Retry, EMsgResult::Cancel};
    }
    return {EMsgResult::Ok};
}

EMsgResult CMessageBoxService::Show(const QString& sText, const QString& sCaption,
                                    EMsgButtons eButtons, EMsgIcon eIcon, int nDefaultButton,
                                    HWnd hOwner)
{
    SMessageBox box;
    box.sText = sText;
    box.sCaption = sCaption;
    box.eButtons = eButtons;
    box.eIcon = eIcon;
    box.nDefaultButton = nDefaultButton;
    box.hOwner = hOwner;
    return Ask(std::move(box)).eAnswer;
}

SMessageBox CMessageBoxService::Ask(SMessageBox box, const FnMessageBoxDialog& dialog)
{
    const std::vector<EMsgResult> buttons = Buttons(box.eButtons);
    if (box.nDefaultButton < 0 || box.nDefaultButton >= static_cast<int>(buttons.size()))
        box.nDefaultButton = 0;
    box.eAnswer = buttons[static_cast<std::size_t>(box.nDefaultButton)];
    box.bApplyToAll = false;
    FnMessageBoxDialog shown;
    SService& service = Service();
    {
        std::lock_guard lock(service.mutex);
        if (!IsBatchMode()) {
            if (dialog)
                shown = dialog;
            else if (const FnMessageBoxPresenter presenter = service.presenter)
                shown = [presenter](SMessageBox& asked) { asked.eAnswer = presenter(asked); };
        }
        if (!shown && !service.answers.empty()) {
            const SAnswer queued = service.answers.front();
            service.answers.pop_front();
            if (std::find(buttons.begin(), buttons.end(), queued.eAnswer) != buttons.end())
                box.eAnswer = queued.eAnswer;
            box.bApplyToAll = box.bOfferApplyToAll && queued.bApplyToAll;
        }
    }
    // The dialog runs without the lock: it may show another box.
    if (shown)
        shown(box);
    std::lock_guard lock(service.mutex);
    service.shown.push_back(box);
    return box;
}

void CMessageBoxService::SetPresenter(FnMessageBoxPresenter presenter)
{
    SService& service = Service();
    std::lock_guard lock(service.mutex);
    service.presenter = std::move(presenter);
}

void CMessageBoxService::QueueAnswer(EMsgResult eAnswer, bool bApplyToAll)
{
    SService& service = Service();
    std::lock_guard lock(service.mutex);
    service.answers.push_back({eAnswer, bApplyToAll});
}

std::vector<SMessageBox> CMessageBoxService::Shown()
{
    SService& service = Service();
    std::lock_guard lock(service.mutex);
    return service.shown;
}

void CMessageBoxService::Clear()
{
    SService& service = Service();
    std::lock_guard lock(service.mutex);
    service.shown.clear();
    service.answers.clear();
}

} // namespace VXWin
