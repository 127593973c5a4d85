#include "main/propdialogs/ugofieldsdlg.h"

#include "libs/shared/ui/controlid.h"
#include "libs/shared/ui/okcancelbuttons.h"
#include "main/symbols/ugoe3description.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CUGOFieldsDlg::CUGOFieldsDlg(const CUGOE3Description& description, QWidget* pParent)
    : CResizeDialog(pParent)
{
    setObjectName(QStringLiteral("CUGOFieldsDlg"));
    setWindowTitle(QStringLiteral("Текстовые поля УГО"));
    auto* pLayout = new QVBoxLayout(this);
    auto* pForm = new QFormLayout;
    pLayout->addLayout(pForm);
    for (const CTextFieldDef& field : description.m_Graphics.TextFields()) {
        const bool bKnown = std::any_of(m_values.begin(), m_values.end(), [&](const auto& value) {
            return value.GetFieldName() == field.sName;
        });
        if (bKnown)
            continue;
        m_values.emplace_back(field.sName, field.sText, CTextFieldValueDB::KIND_ORDINARY, true,
                              false, false);
        // Scripts name an edit by its field.
        auto* pEdit = new QLineEdit(field.sText, this);
        pEdit->setObjectName(field.sName);
        pForm->addRow(field.sName, pEdit);
        m_edits.push_back(pEdit);
    }
    VX_Shared::AddOkCancelButtons(this, pLayout);
}

void CUGOFieldsDlg::accept()
{
    for (std::size_t i = 0; i < m_values.size(); ++i)
        m_values[i].SetText(m_edits[i]->text());
    CResizeDialog::accept();
}

void CUGOFieldsDlg::FillValueMap(CTextFieldValueMap& map)
{
    map.clear();
    for (CTextFieldValueDB& value : m_values)
        map.emplace(value.GetFieldName(), &value);
}
