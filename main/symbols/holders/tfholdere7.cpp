#include "main/symbols/holders/tfholdere7.h"

void CTFHolderE7::OnValueChanged(CTextFieldValueDB& value, bool bOnlyIfChanged)
{
    if (GetOwner())
        GetOwner()->ApplyFieldStyle(value, bOnlyIfChanged);
}
