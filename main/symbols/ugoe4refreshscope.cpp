#include "main/symbols/ugoe4refreshscope.h"

#include "main/items/apparatus.h"
#include "main/items/part.h"
#include "main/lines/documentsetting.h"
#include "main/project/documentbase.h"
#include "main/project/graphsheet.h"
#include "main/project/project.h"

namespace {

constexpr std::int32_t kShowAddressLink = 16;
constexpr std::int32_t kShowClampNumber = 18;
constexpr std::int32_t kShowWireType = 49;

// Refreshes run on the interface thread; a nested one for another sheet keeps its own scope.
CUGOE4RefreshScope* g_pInnermost = nullptr;

} // namespace

CUGOE4SheetSettings ReadUGOE4SheetSettings(CGraphSheet& sheet)
{
    CUGOE4SheetSettings settings;
    settings.bAddress = DocumentSetting(&sheet, kShowAddressLink) == 1;
    settings.bClampNames = DocumentSetting(&sheet, kShowClampNumber) == 1;
    settings.bWireTypes = settings.bAddress && DocumentSetting(&sheet, kShowWireType) == 1;
    const CProject* pProject = sheet.GetProject();
    settings.bDesignation = pProject && pProject->GetSettings().m_nDesignationForm == 0;
    settings.nDocumentKind = sheet.GetDocument() ? sheet.GetDocument()->GetType() : 0;
    return settings;
}

CUGOE4RefreshScope::CUGOE4RefreshScope(CGraphSheet& sheet)
    : m_sheet(sheet), m_settings(ReadUGOE4SheetSettings(sheet)), m_pOuter(g_pInnermost)
{
    g_pInnermost = this;
}

CUGOE4RefreshScope::~CUGOE4RefreshScope()
{
    g_pInnermost = m_pOuter;
}

CUGOE4RefreshScope* CUGOE4RefreshScope::Of(const CGraphSheet* pSheet)
{
    for (CUGOE4RefreshScope* p = g_pInnermost; p; p = p->m_pOuter)
        if (&p->m_sheet == pSheet)
            return p;
    return nullptr;
}

void CUGOE4RefreshScope::AppendFarEndText(QString& sText, const CRealConnectionBase::CCOA& end)
{
    const CPart* pPart = end.GetPart();
    const CApparatus* pApparatus = pPart ? pPart->GetApparatus() : nullptr;
    // A nested apparatus is named by the symbol of each clamp.
    if (!pApparatus || pApparatus->GetAttachment()) {
        sText += end.GetText(m_settings.bDesignation, m_settings.bClampNames);
        return;
    }
    const auto [it, bNew] = m_designations.try_emplace(pPart);
    if (bNew)
        it->second = end.GetText(m_settings.bDesignation, false);
    sText += it->second;
    if (m_settings.bClampNames) {
        sText += QLatin1Char(':');
        sText += end.GetClampName();
    }
}
