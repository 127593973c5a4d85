#pragma once

// "Voltrix. Менеджер проектов": the library's one modeless window. The tree of open projects on
// the left, the nine tool buttons above it (what they show and do follows the selected item),
// the information panel on the right. Other parts of the library reach it through its window
// handle (commands, the tree refresh message) and through the frame's interface.

#include "main/entry/projectmanagerwindow.h"
#include "main/projmanager/menurules.h"
#include "main/projmanager/projecttree.h"
#include "main/projmanager/toolbuttons.h"

#include <QDialog>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class CProjectContainer;
class CDocumentBase;
class CESurface;
class QLabel;
class QMenu;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeView;

class CProjectManagerDlg final : public QDialog, public IProjectManagerWindow
{
public:
    explicit CProjectManagerDlg(CProjectContainer& projects, QWidget* pParent = nullptr);
    ~CProjectManagerDlg() override;

    // The open window, or null.
    static CProjectManagerDlg* Instance();

    // IProjectManagerWindow
    VXWin::HWnd Handle() const override { return m_hWnd; }
    bool Create(VXWin::HWnd hParent, const QString& sTitle, int nShow) override;
    void Show(int nShow) override;
    bool IsMinimized() const override;
    void SetState(std::uint8_t nState) override { m_bPanelShown = nState != 0; }
    std::uint8_t State() const override { return m_bPanelShown ? 1 : 0; }
    CProject* GetSelectedProject() const override;
    bool IsPlcEditorOpen(const CProject*) const override { return false; }
    int SelectedItemKind() const override { return m_nSelectedKind; }
    int TreeItemCount() const override;
    void SelectRootItem() override;
    void SelectActiveSheet() override;
    void SelectProject(CProject* pProject) override;
    void SaveProject(CProject* pProject, VXWin::HWnd hOwner) override;
    bool IsButtonEnabled(int nId) const override;
    bool IsTestBlocked() const override { return false; }
    void ToggleSwitch(int nSwitch) override;
    void RunUpdateCheck() override {}
    bool IsOpen() const override { return m_bOpen; }
    void Destroy() override;

    void RefreshTree();
    CProjectTree& ProjectTree() { return m_tree; }
    QTreeView* Tree() const { return m_pTree; }
    QStandardItem* SelectedItem() const { return m_pSelected; }
    void SelectItem(QStandardItem* pItem);
    // Selects the apparatus' item (on a surface, else among the unplaced ones), when it has one.
    void SelectApparatusItem(const CApparatus* pApparatus, const CProject* pProject);
    // After placement or paste made the apparatus: its item among the unplaced ones.
    void AddUnplacedApparatusItem(CApparatus* pApparatus, CProject* pProject);
    // Runs a command (a tool button's or a menu entry's) as the window's command handler does.
    void OnCommand(std::uint32_t nCommand);
    // The context menu over the tree at a point of its viewport (null: from the keyboard): the
    // item there becomes the selected one and the entries are enabled for it.
    void PrepareContextMenu(const QPoint* pPos);
    QMenu* ContextMenu() const { return m_pMenu; }
    // Keys of the tree on the caret item.
    void OnTreeKey(std::uint32_t nVirtualKey);
    // The (button, kind) routes whose commands the window does not run yet.
    static std::vector<std::pair<std::uint32_t, int>> RoutesWithoutHandler();
    // The closing steps; false when the window stays open.
    bool CloseWindow();

    void OnOpenProject();
    void OnNewProject();
    void OnNewDocument();
    bool OnNewSheet(CDocumentBase* pDocument, QStandardItem* pDocumentItem);
    // Opens the sheet (or the single-sheet document) of the selected item in the host; on other
    // kinds runs their properties.
    void OnOpen();
    void OnCloseSheet();
    void OnCloseDocument();
    void OnDeleteDocument();
    // bAsk: the user confirms first.
    void OnDeleteSheet(bool bAsk = true);
    void OnDeleteSheetAsked() { OnDeleteSheet(true); }
    // Set by the open command when the sheet to open is open already.
    bool IsAlreadyOpen() const { return m_bAlreadyOpen; }
    // Set while an export or import runs: opening skips its user-interface steps.
    void SetExportRun(bool bRun) { m_bExportRun = bRun; }

    // Tree notifications and the small project commands.
    // Before the caret moves off the item: a project item hands the export choice to the
    // application, for the next window.
    void OnTreeSelChanging(QStandardItem* pCaret);
    void OnTreeSelChanged();
    // Asked before the tree expands or collapses an item by a double click; true refuses it. One
    // refusal follows the double click that opened an enclosure's or a surface's properties.
    bool OnTreeItemExpanding();
    void OnConnectionTable();
    // The settings tree for the selected project or document.
    void OnSystemSettings();
    // The selected project's catalogue items read again from the component database.
    void OnUpdateProjectData();
    void RefreshProjectModel(CProject* pProject);
    void RememberSelection();
    void RunCommand32788();

