#include "platform/draxon/program/mainwindow.h"

#include "platform/draxon/program/propertypanel.h"

#include "platform/draxon/application.h"
#include "platform/draxon/program/polylinetool.h"
#include "platform/draxon/program/sheetview.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

namespace Draxon {

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");

// The host's own settings, apart from the libraries' registry.
QSettings HostSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("draxon"),
                     QStringLiteral("draxon"));
}

CDocument* Shown(IDocument* pDocument)
{
    auto* pShown = dynamic_cast<CDocument*>(pDocument);
    return pShown && pShown->IsOpen() && pShown->IsVisible() ? pShown : nullptr;
}

} // namespace

CMainWindow::CMainWindow(const QString& sLibraryPath)
    : m_pSession(std::make_unique<CHostSession>(sLibraryPath, this)), m_fileCommands(*m_pSession)
{
    const CLibraryModule& library = m_pSession->Library();
    setWindowTitle(QStringLiteral("Draxon — %1").arg(library.DisplayName()));
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("documentTabs"));
    m_pTabs->setDocumentMode(true);
    m_pTabs->setTabsClosable(true);
    setCentralWidget(m_pTabs);
    connect(m_pTabs, &QTabWidget::currentChanged, this, [this](int nIndex) {
        ActivateView(static_cast<CSheetView*>(m_pTabs->widget(nIndex)));
    });
    connect(m_pTabs, &QTabWidget::tabCloseRequested, this, [this](int nIndex) {
        ActivateView(static_cast<CSheetView*>(m_pTabs->widget(nIndex)));
        m_fileCommands.Close();
    });
    addDockWidget(Qt::RightDockWidgetArea,
                  new CPropertyPanel(*CApplication::Instance().PropertyManager(), this));
    m_pPosition = new QLabel(this);
    m_pPosition->setObjectName(QStringLiteral("cursorPosition"));
    statusBar()->addPermanentWidget(m_pPosition);

    AddFileMenu();
    AddViewMenu();
    CPolylineTool::AddActions(*menuBar()->addMenu(QStringLiteral("Черчение")), *m_pSession);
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
    const QByteArray geometry = HostSettings().value(kGeometryKey).toByteArray();
    if (geometry.isEmpty() || !restoreGeometry(geometry))
        resize(kFirstSize);

    CApplication::Instance().SetRedrawObserver(
        [this](const CDocument& document, const std::optional<QRectF>& area) {
            if (CSheetView* pView = ViewOf(&document))
                pView->Redraw(area);
        });
    m_pSession->SetKeyObserver([this](std::uint32_t nKey) {
        if (CSheetView* pView = View())
            pView->HostKey(nKey);
    });
    m_pSession->SetChangeObserver([this] { Refresh(); });
    // Handles appear, move and go with the selection and the drags.
    m_pSession->HotPoints().SetObserver([this] {
        for (const auto& [nDocument, pView] : m_views)
            pView->viewport()->update();
    });
    m_pSession->Input().SetObserver([this] { Refresh(); });
    Refresh();
}

CMainWindow::~CMainWindow()
{
    m_pSession->Input().SetObserver(nullptr);
    m_pSession->SetChangeObserver(nullptr);
    m_pSession->HotPoints().SetObserver(nullptr);
    m_pSession->SetKeyObserver(nullptr);
    CApplication::Instance().SetRedrawObserver(nullptr);
}

void CMainWindow::AddFileMenu()
{
    QMenu* pMenu = menuBar()->addMenu(QStringLiteral("Файл"));
    pMenu->setObjectName(QStringLiteral("fileMenu"));
    QMenu* pNew = pMenu->addMenu(QStringLiteral("Создать"));
    AddAction(pNew, QStringLiteral("Лист"), QStringLiteral("fileNewSheet"),
              [this] { m_fileCommands.New(EDocKind::Sheet); });
    AddAction(pNew, QStringLiteral("Фрагмент"), QStringLiteral("fileNewFragment"),
              [this] { m_fileCommands.New(EDocKind::Fragment); });
    AddAction(pNew, QStringLiteral("Спецификация"), QStringLiteral("fileNewSpecification"),
              [this] { m_fileCommands.New(EDocKind::Specification); });
    AddAction(pMenu, QStringLiteral("Открыть..."), QStringLiteral("fileOpen"),
              [this] { m_fileCommands.Open(); });
    AddAction(pMenu, QStringLiteral("Сохранить"), QStringLiteral("fileSave"),
              [this] { m_fileCommands.Save(); });
    AddAction(pMenu, QStringLiteral("Сохранить как..."), QStringLiteral("fileSaveAs"),
              [this] { m_fileCommands.SaveAs(); });
    AddAction(pMenu, QStringLiteral("Экспорт..."), QStringLiteral("fileExport"),
              [this] { m_fileCommands.Export(); });
    AddAction(pMenu, QStringLiteral("Закрыть"), QStringLiteral("fileClose"),
              [this] { m_fileCommands.Close(); });
    pMenu->addSeparator();
    AddAction(pMenu, QStringLiteral("Выход"), QStringLiteral("fileExit"), [this] { close(); });
}

