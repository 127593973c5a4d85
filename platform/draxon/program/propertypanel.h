#pragma once

// Window mode: the property manager's pages as a docked panel, one spin box per control (its
// caption beside it, its third text after it); a change by the user is the manager's control
// change. The panel follows the manager's changes and hides while it has no page.

#include <QDockWidget>

namespace Draxon {

class IPropertyManager;

class CPropertyPanel final : public QDockWidget
{
public:
    CPropertyPanel(IPropertyManager& manager, QWidget* pParent);
    ~CPropertyPanel() override;

    // Builds the panel anew from the manager's pages.
    void Rebuild();

private:
    IPropertyManager& m_manager;
    bool m_bRebuilding = false;
};

} // namespace Draxon
