#include "libs/shared/ui/propertysheetex2.h"

#include "libs/shared/ui/controlid.h"
#include "libs/shared/ui/resizepropertypage.h"
#include "libs/shared/ui/sheettabcontrol.h"
#include "platform/win/windowmessages.h"

namespace VX_Shared {

namespace {

constexpr int kEdge = 2; // the system's edge, both ways
constexpr int kTabHeight = 22;
constexpr int kGripOffset = 17;
constexpr std::uint32_t kRefreshMs = 100;
constexpr qsizetype kMaxPrompt = 255;

} // namespace

CPropertySheetEx2::CPropertySheetEx2(const QString& sCaption, QWidget* pParent, int nSelectPage)
    : CResizePropertySheet(sCaption, pParent, nSelectPage, 0),
      m_pStatusBar(new CDlgStatusBar(this)), m_pToolBar(new CDlgToolBar(this))
{
    m_pStatusBar->setObjectName(QStringLiteral("statusBar"));
    SetControlId(m_pStatusBar, kIdStatusBar);
    m_pToolBar->setObjectName(QStringLiteral("toolBar"));
    SetControlId(m_pToolBar, kIdToolBar);
    m_pStatusBar->resize(m_pStatusBar->sizeHint());
    m_pToolBar->resize(m_pToolBar->sizeHint());
    VXWin::CreateWindowHandle(
        this, [](const VXWin::SMessage&, const VXWin::FnPrevious&) { return std::int64_t{0}; });
    connect(GetTabControl(), &QTabBar::currentChanged, this,
            [this](int nPage) { OnTabCtrlSelChange(nPage); });
}

CPropertySheetEx2::~CPropertySheetEx2()
{
    if (m_nTimer != 0)
        VXWin::KillTimer(VXWin::WindowHandle(this), m_nTimer);
}

bool CPropertySheetEx2::OnInitDialog()
{
    const bool bResult = CResizePropertySheet::OnInitDialog();
    m_pApply = FindControl(this, kIdApply);
    m_pHelp = FindControl(this, kIdHelp);
    m_pOk = FindControl(this, kIdOk);
    m_pCancel = FindControl(this, kIdCancel);
    return bResult;
}

void CPropertySheetEx2::OnTabCtrlSelChange(int) {}

std::optional<QString> CPropertySheetEx2::LoadString(std::uint32_t nId) const
{
    if (m_loadString) {
        if (std::optional<QString> sText = m_loadString(nId))
            return sText;
    }
    if (nId == kIdIdleMessage)
        return QStringLiteral("Готово");
    return std::nullopt;
}

bool CPropertySheetEx2::InitPropertySheetEx2(bool bToolTips, bool bStatusBar,
                                             const std::uint32_t* pIndicators, std::uint32_t nCount,
                                             const std::vector<std::uint32_t>& toolBar)
{
    if (bToolTips)
        m_bToolTips = true;
    if (bStatusBar) {
        if (pIndicators &&
            !m_pStatusBar->SetIndicators(pIndicators, nCount,
                                         [this](std::uint32_t nId) { return LoadString(nId); }))
            return false;
        m_bStatusBarShown = true;
    } else {
        m_pStatusBar->hide();
    }
    if (!toolBar.empty()) {
        m_pToolBar->LoadToolBar(toolBar, [this](std::uint32_t nId) { return LoadString(nId); });
        for (QAction* pAction : m_pToolBar->actions()) {
            connect(pAction, &QAction::hovered, this,
                    [this, pAction] { OnSetMessageString(pAction->data().toUInt()); });
        }
        m_pToolBar->resize(m_pToolBar->sizeHint());
        m_pToolBar->show();
        m_bToolBarShown = true;
    } else {
        m_pToolBar->hide();
    }
    if (bStatusBar || !toolBar.empty()) {
        // Make room for the bars: everything moves below the tool bar and the sheet grows by
        // both bars.
        const int nTop = m_bToolBarShown ? m_pToolBar->height() : 0;
        const int nBottom = m_bStatusBarShown ? m_pStatusBar->height() : 0;
        for (QWidget* pChild : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (pChild != m_pStatusBar && pChild != m_pToolBar && !pChild->isWindow())
                pChild->move(pChild->pos() + QPoint(0, nTop));
        }
        for (const auto& pItem : Items()) {
            pItem->rect.top += static_cast<float>(nTop);
            pItem->rect.bottom += static_cast<float>(nTop);
        }
        resize(width(), height() + nTop + nBottom);
        ResizeWindow();
    }
    if (m_nModal == 0)
        m_nTimer = VXWin::SetTimer(VXWin::WindowHandle(this), kRefreshTimer, kRefreshMs);
    return true;
}

void CPropertySheetEx2::resizeEvent(QResizeEvent* pEvent)
{
    CResizePropertySheet::resizeEvent(pEvent);
    ResizeWindow();
    update();
}

void CPropertySheetEx2::ResizeButtons(QWidget* pButton, int nBottom, int nGap, int& nRowTop,
                                      bool& bFound)
{
    if (!pButton)
        return;
    pButton->move(pButton->x(), nBottom - nGap - pButton->height());
    pButton->update();
    if (!bFound) {
        nRowTop = pButton->y();
        bFound = true;
    }
}

void CPropertySheetEx2::ResizeWindow()
{
    CSheetTabControl* pTabs = GetTabControl();
    if (!pTabs)
        return;
    const QRect client = rect();
    int nTop = 0;
    if (m_bToolBarShown) {
        nTop = m_pToolBar->height();
        m_pToolBar->setGeometry(0, 0, client.width(), m_pToolBar->height());
    }
    int y = client.height() - kEdge;
    if (m_bStatusBarShown) {
        y -= m_pStatusBar->height();
        m_pStatusBar->setGeometry(0, y, client.width(), m_pStatusBar->height());
    }
    int nRowTop = y - kEdge;
    bool bFound = false;
    for (QWidget* pButton : {m_pApply, m_pHelp, m_pOk, m_pCancel})
        ResizeButtons(pButton, y, kEdge, nRowTop, bFound);
    pTabs->setGeometry(0, nTop, client.width(), nRowTop - nTop - kEdge);
    for (int i = 0; i < GetPageCount(); ++i)
        GetPage(i)->setGeometry(2 * kEdge, nTop + kTabHeight, client.width() - 4 * kEdge,
                                pTabs->height() - 2 * kEdge - kTabHeight);
    if (m_bStatusBarShown && Grip()) {
        Grip()->move(client.right() + 1 - kGripOffset, client.bottom() + 1 - kGripOffset);
        Grip()->raise();
    }
}

void CPropertySheetEx2::OnStatusBarCheck()
{
    m_pStatusBar->setVisible(m_pStatusBar->isHidden());
    m_bStatusBarShown = !m_pStatusBar->isHidden();
    ResizeWindow();
}

void CPropertySheetEx2::OnToolBarCheck()
{
    m_pToolBar->setVisible(m_pToolBar->isHidden());
    m_bToolBarShown = !m_pToolBar->isHidden();
    ResizeWindow();
}

std::uint32_t CPropertySheetEx2::OnSetMessageString(std::uint32_t nId, const QString& sText)
{
    if (nId == kIdIdleMessage) {
        m_pStatusBar->SetMessage(LoadString(nId).value_or(QString()));
    } else if (nId != 0) {
        if (const std::optional<QString> sString = LoadString(nId)) {
            const QString sPrompt = sString->left(kMaxPrompt);
            const qsizetype nFeed = sPrompt.indexOf(QLatin1Char('\n'), 1);
            m_pStatusBar->SetMessage(nFeed < 0 ? QString() : sPrompt.left(nFeed));
        }
    } else {
        m_pStatusBar->SetMessage(sText);
    }
    const std::uint32_t nLast = m_nIdLastMessage;
    m_nIdLastMessage = nId;
    m_nIdTracking = nId;
    return nLast;
}

std::uint32_t CPropertySheetEx2::OnPopMessageString(std::uint32_t nId, const QString& sText)
{
    return OnSetMessageString(nId, sText);
}

QString CPropertySheetEx2::OnToolTipText(std::uint32_t nId)
{
    if (nId == 0 || nId == kIdStatusBar)
        return QString();
    const QString sString = LoadString(nId).value_or(QString()).left(256);
    const qsizetype nFeed = sString.indexOf(QLatin1Char('\n'));
    const QString sPrompt = nFeed < 0 ? sString : sString.left(nFeed);
    if (!sPrompt.isEmpty()) {
        m_pStatusBar->SetMessage(sPrompt);
        m_bToolTipPrompt = true;
    }
    return (nFeed < 0 ? QString() : sString.mid(nFeed + 1)).left(80);
}

} // namespace VX_Shared
