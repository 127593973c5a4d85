#pragma once

// One run of the host program with one library: the library bound and registered with the
// application, its commands run through the main window, point requests waited for.

#include "platform/draxon/program/documentoperations.h"
#include "platform/draxon/program/hostwindows.h"
#include "platform/draxon/program/hotpointdrag.h"
#include "platform/draxon/program/keyboard.h"
#include "platform/draxon/program/librarymodule.h"
#include "platform/draxon/program/pointinput.h"

namespace Draxon {

class CApplication;

class CHostSession
{
public:
    // pMainWindow receives the main window's handle. Throws CVXError when the library cannot
    // be loaded or registered.
    CHostSession(const QString& sLibraryPath, QObject* pMainWindow);
    ~CHostSession();
    CHostSession(const CHostSession&) = delete;
    CHostSession& operator=(const CHostSession&) = delete;

    CApplication& Application() { return m_application; }
    const CLibraryModule& Library() const { return *m_pLibrary; }
    CPointInput& Input() { return m_input; }
    CHostWindows& Windows() { return *m_pWindows; }
    CKeyboard& Keyboard() { return *m_pKeyboard; }
    CDocumentOperations& Documents() { return m_documents; }
    // The handles of the selected library object and their drags.
    CHotPointDrag& HotPoints() { return *m_pHotPoints; }
    const CHotPointDrag& HotPoints() const { return *m_pHotPoints; }

    // The command number of a menu text, 0 when the menu has none.
    std::int32_t CommandByText(const QString& sText) const;
    // Chooses a library command as the menu does: posts it to the main window.
    void ChooseCommand(std::int32_t nCommand) const;
    // Called after every library command and document change the session makes.
    void SetChangeObserver(std::function<void()> observer) { m_changed = std::move(observer); }
    void Changed();
    // Gets the keys that neither the libraries nor the host's own keys took (the view's keys).
    void SetKeyObserver(CHostWindows::FnKey observer) { m_keyObserver = std::move(observer); }

private:
    void RunCommand(std::int32_t nCommand);
    void OnHostKey(std::uint32_t nVirtualKey);

    CApplication& m_application;
    std::unique_ptr<CLibraryModule> m_pLibrary;
    std::unique_ptr<CHotPointDrag> m_pHotPoints; // goes before the library
    CPointInput m_input;
    std::unique_ptr<CHostWindows> m_pWindows;
    std::unique_ptr<CKeyboard> m_pKeyboard;
    CDocumentOperations m_documents{*this};
    std::function<void()> m_changed;
    CHostWindows::FnKey m_keyObserver;
};

} // namespace Draxon
