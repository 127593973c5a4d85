#pragma once

// The apparatus properties of a symbol ("Свойства аппарата"), started with what the symbol
// placement needs: the symbol's position code and the component of the database its apparatus
// is made of. OK applies both to the project; Cancel of a new insertion takes the symbol out of
// the project again.

#include "libs/shared/ui/resizedialog.h"
#include "main/propdialogs/ugopropertiesrules.h"

class CApparatus;
class CProject;
class CUGOE3;
class CUGOE4;
class QComboBox;
class QLineEdit;

class CUGOPropertiesDlg : public VX_Shared::CResizeDialog
{
public:
    // bInsertOther: symbols may be inserted into other sheets; bSelectMode: the dialog only
    // lets the user pick a symbol for the caller; bNoTextEdit: text fields are not edited.
    CUGOPropertiesDlg(CProject* pProject, QWidget* pParent, bool bInsertOther, bool bSelectMode,
                      bool bNoTextEdit);

    void SetUGO(CUGOE3* pSymbol) { m_pSymbol = pSymbol; }
    // A connection-diagram symbol: OK gives its apparatus the position code.
    void SetUGO(CUGOE4* pSymbol) { m_pConnectionSymbol = pSymbol; }
    // The apparatus itself, from the project tree: OK gives it the position code.
    void SetApparatus(CApparatus* pApparatus) { m_pApparatus = pApparatus; }
    // An apparatus made for the dialog and not in the project yet: OK adds it to the project's
    // apparatus.
    void SetNewApparatus(CApparatus* pApparatus)
    {
        m_pApparatus = pApparatus;
        m_bNewApparatus = true;
    }
    // The symbol has just been inserted: Cancel undoes the insertion.
    void SetNewInsertion(bool bNew) { m_bNewInsertion = bNew; }

    bool OnInitDialog() override;
    void accept() override;
    void reject() override;

    CProject* GetProject() const { return m_pProject; }
    bool m_bInsertOther;
    bool m_bSelectMode;
    bool m_bNoTextEdit;

private:
    CProject* m_pProject;
    CUGOE3* m_pSymbol = nullptr;
    CUGOE4* m_pConnectionSymbol = nullptr;
    CApparatus* m_pApparatus = nullptr;
    bool m_bNewInsertion = false;
    bool m_bNewApparatus = false;
    SUGOPropertiesValues m_values;
    QLineEdit* m_pCode;
    QComboBox* m_pComponent;
};
