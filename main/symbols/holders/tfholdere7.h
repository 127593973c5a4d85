#pragma once

// The text-field holder of an apparatus view on a placement sheet: a changed value takes the
// view's style; without an owner changes are ignored.

#include "main/symbols/holders/tfholderdb.h"

class CTFHolderE7 : public CTFHolderDB
{
public:
    CTFHolderE7() = default;
    CTFHolderE7& operator=(const CTFHolderE7& other)
    {
        CTFHolderDB::operator=(other);
        return *this;
    }

    void OnValueChanged(CTextFieldValueDB& value, bool bOnlyIfChanged) override;
};
