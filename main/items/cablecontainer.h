#pragma once

// Cables (identifier kind 22). Numbers are looked up through an index that is rebuilt when the
// cables changed; new numbers continue from the last one handed out while no number was freed.

#include "main/items/cable.h"
#include "main/items/cdcontainer.h"
#include "main/items/container/nonappitemcontainer.h"
#include "main/project/itemchangerecord.h"

#include <QString>

#include <unordered_map>
#include <vector>

class CCableContainer : public CNonAppItemContainer<CCable>
{
public:
    static constexpr int kIDKind = 22;

    CCableContainer() : CNonAppItemContainer(kIDKind) {}

    // The first free "<prefix><n>" from the project's cable designation template.
    QString NewNumber();
    bool NumberExists(const QString& strNumber);
    // The first cable in list order with the number (case-sensitive), or null.
    CCable* FindByNumber(const QString& strNumber);

    CCable* CreateItem(CCableDescription* pDescription) override;
    void Erase(iterator pos) override
    {
        m_bNumbersValid = false;
        CNonAppItemContainer::Erase(pos);
    }
    // Cable descriptions changed in the database are taken over; where the cores changed, the
    // wires of their cables lose their cores (the only core stays for a single-core type).
    void UpdateDescriptionsFromDB(std::vector<ItemChangeRecord>& changes);
    // A cable changes its number through here.
    void NumberChanged() noexcept { m_bNumbersValid = false; }

private:
    // Rebuilds the index when a number went away or the cables changed behind its back.
    void RefreshNumbers();

    std::unordered_map<QString, int> m_numbers;
    std::size_t m_nNumbered = 0;
    bool m_bNumbersValid = false;
    // Every "<prefix><n>" from the start below the next free number is taken; valid while no
    // number was freed and the template stays.
    QString m_strFreePrefix;
    int m_nFreeStart = 0;
    int m_nNextFree = 0;
    bool m_bFreeValid = false;
};
