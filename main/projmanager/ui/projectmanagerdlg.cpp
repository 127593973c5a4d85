#include "main/projmanager/ui/projectmanagerdlg.h"

#include "libs/shared/ui/loadsaveplacement.h"
#include "main/entry/autosave.h"
#include "main/entry/host/cda.h"
#include "main/entry/subclassdraxonwindow.h"
#include "main/entry/vxapp.h"
#include "main/enclosures/esurface.h"
#include "main/items/apparatus.h"
#include "main/project/documentbase.h"
#include "main/project/other3dsheet.h"
#include "main/project/projectcontainer.h"
#include "main/project/projectmanagerstate.h"
#include "main/project/recoveryfile.h"
#include "main/project/recoverystep.h"
#include "main/project/sheetbase.h"
#include "main/project/sheete7.h"
#include "main/project/ui/recoverydlg.h"
#include "main/projmanager/helptopics.h"
#include "main/projmanager/infotexts.h"
#include "main/projmanager/managermessages.h"
#include "main/projmanager/menurules.h"
#include "main/projmanager/newdocument.h"
#include "main/projmanager/projectcommands.h"
#include "main/projmanager/ui/dialogframe.h"
#include "main/projmanager/ui/documentproperty.h"
#include "main/projmanager/ui/projectdialogs.h"
#include "main/projmanager/ui/viewplacement.h"
#include "main/projmanager/ui/projectfiledialog.h"
#include "main/projmanager/ui/selecttypedocument.h"
#include "main/settings/regappsettings.h"
#include "main/settings/settingstable.h"
#include "main/settings/syssettings.h"
#include "main/terminals/terminal.h"
#include "platform/win/messagebox.h"
#include "platform/win/ui/dialogservice.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

using namespace PMTree;

namespace {

CProjectManagerDlg* g_pProjectManager = nullptr;

constexpr std::uint32_t kB3 = 8010, kB5 = 8013;
constexpr std::uint32_t kRefreshMessage = VXWin::kWmUser + 3;
constexpr int kSwHide = 0;
constexpr int kSwMinimize = 6;
constexpr int kSwShowMinimized = 2;
constexpr int kAutoSaveSetting = 14;
const QString kPositionSection = QStringLiteral("Менеджер проектов");
const QString kPlacementSection = QStringLiteral("SaveSettingForProjectManagerDialog");
const QString kStateSection = QStringLiteral("SaveStateForProjectManagerDialog");
const QString kPlacementEntry = QStringLiteral("WindowPlacement");

// The tooltips the buttons start with: the project commands.
constexpr std::array<const char*, 9> kStartTooltips = {
    "Создать проект",     "Открыть проект",   "Сохранить проект",
    "Закрыть проект",     "Свойства проекта", "Параметры проекта",
    "Таблица соединений", "Перечитать БД",    "Экспорт документа(ов)"};

std::uint32_t VirtualKeyOf(int nQtKey)
{
    switch (nQtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0D;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return 0x2E;
    default:
        return 0;
    }
}

} // namespace

