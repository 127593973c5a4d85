#pragma once

// The one place where the host asks for a file name. In window mode a file dialog asks the
// user; in batch mode and in tests the name comes from a queue (none: the question was
// cancelled), and every question is recorded.

#include <QString>

#include <functional>
#include <vector>

namespace Draxon {

enum class EFileQuestion
{
    Open, // an existing file
    Save, // a file to write
};

struct SFileQuestion
{
    EFileQuestion eKind = EFileQuestion::Open;
    QString sCaption;
    QString sFilter; // as a file dialog takes it: "Документы (*.dxd);;Все файлы (*)"
    QString sAnswer; // empty: cancelled
};

using FnFileQuestionPresenter = std::function<QString(const SFileQuestion&)>;

class CFileQuestion
{
public:
    // The file name chosen; empty when the question was cancelled.
    static QString Ask(EFileQuestion eKind, const QString& sCaption, const QString& sFilter);
    // Installs the dialog used in window mode (nullptr: none).
    static void SetPresenter(FnFileQuestionPresenter presenter);
    // The answer to the next question asked without a dialog.
    static void QueueAnswer(const QString& sPath);
    static std::vector<SFileQuestion> Asked();
    static void Clear();
};

} // namespace Draxon
