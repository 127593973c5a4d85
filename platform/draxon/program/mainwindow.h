#pragma once

// Window mode: the host's "Файл" and "Вид" menus, the library's menu and toolbar, a tab with a
// view for each open document (the active document follows the focused view), the property
// panel of the running command, the prompt of the waiting point request and the cursor
// position in the status bar. The window's geometry
// is kept in the host's settings.

#include "platform/draxon/program/filecommands.h"
#include "platform/draxon/program/hostsession.h"

#include <QMainWindow>

#include <map>

class QLabel;
class QMenu;
class QTabWidget;

namespace Draxon {

class CDocument;
class CSheetView;

class CMainWindow : public QMainWindow
{
public:
    static constexpr QSize kFirstSize{1280, 800};

    // Loads the library; throws CVXError when it cannot.
    explicit CMainWindow(const QString& sLibraryPath);
    ~CMainWindow() override;

    CHostSession& Session() { return *m_pSession; }
    CFileCommands& FileCommands() { return m_fileCommands; }
    // The view of the active document; null when no open document is shown.
    CSheetView* View() const;
    // The view of a document; null when it has none.
    CSheetView* ViewOf(const IDocument* pDocument) const;
    // The action of a library command in the menu, null when the menu has none.
    QAction* CommandAction(std::int32_t nCommand) const;

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void AddFileMenu();
    void AddViewMenu();
    QAction* AddAction(QMenu* pMenu, const QString& sText, const QString& sName,
                       std::function<void()> run);
    void AddItems(QMenu* pMenu, const std::vector<CMenuItem>& items);
    QAction* NewCommandAction(std::int32_t nCommand, const QString& sText);
    void Refresh();
    void SyncTabs();
    void ShowCursorPosition(const std::optional<QPointF>& point);
    void ActivateView(CSheetView* pView);

    std::unique_ptr<CHostSession> m_pSession;
    CFileCommands m_fileCommands;
    QTabWidget* m_pTabs = nullptr;
    QLabel* m_pPosition = nullptr;
    std::map<std::uint32_t, CSheetView*> m_views; // by document reference
    std::map<std::int32_t, QAction*> m_actions;
    bool m_bSyncing = false;
};

} // namespace Draxon
