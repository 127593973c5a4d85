#include "libs/shared/ui/resizepropertysheet.h"

#include "libs/shared/ui/controlid.h"
#include "libs/shared/ui/resizedialog.h"
#include "libs/shared/ui/resizepropertypage.h"
#include "libs/shared/ui/sheettabcontrol.h"

#include <QPushButton>

namespace VX_Shared {

namespace {

constexpr int kMargin = 7;
constexpr int kTabHeight = 22;
constexpr int kEdge = 2;
constexpr QSize kButtonSize(75, 23);
constexpr int kButtonGap = 6;

} // namespace

CResizePropertySheet::CResizePropertySheet(const QString& sCaption, QWidget* pParent,
                                           int nSelectPage, std::uint32_t nFlags)
    : QDialog(pParent), CResize(this, nFlags), m_pTabControl(new CSheetTabControl(this)),
      m_nSelectPage(nSelectPage)
{
    setWindowTitle(sCaption);
    m_pTabControl->setObjectName(QStringLiteral("tabControl"));
    SetControlId(m_pTabControl, kIdTabControl);
    connect(m_pTabControl, &QTabBar::currentChanged, this, [this](int nPage) { ShowPage(nPage); });
    connect(AddButton(kIdOk, QStringLiteral("ОК"), "ok"), &QPushButton::clicked, this,
            &QDialog::accept);
    connect(AddButton(kIdCancel, QStringLiteral("Отмена"), "cancel"), &QPushButton::clicked, this,
            &QDialog::reject);
    AddButton(kIdApply, QStringLiteral("&Применить"), "apply")->setEnabled(false);
    AddButton(kIdHelp, QStringLiteral("Справка"), "help")->hide();
}

CResizePropertySheet::~CResizePropertySheet() = default;

QPushButton* CResizePropertySheet::AddButton(int nId, const QString& sText, const char* szName)
{
    auto* pButton = new QPushButton(sText, this);
    pButton->setObjectName(QString::fromLatin1(szName));
    pButton->setAutoDefault(false);
    pButton->resize(kButtonSize);
    SetControlId(pButton, nId);
    if (nId == kIdOk)
        pButton->setDefault(true);
    return pButton;
}

void CResizePropertySheet::AddPage(CResizePropertyPage* pPage)
{
    pPage->setParent(this);
    m_pages.push_back(pPage);
    m_pTabControl->addTab(pPage->windowTitle());
    ShowPage(m_pTabControl->currentIndex());
}

CResizePropertyPage* CResizePropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<std::size_t>(nPage)]
                                                : nullptr;
}

int CResizePropertySheet::GetActiveIndex() const
{
    return m_pTabControl->currentIndex();
}

void CResizePropertySheet::SetActivePage(int nPage)
{
    if (nPage >= 0 && nPage < GetPageCount())
        m_pTabControl->setCurrentIndex(nPage);
}

void CResizePropertySheet::ShowPage(int nPage)
{
    for (int i = 0; i < GetPageCount(); ++i)
        m_pages[static_cast<std::size_t>(i)]->setVisible(i == nPage);
    if (CResizePropertyPage* pPage = GetPage(nPage))
        pPage->raise();
}

int CResizePropertySheet::DoModal()
{
    if (!m_bInitialised)
        OnInitDialog();
    return RunModal(*this);
}

void CResizePropertySheet::BuildSheet()
{
    QSize page(0, 0);
    for (CResizePropertyPage* pPage : m_pages)
        page = page.expandedTo(pPage->size());
    const QRect tabs(kMargin, kMargin, page.width() + 2 * kEdge,
                     page.height() + kTabHeight + 2 * kEdge);
    m_pTabControl->setGeometry(tabs);
    for (CResizePropertyPage* pPage : m_pages) {
        pPage->setGeometry(tabs.left() + kEdge, tabs.top() + kTabHeight, page.width(),
                           page.height());
        pPage->OnInitDialog();
    }
    const int nRowTop = tabs.bottom() + 1 + kMargin;
    int x = tabs.right() + 1;
    for (int nId : {kIdHelp, kIdApply, kIdCancel, kIdOk}) {
        QWidget* pButton = FindControl(this, nId);
        x -= kButtonSize.width();
        pButton->move(x, nRowTop);
        x -= kButtonGap;
    }
    resize(tabs.right() + 1 + kMargin, nRowTop + kButtonSize.height() + kMargin);
    SetActivePage(m_nSelectPage);
}

bool CResizePropertySheet::OnInitDialog()
{
    m_bInitialised = true;
    // Qt dialogs have a sizing border already; only the masks change the flags.
    if (m_addFlags || m_removeFlags)
        setWindowFlags((windowFlags() & ~m_removeFlags) | m_addFlags);
    BuildSheet();
    for (int nId : {kIdOk, kIdCancel, kIdHelp, kIdApply})
        MoveWindowButton(nId);
    if (!HasFlag(eNoSizeGrip))
        setGeometry(geometry().adjusted(-1, -1, 1, 1));
    Init();
    for (int nId : {kIdOk, kIdCancel, kIdHelp, kIdApply})
        SetResize(nId, 1, 1, 1, 1);
    SetResize(kIdTabControl, 0, 0, 1, 1);
    const CResizePropertyPage* pActive = GetPage(GetActiveIndex());
    const QRect pageRect = pActive ? pActive->geometry() : QRect();
    for (CResizePropertyPage* pPage : m_pages)
        CResize::SetResize(pPage, CRealRect(0, 0, 1, 1), pageRect);
    return true;
}

void CResizePropertySheet::MoveWindowButton(int nId)
{
    if (QWidget* pChild = FindControl(this, nId))
        pChild->move(pChild->x() - 10, pChild->y() - 5);
}

void CResizePropertySheet::resizeEvent(QResizeEvent* pEvent)
{
    QDialog::resizeEvent(pEvent);
    Size();
}

} // namespace VX_Shared
