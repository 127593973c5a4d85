#pragma once

// The question when a surface's strips of a functional circuit cannot take another clamp: lift
// the clamp limit of one of them, or create a new strip (and maybe move all clamps of the
// circuit on the surface there). The dialog only edits its values; the caller applies them.

#include "libs/shared/ui/resizedialog.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

struct CAddTerminalForFZValues
{
    // The enclosure's and the surface's designations, joined by "-".
    QString sSurfaceLabel;
    QString sCircuit;
    // The full marks of the surface's strips of the circuit.
    QStringList strips;
    // Results: the strip row, the choice (0 lift the limit, 1 new strip) and the move-all flag.
    int nStrip = 0;
    int nChoice = 0;
    bool bMoveAll = false;
};

// The explanation the dialog shows for the values.
QString AddTerminalForFZExplanation(const CAddTerminalForFZValues& values);

class CAddTerminalForFZDlg : public VX_Shared::CResizeDialog
{
public:
    explicit CAddTerminalForFZDlg(CAddTerminalForFZValues& values, QWidget* pParent = nullptr);

    bool OnInitDialog() override;
    void accept() override;

private:
    CAddTerminalForFZValues& m_values;
    QLabel* m_pExplanation;
    QRadioButton* m_pLift;
    QComboBox* m_pStrips;
    QRadioButton* m_pCreate;
    QCheckBox* m_pMoveAll;
};
