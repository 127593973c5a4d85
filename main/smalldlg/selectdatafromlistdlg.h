#pragma once

// A choice of one text from a list: "OK" takes the selected row, "Авто" (or any other way of
// closing) leaves the choice to the caller.

#include "libs/shared/ui/resizedialog.h"

#include <QString>
#include <QStringList>

class QLabel;
class QTreeWidget;

class CSelectDataFromListDlg : public VX_Shared::CResizeDialog
{
public:
    explicit CSelectDataFromListDlg(QWidget* pParent = nullptr);

    bool OnInitDialog() override;
    void accept() override;

    QString m_sCaption;
    QString m_sHeader;
    QString m_sPrompt;
    QStringList m_items;
    // The row taken by OK; -1 until then.
    int m_nSelected = -1;

private:
    QLabel* m_pPrompt;
    QTreeWidget* m_pList;
};
