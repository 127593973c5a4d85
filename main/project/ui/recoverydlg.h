#pragma once

// The recovery dialog: the projects left open by an abnormal end, and the choice to reopen
// them. It only shows the rules' list and returns the choice.

#include "main/project/recoverystep.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

class CRecoveryDlg : public QDialog
{
public:
    CRecoveryDlg(const CRecoveryDlgRules& rules, QWidget* pParent = nullptr);

    QTableWidget* List() const { return m_pList; }
    QPushButton* RecoverButton() const { return m_pRecover; }

    // Shows the dialog modally; true for "Восстановить".
    static bool Ask(const CRecoveryDlgRules& rules);

private:
    QTableWidget* m_pList;
    QPushButton* m_pRecover;
};
