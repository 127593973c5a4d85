#include "libs/base/ui/baseframe.h"

#include "libs/base/ui/basedocument.h"
#include "libs/base/ui/baseview.h"

#include "platform/core/littleendian.h"
#include "platform/win/registry.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <optional>

namespace {

std::vector<VXWin::HWnd>& HandleList()
{
    static std::vector<VXWin::HWnd> handles;
    return handles;
}

constexpr std::int32_t kShowNormal = 1;
constexpr std::int32_t kShowMaximized = 3;
constexpr std::int32_t kShow = 5;
constexpr int kPlacementSize = 6 * 4;

std::optional<VXWin::CRegKey> Section(const QString& sSection, bool bCreate)
{
    const QString sPath = QLatin1String(CBaseFrame::kProfileKey) + QLatin1Char('\\') + sSection;
    return bCreate ? VXWin::CRegKey::Create(VXWin::ERegHive::CurrentUser, sPath)
                   : VXWin::CRegKey::Open(VXWin::ERegHive::CurrentUser, sPath);
}

} // namespace

CBaseFrame::CBaseFrame(std::unique_ptr<CBaseDocument> pDocument, QWidget* pParent)
    : QMainWindow(pParent), m_pDocument(std::move(pDocument))
{
    if (m_pDocument)
        m_pDocument->m_pFrame = this;
    m_hWnd = VXWin::CreateWindowHandle(
        this, [this](const VXWin::SMessage& msg, const VXWin::FnPrevious&) -> std::int64_t {
            if (msg.nMessage == VXWin::kWmCommand)
                return OnCmdMsg(static_cast<std::uint32_t>(msg.wParam & 0xFFFF),
                                static_cast<int>(msg.wParam >> 16))
                           ? 1
                           : 0;
            if (msg.nMessage == VXWin::kWmClose)
                close();
            return 0;
        });
    if (m_hWnd != 0)
        HandleList().push_back(m_hWnd);
}

CBaseFrame::~CBaseFrame()
{
    std::erase(HandleList(), m_hWnd);
    // The views are children: they go before the document they show.
    const QList<CBaseView*> views = findChildren<CBaseView*>();
    qDeleteAll(views);
    if (m_pDocument)
        m_pDocument->m_pFrame = nullptr;
}

void CBaseFrame::OnUpdate(CBaseView*, unsigned int, Cvg2Hint*) {}

bool CBaseFrame::OnFrameCommand(std::uint32_t, int)
{
    return false;
}

bool CBaseFrame::OnCmdMsg(std::uint32_t nId, int nCode)
{
    if (OnFrameCommand(nId, nCode))
        return true;
    const std::vector<CBaseView*> views = CBaseView::Views();
    return std::any_of(views.begin(), views.end(),
                       [&](CBaseView* pView) { return pView->OnCmdMsg(nId, nCode); });
}

QString CBaseFrame::GetRegistryKey() const
{
    return QStringLiteral("BaseFrm");
}

const std::vector<VXWin::HWnd>& CBaseFrame::FrameHandles()
{
    return HandleList();
}

void CBaseFrame::StoreSettings()
{
    const QRect normal = normalGeometry();
    const std::int32_t nShow = isMaximized() ? kShowMaximized : kShowNormal;
    const std::int32_t values[] = {1,
                                   nShow,
                                   normal.left(),
                                   normal.top(),
                                   normal.left() + normal.width(),
                                   normal.top() + normal.height()};
    QByteArray record(kPlacementSize, '\0');
    auto* p = reinterpret_cast<unsigned char*>(record.data());
    for (std::int32_t nValue : values) {
        VXBytes::storeLE(nValue, p);
        p += 4;
    }
    if (auto key = Section(GetRegistryKey(), true))
        key->WriteBinary(QLatin1String(kPlacementValue), record);
}

void CBaseFrame::RestoreSettings()
{
    const auto key = Section(GetRegistryKey(), false);
    const std::optional<QByteArray> record =
        key ? key->ReadBinary(QLatin1String(kPlacementValue)) : std::nullopt;
    if (!record) {
        showMaximized();
        return;
    }
    // A short record is damaged: the window stays as it is shown.
    if (record->size() < kPlacementSize)
        return;
    const auto* p = reinterpret_cast<const unsigned char*>(record->constData());
    std::int32_t values[6];
    for (std::int32_t& nValue : values) {
        nValue = VXBytes::loadLE<std::int32_t>(p);
        p += 4;
    }
    if (values[0] != 1)
        return;
    std::int32_t nShow = values[1];
    if (nShow != kShowNormal && nShow != kShowMaximized && nShow != kShow)
        nShow = kShowNormal;
    const std::int32_t nLeft = values[2];
    const std::int32_t nTop = values[3];
    const std::int32_t nRight = values[4];
    const std::int32_t nBottom = values[5];

    QScreen* pScreen = QGuiApplication::primaryScreen();
    const QSize screen = pScreen ? pScreen->availableGeometry().size() : QSize();
    // As unsigned numbers, so that negative coordinates count as beyond the screen.
    const auto nWidth = static_cast<std::uint32_t>(screen.width());
    const auto nHeight = static_cast<std::uint32_t>(screen.height());
    const bool bOffX =
        static_cast<std::uint32_t>(nLeft) > nWidth && static_cast<std::uint32_t>(nRight) > nWidth;
    const bool bOffY =
        static_cast<std::uint32_t>(nTop) > nHeight && static_cast<std::uint32_t>(nBottom) > nHeight;
    if (bOffX || bOffY || nLeft > nRight || nTop > nBottom) {
        showMaximized();
        return;
    }
    setGeometry(nLeft, nTop, nRight - nLeft, nBottom - nTop);
    if (nShow == kShowMaximized)
        showMaximized();
    else
        showNormal();
}

void CBaseFrame::showEvent(QShowEvent* pEvent)
{
    if (m_bFirstShow && !pEvent->spontaneous()) {
        m_bFirstShow = false;
        if (m_pDocument)
            m_pDocument->UpdateAllViews(nullptr, CBaseDocument::kHintInitial, nullptr);
        RestoreSettings();
    }
    QMainWindow::showEvent(pEvent);
}

void CBaseFrame::closeEvent(QCloseEvent* pEvent)
{
    if (m_pDocument)
        m_pDocument->UpdateAllViews(nullptr, CBaseDocument::kHintClosing, nullptr);
    StoreSettings();
    QMainWindow::closeEvent(pEvent);
}