CProjectManagerDlg::CProjectManagerDlg(CProjectContainer& projects, QWidget* pParent)
    : QDialog(pParent), m_projects(projects), m_tree(projects), m_pTree(new QTreeView),
      m_pPanelToggle(new QPushButton(QStringLiteral(">>"))), m_pAddress(new QLineEdit),
      m_pCaption(new QLabel), m_pDescription(new QPlainTextEdit),
      m_pHelp(new QPushButton(QStringLiteral("Справка"))), m_pPanel(new QWidget),
      m_pMenu(new QMenu(this))
{
    setObjectName(QStringLiteral("ProjectManagerDlg"));
    m_nExportChoice = CVXApp::Instance().m_nExportChoice;
    m_pTree->setObjectName(QStringLiteral("tree"));
    m_pTree->setProperty(VXWin::kControlIdProperty, 8089);
    m_pTree->setHeaderHidden(true);
    m_pTree->setModel(&m_tree.Model());
    // The double click's own expansion is asked for below, after the item was opened.
    m_pTree->setExpandsOnDoubleClick(false);
    m_pTree->installEventFilter(this);
    m_tree.m_onProjectInserted = [this](QStandardItem* pItem) { m_pTree->expand(IndexOf(pItem)); };

    auto* pButtonRow = new QHBoxLayout;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const int nId = int(PMButtons::kIds[i]);
        auto* pButton = new QToolButton;
        pButton->setObjectName(QStringLiteral("button%1").arg(nId));
        pButton->setProperty(VXWin::kControlIdProperty, nId);
        pButton->setToolTip(QString::fromUtf8(kStartTooltips[i]));
        pButton->setText(pButton->toolTip());
        connect(pButton, &QToolButton::clicked, this,
                [this, nId] { OnCommand(std::uint32_t(nId)); });
        pButtonRow->addWidget(pButton);
        m_buttons[i] = pButton;
    }
    auto* pExit = new QPushButton(QStringLiteral("X"));
    pExit->setObjectName(QStringLiteral("exit"));
    pExit->setProperty(VXWin::kControlIdProperty, 1);
    pExit->setToolTip(QStringLiteral("Выход"));
    connect(pExit, &QPushButton::clicked, this, [this] { CloseWindow(); });
    pButtonRow->addStretch();
    pButtonRow->addWidget(pExit);

    m_pPanelToggle->setObjectName(QStringLiteral("panel"));
    m_pPanelToggle->setProperty(VXWin::kControlIdProperty, 8105);
    connect(m_pPanelToggle, &QPushButton::clicked, this, [this] { TogglePanel(); });
    m_pAddress->setObjectName(QStringLiteral("address"));
    m_pAddress->setProperty(VXWin::kControlIdProperty, 8012);
    m_pAddress->setReadOnly(true);
    m_pCaption->setObjectName(QStringLiteral("caption"));
    m_pCaption->setProperty(VXWin::kControlIdProperty, 8095);
    m_pDescription->setObjectName(QStringLiteral("description"));
    m_pDescription->setProperty(VXWin::kControlIdProperty, 8081);
    m_pDescription->setReadOnly(true);
    m_pHelp->setObjectName(QStringLiteral("help"));
    m_pHelp->setProperty(VXWin::kControlIdProperty, 9);
    connect(m_pHelp, &QPushButton::clicked, this, [this] { OnCommand(9); });

    auto* pLeft = new QVBoxLayout;
    pLeft->addLayout(pButtonRow);
    pLeft->addWidget(m_pTree);
    pLeft->addWidget(m_pPanelToggle, 0, Qt::AlignLeft);
    auto* pPanel = new QVBoxLayout(m_pPanel);
    pPanel->setContentsMargins(0, 0, 0, 0);
    pPanel->addWidget(new QLabel(QStringLiteral("Адрес:")));
    pPanel->addWidget(m_pAddress);
    pPanel->addWidget(m_pCaption);
    pPanel->addWidget(m_pDescription);
    pPanel->addWidget(m_pHelp, 0, Qt::AlignRight);
    auto* pLayout = new QHBoxLayout(this);
    // The tree takes what the panel leaves.
    pLayout->addLayout(pLeft, 1);
    pLayout->addWidget(m_pPanel, 0);

    connect(m_pTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex&, const QModelIndex& previous) {
                OnTreeSelChanging(ItemOf(previous));
                OnTreeSelChanged();
            });
    connect(m_pTree, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        const QPersistentModelIndex item(index);
        // A refusal left by an open from the keyboard or a button is not this click's.
        m_bAllowExpansion = true;
        OnOpen();
        if (!OnTreeItemExpanding() && item.isValid() && m_tree.Model().hasChildren(item))
            m_pTree->setExpanded(item, !m_pTree->isExpanded(item));
    });
    m_pTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pTree, &QTreeView::customContextMenuRequested, this,
            [this](const QPoint& pos) { ShowContextMenu(pos); });
    BuildContextMenu();

    m_hWnd = VXWin::CreateWindowHandle(
        this, [this](const VXWin::SMessage& msg, const VXWin::FnPrevious& previous) {
            return WindowProc(msg, previous);
        });
    g_pProjectManager = this;
    CProjectManagerState::Instance().m_bExists = true;
    PMMessages::Numbers();
}

CProjectManagerDlg::~CProjectManagerDlg()
{
    CProjectManagerState::Instance().m_bExists = false;
    if (g_pProjectManager == this)
        g_pProjectManager = nullptr;
    VXWin::DestroyWindowHandle(m_hWnd);
}

CProjectManagerDlg* CProjectManagerDlg::Instance()
{
    return g_pProjectManager;
}

bool CProjectManagerDlg::Create(VXWin::HWnd /*hParent*/, const QString& sTitle, int nShow)
{
    setWindowTitle(sTitle);
    CRegAppSettings& settings = CRegAppSettings::Current();
    int nX = settings.GetProfileInt(kPositionSection, QStringLiteral("X"), x());
    int nY = settings.GetProfileInt(kPositionSection, QStringLiteral("Y"), y());
    // A position beyond the desktop (a screen since removed) keeps the window where it is.
    if (const QScreen* pScreen = QGuiApplication::primaryScreen()) {
        const QRect desktop = pScreen->availableGeometry();
        nX = nX >= desktop.width() ? x() : nX;
        nY = nY >= desktop.height() ? y() : nY;
    }
    move(nX, nY);
    RefreshTree();
    if (!m_bPanelShown) {
        m_bPanelShown = true;
        TogglePanel();
    }
    // Projects left open by an abnormal end are offered first.
    RecoverProjects(CRecoveryFile::Instance(), m_projects, &CRecoveryDlg::Ask);
    RefreshTree();
    if (GetSetting(kAutoSaveSetting) != 0)
        CAutoSave::Start();
    RestorePlacement();
    m_bOpen = true;
    m_bInitialised = true;
    Show(nShow);
    // Host actions that waited for the project manager.
    const VXWin::HWnd hMain = GetDraxonMainWindow();
    if (std::exchange(g_bPendingClose, false))
        VXWin::PostMessage(hMain, VXWin::kWmClose, 0, 0);
    if (std::exchange(g_bPendingCloseDocument, false)) {
        SelectActiveSheet();
        VXWin::PostMessage(m_hWnd, VXWin::kWmCommand, 32782, 0);
    }
    if (std::exchange(g_bPendingProperties, false))
        VXWin::PostMessage(hMain, VXWin::kWmCommand, 2440, 0);
    if (std::exchange(g_bPendingSaveAll, false))
        VXWin::PostMessage(hMain, VXWin::kWmCommand, 2404, 0);
    if (std::exchange(g_bPendingSave, false))
        VXWin::PostMessage(hMain, VXWin::kWmCommand, 57603, 0);
    return true;
}

