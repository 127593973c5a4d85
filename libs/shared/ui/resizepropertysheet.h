#pragma once

// A property sheet whose buttons follow the bottom-right corner while its tab control and pages
// stretch. The sheet has the buttons OK (1), Cancel (2), Help (9, hidden) and Apply (12321,
// disabled) and the tab control (12320); the pages are its own children over the tab control.

#include "libs/shared/ui/resize.h"

#include <QDialog>

#include <vector>

class QPushButton;

namespace VX_Shared {

class CResizePropertyPage;
class CSheetTabControl;

class VX_SHAREDUI_EXPORT CResizePropertySheet : public QDialog, public CResize
{
public:
    CResizePropertySheet(const QString& sCaption, QWidget* pParent = nullptr, int nSelectPage = 0,
                         std::uint32_t nFlags = 0);
    ~CResizePropertySheet() override;

    // Adds a page (the sheet takes it as a child) before the sheet is initialised.
    void AddPage(CResizePropertyPage* pPage);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CResizePropertyPage* GetPage(int nPage) const;
    int GetActiveIndex() const;
    void SetActivePage(int nPage);
    CSheetTabControl* GetTabControl() const { return m_pTabControl; }

    // Initialises the sheet (once) and runs it modally; 1 for OK, 2 for Cancel.
    int DoModal();
    virtual bool OnInitDialog();
    // Moves the child with that identifier 10 pixels left and 5 up.
    void MoveWindowButton(int nId);

    // Window flags added and removed when the sheet initialises.
    Qt::WindowFlags m_addFlags;
    Qt::WindowFlags m_removeFlags;

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    // The sheet's own initialisation: places the tab control, the pages and the buttons.
    void BuildSheet();
    QPushButton* AddButton(int nId, const QString& sText, const char* szName);

private:
    void ShowPage(int nPage);

    CSheetTabControl* m_pTabControl;
    std::vector<CResizePropertyPage*> m_pages;
    int m_nSelectPage;
    bool m_bInitialised = false;
};

} // namespace VX_Shared
