#include "main/compdb/selmtrapparrules.h"

#include "libs/db/databasemng.h"
#include "libs/db/guidutil.h"
#include "main/compdb/dbconnectionsettings.h"
#include "main/settings/syssettings.h"
#include "platform/core/vxerror.h"
#include "platform/win/messagebox.h"

using VX_DB::CGuidUtil;
using VXWin::CMessageBoxService;
using VXWin::EMsgButtons;
using VXWin::EMsgIcon;

namespace {

// The system settings that keep the filter group's choices between runs.
constexpr std::int32_t kSettingBySymbols = 48;
constexpr std::int32_t kSettingCompareIndex = 99;
constexpr std::int32_t kSettingContactFilter = 100;
constexpr std::int32_t kSettingHideEmpty = 105;

int SlotOf(const CSysSettings& settings, std::int32_t nId)
{
    for (int nSlot = 0; nSlot < settings.GetIntCount(); ++nSlot)
        if (settings.GetIntID(nSlot) == nId)
            return nSlot;
    return -1;
}

std::int32_t ReadSetting(const CSysSettings& settings, std::int32_t nId)
{
    const int nSlot = SlotOf(settings, nId);
    return nSlot < 0 ? 0 : settings.GetIntValue(nSlot);
}

void WriteSetting(CSysSettings& settings, std::int32_t nId, std::int32_t nValue)
{
    const int nSlot = SlotOf(settings, nId);
    if (nSlot >= 0)
        settings.SetIntValue(nSlot, nValue);
}

} // namespace

void ShowDatabaseError(const QString& sDescription)
{
    CMessageBoxService::Show(sDescription, QStringLiteral("Voltrix"), EMsgButtons::Ok,
                             EMsgIcon::Error);
}

void ShowNumberedDatabaseError(int nCode)
{
    CMessageBoxService::Show(GetDBErrorText(nCode), QStringLiteral("Ошибка"), EMsgButtons::Ok,
                             EMsgIcon::Error);
}

const QStringList& CSelMTRApparRules::ContactComparisons()
{
    static const QStringList comparisons{QStringLiteral("<="), QStringLiteral("="),
                                         QStringLiteral(">=")};
    return comparisons;
}

const QStringList& CSelMTRApparRules::ContactComparisonTexts()
{
    static const QStringList texts{QStringLiteral("не больше"), QStringLiteral("равно"),
                                   QStringLiteral("не меньше")};
    return texts;
}

CSelMTRApparRules::CSelMTRApparRules(SSelMTRApparValues& values, VX_DB::CDatabaseMng* pDb,
                                     const std::vector<QUuid>* pSymbolFilter)
    : m_values(values), m_pDb(pDb), m_pSymbolFilter(pSymbolFilter)
{
}

// Every record that the records statement lists, with the symbols always applied, for the tables
// of the tables statement. A failure is shown: the set is then incomplete, and OK would refuse
// records without saying why.
void CSelMTRApparRules::CollectAllowedRecords()
{
    m_allowedRecords.clear();
    try {
        const SStatement tablesQuery = BuildCatalogQuery(0, true, 0);
        const auto pTables = m_pDb->OpenRecordset(tablesQuery.sSql, tablesQuery.params);
        if (!pTables)
            return;
        std::vector<int> tables;
        for (pTables->MoveLast(); !pTables->IsBOF(); pTables->MovePrevious())
            tables.push_back(pTables->GetValue(0).toInt());
        for (const int nTable : tables) {
            const SStatement query = BuildCatalogQuery(3, true, nTable);
            if (query.IsEmpty())
                continue;
            const auto pRows = m_pDb->OpenRecordset(query.sSql, query.params);
            for (; pRows && !pRows->IsEOF(); pRows->MoveNext())
                m_allowedRecords.insert(CGuidUtil::StrToGuid(pRows->GetValue(0).toString()));
        }
    } catch (const CVXError& error) {
        ShowDatabaseError(error.Message());
    }
}

