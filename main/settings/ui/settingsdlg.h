#pragma once

// The settings tree of the system, of a project and of a document. Mode 2 opens it from the
// project manager on a project and, when one is given, its document.

#include "libs/shared/ui/resizedialog.h"

#include <QString>

class CDocumentBase;
class CProject;

class CSettingsDlg : public VX_Shared::CResizeDialog
{
public:
    static constexpr int kProjectManagerMode = 2;

    CSettingsDlg(const QString& sCaption, QWidget* pOwner, int nMode, CProject* pProject,
                 CDocumentBase* pDocument);

    int GetMode() const noexcept { return m_nMode; }
    CProject* GetProject() const noexcept { return m_pProject; }
    CDocumentBase* GetDocument() const noexcept { return m_pDocument; }

private:
    int m_nMode;
    CProject* m_pProject;
    CDocumentBase* m_pDocument;
};
