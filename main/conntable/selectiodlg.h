#pragma once

// The selection dialog of connections. The cable and harness marks ask it which of the markings
// found on a harness they show: the rows are the markings, exactly one is checked, and on OK the
// dialog names the chosen one with the id of its cable (or hop) and, for a cable, its type.

#include "libs/shared/ui/resizedialog.h"

#include <QStringList>

class CProject;
class QTreeWidget;
class QTreeWidgetItem;

class CSelectIODlg : public VX_Shared::CResizeDialog
{
public:
    static constexpr int kHopMode = 5;
    static constexpr int kCableMode = 6;

    CSelectIODlg(CProject* pProject, QWidget* pParent = nullptr);

    bool OnInitDialog() override;
    void accept() override;

    // In.
    int m_nMode = 0;
    QStringList m_lstMarkings;
    // In: the mark's current marking, checked at opening; out: the chosen one.
    QString m_strMarking;
    // In and out (cable mode): the type of the chosen cable.
    QString m_strDescription;
    // Out: the chosen hop's or cable's id; -1 when none has the marking.
    int m_nSelectedID = -1;

private:
    // Checks the row and unchecks the others: one row stays checked.
    void CheckOnly(QTreeWidgetItem* pItem);

    CProject* m_pProject;
    QTreeWidget* m_pList;
};