void CProjectManagerDlg::Show(int nShow)
{
    if (nShow == kSwHide)
        hide();
    else if (nShow == kSwMinimize || nShow == kSwShowMinimized)
        showMinimized();
    else
        showNormal();
}

bool CProjectManagerDlg::IsMinimized() const
{
    return isMinimized();
}

CProject* CProjectManagerDlg::GetSelectedProject() const
{
    return m_tree.ProjectOf(m_pSelected);
}

int CProjectManagerDlg::TreeItemCount() const
{
    return m_tree.Model().rowCount();
}

void CProjectManagerDlg::SelectRootItem()
{
    m_pTree->setFocus();
    if (QStandardItem* pRoot = m_tree.Model().item(0))
        SelectItem(pRoot);
}

void CProjectManagerDlg::SelectActiveSheet()
{
    CSheetBase* pSheet = m_projects.GetActiveSheet();
    if (!pSheet)
        return;
    CDocumentBase* pDoc = pSheet->GetDocument();
    QStandardItem* pItem =
        pDoc && HidesSheets(pDoc->GetType())
            ? m_tree.FindItem(pSheet->GetProject(), pDoc->GetID(), kDocument, 0, kDocFolder, {})
            : m_tree.FindItem(pSheet->GetProject(), pSheet->GetID(), kSheet,
                              pDoc ? pDoc->GetID() : 0, kDocument, {});
    if (pItem)
        SelectItem(pItem);
}

void CProjectManagerDlg::SelectApparatusItem(const CApparatus* pApparatus, const CProject* pProject)
{
    if (!pApparatus)
        return;
    if (QStandardItem* pItem = m_tree.ApparatusItem(pProject, pApparatus->GetID()))
        SelectItem(pItem);
}

void CProjectManagerDlg::AddUnplacedApparatusItem(CApparatus* pApparatus, CProject* pProject)
{
    if (pApparatus && pProject)
        m_tree.AddUnplacedApparatusItem(*pProject, *pApparatus);
}

void CProjectManagerDlg::SelectProject(CProject* pProject)
{
    if (QStandardItem* pItem = m_tree.ProjectItem(pProject))
        SelectItem(pItem);
}

void CProjectManagerDlg::SaveProject(CProject* pProject, VXWin::HWnd hOwner)
{
    if (pProject)
        PMProject::SaveProject(*pProject, hOwner);
}

bool CProjectManagerDlg::IsButtonEnabled(int nId) const
{
    for (std::size_t i = 0; i < m_buttonStates.size(); ++i)
        if (int(PMButtons::kIds[i]) == nId)
            return m_buttonStates[i].bEnabled && m_buttonStates[i].bShown;
    return false;
}

void CProjectManagerDlg::ToggleSwitch(int nSwitch)
{
    bool& bSwitch = m_bSwitches[nSwitch == 2 ? 1 : 0];
    bSwitch = !bSwitch;
    if (nSwitch != 2)
        CProjectManagerState::Instance().m_bPromptBeforeOpen = bSwitch;
}

void CProjectManagerDlg::Destroy()
{
    m_bOpen = false;
    hide();
}

void CProjectManagerDlg::RefreshTree()
{
    m_tree.Refresh();
    if (m_pSelected && !IndexOf(m_pSelected).isValid())
        m_pSelected = nullptr;
    OnSelectionChanged();
    m_pTree->viewport()->update();
}

QStandardItem* CProjectManagerDlg::ItemOf(const QModelIndex& index) const
{
    return index.isValid() ? m_tree.Model().itemFromIndex(index) : nullptr;
}

QModelIndex CProjectManagerDlg::IndexOf(const QStandardItem* pItem) const
{
    return pItem ? pItem->index() : QModelIndex();
}

void CProjectManagerDlg::SelectItem(QStandardItem* pItem)
{
    m_pTree->setCurrentIndex(IndexOf(pItem));
    OnSelectionChanged();
}

void CProjectManagerDlg::OnSelectionChanged()
{
    if (m_tree.IsRefreshing())
        return;
    m_pSelected = ItemOf(m_pTree->currentIndex());
    m_nSelectedKind = CProjectTree::Kind(m_pSelected);
    UpdateInfoPanel();
    UpdateButtons();
    UpdateWindowTitle();
}

namespace {

// A selected surface whose option lets strips and connectors stand on it.
bool SurfaceTakesStrips(int nKind, QStandardItem* pItem)
{
    const auto* pSurface =
        nKind == kSurface ? static_cast<CESurface*>(CProjectTree::Object(pItem)) : nullptr;
    return pSurface && pSurface->m_bTerminals;
}

} // namespace

