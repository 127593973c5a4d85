#pragma once

// The summary table of connections ("Сводная таблица соединений"): the property sheet in which
// the wires of a project's potential nodes are reviewed, opened for a project and, from the
// marking command, for one group line.

#include "libs/shared/ui/propertysheetex2.h"

class CLineBase;
class CProject;

class CCTDlg : public VX_Shared::CPropertySheetEx2
{
public:
    CCTDlg(CProject* pProject, CLineBase* pGroupLine, const QString& sCaption,
           QWidget* pParent = nullptr);

    CProject* GetProject() const { return m_pProject; }
    CLineBase* GetGroupLine() const { return m_pGroupLine; }

private:
    CProject* m_pProject;
    CLineBase* m_pGroupLine;
};