void CMainWindow::AddViewMenu()
{
    // The keys are shown, not bound: they reach the view only when no library takes them.
    QMenu* pMenu = menuBar()->addMenu(QStringLiteral("Вид"));
    pMenu->setObjectName(QStringLiteral("viewMenu"));
    AddAction(pMenu, QStringLiteral("Увеличить\t+"), QStringLiteral("viewZoomIn"), [this] {
        if (CSheetView* pView = View())
            pView->ZoomIn();
    });
    AddAction(pMenu, QStringLiteral("Уменьшить\t-"), QStringLiteral("viewZoomOut"), [this] {
        if (CSheetView* pView = View())
            pView->ZoomOut();
    });
    AddAction(pMenu, QStringLiteral("Весь лист\tHome"), QStringLiteral("viewZoomFit"), [this] {
        if (CSheetView* pView = View())
            pView->ZoomToFit();
    });
}

QAction* CMainWindow::AddAction(QMenu* pMenu, const QString& sText, const QString& sName,
                                std::function<void()> run)
{
    QAction* pAction = pMenu->addAction(sText);
    pAction->setObjectName(sName);
    connect(pAction, &QAction::triggered, this, std::move(run));
    return pAction;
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

CSheetView* CMainWindow::View() const
{
    return ViewOf(m_pSession->Application().ActiveDocument());
}

CSheetView* CMainWindow::ViewOf(const IDocument* pDocument) const
{
    if (!pDocument)
        return nullptr;
    const auto it = m_views.find(pDocument->Reference());
    return it == m_views.end() ? nullptr : it->second;
}

void CMainWindow::ActivateView(CSheetView* pView)
{
    if (m_bSyncing || !pView || !pView->Document().IsOpen() || pView->Document().IsActive())
        return;
    pView->Document().Activate();
    Refresh();
}

void CMainWindow::SyncTabs()
{
    m_bSyncing = true;
    CApplication& application = m_pSession->Application();
    std::map<std::uint32_t, CSheetView*> views;
    for (int i = 0; i < application.DocumentCount(); ++i) {
        CDocument* pDocument = Shown(application.Document(i));
        if (!pDocument)
            continue;
        CSheetView*& pView = views[pDocument->Reference()];
        pView = ViewOf(pDocument);
        if (!pView) {
            pView = new CSheetView(*m_pSession, *pDocument, m_pTabs);
            pView->SetCursorObserver(
                [this](const std::optional<QPointF>& point) { ShowCursorPosition(point); });
            pView->SetFocusObserver([this, pView] { ActivateView(pView); });
            m_pTabs->addTab(pView, QString());
        }
        m_pTabs->setTabText(m_pTabs->indexOf(pView),
                            pDocument->Name() + (pDocument->IsModified() ? "*" : ""));
    }
    for (const auto& [nReference, pView] : m_views)
        if (!views.contains(nReference)) {
            // It may be the view whose event closed its document.
            m_pTabs->removeTab(m_pTabs->indexOf(pView));
            pView->deleteLater();
        }
    m_views = std::move(views);
    if (CSheetView* pActive = View())
        m_pTabs->setCurrentWidget(pActive);
    m_bSyncing = false;
}

void CMainWindow::Refresh()
{
    SyncTabs();
    const QString sPrompt = m_pSession->Input().Prompt();
    if (sPrompt.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(sPrompt);
}

void CMainWindow::ShowCursorPosition(const std::optional<QPointF>& point)
{
    m_pPosition->setText(
        point
            ? QStringLiteral("X %1  Y %2 мм").arg(point->x(), 0, 'f', 2).arg(point->y(), 0, 'f', 2)
            : QString());
}

void CMainWindow::closeEvent(QCloseEvent* pEvent)
{
    // The libraries hear of the end first; a refusal keeps the program running.
    if (!CApplication::Instance().AnnounceQuit() || !m_fileCommands.CloseAll()) {
        pEvent->ignore();
        return;
    }
    HostSettings().setValue(kGeometryKey, saveGeometry());
    pEvent->accept();
}

} // namespace Draxon
