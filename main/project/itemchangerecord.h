#pragma once

// What an update of the project from the component database did to one item: changed or could
// not change, the item's kind and type, and what changed; and the report built from all records.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct ItemChangeRecord
{
    static constexpr int kApparatus = 1;
    static constexpr int kCable = 2;
    static constexpr int kHarnessSheath = 4;
    static constexpr int kOtherItem = 6;

    bool m_bUpdated = false;
    int m_nKind = 0;
    QString m_sTypeName;
    // Reference designations of the project's apparatus of this type.
    QStringList m_designations;
    std::uint32_t m_nChanges = 0;

    QString GetChangesText() const;
    QString GetReasonsText() const;
    QString GetText() const;
};

// Updated before not updated, then by kind, then by type name in byte order.
bool IsChangeRecordBefore(const ItemChangeRecord& a, const ItemChangeRecord& b);
// Sorts the records and returns the text shown to the user.
QString BuildUpdateReport(std::vector<ItemChangeRecord>& records);
