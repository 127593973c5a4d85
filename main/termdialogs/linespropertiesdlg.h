#pragma once

// The properties dialog of a connection line ("Свойства линии связи"): it edits a property copy
// of the line that its caller made and answers OK or Cancel; the caller applies the copy.

#include "libs/shared/ui/resizedialog.h"

class CLineBase;

class CLinesPropertiesDlg : public VX_Shared::CResizeDialog
{
public:
    explicit CLinesPropertiesDlg(QWidget* pParent = nullptr);

    // The copy the dialog edits (not owned).
    void SetLine(CLineBase* pLine) { m_pLine = pLine; }
    CLineBase* GetLine() const { return m_pLine; }

private:
    CLineBase* m_pLine = nullptr;
};
