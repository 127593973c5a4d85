#include "libs/shared/ui/resize.h"

#include "libs/shared/ui/controlid.h"

#include <algorithm>

namespace VX_Shared {

namespace {

constexpr int kGripSize = 16;
constexpr std::size_t kMaxTableEntries = 8;

} // namespace

CResize::CResize(QWidget* pParent, std::uint32_t nFlags)
    : CLoadSavePlacement(pParent), m_pParent(pParent), m_nFlags(nFlags)
{
}

// The grip goes with the parent, like every other child widget.
CResize::~CResize() = default;

QRect CResize::WindowRect() const
{
    return m_pParent ? QRect(m_pParent->mapToGlobal(QPoint(0, 0)), m_pParent->size()) : QRect();
}

QRect CResize::RectInParent(const QWidget& control) const
{
    const QWidget* pOwner = control.parentWidget();
    const QPoint origin = pOwner && pOwner != m_pParent
                              ? pOwner->mapTo(m_pParent.data(), control.pos())
                              : control.pos();
    return QRect(origin, control.size());
}

void CResize::SetResize(int nId, const REALRECT& fractions)
{
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [nId](const auto& pItem) { return pItem->nId == nId; });
    if (it != m_items.end()) {
        (*it)->fractions += fractions;
        return;
    }
    auto pItem = std::make_unique<CItem>();
    pItem->nId = nId;
    pItem->fractions = fractions;
    pItem->rect = CRealRect(0, 0, 0, 0);
    if (m_pParent) {
        pItem->pWindow =
            nId == kIdSizeGrip && m_pGrip ? m_pGrip.data() : FindControl(m_pParent, nId);
        if (pItem->pWindow)
            pItem->rect = RectInParent(*pItem->pWindow);
    }
    m_items.push_back(std::move(pItem));
}

void CResize::SetResize(int nId, float fLeft, float fTop, float fRight, float fBottom)
{
    SetResize(nId, REALRECT{fLeft, fTop, fRight, fBottom});
}

void CResize::SetResize(QWidget* pControl, float fLeft, float fTop, float fRight, float fBottom)
{
    if (pControl)
        SetResize(ControlId(pControl), REALRECT{fLeft, fTop, fRight, fBottom});
}

void CResize::SetResize(const SIZING* pTable, std::size_t nCount)
{
    if (!pTable)
        return;
    for (std::size_t i = 0; i < std::min(nCount, kMaxTableEntries); ++i)
        SetResize(static_cast<int>(pTable[i].nId), pTable[i].rect);
}

void CResize::SetResize(QWidget* pWindow, const CRealRect& fractions, const QRect& rect)
{
    auto pItem = std::make_unique<CItem>();
    pItem->pWindow = pWindow;
    pItem->nId = pWindow ? ControlId(pWindow) : -1;
    pItem->fractions = fractions;
    pItem->rect = EdgesOf(rect);
    m_items.push_back(std::move(pItem));
}

void CResize::SetMinSize(const QSize& size)
{
    m_minSize = size;
    ApplyTrackingSizes();
}

void CResize::SetMaxSize(const QSize& size)
{
    m_maxSize = size;
    ApplyTrackingSizes();
}

void CResize::Init()
{
    Clear();
    m_applied = WindowRect();
    if (!HasFlag(eNoMinSize))
        m_minSize = m_applied.size();
    // Qt always clips children, so eNoClipChildren needs nothing here.
    if (!HasFlag(eNoSizeGrip) && m_pParent) {
        if (!m_pGrip) {
            m_pGrip = new QSizeGrip(m_pParent);
            m_pGrip->setObjectName(QStringLiteral("sizeGrip"));
            SetControlId(m_pGrip, kIdSizeGrip);
            m_pGrip->resize(kGripSize, kGripSize);
            m_pGrip->show();
        }
        m_pGrip->move(m_pParent->width() - m_pGrip->width(),
                      m_pParent->height() - m_pGrip->height());
        m_pGrip->lower();
        SetResize(kIdSizeGrip, 1, 1, 1, 1);
    }
    ApplyTrackingSizes();
}

void CResize::Size(const QRect* pMinimum)
{
    if (m_items.empty())
        return;
    const QRect current = WindowRect();
    const int dx =
        pMinimum && pMinimum->width() > current.width() ? 0 : current.width() - m_applied.width();
    const int dy = pMinimum && pMinimum->height() > current.height()
                       ? 0
                       : current.height() - m_applied.height();
    // All controls move in one step, without a repaint in between.
    const bool bUpdates = m_pParent->updatesEnabled();
    m_pParent->setUpdatesEnabled(false);
    for (const auto& pItem : m_items)
        Defer(*pItem, dx, dy);
    m_pParent->setUpdatesEnabled(bUpdates);
    m_applied.setSize(QSize(m_applied.width() + dx, m_applied.height() + dy));
}

void CResize::Defer(CItem& item, int dx, int dy)
{
    const CRealRect moved(item.rect.left + static_cast<float>(dx) * item.fractions.left,
                          item.rect.top + static_cast<float>(dy) * item.fractions.top,
                          item.rect.right + static_cast<float>(dx) * item.fractions.right,
                          item.rect.bottom + static_cast<float>(dy) * item.fractions.bottom);
    if (moved == item.rect)
        return;
    item.rect = moved;
    if (!item.pWindow)
        return; // a page not created yet follows in its floats
    const QRect pixels = moved;
    const QWidget* pOwner = item.pWindow->parentWidget();
    const QPoint origin = pOwner && pOwner != m_pParent
                              ? pOwner->mapFrom(m_pParent.data(), pixels.topLeft())
                              : pixels.topLeft();
    item.pWindow->setGeometry(QRect(origin, pixels.size()));
}

void CResize::GetMinMaxInfo(SMinMaxInfo& info) const
{
    if (m_applied != QRect()) {
        if (HasFlag(eFixedWidth)) {
            info.maxSize.setWidth(m_applied.width());
            info.maxTrackSize.setWidth(m_applied.width());
        }
        if (HasFlag(eFixedHeight)) {
            info.maxSize.setHeight(m_applied.height());
            info.maxTrackSize.setHeight(m_applied.height());
        }
    }
    if (m_minSize.width() != 0)
        info.minTrackSize.setWidth(m_minSize.width());
    if (m_minSize.height() != 0)
        info.minTrackSize.setHeight(m_minSize.height());
    if (m_maxSize.width() != 0)
        info.maxTrackSize.setWidth(m_maxSize.width());
    if (m_maxSize.height() != 0)
        info.maxTrackSize.setHeight(m_maxSize.height());
}

void CResize::ApplyTrackingSizes()
{
    if (!m_pParent)
        return;
    SMinMaxInfo info{QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), QSize(0, 0),
                     QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)};
    GetMinMaxInfo(info);
    m_pParent->setMinimumSize(info.minTrackSize);
    m_pParent->setMaximumSize(info.maxTrackSize);
}

void CResize::RecalcRect(int nId)
{
    const auto it = std::find_if(m_items.begin(), m_items.end(),
                                 [nId](const auto& pItem) { return pItem->nId == nId; });
    if (it != m_items.end() && (*it)->pWindow)
        (*it)->rect = RectInParent(*(*it)->pWindow);
}

void CResize::Clear()
{
    m_items.clear();
    m_applied = QRect();
}

} // namespace VX_Shared
