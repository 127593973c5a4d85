#include "libs/shared/ui/resizer.h"

#include <algorithm>
#include <cmath>

namespace VX_Shared {

void CResizer::Clean()
{
    m_nWidth = 0;
    m_nHeight = 0;
    m_bRegistered = false;
    m_pParent = nullptr;
    m_items.clear();
}

void CResizer::Register(QWidget* pParent)
{
    Register(pParent, pParent ? pParent->width() : 0, pParent ? pParent->height() : 0);
}

void CResizer::Register(QWidget* pParent, int nWidth, int nHeight)
{
    Clean();
    m_pParent = pParent;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_bRegistered = true;
}

void CResizer::Add(QWidget* pWindow, int nHorzFlags, int nVertFlags, double dHorzFactor,
                   double dVertFactor)
{
    SItem item;
    item.pWindow = pWindow;
    item.nHorzFlags = nHorzFlags;
    item.nVertFlags = nVertFlags;
    item.dHorzFactor = dHorzFactor;
    item.dVertFactor = dVertFactor;
    if (pWindow) {
        const QWidget* pOwner = pWindow->parentWidget();
        const QPoint origin = pOwner && m_pParent && pOwner != m_pParent
                                  ? pOwner->mapTo(m_pParent.data(), pWindow->pos())
                                  : pWindow->pos();
        item.dLeft = origin.x();
        item.dTop = origin.y();
        item.dRight = origin.x() + pWindow->width();
        item.dBottom = origin.y() + pWindow->height();
    }
    m_items.push_back(item);
}

void CResizer::OnSize(unsigned int, int nWidth, int nHeight)
{
    if (m_bRegistered) {
        Recalc(nWidth - m_nWidth, true);
        Recalc(nHeight - m_nHeight, false);
    }
    m_bRegistered = true;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
}

void CResizer::Recalc(int nChange, bool bHorizontal)
{
    struct SMove
    {
        SItem* pItem;
        double dNear; // new left or top
        double dFar;  // new right or bottom
    };
    std::vector<SMove> moves;
    moves.reserve(m_items.size());
    for (SItem& item : m_items) {
        const int nFlags = bHorizontal ? item.nHorzFlags : item.nVertFlags;
        const double dShift = nChange * (bHorizontal ? item.dHorzFactor : item.dVertFactor);
        double dNear = bHorizontal ? item.dLeft : item.dTop;
        double dFar = bHorizontal ? item.dRight : item.dBottom;
        if (nFlags & eMove) {
            dNear += dShift;
            dFar += dShift;
        }
        if (nFlags & eGrow)
            dFar += dShift;
        moves.push_back({&item, dNear, dFar});
    }
    // Windows moving towards free space go first, so none is drawn over another on the way.
    const auto oldNear = [bHorizontal](const SMove& m) {
        return bHorizontal ? m.pItem->dLeft : m.pItem->dTop;
    };
    const auto oldFar = [bHorizontal](const SMove& m) {
        return bHorizontal ? m.pItem->dRight : m.pItem->dBottom;
    };
    if (nChange >= 0)
        std::sort(moves.begin(), moves.end(),
                  [&](const SMove& a, const SMove& b) { return oldFar(a) > oldFar(b); });
    else
        std::sort(moves.begin(), moves.end(),
                  [&](const SMove& a, const SMove& b) { return oldNear(a) < oldNear(b); });
    for (const SMove& move : moves) {
        SItem& item = *move.pItem;
        (bHorizontal ? item.dLeft : item.dTop) = move.dNear;
        (bHorizontal ? item.dRight : item.dBottom) = move.dFar;
        if (item.pWindow) {
            const QRect rect(static_cast<int>(std::floor(item.dLeft)),
                             static_cast<int>(std::floor(item.dTop)),
                             static_cast<int>(std::floor(std::abs(item.dRight - item.dLeft))),
                             static_cast<int>(std::floor(std::abs(item.dBottom - item.dTop))));
            const QWidget* pOwner = item.pWindow->parentWidget();
            const QPoint origin = pOwner && m_pParent && pOwner != m_pParent
                                      ? pOwner->mapFrom(m_pParent.data(), rect.topLeft())
                                      : rect.topLeft();
            item.pWindow->setGeometry(QRect(origin, rect.size()));
        }
    }
}

} // namespace VX_Shared
