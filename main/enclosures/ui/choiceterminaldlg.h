#pragma once

// The strip (or connector) a new clamp goes on, when a surface holds several that could take
// it: one tick per surface.

#include "libs/shared/ui/resizedialog.h"

#include <QString>

#include <cstdint>
#include <vector>

class CESurface;
class CGrid;
class CTerminal;
class QLabel;

struct CChoiceTerminalGroup
{
    CESurface* pSurface = nullptr;
    std::vector<CTerminal*> strips;
};

class CChoiceTerminalDlg : public VX_Shared::CResizeDialog
{
public:
    explicit CChoiceTerminalDlg(QWidget* pParent = nullptr);

    bool OnInitDialog() override;
    void accept() override;

    // The ticked strips in row order; filled by OK.
    std::vector<CTerminal*> m_result;
    // Non-zero when the candidates are connectors.
    std::int32_t m_nConnector = 0;
    std::vector<CChoiceTerminalGroup> m_groups;
    // The short name of the surface the explanation names.
    QString m_sSurfaceText;
    QString m_sExplanation;

private:
    // A tick leaves no other tick on the surface of its row.
    void OnCellChanged(int nRow, int nColumn);
    CTerminal* StripOfRow(int nRow) const;

    QLabel* m_pExplanation;
    QLabel* m_pLabel;
    CGrid* m_pGrid;
};

// The explanation for the surface's short name.
QString ChoiceTerminalExplanation(bool bConnector, const QString& sSurface);
