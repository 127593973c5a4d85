#pragma once

// The anchor layout of every resizable window: registered controls move and stretch by fixed
// shares of the parent's size change, a size grip sits in the bottom-right corner, and the first
// size becomes the smallest the window can take. Positions are kept as floats so that fractional
// moves add up over many resizes; pixels are truncated only when applied.

#include "libs/shared/ui/loadsaveplacement.h"
#include "libs/shared/ui/realrect.h"

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QSizeGrip>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace VX_Shared {

// Tracking limits of a window, as the window manager asks for them.
struct SMinMaxInfo
{
    QSize maxSize;      // maximised size
    QSize minTrackSize; // smallest size
    QSize maxTrackSize; // largest size
};

class VX_SHAREDUI_EXPORT CResize : public CLoadSavePlacement
{
public:
    enum EFlags : std::uint32_t
    {
        eNoSizeGrip = 0x01,
        eFixedWidth = 0x02,
        eFixedHeight = 0x04,
        eNoMinSize = 0x08,
        eNoClipChildren = 0x10,
        eNoTransparentButtons = 0x20,
    };

    struct CItem
    {
        QPointer<QWidget> pWindow; // null: the control does not exist (yet)
        int nId = -1;
        CRealRect fractions;
        CRealRect rect; // in the parent's coordinates
    };

    CResize(QWidget* pParent, std::uint32_t nFlags);
    ~CResize() override;
    CResize(const CResize&) = delete;
    CResize& operator=(const CResize&) = delete;

    // Registers a control by identifier, or adds the fractions to its first registration.
    void SetResize(int nId, const REALRECT& fractions);
    void SetResize(int nId, float fLeft, float fTop, float fRight, float fBottom);
    void SetResize(QWidget* pControl, float fLeft, float fTop, float fRight, float fBottom);
    // Registers the entries of a table, at most eight.
    void SetResize(const SIZING* pTable, std::size_t nCount);
    // 0 in a component: no limit in that direction.
    void SetMinSize(const QSize& size);
    void SetMaxSize(const QSize& size);

    const std::vector<std::unique_ptr<CItem>>& Items() const { return m_items; }
    const QRect& AppliedRect() const { return m_applied; }
    // The size grip, once Init made it.
    QSizeGrip* Grip() const { return m_pGrip; }

protected:
    // Starts the layout once the parent's controls exist.
    void Init();
    // Appends a page with its own rectangle: no search, no button treatment.
    void SetResize(QWidget* pWindow, const CRealRect& fractions, const QRect& rect);
    // Applies the layout to the parent's current size; a change that would make the parent
    // smaller than pMinimum is left out.
    void Size(const QRect* pMinimum = nullptr);
    void GetMinMaxInfo(SMinMaxInfo& info) const;
    bool HasFlag(EFlags eFlag) const { return (m_nFlags & eFlag) != 0; }
    bool IsControlListEmpty() const { return m_items.empty(); }
    // Takes the control's current rectangle into its first registration.
    void RecalcRect(int nId);
    void Clear();

private:
    QRect WindowRect() const;
    QRect RectInParent(const QWidget& control) const;
    void Defer(CItem& item, int dx, int dy);
    // Gives the parent the tracking limits as its minimum and maximum size.
    void ApplyTrackingSizes();

    QPointer<QWidget> m_pParent;
    std::uint32_t m_nFlags;
    std::vector<std::unique_ptr<CItem>> m_items;
    QRect m_applied; // the parent's rectangle at which the layout was last applied
    QSize m_minSize{0, 0};
    QSize m_maxSize{0, 0};
    QPointer<QSizeGrip> m_pGrip;
};

} // namespace VX_Shared
