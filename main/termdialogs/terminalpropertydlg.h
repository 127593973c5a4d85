#pragma once

// The property sheet of a terminal strip or connector, started with what its callers hand it: the
// object kind, the strip, its clamps, the page to open on and the table it was opened from. Its
// first page edits the strip's designation; the dialog only edits its values, the caller applies
// them.

#include "libs/shared/ui/resizedialog.h"

#include <QString>

#include <cstdint>
#include <vector>

class CClamp;
class CProject;
class CTerminal;
class QLineEdit;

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
    QLineEdit* m_pDesignation;
};
