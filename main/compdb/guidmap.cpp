// The GUID map of the holder: older record numbers translated into today's record identifiers,
// read from GUID_UPDATE on a miss together with everything the record owns.

#include "main/compdb/ugodbsave.h"

#include "libs/db/guidutil.h"
#include "main/entry/streams/streamvalues.h"
#include "platform/core/vxerror.h"

#include <algorithm>

using VX_DB::CGuidUtil;

namespace {

const QStringList kReloadable = {"RECORDS",        "APPARATUS", "CABLES",
                                 "OTHER_PRODUCES", "LUGS",      "SHEATHES",
                                 "FASTENERS",      "LINKS",     "UGO"};

} // namespace

QUuid CUGODBSave::FindInMap(const QString& strTable, std::int32_t nNumber) const
{
    const auto it = m_GuidIndex.find({strTable, nNumber});
    return it == m_GuidIndex.end() ? QUuid() : it->second;
}

QUuid CUGODBSave::GetGUIDByID(const QString& strTable, std::int32_t nNumber, int nCreate)
{
    const QString strName = strTable.toUpper();
    if (nNumber == 0 && nCreate == 0)
        return {};
    QUuid guid = FindInMap(strName, nNumber);
    if (guid.isNull() && kReloadable.contains(strName) && ReloadGuidMap(strName, nNumber))
        guid = FindInMap(strName, nNumber);
    // Only the caller's own spelling is compared here: "records" may be given a new identifier.
    if (nCreate != 0 && guid.isNull() && nNumber != 0 && strTable != QLatin1String("RECORDS")) {
        guid = CGuidUtil::CreateGUID();
        AddGuidMapEntry(strName, nNumber, guid);
    }
    return guid;
}

std::optional<QUuid> CUGODBSave::ReadDescriptionGUID(imemstream& in, std::uint32_t nVersion,
                                                     bool bFromDatabase, int nCreate)
{
    if (nVersion > 1) {
        QUuid guid;
        ReadValue(in, guid);
        return guid;
    }
    std::int32_t nNumber = 0;
    ReadValue(in, nNumber);
    if (bFromDatabase)
        return std::nullopt;
    return Instance().GetGUIDByID(QStringLiteral("UGO"), nNumber, nCreate);
}

bool CUGODBSave::AddGuidMapEntry(const QString& strTable, std::int32_t nNumber, const QUuid& guid)
{
    if (!m_GuidIndex.emplace(SGuidKey{strTable, nNumber}, guid).second)
        return false;
    m_GuidMap.push_back({strTable, nNumber, guid});
    return true;
}

void CUGODBSave::AddGuidMapEntries(const std::vector<QUuid>& guids)
{
    for (const QUuid& guid : guids) {
        const CGuidMapEntry entry = GetTableIdByGuid(guid);
        if (!entry.strTable.isEmpty())
            AddGuidMapEntry(entry.strTable, entry.nId, entry.guid);
    }
}

CGuidMapEntry CUGODBSave::GetTableIdByGuid(const QUuid& guid)
{
    try {
        const auto pRows =
            Open(QStringLiteral("Select TABLE_NAME, ID From GUID_UPDATE Where GUID_ = '%1'")
                     .arg(CGuidUtil::GuidToStr(guid)));
        if (pRows->GetRecordCount() == 0)
            return {};
        return {pRows->GetValue(QStringLiteral("TABLE_NAME")).toString(),
                pRows->GetValue(QStringLiteral("ID")).toInt(), guid};
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return {};
    }
}

QUuid CUGODBSave::GetGuidByTableId(const QString& strTable, std::int32_t nNumber)
{
    try {
        const auto pRows = Open(QStringLiteral("Select GUID_  From GUID_UPDATE Where "
                                               "TABLE_NAME = ? and ID = %1")
                                    .arg(nNumber),
                                {strTable});
        if (pRows->GetRecordCount() == 0)
            return {};
        return CGuidUtil::StrToGuid(pRows->GetValue(0).toString());
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return {};
    }
}

std::vector<QUuid> CUGODBSave::SelectGuids(const QString& strTable, const QUuid& key,
                                           const QString& strKeyColumn,
                                           const QString& strValueColumn)
{
    std::vector<QUuid> guids;
    try {
        // Only the system's own table and column names come here.
        const auto pRows =
            Open(QStringLiteral("Select %1  From %2 Where %3 = '%4'")
                     .arg(strValueColumn, strTable, strKeyColumn, CGuidUtil::GuidToStr(key)));
        for (; !pRows->IsEOF(); pRows->MoveNext())
            guids.push_back(CGuidUtil::StrToGuid(pRows->GetValue(0).toString()));
    } catch (const CVXError& error) {
        ShowError(error.Message());
    }
    return guids;
}

