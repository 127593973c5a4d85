#pragma once

// The property sheet of a terminal strip or connector, started with what its callers hand it: the
// object kind, the strip, its clamps, the page to open on and the table it was opened from. Its
// page "БЦО" edits the designation, which the caller applies; on a strip its page "Спецификация"
// changes the strip's catalogue type at once, and Cancel gives the old type back.

#include "libs/shared/ui/resizedialog.h"

#include <QString>

#include <cstdint>
#include <vector>

class CClamp;
class CProject;
class CTerminal;
class CTerminalSpecificationPage;
class QLineEdit;
class QTabWidget;

struct CTerminalPropertyValues
{
    QString sDesignation;
};

class CTerminalPropertyDlg : public VX_Shared::CResizeDialog
{
public:
    // Object kinds of the sheet.
    static constexpr int kStripMode = 1;
    static constexpr int kViewMode = 2;

    CTerminalPropertyDlg(CProject* pProject, const QString& sTitle, QWidget* pParent = nullptr);

    bool OnInitDialog() override;
    void accept() override;
    void reject() override;

    CProject* GetProject() const noexcept { return m_pProject; }
    CTerminalPropertyValues& Values() noexcept { return m_values; }

    // Set before DoModal.
    int m_nMode = kStripMode;
    CTerminal* m_pTerminal = nullptr;
    std::vector<CClamp*> m_clamps;
    int m_nStartPage = 0;
    std::uint32_t m_nTableID = 0;

private:
    CProject* m_pProject;
    CTerminalPropertyValues m_values;
    QTabWidget* m_pPages;
    QLineEdit* m_pDesignation;
    CTerminalSpecificationPage* m_pSpecification = nullptr;
};
