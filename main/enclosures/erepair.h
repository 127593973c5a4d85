#pragma once

// What the repair of product items and accessories on opening an old project found.

#include <QStringList>

struct CERepairRecord
{
    // Set when an accessory was found for removal; only then is the log written.
    bool m_bLog = false;
    // Enclosures and surfaces whose product item id was shared.
    QStringList m_damagedHolders;
    // Accessories of product items that belonged to no enclosure or surface.
    QStringList m_removedOutside;
    // Accessories removed from a shared product item.
    QStringList m_removedFromHolders;
    // Surfaces left without a product item: their description was neither present nor loadable.
    QStringList m_withoutProduct;
};

// The model format from which product items and accessories need no repair.
inline constexpr unsigned kRepairedFormat = 297;