void CProjectManagerDlg::UpdateButtons()
{
    PMButtons::SSelection selection;
    selection.nKind = m_nSelectedKind;
    selection.nExportChoice = m_nExportChoice;
    if (m_nSelectedKind == kDocument)
        selection.pDocument = static_cast<CDocumentBase*>(CProjectTree::Object(m_pSelected));
    selection.pSheet = m_tree.SheetOf(m_pSelected);
    selection.bSurfaceTakesStrips = SurfaceTakesStrips(m_nSelectedKind, m_pSelected);
    if (m_nSelectedKind == kTerminalStrip)
        if (const auto* pStrip = static_cast<CTerminal*>(CProjectTree::Object(m_pSelected)))
            selection.nStripKind = pStrip->GetConnector() == 1 ? 2 : 1;
    m_buttonStates = PMButtons::Update(selection, m_buttonStates);
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const PMButtons::SButton& state = m_buttonStates[i];
        QToolButton* pButton = m_buttons[i];
        if (state.sTooltip) {
            pButton->setToolTip(*state.sTooltip);
            pButton->setText(*state.sTooltip);
        }
        if (state.bEntriesSet)
            SetMenuEntries(i, state.entries);
        pButton->setEnabled(state.bEnabled);
        // Disabled buttons give their place to the usable ones: the row packs from the left.
        pButton->setVisible(state.bShown && state.bEnabled);
    }
}

void CProjectManagerDlg::SetMenuEntries(std::size_t nButton,
                                        const std::vector<PMButtons::SEntry>& entries)
{
    QToolButton* pButton = m_buttons[nButton];
    ResetMenuButton(*pButton);
    if (entries.empty()) {
        pButton->setPopupMode(QToolButton::DelayedPopup);
        return;
    }
    const int nId = int(PMButtons::kIds[nButton]);
    const bool bExport = nId == 8018;
    int& nCurrent = bExport ? m_nExportChoice : m_nStripSelector;
    nCurrent = std::clamp(nCurrent, 0, int(entries.size()) - 1);
    auto* pMenu = new QMenu(pButton);
    pMenu->setObjectName(QStringLiteral("button%1menu").arg(nId));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QAction* pEntry = pMenu->addAction(entries[i].sText);
        pEntry->setObjectName(QStringLiteral("button%1entry%2").arg(nId).arg(i));
        // The chosen entry becomes the current one, shown on the button, and the button runs.
        connect(pEntry, &QAction::triggered, this, [this, pButton, nId, bExport, i] {
            (bExport ? m_nExportChoice : m_nStripSelector) = int(i);
            pButton->setText(pButton->menu()->actions().at(int(i))->text());
            OnCommand(std::uint32_t(nId));
        });
    }
    // Held down, the button opens its entries; the delay is the style's.
    pButton->setPopupMode(QToolButton::DelayedPopup);
    pButton->setMenu(pMenu);
    pButton->setText(entries[std::size_t(nCurrent)].sText);
}

void CProjectManagerDlg::UpdateInfoPanel()
{
    m_pAddress->setText(InfoPath());
    m_pCaption->setText(InfoTitle());
    m_pDescription->setPlainText(InfoText());
}

QString CProjectManagerDlg::InfoPath() const
{
    return PMInfo::Path(m_pSelected);
}

QString CProjectManagerDlg::InfoTitle() const
{
    return PMInfo::Title(m_nSelectedKind);
}

QString CProjectManagerDlg::InfoText() const
{
    return PMInfo::Text(m_tree, m_pSelected);
}

void CProjectManagerDlg::UpdateWindowTitle()
{
    const CProject* pProject = GetSelectedProject();
    setWindowTitle(PMProject::UpdateTitle(
        windowTitle(), pProject ? pProject->GetProjectFile().GetFileStem() : QString()));
}

void CProjectManagerDlg::TogglePanel()
{
    m_bPanelShown = !m_bPanelShown;
    m_pPanelToggle->setText(m_bPanelShown ? QStringLiteral("<<") : QStringLiteral(">>"));
    // The window grows and shrinks by the panel, so the tree keeps its width.
    const int nDelta = m_pPanel->sizeHint().width() + layout()->spacing();
    const int nWidth = m_bPanelShown ? width() + nDelta : width() - nDelta;
    m_pPanel->setVisible(m_bPanelShown);
    UpdateWidthLimits();
    resize(nWidth, height());
    // The panel shown again is filled for the selected item.
    if (m_bPanelShown && m_pSelected)
        UpdateInfoPanel();
}

void CProjectManagerDlg::UpdateWidthLimits()
{
    const int nMargin = layout()->contentsMargins().left();
    const int nPanel = m_pDescription->sizeHint().width();
    const int nButtons = 2 * (nMargin + 2 * m_buttons[0]->sizeHint().width());
    setMinimumWidth(m_bPanelShown ? nButtons + 2 * nMargin + nPanel : nButtons + 8);
    setMaximumWidth(25 * nButtons + nPanel);
}

