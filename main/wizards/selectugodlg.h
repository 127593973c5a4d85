#pragma once

// The choice of a symbol from the symbol library ("Выбор УГО"): the library's folders for one
// symbol kind, the symbols of the chosen folder, the chosen symbol's description text and the
// rotation to insert it with. OK, or "Условная вставка" (which asks for a conditional insertion),
// ends the dialog only while a symbol is chosen.

#include "libs/shared/ui/resizedialog.h"
#include "main/compdb/ugofoldernode.h"
#include "main/wizards/selectugorules.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CSelectUGODlg : public VX_Shared::CResizeDialog
{
public:
    // nKind: 1 circuit-diagram symbols, 2 connection-diagram symbols.
    CSelectUGODlg(int nKind, QWidget* pParent);
    ~CSelectUGODlg() override;

    bool OnInitDialog() override;
    void accept() override;
    void reject() override;

    const QUuid& GetChosenGUID() const { return m_values.chosen; }
    bool IsConditional() const { return m_values.bConditional; }
    const SSelectUGOValues& Values() const { return m_values; }

private:
    void Choose(bool bConditional);
    void FillTree(QTreeWidgetItem* pItem, const CUGOFolderNode& folder);
    void OnFolderChanged();
    void OnSymbolChanged();
    void OnAngleChanged();
    void FillAngles(const std::vector<std::int32_t>& rows);
    void EnableChoice();
    const CUGOFolderNode* FindFolder(const CUGOFolderNode& folder, std::int32_t nId) const;

    SSelectUGOValues m_values;
    CUGOFolderNode m_root;
    bool m_bLoaded = false;
    QTreeWidget* m_pFolders;
    QListWidget* m_pSymbols;
    QLineEdit* m_pDescription;
    QComboBox* m_pAngle;
    QCheckBox* m_pKeepOpen;
    QPushButton* m_pOk;
    QPushButton* m_pConditional;
};
