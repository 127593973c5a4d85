#pragma once

// Cables (identifier kind 22). Numbers are looked up through an index that is rebuilt when the
// cables changed.

#include "main/items/cable.h"
#include "main/items/cdcontainer.h"
#include "main/items/container/nonappitemcontainer.h"

#include <QString>

#include <map>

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
    // A cable changes its number through here.
    void NumberChanged() noexcept { m_bNumbersValid = false; }

private:
    std::map<QString, int> m_numbers;
    std::size_t m_nNumbered = 0;
    bool m_bNumbersValid = false;
};
