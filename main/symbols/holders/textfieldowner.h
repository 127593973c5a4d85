#pragma once

// What a text-field holder asks of the symbol that owns it: the sheet whose document settings
// decide what is shown, the text fields of the symbol's description, and the symbol's own
// reaction to a changed value, and where its texts are drawn.

#include "main/nets/geometry/dpoint.h"

#include <QString>

#include <cstdint>

class CGraphSheet;
class CObjectParserDB;
class CTextFieldValueDB;

class ITextFieldOwner
{
public:
    // Null when the symbol stands on no sheet: the library defaults decide then.
    virtual CGraphSheet* GetTextFieldSheet() const = 0;
    // The text fields of the symbol's description; null without a description.
    virtual const CObjectParserDB* GetTextFieldParser() const = 0;
    virtual void OnTextFieldChanged(const QString& sFieldName, const QString& sText,
                                    bool bOnlyIfChanged) = 0;
    // Gives the value the document font of its field.
    virtual void ApplyFieldStyle(CTextFieldValueDB& value, bool bOnlyIfChanged) = 0;
    // The identifier the drawn texts carry, the host macro object they stand in (0 without one)
    // and the base point in that object's frame.
    virtual std::uint32_t GetTextFieldOwnerID() const = 0;
    virtual std::uint32_t GetTextFieldReference() const = 0;
    virtual CDPoint GetTextFieldBasePoint() const = 0;

protected:
    ~ITextFieldOwner() = default;
};
