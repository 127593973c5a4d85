#include "platform/draxon/program/mainwindow.h"

#include "platform/draxon/application.h"
#include "platform/draxon/program/sheetview.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace Draxon {

CMainWindow::CMainWindow(const QString& sLibraryPath)
    : m_pSession(std::make_unique<CHostSession>(sLibraryPath, this))
{
    const CLibraryModule& library = m_pSession->Library();
    setWindowTitle(QStringLiteral("Draxon — %1").arg(library.DisplayName()));
    m_pView = new CSheetView(*m_pSession, this);
    setCentralWidget(m_pView);
    AddItems(menuBar()->addMenu(library.DisplayName()), library.Menu());
    if (!library.Toolbar().empty()) {
        QToolBar* pToolBar = addToolBar(library.DisplayName());
        pToolBar->setObjectName(QStringLiteral("libraryToolBar"));
        for (std::int32_t nCommand : library.Toolbar()) {
            QAction* pAction = CommandAction(nCommand);
            pToolBar->addAction(pAction ? pAction
                                        : NewCommandAction(nCommand, QString::number(nCommand)));
        }
    }
    m_pSession->SetChangeObserver([this] { Refresh(); });
    m_pSession->Input().SetObserver([this] { Refresh(); });
    Refresh();
}

CMainWindow::~CMainWindow()
{
    m_pSession->Input().SetObserver(nullptr);
    m_pSession->SetChangeObserver(nullptr);
}

QAction* CMainWindow::CommandAction(std::int32_t nCommand) const
{
    const auto it = m_actions.find(nCommand);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainWindow::AddItems(QMenu* pMenu, const std::vector<CMenuItem>& items)
{
    for (const CMenuItem& item : items) {
        if (item.IsSeparator())
            pMenu->addSeparator();
        else if (item.IsPopup())
            AddItems(pMenu->addMenu(item.sText), item.items);
        else
            pMenu->addAction(CommandAction(item.nCommand)
                                 ? CommandAction(item.nCommand)
                                 : NewCommandAction(item.nCommand, item.sText));
    }
}

QAction* CMainWindow::NewCommandAction(std::int32_t nCommand, const QString& sText)
{
    auto* pAction = new QAction(sText, this);
    pAction->setObjectName(QStringLiteral("command%1").arg(nCommand));
    const QImage image = m_pSession->Library().CommandImage(nCommand);
    if (!image.isNull())
        pAction->setIcon(QIcon(QPixmap::fromImage(image)));
    // Through the main window's messages, as every other command reaches the library.
    connect(pAction, &QAction::triggered, this,
            [this, nCommand] { m_pSession->ChooseCommand(nCommand); });
    m_actions[nCommand] = pAction;
    return pAction;
}

void CMainWindow::Refresh()
{
    const QString sPrompt = m_pSession->Input().Prompt();
    if (sPrompt.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(sPrompt);
    m_pView->update();
}

} // namespace Draxon
