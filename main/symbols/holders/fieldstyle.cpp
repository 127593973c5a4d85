#include "main/symbols/holders/fieldstyle.h"

#include "main/settings/gdsettings.h"
#include "main/symgraphics/objectparserdb.h"
#include "main/tables/clampfieldkinds.h"

#include <array>

namespace {

// Font records by clamp-field kind 1 to 7: "УГО: Номер зажима", "УГО: Адрес канала",
// "УГО: Адресная ссылка", "УГО: БЦО аппарата", "УГО: БЦО составной части", "УГО: Надпись",
// "УГО: Перекрестная ссылка".
constexpr std::array<int, 8> kRecordOfKind = {-1, 4, 6, 5, 0, 1, 8, 7};
constexpr int kDatabaseFieldsRecord = 9;
constexpr int kUserFieldsRecord = 10;

const CTextObject* FindFieldText(const CObjectParserDB& parser, const QString& sName)
{
    for (const CTextObject* pText : parser.Texts())
        for (const CTextLine& line : pText->m_lines)
            for (const CTextItem& item : line)
                if (item.sFieldName == sName)
                    return pText;
    return nullptr;
}

} // namespace

int FieldFontRecord(std::uint32_t nFieldKind, bool bApparatusAttribute)
{
    if (nFieldKind >= 1 && nFieldKind < kRecordOfKind.size())
        return kRecordOfKind[nFieldKind];
    return bApparatusAttribute ? kDatabaseFieldsRecord : kUserFieldsRecord;
}

std::optional<CFontSettings>
DocumentFieldStyle(const QString& sFieldName, bool bOnlyIfChanged, const CObjectParserDB& parser,
                   const CGDSettings* pSettings,
                   const std::function<bool(const QString&)>& hasApparatusAttribute)
{
    if (!pSettings)
        return std::nullopt;
    const QString sMeaning = parser.GetFieldValue(sFieldName);
    const std::uint32_t nKind = GetClampFieldType(sMeaning);
    const bool bAttribute = nKind == 0 && hasApparatusAttribute && hasApparatusAttribute(sMeaning);
    CFontSettings font = pSettings->GetFontValue(FieldFontRecord(nKind, bAttribute));
    if (bOnlyIfChanged && !font.m_bApplyToExisting)
        return std::nullopt;
    if (font.m_bUseDefaults)
        if (const CTextObject* pText = FindFieldText(parser, sFieldName)) {
            font.m_sFontName = pText->m_font.m_sFontName;
            font.m_dHeight = pText->m_font.m_dHeight;
            font.m_dNarrowing = pText->m_font.m_dNarrowing;
            font.m_nColor = pText->m_font.m_nColor;
        }
    return font;
}

void ApplyDocumentFieldStyle(CTextFieldValueDB& value, bool bOnlyIfChanged,
                             const CObjectParserDB& parser, const CGDSettings* pSettings,
                             const std::function<bool(const QString&)>& hasApparatusAttribute)
{
    if (const std::optional<CFontSettings> font = DocumentFieldStyle(
            value.GetFieldName(), bOnlyIfChanged, parser, pSettings, hasApparatusAttribute))
        value.SetStyle(*font);
}
