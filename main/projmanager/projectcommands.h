#pragma once

// The project-level commands of the project manager without their windows: open a project
// file, create a project, save a project (asking for a file the first time), the save-path
// checks, and the window title for the selected project.

#include "platform/win/windowmessages.h"

#include <QString>

#include <functional>

class CProject;
class CProjectContainer;

namespace PMProject {

// Shows a project file dialog: the initial folder and file name; returns the chosen path, empty
// when cancelled. bFailed tells a dialog that could not be shown from a cancel.
struct SFileRequest
{
    bool bSave = false;
    QString sFolder;
    QString sFileName;
};
using FnFileDialog = std::function<QString(const SFileRequest& request, bool& bFailed)>;
// The file dialog the commands use (the project manager's window installs it).
void SetFileDialog(FnFileDialog dialog);
QString AskFile(const SFileRequest& request, bool& bFailed);

// The folder remembered for the project file dialogs.
QString RememberedFolder();
void RememberPath(const QString& sPath);

// Opens the project file; the new project, or null after a message (already open, locked by
// another instance, newer format, damaged model).
CProject* OpenProject(CProjectContainer& projects, const QString& sPath, VXWin::HWnd hManager);
// Creates a project with the name: its working folder and working copy; null on failure.
CProject* NewProject(CProjectContainer& projects, const QString& sName);
// Gives the project a new GUID while another open project has the same one.
void MakeGuidUnique(CProjectContainer& projects, CProject& project);

// Asks for the file to save the project in; empty when cancelled. A second request while the
// dialog shows returns empty at once.
QString AskProjectSavePath(CProject& project);
// Saves the project (asking for a file when it has none). bForce writes even when the working
// copy equals the project file.
void SaveProject(CProject& project, VXWin::HWnd hOwner, bool bForce = false);
// Save as: a new file is asked for and written even without changes.
void SaveProjectAs(CProject& project, VXWin::HWnd hOwner);

// What a close left for the window to do.
struct SCloseOutcome
{
    bool bClosed = false;
    bool bKeepItem = false;        // cancelled while another project was active
    bool bSaveAsCancelled = false; // no file chosen: nothing else changes
    bool bClearOpenItem = false;   // the open-sheet item no longer stands for an open sheet
};
// Closes the project, asking whether to save its changes (the model compared with its file).
SCloseOutcome CloseProject(CProjectContainer& projects, CProject& project);
// Saves and closes the sheet open in the host before a document or sheet is made; false when
// the current sheet is not the one open in the host (allowed while an export runs).
bool CloseActiveSheet(CProjectContainer& projects, bool bExportRun = false);

// The window title with the selected project's file name in double quotes.
QString UpdateTitle(const QString& sTitle, const QString& sFileName);

} // namespace PMProject
