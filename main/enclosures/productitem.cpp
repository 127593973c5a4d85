#include "main/enclosures/productitem.h"

#include "main/project/project.h"
#include "platform/core/vxerror.h"

#include <algorithm>

bool HasProductItem(CProject& project, std::uint32_t nItemID)
{
    return project.GetOIContainer().Find(nItemID) != nullptr;
}

void EraseProductItem(CProject& project, std::uint32_t nItemID)
{
    COIContainer& items = project.GetOIContainer();
    if (!items.Find(nItemID))
        return;
    const auto isAccessory = [nItemID](const COtherItem& item) {
        const CCommonItemBase* pOwner = item.GetOwner();
        return pOwner && !dynamic_cast<const CApparatus*>(pOwner) && pOwner->GetID() == nItemID &&
               &item != pOwner;
    };
    for (auto pos = std::ranges::find_if(items, isAccessory); pos != items.end();
         pos = std::ranges::find_if(items, isAccessory))
        items.Erase(pos);
    items.Erase(items.FindPos(nItemID));
}

std::uint32_t MakeProductItem(CProject& project, const QUuid& record, bool bOwnsItself)
{
    COIDescription* pDescription = project.GetOIDContainer().Find(record);
    if (!pDescription)
        return 0;
    // A record GUID zero but for its last byte stands for a product the user typed in.
    const auto* pBytes = reinterpret_cast<const unsigned char*>(&record);
    if (std::all_of(pBytes, pBytes + 15, [](unsigned char c) { return c == 0; }))
        pDescription->m_nKind = 2;
    COtherItem* pItem = project.GetOIContainer().CreateItem(pDescription);
    if (!pItem)
        return 0;
    if (bOwnsItself)
        pItem->SetOwner(pItem);
    return pItem->GetID();
}

bool HasProductDescription(CProject& project, const QUuid& record)
{
    try {
        return project.GetOIDContainer().AddFromDB(record) == 0;
    } catch (const CVXError&) {
        // No database to read from: the description is as missing as an unknown one.
        return false;
    }
}

void RestoreProductItem(CProject& project, const QUuid& record, std::uint32_t& nItemID,
                        bool bOwnsItself)
{
    if (HasProductItem(project, nItemID))
        return;
    if (!HasProductDescription(project, record))
        return;
    if (const std::uint32_t nNew = MakeProductItem(project, record, bOwnsItself))
        nItemID = nNew;
}