void CProjectManagerDlg::SavePlacement()
{
    CRegAppSettings& settings = CRegAppSettings::Current();
    settings.WriteProfileBinary(kStateSection, kPlacementEntry,
                                QByteArray(1, char(m_bPanelShown ? 1 : 0)));
    settings.WriteProfileBinary(kPlacementSection, kPlacementEntry,
                                VX_Shared::CLoadSavePlacement::PlacementOf(*this));
}

void CProjectManagerDlg::RestorePlacement()
{
    CRegAppSettings& settings = CRegAppSettings::Current();
    const std::optional<QByteArray> state =
        settings.GetProfileBinary(kStateSection, kPlacementEntry);
    if (state && state->size() == 1 && (state->at(0) != 0) != m_bPanelShown)
        TogglePanel();
    UpdateWidthLimits();
    const std::optional<QByteArray> placement =
        settings.GetProfileBinary(kPlacementSection, kPlacementEntry);
    if (placement && placement->size() == VX_Shared::kPlacementSize)
        VX_Shared::CLoadSavePlacement::ApplyPlacement(*this, *placement);
    else
        resize(width(), 400);
}

QString CProjectManagerDlg::CurrentHelpTopic() const
{
    const CSheetBase* pSheet = m_projects.GetActiveSheet();
    const CDocumentBase* pDoc = pSheet ? pSheet->GetDocument() : nullptr;
    return pDoc ? PMHelp::DocumentTopic(pDoc->GetType()) : PMHelp::ManagerTopic();
}

