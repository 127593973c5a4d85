#include "main/lines/linetext.h"

#include "main/items/textfields/textfieldvaluepoint.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/settings/gdsettings.h"
#include "main/symgraphics/draw/symboldrawing.h"

void ApplyLineTextStyle(const CGraphSheet* pSheet, int nStyle, CTextFieldValuePoint& text)
{
    CDocumentBase* pDocument = pSheet ? pSheet->GetDocument() : nullptr;
    if (const CGDSettings* pSettings = pDocument ? pDocument->GetSettings() : nullptr;
        pSettings && nStyle < pSettings->GetFontCount())
        text.SetStyle(pSettings->GetFontValue(nStyle));
}

double UprightTextAngle(double dAngle)
{
    return dAngle > 112.5 && dAngle <= 292.5 ? dAngle - 180.0 : dAngle;
}

std::uint32_t ReplaceLineText(Draxon::IDocument* pDocument, std::uint32_t nOld,
                              const CTextFieldValuePoint& value, double dAngle, std::int32_t nAlign,
                              std::uint32_t nParent)
{
    if (nOld != 0 && !value.IsChanged())
        return 0;
    DeleteDrawingObject(nOld);
    return DrawTextFieldValue(pDocument, value, dAngle, nAlign, nParent);
}
