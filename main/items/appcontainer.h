#pragma once

// The project's apparatus (identifier kind 11), keyed by identifier. An apparatus is saved after
// the one it is attached to, as it is always added after it.

#include "main/items/apparatus.h"
#include "main/items/appclamp.h"
#include "main/items/container/commonitemcontainer.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class CClampDescription;
class CPU;
struct CSymbolClampRef;
struct ItemChangeRecord;

class CAppContainer : public CCommonItemContainer<CApparatus>
{
public:
    static constexpr std::uint32_t kIDKind = 11;

    CAppContainer() : CCommonItemContainer(kIDKind) {}

    // Unbinds the apparatus's symbols and removes its wires, then erases it. Apparatus attached
    // to its parts lose their attachment. An apparatus already being erased is left to that
    // erase, so that nothing reached on the way can delete it a second time.
    void Erase(iterator pos) override;
    bool IsBeingErased(const CApparatus& apparatus) const { return m_erasing.contains(&apparatus); }
    // The apparatus attached to a part of the apparatus with the id, in container order.
    const std::vector<CApparatus*>& GetAttachedTo(std::uint32_t nID) const;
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

    // "designation:clamp" for every clamp with more wires and terminal ends than its largest
    // number of connections.
    QStringList GetOverloadedClamps();
    // Appends (part, clamp) for every clamp of every apparatus whose net is the net (by
    // identifier); answers how many were appended.
    int GetClampsOnNet(std::vector<std::pair<CPart*, const CClampDescription*>>& clamps,
                       const CPU& net);
    // The apparatus clamps that the symbol clamps show, in order; a symbol clamp without an
    // apparatus part gives none.
    std::vector<std::shared_ptr<CAppClamp>>
    CreateAppClamps(const std::vector<CSymbolClampRef>& symbolClamps) const;
    // The symbol descriptions, each once in first-use order, of the symbols of apparatus with the
    // description: nKind 0 all, 1 schematic, 2 connection-diagram, 3 layout.
    std::vector<QUuid> GetSymbolDescriptionGUIDs(int nKind, const QUuid& description);

    // Brings every apparatus description up to date with the component database, appending a
    // record per description that changed or could not change; answers the path of the log of
    // those records, empty when there were none or it could not be written.
    QString UpdateFromDatabase(std::vector<ItemChangeRecord>& report);

    const char* GetName() const noexcept { return "CAppContainer"; }

private:
    // Takes the apparatus out of its symbols, wires and attachments.
    void DetachFromModel(CApparatus& apparatus);

    std::unordered_set<const CApparatus*> m_erasing;
    // The attachments by the id of the apparatus attached to, as they stood at the stamp.
    mutable std::unordered_map<std::uint32_t, std::vector<CApparatus*>> m_attached;
    mutable std::uint64_t m_nAttachedStamp = 0;
};