void CProjectManagerDlg::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_F1) {
        ShowHelpTopic(CurrentHelpTopic());
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

std::int64_t CProjectManagerDlg::WindowProc(const VXWin::SMessage& msg,
                                            const VXWin::FnPrevious& previous)
{
    switch (msg.nMessage) {
    case VXWin::kWmCommand:
        OnCommand(std::uint32_t(msg.wParam & 0xFFFF));
        return 0;
    case kRefreshMessage:
        RefreshTree();
        return 0;
    case VXWin::kWmClose:
        CloseWindow();
        return 0;
    default:
        if (const std::optional<std::int64_t> nResult = OnManagerMessage(msg))
            return *nResult;
        return previous(msg);
    }
}

void CProjectManagerDlg::OnCommand(std::uint32_t nCommand)
{
    for (std::uint32_t nButton : PMButtons::kIds) {
        if (nButton == nCommand) {
            const CAutoSave::CLock lock;
            RunButton(nCommand);
            return;
        }
    }
    if (const auto nButton = PMMenu::ButtonOfCommand(nCommand, m_nSelectedKind)) {
        RunButton(*nButton);
        if (nCommand == 32785)
            OnSelectionChanged(); // the caret item is the selected one again
        return;
    }
    CProject* pProject = GetSelectedProject();
    switch (nCommand) {
    case 1:
        CloseWindow();
        break;
    case 8105:
        TogglePanel();
        break;
    case 9:
        ShowHelpTopic(PMHelp::ManagerTopic());
        break;
    case 32822:
        focusNextPrevChild(!(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier));
        break;
    case 32817:
    case 32868: {
        m_nCreateSelector = nCommand == 32868 ? 1 : 0;
        const CAutoSave::CLock lock;
        RunButton(8011);
        break;
    }
    case 8224:
    case 8226:
    case 8223:
        OnNewDocumentSorted();
        if (nCommand == 8223 &&
            CSysSettings().GetIntValue(CSysSettings::kMinimizeProjectManager) != 0)
            showMinimized();
        break;
    case 32786:
        if (pProject) {
            const CAutoSave::CLock lock;
            PMProject::SaveProject(*pProject, GetDraxonMainWindow());
            RefreshTree();
        }
        break;
    case 32787:
        if (pProject) {
            const CAutoSave::CLock lock;
            PMProject::SaveProjectAs(*pProject, GetDraxonMainWindow());
            RefreshTree();
        }
        break;
    case 8296:
        OnConnectionTable();
        break;
    case 8275:
        OnSystemSettings();
        break;
    case 8282:
        OnUpdateProjectData();
        break;
    case 32812:
        OnPlaceView();
        break;
    case 32807:
        m_tree.SetBuilt(m_tree.ProjectOf(m_tree.Model().item(0)), false);
        RefreshTree();
        break;
    default:
        // Commands of the later parts of the project manager.
        break;
    }
}

namespace {

using Handler = void (CProjectManagerDlg::*)();

// The commands of the tool buttons that the window runs so far.
const std::map<PMMenu::ECommand, Handler>& Handlers()
{
    using C = PMMenu::ECommand;
    using W = CProjectManagerDlg;
    static const std::map<C, Handler> handlers = {
        {C::NewProject, &W::OnNewProject},
        {C::OpenProject, &W::OnOpenProject},
        {C::SaveProject, &W::OnSaveProject},
        {C::CloseProject, &W::OnCloseProject},
        {C::ProjectProperties, &W::OnProjectProperties},
        {C::NewDocument, &W::OnNewDocumentSorted},
        {C::NewSheet, &W::OnNewSheetOfSelected},
        {C::Open, &W::OnOpen},
        {C::CloseDocument, &W::OnCloseDocument},
        {C::DeleteDocument, &W::OnDeleteDocument},
        {C::CloseSheet, &W::OnCloseSheet},
        {C::DeleteSheet, &W::OnDeleteSheetAsked},
        {C::DocumentProperties, &W::OnDocumentProperties},
        {C::SheetProperties, &W::OnDocumentProperties},
        {C::ConnectionTable, &W::OnConnectionTable},
        {C::ProjectParameters, &W::OnSystemSettings},
        {C::DocumentParameters, &W::OnSystemSettings},
        {C::RereadDatabase, &W::OnUpdateProjectData},
        {C::AddEnclosure, &W::OnAddEnclosure},
        {C::AddSurface, &W::OnAddSurface},
        {C::DeleteEnclosure, &W::OnDeleteEnclosure},
        {C::EnclosureProperties, &W::OnEnclosureProperties},
        {C::DeleteSurface, &W::OnDeleteSurface},
        {C::SurfaceProperties, &W::OnSurfaceProperties},
        {C::DeleteFreeApparatus, &W::OnDeleteFreeApparatus},
        {C::TakeOffSurface, &W::OnTakeOffSurface},
        {C::AddApparatus, &W::OnAddApparatus},
        {C::FindApparatus, &W::OnFindApparatus},
        {C::ApparatusProperties, &W::OnApparatusProperties},
        {C::MoveFreeApparatus, &W::OnMoveFreeApparatus},
        {C::MovePlacedApparatus, &W::OnMovePlacedApparatus},
        {C::DeleteTerminalStrip, &W::OnDeleteTerminalStrip},
        {C::AddTerminalStrip, &W::OnAddTerminalStrip},
        {C::TerminalStripProperties, &W::OnTerminalStripProperties},
    };
    return handlers;
}

} // namespace

std::vector<std::pair<std::uint32_t, int>> CProjectManagerDlg::RoutesWithoutHandler()
{
    std::vector<std::pair<std::uint32_t, int>> routes;
    for (const std::uint32_t nButton : PMButtons::kIds)
        for (int nKind = kNothing; nKind <= kTerminalStrip; ++nKind) {
            const PMMenu::ECommand command = PMMenu::CommandOfButton(nButton, nKind);
            if (nKind != kSheetOld && command != PMMenu::ECommand::None &&
                !Handlers().contains(command))
                routes.emplace_back(nButton, nKind);
        }
    return routes;
}

void CProjectManagerDlg::RunButton(std::uint32_t nButton)
{
    const int nKind = m_nSelectedKind;
    const auto handler = Handlers().find(PMMenu::CommandOfButton(nButton, nKind));
    if (handler != Handlers().end())
        (this->*handler->second)();
    const bool bRebuild =
        nButton == kB3 || nButton == kB5 || nButton == 8161 || nButton == 8167 || nButton == 8017;
    if (bRebuild && nKind != kNothing && !(nButton == kB3 && (nKind == 9 || nKind == 10)))
        RefreshTree();
}

void CProjectManagerDlg::BuildContextMenu()
{
    struct SEntry
    {
        std::uint32_t nId; // 0: a separator
        const char* szText;
    };
    const auto add = [this](QMenu* pMenu, std::initializer_list<SEntry> entries) {
        for (const SEntry& entry : entries) {
            if (entry.nId == 0) {
                pMenu->addSeparator();
                continue;
            }
            QAction* pAction = pMenu->addAction(QString::fromUtf8(entry.szText));
            pAction->setObjectName(QStringLiteral("menu%1").arg(entry.nId));
            pAction->setData(entry.nId);
            const std::uint32_t nId = entry.nId;
            connect(pAction, &QAction::triggered, this, [this, nId] { OnCommand(nId); });
        }
    };
    add(m_pMenu, {{32780, "Создать\\ Добавить..."},
                  {32788, "Открыть..."},
                  {32782, "Закрыть"},
                  {32786, "Сохранить"},
                  {32787, "Сохранить как..."},
                  {32798, "Переместить..."},
                  {8113, "Удалить"},
                  {0, nullptr},
                  {32785, "Свойства..."},
                  {8275, "Параметры..."},
                  {8296, "Таблица соединений..."},
                  {8282, "Перечитать базу данных"},
                  {32812, "Вставить вид аппарата"}});
    add(m_pMenu->addMenu(QStringLiteral("Добавить...")), {{32817, "Клеммник"}, {32868, "Разъём"}});
    add(m_pMenu, {{32807, "Обновить"}, {0, nullptr}});
    // The two entries of the changes mode are left out while the mode is off.
    add(m_pMenu->addMenu(QStringLiteral("Экспорт...")), {{32819, "Экспорт документа(ов)"},
                                                         {32841, "Экспорт данных"},
                                                         {32863, "Импорт данных"},
                                                         {32889, "Экспорт в CSV"}});
    add(m_pMenu,
        {{0, nullptr}, {32833, "Поиск"}, {0, nullptr}, {8019, "Редактор документации ПЛК"}});
    m_pMenu->setDefaultAction(m_pMenu->findChild<QAction*>(QStringLiteral("menu32785")));
    // Opened from a script too: the entries follow the selected item whenever the menu opens.
    connect(m_pMenu, &QMenu::aboutToShow, this, [this] { PrepareContextMenu(nullptr); });
}

PMMenu::SItem CProjectManagerDlg::MenuItemState() const
{
    PMMenu::SItem state;
    state.nKind = m_nSelectedKind;
    if (m_nSelectedKind == kDocument) {
        auto* pDoc = static_cast<CDocumentBase*>(CProjectTree::Object(m_pSelected));
        state.nDocumentType = pDoc ? pDoc->GetType() : -1;
        state.bDocumentHasParameters = pDoc && pDoc->GetSettings();
    }
    if (const CSheetBase* pSheet = m_tree.SheetOf(m_pSelected)) {
        state.bSheetOpen = pSheet->IsOpen();
        state.bSheetIs3D = dynamic_cast<const COther3DSheet*>(pSheet) != nullptr;
        state.bLayoutSheet = dynamic_cast<const CSheetE7*>(pSheet) != nullptr;
    }
    state.bLayoutViewPossible = CanPlaceLayoutView(m_projects, m_nSelectedKind, m_pSelected);
    state.bSurfaceTakesStrips = SurfaceTakesStrips(m_nSelectedKind, m_pSelected);
    return state;
}

void CProjectManagerDlg::PrepareContextMenu(const QPoint* pPos)
{
    if (pPos) {
        const QModelIndex index = m_pTree->indexAt(*pPos);
        if (index.isValid())
            SelectItem(ItemOf(index));
        else {
            m_pTree->setCurrentIndex(QModelIndex());
            OnSelectionChanged();
        }
    }
    const PMMenu::SItem state = MenuItemState();
    for (QAction* pAction : m_pMenu->findChildren<QAction*>())
        if (pAction->data().isValid())
            pAction->setEnabled(PMMenu::IsEnabled(pAction->data().toUInt(), state));
}

void CProjectManagerDlg::ShowContextMenu(const QPoint& pos)
{
    PrepareContextMenu(&pos);
    m_pMenu->popup(m_pTree->viewport()->mapToGlobal(pos));
}

void CProjectManagerDlg::OnTreeKey(std::uint32_t nVirtualKey)
{
    if (nVirtualKey == 0x0D) {
        OnOpen();
        return;
    }
    if (const auto nButton = PMMenu::ButtonOfKey(nVirtualKey, m_nSelectedKind))
        OnCommand(*nButton);
}

bool CProjectManagerDlg::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject == m_pTree && pEvent->type() == QEvent::KeyPress) {
        if (const std::uint32_t nKey = VirtualKeyOf(static_cast<QKeyEvent*>(pEvent)->key())) {
            OnTreeKey(nKey);
            return true;
        }
    }
    return QDialog::eventFilter(pObject, pEvent);
}

