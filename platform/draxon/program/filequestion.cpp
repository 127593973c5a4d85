#include "platform/draxon/program/filequestion.h"

#include <deque>

namespace Draxon {

namespace {

struct SState
{
    FnFileQuestionPresenter presenter;
    std::deque<QString> answers;
    std::vector<SFileQuestion> asked;
};

SState& State()
{
    static SState state;
    return state;
}

} // namespace

QString CFileQuestion::Ask(EFileQuestion eKind, const QString& sCaption, const QString& sFilter)
{
    SState& state = State();
    SFileQuestion question{eKind, sCaption, sFilter, {}};
    if (state.presenter) {
        question.sAnswer = state.presenter(question);
    } else if (!state.answers.empty()) {
        question.sAnswer = state.answers.front();
        state.answers.pop_front();
    }
    state.asked.push_back(question);
    return question.sAnswer;
}

void CFileQuestion::SetPresenter(FnFileQuestionPresenter presenter)
{
    State().presenter = std::move(presenter);
}

void CFileQuestion::QueueAnswer(const QString& sPath)
{
    State().answers.push_back(sPath);
}

std::vector<SFileQuestion> CFileQuestion::Asked()
{
    return State().asked;
}

void CFileQuestion::Clear()
{
    State().answers.clear();
    State().asked.clear();
}

} // namespace Draxon
