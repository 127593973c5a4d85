#pragma once

// An application library loaded by path, its exports bound by name and its resources read.

#include "platform/draxon/libraryexports.h"
#include "platform/draxon/program/librarymenu.h"

#include <QImage>
#include <QLibrary>

#include <map>
#include <memory>

namespace Draxon {

class CLibraryModule
{
public:
    // Loads the library and binds its exports. Throws CVXError when the file cannot be loaded,
    // a required export is missing or a resource is malformed.
    // A library that refuses its start-up is unloaded again and reported the same way.
    static std::unique_ptr<CLibraryModule> Load(const QString& sPath);
    ~CLibraryModule();
    CLibraryModule(const CLibraryModule&) = delete;
    CLibraryModule& operator=(const CLibraryModule&) = delete;

    QString FileName() const { return m_library.fileName(); }
    QString Name() const { return m_sName; }
    QString DisplayName() const { return m_sDisplayName; }
    const std::vector<CMenuItem>& Menu() const { return m_menu; }
    const std::vector<std::int32_t>& Toolbar() const { return m_toolbar; }
    // The image of a command (image kind 0); null when the library has none.
    QImage CommandImage(std::int32_t nCommand) const;

    // Hands the library a command (LIBRARYENTRY).
    void RunCommand(std::int32_t nCommand) const { m_fnEntry(nCommand); }
    // Tells the library of the host's application object (LibInterfaceNotifyEntry), if it asks.
    void NotifyApplication(IApplication* pApplication) const;

    // The exports the host binds beside those above; null when the library lacks one.
    FnLibObjInterfaceEntry ObjInterfaceEntry() const { return m_fnObjInterface; }
    FnGetSpecPoint SpecPoint() const { return m_fnSpecPoint; }
    FnCursorCallback CursorCallback(const char* szName) const;

private:
    explicit CLibraryModule(const QString& sPath) : m_library(sPath) {}
    void Attach();
    void Bind();
    void ReadResources();
    QString ResourcePath(const QString& sKind, std::int32_t nId, const QString& sSuffix) const;

    QLibrary m_library;
    QString m_sName;
    QString m_sDisplayName;
    FnLibraryEntry m_fnEntry = nullptr;
    FnLibraryDetach m_fnDetach = nullptr; // set once the library has started up
    FnLibraryId m_fnLibraryId = nullptr;
    FnLibToolBarId m_fnToolBarId = nullptr;
    FnLibraryBmpBeginId m_fnBmpBeginId = nullptr;
    FnLibObjInterfaceEntry m_fnObjInterface = nullptr;
    FnLibInterfaceNotifyEntry m_fnNotify = nullptr;
    FnGetSpecPoint m_fnSpecPoint = nullptr;
    std::map<QString, FnCursorCallback> m_cursorCallbacks;
    std::vector<CMenuItem> m_menu;
    std::vector<std::int32_t> m_toolbar;
};

} // namespace Draxon