    // Enclosures and surfaces.
    void OnAddEnclosure();
    void OnAddSurface();
    void OnDeleteEnclosure();
    void OnDeleteSurface();
    void OnEnclosureProperties();
    void OnSurfaceProperties();
    // Apparatus and strips.
    // Posts "WM_USER_SHOW_DSA" to the window, whose handler shows the apparatus' properties.
    void OnApparatusProperties();
    void OnShowApparatus();
    void OnMoveFreeApparatus();
    void OnMovePlacedApparatus();
    // Moves the apparatus from the source surface (none: unplaced) to the target, their items
    // with them, then refreshes the project's model.
    void MoveToSurface(CProject& project, const std::vector<CApparatus*>& chosen,
                       CESurface* pSource, CESurface* pTarget, QStandardItem* pFolder);
    // An apparatus chosen in the catalogue, made and placed on the selected surface.
    void OnAddApparatus();
    void OnTakeOffSurface();
    // Posts "WM_USER_EDIT_FIND" to the window, whose handler runs the search.
    void OnFindApparatus();
    // The search of an apparatus or strip of the selected project; the found one is selected.
    void OnFindInTree();
    void OnDeleteFreeApparatus();
    void OnAddTerminalStrip();
    void OnDeleteTerminalStrip();
    void OnTerminalStripProperties();
    // "Вставить вид аппарата": views of the selected apparatus or strip placed on the open layout
    // sheet, one after another until a placement is cancelled.
    void OnPlaceView();
    void OnSaveProject();
    void OnNewDocumentSorted();
    void OnNewSheetOfSelected();
    void OnProjectProperties();
    // Properties of the selected document or sheet.
    void OnDocumentProperties();
    void OnCloseProject();

    // The window's placement and panel state, as the closing steps write them and the opening
    // restores them.
    void SavePlacement();
    void RestorePlacement();
    // F1: the topic of the kind of document whose sheet is current.
    QString CurrentHelpTopic() const;

    QString InfoPath() const;
    QString InfoTitle() const;
    QString InfoText() const;
    QToolButton* Button(std::size_t nIndex) const { return m_buttons[nIndex]; }
    const std::array<PMButtons::SButton, 9>& ButtonStates() const { return m_buttonStates; }

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void reject() override {} // Escape does not close the window
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    std::int64_t WindowProc(const VXWin::SMessage& msg, const VXWin::FnPrevious& previous);
    // The registered messages of the model; empty for any other message.
    std::optional<std::int64_t> OnManagerMessage(const VXWin::SMessage& msg);
    // The sheet at the address a message carries, when it is still a sheet of an open project.
    CSheetBase* OpenSheetAt(std::uint64_t nAddress) const;
    void OnDeleteMacro(std::uint32_t nID, std::int32_t nKind);
    void OnModelError(int nProjectNumber);
    // The width limits follow the panel.
    void UpdateWidthLimits();
    void OnMoveApparatus(bool bPlaced);
    void OnSelectionChanged();
    // The document item's documents folder after a delete; the open item's closed image.
    void ForgetOpenItem();
    // The project of the selected item's object (enclosure model items).
    CProject* ComponentsProject() const;
    void UpdateButtons();
    // Gives a drop-down button its entries (none: no menu).
    void SetMenuEntries(std::size_t nButton, const std::vector<PMButtons::SEntry>& entries);
    void UpdateInfoPanel();
    void UpdateWindowTitle();
    void TogglePanel();
    void RunButton(std::uint32_t nButton);
    void BuildContextMenu();
    void ShowContextMenu(const QPoint& pos);
    PMMenu::SItem MenuItemState() const;
    QStandardItem* ItemOf(const QModelIndex& index) const;
    QModelIndex IndexOf(const QStandardItem* pItem) const;

    CProjectContainer& m_projects;
    CProjectTree m_tree;
    QTreeView* m_pTree;
    std::array<QToolButton*, 9> m_buttons{};
    std::array<PMButtons::SButton, 9> m_buttonStates{};
    QPushButton* m_pPanelToggle;
    QLineEdit* m_pAddress;
    QLabel* m_pCaption;
    QPlainTextEdit* m_pDescription;
    QPushButton* m_pHelp;
    QWidget* m_pPanel; // the five controls right of the tree
    QMenu* m_pMenu;
    VXWin::HWnd m_hWnd = 0;
    QStandardItem* m_pSelected = nullptr;
    int m_nSelectedKind = 0;
    int m_nStripSelector = 0;   // 0 terminal strip, 1 connector
    int m_nCreateSelector = -1; // the context menu's kind for the next strip; -1 none
    int m_nExportChoice = 0;    // the export button's entry: documents, data export, data import
    bool m_bAllowExpansion = true;
    bool m_bExportRun = false;
    bool m_bAlreadyOpen = false;
    bool m_bPanelShown = true;
    bool m_bInitialised = false;
    bool m_bOpen = false;
    bool m_bSwitches[2] = {false, false};
};

// Gives a drop-down button back its first state: no menu until it is given entries again, not
// held down, and the menu opening after 600 ms.
void ResetMenuButton(QToolButton& button);

// Makes the project manager the library's: its factory, its save and its file dialogs.
void InstallProjectManager();
