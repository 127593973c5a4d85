#pragma once

// The per-clamp texts of a symbol that edits rebuilding its connections can change or clear:
// the "Адресная ссылка" field of each clamp holds the counterpart clamp's full name (value type
// 5) and the wire name (type 6). They are remembered before the edit and come back afterwards
// while the counterpart they name still exists.

#include <QString>

#include <cstdint>
#include <vector>

class CUGOE3;
class CUGOOnSheet;
struct CTextFieldDef;

struct ClampTextRecord
{
    static constexpr std::int32_t kAddress = 5;
    static constexpr std::int32_t kWireName = 6;

    std::int32_t nType = kAddress;
    QString sField;
    QString sText;
    std::uint32_t nClamp = 0;
    bool operator==(const ClampTextRecord&) const = default;
};

// The description's "Адресная ссылка" field of the clamp, or null.
const CTextFieldDef* FindAddressField(const CUGOOnSheet& symbol, std::uint32_t nClamp);
// Appends the symbol's non-empty type 5 and type 6 values of the clamp's address field.
void RememberClampTexts(CUGOOnSheet& symbol, std::uint32_t nClamp,
                        std::vector<ClampTextRecord>& records);
// Sets the record's value again when it still names a counterpart clamp on the net at the clamp
// (type 5, the symbol's own clamp skipped) or the core of a wire at its apparatus clamp
// (type 6).
void RestoreClampText(CUGOE3& symbol, const ClampTextRecord& record);