bool CProjectManagerDlg::CloseWindow()
{
    CSheetBase* pActive = m_projects.GetActiveSheet();
    if (pActive && pActive->IsOpen()) {
        VXWin::CMessageBoxService::Show(
            QStringLiteral("Нельзя закрыть окно Менеджера проектов\nпри открытом документе!"),
            QStringLiteral("Предупреждение"), VXWin::EMsgButtons::Ok, VXWin::EMsgIcon::Warning, 0,
            GetDraxonMainWindow());
        return false;
    }
    if (!isMinimized()) {
        CRegAppSettings& settings = CRegAppSettings::Current();
        settings.WriteProfileInt(kPositionSection, QStringLiteral("X"), x());
        settings.WriteProfileInt(kPositionSection, QStringLiteral("Y"), y());
    }
    SavePlacement();
    m_bOpen = false;
    hide();
    if (m_projects.GetProjects().empty() && !CVXApp::Instance().m_bSaveWizardRunning)
        CAutoSave::KillTimer();
    return true;
}

void CProjectManagerDlg::closeEvent(QCloseEvent* pEvent)
{
    pEvent->ignore();
    CloseWindow();
}

void CProjectManagerDlg::OnOpenProject()
{
    bool bFailed = false;
    const QString sPath = PMProject::AskFile({false, PMProject::RememberedFolder(), {}}, bFailed);
    if (sPath.isEmpty())
        return;
    PMProject::RememberPath(sPath);
    CProject* pProject = PMProject::OpenProject(m_projects, sPath, m_hWnd);
    if (!pProject)
        return;
    m_tree.SetBuilt(pProject, false);
    RefreshTree();
    SelectProject(pProject);
}

void CProjectManagerDlg::OnNewProject()
{
    CProjectSettingsDlg dialog(1, m_projects.GetFreeProjectName(), this);
    if (VXWin::CDialogService::Exec(dialog) != QDialog::Accepted)
        return;
    m_pTree->setEnabled(false);
    CProject* pProject = PMProject::NewProject(m_projects, dialog.Name());
    m_pTree->setEnabled(true);
    RefreshTree();
    if (pProject)
        SelectProject(pProject);
}

void CProjectManagerDlg::OnSaveProject()
{
    if (CProject* pProject = GetSelectedProject())
        PMProject::SaveProject(*pProject, GetDraxonMainWindow());
}

