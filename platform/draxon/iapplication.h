#pragma once

// The host application: its documents, its libraries, its messages to the user, point input
// and the redraw switch.

#include "platform/draxon/idocument.h"
#include "platform/draxon/ipropertymanager.h"
#include "platform/win/messagebox.h"

#include <functional>
#include <optional>

namespace Draxon {

class ILibrary
{
public:
    virtual ~ILibrary() = default;
    virtual QString Name() const = 0;
    virtual QString FileName() const = 0;
    // Menu commands: number and text.
    virtual std::vector<std::pair<std::int32_t, QString>> Commands() const = 0;
    // The command number of a menu text, 0 when none.
    virtual std::int32_t CommandByText(const QString& sText) const = 0;
    // Runs a command of the library; false when the library has no runner.
    virtual bool RunCommand(std::int32_t nCommand) = 0;
    // The run-time object the library hands out for one of its macro objects of the host type
    // (request kind 1 hot points, 2 external object), with one reference; null when it has none.
    virtual void* ObjectInterface(std::int32_t nRequestKind, std::int32_t nType) = 0;
};

class ILibraryManager
{
public:
    virtual ~ILibraryManager() = default;
    using Runner = std::function<void(std::int32_t)>;
    virtual ILibrary* AddLibrary(const QString& sName, const QString& sFileName,
                                 std::vector<std::pair<std::int32_t, QString>> commands,
                                 Runner runner) = 0;
    virtual int Count() const = 0;
    virtual ILibrary* Item(int nIndex) = 0;
    virtual ILibrary* ItemByName(const QString& sName) = 0; // case-insensitive
    // Detaches a library; false when there is none or a listener refused (event 3).
    virtual bool Remove(const QString& sName) = 0;
    // The manager's events (kLibraryManagerEventIid).
    virtual IConnectionPoints& Events() = 0;
};

// The progress indicator of the status bar and the text beside it. A stopped indicator is hidden
// and keeps the range and position it had.
struct SStatusProgress
{
    bool bShown = false;
    std::int32_t nMinimum = 0;
    std::int32_t nMaximum = 0;
    std::int32_t nPos = 0;
    QString sText;
};

// The host's own commands on the active document.
inline constexpr std::int32_t kHostCommandClose = 57602;  // closes it, as the user asks
inline constexpr std::int32_t kHostCommandSave = 57603;   // saves it to its file
inline constexpr std::int32_t kHostCommandDelete = 57632; // deletes the selected objects
inline constexpr std::int32_t kHostCommandCopy = 57634;   // copies them to the host's clipboard
inline constexpr std::int32_t kHostCommandCut = 57635;    // copies them, then deletes them
inline constexpr std::int32_t kHostCommandPaste = 57637;  // pastes the clipboard's objects

class IApplication
{
public:
    virtual ~IApplication() = default;

    virtual int DocumentCount() const = 0;
    virtual IDocument* Document(int nIndex) = 0;
    // A new, empty document; it becomes the active one.
    virtual IDocument* AddDocument(EDocKind eKind, bool bVisible = true) = 0;
    // Opens a document file; throws CVXError for a missing or damaged file. It becomes active.
    virtual IDocument* OpenDocument(const QString& sPath, bool bVisible = true) = 0;
    virtual IDocument* ActiveDocument() = 0;
    virtual void SetActiveDocument(IDocument* pDocument) = 0;
    virtual IHostObject* ObjectByReference(std::uint32_t nReference) = 0;
    // The 2D math service: the point turned counter-clockwise about the centre by the angle in
    // degrees.
    virtual QPointF RotatePoint(const QPointF& point, const QPointF& centre,
                                double dAngle) const = 0;

    virtual ILibraryManager& Libraries() = 0;
    // The application's events (kApplicationEventIid).
    virtual IConnectionPoints& Events() = 0;
    // The docked panel of command parameters.
    virtual IPropertyManager* PropertyManager() = 0;

    // The main window of the host program (set by its window layer; 0 without one).
    virtual VXWin::HWnd MainWindow() const = 0;
    virtual void SetMainWindow(VXWin::HWnd hWnd) = 0;
    virtual CHostVersion Version() const = 0;

    // A message box owned by the main window, through the system's message-box service.
    virtual VXWin::EMsgResult MessageBox(const QString& sText, const QString& sCaption,
                                         VXWin::EMsgButtons eButtons, VXWin::EMsgIcon eIcon) = 0;

    // Point input: the window sets a source; in batch mode answers come from the queue
    // (std::nullopt cancels); an empty queue cancels. Every prompt is recorded.
    using PointSource = std::function<std::optional<QPointF>(const QString&)>;
    virtual void SetPointSource(PointSource source) = 0;
    virtual void QueuePointAnswer(std::optional<QPointF> answer) = 0;
    virtual QStringList Prompts() const = 0;

    // Redraw switch: false suspends, true resumes; returns the previous state.
    virtual bool EnableRedraw(bool bEnable) = 0;
    virtual bool IsRedrawEnabled() const = 0;

    // Host commands by number: whether a command can run now, whether a switch is on, and
    // running it (false when it cannot run or was stopped). Command 35746 switches the grid;
    // the others are the kHostCommand numbers. A command is announced to the active document's
    // listeners (document events 9 before and 10 after it).
    virtual bool IsCommandEnabled(std::int32_t nCommand) const = 0;
    virtual bool IsCommandOn(std::int32_t nCommand) const = 0;
    virtual bool RunHostCommand(std::int32_t nCommand) = 0;
    // A listener of a command's start stops it: the command does nothing.
    virtual void StopCommand() = 0;

    // Numbered 2D states that libraries switch around their edits.
    virtual void SetState(std::int32_t nState, std::int32_t nValue) = 0;
    virtual std::int32_t State(std::int32_t nState) const = 0;

    // The status bar's progress indicator. Start shows it at the minimum of its range; SetPos
    // moves a shown indicator, held within the range; Stop hides it. A text replaces the status
    // text when it is not empty, or always when bReplaceText is set.
    virtual void StartStatusProgress(std::int32_t nMinimum, std::int32_t nMaximum,
                                     const QString& sText, bool bReplaceText) = 0;
    virtual void SetStatusProgress(std::int32_t nPos, const QString& sText, bool bReplaceText) = 0;
    virtual void StopStatusProgress(const QString& sText, bool bReplaceText) = 0;
    virtual SStatusProgress StatusProgress() const = 0;
    // Told after every change of the status bar (the window layer shows it); null: nobody.
    virtual void SetStatusObserver(std::function<void()> observer) = 0;
};

} // namespace Draxon

Q_DECLARE_METATYPE(Draxon::ILibrary*)
Q_DECLARE_METATYPE(Draxon::IDocument*)
