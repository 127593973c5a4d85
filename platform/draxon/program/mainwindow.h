#pragma once

// Window mode: the library's menu and toolbar, the view of the active sheet and the prompt of the
// waiting point request in the status bar.

#include "platform/draxon/program/hostsession.h"

#include <QMainWindow>

class QMenu;

namespace Draxon {

class CSheetView;

class CMainWindow : public QMainWindow
{
public:
    // Loads the library; throws CVXError when it cannot.
    explicit CMainWindow(const QString& sLibraryPath);
    ~CMainWindow() override;

    CHostSession& Session() { return *m_pSession; }
    CSheetView* View() const { return m_pView; }
    // The action of a library command in the menu, null when the menu has none.
    QAction* CommandAction(std::int32_t nCommand) const;

private:
    void AddItems(QMenu* pMenu, const std::vector<CMenuItem>& items);
    QAction* NewCommandAction(std::int32_t nCommand, const QString& sText);
    void Refresh();

    std::unique_ptr<CHostSession> m_pSession;
    CSheetView* m_pView = nullptr;
    std::map<std::int32_t, QAction*> m_actions;
};

} // namespace Draxon