bool CSelMTRApparRules::IsAllowed(const QUuid& id) const
{
    return m_allowedRecords.contains(id);
}

void CSelMTRApparRules::LoadFilterSettings()
{
    const CSysSettings settings;
    m_values.bySymbols = ReadSetting(settings, kSettingBySymbols);
    m_values.hideEmptyPreference = ReadSetting(settings, kSettingHideEmpty);
    m_values.compareIndex = ReadSetting(settings, kSettingCompareIndex);
    m_values.contactFilterOn = ReadSetting(settings, kSettingContactFilter);
    // A stored index without a comparison reads as the first one.
    if (m_values.compareIndex < 0 || m_values.compareIndex >= ContactComparisons().size())
        m_values.compareIndex = 0;
    m_values.contactCompare = ContactComparisons().at(m_values.compareIndex);
    m_values.contactCountEdit = m_values.contactCount;
}

void CSelMTRApparRules::SaveFilterSettings()
{
    CSysSettings settings;
    WriteSetting(settings, kSettingBySymbols, m_values.bySymbols);
    WriteSetting(settings, kSettingHideEmpty, m_values.hideEmptyPreference);
    WriteSetting(settings, kSettingCompareIndex, m_values.compareIndex);
    WriteSetting(settings, kSettingContactFilter, m_values.contactFilterOn);
    if (m_values.compareIndex >= 0 && m_values.compareIndex < ContactComparisons().size())
        m_values.contactCompare = ContactComparisons().at(m_values.compareIndex);
    settings.Save();
}

SFilterControlStates CSelMTRApparRules::UpdateControlStates()
{
    SFilterControlStates states;
    const int nMode = m_values.ModeByte();
    states.bCompareEnabled = m_values.contactFilterOn != 0 && nMode == 0x22;
    states.bContactCheckEnabled = nMode == 0x22;
    states.bBySymbolsEnabled = nMode == 1;
    const bool bCountCondition =
        (nMode == 1 && m_values.minClampCount != 0 && !m_values.bySymbols) ||
        (nMode == 2 && m_values.wireCount != 0);
    const bool bUserChoice = bCountCondition && !HasTextFilter();
    m_values.hideEmpty = (m_values.hideEmptyPreference == 0 && bUserChoice) ? 0 : 1;
    states.bHideEmptyEnabled = bUserChoice;
    return states;
}

void CSelMTRApparRules::ReadChosen(const QUuid& id)
{
    const QString sId = CGuidUtil::GuidToStr(id);
    try {
        const auto pRows = m_pDb->OpenRecordset(
            QStringLiteral("Select t.CLASS From Tables t, Records r Where r.ID = '%1' and "
                           "t.ID = r.TABLE_ID")
                .arg(sId));
        if (pRows && pRows->GetRecordCount() > 0)
            m_values.chosenClass = pRows->GetValue(0).toInt() & 0xFF;
    } catch (const CVXError& error) {
        ShowDatabaseError(error.Message());
        ShowNumberedDatabaseError(22);
    }
    m_values.chosenDesignation.clear();
    try {
        const auto pRows = m_pDb->OpenRecordset(
            QStringLiteral("Select GROUP_, NAME, GOST, DOCUMENT_NAME, DOCUMENT_FORM From RECORDS "
                           "Where ID = '%1'")
                .arg(sId));
        if (pRows && pRows->GetRecordCount() > 0) {
            m_values.chosenName = pRows->GetValue(1).toString();
            QString sDesignation =
                pRows->GetValue(0).toString() + QLatin1Char(' ') + m_values.chosenName;
            for (int nField = 2; nField <= 4; ++nField) {
                const QString sText = pRows->GetValue(nField).toString();
                if (!sText.isEmpty())
                    sDesignation += QLatin1Char(' ') + sText;
            }
            m_values.chosenDesignation = sDesignation;
        }
    } catch (const CVXError& error) {
        ShowDatabaseError(error.Message());
        ShowNumberedDatabaseError(20);
    }
}
