#include "main/symbols/holders/tfholdere7.h"

void CTFHolderE7::OnValueChanged(CTextFieldValueDB& value, bool bOnlyIfChanged)
{
    if (m_pOwner)
        m_pOwner->ApplyFieldStyle(value, bOnlyIfChanged);
}

const CObjectParserDB* CTFHolderE7::GetParser() const
{
    return m_pOwner ? m_pOwner->GetTextFieldParser() : nullptr;
}
