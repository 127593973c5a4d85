#pragma once

// A lighter layout for windows that are not built on the resizable bases: each registered child
// moves (0x1: both edges) and grows (0x2: the far edge) by a factor of the parent's size change
// on each axis. The owner forwards its size changes to OnSize. Windows moving towards free space
// are moved first.

#include "VX_SharedUI_export.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace VX_Shared {

class VX_SHAREDUI_EXPORT CResizer
{
public:
    enum EAnchor
    {
        eMove = 0x1,
        eGrow = 0x2,
    };

    struct SItem
    {
        QPointer<QWidget> pWindow;
        int nHorzFlags = 0;
        int nVertFlags = 0;
        double dLeft = 0;
        double dTop = 0;
        double dRight = 0;
        double dBottom = 0;
        double dHorzFactor = 0;
        double dVertFactor = 0;
    };

    CResizer() = default;
    CResizer(const CResizer&) = default;
    CResizer& operator=(const CResizer&) = default;
    virtual ~CResizer() = default;

    // Forgets the children and binds the parent with its current (or the given) client size.
    void Register(QWidget* pParent);
    void Register(QWidget* pParent, int nWidth, int nHeight);
    void Add(QWidget* pWindow, int nHorzFlags, int nVertFlags, double dHorzFactor,
             double dVertFactor);
    // The parent's new client size; the first call without Register only records it.
    void OnSize(unsigned int nType, int nWidth, int nHeight);

    const std::vector<SItem>& Items() const { return m_items; }

protected:
    void Recalc(int nChange, bool bHorizontal);

private:
    void Clean();

    int m_nWidth = 0;
    int m_nHeight = 0;
    QPointer<QWidget> m_pParent;
    std::vector<SItem> m_items;
    bool m_bRegistered = false;
};

} // namespace VX_Shared
