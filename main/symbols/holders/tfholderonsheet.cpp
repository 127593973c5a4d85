#include "main/symbols/holders/tfholderonsheet.h"

void CTFHolderOnSheet::OnValueChanged(CTextFieldValueDB& value, bool bOnlyIfChanged)
{
    if (!m_pOwner)
        return;
    m_pOwner->OnTextFieldChanged(value.GetFieldName(), value.GetText(), bOnlyIfChanged);
    m_pOwner->ApplyFieldStyle(value, bOnlyIfChanged);
}

const CObjectParserDB* CTFHolderOnSheet::GetParser() const
{
    return m_pOwner ? m_pOwner->GetTextFieldParser() : nullptr;
}
