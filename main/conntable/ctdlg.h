#pragma once

// The summary table of connections ("Сводная таблица соединений"): the property sheet in which
// the wires of a project's potential nodes are reviewed, opened for a project and, from the
// marking command, for one group line.

#include "libs/shared/ui/propertysheetex2.h"

class CLineBase;
class CProject;
class QAction;

class CCTDlg : public VX_Shared::CPropertySheetEx2
{
public:
    // How apparatus are named in the table.
    static constexpr int kByReference = 0; // "БЦО аппарата"
    static constexpr int kByDevice = 1;    // "Обозначение прибора"

    CCTDlg(CProject* pProject, CLineBase* pGroupLine, const QString& sCaption,
           QWidget* pParent = nullptr);

    CProject* GetProject() const { return m_pProject; }
    CLineBase* GetGroupLine() const { return m_pGroupLine; }
    // Starts as the project's choice; the callers store it back after the run.
    int GetDisplayMode() const { return m_nDisplayMode; }
    // The menu's two entries (32894, 32895).
    void SetDisplayMode(int nMode);

private:
    CProject* m_pProject;
    CLineBase* m_pGroupLine;
    int m_nDisplayMode = kByReference;
    QAction* m_pByReference;
    QAction* m_pByDevice;
};