bool CUGODBSave::ReloadGuidMap(const QString& strTable, std::int32_t nNumber)
{
    enum ESlot
    {
        Apparatus,
        Cable,
        Other,
        Lug,
        Sheath,
        Fastener,
        Symbol,
        SlotCount
    };
    static const char* const kSlotTables[SlotCount] = {
        "APPARATUS", "CABLES", "OTHER_PRODUCES", "LUGS", "SHEATHES", "FASTENERS", "UGO"};
    static const char* const kKindTables[Symbol] = {"Apparatus", "Cables",   "Other_Produces",
                                                    "Lugs",      "Sheathes", "Fasteners"};
    QUuid record;
    std::array<QUuid, SlotCount> kindGuids;
    std::vector<QUuid> links;
    const auto addOne = [this](const QUuid& guid) {
        const CGuidMapEntry entry = GetTableIdByGuid(guid);
        if (!entry.strTable.isEmpty())
            AddGuidMapEntry(entry.strTable, entry.nId, entry.guid);
    };

    if (strTable == QLatin1String("RECORDS")) {
        record = GetGuidByTableId(strTable, nNumber);
        if (record.isNull() && nNumber != 0)
            return false;
        for (int nSlot = 0; nSlot < Symbol; ++nSlot) {
            const auto found = SelectGuids(QString::fromLatin1(kKindTables[nSlot]), record,
                                           QStringLiteral("RECORD_ID"), QStringLiteral("ID"));
            if (!found.empty()) {
                kindGuids[nSlot] = found.back();
                break;
            }
        }
        links = SelectGuids(QStringLiteral("Links"), record, QStringLiteral("RECORD_FROM_ID"),
                            QStringLiteral("ID"));
    } else {
        const auto it = std::find_if(std::begin(kSlotTables), std::end(kSlotTables),
                                     [&](const char* sz) { return strTable == QLatin1String(sz); });
        if (it != std::end(kSlotTables)) {
            QUuid& slot = kindGuids[std::distance(std::begin(kSlotTables), it)];
            slot = GetGuidByTableId(strTable, nNumber);
            if (slot.isNull())
                return false;
        }
    }

    if (!record.isNull() || nNumber == 0)
        addOne(record);
    const auto first = std::find_if(kindGuids.begin(), kindGuids.end(),
                                    [](const QUuid& guid) { return !guid.isNull(); });
    if (first != kindGuids.end()) {
        addOne(*first);
        const QUuid& guid = *first;
        switch (std::distance(kindGuids.begin(), first)) {
        case Apparatus: {
            AddGuidMapEntries(SelectGuids("Apparatus_View", guid, "RECORD_ID", "UGO_REFERENCE"));
            const auto parts = SelectGuids("Parts", guid, "APPARATUS_ID", "ID");
            AddGuidMapEntries(parts);
            for (const QUuid& part : parts) {
                AddGuidMapEntries(SelectGuids("Clamps", part, "PART_ID", "ID"));
                const auto images = SelectGuids("Images", part, "APPARATUS_ID", "ID");
                AddGuidMapEntries(images);
                AddGuidMapEntries(SelectGuids("Images", part, "APPARATUS_ID", "UGO_REFERENCE"));
                for (const QUuid& image : images)
                    AddGuidMapEntries(SelectGuids("Clamps_References", image, "IMAGE_ID", "ID"));
            }
            break;
        }
        case Cable:
            AddGuidMapEntries(SelectGuids("CableContent", guid, "CABLE_ID", "ID"));
            break;
        case Other:
            AddGuidMapEntries(SelectGuids("Other_Produces", guid, "ID", "UGO_REFERENCE"));
            break;
        case Fastener:
            AddGuidMapEntries(SelectGuids("Fastener_Images", guid, "FASTENER_ID", "UGO_REFERENCE"));
            break;
        default:
            break;
        }
    }
    if (!links.empty())
        AddGuidMapEntries(links);
    return true;
}

bool CUGODBSave::LoadGuidMap(const QString& strTable)
{
    try {
        const auto pRows =
            strTable.isEmpty()
                ? Open(QStringLiteral("Select TABLE_NAME, ID, GUID_ From GUID_UPDATE"))
                : Open(QStringLiteral(
                           "Select TABLE_NAME, ID, GUID_ From GUID_UPDATE Where  TABLE_NAME = ?"),
                       {strTable});
        for (; !pRows->IsEOF(); pRows->MoveNext()) {
            const QString strName = pRows->GetValue(0).toString().toUpper();
            const std::int32_t nId = pRows->GetValue(1).toInt();
            const QUuid guid = CGuidUtil::StrToGuid(pRows->GetValue(2).toString());
            // Appended without the duplicate test; lookups keep answering the first entry.
            m_GuidIndex.emplace(SGuidKey{strName, nId}, guid);
            m_GuidMap.push_back({strName, nId, guid});
        }
        return true;
    } catch (const CVXError& error) {
        ShowError(error.Message());
        return false;
    }
}

bool CUGODBSave::ClearGuidMap(const QString& strTable)
{
    if (strTable.isEmpty()) {
        m_GuidMap.clear();
        m_GuidIndex.clear();
        return false;
    }
    const QString strName = strTable.toUpper();
    const auto removed =
        std::remove_if(m_GuidMap.begin(), m_GuidMap.end(),
                       [&](const CGuidMapEntry& entry) { return entry.strTable == strName; });
    const bool bAny = removed != m_GuidMap.end();
    m_GuidMap.erase(removed, m_GuidMap.end());
    std::erase_if(m_GuidIndex, [&](const auto& item) { return item.first.strTable == strName; });
    return bAny;
}
