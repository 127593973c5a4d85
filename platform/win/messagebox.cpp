#include "platform/win/messagebox.h"

#include "platform/win/batchmode.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace VXWin {

namespace {

struct SService
{
    std::mutex mutex;
    FnMessageBoxPresenter presenter;
    std::deque<EMsgResult> answers;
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
    const std::vector<EMsgResult> buttons = Buttons(eButtons);
    if (nDefaultButton < 0 || nDefaultButton >= static_cast<int>(buttons.size()))
        nDefaultButton = 0;
    SMessageBox box{sText,
                    sCaption,
                    eButtons,
                    eIcon,
                    nDefaultButton,
                    hOwner,
                    buttons[static_cast<std::size_t>(nDefaultButton)]};
    FnMessageBoxPresenter presenter;
    SService& service = Service();
    {
        std::lock_guard lock(service.mutex);
        if (!IsBatchMode())
            presenter = service.presenter;
        if (!presenter && !service.answers.empty()) {
            const EMsgResult eQueued = service.answers.front();
            service.answers.pop_front();
            if (std::find(buttons.begin(), buttons.end(), eQueued) != buttons.end())
                box.eAnswer = eQueued;
        }
    }
    // The dialog runs without the lock: it may show another box.
    if (presenter)
        box.eAnswer = presenter(box);
    std::lock_guard lock(service.mutex);
    service.shown.push_back(box);
    return box.eAnswer;
}

void CMessageBoxService::SetPresenter(FnMessageBoxPresenter presenter)
{
    SService& service = Service();
    std::lock_guard lock(service.mutex);
    service.presenter = std::move(presenter);
}

void CMessageBoxService::QueueAnswer(EMsgResult eAnswer)
{
    SService& service = Service();
    std::lock_guard lock(service.mutex);
    service.answers.push_back(eAnswer);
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
