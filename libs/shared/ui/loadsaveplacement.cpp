#include "libs/shared/ui/loadsaveplacement.h"

#include "libs/shared/profile.h"
#include "platform/core/littleendian.h"

#include <cstdint>

namespace VX_Shared {

namespace {

// Show commands of the stored value.
constexpr std::uint32_t kShowNormal = 1;
constexpr std::uint32_t kShowMinimized = 2;
constexpr std::uint32_t kShowMaximized = 3;

void Put(QByteArray& data, int nOffset, std::int32_t nValue)
{
    VXBytes::storeLE(nValue, reinterpret_cast<unsigned char*>(data.data()) + nOffset);
}

std::int32_t Get(const QByteArray& data, int nOffset)
{
    return VXBytes::loadLE<std::int32_t>(reinterpret_cast<const unsigned char*>(data.constData()) +
                                         nOffset);
}

} // namespace

CLoadSavePlacement::CLoadSavePlacement(QWidget* pWindow) : m_pWindow(pWindow) {}

QByteArray CLoadSavePlacement::PlacementOf(const QWidget& window)
{
    QByteArray data(kPlacementSize, '\0');
    const QRect normal = window.isWindow() && window.normalGeometry().isValid()
                             ? window.normalGeometry()
                             : window.geometry();
    const std::uint32_t nShow = window.isMaximized()   ? kShowMaximized
                                : window.isMinimized() ? kShowMinimized
                                                       : kShowNormal;
    Put(data, 0, kPlacementSize);
    Put(data, 4, 0); // flags
    Put(data, 8, static_cast<std::int32_t>(nShow));
    for (int nOffset = 12; nOffset < 28; nOffset += 4)
        Put(data, nOffset, -1); // minimised and maximised positions: the system's choice
    Put(data, 28, normal.left());
    Put(data, 32, normal.top());
    Put(data, 36, normal.left() + normal.width());
    Put(data, 40, normal.top() + normal.height());
    return data;
}

void CLoadSavePlacement::ApplyPlacement(QWidget& window, const QByteArray& placement)
{
    if (placement.size() != kPlacementSize)
        return;
    const QRect normal(QPoint(Get(placement, 28), Get(placement, 32)),
                       QPoint(Get(placement, 36) - 1, Get(placement, 40) - 1));
    if (normal.isValid())
        window.setGeometry(normal);
    const auto nShow = static_cast<std::uint32_t>(Get(placement, 8));
    if (nShow == kShowMaximized)
        window.setWindowState(Qt::WindowMaximized);
    else if (nShow == kShowMinimized)
        window.setWindowState(Qt::WindowMinimized);
}

void CLoadSavePlacement::SavePlacement(const QString& sSection, QWidget* pWindow,
                                       const QString& sEntry)
{
    QWidget* pTarget = pWindow ? pWindow : m_pWindow.data();
    IProfile* pProfile = Profile();
    if (!pTarget || !pProfile)
        return;
    pProfile->WriteProfileBinary(sSection, pWindow ? sEntry : QString(kPlacementEntry),
                                 PlacementOf(*pTarget));
}

void CLoadSavePlacement::LoadPlacement(const QString& sSection, QWidget* pWindow,
                                       const QString& sEntry)
{
    IProfile* pProfile = Profile();
    if (!pProfile)
        return;
    const std::optional<QByteArray> placement =
        pProfile->GetProfileBinary(sSection, pWindow ? sEntry : QString(kPlacementEntry));
    QWidget* pTarget = pWindow ? pWindow : m_pWindow.data();
    if (placement && placement->size() == kPlacementSize && pTarget)
        ApplyPlacement(*pTarget, *placement);
}

} // namespace VX_Shared
