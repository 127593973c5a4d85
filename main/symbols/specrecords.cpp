#include "main/symbols/specrecords.h"

#include "main/items/cablecontainer.h"
#include "main/items/fastenercontainer.h"
#include "main/items/lugcontainer.h"
#include "main/items/oicontainer.h"
#include "main/items/sheathcontainer.h"
#include "main/project/project.h"

#include <algorithm>

namespace {

enum : std::uint32_t
{
    kOtherItemKind = 16,
    kCableKind = 22,
    kLugKind = 23,
    kSheathKind = 24,
    kFastenerKind = 25,
};

const std::vector<CCommonItemBase*> kNone;

// An item attached to an object names it by pointer once resolved, else by kind and id.
template <class T>
std::pair<std::uint32_t, std::uint32_t> OwnerKey(const T& item)
{
    if (const CCommonItemBase* pOwner = item.GetOwner())
        return {pOwner->GetKind(), pOwner->GetID()};
    return {std::uint32_t(item.GetOwnerKind()), item.GetOwnerID()};
}

std::uint32_t StripKey(const auto& item)
{
    return item.GetTerminal() ? TerminalID(*item.GetTerminal()) : item.GetTerminalID();
}

// Texts of a described item, the quantity left to the caller.
void TakeDescription(const CCommonItemDescription* pDescription, CSpecRecord& record)
{
    if (!pDescription)
        return;
    record.nSection = SpecSection(pDescription);
    record.sFullName = SpecFullName(*pDescription);
    record.sDocumentName = pDescription->m_strDocumentName;
    record.sDocumentForm = pDescription->m_strDocumentForm;
    record.key = pDescription->GetGUID();
}

void AddQuantity(QVariant& sum, const QVariant& add)
{
    switch (sum.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
        sum = QVariant(sum.toInt() + add.toInt());
        break;
    case QMetaType::Float:
    case QMetaType::Double:
        sum = QVariant(sum.toDouble() + add.toDouble());
        break;
    default:
        break;
    }
}

} // namespace

int SpecSection(const CCommonItemDescription* pDescription)
{
    return pDescription ? 5 * pDescription->m_nKind + 5 : 30;
}

QString SpecFullName(const CCommonItemDescription& description)
{
    QString sName = description.m_strGroup + u' ' + description.m_strName;
    if (!description.m_strGost.isEmpty())
        sName += u' ' + description.m_strGost;
    return sName;
}

CAccessoryIndex::CAccessoryIndex(CProject& project)
{
    const auto index = [this](auto& container) {
        for (auto& item : container) {
            m_byOwner[OwnerKey(item)].push_back(&item);
            if (item.GetKind() == kOtherItemKind || item.GetKind() == kFastenerKind)
                if (const std::uint32_t nStrip = StripKey(item))
                    m_byStrip[nStrip].push_back(&item);
        }
    };
    index(project.GetOIContainer());
    index(project.GetCableContainer());
    index(project.GetLugContainer());
    index(project.GetSheathContainer());
    index(project.GetFastenerContainer());
}

const std::vector<CCommonItemBase*>&
CAccessoryIndex::FindAccessories(const CCommonItemBase& object) const
{
    const auto it = m_byOwner.find({object.GetKind(), object.GetID()});
    return it == m_byOwner.end() || object.GetID() == 0 ? kNone : it->second;
}

void CAccessoryIndex::CollectAccessories(const CCommonItemBase& object,
                                         std::vector<CCommonItemBase*>& items) const
{
    for (CCommonItemBase* pItem : FindAccessories(object)) {
        // An item attached, through others, to itself is listed once.
        if (std::find(items.begin(), items.end(), pItem) != items.end())
            continue;
        items.push_back(pItem);
        CollectAccessories(*pItem, items);
    }
}

const std::vector<CCommonItemBase*>&
CAccessoryIndex::FindStripAccessories(const CTerminal& strip) const
{
    const auto it = m_byStrip.find(TerminalID(strip));
    return it == m_byStrip.end() ? kNone : it->second;
}

void GetAccessoryTexts(const CCommonItemBase& item, CSpecRecord& record)
{
    switch (item.GetKind()) {
    case kOtherItemKind:
        TakeDescription(static_cast<const COtherItem&>(item).GetDescription(), record);
        record.nCountFlag = 1;
        break;
    case kCableKind:
        TakeDescription(static_cast<const CCable&>(item).GetDescription(), record);
        record.quantity = static_cast<const CCable&>(item).GetLength();
        record.nCountFlag = 0;
        break;
    case kLugKind:
        TakeDescription(static_cast<const CLug&>(item).GetDescription(), record);
        record.nCountFlag = 1;
        break;
    case kSheathKind:
        TakeDescription(static_cast<const CSheath&>(item).GetDescription(), record);
        record.quantity = static_cast<const CSheath&>(item).GetLength();
        record.nCountFlag = 0;
        break;
    case kFastenerKind:
        TakeDescription(static_cast<const CFastener&>(item).GetDescription(), record);
        record.nCountFlag = 1;
        break;
    default:
        break;
    }
}

std::vector<CSpecRecord> CollectSpecRecords(const std::vector<CCommonItemBase*>& items,
                                            int nDefaultSection)
{
    std::vector<CSpecRecord> records;
    std::map<QUuid, std::size_t> byKey;
    // Texts and section carry over from one item to the next, as for an item of another kind.
    CSpecRecord current;
    current.nSection = nDefaultSection;
    current.quantity = 1;
    current.nCountFlag = 1;
    for (const CCommonItemBase* pItem : items) {
        GetAccessoryTexts(*pItem, current);
        const auto found = byKey.find(current.key);
        if (found == byKey.end()) {
            byKey.emplace(current.key, records.size());
            CSpecRecord& record = records.emplace_back(current);
            record.nMergeCount = 1;
            continue;
        }
        CSpecRecord& record = records[found->second];
        if (record.nCountFlag == 1)
            ++record.nMergeCount;
        else
            AddQuantity(record.quantity, current.quantity);
    }
    return records;
}
