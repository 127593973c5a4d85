#pragma once

// "Поиск аппарата": the apparatus and terminal strips of the project selected in the project
// manager whose designation begins with the typed text, refilled on every keystroke; "Перейти"
// returns the picked one.

#include "libs/shared/ui/resizedialog.h"

class CApparatus;
class CProject;
class CTerminal;
class QLineEdit;
class QTreeWidget;

class CFindAppInTreeDlg : public VX_Shared::CResizeDialog
{
public:
    // The project whose objects are listed; none lists nothing.
    CFindAppInTreeDlg(CProject* pProject, QWidget* pParent);

    bool OnInitDialog() override;
    void accept() override;
    void done(int nResult) override;

    // The result of "Перейти"; both null until then.
    CApparatus* m_pFoundApparatus = nullptr;
    CTerminal* m_pFoundTerminal = nullptr;

    // Fills the list with the objects whose designation begins with the text.
    void Fill(const QString& sText);
    QTreeWidget* List() const { return m_pList; }

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void SetColumnWidths();

    CProject* m_pProject;
    QLineEdit* m_pSearch;
    QTreeWidget* m_pList;
};
