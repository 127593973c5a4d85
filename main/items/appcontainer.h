#pragma once

// The project's apparatus (identifier kind 11), keyed by identifier. An apparatus is saved after
// the one it is attached to, as it is always added after it.

#include "main/items/apparatus.h"
#include "main/items/container/commonitemcontainer.h"

#include <QString>

class CAppContainer : public CCommonItemContainer<CApparatus>
{
public:
    static constexpr std::uint32_t kIDKind = 11;

    CAppContainer() : CCommonItemContainer(kIDKind) {}

    // Unbinds the apparatus's symbols and removes its wires, then erases it. Apparatus attached
    // to its parts lose their attachment.
    void Erase(iterator pos) override;
    // Reads one apparatus; one that cannot be kept is dropped and named in the load messages.
    bool LoadItem(CProjectLoadStruct& ls) override;

    // Erases the apparatus with the id; nothing happens when there is none.
    void RemoveByID(std::uint32_t nID)
    {
        const auto pos = FindPos(nID);
        if (pos != end())
            Erase(pos);
    }

    // The first apparatus whose full designation text is the text (case-sensitive).
    CApparatus* FindByBCOText(const QString& strText);
    // The prefix, or the prefix with the first number that makes it a designation no apparatus
    // has yet.
    QString GetUniqueBCOText(const QString& strPrefix);
    // Whether another apparatus uses the item's description.
    bool IsDescriptionShared(const CApparatus& item) const;

    const char* GetName() const noexcept { return "CAppContainer"; }
};
