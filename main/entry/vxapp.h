#pragma once

// The library's single application object: start-up and shut-down in the host's process, the
// project-manager window, the clipboard format and the flags that the library commands share.

#include "main/settings/regappsettings.h"
#include "platform/win/windowmessages.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class CProject;
class CSheetBase;
class IProjectManagerWindow;

class CVXApp : public CRegAppSettings
{
public:
    // sModulePath: the library's own file.
    explicit CVXApp(QString sModulePath);
    ~CVXApp() override;

    // The one application object of the library.
    static CVXApp& Instance();
    // The file that holds the library's code.
    static QString ModuleFileName();
    const QString& ModulePath() const { return m_sModulePath; }
    // The library's folder with a trailing separator, and its file name.
    const QString& LibraryFolder() const { return m_sLibraryFolder; }
    const QString& LibraryFileName() const { return m_sLibraryFileName; }
    const QString& SymbolHelpPath() const { return m_sSymbolHelpPath; }
    const QString& PlcHelpPath() const { return m_sPlcHelpPath; }

    // Start-up; false when the library must not stay loaded (the attribute library is missing).
    bool InitInstance();
    // Shut-down in reverse order of start-up.
    int ExitInstance();

    // Shared routines of the library commands.
    // True when the host's active document belongs to an open project; else says so.
    bool CheckProjectDocument();
    // Has the project manager re-read the model into its tree (when it is open).
    void NotifyProjectManager();
    // Opens the symbol help at a topic.
    void ShowSymbolHelpTopic(const QString& sTopic);
    // Copies the host style and attribute libraries into the host's folder, once per user.
    void CopyHostLibraryFiles();

    // Project-manager hosting: shows (or creates hidden) the project manager and runs the host's
    // event loop until it closes.
    void ShowProjectManager(int nShow);
    // Returns at once: a project's data is formed before any caller can wait for it.
    void WaitForDataForming(CProject* pProject, int nDelayMs);
    void SortReferenceDesignations();

    // Undo of the last change (no sheet: the current one); nothing while a creating command runs.
    void Undo(CSheetBase* pSheet);
    // Redo of the last undone change of the active project; nothing while a creating command runs.
    void Redo();
    // Records an undo state of the current sheet and project under the autosave lock.
    void RecordUndoState();

    // The symbol whose hot points are being edited: its identifier and a second value, 0 and 0
    // when none.
    void SetFlipTarget(std::int32_t nId, std::int32_t nValue);
    // Turns the selected contacts round; with the symbol under edit alone selected, flips it to
    // its mirrored variant.
    void FlipUGO();

    // The line commands: a chain of segments of the kind (1 connection line, 3 group line) on
    // the active scheme sheet; the identifier of the last line built.
    std::optional<std::int32_t> CreateLine(std::int32_t nKind);
    // Command 18: a chain of bus segments; the identifier of the last bus built.
    std::optional<std::int32_t> CreateBusLine();
    // Command 56: plug-in connections; the identifier of the last one built.
    std::optional<std::int32_t> CreatePlugInLine();
    // Command 20: connection points at junctions of the active circuit diagram.
    std::optional<std::int32_t> CreateConnectionPoint();
    // Command 3: line-break symbols; the identifier of the last symbol placed or found.
    std::optional<std::int32_t> CreateLineBreak();
    // Command 2: a symbol of the library on the active sheet; the identifier of the symbol.
    std::optional<std::int32_t> InsertSymbol();
    // Commands 27 (mode 0) and 55 (mode 1): connection-diagram symbols arranged on the active
    // sheet after a mounting surface or a layout sheet.
    void ArrangeMKSSymbols(int nMode);

    // The symbols on lines, placed by their creator until the user cancels: 4 ground, 5 frame
    // connection, 49 cord mark (their last symbol), 34 cable marks (nothing).
    std::optional<std::int32_t> CreateGround();
    std::optional<std::int32_t> CreateChassisConnection();
    std::optional<std::int32_t> CreateHarnessMark();
    std::optional<std::int32_t> CreateCableMark();
    // 37 to 39: screening, twist and cable grouping marks (kinds 1 to 3), 33 coaxial cables, 35
    // earthing bars and 36 earthing bosses, one per point until the user cancels; the last one.
    std::optional<std::int32_t> CreateGroupSymbol(std::int32_t nKind);
    std::optional<std::int32_t> CreateCoaxialCable();
    std::optional<std::int32_t> CreateGroundBar();
    std::optional<std::int32_t> CreateGroundBoss();
    // 8021: the assignment of the one mark selected in the active document.
    std::optional<std::int32_t> EditSpecialSymbolObject();

    // The project-manager window (null while it is closed).
    IProjectManagerWindow* ProjectManager() const { return m_pProjectManager; }
    VXWin::HWnd ProjectManagerWindow() const;
    void SetProjectManager(IProjectManagerWindow* pWindow) { m_pProjectManager = pWindow; }

    QString m_sAttributeLibraryPath; // "VX.nxq" beside the library
    std::uint32_t m_nClipboardFormat = 0;
    std::uint8_t m_nProjectManagerState = 1; // handed to each new project-manager window
    std::int32_t m_nExportChoice = 0;        // the export button's entry a new window starts with
    std::int32_t m_nFlipTargetId = 0;
    std::int32_t m_nFlipTargetValue = 0;
    // Set while a temporary host document lives (pictures of symbols are drawn in one).
    bool m_bRefuseHotPointObjects = false;
    bool m_bSaveWizardRunning = false;
    std::int32_t m_nRedrawAfterFlip = 1;
    // The line styles the line commands start with, per kind; not stored.
    std::int32_t m_nLineStyle = 1;
    std::int32_t m_nGroupLineStyle = 7;
    std::int32_t m_nBusLineStyle = 1;
    std::int32_t m_nUnitFlags[3] = {0, 0, 0};
    QString m_sString1;
    QString m_sString2;
    QStringList m_strings21; // the record of 21 strings
    QStringList m_stringList;

private:
    friend class CProjectManagerHost;

    // Project files open in the host program with this library, when that program is found.
    void RegisterProjectFileAssociation() const;

    QString m_sModulePath;
    QString m_sLibraryFolder;
    QString m_sLibraryFileName;
    QString m_sSymbolHelpPath;
    QString m_sPlcHelpPath;
    std::uint64_t m_nMessageHook = 0;
    IProjectManagerWindow* m_pProjectManager = nullptr;
};

// Folders the library works with, each with a trailing separator: 0 the temporary folder, 1 the
// folder above the host program's folder, 2 the library's own folder; any other kind: empty.
QString GetWorkFolder(int nKind);
// The host program: the running program when it is the host, else the one beside the library or
// on the search path; empty when there is none.
QString HostProgramPath(const QString& sLibraryFolder);
// The folder above the folder of a program file, with a trailing separator; empty when the path
// has no such folder.
QString FolderAbove(const QString& sProgramFile);
