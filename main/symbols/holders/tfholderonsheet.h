#pragma once

// The text-field holder of the circuit and connection-diagram symbols: every changed value is
// reported to the symbol and takes the document font of its field.

#include "main/symbols/holders/tfholderdb.h"

class CTFHolderOnSheet : public CTFHolderDB
{
public:
    CTFHolderOnSheet() = default;
    CTFHolderOnSheet& operator=(const CTFHolderOnSheet& other)
    {
        CTFHolderDB::operator=(other);
        return *this;
    }

    void OnValueChanged(CTextFieldValueDB& value, bool bOnlyIfChanged) override;
};
