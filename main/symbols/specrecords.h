#pragma once

// What a specification object of a placement drawing lists besides its main object: the items
// attached to the object (and to those items, depth first), merged into one record per
// description, with the number of merged items or their summed length as quantity.

#include <QString>
#include <QUuid>
#include <QVariant>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class CCommonItemBase;
class CCommonItemDescription;
class CProject;
class CTerminal;

// One merged accessory.
struct CSpecRecord
{
    QUuid key;
    int nSection = 0;
    QString sFullName;
    QString sDocumentName;
    QString sDocumentForm;
    QString sNote;
    QVariant quantity;
    // 1: the quantity is the number of merged items; 0: the quantity variant is summed.
    int nCountFlag = 1;
    int nMergeCount = 1;
};

// The specification section of a description: 5 for documentation up to 40 for kits; 30
// without a description.
int SpecSection(const CCommonItemDescription* pDescription);
// GROUP_ and NAME, and GOST when there is one.
QString SpecFullName(const CCommonItemDescription& description);

// The items of the project that can be attached to others (other items, cables, lugs, sheaths,
// fasteners), indexed by what they are attached to.
class CAccessoryIndex
{
public:
    explicit CAccessoryIndex(CProject& project);

    // The items attached to the object, in container order: other items, cables, lugs,
    // sheaths, fasteners.
    const std::vector<CCommonItemBase*>& FindAccessories(const CCommonItemBase& object) const;
    // Appends every item attached to the object and, after each, the items attached to it.
    void CollectAccessories(const CCommonItemBase& object,
                            std::vector<CCommonItemBase*>& items) const;
    // The other items and fasteners of the terminal strip.
    const std::vector<CCommonItemBase*>& FindStripAccessories(const CTerminal& strip) const;

private:
    using Key = std::pair<std::uint32_t, std::uint32_t>;
    std::map<Key, std::vector<CCommonItemBase*>> m_byOwner;
    std::map<std::uint32_t, std::vector<CCommonItemBase*>> m_byStrip;
};

// The texts, section, quantity and count flag an accessory gives, by its kind; other kinds
// leave the record as it is. The key is the description's record GUID.
void GetAccessoryTexts(const CCommonItemBase& item, CSpecRecord& record);
// One record per description key, in the order of first appearance.
std::vector<CSpecRecord> CollectSpecRecords(const std::vector<CCommonItemBase*>& items,
                                            int nDefaultSection);
