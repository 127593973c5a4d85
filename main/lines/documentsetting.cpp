#include "main/lines/documentsetting.h"

#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/settings/gdsettings.h"
#include "main/settings/settingstable.h"

std::int32_t DocumentSetting(const CGraphSheet* pSheet, std::int32_t nID)
{
    CDocumentBase* pDocument = pSheet ? pSheet->GetDocument() : nullptr;
    if (const CGDSettings* pSettings = pDocument ? pDocument->GetSettings() : nullptr)
        if (const int nSlot = pSettings->FindIntSlot(nID); nSlot >= 0)
            return pSettings->GetIntValue(nSlot);
    return IntSettingRow(nID).m_nDefault;
}

const CFontSettings* DocumentFont(const CGraphSheet* pSheet, int nRecord)
{
    CDocumentBase* pDocument = pSheet ? pSheet->GetDocument() : nullptr;
    const CGDSettings* pSettings = pDocument ? pDocument->GetSettings() : nullptr;
    return pSettings ? &pSettings->GetFontValue(nRecord) : nullptr;
}

CFontSettings GetSettingsTextStyle(const CSavableSettings& settings, int nPosition)
{
    if (nPosition < 0 || nPosition >= settings.GetFontCount())
        return CFontSettings();
    return settings.GetFontValue(nPosition);
}

CFontSettings GetSheetTextStyle(const CGraphSheet* pSheet, int nPosition)
{
    CDocumentBase* pDocument = pSheet ? pSheet->GetDocument() : nullptr;
    const CGDSettings* pSettings = pDocument ? pDocument->GetSettings() : nullptr;
    return pSettings ? GetSettingsTextStyle(*pSettings, nPosition) : CFontSettings();
}
