#pragma once

// The surface a new clamp goes on, when no surface holding the net takes strips but several
// others do. OK ends the dialog only while one of the listed surfaces is selected.

#include "libs/shared/ui/resizedialog.h"

#include <QString>

#include <vector>

class CESurface;
class QComboBox;
class QLabel;

class CChoiceESurfaceDlg : public VX_Shared::CResizeDialog
{
public:
    explicit CChoiceESurfaceDlg(QWidget* pParent = nullptr);

    bool OnInitDialog() override;
    void accept() override;

    // The chosen surface; null until OK.
    CESurface* m_pResult = nullptr;
    // Filled by the caller before DoModal.
    std::vector<CESurface*> m_candidates;
    QString m_sExplanation;

private:
    QLabel* m_pExplanation;
    QComboBox* m_pSurfaces;
};

// The surface of the combo box's text among the candidates, or null.
CESurface* ListedSurface(const std::vector<CESurface*>& candidates, const QString& sText);
