#include "main/symbols/holders/tfholderonsheet.h"

void CTFHolderOnSheet::OnValueChanged(CTextFieldValueDB& value, bool bOnlyIfChanged)
{
    if (!GetOwner())
        return;
    GetOwner()->OnTextFieldChanged(value.GetFieldName(), value.GetText(), bOnlyIfChanged);
    GetOwner()->ApplyFieldStyle(value, bOnlyIfChanged);
}