void CProjectManagerDlg::OnNewDocumentSorted()
{
    QStandardItem* pFolder = m_pSelected;
    OnNewDocument();
    m_tree.SortChildren(pFolder);
}

void CProjectManagerDlg::OnNewSheetOfSelected()
{
    OnNewSheet(static_cast<CDocumentBase*>(CProjectTree::Object(m_pSelected)), m_pSelected);
}

void CProjectManagerDlg::OnProjectProperties()
{
    CProject* pProject = GetSelectedProject();
    if (!pProject)
        return;
    CPM_ProjectProperty dialog({pProject->GetProjectFile().GetPath(), m_pSelected->text(),
                                pProject->GetDesignation(), pProject->GetProductName(),
                                pProject->GetLeadDeveloper(), pProject->GetDevelopmentDate()},
                               this);
    if (VXWin::CDialogService::Exec(dialog) == QDialog::Accepted) {
        const CPM_ProjectProperty::SValues values = dialog.Values();
        pProject->SetName(values.sName);
        pProject->SetDesignation(values.sDesignation);
        pProject->SetProductName(values.sProductName);
        pProject->SetLeadDeveloper(values.sLeadDeveloper);
        pProject->SetDevelopmentDate(values.date);
        m_pSelected->setText(values.sName);
    }
    UpdateInfoPanel();
}

void CProjectManagerDlg::OnDocumentProperties()
{
    QStandardItem* pItem = m_pSelected;
    CPM_DocumentProperty::SRequest request;
    request.sName = pItem ? pItem->text() : QString();
    request.pCurrentSheet = m_projects.GetActiveSheet();
    if (m_nSelectedKind == kDocument) {
        request.pDocument = static_cast<CDocumentBase*>(CProjectTree::Object(pItem));
        request.nType = request.pDocument ? request.pDocument->GetType() : -1;
    } else {
        request.pSheet = m_tree.SheetOf(pItem);
    }
    CPM_DocumentProperty dialog(request, this);
    if (dialog.IsCreated() && VXWin::CDialogService::Exec(dialog) == QDialog::Accepted) {
        pItem->setText(dialog.Name());
        m_tree.SortChildren(pItem->parent());
    }
    UpdateInfoPanel();
}

void CProjectManagerDlg::OnNewDocument()
{
    CProject* pProject = GetSelectedProject();
    if (!pProject)
        return;
    CSelectTypeDocument dialog(pProject, this);
    if (VXWin::CDialogService::Exec(dialog) != QDialog::Accepted)
        return;
    const int nType = dialog.DocumentType();
    m_pTree->setEnabled(false);
    const bool bClosed = PMNewDocument::AddsFirstSheet(nType) || nType == 12 ||
                         PMProject::CloseActiveSheet(m_projects);
    CDocumentBase* pDoc = bClosed ? PMNewDocument::CreateDocument(*pProject, nType) : nullptr;
    m_pTree->setEnabled(true);
    if (!pDoc)
        return;
    QStandardItem* pFolder = nullptr;
    m_tree.FindItem(pProject, pDoc->GetID(), kDocument, 0, kDocFolder,
                    QString::fromUtf8(kDocFolderText), &pFolder);
    QStandardItem* pItem = m_tree.InsertItem(pFolder, pDoc->GetName(), DocumentImage(nType),
                                             kDocument, pDoc->GetID(), pDoc);
    m_pTree->expand(IndexOf(pFolder));
    SelectItem(pItem);
    if (PMNewDocument::AddsFirstSheet(nType) && !OnNewSheet(pDoc, pItem))
        SelectItem(pFolder);
    if (nType <= 4 || nType == 6)
        RefreshTree();
}

bool CProjectManagerDlg::OnNewSheet(CDocumentBase* pDocument, QStandardItem* pDocumentItem)
{
    if (!pDocument)
        return false;
    m_pTree->setEnabled(false);
    CSheetBase* pSheet = nullptr;
    if (PMProject::CloseActiveSheet(m_projects))
        pSheet = PMNewDocument::AddSheet(*pDocument);
    m_pTree->setEnabled(true);
    if (!pSheet)
        return false;
    if (QStandardItem* pOpen = m_tree.OpenSheetItem())
        pOpen->setData(kImageSheetClosed, kImageRole);
    QStandardItem* pItem = m_tree.InsertItem(pDocumentItem, pSheet->GetName(), kImageSheetOpen,
                                             kSheet, pSheet->GetID(), pSheet);
    m_tree.SetOpenSheetItem(pItem);
    m_pTree->expand(IndexOf(pDocumentItem));
    SelectItem(pItem);
    return true;
}

void InstallProjectManager()
{
    SetProjectManagerFactory([]() -> std::unique_ptr<IProjectManagerWindow> {
        return std::make_unique<CProjectManagerDlg>(CProjectContainer::Instance());
    });
    SetSaveProjectDirectly([](CProject* pProject, VXWin::HWnd hOwner) {
        if (pProject)
            PMProject::SaveProject(*pProject, hOwner, true);
    });
    PMProject::SetFileDialog(&ShowProjectFileDialog);
}
