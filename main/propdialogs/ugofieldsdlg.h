#pragma once

// The text fields of a symbol inserted as plain graphics: one edit per field name of the
// description, started with the description's own text. OK keeps what was typed as the values
// the symbol is drawn with; Cancel keeps the description's texts.

#include "libs/shared/ui/resizedialog.h"
#include "main/items/textfields/textfieldvaluedb.h"
#include "main/symgraphics/pointpairrecord.h"

#include <QString>

#include <vector>

class CUGOE3Description;
class QLineEdit;

class CUGOFieldsDlg : public VX_Shared::CResizeDialog
{
public:
    explicit CUGOFieldsDlg(const CUGOE3Description& description, QWidget* pParent = nullptr);

    void accept() override;

    // The values by field name, for a drawing request; they live as long as the dialog.
    void FillValueMap(CTextFieldValueMap& map);
    const std::vector<CTextFieldValueDB>& GetValues() const { return m_values; }

private:
    std::vector<CTextFieldValueDB> m_values;
    std::vector<QLineEdit*> m_edits;
};
