#pragma once

// What the library's frame needs of the project-manager window: the dialog implements it.

#include "platform/win/windowmessages.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class CProject;

class IProjectManagerWindow
{
public:
    virtual ~IProjectManagerWindow() = default;

    // The window's handle (0 before it is created).
    virtual VXWin::HWnd Handle() const = 0;
    // Creates the window modeless with the host's main window as parent, titled and shown.
    virtual bool Create(VXWin::HWnd hParent, const QString& sTitle, int nShow) = 0;
    virtual void Show(int nShow) = 0;
    virtual bool IsMinimized() const = 0;
    // The state byte of the window's collapsible panel.
    virtual void SetState(std::uint8_t nState) = 0;
    virtual std::uint8_t State() const = 0;
    // The project selected in the window's tree, or null.
    virtual CProject* GetSelectedProject() const = 0;
    // Whether its PLC documentation editor is open for the project.
    virtual bool IsPlcEditorOpen(const CProject* pProject) const = 0;
    // The kind of the selected tree item (1 project, 5 document); 0 when nothing is selected.
    virtual int SelectedItemKind() const = 0;
    virtual int TreeItemCount() const = 0;
    // Focuses the tree and selects its first item.
    virtual void SelectRootItem() = 0;
    // Selects the item of the active sheet; nothing without one.
    virtual void SelectActiveSheet() = 0;
    virtual void SelectProject(CProject* pProject) = 0;
    // The project's save, with hOwner as the owner of what it asks.
    virtual void SaveProject(CProject* pProject, VXWin::HWnd hOwner) = 0;
    virtual bool IsButtonEnabled(int nId) const = 0;
    // While blocked, the self-test shortcut is ignored.
    virtual bool IsTestBlocked() const = 0;
    // Toggles switch 1 or 2 (2: the extended menu).
    virtual void ToggleSwitch(int nSwitch) = 0;
    virtual void RunUpdateCheck() = 0;
    // False once the user has closed the window.
    virtual bool IsOpen() const = 0;
    virtual void Destroy() = 0;
};

// Makes the project-manager windows; without a factory the project manager cannot be shown.
using FnProjectManagerFactory = std::function<std::unique_ptr<IProjectManagerWindow>()>;
void SetProjectManagerFactory(FnProjectManagerFactory factory);

// The project's save that asks for a file when the project has none (the project manager
// installs it); hOwner owns what it asks.
using FnSaveProject = std::function<void(CProject*, VXWin::HWnd hOwner)>;
void SetSaveProjectDirectly(FnSaveProject save);
// Saves the project: with the installed save, else only a project that has its file (the
// current sheet's edits first).
void SaveProjectDirectly(CProject* pProject, VXWin::HWnd hOwner);
