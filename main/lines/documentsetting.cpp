#include "main/lines/documentsetting.h"

#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/settings/gdsettings.h"
#include "main/settings/settingstable.h"

std::int32_t DocumentSetting(const CGraphSheet* pSheet, std::int32_t nID)
{
    CDocumentBase* pDocument = pSheet ? pSheet->GetDocument() : nullptr;
    if (const CGDSettings* pSettings = pDocument ? pDocument->GetSettings() : nullptr)
        for (int nSlot = 0; nSlot < pSettings->GetIntCount(); ++nSlot)
            if (pSettings->GetIntID(nSlot) == nID)
                return pSettings->GetIntValue(nSlot);
    return IntSettingRow(nID).m_nDefault;
}
